// The Windows builds of the four programs and the two examples under
// Wine, each given the same real input as its Linux build and judged
// against it (twin.h): the same lines, every slider pixel, the same
// window on the screen. Drags, paging with auto-repeat, the wheel, keys
// over the scene and over a slider, resizes and the close; and a crash
// under Wine ends the program instead of waiting on a dialog.
//
// Window pixels are X's, y down; along a slider counts in its own axis
// (twin.h).

#include "twin.h"

#include <stdlib.h>
#include <unistd.h>

namespace {

/* Every wine this process starts runs in a copy of the build folder's
   prefix, with a wineserver of its own, made before the first test and
   removed after the last (prefix-copy.sh). */
class WinePrefixCopy : public ::testing::Environment {
public:
    void SetUp() override
    {
        copy_ = std::string(VEXI_WINE_PREFIX) + "-test-" + std::to_string(getpid());
        if (system(command("make '" VEXI_WINE_PREFIX "' '" + copy_ + "'").c_str()) != 0)
            ADD_FAILURE() << "no copy of the Wine prefix " VEXI_WINE_PREFIX;
        setenv("WINEPREFIX", copy_.c_str(), 1);
        setenv("WINEDEBUG", "-all", 1);
    }
    void TearDown() override
    {
        if (system(command("remove '" + copy_ + "'").c_str()) != 0)
            ADD_FAILURE() << "the copy " << copy_ << " of the Wine prefix stays";
    }

private:
    static std::string command(const std::string &arguments)
    {
        return "sh '" VEXI_PREFIX_COPY "' " + arguments;
    }
    std::string copy_;
};

::testing::Environment *const winePrefix =
    ::testing::AddGlobalTestEnvironment(new WinePrefixCopy);

struct Build {
    const char *name;
    const char *linuxBuild;         // the Linux build
    const char *windowsBuild;       // the Windows build, an .exe
    std::vector<std::string> keys;  // typed over the scene and a slider
};

void PrintTo(const Build &build, std::ostream *os) { *os << build.name; }

#define WINDOWS_PROGRAM(path) VEXI_WINDOWS_BUILD "/" path ".exe"

// Every program: its drags, keys and wheel.
const Build builds[] = {
    {"cube_near_fixed", CUBE_NEAR_FIXED, WINDOWS_PROGRAM("cube-near-fixed"),
     {"o", "p", "x", "Right"}},
    {"cube_near_tracking", CUBE_NEAR_TRACKING, WINDOWS_PROGRAM("cube-near-tracking"),
     {"o", "P", "Up"}},
    {"cube_near_halfway", CUBE_NEAR_HALFWAY, WINDOWS_PROGRAM("cube-near-halfway"),
     {"O", "p", "Left"}},
    {"box_grid", BOX_GRID, WINDOWS_PROGRAM("box-grid"), {"x", "Down"}},
    {"two_sliders_c", TWO_SLIDERS_C, WINDOWS_PROGRAM("examples/two-sliders-c"),
     {"plus", "minus", "r", "Right", "Up"}},
    {"two_sliders", TWO_SLIDERS, WINDOWS_PROGRAM("examples/two-sliders"),
     {"minus", "plus", "r", "Left", "Down"}},
};
// One of each kind of program for paging, resizes and the close: the
// cube viewers share one source, and so do the examples, with one slider,
// three and a horizontal and a vertical one.
const Build kinds[] = {builds[0], builds[3], builds[4]};

/* The examples leave their place to the window manager, and with none
   freeglut puts them 1 px off the screen on X, out of reach of a grab:
   GLUT's own -geometry option places every program. */
const std::vector<std::string> kPlace = {"-geometry", "+100+150"};

std::string nameOf(const ::testing::TestParamInfo<Build> &info)
{
    return info.param.name;
}

class Twin : public ::testing::TestWithParam<Build> {
protected:
    twin::Recording run;

    void SetUp() override { ASSERT_TRUE(run.start(GetParam().linuxBuild, kPlace)); }

    // The middle of the window, where the pointer rests off every slider.
    ::testing::AssertionResult rest()
    {
        const e2e::Rect &w = run.now().window;
        return run.move(w.width / 2, w.height / 2, "to rest in the scene");
    }

