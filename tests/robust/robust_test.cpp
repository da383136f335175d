// robust_test.cpp - the real programs at every window size from 1 x 1 up,
// under a flood of motion in one drag, and closed the way a user closes
// them. Built twice: against the ordinary programs and against their
// AddressSanitizer and UndefinedBehaviorSanitizer builds, where closing
// the window also runs LeakSanitizer.
//
// Window coordinates are X's (origin top-left, y down). Every program
// lays its sliders out 10 px in from both sides, 20 px high, stacked from
// the top edge: slider i covers x 10 to width - 11 and y 20 i to 20 i + 19.

#include "rig.h"
#include "xtools.h"

#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <regex>
#include <sstream>

namespace {

struct Subject {
    const char *name;
    const char *path;
    int sliders;          // stacked along the top edge
    int startKnob;        // of every slider, 480 px long
};

void PrintTo(const Subject &s, std::ostream *os) { *os << s.path; }

const Subject subjects[] = {
    {"cube_near_fixed", CUBE_NEAR_FIXED, 1, e2e::knobAt(0.0, 480)},
    {"cube_near_tracking", CUBE_NEAR_TRACKING, 1, e2e::knobAt(0.0, 480)},
    {"cube_near_halfway", CUBE_NEAR_HALFWAY, 1, e2e::knobAt(0.0, 480)},
    {"box_grid", BOX_GRID, 3, e2e::knobAt(0.5, 480)},
};

const int kSliderInset = 10;   // px from the window's left and right edges
const int kSliderHeight = 20;  // px
const int kScreenWidth = 1280; // the rig's Xvfb screen
const int kWindowX = 100;      // where GLUT puts the window on it

// Sizes where something changes, for a window 500 x 520 otherwise.
const int kEdges[] = {
    1, 2,        // the smallest windows
    19, 20, 21,  // one slider's height; slider width 0 and 1 below 21
    48, 49, 50,  // slider length 28 to 30: an empty track
    68, 69, 70,  // slider length 48, 49 (no travel), 50
};

// A slider line of any of the programs, with its value in [0, 1].
bool isSliderLine(const std::string &text, std::string *why)
{
    static const std::regex pattern("We got a \"slider[1-3]?\\((.*)\\)\" event");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) {
        *why = "not a slider line";
        return false;
    }
    char *end = nullptr;
    std::string value = m[1].str();
    double v = strtod(value.c_str(), &end);
    if (end == value.c_str() || *end || !(v >= 0.0 && v <= 1.0)) {
        *why = "value " + value + " outside [0, 1]";
        return false;
    }
    return true;
}

class Robust : public ::testing::TestWithParam<Subject> {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(e2e::launch(&app, GetParam().path, {}, &error)) << error;
        subs = e2e::subWindows(app.dpy, app.window);
        ASSERT_EQ((size_t)GetParam().sliders, subs.size());
    }

    // Closes the window as a user would: the program must end by itself
    // with status 0 and nothing on standard error (a sanitizer's report,
    // LeakSanitizer's at exit included, goes there).
    void closeAndExpectCleanExit()
    {
        ASSERT_TRUE(robust::closeWindow(app.dpy, app.window));
        bool ended = e2e::waitUntil([&] { return !app.program.running(); },
                                    3 * e2e::kTimeout);
        e2e::ExitInfo info = app.program.stop();
        EXPECT_TRUE(ended) << "still running after WM_DELETE_WINDOW";
        EXPECT_TRUE(info.exited && info.code == 0)
            << "the program " << app.program.describeExit() << "\n"
            << app.program.transcript();
        EXPECT_TRUE(app.program.errorLines().empty()) << app.program.transcript();
#ifdef VEXI_SANITIZED
        std::string report = std::string(VEXI_SANITIZER_REPORTS) + "/report." +
                             std::to_string(app.program.pid());
        if (FILE *f = fopen(report.c_str(), "r")) {
            std::string text;
            char buffer[4096];
            size_t n;
            while ((n = fread(buffer, 1, sizeof buffer, f)) > 0)
                text.append(buffer, n);
            fclose(f);
            ADD_FAILURE() << "sanitizer report " << report << ":\n" << text;
        }
#endif
    }

    void press(int x, int y, int button)
    {
        ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, x, y));
        e2e::pressButton(app.dpy, button);
    }

    // Drags from the middle of every slider that shows in a window of
    // width x height to both ends and back, clicks at its start and turns
    // the wheel both ways: at least four presses, each a slider line.
    // Returns the number of sliders that show.
    int play(int width, int height)
    {
        int shown = 0;
        for (int i = 0; i < GetParam().sliders; i++) {
            int left = kSliderInset;
            int length = std::max(1, width - 2 * kSliderInset);
            int right = std::min({left + length, width, kScreenWidth - kWindowX}) - 1;
            int top = i * kSliderHeight;
            int bottom = std::min(top + kSliderHeight, height) - 1;
            if (right < left || bottom < top)
                continue;
            shown++;
            int x = (left + right) / 2, y = (top + bottom) / 2;
            press(x, y, 1);
            e2e::movePointer(app.dpy, app.window, left, y);
            e2e::movePointer(app.dpy, app.window, right, y);
            e2e::movePointer(app.dpy, app.window, x, y);
            e2e::releaseButton(app.dpy, 1);
            e2e::movePointer(app.dpy, app.window, left, y);
            e2e::clickButton(app.dpy, 1);
            e2e::clickButton(app.dpy, 4);  // wheel up
            e2e::clickButton(app.dpy, 5);  // wheel down
        }
        return shown;
    }

    e2e::App app;
    std::vector<Window> subs;
};

