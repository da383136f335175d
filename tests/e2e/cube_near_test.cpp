// The three cube viewers under real input: printed lines, window layout,
// pictures, keys and resizes.
//
// The scene's viewport is the window less the 20-px slider strip on top:
// in X's top-down coordinates it covers rows 20 to height - 1. The view
// volume is 4 x 4 units at the near plane, so a square of side s units
// there spans s / 4 of the viewport's width and height.

#include "cube_picture.h"
#include "rig.h"

#include <stdio.h>

#include <algorithm>
#include <sstream>

namespace {

struct Build {
    const char *name;
    const char *path;
};

void PrintTo(const Build &build, std::ostream *os) { *os << build.path; }

const Build builds[] = {
    {"fixed", CUBE_NEAR_FIXED},        // near plane at 1
    {"tracking", CUBE_NEAR_TRACKING},  // 1 in front of the cube
    {"halfway", CUBE_NEAR_HALFWAY},    // halfway to the front face
};

const int kSliderHeight = 20;      // px, the strip above the scene
const double kSpanTolerance = 2;   // px, on a measured span

std::string keyboardLine(char key, int x, int y)
{
    char line[80];
    snprintf(line, sizeof line, "We got a \"keyboard(%c, %d, %d)\" event", key, x, y);
    return line;
}

// The slider's sub-window for a top-level window width: 10 px in from
// both sides, 20 high on the top edge, never narrower than 1 px.
e2e::Rect sliderRect(int width)
{
    return e2e::Rect{10, 0, std::max(1, width - 20), kSliderHeight};
}

// What the picture should show, measured through the centre of the
// viewport: perspective at the start (front face 1/4, back face 1/8 of the
// viewport) or parallel (one square of 1/2).
enum class View { Perspective, Parallel };

// Checks the picture in a window of width x height along the viewport's
// centre row and centre column.
::testing::AssertionResult showsCube(const e2e::Image &image, int width, int height,
                                     View view)
{
    int viewportHeight = height - kSliderHeight;
    int row = kSliderHeight + viewportHeight / 2;
    int column = width / 2;
    struct Axis {
        const char *name;
        bool horizontal;
        int at;
        int from, end;  // the viewport along the axis
        double extent;
    } axes[] = {
        {"row", true, row, 0, width, (double)width},
        {"column", false, column, kSliderHeight, height, (double)viewportHeight},
    };
    for (const Axis &axis : axes) {
        e2e::Profile p = e2e::profile(image, axis.horizontal, axis.at, axis.from, axis.end);
        const std::vector<double> &runs = p.runs;
        std::ostringstream where;
        where << "along " << axis.name << " " << axis.at << " of " << image.source
              << " (" << width << " x " << height << "), cube lines at "
              << e2e::listOf(runs);
        if (p.stray >= 0)
            return ::testing::AssertionFailure()
                   << where.str() << ": pixel " << p.stray << " is "
                   << e2e::describe(p.strayColour) << ", neither cube blue nor "
                   << "background " << e2e::describe(e2e::kSceneWhite) << " +-1";
        if (view == View::Parallel) {
            double want = axis.extent / 2;
            if (runs.size() != 2)
                return ::testing::AssertionFailure()
                       << where.str() << ": wanted 2 (one parallel square)";
            double span = runs[1] - runs[0];
            if (std::abs(span - want) > kSpanTolerance)
                return ::testing::AssertionFailure()
                       << where.str() << ": square spans " << span << " px, wanted "
                       << want << " +-" << kSpanTolerance;
        } else {
            double front = axis.extent / 4, back = axis.extent / 8;
            if (runs.size() != 4)
                return ::testing::AssertionFailure()
                       << where.str() << ": wanted 4 (front and back face)";
            double seenFront = runs[3] - runs[0], seenBack = runs[2] - runs[1];
            if (std::abs(seenFront - front) > kSpanTolerance ||
                std::abs(seenBack - back) > kSpanTolerance)
                return ::testing::AssertionFailure()
                       << where.str() << ": front face spans " << seenFront
                       << " px, back face " << seenBack << " px; wanted " << front
                       << " and " << back << " +-" << kSpanTolerance;
        }
        // Centred: the outermost lines lie symmetric about the centre.
        double centre = axis.horizontal ? width / 2.0
                                        : kSliderHeight + viewportHeight / 2.0;
        double mid = (runs.front() + runs.back()) / 2;
        if (std::abs(mid - centre) > kSpanTolerance)
            return ::testing::AssertionFailure()
                   << where.str() << ": centred on " << mid << ", wanted " << centre
                   << " +-" << kSpanTolerance;
    }
    return ::testing::AssertionSuccess();
}

class CubeViewer : public ::testing::TestWithParam<Build> {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(e2e::launch(&app, GetParam().path, {}, &error)) << error;
    }

