/* rounds.cpp - every program in every configuration: each warmed up by
   an untimed run, then settings.reps rounds of measured runs, then a run
   under the GL call counter.

   With settings.jobs 1 (the full run) they take turns on one X server,
   programs interleaved and a different one first in each round. With
   more, they run side by side, that many at a time, each piece of the
   work in a worker process of its own with an X server of its own: the
   measured runs of one program in one configuration, or one counting
   run. Side by side the programs load each other's CPUs, so their
   figures are not the full run's; the short run, which only proves that
   every figure is produced, takes a fraction of the time so. */

#include "driver.h"

#include <sys/prctl.h>
#include <sys/wait.h>

#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

// ---- one run, one line ----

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

// A measured run of s in c, round rep, with its line; 1 if it failed.
static int measured(const Subject &s, const Config &c, int rep, Run *r)
{
    printf("run %d/%d, %s, %s ...", rep + 1, settings.reps, threadsName(c),
           s.name.c_str());
    fflush(stdout);
    *r = measure(s, c);
    if (r->error.empty() && s.sliders > 0)
        printf(" hover %.1f us, paced %.1f us, lines %d/%d, layout %.1f us, "
               "start %.1f ms, peak %.1f MiB\n",
               r->hoverCpu, r->pacedCpu, r->pacedLines, settings.events,
               r->layoutUs, r->startup, r->peakKiB / 1024);
    else if (r->error.empty())
        printf(" hover %.1f us, scene %.1f us, flood %.1f us, paced %.1f us, slow %.1f us, lines %d/%d %d/%d, "
               "pixel p99 %.2f ms, idle %.2f ms, start %.1f ms\n",
               r->hoverCpu, r->sceneHoverCpu, r->floodCpu, r->pacedCpu, r->slowCpu, r->floodLines, settings.events,
               r->pacedLines, settings.events, r->pixelP99, r->idleCpu,
               r->startup);
    else
        printf(" failed: %s\n", r->error.c_str());
    return r->error.empty() ? 0 : 1;
}

// The counting run of s in c, with its line; 1 if it failed.
static int counted(const Subject &s, const Config &c, Counts *k)
{
    printf("counting GL calls, %s, %s ...", threadsName(c), s.name.c_str());
    fflush(stdout);
    *k = countCalls(s, c);
    if (k->error.empty())
        printf(" slider %.0f calls, scene %.0f calls, frames %.0f us\n",
               k->sliderCalls, k->sceneCalls, k->frameCpu);
    else
        printf(" failed: %s\n", k->error.c_str());
    return k->error.empty() ? 0 : 1;
}

// The rounds s takes part in: the programs with N sliders the first
// settings.manyReps.
static int roundsOf(const Subject &s)
{
    return s.sliders > 0 ? std::min(settings.reps, settings.manyReps) : settings.reps;
}

// ---- in turn, on one X server ----

static int inTurn(const std::vector<Subject> &subjects,
                  const std::vector<Config> &configs, Table *table,
                  std::vector<std::map<std::string, Counts>> *counts)
{
    std::string error;
    if (!e2e::server().start(&error)) {
        fprintf(stderr, "bench-driver: no X server: %s\n", error.c_str());
        return -1;
    }
    if (!warmUp(subjects))
        return -1;
    int failures = 0;
    for (int rep = 0; rep < settings.reps; rep++)
        for (const Config &c : configs)
            for (size_t k = 0; k < subjects.size(); k++) {
                // A different program first in each round.
                const Subject &s = subjects[(k + (size_t)rep) % subjects.size()];
                if (rep >= roundsOf(s))
                    continue;
                Run r;
                failures += measured(s, c, rep, &r);
                (*table)[c.name][s.name].push_back(r);
            }
    for (size_t i = 0; i < configs.size(); i++)
        for (const Subject &s : subjects) {
            if (s.sliders > 0)
                continue;  // the counter keeps 255 windows
            failures += counted(s, configs[i], &(*counts)[i][s.name]);
        }
    e2e::server().stop();
    return failures;
}

// ---- side by side, on X servers of their own ----