// Every edge size in each direction, then a large window and back: one
// reshape line per size, the sliders laid out (never below 1 px), every
// other line a slider line in [0, 1], and the program alive throughout.
TEST_P(Robust, SweepsWindowSizesFromOnePixel)
{
    std::vector<std::pair<int, int>> sizes;
    for (int w : kEdges)
        sizes.push_back({w, 520});
    for (int h : kEdges)
        sizes.push_back({500, h});
    sizes.push_back({1200, 1000});
    sizes.push_back({500, 520});

    size_t first = app.program.readCount();  // after the first reshape line
    std::vector<int> shown;
    for (const auto &size : sizes) {
        int w = size.first, h = size.second;
        SCOPED_TRACE("window " + std::to_string(w) + " x " + std::to_string(h));
        e2e::resizeWindow(app.dpy, app.window, w, h);
        ASSERT_TRUE(app.program.waitLine(e2e::reshapeLine(w, h), e2e::kTimeout))
            << "the program " << app.program.describeExit() << "\n"
            << app.program.transcript();
        for (int i = 0; i < GetParam().sliders; i++) {
            e2e::Rect want{kSliderInset, i * kSliderHeight,
                           std::max(1, w - 2 * kSliderInset), kSliderHeight};
            e2e::Rect seen;
            EXPECT_TRUE(e2e::waitRect(app.dpy, subs[i], want, e2e::kTimeout, &seen))
                << "slider " << i << " is " << e2e::describe(seen) << ", wanted "
                << e2e::describe(want);
        }
        shown.push_back(play(w, h));
        ASSERT_TRUE(app.program.running()) << app.program.describeExit() << "\n"
                                           << app.program.transcript();
    }

    // The lines of each size run up to the next reshape line: events reach
    // the program in the order they were sent, and the reshape that GLUT
    // defers to the end of a batch of events follows the batch's lines.
    std::vector<e2e::Line> lines = app.program.lines();
    size_t next = 0;
    int sliderLines = 0;
    for (size_t i = first; i < lines.size(); i++) {
        const std::string &text = lines[i].text;
        if (text.rfind("We got a \"reshape(", 0) == 0) {
            if (next > 0) {
                EXPECT_GE(sliderLines, 4 * shown[next - 1])
                    << "slider lines at " << sizes[next - 1].first << " x "
                    << sizes[next - 1].second;
            }
            ASSERT_LT(next, sizes.size()) << "an extra reshape line " << i << ": " << text;
            EXPECT_EQ(e2e::reshapeLine(sizes[next].first, sizes[next].second), text)
                << "line " << i;
            next++;
            sliderLines = 0;
            continue;
        }
        std::string why;
        EXPECT_TRUE(isSliderLine(text, &why)) << "line " << i << ": " << text << ": " << why;
        sliderLines++;
    }
    EXPECT_EQ(sizes.size(), next) << "reshape lines";
    printf("sweep: %zu sizes, %zu lines after the first\n", sizes.size(),
           lines.size() - first);
    closeAndExpectCleanExit();
}

