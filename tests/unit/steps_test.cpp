// Stepped sliders (vexiSetSteps): the knob rests on the stops k / n, each
// on the pixel creation gives that fraction, whatever moves it; update is
// told k / n exactly; a slider too short for its stops says so once.
//
// Which stop a move rests on is the point of each test here, and its rows
// state the k told; the stops' pixels (but in the test of where they
// lie), the page, the keys' pixels, the ends and the repeat's times come
// from the model (tests/model.h).

#include "one_slider.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const int kLength = 480;

// The pixel of stop k of n at kLength, and the kept stop nearest p.
int stop(long long k, int n)
{
    return model::stopKnob(k, n, kLength);
}

int nearest(long long p, int n)
{
    return stop(model::nearestStop(p, n, kLength), n);
}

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

// Stop k of n is the pixel a slider made at k / n has, at every length,
// and the model's. Where the stops lie is the point: four of them at 480
// px stand in numbers.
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
                EXPECT_EQ(model::stopKnob(k, n, length), sliderOf(made)->knob)
                    << "the model's stop " << k << " of " << n << " at length "
                    << length;
                vexiSetFraction(other, (double)k / n);
                EXPECT_EQ(sliderOf(other)->knob, sliderOf(made)->knob)
                    << "set to stop " << k << " of " << n << " at length " << length;
            }
    testing::internal::GetCapturedStderr();
}

// Far beyond X's limit a float cannot tell a pixel's fraction from the
// next one's, and 1/4 is the float of the fraction of the pixel after
// the one creation gives it: set, the stop is still creation's pixel.
TEST_F(Steps, ASetStopIsCreationsPixelAtAnyLength)
{
    const int length = 65601535, n = 100, k = 25;
    int p = fakeCreateWindow(500, 520);
    int made = vexiHorizontalSlider(p, 0, 0, length, 20, (double)k / n, recordUpdate);
    int stepped = vexiHorizontalSlider(p, 0, 20, length, 20, 0.0, recordUpdate);
    ASSERT_EQ(vexiSetSteps(stepped, n), 1);
    const VEXIslider *s = sliderOf(stepped);
    ASSERT_EQ(_vexiPixelOf(s, (double)k / n), sliderOf(made)->knob + 1)
        << "the premise: the fraction is the float of the next pixel's";
    ASSERT_EQ(vexiSetFraction(stepped, (double)k / n), 1);
    EXPECT_EQ(s->knob, sliderOf(made)->knob);
    EXPECT_EQ(s->knob, model::stopKnob(k, n, length));
    EXPECT_EQ(vexiGetFraction(stepped), (double)k / n);
}

// ---- a drag ----

struct DragStep {
    int d;         // the pointer's place, px from the press's place
    bool fromEnd;  // ... or from the end of travel
    int k;         // the stop the knob rests on, told
};

// Pressed on the knob at stop 5 of 10: the knob follows the pointer's
// travel as ever, but rests on the stop nearest to where it would be, the
// loose knob. Past the end the loose knob stops there as an unstepped one
// does, and the way back counts from there.
TEST_F(Steps, ADragRestsOnTheNearestStop)
{
    for (bool vert : {false, true}) {
        SCOPED_TRACE(vert ? "vertical" : "horizontal");
        stepped(vert, 10, 5);
        ASSERT_EQ(s->knob, stop(5, 10));
        const int from = s->knob, end = (int)model::trackEnd(kLength);
        // Halfway from stop 5 to stop 6, rounded down.
        const int half = (stop(6, 10) - from) / 2;
        press(from);
        ASSERT_EQ(_vexiHit, s) << "the press must be on the knob";
        const DragStep steps[] = {
            {half - 6, false, 5},
            {half + 1, false, 6},       // just past halfway
            {half, false, 5},           // back, just short of it
            {2 * half + 10, false, 6},  // past stop 6
            {2 * half + 30, false, 7},  // nearer stop 7
            {16, true, 10},             // would be past the end: at it
            {6, true, 10},              // back from there
            {-17, true, 9},
        };
        std::vector<int> k = {5};
        int p = from, loose = from;
        for (const DragStep &step : steps) {
            int last = p;
            p = (step.fromEnd ? end : from) + step.d;
            loose = std::min(end, loose + p - last);  // the drag's own rule
            ASSERT_EQ(model::nearestStop(loose, 10, kLength), step.k)
                << "the premise: the loose knob " << loose << " nearest stop " << step.k;
            motion(p);
            EXPECT_EQ(s->knob, stop(step.k, 10)) << "at " << p;
            k.push_back(step.k);
        }
        expectStops(told(), k, 10);
        release(p);
        EXPECT_EQ(vexiGetFraction(window), 0.9);
        for (const Update &u : updates)
            EXPECT_EQ(u.window, parent);
        toolkitReset();
        fakeReset();
        updates.clear();
    }
}

