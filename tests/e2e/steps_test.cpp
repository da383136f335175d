// Steps, disabled sliders and holds under real input: a test client's
// sliders (tests/clients/steps.cpp) dragged, paged, notched and keyed
// through XTest, judged by the lines they print and every pixel.
//
// Window pixels are X's, y down. A slider's own pixels count from its
// bottom-left corner, y up; along means a column of a horizontal slider or
// a row of a vertical one, and the knob's position counts there. Stop k
// of n lies where a fraction of k / n puts the knob: (length - 49) k / n
// + 23, truncated. A page is length / 25 px.

#include "rig.h"
#include "slider_look.h"

#include <stdio.h>

#include <string>
#include <vector>

namespace {

struct Slider {
    const char *name;
    bool vertical;
    e2e::Rect sub;  // its sub-window, window pixels
    int steps;      // as the client gives them, 0 none

    int length() const { return vertical ? sub.height : sub.width; }
    int thickness() const { return vertical ? sub.width : sub.height; }
    // The window pixel at `along` on the slider's middle line.
    void windowPoint(int along, int *x, int *y) const
    {
        int across = thickness() / 2;
        *x = sub.x + (vertical ? across : along);
        *y = sub.y + sub.height - 1 - (vertical ? along : across);
    }
    // Where stop k lies.
    int stop(int k) const { return e2e::knobAt((double)k / steps, length()); }
};

// The client's sliders: a 300 px long with 10 steps (stops 23, 48, 73,
// 98, ... 248, 274, 25.1 px apart); b disabled at 0.5 (knob 148); c
// vertical, 260 long, 4 steps (23, 75, 128, 181, 234); d 60 long, 11 px
// of travel for 20 steps.
const Slider kA = {"a", false, {10, 10, 300, 20}, 10};
const Slider kB = {"b", false, {10, 40, 300, 20}, 0};
const Slider kC = {"c", true, {400, 10, 20, 260}, 4};
const Slider kD = {"d", false, {10, 70, 60, 20}, 20};

// The pointer's rest: the window, off every slider.
const int kRestX = 250, kRestY = 300;

// d is slider 5: the window 1, a to d 2 to 5.
const char *const kTooShort =
    "vexi: slider 5 has 11 px of travel for 20 steps: its knob rests on 12 of the 21 stops";

// A slider's line, "a(0.100000)" or "a pressed(0.000000)".
std::string told(const Slider &s, double fraction, const char *what = "")
{
    char text[64];
    snprintf(text, sizeof text, "%s%s(%f)", s.name, what, fraction);
    return text;
}

class Steps : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(e2e::launch(&app, VEXI_TEST_STEPS, {}, &error)) << error;
        std::vector<Window> subs = e2e::subWindows(app.dpy, app.window);
        ASSERT_EQ(subs.size(), 4u);
        const Slider *all[] = {&kA, &kB, &kC, &kD};
        for (size_t i = 0; i < 4; i++)
            ASSERT_TRUE(e2e::waitRect(app.dpy, subs[i], all[i]->sub, e2e::kTimeout))
                << all[i]->name;
        ASSERT_TRUE(rest());
    }
    void TearDown() override
    {
        EXPECT_TRUE(app.program.running()) << app.program.describeExit();
        std::vector<e2e::Line> errors = app.program.errorLines();
        ASSERT_EQ(errors.size(), 1u) << app.program.transcript();
        EXPECT_EQ(errors[0].text, kTooShort);
    }

    bool rest() { return e2e::movePointer(app.dpy, app.window, kRestX, kRestY); }
    bool pointAt(const Slider &s, int along)
    {
        int x, y;
        s.windowPoint(along, &x, &y);
        return e2e::movePointer(app.dpy, app.window, x, y);
    }
    ::testing::AssertionResult next(const std::string &event)
    {
        return e2e::nextLineIs(app.program, "We got a \"" + event + "\" event");
    }
    ::testing::AssertionResult shows(const Slider &s, int knob, bool lit = false,
                                     bool dim = false)
    {
        return e2e::showsKnob(app.dpy, app.window, s.sub, s.vertical, knob, lit, dim);
    }
    // The window point's x, y as the key lines print them: ", x, y)".
    static std::string at(const Slider &s, int along)
    {
        int x, y;
        s.windowPoint(along, &x, &y);
        return ", " + std::to_string(x) + ", " + std::to_string(y) + ")";
    }

    e2e::App app;
};

// ---- steps ----

