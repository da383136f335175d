/* runs.cpp - one program on the screen: started on the X server and
   waited for until its first frame shows, driven with XTest as a user
   would (hover, drags flooded, paced and slow, latency probes, a click on
   the trough) and measured: the figures of one run, as driver.cpp's
   opening comment lists them. Also its runs under a profiler (--profile)
   and the pictures that --same-pixels compares. */

#include "driver.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>

// ---- one program on the screen ----

static bool isSliderLine(const std::string &text)
{
    return text.compare(0, 16, "We got a \"slider") == 0;
}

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
   frame, or with N sliders for every slider's first frame; the window
   must be where GLUT was asked to put it. */
bool stageUp(Stage *stage, const Subject &subject, const Environment &env,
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

void motion(Stage *stage, int x, int y)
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
int drainLines(Stage *stage, double quiet, double *last)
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
void pressKnob(Stage *stage, const Subject &s)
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
void home(Stage *stage, const Subject &s)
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

void release(Stage *stage)
{
    e2e::releaseButton(stage->app.dpy, 1);
    waitCalm(stage->app.program.pid(), 0.5);
    drainLines(stage, 0.05);
}

/* One drag of n motions, flooded (pace 0) or paced; CPU per motion in us,
   lines counted. An event-driven program is followed until it calms
   down, so its last frame counts; a continuously drawing one never calms,
   so its CPU is taken at its last line (sampled every 5 ms). */
double drag(Stage *stage, const Subject &s, int n, double pace,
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
int slowEvents(void) { return std::max(settings.events / 4, 20); }

/* Passive motions along row y, 1 px apart, x back and forth between low
   and high, paced; CPU per motion in us. The pointer is put at the start
   first and the program left to settle (it may light or darken a knob
   there). A continuously drawing program is read at the last motion. */
double hover(Stage *stage, const Subject &s, int y, int low, int high,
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

Run measure(const Subject &s, const Config &c)
{
    Run run;
    Stage stage;
    Environment env;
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

// ---- profile ----

/* Runs each program under --wrap (a profiler) and drags it n motions,
   each sent once the last one's line is printed and the program is calm,
   so that every motion has its own frames however slow the profiler makes
   it. SIGTERM ends the program; the profiler writes its data then. Two
   profiles with different n, subtracted, give the cost of n motions
   without the start. */
int profile(const std::vector<Subject> &subjects, int n)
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
int samePixels(const std::string &a, const std::string &b)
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