// Halfway between two stops the knob takes the higher: with 4 steps the
// loose knob halfway from stop 1 to stop 2 rests on 2, a pixel short of
// it on 1.
TEST_F(Steps, HalfwayTheHigherStop)
{
    stepped(false, 4, 1);
    ASSERT_EQ(s->knob, stop(1, 4));
    const int halfway = (stop(1, 4) + stop(2, 4)) / 2;
    ASSERT_EQ(halfway - stop(1, 4), stop(2, 4) - halfway)
        << "the premise: a pixel as far from both stops";
    press(s->knob);
    motion(halfway);
    EXPECT_EQ(s->knob, stop(2, 4));
    motion(halfway - 1);
    EXPECT_EQ(s->knob, stop(1, 4));
    expectStops(told(), {1, 2, 1}, 4);
}

// A wheel notch or a set during a drag puts the knob on another stop; the
// drag goes on from there, as it does without steps.
TEST_F(Steps, ADragGoesOnFromWhereANotchOrASetPutTheKnob)
{
    stepped(false, 10, 5);
    const int from = s->knob;
    press(from);
    notch(from, true);
    const int notched = model::steppedPage(from, +1, 10, kLength);
    ASSERT_EQ(s->knob, notched);
    // The loose knob goes on from the notch's stop: 10 px on it rests
    // there, 24 px on on the next, where from the press's place it would
    // rest elsewhere.
    ASSERT_EQ(nearest(notched + 10, 10), notched);
    ASSERT_NE(nearest(from + 10, 10), notched) << "the premise: a drag from the press differs";
    motion(from + 10);
    EXPECT_EQ(s->knob, notched);
    const int further = nearest(notched + 24, 10);
    ASSERT_NE(further, notched);
    motion(from + 24);
    EXPECT_EQ(s->knob, further);
    vexiSetFraction(window, 0.2);
    ASSERT_EQ(s->knob, stop(2, 10));
    motion(from + 34);  // 10 px on from the set's stop
    EXPECT_EQ(s->knob, nearest(stop(2, 10) + 10, 10));
    std::vector<int> k = {5};
    for (int knob : {notched, notched, further, nearest(stop(2, 10) + 10, 10)})
        k.push_back((int)model::stopOn(knob, 10, kLength));
    expectStops(told(), k, 10);
}

// ---- pages ----

struct PageCase {
    const char *name;
    int n, k;     // steps and the stop it starts at
    int p;        // a trough press there, a notch there, or a key
    int button;   // -1: the key
    int key;
    int side;     // the page's: +1 toward 1, -1 toward 0
    int via;      // 1: a page stays nearest the stop it starts at, so the
                  // next is taken; 2: the stop nearest a page away is
                  // another; 0: either
    std::vector<int> after;  // the stops told, from the press on; none:
                             // the model's, which the page's size decides
};

void PrintTo(const PageCase &c, std::ostream *os)
{
    *os << c.name;
}

class Pages : public Steps, public ::testing::WithParamInterface<PageCase> {};

// A trough press, each auto-repeat step, a wheel notch and Page Up or
// Down go to the stop nearest a page away, or to the next stop if that
// is further; at an end they stay there and still tell it. Which stop is
// the point of the rows that state it; where the page's size decides
// (PageStep's point), the model's.
TEST_P(Pages, ToTheStopAPageAwayOrTheNext)
{
    const PageCase &c = GetParam();
    stepped(false, c.n, c.k);
    vexiSliderKeys(window, 1);
    const int from = stop(c.k, c.n);
    ASSERT_EQ(s->knob, from);
    if (c.via) {
        long long nearestToAPage =
            model::nearestStop(pagedKnob(from, c.side, kLength), c.n, kLength);
        ASSERT_EQ(nearestToAPage == c.k, c.via == 1)
            << "the premise: the stop nearest a page away is "
            << (c.via == 1 ? "the one it starts at" : "another");
    }
    // A press pages to the end, a notch or a key once.
    bool chain = c.button == GLUT_LEFT_BUTTON;
    std::vector<int> k = c.after;
    if (!k.empty() && c.n > 1) {
        ASSERT_LT(model::pageStep(kLength), 1.5 * (double)model::travel(kLength) / c.n)
            << "the premise: a page, shorter than one and a half stops, goes to the next";
    }
    if (k.empty()) {
        std::vector<int> knobs = {model::steppedPage(from, c.side, c.n, kLength)};
        if (chain)
            knobs = model::steppedPagesToEnd(from, c.side, c.n, kLength);
        for (int knob : knobs)
            k.push_back((int)model::stopOn(knob, c.n, kLength));
    }
    if (c.button < 0) {
        special(c.key, 470);
    } else {
        if (chain) {
            ASSERT_EQ(sideOfKnob(c.p, from), c.side) << "the press must be on that side";
        }
        press(c.p, c.button);
        fakeAdvance(model::repeatStepAt((int)k.size()));  // to the end
        release(c.p, c.button);
    }
    expectStops(told(), k, c.n);
    EXPECT_EQ(fakePendingTimers(), 0);
}


