// Steps, disabled sliders and holds under real input: a test client's
// sliders (tests/clients/steps.cpp) dragged, paged, notched and keyed
// through XTest, judged by the lines they print and every pixel.
//
// Window pixels are X's, y down. A slider's own pixels count from its
// bottom-left corner, y up; along means a column of a horizontal slider or
// a row of a vertical one, and the knob's position counts there. The
// stops, the stop nearest a place, a page and the track are the model's
// (rig.h); the stop a move rests on is the point of the rows that state
// it.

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
    // Where stop k lies; the stop nearest `along`, and the one on it.
    int stop(long long k) const { return e2e::stopKnob(k, steps, length()); }
    int nearest(int along) const { return (int)e2e::nearestStop(along, steps, length()); }
    int stopOn(int knob) const { return (int)e2e::stopOn(knob, steps, length()); }
    // Is a page shorter than one and a half stops, so that it goes to the
    // next stop?
    bool aStopAPage() const
    {
        return model::pageStep(length()) < 1.5 * (double)model::travel(length()) / steps;
    }
};

// The client's sliders: a 300 px long with 10 steps; b disabled at 0.5; c
// vertical, 260 long, 4 steps; d 60 long, with less travel than its 20
// steps.
const Slider kA = {"a", false, {10, 10, 300, 20}, 10};
const Slider kB = {"b", false, {10, 40, 300, 20}, 0};
const Slider kC = {"c", true, {400, 10, 20, 260}, 4};
const Slider kD = {"d", false, {10, 70, 60, 20}, 20};

// The pointer's rest: the window, off every slider.
const int kRestX = 250, kRestY = 300;

// The line of d, slider 5 (the window 1, a to d 2 to 5): one stop on each
// pixel of its travel.
std::string tooShortLine()
{
    long long travel = model::travel(kD.length());
    return "vexi: slider 5 has " + std::to_string(travel) + " px of travel for " +
           std::to_string(kD.steps) + " steps: its knob rests on " +
           std::to_string(travel + 1) + " of the " + std::to_string(kD.steps + 1) +
           " stops";
}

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
        EXPECT_EQ(errors[0].text, tooShortLine());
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

// Pressed on its knob and dragged, the knob rests on the stop nearest
// where it would be: a pixel short of halfway to stop 1 it stays at 0, at
// halfway it is at 1. Past the end it is at the last stop; let go it
// tells its last stop. Each drawn where it rests, lit under the pointer.
TEST_F(Steps, ADragRestsOnTheNearestStop)
{
    int halfway = kA.stop(0);
    while (kA.nearest(halfway) == 0)
        halfway++;
    ASSERT_EQ(kA.nearest(halfway), 1);
    ASSERT_TRUE(pointAt(kA, kA.stop(0)));
    e2e::pressButton(app.dpy, 1);
    ASSERT_TRUE(next(told(kA, 0.0, " pressed")));
    ASSERT_TRUE(next(told(kA, 0.0)));
    // The knob follows the pointer's travel from its place: a stop a step.
    struct Step {
        int along;  // the pointer, and the knob without steps
        int k;      // the stop it rests on
    } steps[] = {{halfway - 1, 0}, {halfway, 1}, {kA.stop(4) + 12, 4}};
    for (const Step &step : steps) {
        SCOPED_TRACE(step.along);
        ASSERT_EQ(kA.nearest(step.along), step.k) << "the premise of the row";
        ASSERT_EQ(e2e::knobSide(step.along, kA.stop(step.k)), 0)
            << "the pointer must be on the knob";
        ASSERT_TRUE(pointAt(kA, step.along));
        ASSERT_TRUE(next(told(kA, step.k / 10.0)));
        EXPECT_TRUE(shows(kA, kA.stop(step.k), true));
    }
    const int pastTheEnd = (int)model::trackEnd(kA.length()) + 16;
    ASSERT_TRUE(pointAt(kA, pastTheEnd));
    ASSERT_TRUE(next(told(kA, 1.0)));
    e2e::releaseButton(app.dpy, 1);
    ASSERT_TRUE(next(told(kA, 1.0, " released")));
    ASSERT_TRUE(rest());
    EXPECT_TRUE(shows(kA, kA.stop(10)));
    EXPECT_TRUE(e2e::staysQuiet(app.program, 0.3));
}

// A held press on the trough: a stop at once (a page is shorter than a
// stop and a half), then one at each repeat, to the end; let go, released.
TEST_F(Steps, APagingStepsAStopAtATime)
{
    ASSERT_TRUE(kA.aStopAPage()) << "the premise: a page goes to the next stop";
    ASSERT_EQ(e2e::knobSide(200, kA.stop(0)), 1) << "the press must be after the knob";
    ASSERT_TRUE(pointAt(kA, 200));
    e2e::pressButton(app.dpy, 1);
    ASSERT_TRUE(next(told(kA, 0.0, " pressed")));
    for (int k = 1; k <= 10; k++)
        ASSERT_TRUE(next(told(kA, k / 10.0))) << "stop " << k;
    EXPECT_TRUE(e2e::staysQuiet(app.program, 0.3)) << "the repeats end at 1";
    e2e::releaseButton(app.dpy, 1);
    ASSERT_TRUE(next(told(kA, 1.0, " released")));
    ASSERT_TRUE(rest());
    EXPECT_TRUE(shows(kA, kA.stop(10)));
}

