// Sliders in GLUT programs whose settings are not the toolkit's: display
// modes with and without depth, stencil, alpha and multisample buffers, a
// display string, single buffering, a context shared by every window, a
// core profile. Each slider draws the same pixels, takes the same memory
// and has a context of its own, and the program keeps its settings for
// its later windows. The client is tests/clients/modes.cpp. And a program
// that resizes and moves a slider's window itself (tests/clients/resize.cpp):
// the slider follows the size and place its window has. Windows destroyed
// from a busy idle callback (destroy.cpp), and a program that leaves its
// main loop and starts GLUT again (sessions.cpp).
//
// Rectangles are X's: pixels of the program's window, y down. A slider's
// knob is counted along its axis in its own system, from its left edge.

#include "rig.h"
#include "slider_look.h"

#include <stdio.h>
#include <sys/types.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

namespace {

// ---- lines ----

// The first line printed so far that matches regex whole, or "".
std::string lineMatching(const e2e::Program &program, const std::string &regex)
{
    std::vector<std::string> found = e2e::linesMatching(program, regex);
    return found.empty() ? "" : found[0];
}

// ---- memory ----

// A field of /proc/PID/status in KiB, -1 if there is none.
long statusKiB(pid_t pid, const std::string &field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

// ---- the client ----

// The first slider: x 10, y 10, width -10, height 20 in the 500 x 400
// window, fraction 0.5, the knob where the model puts it.
const e2e::Rect kFirst = {10, 10, 480, 20};
const int kKnob = e2e::knobAt(0.5, 480);
// The scene: the blue square from -0.5 to 0.5 under GL's first matrices
// covers the middle half; white around it.
const int kInsideX = 250, kInsideY = 200;  // in the square
const int kOutsideX = 30, kOutsideY = 250;  // white
const e2e::Rgb kWhite = {255, 255, 255}, kBlue = {0, 0, 255};

struct Mode {
    const char *name;      // the client's first argument
    const char *settings;  // what GLUT has after the sliders are made
    bool square;           // the scene draws its square
};

void PrintTo(const Mode &mode, std::ostream *os) { *os << mode.name; }

// GLUT's numbers: GLUT_DOUBLE 2, GLUT_ALPHA 8, GLUT_DEPTH 16, GLUT_STENCIL
// 32, GLUT_MULTISAMPLE 128; GLUT_USE_CURRENT_CONTEXT 1;
// GLUT_TRY_DIRECT_CONTEXT 2; GLUT_CORE_PROFILE 1.
const Mode kModes[] = {
    {"plain", "settings(2, 0, 2, 1.0, 0, 0)", true},
    {"single", "settings(0, 0, 2, 1.0, 0, 0)", true},
    {"multisample", "settings(130, 0, 2, 1.0, 0, 0)", true},
    {"deep", "settings(186, 0, 2, 1.0, 0, 0)", true},
    {"string", "settings(178, 0, 2, 1.0, 0, 0)", true},  // depth, stencil, samples
    {"shared", "settings(2, 1, 2, 1.0, 0, 0)", true},
    {"core", "settings(2, 0, 2, 3.3, 0, 1)", false},
};

class Modes : public ::testing::TestWithParam<Mode> {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(e2e::launch(&app, VEXI_TEST_MODES, {GetParam().name}, &error))
            << error;
        ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, kOutsideX, kOutsideY));
    }
    void TearDown() override
    {
        EXPECT_TRUE(app.program.running()) << app.program.describeExit();
        EXPECT_TRUE(app.program.errorLines().empty()) << app.program.transcript();
    }

    // The scene around the sliders as the program draws it: white, and
    // blue in its square.
    ::testing::AssertionResult sceneIsTheProgramsOwn()
    {
        e2e::Image image;
        auto ok = [&](const e2e::Image &i) {
            return e2e::pixelIs(i, kOutsideX, kOutsideY, kWhite) &&
                   e2e::pixelIs(i, kInsideX, kInsideY,
                                GetParam().square ? kBlue : kWhite);
        };
        e2e::waitImage(app.dpy, app.window, e2e::Rect(), ok, &image, e2e::kTimeout);
        ::testing::AssertionResult result =
            e2e::pixelIs(image, kOutsideX, kOutsideY, kWhite);
        if (result)
            result = e2e::pixelIs(image, kInsideX, kInsideY,
                                  GetParam().square ? kBlue : kWhite);
        return result;
    }

    e2e::App app;
};

