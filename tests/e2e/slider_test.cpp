// Sliders under real input: their look pixel by pixel, hover, presses,
// drags, paging with auto-repeat and the wheel, on the cube viewers'
// horizontal slider and on a test client's vertical one; and the cube
// following the slider in each of the three near-plane builds.
//
// Two coordinate systems meet here. The rig works in X's: pixels of the
// top-level window, y growing downward. A slider draws in its own: pixels
// of its sub-window from the bottom-left corner, y growing upward. Along
// the axis means a column (horizontal slider) or a row from the bottom
// (vertical slider); the knob and its length are counted there.

#include "cube_picture.h"
#include "rig.h"
#include "slider_look.h"

#include <stdio.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace {

// ---- a program with one slider ----

// Where the pointer goes to rest: in the scene, off every slider.
const int kRestX = 250, kRestY = 270;

// Across the slider: its middle.
const int kMiddle = std::numeric_limits<int>::min();

// A running program with one slider, and what the tests say to it.
struct Session {
    e2e::App app;
    std::string event;     // the update line's name: slider, vertical
    bool vertical = false;
    e2e::Rect sub;         // the slider's sub-window, window coordinates
    Window subWindow = 0;
    // The fraction the program was last told, and the knob it rests at:
    // an event that leaves the knob there reports that fraction again.
    double told = 0;
    int restKnob = 0;

    int length() const { return vertical ? sub.height : sub.width; }
    int thickness() const { return vertical ? sub.width : sub.height; }

    // The program at path, whose one slider is made at fraction made.
    ::testing::AssertionResult start(const std::string &path, const std::string &name,
                                     bool isVertical, const e2e::Rect &rect, double made)
    {
        event = name;
        vertical = isVertical;
        told = made;
        std::string error;
        if (!e2e::launch(&app, path, {}, &error))
            return ::testing::AssertionFailure() << error;
        std::vector<Window> subs = e2e::subWindows(app.dpy, app.window);
        if (subs.size() != 1)
            return ::testing::AssertionFailure()
                   << path << " has " << subs.size() << " sub-windows, wanted 1";
        subWindow = subs[0];
        return placed(rect);
    }

    // Waits until the sub-window is at rect and takes it as the slider's;
    // its knob rests where the fraction told falls on it.
    ::testing::AssertionResult placed(const e2e::Rect &rect)
    {
        e2e::Rect seen;
        if (!e2e::waitRect(app.dpy, subWindow, rect, e2e::kTimeout, &seen))
            return ::testing::AssertionFailure()
                   << "the slider's sub-window is " << e2e::describe(seen)
                   << ", wanted " << e2e::describe(rect);
        sub = rect;
        restKnob = (int)((length() - 49) * told + 23);
        return ::testing::AssertionSuccess();
    }

    // The fraction of a knob position, and the line that reports it.
    double fraction(int knob) const
    {
        return e2e::knobFraction(knob, length());
    }
    std::string lineOf(int knob) const
    {
        char line[80];
        snprintf(line, sizeof line, "We got a \"%s(%f)\" event", event.c_str(),
                 fraction(knob));
        return line;
    }

    // The window pixel of the slider's pixel `along` its axis and `across`
    // it, both in the slider's own system; either may lie outside it.
    void windowPoint(int along, int across, int *x, int *y) const
    {
        if (across == kMiddle)
            across = thickness() / 2;
        int column = vertical ? across : along;
        int row = vertical ? along : across;
        *x = sub.x + column;
        *y = sub.y + sub.height - 1 - row;
    }
    bool pointAt(int along, int across = kMiddle)
    {
        int x, y;
        windowPoint(along, across, &x, &y);
        return e2e::movePointer(app.dpy, app.window, x, y);
    }
    bool pointWindow(int x, int y) { return e2e::movePointer(app.dpy, app.window, x, y); }
    bool rest() { return pointWindow(kRestX, kRestY); }

    // The next printed line is want.
    ::testing::AssertionResult nextLineIs(const std::string &want)
    {
        return e2e::nextLineIs(app.program, want);
    }
    // The next line reports the knob at knob: the fraction last told if
    // the knob rests where it was, its own otherwise.
    ::testing::AssertionResult reports(int knob)
    {
        if (knob != restKnob) {
            told = fraction(knob);
            restKnob = knob;
        }
        char line[80];
        snprintf(line, sizeof line, "We got a \"%s(%f)\" event", event.c_str(), told);
        return nextLineIs(line);
    }

