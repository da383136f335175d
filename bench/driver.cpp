/* bench-driver - the slider programs side by side with a floor and a peer.

   Starts one Xvfb, then runs each program again and again, programs
   interleaved, each run a fresh process, and measures with XTest input:

     start-up      from exec to the first frame of the scene on screen
     idle CPU      over the idle time, window shown, pointer on the knob
     flood         drag motions sent back to back: CPU per motion, lines
                   printed against motions sent
     paced         drag motions about 1 ms apart: the same
     latency       one motion at a time: to its printed line and to the
                   first changed pixel of the scene, median and 99th
                   percentile
     after paging  CPU over 2 s, starting 1 s after a click on the trough
     peak memory   VmHWM of the process at the end of the run

   CPU is the sum over all threads of the first field of
   /proc/PID/task/TID/schedstat (ns on a CPU). Each figure is the median
   over the runs. Every run is repeated with LP_NUM_THREADS=0, which keeps
   Mesa's software rasterizer on the calling thread.

   A last run of each program under the GL call counter (bench_glcount,
   preloaded) counts the GL calls of each slider redraw and scene frame
   and the frames drawn per flooded motion.

   Writes the tables as Markdown to --out, the raw runs to --raw. Exits
   non-zero if a figure is missing. Coordinates are X's: window pixels,
   y down. */

#include "rig.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// ---- what is measured ----

// One program under test.
struct Subject {
    std::string name;   // column heading
    std::string path;
    std::string role;   // "floor", "ours", "peer"
    int pressX, pressY; // knob press, window px
    int low, high;      // pointer travel around the press, px
    e2e::Rgb ink;       // colour of the scene's lines
    bool continuous;    // draws without input
};

// One environment the programs run in.
struct Config {
    std::string name;     // heading
    std::string threads;  // LP_NUM_THREADS, "" to leave it unset
};

struct Settings {
    int reps = 5;
    int events = 2000;       // per flood and per paced drag
    int samples = 300;       // latency probes per run
    double idle = 10.0;      // s
    double pacing = 0.001;   // s between paced motions
    double slowPacing = 0.004;  // s between motions of the slow drag
    std::string out, raw, glcount;
    std::string countsDir;   // keeps the counter's files there if set
    std::vector<std::string> wrap;  // runs programs under this command
    double startTimeout = e2e::kTimeout;  // s to the first frame
};

// Figures of one run; NAN where not measured.
struct Run {
    std::string error;                // empty if the run completed
    double startup = NAN;             // ms
    double idleCpu = NAN;             // ms of CPU over the idle time
    double floodCpu = NAN;            // us per motion
    double pacedCpu = NAN;
    double slowCpu = NAN;             // 250 Hz: a frame for every motion
    int floodLines = 0, pacedLines = 0, slowLines = 0;
    double lineMedian = NAN, lineP99 = NAN;    // ms
    double pixelMedian = NAN, pixelP99 = NAN;  // ms
    double afterPaging = NAN;         // ms of CPU over 2 s
    double peakKiB = NAN;
    double anonKiB = NAN, fileKiB = NAN;  // resident at the end: heap and
                                          // other private pages; mapped files
    int threads = 0;                  // tasks of the process at the end
};

// GL calls, from the counting run.
struct Counts {
    std::string error;
    double sliderCalls = NAN;   // per slider redraw (median)
    double sceneCalls = NAN;    // per scene frame (median)
    double sliderCpu = NAN;     // us, all threads, per slider redraw
    double sceneCpu = NAN;      // per scene frame
    double frameCpu = NAN;      // per motion's frames: scene and slider
    // Per motion of a paced (1 kHz) and of a flooded drag:
    double scenes[2] = {NAN, NAN};   // scene frames
    double sliders[2] = {NAN, NAN};  // slider redraws
    double calls[2] = {NAN, NAN};    // GL calls
    std::string sliderDetail, sceneDetail;  // "glBegin=12 ..."
};

static Settings settings;

// ---- the process ----

static double cpuSeconds(pid_t pid, int *tasks = nullptr)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR *dir = opendir(path);
    if (!dir)
        return NAN;
    unsigned long long sum = 0;
    int count = 0;
    while (dirent *e = readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        char file[320];
        snprintf(file, sizeof file, "/proc/%d/task/%s/schedstat", (int)pid,
                 e->d_name);
        FILE *f = fopen(file, "r");
        if (!f)
            continue;  // the thread has just ended
        unsigned long long ns = 0;
        if (fscanf(f, "%llu", &ns) == 1) {
            sum += ns;
            count++;
        }
        fclose(f);
    }
    closedir(dir);
    if (tasks)
        *tasks = count;
    return (double)sum * 1e-9;
}

// A field of /proc/PID/status in KiB, e.g. "VmHWM".
static double statusKiB(pid_t pid, const std::string &field)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    std::ifstream in(path);
    std::string line, key = field + ":";
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0)
            return atof(line.c_str() + key.size());
    return NAN;
}

static void sleepFor(double seconds)
{
    timespec t;
    t.tv_sec = (time_t)seconds;
    t.tv_nsec = (long)((seconds - (double)t.tv_sec) * 1e9);
    while (nanosleep(&t, &t) != 0) {
    }
}

// Sleeps until the steady clock reads at (e2e::now's origin).
static void sleepUntil(double at)
{
    double left = at - e2e::now();
    if (left > 0)
        sleepFor(left);
}

/* Waits until the process uses less than 0.2 ms of CPU in 20 ms, or for
   timeout s. Returns when it stopped: the end of the last busy window. */
static double waitCalm(pid_t pid, double timeout)
{
    double start = e2e::now();
    double cpu = cpuSeconds(pid);
    for (;;) {
        sleepFor(0.02);
        double now = e2e::now();
        double next = cpuSeconds(pid);
        if (!(next - cpu >= 0.0002) || now - start >= timeout)
            return now;
        cpu = next;
    }
}

// ---- statistics ----

static double percentile(std::vector<double> v, double p)
{
    v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return std::isnan(x); }),
            v.end());
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    double pos = p * (double)(v.size() - 1);
    size_t i = (size_t)pos;
    if (i + 1 >= v.size())
        return v.back();
    return v[i] + (v[i + 1] - v[i]) * (pos - (double)i);
}

static double median(const std::vector<double> &v) { return percentile(v, 0.5); }

// ---- one program on the screen ----

static bool isSliderLine(const std::string &text)
{
    return text.compare(0, 16, "We got a \"slider") == 0;
}

