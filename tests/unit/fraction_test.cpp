// The knob's fraction: kept through layouts, set and read by the program;
// frames asked only when the picture changes; the index by window id.

#include "rig.h"

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// A horizontal slider 10 px in from both sides of a 500 x 520 window:
// length 480, travel 431.
class Knob : public Rig {
protected:
    int parent = 0, window = 0;
    VEXIslider *s = nullptr;
    void SetUp() override
    {
        Rig::SetUp();
        parent = fakeCreateWindow(500, 520);
        window = vexiHorizontalSlider(parent, 10, 0, -10, 20, 0.0, recordUpdate);
        s = sliderOf(window);
        fakeClearCalls();
    }
    void relayout(int width) { reshapeFrom(parent, width, 520); }
    // The user drags the knob from where it is to knob k, 1 px at a time.
    void dragTo(int k)
    {
        int at = s->knob;
        ASSERT_TRUE(fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_DOWN, at, 10));
        while (at != k) {
            at += k > at ? 1 : -1;
            ASSERT_TRUE(fakeDeliverMotion(window, at, 10));
        }
        ASSERT_TRUE(fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_UP, at, 10));
        ASSERT_EQ(s->knob, k);
    }
};

// ---- through layouts ----

// Every knob of the track, put there by a drag and so told: layouts at
// the same size never move it, and a trip through any other length, 49 px
// and less, zero and below zero included, brings it back to its pixel.
TEST_F(Knob, EveryToldKnobComesBackToItsPixel)
{
    fakeSetLogging(0);
    for (int k = model::kTrackStart; k <= model::trackEnd(480); k++) {
        s->knob = k;
        ASSERT_TRUE(fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_DOWN, k, 10));
        ASSERT_TRUE(fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_UP, k, 10));
        ASSERT_EQ(updates.back().fraction, fractionOf(k, 480));
        for (int i = 0; i < 5; i++) {
            relayout(500);
            ASSERT_EQ(s->knob, k) << "at the same size, layout " << i;
        }
        // 500 - 20 = 480 long again after each
        for (int width : {320, 69, 59, 30, 20, 0, -100, 1000}) {
            relayout(width);
            relayout(500);
            ASSERT_EQ(s->knob, k) << "knob " << k << " back from width " << width;
        }
        relayout(59);   // 39 px long
        relayout(20);   // 0
        relayout(-30);  // -50
        relayout(500);
        ASSERT_EQ(s->knob, k) << "knob " << k << " back from a series";
    }
    EXPECT_EQ(updates.size(), 432u);  // only the presses told
}

// A single resize lands on the pixel the told fraction gives at the new
// length, truncated; at an unchanged length the knob stays.
struct SingleCase {
    int knob;     // told at length 480
    int width;    // of the parent afterwards: length width - 20
    int want;
};

void PrintTo(const SingleCase &c, std::ostream *os)
{
    *os << "knob " << c.knob << " to width " << c.width;
}

class SingleResize : public Knob, public ::testing::WithParamInterface<SingleCase> {};

TEST_P(SingleResize, LandsOnTheFractionsPixel)
{
    const SingleCase &c = GetParam();
    s->knob = c.knob;
    fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_DOWN, c.knob, 10);
    fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_UP, c.knob, 10);
    relayout(c.width);
    EXPECT_EQ(s->knob, c.want);
    EXPECT_EQ(updates.size(), 1u);  // layouts tell nothing
}

// The knob's place at a new length is the point: each row states it, with
// the arithmetic that gives it.
INSTANTIATE_TEST_SUITE_P(Layouts, SingleResize, ::testing::Values(
    SingleCase{238, 300, 138},  // 215/431 x 231 + 23 = 138.2
    SingleCase{238, 900, 437},  // 215/431 x 831 + 23 = 437.5
    SingleCase{100, 400, 82},   // 77/431 x 331 + 23 = 82.1
    SingleCase{454, 300, 254},  // end stays at the end: 280 - 26
    SingleCase{23, 300, 23},    // start at the start
    SingleCase{300, 69, 23},    // 49 long, no travel: 23
    // 40 long: 277/431 x -9 + 23 = 17.2, over 40 - 26: the clamp's 14
    SingleCase{300, 60, 14},
    SingleCase{300, 520, 312}));  // 277/431 x 451 + 23 = 312.9

// A slow drag in a program that lays its window out again from its update
// callback, at the same size: the knob follows the pointer pixel for
// pixel.
int relayoutParent = 0;
void relayingUpdate(double fraction)
{
    recordUpdate(fraction);
    fakeSetCurrentWindow(relayoutParent);
    vexiReshape(500, 520);
}

TEST_F(Knob, SlowDragWithALayoutInEachUpdateFollowsThePointer)
{
    relayoutParent = parent;
    window = vexiHorizontalSlider(parent, 10, 40, -10, 20, 0.0, relayingUpdate);
    s = sliderOf(window);
    fakeSetLogging(0);
    dragTo((int)model::trackEnd(480));
    for (size_t i = 1; i < updates.size(); i++)
        ASSERT_EQ(updates[i].fraction, fractionOf(model::kTrackStart + (int)i, 480)) << i;
    dragTo(model::kTrackStart);
    EXPECT_EQ(updates.back().fraction, 0.0);
}

// The fraction set by the program is where the knob goes back to, as a
// told one is.
TEST_F(Knob, SetFractionComesBackAfterAShrink)
{
    vexiSetFraction(window, 0.3);
    EXPECT_EQ(s->knob, 152);  // 0.3 x 431 + 23 = 152.3
    relayout(60);             // 40 long
    EXPECT_EQ(s->knob, 14);
    relayout(500);
    EXPECT_EQ(s->knob, 152);
    relayout(300);
    EXPECT_EQ(s->knob, 92);   // 0.3 x 231 + 23 = 92.3
}

// ---- set and read ----

struct SetCase {
    const char *name;
    double fraction;
    double read;  // vexiGetFraction afterwards
    int knob;     // at length 480
};

void PrintTo(const SetCase &c, std::ostream *os)
{
    *os << c.name;
}

class Set : public Knob, public ::testing::WithParamInterface<SetCase> {};

TEST_P(Set, PlacesTheKnobAndTellsNothing)
{
    const SetCase &c = GetParam();
    int other = fakeCreateWindow(300, 200);
    for (int current : {other, 0}) {
        vexiSetFraction(window, 0.75);
        ASSERT_EQ(s->knob, model::setKnob(0.75, 480));
        ASSERT_NE(s->knob, c.knob) << "the premise: the set moves the knob";
        fakeSetCurrentWindow(current);
        fakeClearCalls();
        EXPECT_EQ(vexiSetFraction(window, c.fraction), 1);
        EXPECT_EQ(s->knob, c.knob);
        EXPECT_EQ(vexiGetFraction(window), c.read);
        EXPECT_FALSE(std::signbit(vexiGetFraction(window)));
        // one frame of the slider asked by its id, nothing else, no update
        EXPECT_EQ(logged(), (std::vector<Call>{call(
                                "glutPostWindowRedisplay", {(double)window},
                                current)}));
        EXPECT_EQ(fakeCurrentWindow(), current);
        EXPECT_TRUE(updates.empty());
    }
}

// The fraction of the pixel after the start, as a program's float holds it.
const double kFirstPixelsFloat = (double)(float)fractionOf(model::kTrackStart + 1, 480);

INSTANTIATE_TEST_SUITE_P(Fractions, Set, ::testing::Values(
    SetCase{"Half", 0.5, 0.5, model::setKnob(0.5, 480)},
    SetCase{"Start", 0.0, 0.0, model::setKnob(0.0, 480)},
    SetCase{"End", 1.0, 1.0, model::setKnob(1.0, 480)},
    SetCase{"Third", 0.3, 0.3, model::setKnob(0.3, 480)},
    SetCase{"BelowZero", -0.5, 0.0, model::setKnob(0.0, 480)},
    SetCase{"MinusZero", -0.0, 0.0, model::setKnob(0.0, 480)},
    SetCase{"AboveOne", 1.5, 1.0, model::setKnob(1.0, 480)},
    SetCase{"NotANumber", kNaN, 0.0, model::setKnob(0.0, 480)},
    SetCase{"Infinite", kInf, 1.0, model::setKnob(1.0, 480)},
    SetCase{"MinusInfinite", -kInf, 0.0, model::setKnob(0.0, 480)},
    // a pixel's fraction as a float, which truncation puts a pixel before
    SetCase{"APixelsFloat", kFirstPixelsFloat, kFirstPixelsFloat,
            model::setKnob(kFirstPixelsFloat, 480)}),
    [](const auto &info) { return std::string(info.param.name); });

// A set that leaves the knob on its pixel asks for no frame.
TEST_F(Knob, SetToTheSamePixelAsksNoFrame)
{
    vexiSetFraction(window, 0.5);
    fakeClearCalls();
    EXPECT_EQ(vexiSetFraction(window, 0.5001), 1);  // 238.55: still 238
    EXPECT_EQ(s->knob, 238);
    EXPECT_EQ(vexiGetFraction(window), 0.5001);
    EXPECT_EQ(logged(), std::vector<Call>{});
}

// The read is the number the last update told, to the bit, whatever told
// it.
TEST_F(Knob, ReadEqualsTheLastUpdate)
{
    auto check = [&](const char *what) {
        ASSERT_FALSE(updates.empty());
        EXPECT_EQ(vexiGetFraction(window), updates.back().fraction) << what;
        EXPECT_EQ(vexiGetFraction(window), fractionOf(s->knob, 480)) << what;
    };
    fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_DOWN, 23, 10);
    check("knob press");
    fakeDeliverMotion(window, 123, 10);
    check("drag");
    fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_UP, 123, 10);
    ASSERT_EQ(sideOfKnob(400, 123), 1) << "the press must be on the trough";
    fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_DOWN, 400, 10);
    check("trough press");
    fakeAdvance(560);
    // The premise: the auto-repeat stepped, at 500 to 560 ms.
    ASSERT_EQ(updates.back().time, 560u) << "no step at 560 ms";
    check("auto-repeat");
    fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_UP, 400, 10);
    fakeDeliverMouse(window, 4, GLUT_DOWN, 400, 10);
    check("wheel");
    // and a layout keeps it
    relayout(300);
    relayout(500);
    check("layouts");
    fakeClearCalls();
    vexiGetFraction(window);
    EXPECT_EQ(logged(true), std::vector<Call>{});  // no GLUT call at all
}

// An event that leaves the knob where it was tells the fraction the
// client was last told or set, not the one its pixel reads back; one that
// moves it tells the knob's.
struct RestCase {
    const char *name;
    double set;      // set first; the knob at 431 x set + 23, truncated
    int relayout;    // 0, or the width a layout gives the parent before
    void (*event)(int window, int knob);
    double told;     // what update gets
};

void PrintTo(const RestCase &c, std::ostream *os)
{
    *os << c.name;
}

class AtRest : public Knob, public ::testing::WithParamInterface<RestCase> {};

TEST_P(AtRest, TellsTheFractionLastSetUnlessTheKnobMoves)
{
    const RestCase &c = GetParam();
    ASSERT_EQ(vexiSetFraction(window, c.set), 1);
    if (c.relayout)
        relayout(c.relayout);
    int knob = s->knob;
    c.event(window, knob);
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(updates.back().fraction, c.told);
    EXPECT_EQ(vexiGetFraction(window), c.told);
}

void pressKnob(int w, int k) { fakeDeliverMouse(w, GLUT_LEFT_BUTTON, GLUT_DOWN, k, 10); }

INSTANTIATE_TEST_SUITE_P(Fractions, AtRest, ::testing::Values(
    // 238.5: the knob at 238 reads 215 / 431 = 0.49884
    RestCase{"PressOnTheKnob", 0.5, 0, pressKnob, 0.5},
    RestCase{"PressOnItsFirstPixel", 0.5, 0,
             [](int w, int k) { pressKnob(w, k - 20); }, 0.5},
    // a drag motion outside the drag window, then one that moves
    RestCase{"DragMotionThatRests", 0.5, 0,
             [](int w, int k) {
                 pressKnob(w, k);
                 fakeDeliverMotion(w, 480, 10);
             },
             0.5},
    RestCase{"DragMotionThatMoves", 0.5, 0,
             [](int w, int k) {
                 pressKnob(w, k);
                 fakeDeliverMotion(w, k + 1, 10);
             },
             fractionOf(239, 480)},
    // the knob placed from 0.3 at length 280 (92.3) after a layout
    RestCase{"PressAfterALayout", 0.3, 300, pressKnob, 0.3},
    // a page or a notch at an end moves nothing: 1e-9 is at 23
    RestCase{"TroughPressAtTheStart", 1e-9, 0,
             [](int w, int) { fakeDeliverMouse(w, GLUT_LEFT_BUTTON, GLUT_DOWN, 1, 10); },
             1e-9},
    RestCase{"WheelAtTheStart", 1e-9, 0,
             [](int w, int) { fakeDeliverMouse(w, 4, GLUT_DOWN, 100, 10); }, 1e-9},
    // one that moves tells the knob's
    RestCase{"TroughPressThatMoves", 0.5, 0,
             [](int w, int) { fakeDeliverMouse(w, GLUT_LEFT_BUTTON, GLUT_DOWN, 400, 10); },
             fractionOf(pagedKnob(model::knobAt(0.5, 480), +1, 480), 480)},
    // a slider with no travel tells 0
    RestCase{"NoTravel", 0.7, 60, pressKnob, 0.0}),
    [](const auto &info) { return std::string(info.param.name); });

// Set during a drag: the knob goes on following the pointer's further
// travel from the new place.
TEST_F(Knob, SetDuringADragGoesOnFromTheNewPlace)
{
    s->knob = 200;
    ASSERT_TRUE(fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_DOWN, 200, 10));
    ASSERT_TRUE(fakeDeliverMotion(window, 230, 10));
    ASSERT_EQ(s->knob, 230);
    vexiSetFraction(window, 0.5);
    ASSERT_EQ(s->knob, 238);
    ASSERT_EQ(updates.size(), 2u);
    ASSERT_TRUE(fakeDeliverMotion(window, 240, 10));  // 10 further
    EXPECT_EQ(s->knob, 248);
    ASSERT_TRUE(fakeDeliverMotion(window, 220, 10));  // 20 back
    EXPECT_EQ(s->knob, 228);
    EXPECT_EQ(_vexiHit, s);
    ASSERT_EQ(updates.size(), 4u);
    EXPECT_EQ(updates[2].fraction, fractionOf(248, 480));
    EXPECT_EQ(updates[3].fraction, fractionOf(228, 480));
}

// Set during a held paging: the paging goes on stepping, a page at a time,
// from the new place. The knobs come from the model.
struct PagingCase {
    const char *name;
    int press;       // where the trough is held; the knob starts at 200
    double set;      // set after the first repeat
    int steps;       // repeats watched after it
};

void PrintTo(const PagingCase &c, std::ostream *os)
{
    *os << c.name;
}