// Every figure of a Run and of a Counts, for a worker to hand back exactly.
static double Run::*const runReals[] = {
    &Run::startup, &Run::idleCpu, &Run::floodCpu, &Run::pacedCpu,
    &Run::slowCpu, &Run::hoverCpu, &Run::sceneHoverCpu, &Run::layoutUs,
    &Run::lineMedian, &Run::lineP99, &Run::pixelMedian, &Run::pixelP99,
    &Run::afterPaging, &Run::peakKiB, &Run::anonKiB, &Run::fileKiB,
};
static int Run::*const runInts[] = {
    &Run::floodLines, &Run::pacedLines, &Run::slowLines, &Run::threads,
};
static double Counts::*const countsReals[] = {
    &Counts::sliderCalls, &Counts::sceneCalls, &Counts::sliderCpu,
    &Counts::sceneCpu, &Counts::frameCpu,
};
static double (Counts::*const countsPairs[])[2] = {
    &Counts::scenes, &Counts::sliders, &Counts::calls,
};

// A text as one line of the worker's file.
static void putLine(FILE *f, std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    fprintf(f, "%s\n", text.c_str());
}

// Numbers as hexadecimal floats: read back to the bit, NAN included.
static void putRun(FILE *f, const Run &r)
{
    for (double Run::*m : runReals)
        fprintf(f, "%a ", r.*m);
    for (int Run::*m : runInts)
        fprintf(f, "%d ", r.*m);
    fprintf(f, "\n");
    putLine(f, r.error);
}

static bool getRun(std::istream &in, Run *r)
{
    for (double Run::*m : runReals) {
        std::string word;
        in >> word;
        r->*m = strtod(word.c_str(), nullptr);
    }
    for (int Run::*m : runInts)
        in >> r->*m;
    std::string rest;  // of the line of numbers
    std::getline(in, rest);
    return (bool)std::getline(in, r->error);
}

static void putCounts(FILE *f, const Counts &k)
{
    for (double Counts::*m : countsReals)
        fprintf(f, "%a ", k.*m);
    for (double (Counts::*m)[2] : countsPairs)
        fprintf(f, "%a %a ", (k.*m)[0], (k.*m)[1]);
    fprintf(f, "\n");
    putLine(f, k.error);
    putLine(f, k.sliderDetail);
    putLine(f, k.sceneDetail);
}

static bool getCounts(std::istream &in, Counts *k)
{
    std::string word;
    for (double Counts::*m : countsReals) {
        in >> word;
        k->*m = strtod(word.c_str(), nullptr);
    }
    for (double (Counts::*m)[2] : countsPairs)
        for (int i = 0; i < 2; i++) {
            in >> word;
            (k->*m)[i] = strtod(word.c_str(), nullptr);
        }
    std::getline(in, word);  // the rest of the line of numbers
    return std::getline(in, k->error) && std::getline(in, k->sliderDetail) &&
           std::getline(in, k->sceneDetail);
}

// A piece of the work and its worker.
struct Unit {
    const Subject *subject;
    size_t config;
    bool counting;       // the counting run, not the measured ones
    std::string results;  // the worker's figures
    std::string log;      // its standard output and error
    pid_t pid = -1;
};

// The worker's part, in its own process; its exit status: 0, or 2 when
// it had no X server or the warm-up failed.
static int work(const Unit &u, const Config &c)
{
    std::string error;
    if (!e2e::server().start(&error)) {
        fprintf(stderr, "bench-driver: no X server: %s\n", error.c_str());
        return 2;
    }
    FILE *out = fopen(u.results.c_str(), "w");
    if (!out)
        return 2;
    if (u.counting) {
        Counts k;
        counted(*u.subject, c, &k);
        putCounts(out, k);
    } else {
        if (!warmUp({*u.subject}))
            return 2;
        for (int rep = 0; rep < roundsOf(*u.subject); rep++) {
            Run r;
            measured(*u.subject, c, rep, &r);
            putRun(out, r);
        }
    }
    fclose(out);
    e2e::server().stop();
    return 0;
}