// Where the program's window sits, its scene row and how to drag.
struct Stage {
    e2e::App app;
    double started = 0;   // e2e::now() at exec
    double firstFrame = 0;  // e2e::now() when the scene was first seen
    int offset = 0;       // pointer x offset from the press point
    int x = 0, y = 0;     // window's top-left on the screen
    e2e::Rect row;        // the row through the scene's centre, screen px
};

// A scene row shows a frame once it has the background and the ink.
static bool showsScene(const e2e::Image &image, const e2e::Rgb &ink)
{
    bool white = false, drawn = false;
    for (int i = 0; i < image.width; i++) {
        e2e::Rgb c = image.at(image.left + i, image.top);
        white = white || c == e2e::Rgb{255, 255, 255};
        drawn = drawn || e2e::near(c, ink, 40);
    }
    return white && drawn;
}

/* Starts the program with extra environment and waits for its first scene
   frame; the window must be where GLUT was asked to put it, (100, 150). */
static bool stageUp(Stage *stage, const Subject &subject,
                    const std::vector<std::pair<std::string, std::string>> &env,
                    std::string *error)
{
    Display *dpy = e2e::server().display();
    Window root = DefaultRootWindow(dpy);
    stage->app.dpy = dpy;
    // The window is 500 x 520; its scene's centre row is 20 + 250 down.
    stage->row = e2e::Rect{100, 150 + 270, 500, 1};
    // The rig's spawn copies the environment of this process.
    for (auto &kv : env)
        setenv(kv.first.c_str(), kv.second.c_str(), 1);
    stage->started = e2e::now();
    std::vector<std::string> args;
    std::string exec = subject.path;
    if (!settings.wrap.empty()) {
        exec = settings.wrap[0];
        args.assign(settings.wrap.begin() + 1, settings.wrap.end());
        args.push_back(subject.path);
    }
    bool started = stage->app.program.start(exec, args, e2e::server().name(),
                                            error);
    for (auto &kv : env)
        unsetenv(kv.first.c_str());
    if (!started)
        return false;
    e2e::Image image;
    double deadline = stage->started + settings.startTimeout;
    bool shown = false;
    while (!shown && e2e::now() < deadline) {
        shown = e2e::grab(dpy, root, stage->row, &image) &&
                showsScene(image, subject.ink);
        if (!shown)
            sleepFor(0.0002);
    }
    stage->firstFrame = e2e::now();
    if (!shown) {
        *error = "no scene frame within " +
                 std::to_string((int)settings.startTimeout) +
                 " s; the program " + stage->app.program.describeExit();
        return false;
    }
    stage->app.window = e2e::findWindow(dpy, subject.path, e2e::kTimeout);
    if (!stage->app.window ||
        !e2e::rootPosition(dpy, stage->app.window, &stage->x, &stage->y)) {
        *error = "window not found";
        return false;
    }
    if (stage->x != 100 || stage->y != 150) {
        *error = "window at (" + std::to_string(stage->x) + ", " +
                 std::to_string(stage->y) + "), not (100, 150)";
        return false;
    }
    return true;
}

static void motion(Stage *stage, int x, int y)
{
    stage->offset = x;
    Display *dpy = stage->app.dpy;
    XTestFakeMotionEvent(dpy, DefaultScreen(dpy), stage->x + x, stage->y + y,
                         CurrentTime);
}

// Pointer offset of the k-th motion of a drag: a triangle from 0 up to
// high, down to low, up again...
static int travel(const Subject &s, int k)
{
    int span = s.high - s.low;
    int phase = (k - s.low) % (2 * span);  // 0 at low on a rising slope
    return phase <= span ? s.low + phase : s.high - (phase - span);
}

// Reads every line that has come; the slider lines' count, the last one's
// arrival (e2e::now() clock) in *last.
static int drainLines(Stage *stage, double quiet, double *last = nullptr)
{
    int count = 0;
    e2e::Line line;
    while (stage->app.program.nextLine(&line, quiet))
        if (isSliderLine(line.text)) {
            count++;
            if (last)
                *last = stage->started + line.at;
        }
    return count;
}

// Presses on the knob and lets the program settle.
static void pressKnob(Stage *stage, const Subject &s)
{
    motion(stage, s.pressX, s.pressY);
    XSync(stage->app.dpy, False);
    waitCalm(stage->app.program.pid(), 0.5);
    e2e::pressButton(stage->app.dpy, 1);
    waitCalm(stage->app.program.pid(), 0.5);
    drainLines(stage, 0.05);
}

// Walks the pointer back to the press point in 1 px motions, button
// still held, so that the knob is under it again.
static void home(Stage *stage, const Subject &s)
{
    int x = stage->offset;
    while (x != s.pressX) {
        x += x < s.pressX ? 1 : -1;
        motion(stage, x, s.pressY);
    }
    XFlush(stage->app.dpy);
    waitCalm(stage->app.program.pid(), 0.5);
    drainLines(stage, 0.05);
}

static void release(Stage *stage)
{
    e2e::releaseButton(stage->app.dpy, 1);
    waitCalm(stage->app.program.pid(), 0.5);
    drainLines(stage, 0.05);
}

/* One drag of n motions, flooded (pace 0) or paced; CPU per motion in us,
   lines counted. An event-driven program is followed until it calms
   down, so its last frame counts; a continuously drawing one never calms,
   so its CPU is taken at its last line (sampled every 5 ms). */
static double drag(Stage *stage, const Subject &s, int n, double pace,
                   int *lines)
{
    pid_t pid = stage->app.program.pid();
    double cpu0 = cpuSeconds(pid);
    double t0 = e2e::now();
    for (int k = 1; k <= n; k++) {
        if (pace > 0)
            sleepUntil(t0 + pace * k);
        motion(stage, s.pressX + travel(s, k), s.pressY);
        if (pace > 0)
            XFlush(stage->app.dpy);
    }
    XFlush(stage->app.dpy);
    // A lossless program prints n lines; a polling one fewer, then stops.
    int count = 0;
    double last = t0, quietSince = e2e::now();
    std::vector<std::pair<double, double>> samples;  // (time, CPU s)
    while (count < n && e2e::now() - quietSince < 0.3) {
        e2e::Line line;
        if (stage->app.program.nextLine(&line, 0.005)) {
            if (isSliderLine(line.text)) {
                count++;
                last = stage->started + line.at;
            }
            quietSince = e2e::now();
        }
        if (s.continuous)
            samples.push_back({e2e::now(), cpuSeconds(pid)});
    }
    *lines = count;
    double cpu1;
    if (s.continuous) {
        cpu1 = samples.empty() ? cpuSeconds(pid) : samples.back().second;
        for (auto &sample : samples)
            if (sample.first >= last) {
                cpu1 = sample.second;
                break;
            }
    } else {
        waitCalm(pid, 1.0);
        cpu1 = cpuSeconds(pid);
    }
    return (cpu1 - cpu0) / n * 1e6;
}