    void replay()
    {
        EXPECT_TRUE(twin::replay(run, VEXI_WINE, GetParam().windowsBuild));
    }
};

std::string sliderName(size_t i) { return "slider " + std::to_string(i); }

using Drags = Twin;

// On each knob, pressed, dragged both ways, released; the keys over the
// scene and over the first slider; wheel notches both ways.
TEST_P(Drags, KeysAndTheWheel)
{
    ASSERT_TRUE(rest());
    size_t sliders = run.now().sliders.size();
    ASSERT_GT(sliders, 0u);
    for (size_t i = 0; i < sliders; i++) {
        std::string name = sliderName(i);
        int knob = run.knobAlong(i);
        ASSERT_GE(knob, 0) << "no knob seen on " << name;
        ASSERT_TRUE(run.moveAlong(i, knob, "onto the knob of " + name));
        ASSERT_TRUE(run.press(1, "a press on the knob of " + name));
        ASSERT_EQ(run.now().lines.size(), 1u) << "the press reports";
        for (int step : {15, 40, 25})
            ASSERT_TRUE(run.moveAlong(i, knob + step, "a drag along " + name));
        ASSERT_EQ(run.knobAlong(i), knob + 25) << "the knob follows the drag";
        ASSERT_TRUE(run.release(1, "the release of the drag on " + name));
        ASSERT_TRUE(rest());
    }
    for (const std::string &key : GetParam().keys)
        ASSERT_TRUE(run.key(key));
    ASSERT_TRUE(run.moveAlong(0, run.slider(0).length() - 5, "onto slider 0"));
    for (const std::string &key : GetParam().keys)
        ASSERT_TRUE(run.key(key));
    for (int button : {4, 4, 5}) {
        ASSERT_TRUE(run.click(button, "a wheel notch over slider 0"));
        ASSERT_EQ(run.now().lines.size(), 1u) << "each notch reports";
    }
    replay();
}

INSTANTIATE_TEST_SUITE_P(Programs, Drags, ::testing::ValuesIn(builds), nameOf);

using Kinds = Twin;

// A click on the trough after and before the knob of each slider; on the
// first and the last a held press each way, auto-repeating to the end.
// The pointer stays off the knob wherever the knob ends.
TEST_P(Kinds, PagingWithAutoRepeat)
{
    ASSERT_TRUE(rest());
    size_t sliders = run.now().sliders.size();
    for (size_t i = 0; i < sliders; i++) {
        std::string name = sliderName(i);
        bool hold = i == 0 || i + 1 == sliders;
        int length = run.slider(i).length();
        // The trough's last and first pixels: past the knob at either end.
        for (int side : {+1, -1}) {
            int knob = run.knobAlong(i);
            ASSERT_TRUE(run.moveAlong(i, side > 0 ? length - 2 : 1,
                                      "onto the trough of " + name));
            ASSERT_TRUE(run.click(1, "a click on the trough of " + name));
            ASSERT_EQ(run.knobAlong(i), e2e::pagedKnob(knob, side, length))
                << "a click pages once";
            if (!hold)
                continue;
            ASSERT_TRUE(run.press(1, "a held press on the trough of " + name,
                                  1.0));  // longer than the 500 ms delay
            ASSERT_EQ(run.knobAlong(i), side > 0 ? length - 26 : 23)
                << "the held press repeats to the end";
            ASSERT_TRUE(run.release(1, "the release on " + name));
        }
        ASSERT_TRUE(rest());
    }
    replay();
}

// Smaller, larger and back, hovering over a knob between, then the close.
TEST_P(Kinds, ResizesAndTheClose)
{
    e2e::Rect start = run.now().window;
    for (auto size : {std::make_pair(300, 400), std::make_pair(640, 480),
                      std::make_pair(start.width, start.height)}) {
        ASSERT_TRUE(run.resize(size.first, size.second));
        int knob = run.knobAlong(0);
        ASSERT_GE(knob, 0);
        ASSERT_TRUE(run.moveAlong(0, knob, "onto the knob of slider 0"));
        ASSERT_TRUE(rest());
    }
    ASSERT_TRUE(run.close());
    replay();
}

INSTANTIATE_TEST_SUITE_P(Programs, Kinds, ::testing::ValuesIn(kinds), nameOf);

// The knob brought under a pointer that stays where it is, by a page and
// by a held press, and a drag released off the knob: the highlight is
// the same on both, whether or not freeglut for Windows follows a release
// with a passive motion (it does when the release comes late enough).
TEST(Highlight, UnderAStillPointer)
{
    const Build &build = builds[0];
    twin::Recording run;
    ASSERT_TRUE(run.start(build.linuxBuild, kPlace));
    int knob = run.knobAlong(0);
    ASSERT_GE(knob, 0);
    int length = run.slider(0).length();
    // The knob covers knob - 20 to knob + 22 along the slider.
    auto under = [](int pointer, int knob) {
        return knob - 20 <= pointer && pointer <= knob + 22;
    };
    // 30 px after the knob: one page puts the knob under it.
    ASSERT_TRUE(run.moveAlong(0, knob + 30, "onto the trough after the knob"));
    ASSERT_TRUE(run.click(1, "a click that pages the knob under the pointer"));
    ASSERT_TRUE(under(knob + 30, run.knobAlong(0)));
    ASSERT_TRUE(run.moveAlong(0, length - 10, "onto the trough's far end"));
    ASSERT_TRUE(run.press(1, "a press held until the knob is under the pointer", 1.0));
    ASSERT_TRUE(run.release(1, "the release, the pointer still"));
    knob = run.knobAlong(0);
    ASSERT_TRUE(under(length - 10, knob));
    ASSERT_TRUE(run.moveAlong(0, knob, "onto the knob at the end"));
    ASSERT_TRUE(run.press(1, "a press on the knob"));
    for (int along : {knob - 100, knob - 300, 1})
        ASSERT_TRUE(run.moveAlong(0, along, "a drag toward the start"));
    ASSERT_TRUE(run.release(1, "the release off the knob, the pointer still"));
    ASSERT_FALSE(under(1, run.knobAlong(0)));
    EXPECT_TRUE(twin::replay(run, VEXI_WINE, build.windowsBuild));
}

// With the prefix's WineDbg set not to show its dialog, a program that
// crashes ends at once, the debugger's report of the crash on its output.
TEST(Wine, CrashEndsTheProgram)
{
    e2e::Program program;
    program.setCrLf(true);
    std::string error;
    ASSERT_TRUE(program.start(VEXI_WINE, {WINDOWS_PROGRAM("tests/windows/vexi-test-crash")},
                              e2e::server().name(), &error))
        << error;
    bool ended = e2e::waitUntil([&] { return !program.running(); }, 2 * e2e::kTimeout);
    ASSERT_TRUE(ended) << "still running: a dialog waits\n" << program.transcript();
    program.stop();
    EXPECT_TRUE(program.waitLineMatching("Unhandled exception: page fault .*", 0))
        << program.transcript();
}

}  // namespace