    // Waits until the window of width x height shows the view; then checks
    // it, with a screenshot on failure.
    void expectPicture(int width, int height, View view, const char *what)
    {
        e2e::Image image;
        e2e::waitImage(app.dpy, app.window, e2e::Rect(),
                       [&](const e2e::Image &i) {
                           return (bool)showsCube(i, width, height, view);
                       },
                       &image, e2e::kTimeout);
        EXPECT_TRUE(showsCube(image, width, height, view))
            << what << "; screenshot " << e2e::saveArtifact(image, what);
    }

    // The next line the program prints, or a note that none came.
    std::string nextLine()
    {
        e2e::Line line;
        if (!app.program.nextLine(&line, e2e::kTimeout))
            return "(no line within " + std::to_string((int)e2e::kTimeout) +
                   " s; the program " + app.program.describeExit() + ")";
        return line.text;
    }

    e2e::App app;
};

TEST_P(CubeViewer, OpensItsWindowWithTheSliderOnTop)
{
    std::vector<e2e::Line> lines = app.program.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(e2e::reshapeLine(500, 520), lines[0].text);

    e2e::Rect top;
    ASSERT_TRUE(e2e::windowRect(app.dpy, app.window, &top));
    EXPECT_EQ(500, top.width);
    EXPECT_EQ(520, top.height);
    int x, y;
    ASSERT_TRUE(e2e::rootPosition(app.dpy, app.window, &x, &y));
    EXPECT_EQ(100, x);  // no window manager moves it
    EXPECT_EQ(150, y);

    std::vector<Window> subs = e2e::subWindows(app.dpy, app.window);
    ASSERT_EQ(1u, subs.size()) << "one slider sub-window";
    e2e::Rect slider;
    EXPECT_TRUE(e2e::waitRect(app.dpy, subs[0], sliderRect(500), e2e::kTimeout, &slider))
        << "slider sub-window is " << e2e::describe(slider) << ", wanted "
        << e2e::describe(sliderRect(500));

    EXPECT_TRUE(app.program.quietFor(0.2)) << app.program.transcript();
    EXPECT_TRUE(app.program.errorLines().empty()) << app.program.transcript();
}

// All three builds put the near plane at 1 at the start.
TEST_P(CubeViewer, StartsInPerspectiveWithTheFrontFaceAQuarterWide)
{
    expectPicture(500, 520, View::Perspective, "start");
}

// Each key's line carries the pointer position in the top-level window,
// also with the pointer over the slider (columns 10 to 489, rows 0 to 19),
// whose keys the viewer takes as its own.
TEST_P(CubeViewer, KeysChooseTheProjection)
{
    struct Step {
        const char *keysym;  // as XTest types it
        char printed;        // the character in the line
        int x, y;            // pointer, window pixels
        View after;
    } steps[] = {
        {"o", 'o', 250, 270, View::Parallel},
        {"p", 'p', 12, 34, View::Perspective},
        {"O", 'O', 499, 519, View::Parallel},     // bottom-right pixel
        {"P", 'P', 3, 5, View::Perspective},      // beside the slider
        {"x", 'x', 100, 400, View::Perspective},  // no change
        {"o", 'o', 250, 20, View::Parallel},      // first row below the slider
        {"Escape", '\x1b', 250, 270, View::Parallel},  // no change, no exit
        {"space", ' ', 495, 10, View::Parallel},  // right of the slider
        {"p", 'p', 0, 519, View::Perspective},
        {"o", 'o', 250, 10, View::Parallel},      // over the slider
        {"p", 'p', 10, 0, View::Perspective},     // its top-left pixel
        {"O", 'O', 489, 19, View::Parallel},      // its bottom-right pixel
        {"x", 'x', 33, 10, View::Parallel},       // over its knob: no change
        {"P", 'P', 100, 5, View::Perspective},
    };
    expectPicture(500, 520, View::Perspective, "start");
    for (const Step &step : steps) {
        SCOPED_TRACE(std::string("key ") + step.keysym);
        ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, step.x, step.y));
        ASSERT_TRUE(e2e::typeKey(app.dpy, step.keysym));
        EXPECT_EQ(keyboardLine(step.printed, step.x, step.y), nextLine());
        expectPicture(500, 520, step.after, step.keysym);
        ASSERT_TRUE(app.program.running()) << app.program.describeExit();
    }
    EXPECT_TRUE(app.program.quietFor(0.2)) << app.program.transcript();
}