// The slider's window has double-buffered RGBA and no other buffer, its
// pixels are the drawing rules' to the last one, lit and not; the
// program's settings are what it set, and its window made after the
// sliders has the same buffers as its first; its scene stays its own
// through a hover and a drag over the slider.
TEST_P(Modes, TheSliderIsTheToolkitsOwnAndTheSettingsStayThePrograms)
{
    const Mode &mode = GetParam();
    EXPECT_EQ("We got a \"" + std::string(mode.settings) + "\" event",
              lineMatching(app.program, ".*settings\\(.*"));
    EXPECT_EQ("We got a \"buffers(slider, double 1, depth 0, stencil 0, samples 0, "
              "alpha 0)\" event",
              lineMatching(app.program, ".*buffers\\(slider,.*"));
    std::string main = lineMatching(app.program, ".*buffers\\(main,.*");
    std::string later = lineMatching(app.program, ".*buffers\\(later,.*");
    ASSERT_FALSE(main.empty()) << app.program.transcript();
    EXPECT_EQ(std::regex_replace(main, std::regex("main"), "later"), later);

    EXPECT_TRUE(e2e::showsKnob(app.dpy, app.window, kFirst, false, kKnob, false));
    EXPECT_TRUE(sceneIsTheProgramsOwn()) << "at the start";

    ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, kFirst.x + kKnob + 10, 20));
    EXPECT_TRUE(e2e::showsKnob(app.dpy, app.window, kFirst, false, kKnob, true));
    e2e::pressButton(app.dpy, 1);
    // moves nothing: the fraction it was made with
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"slider(0.500000)\" event"));
    ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, kFirst.x + kKnob + 62, 20));
    // moved by 52 to 290: 267 / 431
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"slider(0.619490)\" event"));
    e2e::releaseButton(app.dpy, 1);
    EXPECT_TRUE(e2e::showsKnob(app.dpy, app.window, kFirst, false, 290, true));
    ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, kOutsideX, kOutsideY));
    EXPECT_TRUE(e2e::showsKnob(app.dpy, app.window, kFirst, false, 290, false));
    EXPECT_TRUE(sceneIsTheProgramsOwn()) << "after a hover and a drag";
}

INSTANTIATE_TEST_SUITE_P(Programs, Modes, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<Mode> &info) {
                             return std::string(info.param.name);
                         });

// ---- memory ----

// Resident anonymous memory of the client with sliders sliders, once its
// picture has settled, KiB; -1 on failure (error says why).
long residentWith(const char *mode, int sliders, std::string *error)
{
    e2e::App app;
    if (!e2e::launch(&app, VEXI_TEST_MODES, {mode, std::to_string(sliders)}, error))
        return -1;
    // Every slider drawn: the last one's knob, where creation put it.
    e2e::Rect last = {10, 10 + 30 * (sliders - 1), 480, 20};
    if (!e2e::showsKnob(app.dpy, app.window, last, false, kKnob, false)) {
        *error = "the last slider is not drawn";
        return -1;
    }
    long kib = statusKiB(app.program.pid(), "RssAnon");
    if (kib < 0)
        *error = "no RssAnon in /proc/" + std::to_string(app.program.pid()) + "/status";
    return kib;
}

// Eight sliders more cost the same memory each in a program with 4
// samples, depth, stencil and alpha as in a plain double-buffered one:
// their windows have the same buffers and contexts whatever the program's.
TEST(Memory, ASliderCostsTheSameInEveryDisplayMode)
{
#ifdef VEXI_SANITIZED
    GTEST_SKIP() << "the sanitizers' own memory would be measured";
#endif
    const char *modes[] = {"plain", "multisample", "deep"};
    double perSlider[3];
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(modes[i]);
        std::string error;
        long one = residentWith(modes[i], 1, &error);
        ASSERT_GE(one, 0) << error;
        long nine = residentWith(modes[i], 9, &error);
        ASSERT_GE(nine, 0) << error;
        perSlider[i] = (nine - one) / 8.0;
        ASSERT_GT(perSlider[i], 0) << "one slider " << one << " KiB, nine " << nine;
    }
    for (int i = 1; i < 3; i++) {
        EXPECT_NEAR(perSlider[i] / perSlider[0], 1.0, 0.05)
            << modes[i] << ": " << perSlider[i] << " KiB a slider, plain "
            << perSlider[0] << " KiB";
    }
}

// ---- a program that resizes and moves a slider's window ----

