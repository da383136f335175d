// Stepped sliders (vexiSetSteps): the knob rests on the stops k / n, each
// on the pixel creation gives that fraction, whatever moves it; update is
// told k / n exactly; a slider too short for its stops says so once.
//
// A slider 480 px long has 431 px of travel: with 10 steps its stops lie
// at 23, 66, 109, 152, 195, 238, 281, 324, 367, 410 and 454 (431 k / 10 +
// 23, truncated), 43.1 px apart; a page is 480 / 25 = 19.2 px.

#include "one_slider.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

const int kLength = 480;

class Steps : public OneSlider {
protected:
    // A slider of kLength px with n steps, its knob at stop k.
    void stepped(bool vert, int n, int k)
    {
        make(vert, kLength);
        ASSERT_EQ(vexiSetSteps(window, n), 1);
        ASSERT_EQ(vexiSetFraction(window, (double)k / n), 1);
        updates.clear();
        fakeClearCalls();
    }
};

// Each update told stop k of n exactly, and reads back as k.
void expectStops(const std::vector<double> &told, const std::vector<int> &k, int n)
{
    ASSERT_EQ(told.size(), k.size());
    for (size_t i = 0; i < k.size(); i++) {
        EXPECT_EQ(told[i], (double)k[i] / n) << "update " << i;
        EXPECT_EQ((int)(told[i] * n + 0.5), k[i]) << "update " << i;
    }
}

// ---- where the stops lie ----

// Stop k of n is the pixel a slider made at k / n has, at every length:
// 4 steps at 480 px put them at 23, 130, 238, 346, 454.
TEST_F(Steps, EachStopIsThePixelCreationGivesItsFraction)
{
    make(false, kLength);
    ASSERT_EQ(vexiSetSteps(window, 4), 1);
    const int four[] = {23, 130, 238, 346, 454};
    for (int k = 0; k <= 4; k++) {
        vexiSetFraction(window, k / 4.0);
        EXPECT_EQ(s->knob, four[k]) << "stop " << k;
    }
    const int lengths[] = {50, 60, 97, 480, 1000, 32767};
    const int counts[] = {1, 3, 7, 10, 100, 431};
    testing::internal::CaptureStderr();  // the short ones say so
    for (int length : lengths)
        for (int n : counts)
            for (int k = 0; k <= n; k += n > 20 ? n / 7 : 1) {
                int p = fakeCreateWindow(length + 20, 40);
                int made = vexiHorizontalSlider(p, 0, 0, length, 20, (double)k / n,
                                                recordUpdate);
                int other = vexiHorizontalSlider(p, 0, 20, length, 20, 0.0, recordUpdate);
                vexiSetSteps(other, n);
                EXPECT_EQ(_vexiStopKnob(sliderOf(other), k), sliderOf(made)->knob)
                    << "stop " << k << " of " << n << " at length " << length;
                vexiSetFraction(other, (double)k / n);
                EXPECT_EQ(sliderOf(other)->knob, sliderOf(made)->knob)
                    << "set to stop " << k << " of " << n << " at length " << length;
            }
    testing::internal::GetCapturedStderr();
}

// ---- a drag ----

struct DragStep {
    int p;     // the pointer along the slider
    int knob;  // where the knob rests
    int k;     // the stop told
};

// Pressed at 238 with 10 steps: the knob follows the pointer's travel as
// ever, but rests on the stop nearest to where it would be. Past the end
// the loose knob stops at 454 as an unstepped one does, and the way back
// counts from there.
TEST_F(Steps, ADragRestsOnTheNearestStop)
{
    for (bool vert : {false, true}) {
        SCOPED_TRACE(vert ? "vertical" : "horizontal");
        stepped(vert, 10, 5);
        ASSERT_EQ(s->knob, 238);
        press(238);
        ASSERT_EQ(_vexiHit, s) << "the press must be on the knob";
        const DragStep steps[] = {
            {250, 238, 5},  // would be at 250: 238 is 12 away, 281 31
            {260, 281, 6},  // 260: 22 from 238, 21 from 281
            {259, 238, 5},  // 259: 21 and 22
            {300, 281, 6},
            {310, 324, 7},  // 310: 29 and 14
            {470, 454, 10}, // would be past the end: at it
            {460, 454, 10}, // back 10 from the end: 444, nearer 454 than 410
            {437, 410, 9},  // back 33: 421, 11 from 410
        };
        std::vector<int> k = {5};
        for (const DragStep &step : steps) {
            motion(step.p);
            EXPECT_EQ(s->knob, step.knob) << "at " << step.p;
            k.push_back(step.k);
        }
        expectStops(told(), k, 10);
        release(437);
        EXPECT_EQ(vexiGetFraction(window), 0.9);
        for (const Update &u : updates)
            EXPECT_EQ(u.window, parent);
        toolkitReset();
        fakeReset();
        updates.clear();
    }
}