    // Nothing printed for the given time.
    ::testing::AssertionResult quiet(double seconds)
    {
        return e2e::staysQuiet(app.program, seconds);
    }

    // Waits until the slider shows the knob at knob, lit or not, then
    // checks every pixel of it.
    ::testing::AssertionResult showsKnob(int knob, bool lit)
    {
        return e2e::showsKnob(app.dpy, app.window, sub, vertical, knob, lit);
    }

    // A press and release of an X button (1 left, 2 middle, 3 right) at
    // the slider's pixel along, expecting the knob's line at knob; the
    // release prints nothing.
    ::testing::AssertionResult click(int along, int button, int knob)
    {
        if (!pointAt(along))
            return ::testing::AssertionFailure() << "cannot move the pointer";
        e2e::pressButton(app.dpy, button);
        ::testing::AssertionResult result = reports(knob);
        e2e::releaseButton(app.dpy, button);
        return result;
    }
};

// ---- the cube viewers' scene ----

struct Build {
    const char *name;
    const char *path;
    double (*zNear)(double centerOfCube);
};

void PrintTo(const Build &build, std::ostream *os) { *os << build.path; }

double fixedNear(double) { return 1.0; }
double trackingNear(double centre) { return centre - 2.0; }
double halfwayNear(double centre) { return (centre - 1.0) * 0.5; }

const Build builds[] = {
    {"fixed", CUBE_NEAR_FIXED, fixedNear},           // 1
    {"tracking", CUBE_NEAR_TRACKING, trackingNear},  // 1 in front of the cube
    {"halfway", CUBE_NEAR_HALFWAY, halfwayNear},     // halfway to the front face
};

// The cube viewers' slider: x 10, y 0, width -10, height 20 in the
// 500 x 520 window; fraction 0, so the knob at 23.
const e2e::Rect kCubeSlider = {10, 0, 480, 20};

// The scene's viewport is 500 x 500 below the slider strip: window rows 20
// to 519. The cube's centre lies on its centre, x 250, y 270.
const int kViewport = 500, kCentreRow = 270, kCentreColumn = 250;
const double kSpanTolerance = 2;  // px

// The centres of the runs of cube pixels along window row (horizontal) or
// column `at`, from pixel from to end - 1.
std::vector<double> cubeLines(const e2e::Image &image, bool horizontal, int at,
                              int from, int end)
{
    return e2e::profile(image, horizontal, at, from, end).runs;
}

// The perspective picture of the cube at a slider fraction: along the
// centre row and the centre column the front face spans
// zNear / (2 (centerOfCube - 1)) of the viewport and the back face
// zNear / (2 (centerOfCube + 1)). When the two lie within a few pixels of
// each other their lines may merge, and only the outer span is checked.
::testing::AssertionResult showsCube(const e2e::Image &image, const Build &build,
                                     double fraction)
{
    double centre = 50 * fraction + 3;
    double zNear = build.zNear(centre);
    double front = kViewport * zNear / (2 * (centre - 1));
    double back = kViewport * zNear / (2 * (centre + 1));
    bool apart = front - back >= 6;
    struct Axis {
        const char *name;
        bool horizontal;
        int at, from, end;
    } axes[] = {
        {"row", true, kCentreRow, 0, kViewport},
        {"column", false, kCentreColumn, 20, 20 + kViewport},
    };
    for (const Axis &axis : axes) {
        std::vector<double> lines =
            cubeLines(image, axis.horizontal, axis.at, axis.from, axis.end);
        std::ostringstream where;
        where << build.name << " rule at fraction " << fraction << ", along "
              << axis.name << " " << axis.at << " of " << image.source
              << ": cube lines at " << e2e::listOf(lines) << "; wanted the front face "
              << front << " px wide and the back face " << back << " px (+-"
              << kSpanTolerance << ")";
        if (lines.size() < 2 || lines.size() > 4 || (apart && lines.size() != 4))
            return ::testing::AssertionFailure() << where.str();
        double seenFront = lines.back() - lines.front();
        if (std::abs(seenFront - front) > kSpanTolerance)
            return ::testing::AssertionFailure() << where.str();
        if (lines.size() == 4 && std::abs(lines[2] - lines[1] - back) > kSpanTolerance)
            return ::testing::AssertionFailure() << where.str();
    }
    return ::testing::AssertionSuccess();
}

// ---- the vertical test client ----