/* Latency probes: the pointer hops between the press point and 8 px
   right of it, one hop at a time; to the hop's line and to the first
   change of the scene row. ms. */
static void latency(Stage *stage, const Subject &s, int samples,
                    std::vector<double> *toLine, std::vector<double> *toPixel)
{
    Display *dpy = stage->app.dpy;
    Window root = DefaultRootWindow(dpy);
    e2e::Image before, seen;
    e2e::grab(dpy, root, stage->row, &before);
    for (int i = 0; i < samples; i++) {
        int x = s.pressX + (i % 2 == 0 ? 8 : 0);
        double t0 = e2e::now();
        motion(stage, x, s.pressY);
        XFlush(dpy);
        double tLine = NAN, tPixel = NAN;
        while ((std::isnan(tLine) || std::isnan(tPixel)) &&
               e2e::now() - t0 < 1.0) {
            e2e::Line line;
            while (std::isnan(tLine) && stage->app.program.nextLine(&line, 0))
                if (isSliderLine(line.text))
                    tLine = stage->started + line.at;
            if (std::isnan(tPixel) && e2e::grab(dpy, root, stage->row, &seen) &&
                !(seen == before))
                tPixel = e2e::now();
        }
        toLine->push_back((tLine - t0) * 1e3);
        toPixel->push_back((tPixel - t0) * 1e3);
        // Let the frame finish, then take the row it left.
        sleepFor(0.003);
        drainLines(stage, 0);
        e2e::grab(dpy, root, stage->row, &before);
    }
}

// Motions of the slow drag: a quarter of the others, so it takes as long.
static int slowEvents(void) { return std::max(settings.events / 4, 20); }

static Run measure(const Subject &s, const Config &c)
{
    Run run;
    Stage stage;
    std::vector<std::pair<std::string, std::string>> env;
    if (!c.threads.empty())
        env.push_back({"LP_NUM_THREADS", c.threads});
    if (!stageUp(&stage, s, env, &run.error))
        return run;
    pid_t pid = stage.app.program.pid();
    // The poll's last round trip is the error, well under 1 ms.
    run.startup = (stage.firstFrame - stage.started) * 1e3;

    // Idle, with the pointer resting on the knob.
    motion(&stage, s.pressX, s.pressY);
    XSync(stage.app.dpy, False);
    sleepFor(0.5);
    drainLines(&stage, 0);
    double cpu0 = cpuSeconds(pid);
    sleepFor(settings.idle);
    double cpu1 = cpuSeconds(pid);
    run.idleCpu = (cpu1 - cpu0) * 1e3;

    pressKnob(&stage, s);
    run.floodCpu = drag(&stage, s, settings.events, 0, &run.floodLines);
    home(&stage, s);
    release(&stage);

    pressKnob(&stage, s);
    run.pacedCpu = drag(&stage, s, settings.events, settings.pacing,
                        &run.pacedLines);
    home(&stage, s);
    release(&stage);

    pressKnob(&stage, s);
    run.slowCpu = drag(&stage, s, slowEvents(), settings.slowPacing,
                       &run.slowLines);
    home(&stage, s);
    release(&stage);

    pressKnob(&stage, s);
    std::vector<double> toLine, toPixel;
    latency(&stage, s, settings.samples, &toLine, &toPixel);
    home(&stage, s);
    release(&stage);
    run.lineMedian = median(toLine);
    run.lineP99 = percentile(toLine, 0.99);
    run.pixelMedian = median(toPixel);
    run.pixelP99 = percentile(toPixel, 0.99);

    // A click on the trough, right of the knob: a paging and its timer.
    motion(&stage, 400, s.pressY);
    XSync(stage.app.dpy, False);
    e2e::clickButton(stage.app.dpy, 1);
    sleepFor(1.0);
    drainLines(&stage, 0);
    cpu0 = cpuSeconds(pid);
    sleepFor(2.0);
    run.afterPaging = (cpuSeconds(pid) - cpu0) * 1e3;

    run.peakKiB = statusKiB(pid, "VmHWM");
    run.anonKiB = statusKiB(pid, "RssAnon");
    run.fileKiB = statusKiB(pid, "RssFile");
    cpuSeconds(pid, &run.threads);
    if (!stage.app.program.running())
        run.error = "the program " + stage.app.program.describeExit();
    stage.app.stop();
    return run;
}

// ---- GL calls ----

struct Drawn {
    int window = 0, parent = 0;
    double calls = 0, mark = -1;
    double start = 0, took = 0;  // us, monotonic clock
    double cpu = 0;              // us, all threads
    std::string before, after;  // calls by function, before / after the mark
};

static std::vector<Drawn> readCounts(const std::string &path)
{
    std::vector<Drawn> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string tag;
        Drawn d;
        if (!(words >> tag >> d.window >> d.parent >> d.calls >> d.mark >>
              d.start >> d.took >> d.cpu) ||
            tag != "display")
            continue;
        std::getline(words, d.before);
        size_t bar = d.before.find(" |");
        if (bar != std::string::npos) {
            d.after = d.before.substr(bar + 2);
            d.before.erase(bar);
        }
        for (std::string *t : {&d.before, &d.after})
            if (!t->empty() && (*t)[0] == ' ')
                t->erase(0, 1);
        out.push_back(d);
    }
    return out;
}

// Median CPU, us, of the displays of one window kind (slider or not).
static double medianCpu(const std::vector<Drawn> &all, bool slider)
{
    std::vector<double> v;
    for (const Drawn &d : all)
        if ((d.parent != 0) == slider)
            v.push_back(d.cpu);
    return median(v);
}