// The keys: the arrows one stop, Home and End the ends, the pages a stop;
// none takes a hold. The stops are the point.
TEST_F(Steps, KeysMoveAStop)
{
    ASSERT_TRUE(kA.aStopAPage()) << "the premise: a page goes to the next stop";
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
    ASSERT_TRUE(kC.aStopAPage()) << "the premise: a notch goes to the next stop";
    ASSERT_TRUE(pointAt(kC, 150));
    e2e::clickButton(app.dpy, 4);  // up
    ASSERT_TRUE(next(told(kC, 0.25)));
    e2e::clickButton(app.dpy, 4);
    ASSERT_TRUE(next(told(kC, 0.5)));
    e2e::clickButton(app.dpy, 5);  // down
    ASSERT_TRUE(next(told(kC, 0.25)));
    ASSERT_TRUE(rest());
    EXPECT_TRUE(shows(kC, kC.stop(1)));
    EXPECT_TRUE(e2e::staysQuiet(app.program, 0.3)) << "no hold";
}

// Too short for its 20 steps (it said so once, at the start), d keeps a
// stop on each pixel of its travel, the first of each: a drag a pixel at
// a time tells each of them.
TEST_F(Steps, TooShortItKeepsAStopAPixel)
{
    const int start = kD.stop(0), end = (int)model::trackEnd(kD.length());
    ASSERT_LT(model::travel(kD.length()), kD.steps) << "the premise: too short";
    ASSERT_TRUE(pointAt(kD, start));
    e2e::pressButton(app.dpy, 1);
    ASSERT_TRUE(next(told(kD, 0.0)));
    for (int along = start + 1; along <= end; along++) {
        ASSERT_GE(kD.stopOn(along), 0) << "a stop on every pixel";
        ASSERT_TRUE(pointAt(kD, along));
        ASSERT_TRUE(next(told(kD, (double)kD.stopOn(along) / kD.steps))) << "at " << along;
    }
    e2e::releaseButton(app.dpy, 1);
    ASSERT_TRUE(rest());
    EXPECT_TRUE(shows(kD, end));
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
    int knob = kA.stop(0);
    for (int i = 1; i <= 14; i++) {
        knob = e2e::keyKnob(knob, kA.length(), GLUT_KEY_RIGHT);
        ASSERT_TRUE(next(told(kA, e2e::knobFraction(knob, kA.length()))));
    }
    ASSERT_TRUE(rest());
    EXPECT_TRUE(shows(kA, knob));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "s"));
    ASSERT_TRUE(next("keyboard(s, 250, 300)"));
    ASSERT_TRUE(next("a(steps 10)"));
    double nearest = e2e::stopFraction(e2e::knobFraction(knob, kA.length()), 10);
    EXPECT_TRUE(shows(kA, kA.stop((long long)(nearest * 10 + 0.5))))
        << "on the stop nearest its fraction";
}

// ---- a disabled slider ----

// Disabled, b is the same picture in lower contrast, its knob unlit
// under the pointer; presses, drags, the wheel print nothing, its keys go
// to the program. Enabled, it is lit at once and takes a press again.
TEST_F(Steps, ADisabledSliderLooksFadedAndTakesNothing)
{
    const int knob = e2e::knobAt(0.5, kB.length());
    ASSERT_EQ(e2e::knobSide(150, knob), 0) << "150 must be on the knob";
    ASSERT_EQ(e2e::knobSide(250, knob), 1) << "250 must be on the trough";
    EXPECT_TRUE(shows(kB, knob, false, true));
    ASSERT_TRUE(pointAt(kB, 150));
    EXPECT_TRUE(shows(kB, knob, false, true)) << "never lit";
    e2e::pressButton(app.dpy, 1);
    ASSERT_TRUE(pointAt(kB, 180));
    e2e::releaseButton(app.dpy, 1);
    ASSERT_TRUE(pointAt(kB, 250));
    e2e::clickButton(app.dpy, 1);
    e2e::clickButton(app.dpy, 4);
    EXPECT_TRUE(e2e::staysQuiet(app.program, 0.3));
    EXPECT_TRUE(shows(kB, knob, false, true));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "Right"));
    ASSERT_TRUE(next("special(102" + at(kB, 250)));
    ASSERT_TRUE(next("specialUp(102" + at(kB, 250)));

    ASSERT_TRUE(pointAt(kB, 150));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "e"));
    ASSERT_TRUE(next("keyboard(e" + at(kB, 150)));
    ASSERT_TRUE(next("b(enabled)"));
    EXPECT_TRUE(shows(kB, knob, true));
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
    const int k = kA.nearest(60);
    ASSERT_GT(k, 0) << "the premise: the drag moves the knob";
    ASSERT_TRUE(pointAt(kA, kA.stop(0)));
    e2e::pressButton(app.dpy, 1);
    ASSERT_TRUE(next(told(kA, 0.0, " pressed")));
    ASSERT_TRUE(next(told(kA, 0.0)));
    ASSERT_TRUE(pointAt(kA, 60));
    ASSERT_TRUE(next(told(kA, k / 10.0)));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "x"));
    ASSERT_TRUE(next("keyboard(x" + at(kA, 60)));
    ASSERT_TRUE(next(told(kA, k / 10.0, " released")));
    ASSERT_TRUE(next("a(disabled)"));
    ASSERT_TRUE(next("keyboardUp(x" + at(kA, 60)));
    ASSERT_TRUE(pointAt(kA, 150));
    e2e::releaseButton(app.dpy, 1);
    EXPECT_TRUE(e2e::staysQuiet(app.program, 0.3));
    EXPECT_TRUE(shows(kA, kA.stop(k), false, true));
}

}  // namespace