const int kUp = _vexiWheelUp, kDown = _vexiWheelDown;

INSTANTIATE_TEST_SUITE_P(Steps, Pages, ::testing::Values(
    // every maker of a page, both ways: a stop a page
    PageCase{"TroughAfter", 10, 5, 400, GLUT_LEFT_BUTTON, 0, +1, 0, {6, 7, 8, 9, 10}},
    PageCase{"TroughBefore", 10, 5, 100, GLUT_LEFT_BUTTON, 0, -1, 0, {4, 3, 2, 1, 0}},
    PageCase{"WheelUp", 10, 5, 100, kUp, 0, +1, 0, {6}},
    PageCase{"WheelDown", 10, 5, 400, kDown, 0, -1, 0, {4}},
    PageCase{"PageUp", 10, 5, 0, -1, GLUT_KEY_PAGE_UP, +1, 0, {6}},
    PageCase{"PageDown", 10, 5, 0, -1, GLUT_KEY_PAGE_DOWN, -1, 0, {4}},
    // stops closer than a page: the nearest a page away, as the page's
    // size puts it
    PageCase{"ManyStopsUp", 100, 50, 0, -1, GLUT_KEY_PAGE_UP, +1, 2, {}},
    PageCase{"ManyStopsDown", 100, 50, 400, kDown, 0, -1, 2, {}},
    // at the ends
    PageCase{"WheelUpAtTheEnd", 10, 10, 100, kUp, 0, +1, 0, {10}},
    PageCase{"TroughBeforeAtTheStart", 10, 0, 1, GLUT_LEFT_BUTTON, 0, -1, 0, {0}},
    PageCase{"PageDownAtTheStart", 10, 0, 0, -1, GLUT_KEY_PAGE_DOWN, -1, 0, {0}},
    // one step, far more than a page: the next, the other end
    PageCase{"OneStepUp", 1, 0, 0, -1, GLUT_KEY_PAGE_UP, +1, 1, {1}},
    PageCase{"OneStepWheelDown", 1, 1, 100, kDown, 0, -1, 1, {0}}),
    [](const auto &info) { return std::string(info.param.name); });

// The repeats come at the repeat's times, one stop each.
TEST_F(Steps, RepeatsStepAStopAtATime)
{
    stepped(false, 10, 5);
    ASSERT_EQ(sideOfKnob(400, s->knob), 1) << "the press must be after the knob";
    press(400);
    fakeAdvance(model::repeatStepAt(10));
    std::vector<unsigned long long> times, want = {0};
    for (const Update &u : updates)
        times.push_back(u.time);
    for (int n = 1; n < 5; n++)
        want.push_back(model::repeatStepAt(n));
    EXPECT_EQ(times, want);
    ASSERT_LT(model::pageStep(kLength), 1.5 * (double)model::travel(kLength) / 10)
        << "the premise: a page, shorter than one and a half stops, goes to the next";
    expectStops(told(), {6, 7, 8, 9, 10}, 10);
    EXPECT_EQ(s->knob, model::trackEnd(kLength));
}

// ---- keys ----

// Right and Up one stop toward 1, Left and Down toward 0, Home and End
// the ends, on either orientation; at an end the knob stays and is told.
// The stops told are the point.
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
        EXPECT_EQ(s->knob, model::trackEnd(kLength));
        EXPECT_EQ(programKeys, 0);
        toolkitReset();
        fakeReset();
        updates.clear();
    }
}

// ---- the program's calls ----