// x -1, y 30, width 20, height -10 in the 500 x 520 window, fraction 0.5:
// columns 480 to 499, rows 30 to 509; length 480, knob 238 (238.5
// truncated).
const e2e::Rect kVerticalSlider = {480, 30, 20, 480};

// ---- the same behaviour on both orientations ----

struct Subject {
    const char *name;
    const char *path;
    const char *event;  // the update line's name
    bool vertical;
    e2e::Rect sub;      // in the 500 x 520 window
    int knob;           // at the start
    int end;            // end of travel
    double made;        // the fraction it is made with
};

void PrintTo(const Subject &subject, std::ostream *os) { *os << subject.name; }

const Subject subjects[] = {
    {"horizontal", CUBE_NEAR_FIXED, "slider", false, kCubeSlider,
     e2e::knobAt(0.0, 480), 480 - e2e::kTrackEnd, 0.0},
    {"vertical", VEXI_TEST_VERTICAL, "vertical", true, kVerticalSlider,
     e2e::knobAt(0.5, 480), 480 - e2e::kTrackEnd, 0.5},
};

class Slider : public ::testing::TestWithParam<Subject> {
protected:
    void SetUp() override
    {
        const Subject &s = GetParam();
        ASSERT_TRUE(session.start(s.path, s.event, s.vertical, s.sub, s.made));
        ASSERT_TRUE(session.rest());
    }
    void TearDown() override
    {
        EXPECT_TRUE(session.app.program.running()) << session.app.program.describeExit();
        EXPECT_TRUE(session.app.program.errorLines().empty())
            << session.app.program.transcript();
    }
    Session session;
};

// A drag from the knob's own pixel to another one puts the knob there:
// press, one motion, release.
::testing::AssertionResult dragKnob(Session *s, int from, int to)
{
    if (!s->pointAt(from))
        return ::testing::AssertionFailure() << "cannot move the pointer";
    e2e::pressButton(s->app.dpy, 1);
    ::testing::AssertionResult result = s->reports(from);
    if (result) {
        s->pointAt(to);
        result = s->reports(to);
    }
    e2e::releaseButton(s->app.dpy, 1);
    return result;
}

// Every pixel of the slider at the start of travel, in the middle and at
// both ends, with the pointer off the knob and on it.
TEST_P(Slider, LooksAsDrawnPixelByPixel)
{
    const int end = GetParam().end;
    int knob = GetParam().knob;
    const int places[] = {
        knob,  // the start
        137,   // somewhere in the middle
        end,   // end of travel: the knob ends 3 px inside the trough
        23,    // start of travel: the knob starts 3 px inside
    };
    for (int place : places) {
        SCOPED_TRACE("knob at " + std::to_string(place));
        if (place != knob) {
            ASSERT_TRUE(dragKnob(&session, knob, place));
            knob = place;
        }
        ASSERT_TRUE(session.rest());
        EXPECT_TRUE(session.showsKnob(knob, false));
        ASSERT_TRUE(session.pointAt(knob + 1));
        EXPECT_TRUE(session.showsKnob(knob, true));
    }
}

// The highlight covers exactly the pixels the knob is drawn on (knob - 20
// to knob + 22 along the axis), and ends when the pointer leaves the
// slider, into the scene or out of the program's window.
TEST_P(Slider, HoverLightsTheKnobWhereItIsDrawn)
{
    const int knob = GetParam().knob;
    const int kScene = -10;  // across: beside the slider, in the scene
    // Across beyond the slider's far side, which is the window's edge
    // (top for the horizontal slider, right for the vertical one).
    const int kAway = 25;
    struct Step {
        const char *what;
        int along;   // from the knob
        int across;  // kMiddle, or a pixel across the slider
        bool lit;
    } steps[] = {
        {"on the knob", 0, kMiddle, true},            // its position
        {"its first pixel", -20, kMiddle, true},      // knob - 20
        {"the trough before it", -21, kMiddle, false},
        {"its last pixel", 22, kMiddle, true},        // knob + 22
        {"the trough after it", 23, kMiddle, false},  // knob + 23
        {"its face", 5, 10, true},
        {"its edge across", 0, 3, true},              // its outermost strip
        {"into the scene", 0, kScene, false},         // the entry callback
        {"back on the knob", 10, kMiddle, true},
        {"out of the window", 0, kAway, false},       // onto the root window
        {"back again", -5, kMiddle, true},
        {"far along the trough", 200, kMiddle, false},  // passive motion
    };
    EXPECT_TRUE(session.showsKnob(knob, false)) << "at rest in the scene";
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(knob + step.along >= 0 && knob + step.along < session.length())
            << "the pixel must lie along the slider";
        ASSERT_TRUE(session.pointAt(knob + step.along, step.across));
        EXPECT_TRUE(session.showsKnob(knob, step.lit));
    }
    EXPECT_TRUE(session.quiet(0.1)) << "hover prints nothing";
}