// Halfway between two stops the knob takes the higher: with 4 steps
// (130, 238) the loose knob at 184 is 54 from each.
TEST_F(Steps, HalfwayTheHigherStop)
{
    stepped(false, 4, 1);
    ASSERT_EQ(s->knob, 130);
    press(130);
    motion(184);
    EXPECT_EQ(s->knob, 238);
    motion(183);
    EXPECT_EQ(s->knob, 130);
    expectStops(told(), {1, 2, 1}, 4);
}

// A wheel notch or a set during a drag puts the knob on another stop; the
// drag goes on from there, as it does without steps.
TEST_F(Steps, ADragGoesOnFromWhereANotchOrASetPutTheKnob)
{
    stepped(false, 10, 5);
    press(238);
    notch(238, true);
    ASSERT_EQ(s->knob, 281);
    motion(248);  // 281 + 10: nearer 281
    EXPECT_EQ(s->knob, 281);
    motion(262);  // 281 + 24 = 305: 19 from 324
    EXPECT_EQ(s->knob, 324);
    vexiSetFraction(window, 0.2);
    ASSERT_EQ(s->knob, 109);
    motion(272);  // 109 + 10
    EXPECT_EQ(s->knob, 109);
    expectStops(told(), {5, 6, 6, 7, 2}, 10);
}

// ---- pages ----

struct PageCase {
    const char *name;
    int n, k;          // steps and the stop it starts at
    int p;             // a trough press there, a notch there, or a key
    int button;        // -1: the key
    int key;
    std::vector<int> after;  // the stops told, at 0 ms and after 500, 520...
};

void PrintTo(const PageCase &c, std::ostream *os)
{
    *os << c.name;
}

class Pages : public Steps, public ::testing::WithParamInterface<PageCase> {};

// A trough press, each auto-repeat step, a wheel notch and Page Up or
// Down go to the stop nearest a page away, or to the next stop if that
// is further; at an end they stay there and still tell it.
TEST_P(Pages, ToTheStopAPageAwayOrTheNext)
{
    const PageCase &c = GetParam();
    stepped(false, c.n, c.k);
    vexiSliderKeys(window, 1);
    if (c.button < 0) {
        special(c.key, 470);
    } else {
        press(c.p, c.button);
        fakeAdvance(1000);  // the chain runs to the end of travel, if any
        release(c.p, c.button);
    }
    expectStops(told(), c.after, c.n);
    EXPECT_EQ(fakePendingTimers(), 0);
}

const int kUp = _vexiWheelUp, kDown = _vexiWheelDown;

INSTANTIATE_TEST_SUITE_P(Steps, Pages, ::testing::Values(
    // stops 43.1 px apart, a page 19.2 px: one stop a page
    PageCase{"TroughAfter", 10, 5, 400, GLUT_LEFT_BUTTON, 0, {6, 7, 8, 9, 10}},
    PageCase{"TroughBefore", 10, 5, 100, GLUT_LEFT_BUTTON, 0, {4, 3, 2, 1, 0}},
    PageCase{"WheelUp", 10, 5, 100, kUp, 0, {6}},
    PageCase{"WheelDown", 10, 5, 400, kDown, 0, {4}},
    PageCase{"PageUp", 10, 5, 0, -1, GLUT_KEY_PAGE_UP, {6}},
    PageCase{"PageDown", 10, 5, 0, -1, GLUT_KEY_PAGE_DOWN, {4}},
    // stops 4.31 px apart: 238 + 19.2 is 257, nearest stop 54 (255); 238 -
    // 19.2 is 218, nearest stop 45 (216)
    PageCase{"ManyStopsUp", 100, 50, 0, -1, GLUT_KEY_PAGE_UP, {54}},
    PageCase{"ManyStopsDown", 100, 50, 400, kDown, 0, {45}},
    // at the ends
    PageCase{"WheelUpAtTheEnd", 10, 10, 100, kUp, 0, {10}},
    PageCase{"TroughBeforeAtTheStart", 10, 0, 1, GLUT_LEFT_BUTTON, 0, {0}},
    PageCase{"PageDownAtTheStart", 10, 0, 0, -1, GLUT_KEY_PAGE_DOWN, {0}},
    // one step: the two ends
    PageCase{"OneStepUp", 1, 0, 0, -1, GLUT_KEY_PAGE_UP, {1}},
    PageCase{"OneStepWheelDown", 1, 1, 100, kDown, 0, {0}}),
    [](const auto &info) { return std::string(info.param.name); });