static bool start(Unit *u, const Config &c)
{
    char results[] = "/tmp/bench-results-XXXXXX", log[] = "/tmp/bench-log-XXXXXX";
    int fr = mkstemp(results), fl = mkstemp(log);
    if (fr < 0 || fl < 0)
        return false;
    close(fr);
    u->results = results;
    u->log = log;
    fflush(stdout);
    fflush(stderr);
    pid_t parent = getpid();
    u->pid = fork();
    if (u->pid != 0) {
        close(fl);
        return u->pid > 0;
    }
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent)
        _exit(2);
    dup2(fl, 1);
    dup2(fl, 2);
    close(fl);
    int status = work(*u, c);
    fflush(stdout);
    fflush(stderr);
    _exit(status);
}

/* Reads back a worker's figures and shows its output; the number of its
   runs that failed, every run counted if the worker failed. */
static int finish(const Unit &u, int status, const std::vector<Config> &configs,
                  Table *table, std::vector<std::map<std::string, Counts>> *counts)
{
    std::ifstream log(u.log);
    std::string line;
    while (std::getline(log, line))
        printf("%s\n", line.c_str());
    int expected = u.counting ? 1 : roundsOf(*u.subject), failures = 0, read = 0;
    std::ifstream in(u.results);
    const std::string &config = configs[u.config].name, &name = u.subject->name;
    if (u.counting) {
        Counts k;
        if (getCounts(in, &k)) {
            (*counts)[u.config][name] = k;
            failures += !k.error.empty();
            read++;
        }
    } else {
        Run r;
        for (; read < expected && getRun(in, &r); read++) {
            failures += !r.error.empty();
            (*table)[config][name].push_back(r);
            r = Run();
        }
    }
    unlink(u.results.c_str());
    unlink(u.log.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fprintf(stderr, "bench-driver: the worker for %s (%s%s) %s\n", name.c_str(),
                threadsName(configs[u.config]), u.counting ? ", counting" : "",
                WIFEXITED(status) ? "failed" : "was killed");
    return failures + expected - read;
}

static int sideBySide(const std::vector<Subject> &subjects,
                      const std::vector<Config> &configs, Table *table,
                      std::vector<std::map<std::string, Counts>> *counts)
{
    std::vector<Unit> units;
    for (const Subject &s : subjects)
        for (size_t i = 0; i < configs.size(); i++) {
            if (roundsOf(s) > 0)
                units.push_back({&s, i, false, "", "", -1});
            if (s.sliders == 0)  // the counter keeps 255 windows
                units.push_back({&s, i, true, "", "", -1});
        }
    // The longest first: a continuously drawing program never calms, so
    // every wait for it takes its whole timeout.
    std::stable_sort(units.begin(), units.end(), [](const Unit &a, const Unit &b) {
        auto weight = [](const Unit &u) {
            return (u.counting ? 0 : 4) + (u.subject->continuous ? 2 : 0) +
                   (u.subject->sliders == 0 ? 1 : 0);
        };
        return weight(a) > weight(b);
    });
    int failures = 0, running = 0;
    size_t next = 0;
    while (next < units.size() || running > 0) {
        if (running < settings.jobs && next < units.size()) {
            Unit &u = units[next++];
            if (start(&u, configs[u.config]))
                running++;
            else
                failures += u.counting ? 1 : roundsOf(*u.subject);
            continue;
        }
        int status = 0;
        pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0 && errno == EINTR)
            continue;
        if (pid < 0)
            break;  // no child left: none of the units is running
        for (Unit &u : units)
            if (u.pid == pid) {
                failures += finish(u, status, configs, table, counts);
                u.pid = -1;
                running--;
            }
    }
    return failures;
}

int runAll(const std::vector<Subject> &subjects, const std::vector<Config> &configs,
           Table *table, std::vector<std::map<std::string, Counts>> *counts)
{
    counts->assign(configs.size(), {});
    return settings.jobs > 1 ? sideBySide(subjects, configs, table, counts)
                             : inTurn(subjects, configs, table, counts);
}
