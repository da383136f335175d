/* counts.cpp - one program's run under the GL call counter
   (bench_glcount, preloaded): the GL calls and the CPU of each slider
   redraw and scene frame while every motion has frames of its own, and
   the frames drawn per motion at 1 kHz and flooded. */

#include "driver.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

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

Counts countCalls(const Subject &s, const Config &c)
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
    Environment env = {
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
