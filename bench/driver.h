/* driver.h - what bench-driver's files share: the programs under test,
   the settings, the figures of a run, and the functions of each file.

     driver.cpp   the command line, the programs, the files
     rounds.cpp   the rounds: in turn on one X server, or side by side
     process.cpp  a process's CPU and memory, waiting, statistics
     runs.cpp     one program on the screen: started, driven, measured;
                  its runs under a profiler and its pictures
     counts.cpp   one program's run under the GL call counter
     many.cpp     the programs with N sliders: their start, their run,
                  their tables, goals and plot
     report.cpp   the figures, the goals and the tables, as Markdown

   Coordinates are X's: window pixels, y down. */

#ifndef BENCH_DRIVER_H
#define BENCH_DRIVER_H

#include "xdrive.h"

#include <sys/types.h>

#include <stdio.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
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
Subject job(const std::string &name, const std::string &path,
            const std::string &role, int pressX, int pressY, int low, int high,
            const e2e::Rgb &ink, bool continuous = false,
            const std::string &floor = "floor");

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
    int jobs = 1;            // programs run side by side (rounds.cpp)
};
extern Settings settings;

// Figures of one run; NAN where not measured. A new field goes into
// rounds.cpp's lists too, which its workers hand back.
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

// GL calls, from the counting run (fields listed in rounds.cpp too).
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

// Where the program's window sits, its scene row and how to drag.
struct Stage {
    e2e::App app;
    double started = 0;   // e2e::now() at exec
    double firstFrame = 0;  // e2e::now() when the scene was first seen
    int offset = 0;       // pointer x offset from the press point
    int x = 0, y = 0;     // window's top-left on the screen
    e2e::Rect row;        // the row through the scene's centre, screen px
};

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

extern const std::vector<Figure> figures;

// Runs by configuration's name, then by program's name.
using Table = std::map<std::string, std::map<std::string, std::vector<Run>>>;

// ---- rounds.cpp ----

/* Every program in every configuration: warm-up, settings.reps rounds
   into *table, the counting runs into *counts (one map per
   configuration). The number of runs that failed; -1 if there was no X
   server or a warm-up failed. */
int runAll(const std::vector<Subject> &subjects,
           const std::vector<Config> &configs, Table *table,
           std::vector<std::map<std::string, Counts>> *counts);

// ---- process.cpp ----

// CPU seconds of all the process's threads; their number in *tasks.
double cpuSeconds(pid_t pid, int *tasks = nullptr);
double statusKiB(pid_t pid, const std::string &field);
void sleepFor(double seconds);
void sleepUntil(double at);
double waitCalm(pid_t pid, double timeout);
// The p-quantile (0 to 1) of v, not-a-numbers left out; NAN if none.
double percentile(std::vector<double> v, double p);
double median(const std::vector<double> &v);

// ---- runs.cpp ----

using Environment = std::vector<std::pair<std::string, std::string>>;

bool stageUp(Stage *stage, const Subject &subject, const Environment &env,
             std::string *error);
void motion(Stage *stage, int x, int y);
int drainLines(Stage *stage, double quiet, double *last = nullptr);
void pressKnob(Stage *stage, const Subject &s);
void home(Stage *stage, const Subject &s);
void release(Stage *stage);
double drag(Stage *stage, const Subject &s, int n, double pace, int *lines);
double hover(Stage *stage, const Subject &s, int y, int low, int high, int n,
             double pace);
int slowEvents(void);
Run measure(const Subject &s, const Config &c);
int profile(const std::vector<Subject> &subjects, int n);
int samePixels(const std::string &a, const std::string &b);

// ---- counts.cpp ----

Counts countCalls(const Subject &s, const Config &c);

// ---- many.cpp ----

bool showsSliders(Display *dpy, const Subject &s, bool *lastShown);
void measureSliders(Stage *stage, const Subject &s, Run *run);
void writeManyTable(const std::vector<Subject> &subjects, const Config &c,
                    const Table &table, FILE *out);
void writeManyGoals(const std::vector<Subject> &subjects,
                    const std::vector<Config> &configs, const Table &table,
                    FILE *out);
void writePlotData(const std::vector<Subject> &subjects,
                   const std::vector<Config> &configs, const Table &table,
                   FILE *out);

// ---- report.cpp ----

std::string fixed(double v, int digits);
std::string ratio(double a, double b, double zero);
bool measuredFor(const Figure &f, const Subject &s);
double figureOf(const Table &t, const Config &c, const Subject &s,
                const Figure &f);
const Figure &figureNamed(const std::string &prefix);
const char *threadsName(const Config &c);
std::string goalRatio(double r, double limit);
void writeReport(const std::vector<Subject> &subjects,
                 const std::vector<Config> &configs, const Table &table,
                 const std::vector<std::map<std::string, Counts>> &counts,
                 int events, FILE *out);
void writeRaw(const std::vector<Subject> &subjects,
              const std::vector<Config> &configs, const Table &table,
              FILE *out);

#endif