// Pressed on its knob and dragged a pixel at a time, the knob rests on
// the stop nearest where it would be: from 23, 12 px on it stays (48 is
// 13 away), 13 px on it is at 48. Past the end it is at 274; let go it
// tells its last stop. Each drawn where it rests.
TEST_F(Steps, ADragRestsOnTheNearestStop)
{
    ASSERT_EQ(kA.stop(1), 48);
    ASSERT_TRUE(pointAt(kA, 23));
    e2e::pressButton(app.dpy, 1);
    ASSERT_TRUE(next(told(kA, 0.0, " pressed")));
    ASSERT_TRUE(next(told(kA, 0.0)));
    ASSERT_TRUE(pointAt(kA, 35));
    ASSERT_TRUE(next(told(kA, 0.0)));
    EXPECT_TRUE(shows(kA, 23, true));
    ASSERT_TRUE(pointAt(kA, 36));
    ASSERT_TRUE(next(told(kA, 0.1)));
    EXPECT_TRUE(shows(kA, 48, true));
    ASSERT_TRUE(pointAt(kA, 135));  // 135: 12 from 123, 13 from 148
    ASSERT_TRUE(next(told(kA, 0.4)));
    EXPECT_TRUE(shows(kA, 123, true));
    ASSERT_TRUE(pointAt(kA, 290));
    ASSERT_TRUE(next(told(kA, 1.0)));
    e2e::releaseButton(app.dpy, 1);
    ASSERT_TRUE(next(told(kA, 1.0, " released")));
    ASSERT_TRUE(rest());
    EXPECT_TRUE(shows(kA, 274));
    EXPECT_TRUE(e2e::staysQuiet(app.program, 0.3));
}

// A held press on the trough: a stop at once (a page, 12 px, is less
// than a stop), then one at each repeat, to the end; let go, released.
TEST_F(Steps, APagingStepsAStopAtATime)
{
    ASSERT_EQ(e2e::knobSide(200, 23), 1) << "the press must be after the knob";
    ASSERT_TRUE(pointAt(kA, 200));
    e2e::pressButton(app.dpy, 1);
    ASSERT_TRUE(next(told(kA, 0.0, " pressed")));
    for (int k = 1; k <= 10; k++)
        ASSERT_TRUE(next(told(kA, k / 10.0))) << "stop " << k;
    EXPECT_TRUE(e2e::staysQuiet(app.program, 0.3)) << "the repeats end at 1";
    e2e::releaseButton(app.dpy, 1);
    ASSERT_TRUE(next(told(kA, 1.0, " released")));
    ASSERT_TRUE(rest());
    EXPECT_TRUE(shows(kA, 274));
}

// The keys: the arrows one stop, Home and End the ends, the pages a stop;
// none takes a hold.
TEST_F(Steps, KeysMoveAStop)
{
    struct Step {
        const char *keysym;
        int k;
    } steps[] = {{"Right", 1}, {"Up", 2}, {"Left", 1}, {"End", 10},
                 {"Prior", 10}, {"Next", 9}, {"Down", 8}, {"Home", 0}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.keysym);
        ASSERT_TRUE(pointAt(kA, 100));
        ASSERT_TRUE(e2e::typeKey(app.dpy, step.keysym));
        ASSERT_TRUE(next(told(kA, step.k / 10.0)));
        ASSERT_TRUE(rest());
        EXPECT_TRUE(shows(kA, kA.stop(step.k)));
    }
    EXPECT_TRUE(e2e::staysQuiet(app.program, 0.3));
}

// The wheel on a vertical slider of 4 steps: a stop a notch, up toward 1.
TEST_F(Steps, TheWheelMovesAStop)
{
    ASSERT_EQ(kC.stop(1), 75);
    ASSERT_TRUE(pointAt(kC, 150));
    e2e::clickButton(app.dpy, 4);  // up
    ASSERT_TRUE(next(told(kC, 0.25)));
    e2e::clickButton(app.dpy, 4);
    ASSERT_TRUE(next(told(kC, 0.5)));
    e2e::clickButton(app.dpy, 5);  // down
    ASSERT_TRUE(next(told(kC, 0.25)));
    ASSERT_TRUE(rest());
    EXPECT_TRUE(shows(kC, 75));
    EXPECT_TRUE(e2e::staysQuiet(app.program, 0.3)) << "no hold";
}