// The calls of the median display among those of one kind.
static void medianOf(const std::vector<Drawn> &all, bool slider,
                     bool imgui, double *calls, std::string *detail)
{
    std::vector<std::pair<double, std::string>> v;
    for (const Drawn &d : all) {
        if (imgui) {
            if (d.mark < 0)
                continue;
            v.push_back(slider ? std::make_pair(d.calls - d.mark, d.after)
                               : std::make_pair(d.mark, d.before));
        } else if ((d.parent != 0) == slider) {
            v.push_back({d.calls, d.before});
        }
    }
    if (v.empty())
        return;
    std::sort(v.begin(), v.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    *calls = v[v.size() / 2].first;
    *detail = v[v.size() / 2].second;
}

static Counts countCalls(const Subject &s, const Config &c)
{
    Counts counts;
    char temp[] = "/tmp/bench-glcount-XXXXXX";
    std::string path = settings.countsDir + "/" + s.name +
                       (c.threads.empty() ? "" : "-lp" + c.threads) + ".glcount";
    if (settings.countsDir.empty()) {
        int fd = mkstemp(temp);
        if (fd < 0) {
            counts.error = "mkstemp failed";
            return counts;
        }
        close(fd);
        path = temp;
    }
    Stage stage;
    std::vector<std::pair<std::string, std::string>> env = {
        {"LD_PRELOAD", settings.glcount}, {"BENCH_GLCOUNT_OUT", path}};
    if (!c.threads.empty())
        env.push_back({"LP_NUM_THREADS", c.threads});
    if (!stageUp(&stage, s, env, &counts.error)) {
        if (settings.countsDir.empty())
            unlink(path.c_str());
        return counts;
    }
    bool imgui = s.role == "peer";
    pressKnob(&stage, s);
    // Paced slowly enough that every motion has frames of its own.
    size_t first = readCounts(path).size();
    int lines = 0;
    drag(&stage, s, 40, 0.01, &lines);
    std::vector<Drawn> all = readCounts(path);
    home(&stage, s);
    release(&stage);
    std::vector<Drawn> paced(all.begin() + (long)first, all.end());
    medianOf(paced, true, imgui, &counts.sliderCalls, &counts.sliderDetail);
    medianOf(paced, false, imgui, &counts.sceneCalls, &counts.sceneDetail);
    if (imgui) {
        counts.frameCpu = medianCpu(paced, false);
    } else {
        counts.sliderCpu = medianCpu(paced, true);
        counts.sceneCpu = medianCpu(paced, false);
        counts.frameCpu = counts.sliderCpu + counts.sceneCpu;
    }

    // Frames per motion at 1 kHz and flooded.
    for (int k = 0; k < 2; k++) {
        size_t from = readCounts(path).size();
        pressKnob(&stage, s);
        drag(&stage, s, settings.events, k == 0 ? settings.pacing : 0, &lines);
        all = readCounts(path);
        double scenes = 0, sliders = 0, calls = 0;
        for (size_t i = from; i < all.size(); i++) {
            calls += all[i].calls;
            if (all[i].parent != 0)
                sliders++;
            else
                scenes++;
        }
        counts.scenes[k] = scenes / settings.events;
        counts.sliders[k] = (imgui ? scenes : sliders) / settings.events;
        counts.calls[k] = calls / settings.events;
        home(&stage, s);
        if (k == 0)
            release(&stage);
    }
    release(&stage);
    stage.app.stop();
    if (settings.countsDir.empty())
        unlink(path.c_str());
    if (std::isnan(counts.sliderCalls) || std::isnan(counts.sceneCalls))
        counts.error = "no slider redraw or scene frame counted";
    return counts;
}

// ---- profile ----

/* Runs each program under --wrap (a profiler) and drags it n motions,
   each sent once the last one's line is printed and the program is calm,
   so that every motion has its own frames however slow the profiler makes
   it. SIGTERM ends the program; the profiler writes its data then. Two
   profiles with different n, subtracted, give the cost of n motions
   without the start. */
static int profile(const std::vector<Subject> &subjects, int n)
{
    std::string error;
    if (!e2e::server().start(&error)) {
        fprintf(stderr, "bench-driver: no X server: %s\n", error.c_str());
        return 1;
    }
    settings.startTimeout = 300;
    int failures = 0;
    for (const Subject &s : subjects) {
        Stage stage;
        if (!stageUp(&stage, s, {{"LP_NUM_THREADS", "0"}}, &error)) {
            fprintf(stderr, "bench-driver: %s: %s\n", s.name.c_str(), error.c_str());
            failures++;
            continue;
        }
        pid_t pid = stage.app.program.pid();
        waitCalm(pid, 60);
        pressKnob(&stage, s);
        int lines = 0;
        for (int k = 1; k <= n; k++) {
            motion(&stage, s.pressX + travel(s, k), s.pressY);
            XFlush(stage.app.dpy);
            e2e::Line line;
            if (!stage.app.program.waitLineMatching("We got a \"slider.*", 60, &line)) {
                fprintf(stderr, "bench-driver: %s: no line for motion %d\n%s",
                        s.name.c_str(), k, stage.app.program.transcript().c_str());
                failures++;
                break;
            }
            lines++;
            waitCalm(pid, 60);
        }
        printf("%s: %d motions, %d lines\n", s.name.c_str(), n, lines);
        // A button left down would swallow the next program's press.
        release(&stage);
        stage.app.program.stop(60.0);
    }
    return failures ? 1 : 0;
}

// ---- same pixels ----

/* Pictures of one cube viewer's window with the knob dragged to several
   places, each with the pointer resting on the trough (knob plain) and
   then on the knob (knob lit). A release alone does not redraw. */
static bool pictures(const std::string &path, std::vector<e2e::Image> *out,
                     std::string *error)
{
    const int offsets[] = {0, 1, 2, 3, 5, 13, 100, 257, 400};
    Subject s = {"", path, "ours", 34, 10, 0, 400, e2e::Rgb{0, 0, 255}, false};
    Stage stage;
    if (!stageUp(&stage, s, {}, error))
        return false;
    for (int offset : offsets) {
        pressKnob(&stage, s);
        while (stage.offset != s.pressX + offset)
            motion(&stage, stage.offset + 1, s.pressY);
        XFlush(stage.app.dpy);
        waitCalm(stage.app.program.pid(), 0.5);
        release(&stage);
        int knobX = stage.offset;
        for (int lit = 0; lit < 2; lit++) {
            motion(&stage, lit ? knobX : 480, s.pressY + lit);
            XSync(stage.app.dpy, False);
            e2e::Image image;
            e2e::waitSettled(stage.app.dpy, stage.app.window, e2e::Rect(), &image,
                             e2e::kTimeout);
            out->push_back(image);
        }
        // Back to the start, dragging.
        motion(&stage, knobX, s.pressY);
        XSync(stage.app.dpy, False);
        e2e::pressButton(stage.app.dpy, 1);
        home(&stage, s);
        release(&stage);
    }
    stage.app.stop();
    return true;
}

// 0 if the two programs show the same pixels in every picture.
static int samePixels(const std::string &a, const std::string &b)
{
    std::vector<e2e::Image> pa, pb;
    std::string error;
    if (!e2e::server().start(&error) || !pictures(a, &pa, &error) ||
        !pictures(b, &pb, &error)) {
        fprintf(stderr, "bench-driver: %s\n", error.c_str());
        return 1;
    }
    int differ = 0;
    for (size_t i = 0; i < pa.size() && i < pb.size(); i++) {
        int n = 0;
        for (size_t k = 0; k < pa[i].rgb.size() && k < pb[i].rgb.size(); k += 3)
            n += pa[i].rgb[k] != pb[i].rgb[k] || pa[i].rgb[k + 1] != pb[i].rgb[k + 1] ||
                 pa[i].rgb[k + 2] != pb[i].rgb[k + 2];
        int lit = 0;  // how the lit knob differs from the plain one, in a
        if (i % 2)
            for (size_t k = 0; k < pa[i].rgb.size(); k++)
                lit += pa[i].rgb[k] != pa[i - 1].rgb[k];
        printf("picture %zu (%s): %d of %d pixels differ%s\n", i,
               i % 2 ? "lit" : "plain", n, pa[i].width * pa[i].height,
               i % 2 && lit == 0 ? " (but lit shows as plain)" : "");
        differ += n != 0 || pa[i].width != pb[i].width || pa[i].height != pb[i].height;
    }
    printf("%s\n", differ ? "the pictures differ" : "the same pixels");
    return differ || pa.size() != pb.size() ? 1 : 0;
}

// ---- report ----

static std::string fixed(double v, int digits)
{
    if (std::isnan(v))
        return "–";
    char b[64];
    snprintf(b, sizeof b, "%.*f", digits, v);
    return b;
}

// a / b, or a note when the divisor is (close to) nothing.
static std::string ratio(double a, double b, double zero)
{
    if (std::isnan(a) || std::isnan(b))
        return "–";
    if (std::fabs(b) < zero)
        return std::fabs(a) < zero ? "both ≈ 0" : "÷ ≈ 0";
    return fixed(a / b, 2);
}

struct Figure {
    std::string name;       // row heading
    int digits;
    double zero;            // below this a value counts as nothing;
                            // negative: no ratio is taken
    double (*get)(const Run &);
};

static const Figure figures[] = {
    // CPU per motion of a drag
    {"CPU per flooded motion, µs", 1, 1.0, [](const Run &r) { return r.floodCpu; }},
    {"CPU per paced motion (1 kHz), µs", 1, 1.0, [](const Run &r) { return r.pacedCpu; }},
    {"CPU per slow motion (250 Hz), µs", 1, 1.0, [](const Run &r) { return r.slowCpu; }},
    // lines printed out of the motions sent
    {"lines per flood", 0, -1, [](const Run &r) { return (double)r.floodLines; }},
    {"lines per paced drag", 0, -1, [](const Run &r) { return (double)r.pacedLines; }},
    {"lines per slow drag", 0, -1, [](const Run &r) { return (double)r.slowLines; }},
    // latency of one motion
    {"motion to line, median, ms", 3, 0.001, [](const Run &r) { return r.lineMedian; }},
    {"motion to line, p99, ms", 3, 0.001, [](const Run &r) { return r.lineP99; }},
    {"motion to scene pixel, median, ms", 3, 0.001, [](const Run &r) { return r.pixelMedian; }},
    {"motion to scene pixel, p99, ms", 3, 0.001, [](const Run &r) { return r.pixelP99; }},
    // idling
    {"idle CPU, ms over the idle time", 2, 0.5, [](const Run &r) { return r.idleCpu; }},
    {"CPU 1-3 s after a trough click, ms", 2, 0.5, [](const Run &r) { return r.afterPaging; }},
    // start and size
    {"start-up to first scene frame, ms", 1, 0.1, [](const Run &r) { return r.startup; }},
    {"peak resident memory (VmHWM), MiB", 2, 0.01, [](const Run &r) { return r.peakKiB / 1024.0; }},
    {"resident at the end, anonymous, MiB", 2, 0.01, [](const Run &r) { return r.anonKiB / 1024.0; }},
    {"resident at the end, files, MiB", 2, 0.01, [](const Run &r) { return r.fileKiB / 1024.0; }},
    {"threads at the end", 0, -1, [](const Run &r) { return (double)r.threads; }},
};

using Table = std::map<std::string, std::map<std::string, std::vector<Run>>>;

static double figureOf(const Table &t, const Config &c, const Subject &s,
                       const Figure &f)
{
    auto ci = t.find(c.name);
    if (ci == t.end())
        return NAN;
    auto si = ci->second.find(s.name);
    if (si == ci->second.end())
        return NAN;
    std::vector<double> v;
    for (const Run &r : si->second)
        if (r.error.empty())
            v.push_back(f.get(r));
    return median(v);
}

static const Figure &figureNamed(const std::string &prefix)
{
    for (const Figure &f : figures)
        if (f.name.compare(0, prefix.size(), prefix) == 0)
            return f;
    fprintf(stderr, "bench-driver: no figure %s\n", prefix.c_str());
    abort();
}

/* The goals, judged on the medians: one row per goal, one column per
   program of ours and configuration. */
static void writeGoals(const std::vector<Subject> &subjects,
                       const std::vector<Config> &configs, const Table &table,
                       const Subject *floor, const Subject *continuous,
                       const Subject *onInput, FILE *out)
{
    struct Goal {
        const char *text;
        const char *figure;    // prefix of the figure's name
        const Subject *against;
        double limit;          // ratio, or (against null) absolute
        double offset;         // allowed on top of limit x against
    };
    const double mib = 1.0;
    const Goal goals[] = {
        // CPU per drag motion against the floor
        {"CPU per flooded motion ≤ 1.05 × floor", "CPU per flooded", floor, 1.05, 0},
        {"CPU per paced motion ≤ 1.05 × floor", "CPU per paced", floor, 1.05, 0},
        {"CPU per slow motion ≤ 1.05 × floor", "CPU per slow", floor, 1.05, 0},
        // against the peers
        {"CPU per paced motion ≤ 0.8 × imgui continuous", "CPU per paced", continuous, 0.8, 0},
        {"CPU per paced motion ≤ imgui on input", "CPU per paced", onInput, 1.0, 0},
        // latency, idling, start, memory
        {"motion to scene pixel p99 ≤ 1.05 × floor", "motion to scene pixel, p99", floor, 1.05, 0},
        {"idle CPU zero (< 0.5 ms over the idle time)", "idle CPU", nullptr, 0.5, 0},
        {"no timer left after paging (< 0.5 ms in 2 s)", "CPU 1-3 s", nullptr, 0.5, 0},
        {"start-up ≤ 1.05 × floor", "start-up", floor, 1.05, 0},
        {"peak memory ≤ floor + 1 MiB", "peak resident", floor, 1.0, mib},
    };
    fprintf(out, "### Goals\n\nEach cell: the ratio (or value) and whether the "
                 "goal is met (✓) or missed (✗).\n\n| goal |");
    for (const Subject &s : subjects)
        if (s.role == "ours")
            for (const Config &c : configs)
                fprintf(out, " %s, %s |", s.name.c_str(),
                        c.threads.empty() ? "default threads" : "LP_NUM_THREADS=0");
    fprintf(out, "\n|---|");
    for (const Subject &s : subjects)
        if (s.role == "ours")
            for (size_t i = 0; i < configs.size(); i++)
                fprintf(out, "---:|");
    fprintf(out, "\n");
    for (const Goal &g : goals) {
        fprintf(out, "| %s |", g.text);
        const Figure &f = figureNamed(g.figure);
        for (const Subject &s : subjects) {
            if (s.role != "ours")
                continue;
            for (const Config &c : configs) {
                double v = figureOf(table, c, s, f);
                if (g.offset > 0 && g.against) {
                    double a = figureOf(table, c, *g.against, f);
                    bool ok = v <= a * g.limit + g.offset;
                    fprintf(out, " %+.2f MiB %s |", v - a, ok ? "✓" : "✗");
                } else if (g.against) {
                    double a = figureOf(table, c, *g.against, f);
                    bool ok = v <= a * g.limit;
                    fprintf(out, " %s %s |", fixed(v / a, 2).c_str(), ok ? "✓" : "✗");
                } else {
                    fprintf(out, " %s ms %s |", fixed(v, 2).c_str(),
                            v < g.limit ? "✓" : "✗");
                }
            }
        }
        fprintf(out, "\n");
    }
    fprintf(out, "\n");
}

static void writeReport(const std::vector<Subject> &subjects,
                        const std::vector<Config> &configs, const Table &table,
                        const std::vector<std::map<std::string, Counts>> &counts,
                        int events,
                        FILE *out)
{
    const Subject *floor = nullptr, *continuous = nullptr, *onInput = nullptr;
    for (const Subject &s : subjects) {
        if (s.role == "floor")
            floor = &s;
        if (s.role == "peer" && s.continuous)
            continuous = &s;
        if (s.role == "peer" && !s.continuous)
            onInput = &s;
    }
    fprintf(out, "Each figure is the median over %d runs of a fresh process; "
                 "%d motions per flood and per paced drag (%.1f ms apart), "
                 "%d per slow drag (%.1f ms apart), %d latency probes per "
                 "run, %.0f s of idling.\n\n",
            settings.reps, events, settings.pacing * 1e3, slowEvents(),
            settings.slowPacing * 1e3, settings.samples, settings.idle);
    if (floor && continuous && onInput)
        writeGoals(subjects, configs, table, floor, continuous, onInput, out);
    for (const Config &c : configs) {
        fprintf(out, "### %s\n\n| figure |", c.name.c_str());
        for (const Subject &s : subjects)
            fprintf(out, " %s |", s.name.c_str());
        fprintf(out, "\n|---|");
        for (size_t i = 0; i < subjects.size(); i++)
            fprintf(out, "---:|");
        fprintf(out, "\n");
        for (const Figure &f : figures) {
            fprintf(out, "| %s |", f.name.c_str());
            for (const Subject &s : subjects)
                fprintf(out, " %s |", fixed(figureOf(table, c, s, f), f.digits).c_str());
            fprintf(out, "\n");
        }
        fprintf(out, "\n");
        for (const Subject &s : subjects) {
            if (s.role != "ours")
                continue;
            fprintf(out, "Ratios of %s (%s):\n\n| figure |", s.name.c_str(),
                    c.name.c_str());
            const Subject *against[] = {floor, continuous, onInput};
            for (const Subject *a : against)
                if (a)
                    fprintf(out, " ÷ %s |", a->name.c_str());
            fprintf(out, "\n|---|");
            for (const Subject *a : against)
                if (a)
                    fprintf(out, "---:|");
            fprintf(out, "\n");
            for (const Figure &f : figures) {
                if (f.zero < 0)
                    continue;
                fprintf(out, "| %s |", f.name.c_str());
                for (const Subject *a : against)
                    if (a)
                        fprintf(out, " %s |",
                                ratio(figureOf(table, c, s, f),
                                      figureOf(table, c, *a, f), f.zero).c_str());
                fprintf(out, "\n");
            }
            fprintf(out, "\n");
        }
    }

    fprintf(out, "### GL calls and CPU per frame (counted by bench_glcount)\n\n"
                 "From one more run of each program with the counter preloaded, "
                 "40 motions 10 ms apart, so that each has its own frames; "
                 "then %d motions at 1 kHz and %d flooded. CPU per frame is "
                 "that of all threads during the display callback, swap "
                 "included; the peer draws scene and slider in one frame.\n\n",
            events, events);
    fprintf(out, "| program | GL calls per slider redraw | per scene frame |");
    for (const Config &c : configs)
        fprintf(out, " CPU per slider redraw, µs (%s) | per scene frame | per "
                     "motion's frames |", c.threads.empty() ? "default threads"
                                                            : "LP_NUM_THREADS=0");
    fprintf(out, " per 1 kHz motion: slider redraws, scene frames, GL calls |"
                 " per flooded motion: the same |\n|---|---:|---:|");
    for (size_t i = 0; i < configs.size(); i++)
        fprintf(out, "---:|---:|---:|");
    fprintf(out, "---:|---:|\n");
    for (const Subject &s : subjects) {
        auto it = counts[0].find(s.name);
        if (it == counts[0].end())
            continue;
        const Counts &k = it->second;
        fprintf(out, "| %s | %s | %s |", s.name.c_str(),
                fixed(k.sliderCalls, 0).c_str(), fixed(k.sceneCalls, 0).c_str());
        for (size_t i = 0; i < configs.size(); i++) {
            auto ci = counts[i].find(s.name);
            Counts none;
            const Counts &kc = ci == counts[i].end() ? none : ci->second;
            fprintf(out, " %s | %s | %s |", fixed(kc.sliderCpu, 0).c_str(),
                    fixed(kc.sceneCpu, 0).c_str(), fixed(kc.frameCpu, 0).c_str());
        }
        for (int i = 0; i < 2; i++)
            fprintf(out, " %s, %s, %s |", fixed(k.sliders[i], 3).c_str(),
                    fixed(k.scenes[i], 3).c_str(), fixed(k.calls[i], 1).c_str());
        fprintf(out, "\n");
    }
    fprintf(out, "\nCalls of the median slider redraw and scene frame, by "
                 "function:\n\n| program | slider redraw | scene frame |\n|---|---|---|\n");
    for (const Subject &s : subjects) {
        auto it = counts[0].find(s.name);
        if (it == counts[0].end())
            continue;
        fprintf(out, "| %s | %s | %s |\n", s.name.c_str(),
                it->second.sliderDetail.c_str(), it->second.sceneDetail.c_str());
    }
    fprintf(out, "\n");
}

static void writeRaw(const std::vector<Subject> &subjects,
                     const std::vector<Config> &configs, const Table &table,
                     FILE *out)
{
    fprintf(out, "config\tprogram\trun\terror");
    for (const Figure &f : figures)
        fprintf(out, "\t%s", f.name.c_str());
    fprintf(out, "\n");
    for (const Config &c : configs)
        for (const Subject &s : subjects) {
            auto ci = table.find(c.name);
            if (ci == table.end() || !ci->second.count(s.name))
                continue;
            int i = 0;
            for (const Run &r : ci->second.at(s.name)) {
                fprintf(out, "%s\t%s\t%d\t%s", c.name.c_str(), s.name.c_str(), i++,
                        r.error.c_str());
                for (const Figure &f : figures)
                    fprintf(out, "\t%s", fixed(f.get(r), 4).c_str());
                fprintf(out, "\n");
            }
        }
}

// ---- main ----

static void usage(void)
{
    fprintf(stderr,
            "usage: bench-driver --floor PATH --cube PATH --grid PATH\n"
            "         [--imgui-continuous PATH --imgui-on-input PATH]\n"
            "         [--extra NAME=PATH]...  (another cube viewer, e.g. a patched build)\n"
            "         [--only NAME,NAME...] [--pacing MS] [--counts-dir DIR]\n"
            "         [--wrap 'COMMAND ARGS' --profile MOTIONS]\n"
            "         (profiling: one run each, LP_NUM_THREADS=0)\n"
            "       bench-driver --same-pixels CUBE-VIEWER OTHER-CUBE-VIEWER\n"
            "         --glcount LIB --out FILE.md [--raw FILE.tsv]\n"
            "         [--short] [--reps N] [--events N] [--samples N] [--idle S]\n");
    exit(2);
}

// What the command line names besides the settings.
struct Request {
    std::string floor, cube, grid, continuous, onInput, only;
    std::vector<std::string> extra;  // NAME=PATH, more cube viewers
    int profileMotions = 0;
    std::string sameA, sameB;        // --same-pixels
};

/* One option that takes a value: where the value goes. Exactly one of
   the targets is set; a number is multiplied by scale. */
struct Option {
    const char *flag;
    std::string *text;
    int *count;
    double *number;
    double scale;
};

// Sets the option named flag from value; false if no option has that name.
static bool setOption(const Option *options, size_t n, const std::string &flag,
                      const char *value)
{
    for (size_t i = 0; i < n; i++) {
        const Option &o = options[i];
        if (flag != o.flag)
            continue;
        if (o.text)
            *o.text = value;
        else if (o.count)
            *o.count = atoi(value);
        else
            *o.number = atof(value) * o.scale;
        return true;
    }
    return false;
}

static Request parseArguments(int argc, char **argv)
{
    Request r;
    std::string wrap;
    const Option options[] = {
        {"--floor", &r.floor, nullptr, nullptr, 1},
        {"--cube", &r.cube, nullptr, nullptr, 1},
        {"--grid", &r.grid, nullptr, nullptr, 1},
        {"--imgui-continuous", &r.continuous, nullptr, nullptr, 1},
        {"--imgui-on-input", &r.onInput, nullptr, nullptr, 1},
        {"--only", &r.only, nullptr, nullptr, 1},
        {"--glcount", &settings.glcount, nullptr, nullptr, 1},
        {"--counts-dir", &settings.countsDir, nullptr, nullptr, 1},
        {"--wrap", &wrap, nullptr, nullptr, 1},
        {"--out", &settings.out, nullptr, nullptr, 1},
        {"--raw", &settings.raw, nullptr, nullptr, 1},
        {"--profile", nullptr, &r.profileMotions, nullptr, 1},
        {"--reps", nullptr, &settings.reps, nullptr, 1},
        {"--events", nullptr, &settings.events, nullptr, 1},
        {"--samples", nullptr, &settings.samples, nullptr, 1},
        {"--idle", nullptr, nullptr, &settings.idle, 1},
        {"--pacing", nullptr, nullptr, &settings.pacing, 1e-3},  // ms to s
    };
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        if (a == "--short") {
            settings.reps = 2;
            settings.events = 300;
            settings.samples = 50;
            settings.idle = 1.0;
        } else if (a == "--same-pixels" && i + 2 < argc) {
            r.sameA = argv[i + 1];
            r.sameB = argv[i + 2];
            return r;
        } else if (a == "--extra" && i + 1 < argc) {
            r.extra.push_back(argv[++i]);
        } else if (i + 1 >= argc ||
                   !setOption(options, sizeof options / sizeof options[0], a,
                              argv[i + 1])) {
            usage();
        } else {
            i++;
        }
    }
    std::istringstream words(wrap);
    std::string w;
    while (words >> w)
        settings.wrap.push_back(w);
    if (r.floor.empty() || r.cube.empty() || r.grid.empty() ||
        settings.out.empty() || settings.glcount.empty() || settings.reps < 0 ||
        settings.events < 2 || settings.samples < 2 || settings.idle <= 0)
        usage();
    return r;
}