class SetWhilePaging : public Knob, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(SetWhilePaging, GoesOnSteppingFromTheNewPlace)
{
    const PagingCase &c = GetParam();
    s->knob = 200;
    int side = model::knobSide(c.press, 200);
    ASSERT_NE(side, 0) << "the press must be on the trough";
    ASSERT_TRUE(fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_DOWN, c.press, 10));
    fakeAdvance(model::repeatStepAt(1) + model::kRepeatInterval / 2);
    ASSERT_EQ(updates.size(), 2u);
    vexiSetFraction(window, c.set);
    int set = model::knobAt(c.set, 480);
    ASSERT_EQ(s->knob, set);
    ASSERT_EQ(updates.size(), 2u);
    std::vector<int> after = model::pagesToEnd(set, side, 480);
    ASSERT_GE(after.size(), (size_t)c.steps) << "the chain must have room";
    after.resize(c.steps);
    fakeAdvance(model::kRepeatInterval * (unsigned)c.steps);
    std::vector<double> told, want;
    for (size_t i = 2; i < updates.size(); i++)
        told.push_back(updates[i].fraction);
    for (int k : after)
        want.push_back(fractionOf(k, 480));
    EXPECT_EQ(told, want);
    EXPECT_EQ(s->knob, after.back());
}

INSTANTIATE_TEST_SUITE_P(Paging, SetWhilePaging, ::testing::Values(
    PagingCase{"ForwardFromHalf", 400, 0.5, 3},
    PagingCase{"BackFromHalf", 50, 0.5, 2},
    // back from the end, where it was set
    PagingCase{"BackFromTheEnd", 50, 1.0, 2},
    PagingCase{"ForwardFromTheStart", 400, 0.0, 2}),
    [](const auto &info) { return std::string(info.param.name); });

// A slider with no travel keeps the fraction set and shows it once it has
// room.
TEST_F(Knob, SetOnASliderWithNoTravel)
{
    relayout(60);  // 40 long
    fakeClearCalls();
    EXPECT_EQ(vexiSetFraction(window, 0.7), 1);
    EXPECT_EQ(s->knob, 14);  // 0.7 x -9 + 23 = 16.7, over 40 - 26: 14
    EXPECT_EQ(vexiGetFraction(window), 0.7);
    EXPECT_TRUE(updates.empty());
    relayout(500);
    EXPECT_EQ(s->knob, 324);  // 0.7 x 431 + 23 = 324.7
    EXPECT_EQ(vexiGetFraction(window), 0.7);
}

// Before the parent's first reshape arrives: the knob is placed at once
// and the first reshape, at the same size, leaves it.
TEST_F(Knob, SetBeforeTheFirstReshape)
{
    int made = vexiVerticalSlider(parent, -1, 30, 20, -10, 0.0, recordUpdate);
    EXPECT_EQ(vexiSetFraction(made, 0.25), 1);
    EXPECT_EQ(sliderOf(made)->knob, 130);  // 520 - 40 = 480 long: 107.75 + 23
    EXPECT_EQ(vexiGetFraction(made), 0.25);
    relayout(500);
    EXPECT_EQ(sliderOf(made)->knob, 130);
    EXPECT_EQ(vexiGetFraction(made), 0.25);
    EXPECT_TRUE(updates.empty());
}

// Ids that name no slider: a clear result, one line, no GLUT call.
struct NotSliderCase {
    const char *name;
    int which;  // 0: 0, 1: -1, 2: never made, 3: destroyed slider,
                // 4: a plain window, 5: INT_MAX, 6: INT_MIN
};

void PrintTo(const NotSliderCase &c, std::ostream *os)
{
    *os << c.name;
}

class NotASlider : public Knob, public ::testing::WithParamInterface<NotSliderCase> {};