// The repeats come at 500 ms and then every 20 ms, one stop each.
TEST_F(Steps, RepeatsStepAStopAtATime)
{
    stepped(false, 10, 5);
    press(400);
    fakeAdvance(2000);
    std::vector<unsigned long long> times;
    for (const Update &u : updates)
        times.push_back(u.time);
    EXPECT_EQ(times, (std::vector<unsigned long long>{0, 500, 520, 540, 560}));
    EXPECT_EQ(s->knob, 454);
}

// ---- keys ----

// Right and Up one stop toward 1, Left and Down toward 0, Home and End
// the ends, on either orientation; at an end the knob stays and is told.
TEST_F(Steps, ArrowsOneStop)
{
    for (bool vert : {false, true}) {
        SCOPED_TRACE(vert ? "vertical" : "horizontal");
        stepped(vert, 10, 5);
        vexiSliderKeys(window, 1);
        const int keys[] = {GLUT_KEY_RIGHT, GLUT_KEY_UP, GLUT_KEY_LEFT,
                            GLUT_KEY_DOWN, GLUT_KEY_HOME, GLUT_KEY_LEFT,
                            GLUT_KEY_END, GLUT_KEY_RIGHT};
        for (int key : keys)
            special(key, 470);
        expectStops(told(), {6, 7, 6, 5, 0, 0, 10, 10}, 10);
        EXPECT_EQ(s->knob, 454);
        EXPECT_EQ(programKeys, 0);
        toolkitReset();
        fakeReset();
        updates.clear();
    }
}

// ---- the program's calls ----

// vexiSetFraction goes to the stop nearest, k = fraction x n rounded,
// halves up; vexiGetFraction tells it; no update.
TEST_F(Steps, SetGoesToTheNearestStop)
{
    stepped(false, 4, 0);
    struct {
        double set, got;
        int knob;
    } rows[] = {
        {0.125, 0.25, 130},  // 0.5 stops: up
        {0.12, 0.0, 23},
        {0.874, 0.75, 346},  // 3.496 stops
        {0.5, 0.5, 238},
        {2.0, 1.0, 454},     // clamped first
        {NAN, 0.0, 23},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.set);
        EXPECT_EQ(vexiSetFraction(window, row.set), 1);
        EXPECT_EQ(vexiGetFraction(window), row.got);
        EXPECT_EQ(s->knob, row.knob);
    }
    EXPECT_TRUE(updates.empty());
}

// Given steps, the knob goes to the stop nearest its fraction at once
// and is redrawn, without an update; steps 0, or less, let it move freely
// again from where it is; the same steps again do nothing.
TEST_F(Steps, SettingStepsMovesTheKnobToItsStop)
{
    make(false, kLength);
    vexiSliderKeys(window, 1);
    putKnob(200);  // 177 / 431 = 0.41: 4.1 stops of 10
    EXPECT_EQ(vexiSetSteps(window, 10), 1);
    EXPECT_EQ(s->knob, 195);
    EXPECT_EQ(vexiGetFraction(window), 0.4);
    EXPECT_EQ(redisplaysOf(window), 1);
    EXPECT_TRUE(updates.empty());
    fakeClearCalls();
    EXPECT_EQ(vexiSetSteps(window, 10), 1);
    EXPECT_TRUE(logged().empty());

    EXPECT_EQ(vexiSetSteps(window, 0), 1);
    EXPECT_EQ(s->knob, 195);
    EXPECT_EQ(vexiGetFraction(window), 0.4);
    special(GLUT_KEY_RIGHT, 470);
    EXPECT_EQ(s->knob, 196) << "a pixel again";
    ASSERT_EQ(vexiSetSteps(window, 10), 1);
    EXPECT_EQ(s->knob, 195);
    EXPECT_EQ(vexiSetSteps(window, -3), 1);
    special(GLUT_KEY_LEFT, 470);
    EXPECT_EQ(s->knob, 194) << "no steps below 0";
}