// A press anywhere on the knob as drawn reports the unchanged fraction; a
// press one pixel beyond either end pages that way. Every button does it,
// and no release prints anything or leaves a repeat running.
TEST_P(Slider, PressesOnTheKnobAndBesideIt)
{
    const int length = session.length();
    struct Step {
        int along;   // from the knob
        int button;  // X button
        int side;    // what it does: 0 starts a drag, -1 / +1 pages
    } steps[] = {
        {-20, 1, 0},   // first pixel
        {22, 3, 0},    // last pixel, right button
        {23, 2, +1},   // the trough right after, middle button
        {0, 1, 0},     // the knob's position, now a page further
        {-21, 1, -1},  // the trough right before
        {22, 1, 0},    // last pixel, after paging back
        {-20, 2, 0},   // first pixel, middle button
    };
    int knob = GetParam().knob;
    for (const Step &step : steps) {
        SCOPED_TRACE("button " + std::to_string(step.button) + " at knob " +
                     std::to_string(knob) + " + " + std::to_string(step.along));
        ASSERT_TRUE(knob + step.along >= 0 && knob + step.along < length)
            << "the pixel must lie along the slider";
        int after = step.side ? e2e::pagedKnob(knob, step.side, length) : knob;
        ASSERT_TRUE(session.click(knob + step.along, step.button, after));
        knob = after;
        EXPECT_TRUE(session.quiet(step.side ? 0.7 : 0.2))
            << "the release prints nothing and stops the paging";
        ASSERT_TRUE(session.rest());
        EXPECT_TRUE(session.showsKnob(knob, false));
    }
}

// The knob is lit exactly while the pointer is over it, also when a page
// or a wheel notch moves it under a pointer that stays where it is: no
// motion follows a press, a release or a notch on X, and the picture must
// not wait for one.
TEST_P(Slider, TheHighlightFollowsTheKnobUnderAStillPointer)
{
    const int length = session.length();
    const int start = GetParam().knob;
    const int pointer = start + 40;  // off the knob, which ends at start + 22
    struct Step {
        const char *what;
        int button;  // X button: 1 a trough press, 5 wheel down, 4 up
        int side;
    } steps[] = {
        {"a page brings the knob under the pointer", 1, +1},
        {"a notch takes it away", 5, -1},
        {"a notch brings it back", 4, +1},
    };
    ASSERT_TRUE(session.pointAt(pointer));
    EXPECT_TRUE(session.showsKnob(start, false));
    int knob = start;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        knob = e2e::pagedKnob(knob, step.side, length);
        bool over = knob - 20 <= pointer && pointer <= knob + 22;
        ASSERT_EQ(step.side > 0, over) << "the pointer at " << pointer
                                       << ", the knob at " << knob;
        e2e::clickButton(session.app.dpy, step.button);
        ASSERT_TRUE(session.reports(knob));
        EXPECT_TRUE(session.showsKnob(knob, over));
        EXPECT_TRUE(session.quiet(step.button == 1 ? 0.7 : 0.1))
            << "the release prints nothing and stops the paging";
    }
}

// Each trough press starts its own repeat 500 ms later: a chain armed by
// an earlier press, released, does not step the knob for the held one.
TEST_P(Slider, EachTroughPressRestartsTheRepeatDelay)
{
    const int length = session.length();
    const int start = GetParam().knob;
    const int along = start + 100;  // after the knob for both presses
    const int first = e2e::pagedKnob(start, +1, length);
    const int second = e2e::pagedKnob(first, +1, length);
    ASSERT_EQ(e2e::knobSide(along, start), 1) << "the first press on the trough";
    ASSERT_EQ(e2e::knobSide(along, first), 1) << "the second press on the trough";
    ASSERT_LT(second, length - e2e::kTrackEnd) << "room for the repeat to step";
    ASSERT_TRUE(session.click(along, 1, first));
    EXPECT_TRUE(session.quiet(0.25)) << "the released press does not repeat";

    e2e::pressButton(session.app.dpy, 1);
    e2e::Line pressed, repeated;
    bool got = session.app.program.nextLine(&pressed, e2e::kTimeout) &&
               session.app.program.nextLine(&repeated, e2e::kTimeout);
    e2e::releaseButton(session.app.dpy, 1);
    ASSERT_TRUE(got) << session.app.program.transcript();
    EXPECT_EQ(session.lineOf(second), pressed.text);
    EXPECT_EQ(session.lineOf(e2e::pagedKnob(second, +1, length)), repeated.text);
    EXPECT_GE(repeated.at - pressed.at, 0.4)
        << "first repeat, s after the held press's line\n"
        << session.app.program.transcript();
}

INSTANTIATE_TEST_SUITE_P(Orientations, Slider, ::testing::ValuesIn(subjects),
                         [](const ::testing::TestParamInfo<Subject> &info) {
                             return std::string(info.param.name);
                         });

// ---- the cube viewers: the scene follows the slider ----

class CubeSlider : public ::testing::TestWithParam<Build> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(session.start(GetParam().path, "slider", false, kCubeSlider, 0.0));
        ASSERT_TRUE(session.rest());
        ASSERT_TRUE(showsCubeAt(0.0)) << "at the start";
    }
    void TearDown() override
    {
        EXPECT_TRUE(session.app.program.running()) << session.app.program.describeExit();
        EXPECT_TRUE(session.app.program.errorLines().empty())
            << session.app.program.transcript();
    }

    // Waits until the scene shows the cube at the fraction; no input is
    // sent meanwhile.
    ::testing::AssertionResult showsCubeAt(double fraction)
    {
        e2e::Image image;
        e2e::waitImage(session.app.dpy, session.app.window, e2e::Rect(),
                       [&](const e2e::Image &i) {
                           return (bool)showsCube(i, GetParam(), fraction);
                       },
                       &image, e2e::kTimeout);
        ::testing::AssertionResult result = showsCube(image, GetParam(), fraction);
        if (!result)
            result << "; screenshot " << e2e::saveArtifact(image, "scene");
        return result;
    }

    Session session;
};

// Each motion of a drag prints the knob's fraction, the knob moving by the
// pointer's travel along x (y does not matter), only while the pointer is
// inside the drag window 3 < x < 474, and the cube follows at once.
TEST_P(CubeSlider, DragPrintsEachFractionAndTheCubeFollows)
{
    const int end = 480 - e2e::kTrackEnd;  // the end of travel, the model's
    struct Step {
        int along;  // pointer x in the slider (window x - 10)
        int y;      // pointer y in the window
        int knob;   // after the motion
        bool scene; // check the cube
    } steps[] = {
        {24, 10, 24, false},     // one pixel
        {238, 10, 238, true},    // 215/431, near the middle
        {300, 300, 300, false},  // down into the scene: still dragging
        {473, 10, end, true},    // 473, clamped to the end of travel
        {480, 10, end, false},   // beside the slider: outside the drag window
        {400, 10, end - 73, false},  // back by 73 from 473, where the pointer was
        {2, 10, end - 73, false},    // outside the drag window
        {-30, 10, end - 73, false},  // out of the program's window
        {100, 10, end - 373, true},  // back by 300 from 400
    };
    ASSERT_TRUE(session.pointAt(23));
    e2e::pressButton(session.app.dpy, 1);
    ASSERT_TRUE(session.nextLineIs("We got a \"slider(0.000000)\" event"))
        << "the press on the knob";
    for (const Step &step : steps) {
        SCOPED_TRACE("pointer at slider x " + std::to_string(step.along));
        ASSERT_TRUE(session.pointWindow(kCubeSlider.x + step.along, step.y));
        ASSERT_TRUE(session.reports(step.knob));
        if (step.scene) {
            EXPECT_TRUE(showsCubeAt(session.fraction(step.knob)));
        }
    }
    e2e::releaseButton(session.app.dpy, 1);
    EXPECT_TRUE(session.quiet(0.3)) << "the release prints nothing";
}

// A press on the trough moves the knob one page step (the model's), and
// the cube follows with no further event: the release redraws nothing.
// Two pages back after two forward reach the start again.
TEST_P(CubeSlider, TroughPressPagesOneStepAndTheCubeFollows)
{
    struct Step {
        int along;  // pointer x in the slider
        int side;   // the side it pages toward
    } steps[] = {
        {300, +1},
        {300, +1},
        {10, -1},
        {10, -1},
    };
    int knob = e2e::kTrackStart;
    for (const Step &step : steps) {
        SCOPED_TRACE("press at slider x " + std::to_string(step.along));
        ASSERT_EQ(e2e::knobSide(step.along, knob), step.side)
            << "the press must be on the trough, on the side the knob goes";
        knob = e2e::pagedKnob(knob, step.side, 480);
        ASSERT_TRUE(session.click(step.along, 1, knob));
        EXPECT_TRUE(showsCubeAt(session.fraction(knob)));
        EXPECT_TRUE(session.quiet(0.1));
    }
    EXPECT_EQ(knob, e2e::kTrackStart);
}

// Seconds between the lines of a run; the median of the intervals.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// A held trough press pages again about 500 ms later, then about every
// 20 ms, on past the pointer to the end of travel, and stops there while
// the button is still down; then the same back to the start.
TEST_P(CubeSlider, HeldPressRepeatsToTheEndOfTravelThenStops)
{
    struct Run {
        const char *what;
        int along;  // pointer x in the slider
        int from;   // knob before the press
        int side;
        int to;     // end of travel
    } runs[] = {
        {"forward", 300, e2e::kTrackStart, +1, 480 - e2e::kTrackEnd},
        {"back", 100, 480 - e2e::kTrackEnd, -1, e2e::kTrackStart},
    };
    for (const Run &run : runs) {
        SCOPED_TRACE(run.what);
        std::vector<int> knobs = e2e::pagesToEnd(run.from, run.side, 480);
        ASSERT_EQ(e2e::knobSide(run.along, run.from), run.side)
            << "the press must be on the trough, on the side of the run";
        ASSERT_GE(knobs.size(), 3u) << "a press and at least two repeats to time";
        ASSERT_TRUE(session.pointAt(run.along));
        e2e::pressButton(session.app.dpy, 1);
        std::vector<double> at;
        for (int k : knobs) {
            e2e::Line line;
            bool got = session.app.program.nextLine(&line, e2e::kTimeout);
            ASSERT_TRUE(got && line.text == session.lineOf(k))
                << "wanted " << session.lineOf(k) << " as line " << at.size() + 1
                << " of the run\n"
                << session.app.program.transcript();
            at.push_back(line.at);
        }
        EXPECT_TRUE(showsCubeAt(session.fraction(run.to))) << "while still held";
        EXPECT_TRUE(session.showsKnob(run.to, false)) << "while still held";
        EXPECT_TRUE(session.quiet(0.5)) << "nothing after the end of travel";
        e2e::releaseButton(session.app.dpy, 1);
        EXPECT_TRUE(session.quiet(0.2)) << "the release prints nothing";

        double first = at[1] - at[0];
        EXPECT_GE(first, 0.4) << "first repeat, s after the press's line";
        EXPECT_LE(first, 1.5) << "first repeat, s after the press's line";
        std::vector<double> intervals;
        for (size_t i = 2; i < at.size(); i++)
            intervals.push_back(at[i] - at[i - 1]);
        EXPECT_GE(median(intervals), 0.010) << "median of the later intervals, s";
        EXPECT_LE(median(intervals), 0.100) << "median of the later intervals, s";
    }
}

// The wheel pages one step per notch: X button 4 (up) forward, 5 (down)
// back, wherever the pointer is on the slider; the cube follows; no notch
// repeats, and the knob's highlight stays as it was.
TEST_P(CubeSlider, WheelPagesOneStepPerNotch)
{
    // X button 4 pages forward, 5 back, each a page of the model's: two
    // forward, two back to the start, once more at the start (reported
    // again), forward again and back.
    const int buttons[] = {4, 4, 5, 5, 5, 4, 5};
    const int start = e2e::kTrackStart, pointer = 40;
    ASSERT_EQ(e2e::knobSide(pointer, start), 0) << "the pointer must be on the knob";
    ASSERT_TRUE(session.pointAt(pointer));
    EXPECT_TRUE(session.showsKnob(start, true));
    int knob = start;
    for (int button : buttons) {
        knob = e2e::pagedKnob(knob, button == 4 ? +1 : -1, 480);
        SCOPED_TRACE("button " + std::to_string(button) + " to knob " +
                     std::to_string(knob));
        e2e::clickButton(session.app.dpy, button);
        ASSERT_TRUE(session.reports(knob));
        EXPECT_TRUE(showsCubeAt(session.fraction(knob)));
    }
    ASSERT_EQ(knob, start) << "the notches must end at the start";
    EXPECT_TRUE(session.quiet(0.8)) << "no repeat";
    EXPECT_TRUE(session.showsKnob(knob, true));
}