// The slider is laid out again and the picture stretches with the window.
TEST_P(CubeViewer, ResizeLaysTheSliderOutAgain)
{
    expectPicture(500, 520, View::Perspective, "start");
    e2e::resizeWindow(app.dpy, app.window, 300, 400);
    EXPECT_EQ(e2e::reshapeLine(300, 400), nextLine());

    e2e::Rect top;
    ASSERT_TRUE(e2e::windowRect(app.dpy, app.window, &top));
    EXPECT_EQ(300, top.width);
    EXPECT_EQ(400, top.height);
    std::vector<Window> subs = e2e::subWindows(app.dpy, app.window);
    ASSERT_EQ(1u, subs.size());
    e2e::Rect slider;
    EXPECT_TRUE(e2e::waitRect(app.dpy, subs[0], sliderRect(300), e2e::kTimeout, &slider))
        << "slider sub-window is " << e2e::describe(slider) << ", wanted "
        << e2e::describe(sliderRect(300));
    expectPicture(300, 400, View::Perspective, "300x400");

    ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, 150, 210));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "o"));
    EXPECT_EQ(keyboardLine('o', 150, 210), nextLine());
    expectPicture(300, 400, View::Parallel, "300x400-parallel");

    // Over the slider laid out again: its right end is now column 289.
    ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, 289, 10));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "p"));
    EXPECT_EQ(keyboardLine('p', 289, 10), nextLine());
    expectPicture(300, 400, View::Perspective, "300x400-over-the-slider");
}

// Down to 1 x 1 and back: one reshape line per size, the slider laid out
// each time (never narrower than 1 px), and the program still answers.
TEST_P(CubeViewer, SurvivesSizesDownToOnePixel)
{
    const int sizes[][2] = {
        {1, 1},    // the smallest X window
        {2, 2},
        {19, 19},  // viewport height below zero
        {20, 20},  // viewport height zero; slider width zero
        {21, 21},  // slider 1 px wide
        {48, 48},  // slider length 28, knob track empty
        {49, 49},
        {50, 50},
        {69, 69},  // slider length 49: no travel
        {500, 520},
    };
    std::vector<Window> subs = e2e::subWindows(app.dpy, app.window);
    ASSERT_EQ(1u, subs.size());
    for (const auto &size : sizes) {
        int w = size[0], h = size[1];
        SCOPED_TRACE("window " + std::to_string(w) + " x " + std::to_string(h));
        e2e::resizeWindow(app.dpy, app.window, w, h);
        ASSERT_EQ(e2e::reshapeLine(w, h), nextLine()) << app.program.transcript();
        e2e::Rect slider;
        EXPECT_TRUE(e2e::waitRect(app.dpy, subs[0], sliderRect(w), e2e::kTimeout, &slider))
            << "slider sub-window is " << e2e::describe(slider) << ", wanted "
            << e2e::describe(sliderRect(w));
        ASSERT_TRUE(app.program.running()) << app.program.describeExit() << "\n"
                                           << app.program.transcript();
    }
    expectPicture(500, 520, View::Perspective, "back-to-500x520");
    ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, 250, 270));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "x"));
    EXPECT_EQ(keyboardLine('x', 250, 270), nextLine());
    EXPECT_TRUE(app.program.running()) << app.program.describeExit();
    EXPECT_TRUE(app.program.errorLines().empty()) << app.program.transcript();
}

// A press on the knob (at fraction 0 it covers x 3 to 45 of the slider,
// 13 to 55 of the window) prints the slider line at once, into the pipe,
// while the program runs: not only when it ends and its buffer is flushed.
TEST_P(CubeViewer, SliderLineReachesThePipeAtOnce)
{
    std::vector<Window> subs = e2e::subWindows(app.dpy, app.window);
    ASSERT_EQ(1u, subs.size());
    ASSERT_TRUE(e2e::waitRect(app.dpy, subs[0], sliderRect(500), e2e::kTimeout));
    ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, 33, 10));
    e2e::pressButton(app.dpy, 1);
    e2e::Line line;
    bool got = app.program.waitLine("We got a \"slider(0.000000)\" event",
                                    e2e::kTimeout, &line);
    bool running = app.program.running();
    e2e::releaseButton(app.dpy, 1);
    EXPECT_TRUE(got) << app.program.transcript();
    EXPECT_TRUE(running) << app.program.describeExit();
}

INSTANTIATE_TEST_SUITE_P(Builds, CubeViewer, ::testing::ValuesIn(builds),
                         [](const ::testing::TestParamInfo<Build> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace
