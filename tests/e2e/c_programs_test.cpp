// The toolkit from C, under real input: the C example (two-sliders.c),
// driven by the mouse and by its own keys, and a C client of two files
// whose sliders are made in one file and laid out from the other.
//
// Window pixels are X's, y down. Along a slider means a column of its
// sub-window (horizontal) or a row counted up from its bottom (vertical);
// the knob's position and the slider's length count there. The knob's
// fraction, and the knob a fraction puts there, are the model's (rig.h).

#include "rig.h"
#include "slider_look.h"

#include <stdio.h>

#include <sstream>

namespace {

// A slider as the test sees it.
struct Slider {
    const char *name;
    bool vertical;
    e2e::Rect sub;  // its sub-window, window pixels
    bool labelled;  // shows a label

    int thickness() const { return vertical ? sub.width : sub.height; }
    // The window pixel at `along` on the slider's middle line.
    void windowPoint(int along, int *x, int *y) const
    {
        int across = thickness() / 2;
        *x = sub.x + (vertical ? across : along);
        *y = sub.y + sub.height - 1 - (vertical ? along : across);
    }
};

struct Client {
    e2e::App app;

    ::testing::AssertionResult nextLineIs(const std::string &want)
    {
        return e2e::nextLineIs(app.program, want);
    }
    ::testing::AssertionResult quiet(double seconds)
    {
        return e2e::staysQuiet(app.program, seconds);
    }

    // The sub-windows, in order of creation, are at the rectangles.
    ::testing::AssertionResult placed(const std::vector<e2e::Rect> &rects)
    {
        std::vector<Window> subs = e2e::subWindows(app.dpy, app.window);
        if (subs.size() != rects.size())
            return ::testing::AssertionFailure() << subs.size() << " sub-windows, wanted "
                                                 << rects.size();
        for (size_t i = 0; i < subs.size(); i++) {
            e2e::Rect seen;
            if (!e2e::waitRect(app.dpy, subs[i], rects[i], e2e::kTimeout, &seen))
                return ::testing::AssertionFailure()
                       << "sub-window " << i << " is " << e2e::describe(seen)
                       << ", wanted " << e2e::describe(rects[i]);
        }
        return ::testing::AssertionSuccess();
    }

    /* Waits until the slider is drawn with its knob at knob, unlit, every
       pixel as the drawing rules have it but a label's, if it has one;
       *ink, if given, its glyph pixels. */
    ::testing::AssertionResult showsKnob(const Slider &slider, int knob,
                                         e2e::Ink *ink = nullptr)
    {
        e2e::Ink seen;
        return e2e::showsLabel(app.dpy, app.window, slider.sub, slider.vertical, knob,
                               false, ink ? ink : &seen, [&](const e2e::Ink &i) {
                                   return (i.count() > 0) == slider.labelled;
                               })
               << " on the " << slider.name << " slider";
    }

    bool pointAt(const Slider &slider, int along)
    {
        int x, y;
        slider.windowPoint(along, &x, &y);
        return e2e::movePointer(app.dpy, app.window, x, y);
    }
    bool pointWindow(int x, int y) { return e2e::movePointer(app.dpy, app.window, x, y); }