// The programs to run, in the order of the tables.
static std::vector<Subject> subjectsOf(const Request &r)
{
    const e2e::Rgb blue{0, 0, 255}, green{0, 255, 0};
    std::vector<Subject> subjects = {
        // The cube jobs press the knob at fraction 0 (place 23, columns
        // 3..45 of the strip at x 10) and drag right.
        {"floor", r.floor, "floor", 34, 10, 0, 400, blue, false},
        {"cube-near-fixed", r.cube, "ours", 34, 10, 0, 400, blue, false},
        // box-grid turns its boxes with the second slider (y 20..39), knob
        // at fraction 0.5, place 238.
        {"box-grid", r.grid, "ours", 249, 30, -200, 200, green, false},
    };
    if (!r.continuous.empty())
        subjects.push_back({"imgui continuous", r.continuous, "peer", 34, 10, 0,
                            400, blue, true});
    if (!r.onInput.empty())
        subjects.push_back({"imgui on input", r.onInput, "peer", 34, 10, 0, 400,
                            blue, false});
    for (const std::string &e : r.extra) {
        size_t eq = e.find('=');
        if (eq == std::string::npos)
            usage();
        subjects.push_back({e.substr(0, eq), e.substr(eq + 1), "ours", 34, 10, 0,
                            400, blue, false});
    }
    if (r.only.empty())
        return subjects;
    std::vector<Subject> kept;
    for (const Subject &s : subjects)
        if (("," + r.only + ",").find("," + s.name + ",") != std::string::npos)
            kept.push_back(s);
    if (kept.empty())
        usage();
    return kept;
}

