/* many.cpp - the programs with N sliders in one window (bench-sliders,
   and bench-subwindows with bare GLUT sub-windows in their place): when
   every slider has drawn, their run (hover and a paced drag on the first
   slider made, timed layouts), and their tables, goals and plot data,
   ours against the bare sub-windows at each N. */

#include "driver.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>

// ---- on the screen ----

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
bool showsSliders(Display *dpy, const Subject &s, bool *lastShown)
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

/* A program with N sliders: hover and a paced drag on the first slider
   made, then settings.resizes changes of the window's height, 10 px down
   and back, each layout's printed time read. */
void measureSliders(Stage *stage, const Subject &s, Run *run)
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
void writeManyTable(const std::vector<Subject> &subjects,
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
void writeManyGoals(const std::vector<Subject> &subjects,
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
void writePlotData(const std::vector<Subject> &subjects,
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