INSTANTIATE_TEST_SUITE_P(Builds, CubeSlider, ::testing::ValuesIn(builds),
                         [](const ::testing::TestParamInfo<Build> &info) {
                             return std::string(info.param.name);
                         });

// ---- the vertical slider of the test client ----

class VerticalSlider : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            session.start(VEXI_TEST_VERTICAL, "vertical", true, kVerticalSlider, 0.5));
        ASSERT_TRUE(session.rest());
    }
    void TearDown() override
    {
        EXPECT_TRUE(session.app.program.running()) << session.app.program.describeExit();
        EXPECT_TRUE(session.app.program.errorLines().empty())
            << session.app.program.transcript();
    }

    // Height of the client's bar: blue rows up from the window's bottom in
    // column 50.
    static int barHeight(const e2e::Image &image)
    {
        int rows = 0;
        for (int y = image.top + image.height - 1; y >= image.top; y--) {
            if (!e2e::isCubeInk(image.at(50, y)))
                break;
            rows++;
        }
        return rows;
    }

    // Waits until the scene's bar shows the knob's fraction.
    ::testing::AssertionResult sceneShows(int knob)
    {
        int want = (int)(400 * session.fraction(knob));
        e2e::Image image;
        e2e::waitImage(session.app.dpy, session.app.window, e2e::Rect(),
                       [&](const e2e::Image &i) {
                           return std::abs(barHeight(i) - want) <= 1;
                       },
                       &image, e2e::kTimeout);
        if (std::abs(barHeight(image) - want) <= 1)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the scene's bar is " << barHeight(image) << " px high, wanted "
               << want << " +-1 (knob " << knob << "); screenshot "
               << e2e::saveArtifact(image, "scene");
    }

    Session session;
};

// Upward raises the fraction. The knob follows the pointer's travel along
// the rows, only while the pointer's converted y (row from the bottom,
// plus one) lies inside the drag window 3 < y < 474; x does not matter.
// The window's rows: row r of the slider is window y 509 - r.
TEST_F(VerticalSlider, DragUpRaisesTheFraction)
{
    // The ends of travel and the knob at fraction 0.5, the model's.
    const int start = e2e::kTrackStart, end = 480 - e2e::kTrackEnd;
    const int half = e2e::knobAt(0.5, 480);
    struct Step {
        int x, y;  // pointer, window pixels
        int knob;  // after the motion
    } steps[] = {
        {490, 261, half + 10},   // up 10 rows
        {300, 100, half + 171},  // into the scene, up 161
        {490, 40, end},         // row 469: clamped at the end of travel
        {490, 35, end},         // row 474, converted 475: outside the drag window
        {490, 400, end - 360},  // row 109: down 360 from row 469
        {490, 509, end - 360},  // the bottom row, converted 1: outside
        {490, 600, end - 360},  // below the program's window
        {490, 480, start},      // row 29: down 80 from row 109, clamped
        {490, 470, start + 10},  // up 10
    };
    ASSERT_TRUE(session.pointAt(half));
    e2e::pressButton(session.app.dpy, 1);
    // The press on the knob moves nothing: the fraction it was made with,
    // not the one its pixel reads back.
    ASSERT_TRUE(session.nextLineIs("We got a \"vertical(0.500000)\" event"))
        << "the press on the knob";
    for (const Step &step : steps) {
        SCOPED_TRACE("pointer at (" + std::to_string(step.x) + ", " +
                     std::to_string(step.y) + ")");
        ASSERT_TRUE(session.pointWindow(step.x, step.y));
        ASSERT_TRUE(session.reports(step.knob));
    }
    EXPECT_TRUE(sceneShows(33));
    e2e::releaseButton(session.app.dpy, 1);
    EXPECT_TRUE(session.quiet(0.3)) << "the release prints nothing";
    ASSERT_TRUE(session.rest());
    EXPECT_TRUE(session.showsKnob(33, false));
}