static const char *threadsName(const Config &c)
{
    return c.threads.empty() ? "default threads" : "LP_NUM_THREADS=0";
}

// One untimed run each first: Mesa's shader cache, the page cache.
static bool warmUp(const std::vector<Subject> &subjects)
{
    for (const Subject &s : subjects) {
        Stage stage;
        std::string error;
        if (!stageUp(&stage, s, {}, &error)) {
            fprintf(stderr, "bench-driver: %s: %s\n", s.name.c_str(), error.c_str());
            return false;
        }
        pressKnob(&stage, s);
        int lines;
        drag(&stage, s, 50, 0, &lines);
        home(&stage, s);
        release(&stage);
        stage.app.stop();
    }
    return true;
}

// Every program in every configuration, settings.reps rounds; the number
// of runs that failed.
static int runRounds(const std::vector<Subject> &subjects,
                     const std::vector<Config> &configs, Table *table)
{
    int failures = 0;
    for (int rep = 0; rep < settings.reps; rep++)
        for (const Config &c : configs)
            for (size_t k = 0; k < subjects.size(); k++) {
                // A different program first in each round.
                const Subject &s = subjects[(k + (size_t)rep) % subjects.size()];
                printf("run %d/%d, %s, %s ...", rep + 1, settings.reps,
                       threadsName(c), s.name.c_str());
                fflush(stdout);
                Run r = measure(s, c);
                if (r.error.empty())
                    printf(" flood %.1f us, paced %.1f us, slow %.1f us, lines %d/%d %d/%d, "
                           "pixel p99 %.2f ms, idle %.2f ms, start %.1f ms\n",
                           r.floodCpu, r.pacedCpu, r.slowCpu, r.floodLines, settings.events,
                           r.pacedLines, settings.events, r.pixelP99, r.idleCpu,
                           r.startup);
                else {
                    printf(" failed: %s\n", r.error.c_str());
                    failures++;
                }
                (*table)[c.name][s.name].push_back(r);
            }
    return failures;
}