class ProgramGeometry : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(e2e::launch(&app, VEXI_TEST_RESIZE, {}, &error)) << error;
        std::vector<Window> subs = e2e::subWindows(app.dpy, app.window);
        ASSERT_EQ(1u, subs.size());
        slider = subs[0];
        ASSERT_TRUE(rest());
    }
    void TearDown() override
    {
        EXPECT_TRUE(app.program.running()) << app.program.describeExit();
        EXPECT_TRUE(app.program.errorLines().empty()) << app.program.transcript();
    }
    bool rest() { return e2e::movePointer(app.dpy, app.window, 250, 300); }
    // Waits until the slider's window is at rect and shows the knob there.
    ::testing::AssertionResult shows(const e2e::Rect &rect, int knob, bool lit)
    {
        e2e::Rect seen;
        if (!e2e::waitRect(app.dpy, slider, rect, e2e::kTimeout, &seen))
            return ::testing::AssertionFailure()
                   << "the slider's window is " << e2e::describe(seen) << ", wanted "
                   << e2e::describe(rect);
        return e2e::showsKnob(app.dpy, app.window, rect, false, knob, lit);
    }

    e2e::App app;
    Window slider = 0;
};

// glutReshapeWindow of the program, 480 x 20 to 200 x 30: the picture is
// drawn at 200 x 30, the knob where 0.5 falls on 200 px, a drag runs to
// the end of that travel; glutPositionWindow moves it, keys over it still
// count from the place the layout gave; the window's next resize puts the
// declared geometry back, the knob at the fraction told.
TEST_F(ProgramGeometry, TheSliderFollowsTheSizeItsWindowIsGiven)
{
    EXPECT_TRUE(shows({10, 0, 480, 20}, e2e::knobAt(0.5, 480), false));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "r"));
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"keyboard(r, 250, 300)\" event"));
    const int half = e2e::knobAt(0.5, 200), end = 200 - e2e::kTrackEnd;
    EXPECT_TRUE(shows({10, 0, 200, 30}, half, false));

    ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, 10 + half, 15));
    e2e::pressButton(app.dpy, 1);
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"slider(0.500000)\" event"));
    ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, 10 + 193, 15));
    // in the drag window (below 200 - 6), past the end of the travel: kept
    // there
    ASSERT_GT(193, end);
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"slider(1.000000)\" event"));
    e2e::releaseButton(app.dpy, 1);
    EXPECT_TRUE(shows({10, 0, 200, 30}, end, true));

    ASSERT_TRUE(rest());
    ASSERT_TRUE(e2e::typeKey(app.dpy, "m"));
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"keyboard(m, 250, 300)\" event"));
    EXPECT_TRUE(shows({50, 100, 200, 30}, end, false));
    ASSERT_TRUE(e2e::movePointer(app.dpy, slider, 5, 6));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "k"));
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"keyboard(k, 15, 6)\" event"));

    ASSERT_TRUE(rest());
    e2e::resizeWindow(app.dpy, app.window, 600, 450);
    EXPECT_TRUE(e2e::nextLineIs(app.program, e2e::reshapeLine(600, 450)));
    EXPECT_TRUE(shows({10, 0, 580, 20}, 580 - e2e::kTrackEnd, false));
    EXPECT_TRUE(e2e::staysQuiet(app.program, 0.3));
}

// ---- windows destroyed from a busy idle callback ----