// A press on the trough above the knob pages it up, below it down, by the
// model's page; the wheel pages likewise; the client's scene follows each
// step at once.
TEST_F(VerticalSlider, PagesAboveAndBelowAndTheSceneFollows)
{
    enum Action { Press, WheelUp, WheelDown };
    const int kOnTheKnob = -1;  // a row: the knob's own
    struct Step {
        const char *what;
        Action action;
        int row;   // pointer, slider row from the bottom
        int side;  // where that is: -1 below the knob, 0 on it, +1 above
    } steps[] = {
        {"press above", Press, 400, +1},
        {"press below", Press, 100, -1},
        {"wheel up", WheelUp, 400, +1},
        {"wheel down", WheelDown, kOnTheKnob, 0},
        {"press below", Press, 30, -1},  // near the bottom
        {"press above", Press, 470, +1},  // near the top
    };
    const int length = 480;
    int knob = e2e::knobAt(0.5, length);
    EXPECT_TRUE(sceneShows(knob)) << "at the start";
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        int row = step.row == kOnTheKnob ? knob : step.row;
        ASSERT_EQ(e2e::knobSide(row, knob), step.side) << "knob " << knob;
        knob = e2e::pagedKnob(knob, step.action == Press ? step.side
                                    : step.action == WheelUp ? +1
                                                             : -1,
                              length);
        if (step.action == Press) {
            ASSERT_TRUE(session.click(row, 1, knob));
        } else {
            ASSERT_TRUE(session.pointAt(row));
            e2e::clickButton(session.app.dpy, step.action == WheelUp ? 4 : 5);
            ASSERT_TRUE(session.reports(knob));
        }
        EXPECT_TRUE(sceneShows(knob));
        EXPECT_TRUE(session.quiet(step.action == Press ? 0.7 : 0.1))
            << "no repeat after the release";
        ASSERT_TRUE(session.rest());
        EXPECT_TRUE(session.showsKnob(knob, false));
    }
}

// The slider keeps flush with the right edge and 10 px above the bottom:
// its length follows the window's height (height -10 against the parent),
// the knob goes where its fraction falls at each length, and the drag, the page step and the look
// use the new length.
TEST_F(VerticalSlider, ResizeMakesItsLengthFollow)
{
    struct Size {
        int width, height;
        e2e::Rect sub;  // x = width - 20, height = height - 40
    } sizes[] = {
        {500, 400, {480, 30, 20, 360}},
        {400, 600, {380, 30, 20, 560}},  // from the fraction, not from the
                                         // knob at 360 px
    };
    for (const Size &size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        e2e::resizeWindow(session.app.dpy, session.app.window, size.width, size.height);
        ASSERT_TRUE(session.nextLineIs(e2e::reshapeLine(size.width, size.height)));
        ASSERT_TRUE(session.placed(size.sub));
        // at the fraction 0.5 it was created with
        const int knob = e2e::knobAt(0.5, size.sub.height);
        EXPECT_TRUE(session.showsKnob(knob, false));
        ASSERT_TRUE(session.pointAt(knob));
        EXPECT_TRUE(session.showsKnob(knob, true));
        ASSERT_TRUE(session.rest());
    }
    // At length 560, by the model: the end of travel and the page step.
    // Row 550 is converted y 551, inside the drag window (below 560 - 6).
    const int length = 560, end = length - e2e::kTrackEnd;
    const int half = e2e::knobAt(0.5, length);
    ASSERT_LT(550 + 1, 560 - 6);
    ASSERT_TRUE(session.pointAt(half));
    e2e::pressButton(session.app.dpy, 1);
    ASSERT_TRUE(session.reports(half));
    ASSERT_TRUE(session.pointAt(550));
    ASSERT_TRUE(session.reports(end));
    e2e::releaseButton(session.app.dpy, 1);
    ASSERT_EQ(e2e::knobSide(100, end), -1) << "the press must be below the knob";
    const int back = e2e::pagedKnob(end, -1, length);
    ASSERT_TRUE(session.click(100, 1, back));
    EXPECT_TRUE(session.quiet(0.7));
    ASSERT_TRUE(session.pointAt(300));
    ASSERT_NE(e2e::knobSide(300, back), 0) << "the pointer must be off the knob";
    e2e::clickButton(session.app.dpy, 4);
    const int forward = e2e::pagedKnob(back, +1, length);
    ASSERT_TRUE(session.reports(forward));
    ASSERT_TRUE(session.rest());
    EXPECT_TRUE(session.showsKnob(forward, false));
}

}  // namespace
