/* process.cpp - what bench-driver reads of a program's process and makes
   of its runs: CPU on all its threads, memory, waiting until it is calm;
   medians and percentiles. */

#include "driver.h"

#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <fstream>

// ---- the process ----

double cpuSeconds(pid_t pid, int *tasks)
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
double statusKiB(pid_t pid, const std::string &field)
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

void sleepFor(double seconds)
{
    timespec t;
    t.tv_sec = (time_t)seconds;
    t.tv_nsec = (long)((seconds - (double)t.tv_sec) * 1e9);
    while (nanosleep(&t, &t) != 0) {
    }
}

// Sleeps until the steady clock reads at (e2e::now's origin).
void sleepUntil(double at)
{
    double left = at - e2e::now();
    if (left > 0)
        sleepFor(left);
}

/* Waits until the process uses less than 0.2 ms of CPU in 20 ms, or for
   timeout s. Returns when it stopped: the end of the last busy window. */
double waitCalm(pid_t pid, double timeout)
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

double percentile(std::vector<double> v, double p)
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

double median(const std::vector<double> &v) { return percentile(v, 0.5); }
