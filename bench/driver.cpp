/* bench-driver - the slider programs side by side with a floor and a peer.

   Starts one Xvfb, then runs each program again and again, programs
   interleaved, each run a fresh process, and measures with XTest input:

     start-up      from exec to the first frame of the scene on screen
     idle CPU      over the idle time, window shown, pointer on the knob
     hover         passive motions about 1 ms apart over a slider's trough,
                   away from its knob (no highlight changes), and as many
                   over the scene: CPU per motion
     flood         drag motions sent back to back: CPU per motion, lines
                   printed against motions sent
     paced         drag motions about 1 ms apart: the same
     latency       one motion at a time: to its printed line and to the
                   first changed pixel of the scene, median and 99th
                   percentile
     after paging  CPU over 2 s, starting 1 s after a click on the trough
     peak memory   VmHWM of the process at the end of the run

   The programs with N sliders in one window (bench-sliders, and
   bench-subwindows with bare GLUT sub-windows in their place) are run
   for each N of --sliders-counts, in the same rounds: start-up to every
   slider drawn, hover and paced drag on the first slider made, the time
   of one layout (the program times it and prints it; the window's
   height is changed a few times) and peak memory.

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

#include "xdrive.h"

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
    std::string role;   // "floor", "ours", "peer"; with N sliders "ours"
                        // or "bare"
    int pressX, pressY; // knob press, window px
    int low, high;      // pointer travel around the press, px
    e2e::Rgb ink;       // colour of the scene's lines
    bool continuous;    // draws without input
    std::string floor = "floor";    // the floor of ours (name)
    int hoverLow = 300, hoverHigh = 470;  // hover's x range on the
                                          // press row, window px
    int sliders = 0;    // N of a program with N sliders; 0 for the others
    e2e::Rect window{100, 150, 500, 520};  // where it must be, screen px
    e2e::Rgb face{0, 0, 0};  // a slider's trough, away from its knob, once
                             // drawn (programs with N sliders)
    std::vector<std::string> args;
};

// A cube or box job: where its knob is pressed, how far it is dragged.
static Subject job(const std::string &name, const std::string &path,
                   const std::string &role, int pressX, int pressY, int low,
                   int high, const e2e::Rgb &ink, bool continuous = false,
                   const std::string &floor = "floor")
{
    Subject s;
    s.name = name;
    s.path = path;
    s.role = role;
    s.pressX = pressX;
    s.pressY = pressY;
    s.low = low;
    s.high = high;
    s.ink = ink;
    s.continuous = continuous;
    s.floor = floor;
    return s;
}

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
    std::string out, raw, glcount, plot;
    std::string countsDir;   // keeps the counter's files there if set
    std::vector<std::string> wrap;  // runs programs under this command
    double startTimeout = e2e::kTimeout;  // s to the first frame
    std::vector<int> counts = {1, 10, 100, 1000};  // N sliders
    int manyReps = 3;        // rounds that run the programs with N sliders
    int resizes = 3;         // layouts timed per run with N sliders
};

// Figures of one run; NAN where not measured.
struct Run {
    std::string error;                // empty if the run completed
    double startup = NAN;             // ms
    double idleCpu = NAN;             // ms of CPU over the idle time
    double floodCpu = NAN;            // us per motion
    double pacedCpu = NAN;
    double slowCpu = NAN;             // 250 Hz: a frame for every motion
    double hoverCpu = NAN;            // us per passive motion over a slider
    double sceneHoverCpu = NAN;       // ... over the scene
    double layoutUs = NAN;            // one layout of all N sliders, us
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

/* Slider k of a program with N sliders: a pixel of its trough's face,
   right of the knob at its start, in window px. The programs' grid: cells
   of 100 x 9 px in 12 columns, each slider 96 x 8 px at (2, 4) in its
   cell; the face is the slider's rows 3 and 4. */
static void troughPixel(int k, int *x, int *y)
{
    *x = 2 + 100 * (k % 12) + 70;
    *y = 4 + 9 * (k / 12) + 4;
}

/* Every slider of a program with N sliders has drawn its trough. The last
   one made, drawn last, is watched alone until it shows; then all. */
static bool showsSliders(Display *dpy, const Subject &s, bool *lastShown)
{
    Window root = DefaultRootWindow(dpy);
    int x, y;
    e2e::Image image;
    if (!*lastShown) {
        troughPixel(s.sliders - 1, &x, &y);
        *lastShown = e2e::grab(dpy, root,
                               e2e::Rect{s.window.x + x, s.window.y + y, 1, 1},
                               &image) &&
                     e2e::near(image.at(image.left, image.top), s.face, 3);
        if (!*lastShown)
            return false;
    }
    int rows = (s.sliders + 11) / 12;
    e2e::Rect all{s.window.x, s.window.y, s.window.width, 9 * rows + 4};
    if (!e2e::grab(dpy, root, all, &image))
        return false;
    for (int k = 0; k < s.sliders; k++) {
        troughPixel(k, &x, &y);
        if (!e2e::near(image.at(all.x + x, all.y + y), s.face, 3))
            return false;
    }
    return true;
}

/* Starts the program with extra environment and waits for its first scene
   frame, or with N sliders for every slider's first frame; the window
   must be where GLUT was asked to put it. */