    void expectClean()
    {
        EXPECT_TRUE(app.program.running()) << app.program.describeExit();
        EXPECT_TRUE(app.program.errorLines().empty()) << app.program.transcript();
    }
};

// ---- the C example ----

// In its 400 x 300 window: x 10, y -1, width -30, height 20 and x -1,
// y 10, width 20, height -30.
const Slider kHorizontal = {"horizontal", false, {10, 280, 360, 20}, true};  // travel 311
const Slider kVertical = {"vertical", true, {380, 10, 20, 260}, true};       // travel 211

// Where the pointer rests: the scene, off both sliders and the square.
const int kRestX = 150, kRestY = 200;
// On the vertical slider's trough below its starting knob (row 29).
const int kOverVerticalX = 390, kOverVerticalY = 240;

// The example's line for a slider's fraction: "horizontal 0.250000".
std::string exampleLine(const char *name, double fraction)
{
    char line[80];
    snprintf(line, sizeof line, "%s %f", name, fraction);
    return line;
}

class CExample : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        // The example leaves its place to the window manager, and with
        // none GLUT's default puts it 1 px off the screen, out of reach
        // of a grab: GLUT's own -geometry option places it.
        ASSERT_TRUE(e2e::launch(&run.app, TWO_SLIDERS_C, {"-geometry", "+100+150"},
                                &error, "horizontal 0\\.250000"))
            << error;
        ASSERT_TRUE(run.nextLineIs("vertical 0.750000"));
        ASSERT_TRUE(run.placed({kHorizontal.sub, kVertical.sub}));
        ASSERT_TRUE(run.pointWindow(kRestX, kRestY));
        ASSERT_TRUE(run.showsKnob(kHorizontal, 100));  // 311 x 0.25 = 77.75
        ASSERT_TRUE(run.showsKnob(kVertical, 181));    // 211 x 0.75 = 158.25
    }
    void TearDown() override { run.expectClean(); }
    Client run;
};

// + and - move the horizontal knob by 0.1 from the fraction read back,
// clamped at 0; r puts both back. Each key prints the fraction read back
// and no update line, with the pointer in the scene or over either
// slider.
TEST_F(CExample, KeysSetTheKnobAndPrintTheFractionReadBack)
{
    enum Where { Scene, OverVertical, OverHorizontal };
    struct Step {
        Where where;
        const char *key;  // keysym
        const char *line;
        int knob;         // horizontal, afterwards
    } steps[] = {
        {Scene, "plus", "horizontal 0.350000", e2e::knobAt(0.35, 360)},
        {OverVertical, "plus", "horizontal 0.450000", e2e::knobAt(0.45, 360)},
        {OverHorizontal, "minus", "horizontal 0.350000", e2e::knobAt(0.35, 360)},
        {Scene, "minus", "horizontal 0.250000", e2e::knobAt(0.25, 360)},
        {Scene, "minus", "horizontal 0.150000", e2e::knobAt(0.15, 360)},
        {OverHorizontal, "minus", "horizontal 0.050000", e2e::knobAt(0.05, 360)},
        {Scene, "minus", "horizontal 0.000000", e2e::knobAt(0.0, 360)},
        {Scene, "plus", "horizontal 0.100000", e2e::knobAt(0.1, 360)},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(std::string(step.key) + " to " + step.line);
        if (step.where == Scene)
            ASSERT_TRUE(run.pointWindow(kRestX, kRestY));
        else if (step.where == OverVertical)
            ASSERT_TRUE(run.pointWindow(kOverVerticalX, kOverVerticalY));
        else
            ASSERT_TRUE(run.pointAt(kHorizontal, 300));  // the trough, past the knob
        ASSERT_TRUE(e2e::typeKey(run.app.dpy, step.key));
        ASSERT_TRUE(run.nextLineIs(step.line));
        ASSERT_TRUE(run.pointWindow(kRestX, kRestY));
        EXPECT_TRUE(run.showsKnob(kHorizontal, step.knob));
    }
    ASSERT_TRUE(e2e::typeKey(run.app.dpy, "r"));
    ASSERT_TRUE(run.nextLineIs("horizontal 0.250000"));
    ASSERT_TRUE(run.nextLineIs("vertical 0.750000"));
    EXPECT_TRUE(run.showsKnob(kHorizontal, 100));
    EXPECT_TRUE(run.showsKnob(kVertical, 181));
    EXPECT_TRUE(run.quiet(0.3)) << "no update after a key";
}

// A drag, a trough press and the wheel print update's fractions; a key
// then steps from where the mouse left the knob, and r resets both.
TEST_F(CExample, KeysGoOnFromWhereTheMouseLeftTheKnob)
{
    // Drag the horizontal knob from 100 to 250.
    ASSERT_TRUE(run.pointAt(kHorizontal, 100));
    e2e::pressButton(run.app.dpy, 1);
    ASSERT_TRUE(run.nextLineIs("horizontal 0.250000"));  // as made, not 77 / 311
    ASSERT_TRUE(run.pointAt(kHorizontal, 250));
    ASSERT_TRUE(run.nextLineIs("horizontal 0.729904"));  // 227 / 311
    e2e::releaseButton(run.app.dpy, 1);
    ASSERT_TRUE(run.pointWindow(kRestX, kRestY));
    EXPECT_TRUE(run.showsKnob(kHorizontal, 250));

    // One page back.
    const int across = kHorizontal.sub.width, up = kVertical.sub.height;
    ASSERT_EQ(e2e::knobSide(50, 250), -1) << "the press must be before the knob";
    const int paged = e2e::pagedKnob(250, -1, across);
    ASSERT_TRUE(run.pointAt(kHorizontal, 50));
    e2e::pressButton(run.app.dpy, 1);
    ASSERT_TRUE(run.nextLineIs(exampleLine("horizontal", e2e::knobFraction(paged, across))));
    e2e::releaseButton(run.app.dpy, 1);
    ASSERT_TRUE(run.pointWindow(kRestX, kRestY));
    EXPECT_TRUE(run.showsKnob(kHorizontal, paged));

    // + sets the fraction read back plus 0.1.
    const double plus = e2e::knobFraction(paged, across) + 0.1;
    ASSERT_TRUE(e2e::typeKey(run.app.dpy, "plus"));
    ASSERT_TRUE(run.nextLineIs(exampleLine("horizontal", plus)));
    EXPECT_TRUE(run.showsKnob(kHorizontal, e2e::knobAt(plus, across)));

    // The vertical knob: a wheel notch up from 181, then a press on the
    // trough below it.
    const int notched = e2e::pagedKnob(181, +1, up);
    const int below = e2e::pagedKnob(notched, -1, up);
    const int row = kVertical.sub.y + kVertical.sub.height - 1 - kOverVerticalY;
    ASSERT_GT(notched, 181) << "the notch must move the knob";
    ASSERT_EQ(e2e::knobSide(row, notched), -1) << "the press must be below the knob";
    ASSERT_TRUE(run.pointWindow(kOverVerticalX, kOverVerticalY));
    e2e::clickButton(run.app.dpy, 4);
    ASSERT_TRUE(run.nextLineIs(exampleLine("vertical", e2e::knobFraction(notched, up))));
    e2e::pressButton(run.app.dpy, 1);
    ASSERT_TRUE(run.nextLineIs(exampleLine("vertical", e2e::knobFraction(below, up))));
    e2e::releaseButton(run.app.dpy, 1);
    ASSERT_TRUE(run.pointWindow(kRestX, kRestY));
    EXPECT_TRUE(run.showsKnob(kVertical, below));

    ASSERT_TRUE(e2e::typeKey(run.app.dpy, "r"));
    ASSERT_TRUE(run.nextLineIs("horizontal 0.250000"));
    ASSERT_TRUE(run.nextLineIs("vertical 0.750000"));
    EXPECT_TRUE(run.showsKnob(kHorizontal, 100));
    EXPECT_TRUE(run.showsKnob(kVertical, 181));
    EXPECT_TRUE(run.quiet(0.3)) << "no update after a key, no repeat";
}