// Too short for its 20 steps (it said so once, at the start), d keeps a
// stop on each of its 12 pixels of travel, the first of each: a drag a
// pixel at a time goes 0.1, 0.2, ... 0.5, then 0.55, 0.65, ... 0.95, 1.
TEST_F(Steps, TooShortItKeepsAStopAPixel)
{
    ASSERT_TRUE(pointAt(kD, 23));
    e2e::pressButton(app.dpy, 1);
    ASSERT_TRUE(next(told(kD, 0.0)));
    const double want[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.55, 0.65, 0.75, 0.85, 0.95, 1.0};
    for (int i = 0; i < 11; i++) {
        ASSERT_TRUE(pointAt(kD, 24 + i));
        ASSERT_TRUE(next(told(kD, want[i]))) << "at " << 24 + i;
    }
    e2e::releaseButton(app.dpy, 1);
    ASSERT_TRUE(rest());
    EXPECT_TRUE(shows(kD, 34));
}

// Steps taken away, the arrows move a pixel again; given back, the knob
// goes to the stop nearest, without a line.
TEST_F(Steps, TakenAwayAndBack)
{
    ASSERT_TRUE(e2e::typeKey(app.dpy, "s"));
    ASSERT_TRUE(next("keyboard(s, 250, 300)"));
    ASSERT_TRUE(next("a(steps 0)"));
    ASSERT_TRUE(next("keyboardUp(s, 250, 300)"));
    ASSERT_TRUE(pointAt(kA, 100));
    for (int i = 1; i <= 14; i++)
        ASSERT_TRUE(e2e::typeKey(app.dpy, "Right"));
    for (int i = 1; i <= 14; i++)
        ASSERT_TRUE(next(told(kA, e2e::knobFraction(23 + i, 300))));
    ASSERT_TRUE(rest());
    EXPECT_TRUE(shows(kA, 37));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "s"));
    ASSERT_TRUE(next("keyboard(s, 250, 300)"));
    ASSERT_TRUE(next("a(steps 10)"));
    EXPECT_TRUE(shows(kA, 48)) << "14 / 251 is nearest 0.1";
}

// ---- a disabled slider ----

// Disabled, b is the same picture in lower contrast, its knob unlit
// under the pointer; presses, drags, the wheel print nothing, its keys go
// to the program. Enabled, it is lit at once and takes a press again.
TEST_F(Steps, ADisabledSliderLooksFadedAndTakesNothing)
{
    EXPECT_TRUE(shows(kB, 148, false, true));
    ASSERT_TRUE(pointAt(kB, 150));
    EXPECT_TRUE(shows(kB, 148, false, true)) << "never lit";
    e2e::pressButton(app.dpy, 1);
    ASSERT_TRUE(pointAt(kB, 180));
    e2e::releaseButton(app.dpy, 1);
    ASSERT_TRUE(pointAt(kB, 250));
    e2e::clickButton(app.dpy, 1);
    e2e::clickButton(app.dpy, 4);
    EXPECT_TRUE(e2e::staysQuiet(app.program, 0.3));
    EXPECT_TRUE(shows(kB, 148, false, true));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "Right"));
    ASSERT_TRUE(next("special(102" + at(kB, 250)));
    ASSERT_TRUE(next("specialUp(102" + at(kB, 250)));

    ASSERT_TRUE(pointAt(kB, 150));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "e"));
    ASSERT_TRUE(next("keyboard(e" + at(kB, 150)));
    ASSERT_TRUE(next("b(enabled)"));
    EXPECT_TRUE(shows(kB, 148, true));
    ASSERT_TRUE(next("keyboardUp(e" + at(kB, 150)));
    e2e::clickButton(app.dpy, 1);
    ASSERT_TRUE(next(told(kB, 0.5, " pressed")));
    ASSERT_TRUE(next(told(kB, 0.5)));
    ASSERT_TRUE(next(told(kB, 0.5, " released")));
}

// Disabled during its drag, a lets go at once, is drawn faded where the
// drag left it, and neither the drag's further motions nor its release
// tell anything.
TEST_F(Steps, DisabledDuringItsDrag)
{
    ASSERT_TRUE(pointAt(kA, 23));
    e2e::pressButton(app.dpy, 1);
    ASSERT_TRUE(next(told(kA, 0.0, " pressed")));
    ASSERT_TRUE(next(told(kA, 0.0)));
    ASSERT_TRUE(pointAt(kA, 60));  // 60: 12 from 48
    ASSERT_TRUE(next(told(kA, 0.1)));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "x"));
    ASSERT_TRUE(next("keyboard(x" + at(kA, 60)));
    ASSERT_TRUE(next(told(kA, 0.1, " released")));
    ASSERT_TRUE(next("a(disabled)"));
    ASSERT_TRUE(next("keyboardUp(x" + at(kA, 60)));
    ASSERT_TRUE(pointAt(kA, 150));
    e2e::releaseButton(app.dpy, 1);
    EXPECT_TRUE(e2e::staysQuiet(app.program, 0.3));
    EXPECT_TRUE(shows(kA, 48, false, true));
}

}  // namespace