// The stop keeps its fraction through layouts: at a new length the knob
// goes to that stop's pixel there.
TEST_F(Steps, ALayoutKeepsTheStop)
{
    int p = fakeCreateWindow(500, 520);
    int w = vexiHorizontalSlider(p, 10, 40, -10, 20, 0.0, recordUpdate);
    VEXIslider *sl = sliderOf(w);
    ASSERT_EQ(sl->length, 480);
    vexiSetSteps(w, 4);
    vexiSetFraction(w, 0.25);
    ASSERT_EQ(sl->knob, 130);
    reshapeFrom(p, 300, 520);  // 280 long: stops 23, 80, 138, 196, 254
    EXPECT_EQ(sl->knob, 80);
    reshapeFrom(p, 500, 520);
    EXPECT_EQ(sl->knob, 130);
    EXPECT_EQ(vexiGetFraction(w), 0.25);
    EXPECT_TRUE(updates.empty());
}

// ---- too short for its stops ----

// 60 px long, 11 px of travel for 20 steps: stop k at 11 k / 20 + 23, so
// stops 0 and 1 share 23, 2 and 3 share 24, ... 10 is alone at 28 and 11
// at 29. The knob rests on the first stop of each pixel, 12 in all.
TEST_F(Steps, TooShortKeepsTheStopsItCanPlace)
{
    int p = fakeCreateWindow(500, 520);
    int w = vexiHorizontalSlider(p, 10, 40, -10, 20, 0.0, recordUpdate);
    vexiSetSteps(w, 20);
    vexiSliderKeys(w, 1);
    testing::internal::CaptureStderr();
    reshapeFrom(p, 80, 520);
    const std::string line = "vexi: slider " + std::to_string(w) +
                             " has 11 px of travel for 20 steps: its knob rests on 12 of the 21 stops\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), line);
    ASSERT_EQ(sliderOf(w)->length, 60);
    for (int i = 0; i < 12; i++)
        ASSERT_TRUE(fakeDeliverSpecial(w, GLUT_KEY_RIGHT, 50, 10));
    expectStops(told(), {2, 4, 6, 8, 10, 11, 13, 15, 17, 19, 20, 20}, 20);
    EXPECT_EQ(sliderOf(w)->knob, 34);
    updates.clear();
    ASSERT_TRUE(fakeDeliverSpecial(w, GLUT_KEY_LEFT, 50, 10));
    ASSERT_TRUE(fakeDeliverSpecial(w, GLUT_KEY_LEFT, 50, 10));
    expectStops(told(), {19, 17}, 20);
}

// The line comes once, when the slider is first too short after it was
// given its steps; new steps may bring it again.
TEST_F(Steps, TooShortSaysSoOnce)
{
    int p = fakeCreateWindow(500, 520);
    int w = vexiHorizontalSlider(p, 10, 40, -10, 20, 0.0, recordUpdate);
    const std::string lead = "vexi: slider " + std::to_string(w) + " has ";
    testing::internal::CaptureStderr();
    vexiSetSteps(w, 20);        // 431 px of travel: room for all
    reshapeFrom(p, 80, 520);    // 11 px
    reshapeFrom(p, 81, 520);    // 12 px
    reshapeFrom(p, 500, 520);
    reshapeFrom(p, 70, 520);    // 1 px
    vexiSetSteps(w, 5);         // 1 px for 5 steps: at once
    vexiSetSteps(w, 5);
    reshapeFrom(p, 40, 520);    // no travel
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              lead + "11 px of travel for 20 steps: its knob rests on 12 of the 21 stops\n" +
                  lead + "1 px of travel for 5 steps: its knob rests on 2 of the 6 stops\n");
    testing::internal::CaptureStderr();
    vexiSetSteps(w, 3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              lead + "0 px of travel for 3 steps: its knob rests on 1 of the 4 stops\n");
}

// A slider with no travel tells 0, stepped or not.
TEST_F(Steps, NoTravelTellsZero)
{
    testing::internal::CaptureStderr();
    make(false, 40);
    vexiSetSteps(window, 4);
    testing::internal::GetCapturedStderr();
    press(s->knob);
    notch(s->knob, true);
    expectStops(told(), {0, 0}, 4);
}

// ---- bad ids ----

TEST_F(Steps, NoSuchSlider)
{
    int p = fakeCreateWindow(500, 520);
    for (int id : {0, -1, p, 999}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(vexiSetSteps(id, 4), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), noSliderLine("vexiSetSteps", id));
    }
    EXPECT_TRUE(logged().empty());
}

}  // namespace