// The counting run of every program in every configuration; the number
// of them that failed.
static int countAll(const std::vector<Subject> &subjects,
                    const std::vector<Config> &configs,
                    std::vector<std::map<std::string, Counts>> *counts)
{
    int failures = 0;
    counts->assign(configs.size(), {});
    for (size_t i = 0; i < configs.size(); i++)
        for (const Subject &s : subjects) {
            printf("counting GL calls, %s, %s ...", threadsName(configs[i]),
                   s.name.c_str());
            fflush(stdout);
            Counts k = countCalls(s, configs[i]);
            if (k.error.empty())
                printf(" slider %.0f calls, scene %.0f calls, frames %.0f us\n",
                       k.sliderCalls, k.sceneCalls, k.frameCpu);
            else {
                printf(" failed: %s\n", k.error.c_str());
                failures++;
            }
            (*counts)[i][s.name] = k;
        }
    return failures;
}

static bool writeFiles(const std::vector<Subject> &subjects,
                       const std::vector<Config> &configs, const Table &table,
                       const std::vector<std::map<std::string, Counts>> &counts)
{
    FILE *out = fopen(settings.out.c_str(), "w");
    if (!out) {
        fprintf(stderr, "bench-driver: cannot write %s\n", settings.out.c_str());
        return false;
    }
    writeReport(subjects, configs, table, counts, settings.events, out);
    fclose(out);
    if (!settings.raw.empty()) {
        FILE *raw = fopen(settings.raw.c_str(), "w");
        if (raw) {
            writeRaw(subjects, configs, table, raw);
            fclose(raw);
        }
    }
    return true;
}