static bool stageUp(Stage *stage, const Subject &subject,
                    const std::vector<std::pair<std::string, std::string>> &env,
                    std::string *error)
{
    Display *dpy = e2e::server().display();
    Window root = DefaultRootWindow(dpy);
    stage->app.dpy = dpy;
    // The scene's centre row is 20 + 250 down.
    const e2e::Rect &w = subject.window;
    stage->row = e2e::Rect{w.x, w.y + 270, w.width, 1};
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
    args.insert(args.end(), subject.args.begin(), subject.args.end());
    bool started = stage->app.program.start(exec, args, e2e::server().name(),
                                            error);
    for (auto &kv : env)
        unsetenv(kv.first.c_str());
    if (!started)
        return false;
    e2e::Image image;
    // A thousand sliders take many seconds to their first frames.
    double timeout = subject.sliders > 0 ? std::max(settings.startTimeout, 300.0)
                                         : settings.startTimeout;
    double deadline = stage->started + timeout;
    bool shown = false, lastShown = false;
    while (!shown && e2e::now() < deadline) {
        if (subject.sliders > 0)
            shown = showsSliders(dpy, subject, &lastShown);
        else
            shown = e2e::grab(dpy, root, stage->row, &image) &&
                    showsScene(image, subject.ink);
        if (!shown)
            sleepFor(0.0002);
    }
    stage->firstFrame = e2e::now();
    if (!shown) {
        *error = "no first frame within " + std::to_string((int)timeout) +
                 " s; the program " + stage->app.program.describeExit();
        return false;
    }
    stage->app.window = e2e::findWindow(dpy, subject.path, e2e::kTimeout);
    if (!stage->app.window ||
        !e2e::rootPosition(dpy, stage->app.window, &stage->x, &stage->y)) {
        *error = "window not found";
        return false;
    }
    if (stage->x != w.x || stage->y != w.y) {
        *error = "window at (" + std::to_string(stage->x) + ", " +
                 std::to_string(stage->y) + "), not (" + std::to_string(w.x) +
                 ", " + std::to_string(w.y) + ")";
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

// Step phase (0 or more) of a triangle between low and high, 1 px a
// step: low at 0, high at high - low, low again at 2 x (high - low).
static int zigzag(int low, int high, int phase)
{
    int span = high - low;
    phase %= 2 * span;
    return phase <= span ? low + phase : high - (phase - span);
}

// Pointer offset of the k-th motion of a drag: a triangle from 0 up to
// high, down to low, up again...
static int travel(const Subject &s, int k)
{
    return zigzag(s.low, s.high, k - s.low);  // k = 0 at 0 on a rising slope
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

/* Passive motions along row y, 1 px apart, x back and forth between low
   and high, paced; CPU per motion in us. The pointer is put at the start
   first and the program left to settle (it may light or darken a knob
   there). A continuously drawing program is read at the last motion. */
static double hover(Stage *stage, const Subject &s, int y, int low, int high,
                    int n, double pace)
{
    pid_t pid = stage->app.program.pid();
    motion(stage, low, y);
    XSync(stage->app.dpy, False);
    waitCalm(pid, 0.5);
    drainLines(stage, 0);
    double cpu0 = cpuSeconds(pid);
    double t0 = e2e::now();
    for (int k = 1; k <= n; k++) {
        sleepUntil(t0 + pace * k);
        motion(stage, zigzag(low, high, k), y);
        XFlush(stage->app.dpy);
    }
    XSync(stage->app.dpy, False);
    if (s.continuous)
        sleepFor(pace);
    else
        waitCalm(pid, 1.0);
    double cpu1 = cpuSeconds(pid);
    drainLines(stage, 0);
    return (cpu1 - cpu0) / n * 1e6;
}

// Every figure of one of the cube or box jobs, in the order of the list
// at the top.
static void measureJob(Stage *stage, const Subject &s, Run *run)
{
    pid_t pid = stage->app.program.pid();

    // Idle, with the pointer resting on the knob.
    motion(stage, s.pressX, s.pressY);
    XSync(stage->app.dpy, False);
    sleepFor(0.5);
    drainLines(stage, 0);
    double cpu0 = cpuSeconds(pid);
    sleepFor(settings.idle);
    double cpu1 = cpuSeconds(pid);
    run->idleCpu = (cpu1 - cpu0) * 1e3;

    // Over the slider's trough, then over the scene's centre row.
    run->hoverCpu = hover(stage, s, s.pressY, s.hoverLow, s.hoverHigh,
                          settings.events, settings.pacing);
    run->sceneHoverCpu = hover(stage, s, 270, s.hoverLow, s.hoverHigh,
                               settings.events, settings.pacing);

    pressKnob(stage, s);
    run->floodCpu = drag(stage, s, settings.events, 0, &run->floodLines);
    home(stage, s);
    release(stage);

    pressKnob(stage, s);
    run->pacedCpu = drag(stage, s, settings.events, settings.pacing,
                         &run->pacedLines);
    home(stage, s);
    release(stage);

    pressKnob(stage, s);
    run->slowCpu = drag(stage, s, slowEvents(), settings.slowPacing,
                        &run->slowLines);
    home(stage, s);
    release(stage);

    pressKnob(stage, s);
    std::vector<double> toLine, toPixel;
    latency(stage, s, settings.samples, &toLine, &toPixel);
    home(stage, s);
    release(stage);
    run->lineMedian = median(toLine);
    run->lineP99 = percentile(toLine, 0.99);
    run->pixelMedian = median(toPixel);
    run->pixelP99 = percentile(toPixel, 0.99);

    // A click on the trough, right of the knob: a paging and its timer.
    motion(stage, 400, s.pressY);
    XSync(stage->app.dpy, False);
    e2e::clickButton(stage->app.dpy, 1);
    sleepFor(1.0);
    drainLines(stage, 0);
    cpu0 = cpuSeconds(pid);
    sleepFor(2.0);
    run->afterPaging = (cpuSeconds(pid) - cpu0) * 1e3;
}

/* A program with N sliders: hover and a paced drag on the first slider
   made, then settings.resizes changes of the window's height, 10 px down
   and back, each layout's printed time read. */
static void measureSliders(Stage *stage, const Subject &s, Run *run)
{
    pid_t pid = stage->app.program.pid();
    waitCalm(pid, 60);
    run->hoverCpu = hover(stage, s, s.pressY, s.hoverLow, s.hoverHigh,
                          settings.events, settings.pacing);
    pressKnob(stage, s);
    run->pacedCpu = drag(stage, s, settings.events, settings.pacing,
                         &run->pacedLines);
    home(stage, s);
    release(stage);

    drainLines(stage, 0.05);  // the layout lines of the start too
    std::vector<double> layouts;
    for (int i = 0; i < settings.resizes; i++) {
        int height = s.window.height - (i % 2 == 0 ? 10 : 0);
        e2e::resizeWindow(stage->app.dpy, stage->app.window, s.window.width,
                          height);
        e2e::Line line;
        if (!stage->app.program.waitLineMatching("layout of [0-9]+ sliders: .* us",
                                                 60, &line)) {
            run->error = "no layout line after a resize to height " +
                         std::to_string(height);
            return;
        }
        layouts.push_back(atof(line.text.c_str() + line.text.find(": ") + 2));
        waitCalm(pid, 60);
    }
    run->layoutUs = median(layouts);
}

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
    if (s.sliders > 0)
        measureSliders(&stage, s, &run);
    else
        measureJob(&stage, s, &run);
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
    Subject s = job("", path, "ours", 34, 10, 0, 400, e2e::Rgb{0, 0, 255});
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

// The programs a figure is measured for: the cube and box jobs (floors,
// ours, peers) and the programs with N sliders.
enum { JOB = 1, MANY = 2 };

struct Figure {
    std::string name;       // row heading
    int digits;
    double zero;            // below this a value counts as nothing;
                            // negative: no ratio is taken
    double (*get)(const Run &);
    int scope = JOB;
};

static const Figure figures[] = {
    // CPU per motion of a drag
    {"CPU per flooded motion, µs", 1, 1.0, [](const Run &r) { return r.floodCpu; }, JOB},
    {"CPU per paced motion (1 kHz), µs", 1, 1.0, [](const Run &r) { return r.pacedCpu; },
     JOB | MANY},
    {"CPU per slow motion (250 Hz), µs", 1, 1.0, [](const Run &r) { return r.slowCpu; }, JOB},
    // CPU per passive motion
    {"CPU per motion over a slider's trough (1 kHz), µs", 1, 1.0,
     [](const Run &r) { return r.hoverCpu; }, JOB | MANY},
    {"CPU per motion over the scene (1 kHz), µs", 1, 1.0,
     [](const Run &r) { return r.sceneHoverCpu; }, JOB},
    // lines printed out of the motions sent
    {"lines per flood", 0, -1, [](const Run &r) { return (double)r.floodLines; }, JOB},
    {"lines per paced drag", 0, -1, [](const Run &r) { return (double)r.pacedLines; }, JOB},
    {"lines per slow drag", 0, -1, [](const Run &r) { return (double)r.slowLines; }, JOB},
    // latency of one motion
    {"motion to line, median, ms", 3, 0.001, [](const Run &r) { return r.lineMedian; }, JOB},
    {"motion to line, p99, ms", 3, 0.001, [](const Run &r) { return r.lineP99; }, JOB},
    {"motion to scene pixel, median, ms", 3, 0.001, [](const Run &r) { return r.pixelMedian; }, JOB},
    {"motion to scene pixel, p99, ms", 3, 0.001, [](const Run &r) { return r.pixelP99; }, JOB},
    // idling
    {"idle CPU, ms over the idle time", 2, 0.5, [](const Run &r) { return r.idleCpu; }, JOB},
    {"CPU 1-3 s after a trough click, ms", 2, 0.5, [](const Run &r) { return r.afterPaging; }, JOB},
    // start and size
    {"start-up to first scene frame, ms", 1, 0.1, [](const Run &r) { return r.startup; }, JOB},
    {"start-up to every slider drawn, ms", 1, 0.1, [](const Run &r) { return r.startup; },
     MANY},
    {"one layout of all sliders, µs", 1, 0.1, [](const Run &r) { return r.layoutUs; }, MANY},
    {"peak resident memory (VmHWM), MiB", 2, 0.01, [](const Run &r) { return r.peakKiB / 1024.0; },
     JOB | MANY},
    {"resident at the end, anonymous, MiB", 2, 0.01, [](const Run &r) { return r.anonKiB / 1024.0; }, JOB},
    {"resident at the end, files, MiB", 2, 0.01, [](const Run &r) { return r.fileKiB / 1024.0; }, JOB},
    {"threads at the end", 0, -1, [](const Run &r) { return (double)r.threads; }, JOB | MANY},
};

static bool measuredFor(const Figure &f, const Subject &s)
{
    return (f.scope & (s.sliders > 0 ? MANY : JOB)) != 0;
}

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

static const Subject *subjectNamed(const std::vector<Subject> &subjects,
                                   const std::string &name)
{
    for (const Subject &s : subjects)
        if (s.name == name)
            return &s;
    return nullptr;
}

static const char *threadsName(const Config &c)
{
    return c.threads.empty() ? "default threads" : "LP_NUM_THREADS=0";
}

// The peers, null where not run.
struct Peers {
    const Subject *continuous = nullptr, *onInput = nullptr;
};

static Peers peersOf(const std::vector<Subject> &subjects)
{
    Peers p;
    for (const Subject &s : subjects) {
        if (s.role == "peer" && s.continuous)
            p.continuous = &s;
        if (s.role == "peer" && !s.continuous)
            p.onInput = &s;
    }
    return p;
}

/* A ratio beside its goal's limit: two decimals, or up to four where
   fewer would round it onto the limit and hide which side it is on. */
static std::string goalRatio(double r, double limit)
{
    std::string text = fixed(r, 2);
    for (int digits = 3; digits <= 4 && r != limit && text == fixed(limit, digits - 1);
         digits++)
        text = fixed(r, digits);
    return text;
}

static bool isJobOfOurs(const Subject &s) { return s.role == "ours" && s.sliders == 0; }

/* The goals of the cube and box jobs, judged on the medians: one row per
   goal, one column per program of ours and configuration. Each program
   of ours is held against its own floor. */
static void writeGoals(const std::vector<Subject> &subjects,
                       const std::vector<Config> &configs, const Table &table,
                       FILE *out)
{
    enum Against { FLOOR, CONTINUOUS, ON_INPUT, ITSELF, NOTHING };
    struct Goal {
        const char *text;
        const char *figure;    // prefix of the figure's name
        Against against;
        double limit;          // ratio, or (against nothing) absolute
        double offset;         // allowed on top of limit x against, MiB
        const char *divisor;   // against itself: this figure of it
    };
    const Goal goals[] = {
        {"CPU per motion over a slider's trough ≤ 1.1 × over the scene",
         "CPU per motion over a slider", ITSELF, 1.1, 0, "CPU per motion over the scene"},
        {"CPU per paced motion (1 kHz) ≤ 1.0 × floor", "CPU per paced", FLOOR, 1.0, 0, nullptr},
        {"CPU per slow motion (250 Hz) ≤ 1.0 × floor", "CPU per slow", FLOOR, 1.0, 0, nullptr},
        {"CPU per flooded motion ≤ 1.05 × floor", "CPU per flooded", FLOOR, 1.05, 0, nullptr},
        {"motion to scene pixel p99 ≤ 1.05 × floor", "motion to scene pixel, p99", FLOOR,
         1.05, 0, nullptr},
        {"idle CPU zero (< 0.5 ms over the idle time)", "idle CPU", NOTHING, 0.5, 0, nullptr},
        {"no timer left after paging (< 0.5 ms in 2 s)", "CPU 1-3 s", NOTHING, 0.5, 0, nullptr},
        {"start-up ≤ 1.05 × floor", "start-up to first", FLOOR, 1.05, 0, nullptr},
        {"peak memory ≤ floor + 1 MiB", "peak resident", FLOOR, 1.0, 1.0, nullptr},
        {"CPU per paced motion ≤ 0.8 × imgui continuous", "CPU per paced", CONTINUOUS, 0.8, 0,
         nullptr},
        {"CPU per paced motion ≤ imgui on input", "CPU per paced", ON_INPUT, 1.0, 0, nullptr},
    };
    Peers peers = peersOf(subjects);
    fprintf(out, "### Goals\n\nEach cell: the ratio (or value) and whether the "
                 "goal is met (✓) or missed (✗). Each program of ours is held "
                 "against its own floor:");
    for (const Subject &s : subjects)
        if (isJobOfOurs(s))
            fprintf(out, " %s against %s;", s.name.c_str(), s.floor.c_str());
    fprintf(out, " the same medians as in the tables below.\n\n| goal |");
    for (const Subject &s : subjects)
        if (isJobOfOurs(s))
            for (const Config &c : configs)
                fprintf(out, " %s, %s |", s.name.c_str(), threadsName(c));
    fprintf(out, "\n|---|");
    for (const Subject &s : subjects)
        if (isJobOfOurs(s))
            for (size_t i = 0; i < configs.size(); i++)
                fprintf(out, "---:|");
    fprintf(out, "\n");
    for (const Goal &g : goals) {
        const Subject *peer = g.against == CONTINUOUS ? peers.continuous
                              : g.against == ON_INPUT ? peers.onInput
                                                      : nullptr;
        if ((g.against == CONTINUOUS || g.against == ON_INPUT) && !peer)
            continue;
        fprintf(out, "| %s |", g.text);
        const Figure &f = figureNamed(g.figure);
        for (const Subject &s : subjects) {
            if (!isJobOfOurs(s))
                continue;
            const Subject *against = g.against == FLOOR ? subjectNamed(subjects, s.floor)
                                     : g.against == ITSELF ? &s
                                                           : peer;
            const Figure &d = g.divisor ? figureNamed(g.divisor) : f;
            for (const Config &c : configs) {
                double v = figureOf(table, c, s, f);
                double a = against ? figureOf(table, c, *against, d) : NAN;
                if (g.against == NOTHING)
                    fprintf(out, " %s ms %s |", fixed(v, 2).c_str(),
                            v < g.limit ? "✓" : "✗");
                else if (g.offset > 0)
                    fprintf(out, " %+.2f MiB %s |", v - a,
                            v <= a * g.limit + g.offset ? "✓" : "✗");
                else
                    fprintf(out, " %s %s |", goalRatio(v / a, g.limit).c_str(),
                            v <= a * g.limit ? "✓" : "✗");
            }
        }
        fprintf(out, "\n");
    }
    fprintf(out, "\n");
}

// ---- the figures with N sliders ----

// The program with n sliders of a role ("ours", "bare"); null if not run.
static const Subject *withSliders(const std::vector<Subject> &subjects,
                                  const std::string &role, int n)
{
    for (const Subject &s : subjects)
        if (s.sliders == n && s.role == role)
            return &s;
    return nullptr;
}

static double manyFigure(const std::vector<Subject> &subjects, const Table &table,
                         const Config &c, const std::string &role, int n,
                         const Figure &f)
{
    const Subject *s = withSliders(subjects, role, n);
    return s ? figureOf(table, c, *s, f) : NAN;
}

// Peak memory per slider beyond the fewest, KiB: (peak(n) - peak(1)) /
// (n - 1) for the counts of the run.
static double memoryPerSlider(const std::vector<Subject> &subjects,
                              const Table &table, const Config &c,
                              const std::string &role, int n)
{
    int fewest = settings.counts.front();
    if (n <= fewest)
        return NAN;
    const Figure &f = figureNamed("peak resident");
    return (manyFigure(subjects, table, c, role, n, f) -
            manyFigure(subjects, table, c, role, fewest, f)) *
           1024.0 / (n - fewest);
}

static double layoutPerSlider(const std::vector<Subject> &subjects,
                              const Table &table, const Config &c,
                              const std::string &role, int n)
{
    return manyFigure(subjects, table, c, role, n, figureNamed("one layout")) / n;
}

/* One row per figure and program, and ours ÷ bare, a column per N. */
static void writeManyTable(const std::vector<Subject> &subjects,
                           const Config &c, const Table &table, FILE *out)
{
    const std::vector<int> &counts = settings.counts;
    fprintf(out, "### N sliders in one window, %s\n\n| figure |", threadsName(c));
    for (int n : counts)
        fprintf(out, " N = %d |", n);
    fprintf(out, "\n|---|");
    for (size_t i = 0; i < counts.size(); i++)
        fprintf(out, "---:|");
    fprintf(out, "\n");
    auto row = [&](const std::string &name, int digits, double zero,
                   double (*value)(const std::vector<Subject> &, const Table &,
                                   const Config &, const std::string &, int,
                                   const Figure &),
                   const Figure *f) {
        const char *roles[] = {"ours", "bare"};
        const char *labels[] = {"sliders", "bare sub-windows"};
        for (int i = 0; i < 2; i++) {
            fprintf(out, "| %s, %s |", name.c_str(), labels[i]);
            for (int n : counts)
                fprintf(out, " %s |",
                        fixed(value(subjects, table, c, roles[i], n, *f), digits).c_str());
            fprintf(out, "\n");
        }
        fprintf(out, "| %s, sliders ÷ bare |", name.c_str());
        for (int n : counts)
            fprintf(out, " %s |",
                    ratio(value(subjects, table, c, "ours", n, *f),
                          value(subjects, table, c, "bare", n, *f), zero).c_str());
        fprintf(out, "\n");
    };
    for (const Figure &f : figures) {
        if (!(f.scope & MANY) || f.zero < 0)
            continue;
        row(f.name, f.digits, f.zero, manyFigure, &f);
    }
    const Figure &none = figures[0];
    row("peak memory per slider beyond the first, KiB", 0, 1.0,
        [](const std::vector<Subject> &ss, const Table &t, const Config &cc,
           const std::string &role, int n, const Figure &) {
            return memoryPerSlider(ss, t, cc, role, n);
        },
        &none);
    row("one layout per slider, µs", 2, 0.001,
        [](const std::vector<Subject> &ss, const Table &t, const Config &cc,
           const std::string &role, int n, const Figure &) {
            return layoutPerSlider(ss, t, cc, role, n);
        },
        &none);
    fprintf(out, "\n");
}

/* The goals with N sliders: ours at the most sliders against ours at the
   fewest (or at 10), the bare program's same ratio beside it; memory per
   slider against the bare sub-window's. */
static void writeManyGoals(const std::vector<Subject> &subjects,
                           const std::vector<Config> &configs,
                           const Table &table, FILE *out)
{
    const std::vector<int> &counts = settings.counts;
    int fewest = counts.front(), most = counts.back();
    int ten = std::find(counts.begin(), counts.end(), 10) != counts.end() ? 10 : fewest;
    fprintf(out, "### Goals with N sliders\n\nEach cell: the ratio of the "
                 "toolkit's sliders, met (✓) or missed (✗), and in brackets "
                 "the same ratio of the bare sub-windows.\n\n| goal |");
    for (const Config &c : configs)
        fprintf(out, " %s |", threadsName(c));
    fprintf(out, "\n|---|");
    for (size_t i = 0; i < configs.size(); i++)
        fprintf(out, "---:|");
    fprintf(out, "\n");
    struct Scaling {
        std::string text;
        const char *figure;
        int at, against;
        double limit;
        bool perSlider;
    };
    char hover[128], drag[128], layout[128];
    snprintf(hover, sizeof hover, "CPU per motion over a trough, %d sliders ≤ 1.1 × %d",
             most, fewest);
    snprintf(drag, sizeof drag, "CPU per paced drag motion, %d sliders ≤ 1.1 × %d", most,
             fewest);
    snprintf(layout, sizeof layout, "one layout per slider, %d sliders ≤ 2 × %d", most, ten);
    const Scaling scalings[] = {
        {hover, "CPU per motion over a slider", most, fewest, 1.1, false},
        {drag, "CPU per paced", most, fewest, 1.1, false},
        {layout, "one layout", most, ten, 2.0, true},
    };
    for (const Scaling &g : scalings) {
        fprintf(out, "| %s |", g.text.c_str());
        const Figure &f = figureNamed(g.figure);
        for (const Config &c : configs) {
            double r[2];
            const char *roles[] = {"ours", "bare"};
            for (int i = 0; i < 2; i++)
                r[i] = manyFigure(subjects, table, c, roles[i], g.at, f) /
                       manyFigure(subjects, table, c, roles[i], g.against, f) /
                       (g.perSlider ? (double)g.at / g.against : 1.0);
            fprintf(out, " %s %s (%s) |", goalRatio(r[0], g.limit).c_str(),
                    r[0] <= g.limit ? "✓" : "✗", fixed(r[1], 2).c_str());
        }
        fprintf(out, "\n");
    }
    fprintf(out, "| peak memory per slider (%d sliders against %d) ≤ 1.05 × a bare "
                 "sub-window's |", most, fewest);
    for (const Config &c : configs) {
        double ours = memoryPerSlider(subjects, table, c, "ours", most);
        double bare = memoryPerSlider(subjects, table, c, "bare", most);
        fprintf(out, " %s %s (%s and %s KiB) |", goalRatio(ours / bare, 1.05).c_str(),
                ours <= 1.05 * bare ? "✓" : "✗", fixed(ours, 0).c_str(),
                fixed(bare, 0).c_str());
    }
    fprintf(out, "\n\n");
}

/* The plot's data: one block per configuration (gnuplot's index), one
   line per N: N, then ours and bare of start-up (s), peak memory (MiB),
   CPU per motion over a trough and per paced drag motion (us) and one
   layout per slider (us). */
static void writePlotData(const std::vector<Subject> &subjects,
                          const std::vector<Config> &configs,
                          const Table &table, FILE *out)
{
    const Figure *columns[] = {&figureNamed("start-up to every"),
                               &figureNamed("peak resident"),
                               &figureNamed("CPU per motion over a slider"),
                               &figureNamed("CPU per paced")};
    const double scale[] = {1e-3, 1, 1, 1};
    const char *names[] = {"start-up, s", "peak memory, MiB",
                           "CPU per motion over a trough, us",
                           "CPU per paced drag motion, us"};
    for (const Config &c : configs) {
        fprintf(out, "# %s\n# N", c.name.c_str());
        for (const char *name : names)
            fprintf(out, "\t%s: sliders\tbare", name);
        fprintf(out, "\tone layout per slider, us: sliders\tbare\n");
        for (int n : settings.counts) {
            fprintf(out, "%d", n);
            for (int i = 0; i < 4; i++)
                for (const char *role : {"ours", "bare"})
                    fprintf(out, "\t%.6g",
                            manyFigure(subjects, table, c, role, n, *columns[i]) *
                                scale[i]);
            for (const char *role : {"ours", "bare"})
                fprintf(out, "\t%.6g", layoutPerSlider(subjects, table, c, role, n));
            fprintf(out, "\n");
        }
        fprintf(out, "\n\n");
    }
}

// ---- the report ----

static void writeRatios(const std::vector<Subject> &subjects, const Config &c,
                        const Table &table, const Subject &s, FILE *out)
{
    Peers peers = peersOf(subjects);
    const Subject *against[] = {subjectNamed(subjects, s.floor), peers.continuous,
                                peers.onInput};
    fprintf(out, "Ratios of %s (%s):\n\n| figure |", s.name.c_str(), c.name.c_str());
    for (const Subject *a : against)
        if (a)
            fprintf(out, " ÷ %s |", a->name.c_str());
    fprintf(out, "\n|---|");
    for (const Subject *a : against)
        if (a)
            fprintf(out, "---:|");
    fprintf(out, "\n");
    for (const Figure &f : figures) {
        if (f.zero < 0 || !(f.scope & JOB))
            continue;
        fprintf(out, "| %s |", f.name.c_str());
        for (const Subject *a : against)
            if (a)
                fprintf(out, " %s |",
                        ratio(figureOf(table, c, s, f), figureOf(table, c, *a, f),
                              f.zero).c_str());
        fprintf(out, "\n");
    }
    fprintf(out, "\n");
}

static void writeCounts(const std::vector<Subject> &subjects,
                        const std::vector<Config> &configs,
                        const std::vector<std::map<std::string, Counts>> &counts,
                        int events, FILE *out)
{
    fprintf(out, "### GL calls and CPU per frame (counted by bench_glcount)\n\n"
                 "From one more run of each program with the counter preloaded, "
                 "40 motions 10 ms apart, so that each has its own frames; "
                 "then %d motions at 1 kHz and %d flooded. CPU per frame is "
                 "that of all threads during the display callback, swap "
                 "included; the peer draws scene and slider in one frame. "
                 "box-grid and floor-grid draw one of their three sliders per "
                 "motion.\n\n",
            events, events);
    fprintf(out, "| program | GL calls per slider redraw | per scene frame |");
    for (const Config &c : configs)
        fprintf(out, " CPU per slider redraw, µs (%s) | per scene frame | per "
                     "motion's frames |", threadsName(c));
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

static void writeReport(const std::vector<Subject> &subjects,
                        const std::vector<Config> &configs, const Table &table,
                        const std::vector<std::map<std::string, Counts>> &counts,
                        int events, FILE *out)
{
    bool many = false;
    for (const Subject &s : subjects)
        many = many || s.sliders > 0;
    fprintf(out, "Each figure is the median over %d runs of a fresh process; "
                 "%d motions per flood, per paced drag and per hover (%.1f ms "
                 "apart), %d per slow drag (%.1f ms apart), %d latency probes "
                 "per run, %.0f s of idling",
            settings.reps, events, settings.pacing * 1e3, slowEvents(),
            settings.slowPacing * 1e3, settings.samples, settings.idle);
    if (many)
        fprintf(out, "; with N sliders, the median over %d runs, %d timed layouts "
                     "per run", std::min(settings.reps, settings.manyReps),
                settings.resizes);
    fprintf(out, ".\n\n");
    writeGoals(subjects, configs, table, out);
    if (many)
        writeManyGoals(subjects, configs, table, out);
    for (const Config &c : configs) {
        fprintf(out, "### %s\n\n| figure |", c.name.c_str());
        for (const Subject &s : subjects)
            if (s.sliders == 0)
                fprintf(out, " %s |", s.name.c_str());
        fprintf(out, "\n|---|");
        for (const Subject &s : subjects)
            if (s.sliders == 0)
                fprintf(out, "---:|");
        fprintf(out, "\n");
        for (const Figure &f : figures) {
            if (!(f.scope & JOB))
                continue;
            fprintf(out, "| %s |", f.name.c_str());
            for (const Subject &s : subjects)
                if (s.sliders == 0)
                    fprintf(out, " %s |",
                            fixed(figureOf(table, c, s, f), f.digits).c_str());
            fprintf(out, "\n");
        }
        fprintf(out, "\n");
        for (const Subject &s : subjects)
            if (isJobOfOurs(s))
                writeRatios(subjects, c, table, s, out);
    }
    if (many)
        for (const Config &c : configs)
            writeManyTable(subjects, c, table, out);
    writeCounts(subjects, configs, counts, events, out);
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
            "usage: bench-driver --floor PATH --floor-grid PATH --cube PATH --grid PATH\n"
            "         [--imgui-continuous PATH --imgui-on-input PATH]\n"
            "         [--sliders PATH --subwindows PATH [--sliders-counts N,N...]\n"
            "          [--plot FILE.dat]]\n"
            "         [--extra NAME=PATH]...  (another cube viewer, e.g. a patched build)\n"
            "         [--only NAME,NAME...] [--pacing MS] [--counts-dir DIR]\n"
            "         [--wrap 'COMMAND ARGS' --profile MOTIONS]\n"
            "         (profiling: one run each, LP_NUM_THREADS=0)\n"
            "       bench-driver --same-pixels CUBE-VIEWER OTHER-CUBE-VIEWER\n"
            "         --glcount LIB --out FILE.md [--raw FILE.tsv]\n"
            "         [--short] [--reps N] [--many-reps N] [--events N] [--samples N]\n"
            "         [--idle S]\n");
    exit(2);
}

// What the command line names besides the settings.
struct Request {
    std::string floor, floorGrid, cube, grid, continuous, onInput, only;
    std::string sliders, subwindows, counts;  // programs with N sliders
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
        {"--floor-grid", &r.floorGrid, nullptr, nullptr, 1},
        {"--sliders", &r.sliders, nullptr, nullptr, 1},
        {"--subwindows", &r.subwindows, nullptr, nullptr, 1},
        {"--sliders-counts", &r.counts, nullptr, nullptr, 1},
        {"--plot", &settings.plot, nullptr, nullptr, 1},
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
        {"--many-reps", nullptr, &settings.manyReps, nullptr, 1},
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
            settings.counts = {1, 10};
            settings.manyReps = 2;
            settings.resizes = 2;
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
    if (!r.counts.empty()) {
        settings.counts.clear();
        std::istringstream list(r.counts);
        std::string n;
        while (std::getline(list, n, ','))
            settings.counts.push_back(atoi(n.c_str()));
        std::sort(settings.counts.begin(), settings.counts.end());
    }
    if (r.sliders.empty() != r.subwindows.empty() || settings.counts.empty() ||
        settings.counts.front() < 1 || settings.counts.back() > 1008)
        usage();
    if (r.floor.empty() || r.floorGrid.empty() || r.cube.empty() || r.grid.empty() ||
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
        job("floor", r.floor, "floor", 34, 10, 0, 400, blue),
        // box-grid turns its boxes with the second slider (y 20..39), knob
        // at fraction 0.5, place 238.
        job("floor-grid", r.floorGrid, "floor", 249, 30, -200, 200, green),
        job("cube-near-fixed", r.cube, "ours", 34, 10, 0, 400, blue),
        job("box-grid", r.grid, "ours", 249, 30, -200, 200, green, false, "floor-grid"),
    };
    if (!r.continuous.empty())
        subjects.push_back(job("imgui continuous", r.continuous, "peer", 34, 10, 0,
                               400, blue, true));
    if (!r.onInput.empty())
        subjects.push_back(job("imgui on input", r.onInput, "peer", 34, 10, 0, 400,
                               blue));
    for (const std::string &e : r.extra) {
        size_t eq = e.find('=');
        if (eq == std::string::npos)
            usage();
        subjects.push_back(job(e.substr(0, eq), e.substr(eq + 1), "ours", 34, 10, 0,
                               400, blue));
    }
    /* N sliders: the first one made is pressed at column 24 of its 96
       (the knob covers 3..45) and dragged 40 px right; hover runs over
       columns 50 to 90, right of the knob. */
    for (int n : r.sliders.empty() ? std::vector<int>() : settings.counts)
        for (int bare = 0; bare < 2; bare++) {
            Subject m = job((bare ? "sub-windows " : "sliders ") + std::to_string(n),
                            bare ? r.subwindows : r.sliders, bare ? "bare" : "ours",
                            2 + 24, 8, 0, 40, e2e::Rgb{255, 255, 255}, false, "");
            m.hoverLow = 2 + 50;
            m.hoverHigh = 2 + 90;
            m.sliders = n;
            m.window = e2e::Rect{40, 150, 1200, 770};
            // The trough's face as the toolkit clears it (0.475, 0.3, 0.3),
            // the bare strip's clear (0.8 grey).
            m.face = bare ? e2e::rgb(0.8, 0.8, 0.8) : e2e::rgb(0.475, 0.3, 0.3);
            m.args = {std::to_string(n)};
            subjects.push_back(m);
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

// One untimed run each first: Mesa's shader cache, the page cache.
static bool warmUp(const std::vector<Subject> &subjects)
{
    std::vector<std::string> warm;
    for (const Subject &s : subjects) {
        if (std::find(warm.begin(), warm.end(), s.path) != warm.end())
            continue;
        warm.push_back(s.path);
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
                if (s.sliders > 0 && rep >= settings.manyReps)
                    continue;
                printf("run %d/%d, %s, %s ...", rep + 1, settings.reps,
                       threadsName(c), s.name.c_str());
                fflush(stdout);
                Run r = measure(s, c);
                if (r.error.empty() && s.sliders > 0)
                    printf(" hover %.1f us, paced %.1f us, lines %d/%d, layout %.1f us, "
                           "start %.1f ms, peak %.1f MiB\n",
                           r.hoverCpu, r.pacedCpu, r.pacedLines, settings.events,
                           r.layoutUs, r.startup, r.peakKiB / 1024);
                else if (r.error.empty())
                    printf(" hover %.1f us, scene %.1f us, flood %.1f us, paced %.1f us, slow %.1f us, lines %d/%d %d/%d, "
                           "pixel p99 %.2f ms, idle %.2f ms, start %.1f ms\n",
                           r.hoverCpu, r.sceneHoverCpu, r.floodCpu, r.pacedCpu, r.slowCpu, r.floodLines, settings.events,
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
            if (s.sliders > 0)
                continue;  // the counter keeps 255 windows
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
    if (!settings.plot.empty()) {
        FILE *plot = fopen(settings.plot.c_str(), "w");
        if (!plot) {
            fprintf(stderr, "bench-driver: cannot write %s\n", settings.plot.c_str());
            return false;
        }
        writePlotData(subjects, configs, table, plot);
        fclose(plot);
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
                if (measuredFor(f, s) && (s.sliders == 0 || settings.manyReps > 0) &&
                    std::isnan(figureOf(table, c, s, f))) {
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