// vexiSetFraction goes to the stop nearest, k = fraction x n rounded,
// halves up; vexiGetFraction tells it; no update. The stop is the point.
TEST_F(Steps, SetGoesToTheNearestStop)
{
    stepped(false, 4, 0);
    struct {
        double set;
        int k;
    } rows[] = {
        {0.125, 1},  // half a stop: up
        {0.12, 0},
        {0.874, 3},
        {0.5, 2},
        {2.0, 4},    // clamped first
        {NAN, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.set);
        EXPECT_EQ(vexiSetFraction(window, row.set), 1);
        EXPECT_EQ(vexiGetFraction(window), row.k / 4.0);
        EXPECT_EQ(s->knob, stop(row.k, 4));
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
    putKnob(200);
    ASSERT_EQ(model::stopFraction(fractionOf(200, kLength), 10), 0.4)
        << "the premise: the knob nearest stop 4 of 10";
    EXPECT_EQ(vexiSetSteps(window, 10), 1);
    const int four = stop(4, 10);
    EXPECT_EQ(s->knob, four);
    EXPECT_EQ(vexiGetFraction(window), 0.4);
    EXPECT_EQ(redisplaysOf(window), 1);
    EXPECT_TRUE(updates.empty());
    fakeClearCalls();
    EXPECT_EQ(vexiSetSteps(window, 10), 1);
    EXPECT_TRUE(logged().empty());

    EXPECT_EQ(vexiSetSteps(window, 0), 1);
    EXPECT_EQ(s->knob, four);
    EXPECT_EQ(vexiGetFraction(window), 0.4);
    special(GLUT_KEY_RIGHT, 470);
    EXPECT_EQ(s->knob, model::keyKnob(four, kLength, GLUT_KEY_RIGHT)) << "a pixel again";
    ASSERT_EQ(vexiSetSteps(window, 10), 1);
    EXPECT_EQ(s->knob, four);
    EXPECT_EQ(vexiSetSteps(window, -3), 1);
    special(GLUT_KEY_LEFT, 470);
    EXPECT_EQ(s->knob, model::keyKnob(four, kLength, GLUT_KEY_LEFT)) << "no steps below 0";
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
    ASSERT_EQ(sl->knob, model::stopKnob(1, 4, 480));
    reshapeFrom(p, 300, 520);
    ASSERT_EQ(sl->length, 280);
    EXPECT_EQ(sl->knob, model::stopKnob(1, 4, 280));
    reshapeFrom(p, 500, 520);
    EXPECT_EQ(sl->knob, model::stopKnob(1, 4, 480));
    EXPECT_EQ(vexiGetFraction(w), 0.25);
    EXPECT_TRUE(updates.empty());
}

// ---- too short for its stops ----

// The line of slider w, with travel px of travel (none below 0) for n
// steps: its knob rests on one stop a pixel.
std::string crampedLine(int w, long long travel, int n)
{
    long long t = travel < 0 ? 0 : travel;
    return "vexi: slider " + std::to_string(w) + " has " + std::to_string(t) +
           " px of travel for " + std::to_string(n) + " steps: its knob rests on " +
           std::to_string(t + 1) + " of the " + std::to_string(n + 1) + " stops\n";
}

// 60 px long, 11 px of travel for 20 steps: most stops share their pixel
// with the next, a few have one of their own. The knob rests on the first
// stop of each pixel, 12 in all; which they are is the point.
TEST_F(Steps, TooShortKeepsTheStopsItCanPlace)
{
    int p = fakeCreateWindow(500, 520);
    int w = vexiHorizontalSlider(p, 10, 40, -10, 20, 0.0, recordUpdate);
    vexiSetSteps(w, 20);
    vexiSliderKeys(w, 1);
    testing::internal::CaptureStderr();
    reshapeFrom(p, 80, 520);
    ASSERT_EQ(sliderOf(w)->length, 60);
    ASSERT_EQ(model::travel(60), 11) << "the premise of the stops below";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), crampedLine(w, 11, 20));
    for (int i = 0; i < 12; i++)
        ASSERT_TRUE(fakeDeliverSpecial(w, GLUT_KEY_RIGHT, 50, 10));
    expectStops(told(), {2, 4, 6, 8, 10, 11, 13, 15, 17, 19, 20, 20}, 20);
    EXPECT_EQ(sliderOf(w)->knob, model::trackEnd(60));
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
    // Laid out in a parent width px wide: the slider's travel then.
    auto travelIn = [&](int width) {
        reshapeFrom(p, width, 520);
        return model::travel(sliderOf(w)->length);
    };
    testing::internal::CaptureStderr();
    vexiSetSteps(w, 20);
    ASSERT_GE(model::travel(sliderOf(w)->length), 20) << "room for all";
    long long first = travelIn(80);
    ASSERT_LT(first, 20) << "too short";
    ASSERT_LT(travelIn(81), 20) << "still too short";
    ASSERT_GE(travelIn(500), 20) << "room again";
    long long second = travelIn(70);
    ASSERT_LT(second, 5) << "too short for 20 and for 5";
    vexiSetSteps(w, 5);  // at once
    vexiSetSteps(w, 5);
    ASSERT_LE(travelIn(40), 0) << "no travel";
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              crampedLine(w, first, 20) + crampedLine(w, second, 5));
    testing::internal::CaptureStderr();
    vexiSetSteps(w, 3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), crampedLine(w, 0, 3));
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