// Every figure of every program and configuration must be there; the
// number missing, each named on standard error.
static int missingFigures(const std::vector<Subject> &subjects,
                          const std::vector<Config> &configs, const Table &table)
{
    int missing = 0;
    for (const Config &c : settings.reps > 0 ? configs : std::vector<Config>())
        for (const Subject &s : subjects)
            for (const Figure &f : figures)
                if (std::isnan(figureOf(table, c, s, f))) {
                    fprintf(stderr, "bench-driver: no figure '%s' for %s (%s)\n",
                            f.name.c_str(), s.name.c_str(), c.name.c_str());
                    missing++;
                }
    return missing;
}

int main(int argc, char **argv)
{
    setvbuf(stdout, NULL, _IOLBF, 0);
    Request request = parseArguments(argc, argv);
    if (!request.sameA.empty())
        return samePixels(request.sameA, request.sameB);
    std::vector<Subject> subjects = subjectsOf(request);
    if (request.profileMotions > 0)
        return profile(subjects, request.profileMotions);
    const std::vector<Config> configs = {
        {"Mesa's default rasterizer threads", ""},
        {"LP_NUM_THREADS=0 (rasterizing on the calling thread)", "0"},
    };

    std::string error;
    if (!e2e::server().start(&error)) {
        fprintf(stderr, "bench-driver: no X server: %s\n", error.c_str());
        return 1;
    }
    if (!warmUp(subjects))
        return 1;
    Table table;
    int failures = runRounds(subjects, configs, &table);
    std::vector<std::map<std::string, Counts>> counts;
    failures += countAll(subjects, configs, &counts);
    e2e::server().stop();

    if (!writeFiles(subjects, configs, table, counts))
        return 1;
    int missing = missingFigures(subjects, configs, table);
    printf("%s written; %d failed runs, %d missing figures\n",
           settings.out.c_str(), failures, missing);
    return missing == 0 && failures == 0 ? 0 : 1;
}