TEST_P(NotASlider, SetGivesZeroAndGetMinusOne)
{
    int gone = vexiHorizontalSlider(parent, 10, 30, -10, 20, 0.0, recordUpdate);
    glutDestroyWindow(gone);
    fakeEndLoopIteration();
    fakeSetCurrentWindow(parent);
    int ids[] = {0, -1, 900, gone, parent, INT_MAX, INT_MIN};
    int id = ids[GetParam().which];
    fakeClearCalls();
    testing::internal::CaptureStderr();
    EXPECT_EQ(vexiSetFraction(id, 0.5), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              noSliderLine("vexiSetFraction", id));
    testing::internal::CaptureStderr();
    EXPECT_EQ(vexiGetFraction(id), -1.0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              noSliderLine("vexiGetFraction", id));
    EXPECT_EQ(logged(true), std::vector<Call>{});
    EXPECT_EQ(fakeCurrentWindow(), parent);
    EXPECT_EQ(s->knob, 23);  // the real slider untouched
}

INSTANTIATE_TEST_SUITE_P(Ids, NotASlider, ::testing::Values(
    NotSliderCase{"Zero", 0}, NotSliderCase{"MinusOne", 1},
    NotSliderCase{"NeverMade", 2}, NotSliderCase{"Destroyed", 3},
    NotSliderCase{"PlainWindow", 4}, NotSliderCase{"IntMax", 5},
    NotSliderCase{"IntMin", 6}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- frames only when the picture changes ----

// A drag pinned at an end of travel: each motion still tells the client,
// but asks for no frame unless the pointer leaves the knob, which then
// goes dark.
struct PinnedCase {
    const char *name;
    int knob;
    std::vector<int> moves;
    int frames;  // asked by the motions
};

void PrintTo(const PinnedCase &c, std::ostream *os)
{
    *os << c.name;
}

class Pinned : public Knob, public ::testing::WithParamInterface<PinnedCase> {};

TEST_P(Pinned, TellsButDrawsNothing)
{
    const PinnedCase &c = GetParam();
    s->knob = c.knob;
    ASSERT_TRUE(fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_DOWN, c.knob, 10));
    fakeDeliverDisplay(window);
    fakeClearCalls();
    for (int p : c.moves)
        ASSERT_TRUE(fakeDeliverMotion(window, p, 10));
    EXPECT_EQ(s->knob, c.knob);
    EXPECT_EQ(redisplaysOf(window), c.frames);
    EXPECT_EQ(s->lit, c.frames == 0);
    ASSERT_EQ(updates.size(), c.moves.size() + 1);
    for (const Update &u : updates)
        EXPECT_EQ(u.fraction, fractionOf(c.knob, 480));
}

INSTANTIATE_TEST_SUITE_P(Redisplay, Pinned, ::testing::Values(
    PinnedCase{"AtTheEnd", (int)model::trackEnd(480), {460, 470, 473}, 0},
    PinnedCase{"AtTheStart", model::kTrackStart, {20, 10, 4}, 0},
    // rests outside, the pointer off the knob
    PinnedCase{"OutsideTheWindow", 200, {-40, 600}, 1}),
    [](const auto &info) { return std::string(info.param.name); });

// Hover with the frames drawn as GLUT would: a frame is asked only when
// the highlight changes from what the last frame showed.
TEST_F(Knob, HoverAsksAFrameOnlyOnAChangeOfTheHighlight)
{
    s->knob = 200;  // columns 180 to 222
    struct Step {
        int x;
        int frames;  // asked by this motion
    };
    // trough, knob (lights), knob, knob, trough (darkens), trough, knob
    const Step steps[] = {{100, 0}, {190, 1}, {200, 0}, {222, 0},
                          {223, 1}, {300, 0}, {180, 1}};
    for (const Step &st : steps) {
        fakeClearCalls();
        ASSERT_TRUE(fakeDeliverPassive(window, st.x, 10));
        EXPECT_EQ(redisplaysOf(window), st.frames) << "at " << st.x;
        EXPECT_EQ(fakeCurrentWindow(), parent);
        fakeDeliverDisplay(window);
    }
    // the pointer leaves a lit knob: one frame; again: none
    fakeClearCalls();
    fakeDeliverEntry(window, GLUT_LEFT);
    EXPECT_EQ(redisplaysOf(window), 1);
    fakeDeliverDisplay(window);
    fakeClearCalls();
    fakeDeliverEntry(window, GLUT_LEFT);
    EXPECT_EQ(redisplaysOf(window), 0);
    // entering lights it again where the pointer rests: one frame; again:
    // none
    fakeDeliverEntry(window, GLUT_ENTERED);
    EXPECT_EQ(redisplaysOf(window), 1);
    fakeDeliverDisplay(window);
    fakeClearCalls();
    fakeDeliverEntry(window, GLUT_ENTERED);
    EXPECT_EQ(redisplaysOf(window), 0);
}

// A layout that changes nothing makes no GLUT call, in one window or
// many, however often.
TEST_F(Knob, ALayoutThatChangesNothingCallsNothing)
{
    int other = fakeCreateWindow(300, 200);
    vexiVerticalSlider(parent, -1, 30, 20, -10, 0.5, recordUpdate);
    vexiHorizontalSlider(other, 10, -1, -10, 20, 0.5, recordUpdate);
    vexiHorizontalSlider(parent, 0, 100, 100, 20, 0.5, recordUpdate);
    // only the other window's size is asked
    auto expectOnlySizesAsked = [&] {
        for (const Call &c : logged())
            EXPECT_TRUE(c.name == "glutGet" ||
                        (c.name == "glutSetWindow" &&
                         (c.args[0] == other || c.args[0] == parent)))
                << c;
    };
    for (int i = 0; i < 3; i++) {
        fakeSetCurrentWindow(parent);
        fakeClearCalls();
        vexiReshape(500, 520);
        expectOnlySizesAsked();
        EXPECT_EQ(countNamed("glutSwapBuffers"), 0);
        fakeSetCurrentWindow(other);
        fakeClearCalls();
        vexiReshape(300, 200);
        expectOnlySizesAsked();
    }
}

// ---- the index by window id ----

// 1000 sliders in one window. The oldest is found through the index: with
// the registry list cut after the newest, the lookup and its events still
// reach it.
TEST_F(Knob, TheOldestOfAThousandIsFoundWithoutWalking)
{
    fakeSetLogging(0);
    std::vector<int> ids = {window};
    for (int i = 1; i < 1000; i++)
        ids.push_back(vexiHorizontalSlider(parent, 0, i % 500, 100, 1, 0.0,
                                           recordUpdate));
    ASSERT_TRUE(registryConsistent());
    VEXIslider *oldest = sliderOf(ids.front());
    VEXIslider *middle = sliderOf(ids[500]);
    ASSERT_EQ(oldest, s);
    VEXIslider *cut = _vexiSliders->next;
    _vexiSliders->next = NULL;
    fakeSetCurrentWindow(ids.front());
    testing::internal::CaptureStdout();
    VEXIslider *found = _vexiCurrentSlider();
    fakeSetCurrentWindow(ids[500]);
    VEXIslider *foundMiddle = _vexiCurrentSlider();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(found, oldest);
    EXPECT_EQ(foundMiddle, middle);
    ASSERT_TRUE(fakeDeliverPassive(ids.front(), 23, 10));  // its knob
    EXPECT_EQ(oldest->lit, 1);
    EXPECT_EQ(vexiGetFraction(ids.front()), 0.0);
    _vexiSliders->next = cut;

    // Removing some keeps the list and the index in step.
    for (int i = 1; i < 1000; i += 3)
        glutDestroyWindow(ids[(size_t)i]);
    fakeEndLoopIteration();
    EXPECT_TRUE(registryConsistent());
    for (int i = 0; i < 1000; i++)
        EXPECT_EQ(_vexiIndexed(ids[(size_t)i]) != nullptr, i % 3 != 1) << i;
}

}  // namespace