// A trough press held on a slider, its paging running, when the idle
// callback, which works 40 ms a call, destroys the slider's window or the
// sub-window holding it. From glutDestroyWindow's return on the slider is
// gone: in the same callback it reads -1, sets nothing, and creation and
// vexiKeyboardFuncs on the destroyed window are refused with their lines;
// no step of the paging follows.
TEST(Destroy, TheSliderIsGoneTheMomentGlutDestroyWindowReturns)
{
    e2e::App app;
    std::string error;
    ASSERT_TRUE(e2e::launch(&app, VEXI_TEST_DESTROY, {}, &error)) << error;
    struct Case {
        const char *key, *window, *slider;
        int x, y;  // a trough press after the knob, window pixels
    } cases[] = {
        {"s", "held", "held", 10 + 300, 10},       // x 10, 480 x 20
        {"p", "panel", "inPanel", 15 + 200, 235},  // panel (10, 100); (5, 125)
    };
    size_t errors = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, c.x, c.y));
        size_t from = app.program.lines().size();
        std::string steps = "We got a \"" + std::string(c.slider) + "\\(.*";
        e2e::pressButton(app.dpy, 1);
        bool paging = e2e::waitUntil(
            [&] { return e2e::linesMatching(app.program, steps, from).size() >= 3; }, e2e::kTimeout);
        if (paging)
            e2e::typeKey(app.dpy, c.key);
        std::string destroyed = "We got a \"destroy(" + std::string(c.window) + ")\" event";
        bool gone = paging && e2e::waitUntil(
            [&] { return !e2e::linesMatching(app.program, ".*destroy\\(.*", from).empty(); },
            e2e::kTimeout);
        e2e::releaseButton(app.dpy, 1);
        ASSERT_TRUE(paging) << "no paging\n" << app.program.transcript();
        ASSERT_TRUE(gone) << app.program.transcript();
        // A second, with the idle callback's 40 ms, for any late step.
        std::this_thread::sleep_for(std::chrono::seconds(1));

        // After the destruction's line: the four answers, then nothing of
        // the slider.
        std::vector<e2e::Line> lines = app.program.lines();
        size_t at = from;
        while (at < lines.size() && lines[at].text != destroyed)
            at++;
        ASSERT_LT(at + 4, lines.size() + 1) << app.program.transcript();
        std::string s = c.slider, w = c.window;
        const std::string want[] = {
            "We got a \"get(" + s + ", -1.000000)\" event",
            "We got a \"set(" + s + ", 0)\" event",
            "We got a \"create(" + w + ", 0)\" event",
            "We got a \"keys(" + w + ", 0)\" event",
        };
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(want[i], at + 1 + i < lines.size() ? lines[at + 1 + i].text : "")
                << app.program.transcript();
        EXPECT_TRUE(e2e::linesMatching(app.program, steps, at).empty())
            << "a step after the destruction\n" << app.program.transcript();

        // Their lines on standard error, one each.
        std::vector<e2e::Line> err = app.program.errorLines();
        ASSERT_EQ(errors + 4, err.size()) << app.program.transcript();
        const char *patterns[] = {
            "vexi: vexiGetFraction\\([0-9]+\\): no such slider",
            "vexi: vexiSetFraction\\([0-9]+\\): no such slider",
            "vexi: vexiHorizontalSlider\\([0-9]+\\): no such window",
            "vexi: vexiKeyboardFuncs\\([0-9]+\\): no such window",
        };
        for (int i = 0; i < 4; i++)
            EXPECT_TRUE(std::regex_match(err[errors + (size_t)i].text, std::regex(patterns[i])))
                << err[errors + (size_t)i].text;
        errors = err.size();
        EXPECT_TRUE(app.program.running()) << app.program.describeExit();
    }
}

// ---- a program that starts GLUT again ----

// Keys over the first session's slider reach its vexiKeyboardFuncs
// callbacks; its loop returns, GLUT destroys every window and numbers the
// next session's from 1 again. That session registered its keys with GLUT
// alone: keys over its slider are ignored, none reaches the first
// session's callbacks; its slider works.
TEST(Sessions, TheNextSessionStartsWithACleanToolkit)
{
    e2e::App app;
    std::string error;
    ASSERT_TRUE(e2e::launch(&app, VEXI_TEST_SESSIONS, {}, &error)) << error;
    EXPECT_EQ("We got a \"session1(window 1, slider 2)\" event",
              lineMatching(app.program, ".*session1\\(.*"));
    ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, 10 + 50, 10));  // the slider
    ASSERT_TRUE(e2e::typeKey(app.dpy, "k"));
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"keyboard1(k, 60, 10)\" event"));

    ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, 250, 300));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "l"));
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"keyboard1(l, 250, 300)\" event"));
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"left(1)\" event"));
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"session2(window 1, slider 2)\" event"));
    EXPECT_TRUE(e2e::nextLineIs(app.program, e2e::reshapeLine(500, 400)));
    // GLUT closed its display with the first session; the window of the
    // second, on a new connection, may have the first one's X id.
    app.window = e2e::findWindow(app.dpy, VEXI_TEST_SESSIONS, e2e::kTimeout);
    ASSERT_NE(0u, app.window);
    ASSERT_TRUE(e2e::showsKnob(app.dpy, app.window, {10, 0, 480, 20}, false,
                               e2e::knobAt(0.75, 480), false));

    ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, 10 + 50, 10));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "k"));
    EXPECT_TRUE(e2e::staysQuiet(app.program, 0.5)) << "a key over the slider";
    ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, 10 + 346, 10));
    e2e::clickButton(app.dpy, 1);
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"slider2(0.750000)\" event"));
    ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, 250, 300));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "k"));
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"keyboard2(k, 250, 300)\" event"));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "l"));
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"keyboard2(l, 250, 300)\" event"));
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"left(2)\" event"));
    EXPECT_TRUE(e2e::waitUntil([&] { return !app.program.running(); }, e2e::kTimeout));
    e2e::ExitInfo exit = app.program.exitInfo();
    EXPECT_TRUE(exit.exited && exit.code == 0) << app.program.describeExit();
    EXPECT_TRUE(app.program.errorLines().empty()) << app.program.transcript();
    app.window = 0;
}

}  // namespace