// The labels show each fraction to two places in GLUT's 10-pixel
// Helvetica (advances x 6, y 5, space 3, digits 6, stop 3; each glyph
// inks at most its first five columns). "x 0.25" is 30 px from
// (360 - 30) / 2 = 165 along the horizontal slider, its digits 8 rows up
// from the baseline at (20 - 8) / 2 = 6. "y 0.75" goes one character a
// line, 11 px apart, down the vertical one: 5 x 11 + 8 = 63 px from
// (260 - 63) / 2 = 98 below its top, from the y's top at row 159 to the
// 5's baseline at 99, centred from column 7. A new value shows other
// glyphs; r brings back the first ones.
TEST_F(CExample, LabelsShowTheFractions)
{
    e2e::Ink horizontalStart, verticalStart, ink;
    ASSERT_TRUE(run.showsKnob(kHorizontal, 100, &horizontalStart));
    EXPECT_EQ(horizontalStart.box(), (e2e::Rect{165, 6, 29, 8}))
        << e2e::describeBox(horizontalStart.box());
    ASSERT_TRUE(run.showsKnob(kVertical, 181, &verticalStart));
    EXPECT_EQ(verticalStart.box(), (e2e::Rect{7, 99, 5, 61}))
        << e2e::describeBox(verticalStart.box());

    ASSERT_TRUE(run.pointAt(kHorizontal, 300));
    ASSERT_TRUE(e2e::typeKey(run.app.dpy, "End"));
    ASSERT_TRUE(run.nextLineIs("horizontal 1.000000"));
    ASSERT_TRUE(run.pointWindow(kRestX, kRestY));
    ASSERT_TRUE(run.showsKnob(kHorizontal, 360 - e2e::kTrackEnd, &ink));
    EXPECT_FALSE(ink == horizontalStart) << "x 1.00 reads as x 0.25";
    EXPECT_EQ(ink.box(), (e2e::Rect{165, 6, 29, 8})) << "x 1.00 is as wide";

    ASSERT_TRUE(e2e::typeKey(run.app.dpy, "r"));
    ASSERT_TRUE(run.nextLineIs("horizontal 0.250000"));
    ASSERT_TRUE(run.nextLineIs("vertical 0.750000"));
    EXPECT_TRUE(run.showsKnob(kHorizontal, 100, &ink));
    EXPECT_TRUE(ink == horizontalStart);
    EXPECT_TRUE(run.showsKnob(kVertical, 181, &ink));
    EXPECT_TRUE(ink == verticalStart);
}

// The sliders take their own keys with the pointer over them: a pixel, a
// page or an end, each printed as update gives it; r still resets both.
// The keys' steps are the point: a pixel and the ends stand in numbers; a
// page (kPage) is the model's, from the knob before.
TEST_F(CExample, SliderKeysMoveTheKnobUnderThePointer)
{
    const int kPage = -1000;  // a knob: a page up; -kPage a page down
    struct Step {
        const Slider *slider;
        const char *keysym;
        const char *line;  // null: the update of the knob
        int knob;          // afterwards
    } steps[] = {
        {&kHorizontal, "Right", "horizontal 0.250804", 101},  // 78 / 311
        {&kHorizontal, "Left", "horizontal 0.247588", 100},   // 77 / 311
        {&kHorizontal, "Prior", nullptr, kPage},
        {&kHorizontal, "Home", "horizontal 0.000000", 23},
        {&kHorizontal, "End", "horizontal 1.000000", 334},
        {&kVertical, "Up", "vertical 0.753555", 182},         // 159 / 211
        {&kVertical, "Down", "vertical 0.748815", 181},       // 158 / 211
        {&kVertical, "Next", nullptr, -kPage},
        {&kVertical, "Home", "vertical 0.000000", 23},
        {&kVertical, "End", "vertical 1.000000", 234},
    };
    int horizontalKnob = 100, verticalKnob = 181;
    for (const Step &step : steps) {
        SCOPED_TRACE(std::string(step.slider->name) + " " + step.keysym);
        bool horizontal = step.slider == &kHorizontal;
        int &knob = horizontal ? horizontalKnob : verticalKnob;
        int length = horizontal ? step.slider->sub.width : step.slider->sub.height;
        knob = step.knob == kPage    ? e2e::pagedKnob(knob, +1, length)
               : step.knob == -kPage ? e2e::pagedKnob(knob, -1, length)
                                     : step.knob;
        if (horizontal)
            ASSERT_TRUE(run.pointAt(kHorizontal, 300));  // past the knob
        else
            ASSERT_TRUE(run.pointWindow(kOverVerticalX, kOverVerticalY));
        ASSERT_TRUE(e2e::typeKey(run.app.dpy, step.keysym));
        ASSERT_TRUE(run.nextLineIs(
            step.line ? std::string(step.line)
                      : exampleLine(step.slider->name, e2e::knobFraction(knob, length))));
        ASSERT_TRUE(run.pointWindow(kRestX, kRestY));
        EXPECT_TRUE(run.showsKnob(*step.slider, knob));
    }
    ASSERT_TRUE(e2e::typeKey(run.app.dpy, "r"));
    ASSERT_TRUE(run.nextLineIs("horizontal 0.250000"));
    ASSERT_TRUE(run.nextLineIs("vertical 0.750000"));
    EXPECT_TRUE(run.showsKnob(kHorizontal, 100));
    EXPECT_TRUE(run.showsKnob(kVertical, 181));
    EXPECT_TRUE(run.quiet(0.3)) << "the releases print nothing";
}