// 10,000 motion events in one drag of the first slider. "Delivered" is
// what the X server generated for the injected moves, counted apart from
// the program by an XInput raw-motion listener: each move goes to a
// position other than the last, so each makes one event. The program
// must print one slider line per delivered event and keep its resident
// memory flat (measured after a warm-up of 1,000).
TEST_P(Robust, FloodOfMotionInOneDrag)
{
    const int kWarmUp = 1000, kFlood = 10000, kBatch = 100;
    robust::MotionCounter counter;
    std::string error;
    ASSERT_TRUE(counter.start(e2e::server().name(), &error)) << error;

    int knob = GetParam().startKnob;
    int y = kSliderHeight / 2;
    int rootX, rootY;
    ASSERT_TRUE(e2e::rootPosition(app.dpy, app.window, &rootX, &rootY));
    size_t before = app.program.lines().size();
    press(kSliderInset + knob, y, 1);
    auto linesAfter = [&](size_t count) {
        return e2e::waitUntil(
            [&] { return app.program.lines().size() >= before + count; },
            3 * e2e::kTimeout);
    };
    ASSERT_TRUE(linesAfter(1)) << "no line for the press\n" << app.program.transcript();
    counter.take();

    // Sweeps x over window columns 20 to 470, inside the drag window
    // (3 < slider x < 474), one pixel a move, turning at the ends.
    int x = kSliderInset + knob, step = 1;
    /* Batches of 100 moves, each sent once the program has printed the
       lines of the last: Xlib's queue of events not yet handled then
       never holds more than a batch, in the warm-up as in the flood, and
       its high-water mark does not pass for growth. */
    size_t expected = 1;
    auto inject = [&](int moves) {
        int generated = 0;
        for (int done = 0; done < moves; done += kBatch) {
            for (int i = 0; i < kBatch && done + i < moves; i++) {
                if (x >= 470)
                    step = -1;
                else if (x <= 20)
                    step = 1;
                x += step;
                robust::queueMotion(app.dpy, rootX + x, rootY + y);
            }
            robust::sync(app.dpy);
            int batch = counter.take();
            generated += batch;
            expected += (size_t)batch;
            if (!linesAfter(expected))
                break;
        }
        return generated;
    };

    int warmed = inject(kWarmUp);
    ASSERT_EQ(kWarmUp, warmed) << "motion events generated for the warm-up";
    ASSERT_TRUE(linesAfter(expected)) << app.program.describeExit();
    long residentBefore = robust::residentKiB(app.program.pid());

    int delivered = inject(kFlood);
    EXPECT_EQ(kFlood, delivered) << "motion events the server generated";
    bool all = linesAfter(expected);
    long residentAfter = robust::residentKiB(app.program.pid());
    e2e::releaseButton(app.dpy, 1);
    ASSERT_TRUE(app.program.running()) << app.program.describeExit();
    e2e::Line line;
    for (size_t n = app.program.lines().size(); app.program.readCount() < n;)
        app.program.nextLine(&line, e2e::kTimeout);
    EXPECT_TRUE(app.program.quietFor(0.3)) << "lines after the release";

    std::vector<e2e::Line> lines = app.program.lines();
    size_t flood = lines.size() - before - 1 - (size_t)warmed;
    EXPECT_TRUE(all);
    EXPECT_EQ((size_t)delivered, flood) << "lines for " << delivered
                                        << " delivered motion events";
    int bad = 0;
    for (size_t i = before; i < lines.size(); i++) {
        std::string why;
        if (!isSliderLine(lines[i].text, &why) && bad++ < 5)
            ADD_FAILURE() << "line " << i << ": " << lines[i].text << ": " << why;
    }
    EXPECT_EQ(0, bad);

    ASSERT_GT(residentBefore, 0);
    ASSERT_GT(residentAfter, 0);
    RecordProperty("delivered", delivered);
    RecordProperty("lines", (int)flood);
    RecordProperty("rss_before_kib", (int)residentBefore);
    RecordProperty("rss_after_kib", (int)residentAfter);
    printf("flood: %d motion events delivered, %zu lines, VmRSS %ld -> %ld KiB\n",
           delivered, flood, residentBefore, residentAfter);
#ifndef VEXI_SANITIZED
    const long kFlatKiB = 1024;
    EXPECT_LE(std::labs(residentAfter - residentBefore), kFlatKiB)
        << "VmRSS " << residentBefore << " KiB before, " << residentAfter
        << " KiB after";
#endif
    closeAndExpectCleanExit();
}

INSTANTIATE_TEST_SUITE_P(Programs, Robust, ::testing::ValuesIn(subjects),
                         [](const ::testing::TestParamInfo<Subject> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace
