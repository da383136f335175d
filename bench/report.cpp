/* report.cpp - the figures of a run and the Markdown written of them:
   the goals of the cube and box jobs, a table per configuration with each
   program of ours held against its floor and the peers, the GL calls per
   frame, and the raw runs; the tables with N sliders come from
   many.cpp. */

#include "driver.h"

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>

// ---- the figures ----

std::string fixed(double v, int digits)
{
    // NaN stands for a value that was not measured, so a table cell shows a dash instead of the
    // text nan.
    if (std::isnan(v))
        return "–";
    char b[64];
    // The precision comes from digits, so 12.345 with digits 1 prints as 12.3. The size given to
    // snprintf bounds the text to the buffer, cutting an overlong number short.
    snprintf(b, sizeof b, "%.*f", digits, v);
    return b;
}

// a / b, or a note when the divisor is (close to) nothing.
std::string ratio(double a, double b, double zero)
{
    // Tested before the near-zero check: with a missing and b close to 0, that check would
    // otherwise report a division by nothing where nothing was measured.
    if (std::isnan(a) || std::isnan(b))
        return "–";
    // Below zero, in the figure's own unit, a divisor is mostly noise and the quotient would
    // mislead. With zero = 0.5, 0.1 against 0.2 gives "both ≈ 0" and 3 against 0.2 gives "÷ ≈ 0",
    // not 15.00.
    if (std::fabs(b) < zero)
        return std::fabs(a) < zero ? "both ≈ 0" : "÷ ≈ 0";
    return fixed(a / b, 2);
}

// Each entry holds the name, the decimals printed, the threshold ratio() takes as nothing, the
// getter and the scope. A negative threshold keeps a figure out of the ratio tables. The order
// here is the order of the table rows and of the raw columns. Names double as keys: the goals find
// their figures by prefix, so renaming an entry means changing those prefixes too.
const std::vector<Figure> figures = {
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

// Scope is a bit mask: a program with sliders > 0 is tested against MANY, one with 0 against JOB,
// and a figure marked JOB | MANY applies to both.
bool measuredFor(const Figure &f, const Subject &s)
{
    return (f.scope & (s.sliders > 0 ? MANY : JOB)) != 0;
}

// Median of one figure over a program's runs under one configuration. A configuration or program
// absent from the table gives NaN, which the writers print as a dash, so callers need not check
// first what was run.
double figureOf(const Table &t, const Config &c, const Subject &s,
                const Figure &f)
{
    auto ci = t.find(c.name);
    if (ci == t.end())
        return NAN;
    auto si = ci->second.find(s.name);
    if (si == ci->second.end())
        return NAN;
    // Runs that recorded an error are left out, as their figures may be only partly filled in. Of
    // the values 4, 10 and 5, with the run of 10 failed, the median is taken over 4 and 5 and is
    // 4.5. If no run is left, median() returns NaN.
    std::vector<double> v;
    for (const Run &r : si->second)
        if (r.error.empty())
            v.push_back(f.get(r));
    return median(v);
}

// The first figure whose name starts with prefix wins, so a prefix must be long enough to single
// out its entry: "start-up to" would stop at the first scene frame and never reach the entry for
// every slider. The reference points into the constant table and stays valid.
const Figure &figureNamed(const std::string &prefix)
{
    for (const Figure &f : figures)
        if (f.name.compare(0, prefix.size(), prefix) == 0)
            return f;
    // The prefixes are written in the source, so a miss is a programming mistake and ends the
    // program instead of leaving a goal out of the report.
    fprintf(stderr, "bench-driver: no figure %s\n", prefix.c_str());
    abort();
}

// Returns a pointer into the caller's vector, valid as long as that vector is not changed, or null
// when no program has the name, as when a floor was not run.
static const Subject *subjectNamed(const std::vector<Subject> &subjects,
                                   const std::string &name)
{
    for (const Subject &s : subjects)
        if (s.name == name)
            return &s;
    return nullptr;
}

// Only whether threads is empty counts here; its content is not printed. The result is a string
// literal, so callers neither copy nor free it.
const char *threadsName(const Config &c)
{
    return c.threads.empty() ? "default threads" : "LP_NUM_THREADS=0";
}

// The peers, null where not run.
struct Peers {
    // Both point into the vector given to peersOf and do not own what they point to.
    const Subject *continuous = nullptr, *onInput = nullptr;
};

static Peers peersOf(const std::vector<Subject> &subjects)
{
    Peers p;
    // Should several peers share a redraw mode, the last one in the list is kept.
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
std::string goalRatio(double r, double limit)
{
    // With r = 1.0512 and limit 1.05, two decimals give 1.05, the same as the limit, so a third is
    // added: 1.051 differs from 1.050 and the loop stops. A ratio equal to the limit keeps two
    // decimals, and the dash of a NaN never matches the limit's text.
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
    // What a goal's figure is compared with: the same figure of the program's own floor or of one
    // of the two peers, another figure of the program itself, or a fixed bound.
    enum Against { FLOOR, CONTINUOUS, ON_INPUT, ITSELF, NOTHING };
    struct Goal {
        const char *text;
        const char *figure;    // prefix of the figure's name
        Against against;
        double limit;          // ratio, or (against nothing) absolute
        double offset;         // allowed on top of limit x against, MiB
        const char *divisor;   // against itself: this figure of it
    };
    // The text is only printed; the verdict comes from the figure, limit and offset beside it, so
    // the two have to be changed together.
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
    // Columns run by program, then by configuration. The alignment row and the cells below repeat
    // this nesting and the same filter, or values would land under the wrong heading.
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
        // A goal against a peer that was not run loses its whole row, whereas a missing floor
        // keeps the row and leaves its ratio a dash.
        if ((g.against == CONTINUOUS || g.against == ON_INPUT) && !peer)
            continue;
        fprintf(out, "| %s |", g.text);
        const Figure &f = figureNamed(g.figure);
        for (const Subject &s : subjects) {
            if (!isJobOfOurs(s))
                continue;
            // For a goal against nothing, peer is null here, so against is null too and a below
            // becomes NaN, which that branch does not use.
            const Subject *against = g.against == FLOOR ? subjectNamed(subjects, s.floor)
                                     : g.against == ITSELF ? &s
                                                           : peer;
            // Only a goal against the program itself names a divisor; the others divide like by
            // like.
            const Figure &d = g.divisor ? figureNamed(g.divisor) : f;
            for (const Config &c : configs) {
                double v = figureOf(table, c, s, f);
                double a = against ? figureOf(table, c, *against, d) : NAN;
                // The verdict compares v with a × limit instead of testing the rounded text, so
                // rounding cannot turn a miss into a pass. With an offset the cell shows the
                // difference: 52.4 MiB against a floor of 51.9 prints +0.50 MiB and is met, since
                // 52.4 ≤ 51.9 × 1.0 + 1.0.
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

// ---- the report ----

static void writeRatios(const std::vector<Subject> &subjects, const Config &c,
                        const Table &table, const Subject &s, FILE *out)
{
    Peers peers = peersOf(subjects);
    // Up to three columns; entries that are null are skipped alike in the heading, the alignment
    // row and the cells, which keeps them lined up.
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
        // Leaves out counts such as lines and threads, whose negative threshold marks them as
        // having no useful ratio.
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

// counts runs parallel to configs, one map per configuration at the same index, and must hold at
// least one map, because counts[0] is read unconditionally.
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
        // The first configuration decides which programs get a row, and the GL call counts are
        // taken from it; only the CPU columns are filled per configuration.
        auto it = counts[0].find(s.name);
        if (it == counts[0].end())
            continue;
        const Counts &k = it->second;
        fprintf(out, "| %s | %s | %s |", s.name.c_str(),
                fixed(k.sliderCalls, 0).c_str(), fixed(k.sceneCalls, 0).c_str());
        for (size_t i = 0; i < configs.size(); i++) {
            // A program not counted under this configuration falls back to a default Counts, so
            // the row keeps its number of cells. none is declared outside the conditional so that
            // kc can refer to it until the cells are printed.
            auto ci = counts[i].find(s.name);
            Counts none;
            const Counts &kc = ci == counts[i].end() ? none : ci->second;
            fprintf(out, " %s | %s | %s |", fixed(kc.sliderCpu, 0).c_str(),
                    fixed(kc.sceneCpu, 0).c_str(), fixed(kc.frameCpu, 0).c_str());
        }
        // Index 0 holds the 1 kHz motions and index 1 the flooded ones, in the order of the last
        // two headings.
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

void writeReport(const std::vector<Subject> &subjects,
                 const std::vector<Config> &configs, const Table &table,
                 const std::vector<std::map<std::string, Counts>> &counts,
                 int events, FILE *out)
{
    // One program with sliders is enough to add the sections on N sliders.
    bool many = false;
    for (const Subject &s : subjects)
        many = many || s.sliders > 0;
    fprintf(out, "Each figure is the median over %d run%s of a fresh process; "
                 "%d motions per flood, per paced drag and per hover (%.1f ms "
                 "apart), %d per slow drag (%.1f ms apart), %d latency probes "
                 "per run, %.0f s of idling",
            settings.reps, settings.reps == 1 ? "" : "s", events,
            settings.pacing * 1e3, slowEvents(),
            settings.slowPacing * 1e3, settings.samples, settings.idle);
    // Programs with N sliders are run at most manyReps times, and no more often than the others,
    // hence the smaller of the two counts.
    if (many)
        fprintf(out, "; with N sliders, the median over %d run%s, %d timed "
                     "layouts per run", std::min(settings.reps, settings.manyReps),
                std::min(settings.reps, settings.manyReps) == 1 ? "" : "s",
                settings.resizes);
    fprintf(out, ".\n\n");
    writeGoals(subjects, configs, table, out);
    if (many)
        writeManyGoals(subjects, configs, table, out);
    for (const Config &c : configs) {
        fprintf(out, "### %s\n\n| figure |", c.name.c_str());
        // Programs of every role get a column here as long as they have no slider count; those
        // with N sliders have tables of their own further down.
        for (const Subject &s : subjects)
            if (s.sliders == 0)
                fprintf(out, " %s |", s.name.c_str());
        fprintf(out, "\n|---|");
        for (const Subject &s : subjects)
            if (s.sliders == 0)
                fprintf(out, "---:|");
        fprintf(out, "\n");
        for (const Figure &f : figures) {
            // Unlike the ratio tables, this one keeps the figures with a negative threshold, since
            // their plain values are still worth reading.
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

// Writes tab-separated lines, one per run and not per median, failed runs included with their
// error text, so that the medians of the report can be traced back.
void writeRaw(const std::vector<Subject> &subjects,
              const std::vector<Config> &configs, const Table &table,
              FILE *out)
{
    fprintf(out, "config\tprogram\trun\terror");
    for (const Figure &f : figures)
        fprintf(out, "\t%s", f.name.c_str());
    fprintf(out, "\n");
    for (const Config &c : configs)
        for (const Subject &s : subjects) {
            // Looked up before at() is used below, which would throw for a program that has no
            // entry under this configuration.
            auto ci = table.find(c.name);
            if (ci == table.end() || !ci->second.count(s.name))
                continue;
            int i = 0;
            for (const Run &r : ci->second.at(s.name)) {
                fprintf(out, "%s\t%s\t%d\t%s", c.name.c_str(), s.name.c_str(), i++,
                        r.error.c_str());
                // Every figure is written whatever its scope, so that all rows have the columns of
                // the heading; a NaN becomes a dash.
                for (const Figure &f : figures)
                    fprintf(out, "\t%s", fixed(f.get(r), 4).c_str());
                fprintf(out, "\n");
            }
        }
}