// s gives the horizontal slider 10 steps: its knob goes to the tenth
// nearest, read back, and its keys move a tenth; d disables the vertical
// one, drawn faded with its label, taking no key or press, and enables it
// again. While a slider is held the square is lighter.
TEST_F(CExample, StepsADisabledSliderAndHolds)
{
    const int length = kHorizontal.sub.width;
    ASSERT_TRUE(e2e::typeKey(run.app.dpy, "s"));
    ASSERT_TRUE(run.nextLineIs("horizontal steps 10"));
    // From its start, 0.25, to the tenth nearest; then a tenth on.
    const double tenth = e2e::stopFraction(0.25, 10);
    const int stop = e2e::stopKnob((long long)(tenth * 10 + 0.5), 10, length);
    ASSERT_TRUE(run.nextLineIs(exampleLine("horizontal", tenth)));
    EXPECT_TRUE(run.showsKnob(kHorizontal, stop));
    ASSERT_TRUE(run.pointAt(kHorizontal, 300));
    ASSERT_TRUE(e2e::typeKey(run.app.dpy, "Right"));
    const int next = e2e::steppedKeyKnob(stop, length, GLUT_KEY_RIGHT, 10);
    const double nextTenth = (double)e2e::stopOn(next, 10, length) / 10;
    ASSERT_TRUE(run.nextLineIs(exampleLine("horizontal", nextTenth)));
    ASSERT_TRUE(run.pointWindow(kRestX, kRestY));
    EXPECT_TRUE(run.showsKnob(kHorizontal, next));

    ASSERT_TRUE(e2e::typeKey(run.app.dpy, "d"));
    ASSERT_TRUE(run.nextLineIs("vertical disabled"));
    e2e::Ink ink;
    EXPECT_TRUE(e2e::showsLabel(
        run.app.dpy, run.app.window, kVertical.sub, true,
        e2e::knobAt(0.75, kVertical.sub.height), false, &ink,
        [](const e2e::Ink &i) { return i.count() > 0; }, true))
        << "the vertical slider faded at its start, its label too";
    ASSERT_TRUE(run.pointWindow(kOverVerticalX, kOverVerticalY));
    ASSERT_TRUE(e2e::typeKey(run.app.dpy, "Up"));
    e2e::clickButton(run.app.dpy, 1);
    EXPECT_TRUE(run.quiet(0.3)) << "a disabled slider takes nothing";
    ASSERT_TRUE(e2e::typeKey(run.app.dpy, "d"));
    ASSERT_TRUE(run.nextLineIs("vertical enabled"));

    // The square, centred at the two values in the 400 x 300 window as a
    // unit square, y up: the horizontal's and the vertical's start.
    const int x = (int)(nextTenth * 400 + 0.5), y = (int)(300 - 0.75 * 300);
    auto square = [&](const e2e::Rgb &want) {
        e2e::Image image;
        e2e::waitImage(run.app.dpy, run.app.window, e2e::Rect{},
                       [&](const e2e::Image &i) { return (bool)e2e::pixelIs(i, x, y, want); },
                       &image, e2e::kTimeout);
        return e2e::pixelIs(image, x, y, want);
    };
    const e2e::Rgb dark = e2e::rgb(0.2, 0.2, 0.4), light = e2e::rgb(0.45, 0.45, 0.75);
    EXPECT_TRUE(square(dark));
    ASSERT_TRUE(run.pointAt(kHorizontal, next));
    e2e::pressButton(run.app.dpy, 1);
    ASSERT_TRUE(run.nextLineIs(exampleLine("horizontal", nextTenth)));
    EXPECT_TRUE(square(light)) << "held";
    e2e::releaseButton(run.app.dpy, 1);
    EXPECT_TRUE(square(dark)) << "let go";
    ASSERT_TRUE(run.pointWindow(kRestX, kRestY));
    EXPECT_TRUE(run.quiet(0.3));
}

