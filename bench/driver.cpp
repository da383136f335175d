/* bench-driver - the slider programs side by side with a floor and a peer.

   Starts one Xvfb, then runs each program again and again, programs
   interleaved, each run a fresh process, and measures with XTest input
   (with --jobs, several programs side by side on X servers of their own,
   as the short run does):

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
   y down. This file reads the command line and runs the rounds; driver.h
   lists the files that measure and report. */

#include "driver.h"

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <sstream>

Settings settings;

// ---- the programs ----

// A cube or box job: where its knob is pressed, how far it is dragged.
Subject job(const std::string &name, const std::string &path,
            const std::string &role, int pressX, int pressY, int low,
            int high, const e2e::Rgb &ink, bool continuous,
            const std::string &floor)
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
            "         [--idle S] [--jobs N]  (N programs side by side, each on an X\n"
            "                                  server of its own; --short: 8)\n");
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
        {"--jobs", nullptr, &settings.jobs, nullptr, 1},
        {"--many-reps", nullptr, &settings.manyReps, nullptr, 1},
        {"--events", nullptr, &settings.events, nullptr, 1},
        {"--samples", nullptr, &settings.samples, nullptr, 1},
        {"--idle", nullptr, nullptr, &settings.idle, 1},
        {"--pacing", nullptr, nullptr, &settings.pacing, 1e-3},  // ms to s
    };
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        if (a == "--short") {
            settings.reps = 1;
            settings.events = 300;
            settings.samples = 50;
            settings.idle = 1.0;
            settings.counts = {1, 10};
            settings.manyReps = 1;
            settings.resizes = 2;
            settings.jobs = 8;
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

    Table table;
    std::vector<std::map<std::string, Counts>> counts;
    int failures = runAll(subjects, configs, &table, &counts);
    if (failures < 0)
        return 1;

    if (!writeFiles(subjects, configs, table, counts))
        return 1;
    int missing = missingFigures(subjects, configs, table);
    printf("%s written; %d failed runs, %d missing figures\n",
           settings.out.c_str(), failures, missing);
    return missing == 0 && failures == 0 ? 0 : 1;
}