// ---- the two-file C client ----

class TwoFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(e2e::launch(&run.app, VEXI_TEST_TWO_FILES, {}, &error)) << error;
        ASSERT_TRUE(run.pointWindow(150, 150));
    }
    void TearDown() override { run.expectClean(); }
    Client run;
};

// Made in one file with fractions 0.3 and 0.6, laid out from the other:
// both sliders hug their edges at the start and after each resize, their
// knobs at the fractions the client was last told, which the client's p
// key reads back.
TEST_F(TwoFiles, SlidersMadeInOneFileFollowTheOthersLayout)
{
    struct Size {
        int width, height;
        Slider horizontal, vertical;  // x 10, y -1, width -40, height 20;
                                      // x -11, y 10, width 20, height -40
        int horizontalKnob, verticalKnob;
    };
    const Size start = {400, 300,
                        {"horizontal", false, {10, 280, 350, 20}, false},
                        {"vertical", true, {370, 10, 20, 250}, false},
                        113, 143};  // 301 x 0.3 = 90.3; 201 x 0.6 = 120.6
    const Size larger = {600, 400,
                         {"horizontal", false, {10, 380, 550, 20}, false},
                         {"vertical", true, {570, 10, 20, 350}, false},
                         173, 203};  // 501 x 0.3 = 150.3; 301 x 0.6 = 180.6
    // After the drag below to 0.552894 (277 / 501): 301 x 277 / 501 = 166.4.
    Size back = start;
    back.horizontalKnob = 189;

    auto shows = [&](const Size &size) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        ASSERT_TRUE(run.placed({size.horizontal.sub, size.vertical.sub}));
        EXPECT_TRUE(run.showsKnob(size.horizontal, size.horizontalKnob));
        EXPECT_TRUE(run.showsKnob(size.vertical, size.verticalKnob));
    };

    shows(start);
    ASSERT_TRUE(e2e::typeKey(run.app.dpy, "p"));
    ASSERT_TRUE(run.nextLineIs("We got a \"fractions(0.300000, 0.600000)\" event"));

    e2e::resizeWindow(run.app.dpy, run.app.window, 600, 400);
    ASSERT_TRUE(run.nextLineIs(e2e::reshapeLine(600, 400)));
    shows(larger);

    // A drag at the new length, read back from the file that made it.
    ASSERT_TRUE(run.pointAt(larger.horizontal, 173));
    e2e::pressButton(run.app.dpy, 1);
    // the knob placed from 0.3 at the new length: 0.3, not 150 / 501
    ASSERT_TRUE(run.nextLineIs("We got a \"horizontal(0.300000)\" event"));
    ASSERT_TRUE(run.pointAt(larger.horizontal, 300));
    ASSERT_TRUE(run.nextLineIs("We got a \"horizontal(0.552894)\" event"));  // 277 / 501
    e2e::releaseButton(run.app.dpy, 1);
    ASSERT_TRUE(run.pointWindow(150, 150));
    ASSERT_TRUE(e2e::typeKey(run.app.dpy, "p"));
    ASSERT_TRUE(run.nextLineIs("We got a \"fractions(0.552894, 0.600000)\" event"));

    e2e::resizeWindow(run.app.dpy, run.app.window, 400, 300);
    ASSERT_TRUE(run.nextLineIs(e2e::reshapeLine(400, 300)));
    shows(back);
    EXPECT_TRUE(run.quiet(0.2)) << "a layout calls no update";
}

}  // namespace
