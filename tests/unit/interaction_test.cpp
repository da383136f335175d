// Slider interaction: presses, drags, paging with auto-repeat on the fake
// clock, the wheel, hover and the pointer leaving.

#include "rig.h"

#include <string>
#include <vector>

namespace {

// Three ways to lay a slider out in a 500 x 520 parent. Positions along
// the axis (p) are in the slider's own bottom-up pixels; the helpers turn
// them into GLUT's pointer coordinates (y down from the window's top).
enum Shape {
    kHorizontal,      // x 0, y 0, width = length, height 20
    kVertical,        // x 0, y 0, width 20, height = length
    kVerticalFromBottom,  // x -1, y 30, width 20, height negative: the
                          // window's height comes from the parent's
};

const char *shapeName(Shape shape)
{
    switch (shape) {
    case kHorizontal: return "Horizontal";
    case kVertical: return "Vertical";
    case kVerticalFromBottom: return "VerticalFromBottom";
    }
    return "?";
}

void PrintTo(Shape shape, std::ostream *os)
{
    *os << shapeName(shape);
}

int makeSlider(Shape shape, int parent, int length, int y = 0)
{
    switch (shape) {
    case kHorizontal:
        return vexiHorizontalSlider(parent, 0, y, length, 20, 0.0, recordUpdate);
    case kVertical:
        return vexiVerticalSlider(parent, 0, 0, 20, length, 0.0, recordUpdate);
    case kVerticalFromBottom:
        // 520 + height - 30 = length
        return vexiVerticalSlider(parent, -1, 30, 20, length - 490, 0.0,
                                  recordUpdate);
    }
    return 0;
}

class Pointer : public Rig {
protected:
    Shape shape = kHorizontal;
    int parent = 0;
    int window = 0;
    int length = 0;
    VEXIslider *s = nullptr;

    void make(Shape sh, int len, int knob)
    {
        shape = sh;
        length = len;
        parent = fakeCreateWindow(500, 520);
        window = makeSlider(shape, parent, length);
        vexiReshape(500, 520);
        s = sliderOf(window);
        ASSERT_EQ(s->length, length);
        // as if the user had put the knob there: the fraction told is its
        s->knob = knob;
        _vexiTake(s);
        fakeClearCalls();
    }
    int gx(int p) const { return shape == kHorizontal ? p : 10; }
    // GLUT's y of the pixel row whose converted y is p: height - p.
    int gy(int p) const { return shape == kHorizontal ? 10 : length - p; }

    void press(int p, int button = GLUT_LEFT_BUTTON)
    {
        ASSERT_TRUE(fakeDeliverMouse(window, button, GLUT_DOWN, gx(p), gy(p)));
    }
    void release(int p, int button = GLUT_LEFT_BUTTON)
    {
        ASSERT_TRUE(fakeDeliverMouse(window, button, GLUT_UP, gx(p), gy(p)));
    }
    void motion(int p) { ASSERT_TRUE(fakeDeliverMotion(window, gx(p), gy(p))); }
    void passive(int p) { ASSERT_TRUE(fakeDeliverPassive(window, gx(p), gy(p))); }
};

// Every update so far told the fraction of these knobs, with the parent
// current.
void expectUpdates(const std::vector<int> &knobs, int length, int parent)
{
    ASSERT_EQ(updates.size(), knobs.size());
    for (size_t i = 0; i < knobs.size(); i++) {
        EXPECT_EQ(updates[i].fraction, fractionOf(knobs[i], length))
            << "update " << i << " should tell knob " << knobs[i];
        EXPECT_EQ(updates[i].window, parent) << "update " << i;
    }
}

// Every redisplay is of the slider's own window, and each update that
// tells a knob moved since the update before it (any first update) follows
// one: the picture changed.
void expectRedisplayBeforeEachUpdate(int window)
{
    std::vector<Call> seen =
        loggedNamed({"glutPostRedisplay", "glutPostWindowRedisplay", "update"});
    bool told = false;
    double last = 0;
    for (size_t i = 0; i < seen.size(); i++) {
        if (seen[i].name == "glutPostRedisplay") {
            EXPECT_EQ(seen[i].window, window) << "redisplay " << i;
        } else if (seen[i].name == "glutPostWindowRedisplay") {
            EXPECT_EQ(seen[i].args[0], window) << "redisplay " << i;
        } else {
            if (!told || seen[i].args[0] != last) {
                EXPECT_TRUE(i > 0 && seen[i - 1].name != "update")
                    << "update " << i << " without a redisplay before it";
            }
            told = true;
            last = seen[i].args[0];
        }
    }
}

// ---- event sequences ----

enum Kind { kPress, kRelease, kMotion, kPassive, kLeave, kEnter, kWait, kFrame };

struct Event {
    Kind kind;
    int p;           // position along the axis; ms for kWait
    int button;
};

Event press(int p, int button = GLUT_LEFT_BUTTON) { return {kPress, p, button}; }
Event release(int p, int button = GLUT_LEFT_BUTTON) { return {kRelease, p, button}; }
Event motion(int p) { return {kMotion, p, 0}; }
Event passive(int p) { return {kPassive, p, 0}; }
Event leave() { return {kLeave, 0, 0}; }
Event enter() { return {kEnter, 0, 0}; }
Event wait(int ms) { return {kWait, ms, 0}; }
Event frame() { return {kFrame, 0, 0}; }  // GLUT draws the slider

struct SequenceCase {
    const char *name;
    int knob;                 // at the start, length 480
    std::vector<Event> events;
    std::vector<int> told;    // knob of each update, in order
    int knobAfter;
    int litAfter;
    int redisplays;           // of the slider's window, posted
    int pending;              // timers left
};

void PrintTo(const SequenceCase &c, std::ostream *os)
{
    *os << c.name;
}

class Sequence : public Pointer,
                 public ::testing::WithParamInterface<
                     std::tuple<SequenceCase, Shape>> {
protected:
    // After every event but a timer's the slider's parent is current.
    void run(const std::vector<Event> &events)
    {
        for (const Event &e : events) {
            switch (e.kind) {
            case kPress: press(e.p, e.button); break;
            case kRelease: release(e.p, e.button); break;
            case kMotion: motion(e.p); break;
            case kPassive: passive(e.p); break;
            case kLeave: fakeDeliverEntry(window, GLUT_LEFT); break;
            case kEnter: fakeDeliverEntry(window, GLUT_ENTERED); break;
            case kWait: fakeAdvance((unsigned)e.p); break;
            case kFrame: fakeDeliverDisplay(window); break;
            }
            if (e.kind != kWait) {
                EXPECT_EQ(fakeCurrentWindow(), parent) << "after event " << e.kind;
            }
        }
    }
};

TEST_P(Sequence, TellsTheClient)
{
    const SequenceCase &c = std::get<0>(GetParam());
    make(std::get<1>(GetParam()), 480, c.knob);
    run(c.events);
    expectUpdates(c.told, 480, parent);
    EXPECT_EQ(s->knob, c.knobAfter);
    EXPECT_EQ(s->lit, c.litAfter);
    EXPECT_EQ(redisplaysOf(window), c.redisplays);
    EXPECT_EQ(fakePendingTimers(), c.pending);
    expectRedisplayBeforeEachUpdate(window);
}

// Length 480, the knob at 200 (its pixels along the axis read as converted
// y on a vertical slider, each row plus one). The knobs its pages reach come
// from the model: no row's point is the page step (PageStep's is).
const int kPaged1 = pagedKnob(200, +1, 480);  // one page forward
const int kPaged2 = pagedKnob(kPaged1, +1, 480);
const int kPaged3 = pagedKnob(kPaged2, +1, 480);
const int kPaged4 = pagedKnob(kPaged3, +1, 480);
const int kPagedBack = pagedKnob(200, -1, 480);  // one page back
// The knob's last pixel at 200: no page back reaches it.
// The track's ends at 480.
const int kStart = model::kTrackStart;
const int kEnd = (int)model::trackEnd(480);
// A place after the knob wherever it is: the pointer there never lights it.
const int kAfterAnyKnob = (int)model::knobAfter(kEnd);
const int kLastOfTheKnob = (int)model::knobAfter(200) - 1;
// Near the end, where a page forward ends the travel: a place on the
// knob both before and after it.
const int kNearTheEnd = kEnd - 14;
const int kOnBothNearTheEnd = kNearTheEnd + 10;

const SequenceCase kSequences[] = {
    // press on the knob: one update, fraction unchanged, no timer; the
    // pointer is on the knob, which is lit
    {"PressOnKnob", 200, {press(200)}, {200}, 200, 1, 1, 0},
    // press on the trough before the knob: one page back, a timer armed
    {"PressBefore", 200, {press(100)}, {kPagedBack}, kPagedBack, 0, 1, 1},
    // ... after it: one page forward
    {"PressAfter", 200, {press(kAfterAnyKnob)}, {kPaged1}, kPaged1, 0, 1, 1},
    // a release tells nothing and redraws nothing; the knob stays lit under
    // the pointer
    {"PressRelease", 200, {press(200), release(200)}, {200}, 200, 1, 1, 0},
    // ... also without a press before it, where the pointer it tells lights
    // the knob: one frame
    {"ReleaseAlone", 200, {release(200)}, {}, 200, 1, 1, 0},
    // a drag tells every motion; the knob stays under the pointer, lit
    {"Drag", 200, {press(200), motion(230), motion(250)}, {200, 230, 250},
     250, 1, 3, 0},
    // ... and follows the pointer's travel, not its place
    {"DragKeepsOffset", 200, {press(190), motion(230)}, {200, 240}, 240, 1, 2, 0},
    // the release ends the drag
    {"DragEndsOnRelease", 200,
     {press(200), motion(230), release(230), motion(260)}, {200, 230}, 230, 0,
     2, 0},
    // motion with no drag does nothing
    {"MotionWhileIdle", 200, {motion(230)}, {}, 200, 0, 0, 0},
    // ... nor while paging
    {"MotionWhilePaging", 200, {press(kAfterAnyKnob), motion(kAfterAnyKnob - 1)},
     {kPaged1}, kPaged1, 0, 1, 1},
    // a second button's press on the trough pages and ends the drag
    {"SecondButtonPages", 200,
     {press(200), motion(230), press(400, GLUT_RIGHT_BUTTON),
      motion(kAfterAnyKnob)},
     {200, 230, pagedKnob(230, +1, 480)}, pagedKnob(230, +1, 480), 0, 3, 1},
    // the release of either button ends the drag
    {"OtherReleaseEndsDrag", 200,
     {press(200), press(200, GLUT_MIDDLE_BUTTON),
      release(200, GLUT_MIDDLE_BUTTON), motion(230)},
     {200, 200}, 200, 0, 2, 0},
    // hover on the knob lights it: one frame, however many motions come
    // before it is drawn
    {"HoverOnKnob", 200, {passive(200), passive(201)}, {}, 200, 1, 1, 0},
    // ... once shown, no more
    {"HoverOnShownKnob", 200, {passive(200), frame(), passive(201),
                               passive(202)}, {}, 200, 1, 1, 0},
    // hover off the knob shown lit unlights it
    {"HoverOffKnob", 200, {passive(200), frame(), passive(100)}, {}, 200, 0, 2,
     0},
    // ... before the lit frame was drawn: the frame asked for draws it unlit
    {"HoverOffBeforeTheFrame", 200, {passive(200), passive(100)}, {}, 200, 0,
     1, 0},
    // hover over the trough changes no highlight: no frame
    {"HoverTrough", 200, {passive(300), passive(310)}, {}, 200, 0, 0, 0},
    // a lit knob stays lit through its drag
    {"LitThroughDrag", 200, {passive(200), press(200), motion(230)},
     {200, 230}, 230, 1, 3, 0},
    // a release over the knob leaves it lit, with no frame
    {"ReleaseOnTheKnob", 200, {passive(200), press(200), release(200)}, {200},
     200, 1, 2, 0},
    // ... and the hover after it changes nothing
    {"HoverAfterRelease", 200,
     {passive(200), press(200), release(200), passive(200)}, {200}, 200, 1, 2,
     0},
    // a release beside the knob darkens it: a frame
    {"ReleaseBesideTheKnob", 200,
     {passive(200), frame(), press(200), frame(), release(300)}, {200}, 200, 0,
     3, 0},
    // ... with the frames drawn: the last one drew it lit, no new frame
    {"HoverAfterReleaseStillShownLit", 200,
     {passive(200), frame(), press(200), frame(), release(200), passive(200)},
     {200}, 200, 1, 2, 0},
    // ... and moving off it then asks for the unlit frame
    {"HoverOffAfterRelease", 200,
     {passive(200), frame(), press(200), frame(), release(200), passive(100)},
     {200}, 200, 0, 3, 0},
    // ... as does leaving
    {"LeaveAfterRelease", 200,
     {passive(200), frame(), press(200), frame(), release(200), leave()},
     {200}, 200, 0, 3, 0},
    // the pointer leaving a knob shown lit unlights and redraws
    {"LeaveUnlights", 200, {passive(200), frame(), leave()}, {}, 200, 0, 2, 0},
    // freeglut reports it twice: still unlit, one frame
    {"LeaveTwice", 200, {passive(200), frame(), leave(), leave()}, {}, 200, 0,
     2, 0},
    // ... with the unlit frame between: once
    {"LeaveTwiceAcrossAFrame", 200,
     {passive(200), frame(), leave(), frame(), leave()}, {}, 200, 0, 2, 0},
    // leaving an unlit knob: nothing to redraw
    {"LeaveUnlit", 200, {leave()}, {}, 200, 0, 0, 0},
    // entering changes nothing and redraws nothing
    {"Enter", 200, {passive(200), enter()}, {}, 200, 1, 1, 0},
    // ... reported twice
    {"EnterTwice", 200, {passive(200), enter(), enter()}, {}, 200, 1, 1, 0},
    // ... and entering lights it again where the pointer rests, with no
    // frame more: the last one drew it lit
    {"LeaveThenEnter", 200, {passive(200), frame(), leave(), enter()}, {}, 200,
     1, 2, 0},
    // entering off the knob: dark
    {"LeaveThenEnterOffTheKnob", 200, {passive(300), leave(), enter()}, {}, 200,
     0, 0, 0},
    // leaving does not end a drag; the motion tells the pointer on the knob
    {"DragOutside", 200, {press(200), leave(), motion(220)}, {200, 220}, 220,
     1, 2, 0},
    // a drag motion at the press's place is no motion: nothing told, nothing
    // drawn (Windows sends such after a press)
    {"MotionAtThePress", 200, {press(200), motion(200)}, {200}, 200, 1, 1, 0},
    // ... nor at the last motion's place; back at the press's place it is
    // one
    {"MotionAtTheLastMotion", 200,
     {press(200), motion(230), motion(230), motion(230), motion(200)},
     {200, 230, 200}, 200, 1, 3, 0},
    // ... after a leave too, where the pointer comes back unmoved: the
    // knob under it lights again
    {"MotionAtTheLastPlaceAfterALeave", 200,
     {press(200), frame(), leave(), frame(), motion(200)}, {200}, 200, 1, 3, 0},
    // the pointer leaving a held trough ends the paging as a release would
    // (GLUT tells no more when the window is unmapped): no more steps
    {"LeaveEndsAHeldPaging", 200,
     {press(kAfterAnyKnob), leave(), wait(1000)}, {kPaged1}, kPaged1, 0, 1, 0},
    // ... also once the chain has stepped
    {"LeaveEndsARepeatingPaging", 200,
     {press(kAfterAnyKnob), wait((int)model::repeatStepAt(2)), leave(), wait(1000)},
     {kPaged1, kPaged2, kPaged3}, kPaged3, 0, 3, 0},
    // ... and coming back does not start it again
    {"EnterAfterALeaveOfAHeldPaging", 200,
     {press(kAfterAnyKnob), leave(), enter(), wait(1000)}, {kPaged1}, kPaged1, 0,
     1, 0},
    // paging back at the start: no move, still told, timer armed
    {"PressBeforeAtStart", kStart, {press(1)}, {kStart}, kStart, 0, 1, 1},
    // paging forward at the end
    {"PressAfterAtEnd", kEnd, {press(478)}, {kEnd}, kEnd, 0, 1, 1},
    // The repeat's times are the point of the next three rows, which state
    // them: held 499 ms, no repeat yet
    {"HoldHalfASecond", 200, {press(kAfterAnyKnob), wait(499)}, {kPaged1},
     kPaged1, 0, 1, 1},
    // held 500 ms: the first repeat
    {"HoldFirstRepeat", 200, {press(kAfterAnyKnob), wait(500)},
     {kPaged1, kPaged2}, kPaged2, 0, 2, 1},
    // held 520 ms: the second, 20 ms after the first
    {"HoldSecondRepeat", 200, {press(kAfterAnyKnob), wait(520)},
     {kPaged1, kPaged2, kPaged3}, kPaged3, 0, 3, 1},
    // a repeat that brings the knob under the still pointer (on the second
    // page's knob, after the first's) lights it ...
    {"PagingUnderThePointer", 200,
     {passive(kPaged2), press(kPaged2), wait((int)model::repeatStepAt(1))},
     {kPaged1, kPaged2}, kPaged2, 1, 2, 1},
    // ... the ones that take it on past the pointer darken it
    {"PagingPastThePointer", 200,
     {passive(kPaged2), press(kPaged2), wait((int)model::repeatStepAt(3))},
     {kPaged1, kPaged2, kPaged3, kPaged4}, kPaged4, 0, 4, 1},
    // released with the knob under it: still lit, no frame
    {"ReleaseAfterPagingUnderThePointer", 200,
     {passive(kPaged2), press(kPaged2), wait((int)model::repeatStepAt(1)),
      frame(), release(kPaged2)},
     {kPaged1, kPaged2}, kPaged2, 1, 2, 1},
    // released before the first repeat: no repeat, the chain gone
    {"ReleaseBeforeRepeat", 200,
     {press(kAfterAnyKnob), wait(100), release(kAfterAnyKnob), wait(1000)},
     {kPaged1}, kPaged1, 0, 1, 0},
    // wheel up (3): one page forward wherever the pointer is, no timer
    {"WheelForward", 200, {press(50, 3)}, {kPaged1}, kPaged1, 0, 1, 0},
    // wheel down (4): one page back
    {"WheelBack", 200, {press(350, 4)}, {kPagedBack}, kPagedBack, 0, 1, 0},
    // the wheel's releases move nothing; the pointer they tell lights the
    // knob
    {"WheelReleases", 200, {release(200, 3), release(200, 4)}, {}, 200, 1, 1, 0},
    // forward at the end: no move, still told
    {"WheelAtEnd", kEnd, {press(200, 3)}, {kEnd}, kEnd, 0, 1, 0},
    // back at the start
    {"WheelAtStart", kStart, {press(200, 4)}, {kStart}, kStart, 0, 1, 0},
    // two notches, two pages
    {"WheelNotch", 200, {press(200, 3), release(200, 3), press(200, 3),
                         release(200, 3)},
     {kPaged1, kPaged2}, kPaged2, 0, 2, 0},
    // a notch that leaves the knob under the pointer leaves it lit (near
    // the end, where the page ends the travel and the knob covers the
    // pointer before and after)
    {"WheelKeepsTheKnobUnderThePointer", kNearTheEnd,
     {passive(kOnBothNearTheEnd), press(kOnBothNearTheEnd, 3),
      release(kOnBothNearTheEnd, 3)},
     {kEnd}, kEnd, 1, 2, 0},
    // ... one that brings the knob under it lights it
    {"WheelBringsTheKnobUnderThePointer", 200,
     {passive(100), press(kPagedBack, 4), release(kPagedBack, 4)},
     {kPagedBack}, kPagedBack, 1, 1, 0},
    // ... one that takes the knob from under it darkens it
    {"WheelTakesTheKnobFromUnderThePointer", 200,
     {passive(kLastOfTheKnob), frame(), press(kLastOfTheKnob, 4),
      release(kLastOfTheKnob, 4)},
     {kPagedBack}, kPagedBack, 0, 2, 0},
    // the drag goes on from the last place it followed (230), not from the
    // wheel's (50)
    {"WheelKeepsDrag", 200,
     {press(200), motion(230), press(50, 3), release(50, 3), motion(240)},
     {200, 230, pagedKnob(230, +1, 480), pagedKnob(230, +1, 480) + 10},
     pagedKnob(230, +1, 480) + 10,
     model::knobSide(240, pagedKnob(230, +1, 480) + 10) == 0, 4, 0},
    // the paging goes on, forward as pressed
    {"WheelKeepsPaging", 200, {press(300), press(50, 4), release(50, 4),
                               wait((int)model::repeatStepAt(1))},
     {kPaged1, pagedKnob(kPaged1, -1, 480),
      pagedKnob(pagedKnob(kPaged1, -1, 480), +1, 480)},
     pagedKnob(pagedKnob(kPaged1, -1, 480), +1, 480), 0, 3, 1},
    // the sideways wheel (5, 6) moves nothing; the highlight follows the
    // pointer it tells
    {"SidewaysWheel", 200,
     {passive(200), press(100, 5), release(100, 5), press(300, 6),
      release(300, 6)},
     {}, 200, 0, 1, 0},
    // ... and ends no drag
    {"SidewaysWheelKeepsDrag", 200,
     {press(200), press(100, 5), release(100, 5), motion(230)}, {200, 230},
     230, 1, 2, 0},
};

INSTANTIATE_TEST_SUITE_P(
    Events, Sequence,
    ::testing::Combine(::testing::ValuesIn(kSequences),
                       ::testing::Values(kHorizontal, kVertical,
                                         kVerticalFromBottom)),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name) + "_" +
               shapeName(std::get<1>(info.param));
    });

// ---- buttons ----

class Buttons : public Pointer, public ::testing::WithParamInterface<int> {};

// The left, middle and right button press, drag, page and release alike.
TEST_P(Buttons, AllDoTheSame)
{
    int b = GetParam();
    make(kHorizontal, 480, 200);
    passive(200);
    ASSERT_EQ(s->lit, 1) << "the hover must be on the knob";
    press(200, b);
    motion(230);
    release(230, b);
    EXPECT_EQ(s->lit, 1);  // released on the knob
    ASSERT_EQ(sideOfKnob(400, 230), 1) << "the press must be on the trough";
    press(400, b);
    fakeAdvance(model::repeatStepAt(1));
    release(400, b);
    fakeAdvance(model::repeatStepAt(1));
    int paged = pagedKnob(230, +1, 480), repeated = pagedKnob(paged, +1, 480);
    ASSERT_LT(paged, repeated) << "the repeat must have room to step";
    expectUpdates({200, 230, paged, repeated}, 480, parent);
}

INSTANTIATE_TEST_SUITE_P(Mouse, Buttons,
                         ::testing::Values(GLUT_LEFT_BUTTON, GLUT_MIDDLE_BUTTON,
                                           GLUT_RIGHT_BUTTON));

// ---- hit zone ----

struct HitCase {
    Shape shape;
    int p;     // along the axis; the knob is at 200, length 480
    int side;  // -1 before the knob, 0 on it, +1 after it
};

void PrintTo(const HitCase &c, std::ostream *os)
{
    *os << shapeName(c.shape) << " at " << c.p;
}

class HitZone : public Pointer, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitZone, IsTheKnobAsDrawn)
{
    const HitCase &c = GetParam();
    make(c.shape, 480, 200);
    passive(c.p);
    EXPECT_EQ(s->lit, c.side == 0);
    press(c.p);
    EXPECT_EQ(s->knob, c.side ? pagedKnob(200, c.side, 480) : 200);
    EXPECT_EQ(_vexiHit == s, c.side == 0);
    EXPECT_EQ(_vexiMouseDown, c.side);
    EXPECT_EQ(fakePendingTimers(), c.side != 0);
}

// The hit zone is the point: each row states the knob's size as drawn in
// its numbers, the knob's first and last pixel and the trough's beside
// them.
INSTANTIATE_TEST_SUITE_P(Edges, HitZone, ::testing::Values(
    // horizontal: columns
    HitCase{kHorizontal, 179, -1},  // last trough column before
    HitCase{kHorizontal, 180, 0},   // first knob column
    HitCase{kHorizontal, 200, 0},   // knob
    HitCase{kHorizontal, 220, 0},   // the drawn knob reaches further
    HitCase{kHorizontal, 222, 0},   // last knob column
    HitCase{kHorizontal, 223, 1},   // first trough column after
    // vertical: rows, read as converted y, each row plus one
    HitCase{kVertical, 180, -1},            // the trough's row before
    HitCase{kVertical, 181, 0},             // the knob's first row
    HitCase{kVertical, 223, 0},             // the knob's last row
    HitCase{kVertical, 224, 1},             // the trough's row after
    HitCase{kVerticalFromBottom, 180, -1},  // the same, height from the parent
    HitCase{kVerticalFromBottom, 181, 0},   // ...
    HitCase{kVerticalFromBottom, 223, 0},   // ...
    HitCase{kVerticalFromBottom, 224, 1}));  // ...

// ---- page step ----

struct PageCase {
    int length;
    int knob;
    int p;     // where the trough is pressed
    int want;
};

void PrintTo(const PageCase &c, std::ostream *os)
{
    *os << "length " << c.length << ", knob " << c.knob << ", press at " << c.p;
}

class PageStep : public Pointer,
                 public ::testing::WithParamInterface<std::tuple<PageCase, Shape>> {};

TEST_P(PageStep, IsAPageTruncatedAndKeptInTheTrack)
{
    const PageCase &c = std::get<0>(GetParam());
    make(std::get<1>(GetParam()), c.length, c.knob);
    press(c.p);
    EXPECT_EQ(s->knob, c.want);
    expectUpdates({c.want}, c.length, parent);
}

// The page step is the point: each row states it in numbers.
const PageCase kPages[] = {
    {480, 200, 100, 180},  // a page of a fraction of a pixel, truncated back
    {480, 200, 300, 219},  // ... and forward: a pixel further back
    {400, 200, 100, 184},  // a whole page, the same both ways
    {400, 200, 300, 216},
    {480, 30, 5, 23},      // clamped at the start
    {480, 450, 478, 454},  // ... and at the end
};

INSTANTIATE_TEST_SUITE_P(
    Trough, PageStep,
    ::testing::Combine(::testing::ValuesIn(kPages),
                       ::testing::Values(kHorizontal, kVertical,
                                         kVerticalFromBottom)),
    [](const auto &info) {
        const PageCase &c = std::get<0>(info.param);
        return std::string(shapeName(std::get<1>(info.param))) + "_" +
               std::to_string(c.length) + "_" + std::to_string(c.knob) + "_" +
               std::to_string(c.p);
    });

// ---- drag window ----

// The drag window is the point: each row states its numbers.
struct DragCase {
    const char *name;
    int knob;                 // length 480: the drag follows 3 < p < 474
    int at;                   // where the knob is pressed
    std::vector<int> moves;   // pointer positions along the axis
    std::vector<int> knobs;   // knob after each
};

void PrintTo(const DragCase &c, std::ostream *os)
{
    *os << c.name;
}

class DragWindow : public Pointer,
                   public ::testing::WithParamInterface<std::tuple<DragCase, Shape>> {};

TEST_P(DragWindow, FollowsInsideAndRestsOutside)
{
    const DragCase &c = std::get<0>(GetParam());
    make(std::get<1>(GetParam()), 480, c.knob);
    press(c.at);
    ASSERT_EQ(_vexiHit, s) << "the press must land on the knob";
    std::vector<int> told = {c.knob};
    for (size_t i = 0; i < c.moves.size(); i++) {
        int before = s->knob;
        size_t calls = logged().size();
        motion(c.moves[i]);
        EXPECT_EQ(s->knob, c.knobs[i]) << "after moving to " << c.moves[i];
        told.push_back(c.knobs[i]);
        // a frame only if the knob moved
        int posted = 0;
        std::vector<Call> all = logged();
        for (size_t j = calls; j < all.size(); j++)
            posted += all[j].name == "glutPostRedisplay";
        EXPECT_EQ(posted, s->knob != before ? 1 : 0)
            << "after moving to " << c.moves[i];
        EXPECT_EQ(fakeCurrentWindow(), parent);
    }
    // Every motion tells the client, moved or not.
    expectUpdates(told, 480, parent);
    expectRedisplayBeforeEachUpdate(window);
}

const DragCase kDrags[] = {
    {"Follows", 200, 200, {250, 260, 240}, {250, 260, 240}},  // both ways
    {"LowEdgeOutside", 200, 200, {3}, {200}},    // 3: rests
    {"LowEdgeInside", 200, 200, {4}, {23}},      // 4: follows, to the start
    {"HighEdgeOutside", 200, 200, {474}, {200}}, // length - 6: rests
    {"HighEdgeInside", 200, 200, {473}, {454}},  // length - 7: follows, to the end
    {"FarOutside", 200, 200, {-50, 900}, {200, 200}},  // off the window
    // back inside, the knob moves by the distance from the last position
    // it followed
    {"ReentersFromAbove", 200, 200, {250, 480, 300}, {250, 250, 300}},  // +50
    {"ReentersFromBelow", 200, 200, {250, 0, 100}, {250, 250, 100}},    // -150
    // pinned at an end the pointer keeps being followed: moving back moves
    // the knob back at once
    {"PinnedAtEndThenBack", 440, 440, {470, 460}, {454, 444}},  // 10 back
    {"PinnedAtStartThenBack", 40, 40, {10, 20}, {23, 33}},      // 10 up
    // a press past the window's top is clamped into it first: 476 -> 474
    {"PressedAtHighEdge", 454, 476, {470}, {450}},  // 454 - 4, not - 6
};

INSTANTIATE_TEST_SUITE_P(
    Drag, DragWindow,
    ::testing::Combine(::testing::ValuesIn(kDrags),
                       ::testing::Values(kHorizontal, kVertical,
                                         kVerticalFromBottom)),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name) + "_" +
               shapeName(std::get<1>(info.param));
    });

// ... and at its bottom, 3 -> 4; only a horizontal knob reaches down to 3.
TEST_F(Pointer, PressAtTheLowEdgeIsClampedIntoTheDragWindow)
{
    make(kHorizontal, 480, 23);
    press(3);
    ASSERT_EQ(_vexiHit, s);
    motion(10);
    EXPECT_EQ(s->knob, 29);
}

// Only the slider's own axis counts: a vertical drag ignores x, a
// horizontal one y.
TEST_F(Pointer, DragIgnoresTheOtherAxis)
{
    make(kVertical, 480, 200);
    ASSERT_TRUE(fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_DOWN, 10, 280));
    ASSERT_TRUE(fakeDeliverMotion(window, 300, 270));   // up 10 px
    EXPECT_EQ(s->knob, 210);
    EXPECT_GT(updates.back().fraction, updates.front().fraction);
    ASSERT_TRUE(fakeDeliverMotion(window, -40, 270));
    EXPECT_EQ(s->knob, 210);
}

TEST_F(Pointer, HorizontalDragIgnoresY)
{
    make(kHorizontal, 480, 200);
    ASSERT_TRUE(fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_DOWN, 200, 10));
    ASSERT_TRUE(fakeDeliverMotion(window, 210, -300));
    EXPECT_EQ(s->knob, 210);
    ASSERT_TRUE(fakeDeliverMotion(window, 210, 900));
    EXPECT_EQ(s->knob, 210);
}

// ---- pointer y from the laid-out height ----

// A vertical slider sized from the parent's bottom edge converts GLUT's y
// with the height of its last layout, asking GLUT nothing.
TEST_F(Pointer, NegativeHeightConvertsYWithTheLaidOutHeight)
{
    make(kVerticalFromBottom, 480, 200);
    passive(200);
    EXPECT_EQ(logged(), (std::vector<Call>{
        call("glutPostRedisplay", {}, window),
        call("glutSetWindow", {(double)parent}, window)}));
    EXPECT_EQ(s->lit, 1);
    EXPECT_EQ(fakeCurrentWindow(), parent);

    // The parent shrinks to 400 high before its reshape arrives: still 480
    // high, GLUT y 280 is converted y 200, on the knob (rows 180 to 222).
    fakeSetWindowSize(parent, 500, 400);
    ASSERT_TRUE(fakeDeliverPassive(window, 10, 160));  // converted 320
    EXPECT_EQ(s->lit, 0);
    ASSERT_TRUE(fakeDeliverPassive(window, 10, 280));
    EXPECT_EQ(s->lit, 1);

    // Laid out 400 - 10 - 30 = 360 high, the knob at 311 x 177/431 + 23 =
    // 150.7: rows 130 to 172.
    fakeSetCurrentWindow(parent);
    vexiReshape(500, 400);
    ASSERT_EQ(s->length, 360);
    ASSERT_EQ(s->knob, 150);
    ASSERT_TRUE(fakeDeliverPassive(window, 10, 160));  // converted 200
    EXPECT_EQ(s->lit, 0);
    ASSERT_TRUE(fakeDeliverPassive(window, 10, 210));  // converted 150
    EXPECT_EQ(s->lit, 1);

    // A drag motion up 10 px posts the redisplay for the slider's window,
    // then tells the client with the parent current.
    ASSERT_TRUE(fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_DOWN, 10, 210));
    fakeClearCalls();
    ASSERT_TRUE(fakeDeliverMotion(window, 10, 200));
    EXPECT_EQ(s->knob, 160);
    EXPECT_EQ(loggedNamed({"glutPostRedisplay", "update"}),
              (std::vector<Call>{call("glutPostRedisplay", {}, window),
                                 call("update", {fractionOf(160, 360)}, parent)}));
}

// ---- the highlight under a still pointer ----

// The knob is lit exactly while the pointer is over it, also when the
// program moves the knob or a layout moves the slider under a pointer
// that does not move. Each change the last frame did not show asks for
// one frame of the slider.
class StillPointer : public Rig {
protected:
    int parent = 0, window = 0;
    VEXIslider *s = nullptr;
    // A horizontal slider 200 x 20 flush with the parent's right edge
    // (x 300 in 500 wide), at fraction 0: the knob at 23, columns 3 to 45.
    void SetUp() override
    {
        Rig::SetUp();
        parent = fakeCreateWindow(500, 520);
        window = vexiHorizontalSlider(parent, -1, 0, 200, 20, 0.0, recordUpdate);
        s = sliderOf(window);
        ASSERT_EQ(s->knob, 23);
    }
    // A frame as GLUT draws it, then a clean log.
    void frame()
    {
        fakeDeliverDisplay(window);
        fakeClearCalls();
    }
};

TEST_F(StillPointer, FollowsTheKnobTheProgramSets)
{
    ASSERT_TRUE(fakeDeliverPassive(window, 100, 10));
    ASSERT_EQ(s->lit, 0);
    frame();
    struct Step {
        double fraction;
        int knob;   // 151 x fraction + 23
        int lit;    // the pointer at 100: on a knob from 78 to 120
        int frames;
    } steps[] = {
        {0.5, 98, 1, 1},    // 98.5: columns 78 to 120, under the pointer
        {0.6, 113, 1, 1},   // 113.6: still under it, moved
        {0.6, 113, 1, 0},   // nothing changes
        {0.9, 158, 0, 1},   // 158.9: off it
        {0.0, 23, 0, 1},    // moved, still off
    };
    for (const Step &st : steps) {
        SCOPED_TRACE(st.fraction);
        EXPECT_EQ(vexiSetFraction(window, st.fraction), 1);
        EXPECT_EQ(s->knob, st.knob);
        EXPECT_EQ(s->lit, st.lit);
        EXPECT_EQ(redisplaysOf(window), st.frames);
        frame();
    }
    EXPECT_TRUE(updates.empty());
}

// The parent narrows by 20 px: the slider moves 20 px left, so the still
// pointer is 20 px further along it.
TEST_F(StillPointer, FollowsTheSliderALayoutMoves)
{
    ASSERT_TRUE(fakeDeliverPassive(window, 30, 10));  // on the knob
    ASSERT_EQ(s->lit, 1);
    frame();
    reshapeFrom(parent, 480, 520);
    ASSERT_EQ(fakeWindow(window)->x, 280);
    EXPECT_EQ(s->lit, 0);  // 50: off the knob, 3 to 45
    EXPECT_EQ(redisplaysOf(window), 1);
    frame();
    reshapeFrom(parent, 500, 520);
    EXPECT_EQ(s->lit, 1);  // 30 again
    EXPECT_EQ(redisplaysOf(window), 1);
    // Moved so far that the pointer is out of its window: dark, and a
    // move back finds it there again.
    frame();
    reshapeFrom(parent, 300, 520);  // x 100: the pointer 230 along
    EXPECT_EQ(s->lit, 0);
    frame();
    reshapeFrom(parent, 500, 520);
    EXPECT_EQ(s->lit, 1);
    // Once the pointer has left, no layout lights it.
    fakeDeliverEntry(window, GLUT_LEFT);
    reshapeFrom(parent, 480, 520);
    reshapeFrom(parent, 500, 520);
    EXPECT_EQ(s->lit, 0);
}

// A slider 10 px in from both sides: a narrower parent puts the knob at
// its fraction on a shorter slider, from under the still pointer.
TEST_F(StillPointer, FollowsTheKnobALayoutPlaces)
{
    int wide = vexiHorizontalSlider(parent, 10, 40, -10, 20, 0.5, recordUpdate);
    VEXIslider *w = sliderOf(wide);
    ASSERT_EQ(w->knob, 238);  // 431 x 0.5 + 23: columns 218 to 260
    ASSERT_TRUE(fakeDeliverPassive(wide, 230, 10));
    ASSERT_EQ(w->lit, 1);
    reshapeFrom(parent, 300, 520);
    ASSERT_EQ(w->knob, 138);  // 231 x 0.5 + 23: columns 118 to 160
    EXPECT_EQ(w->lit, 0);
    reshapeFrom(parent, 500, 520);
    EXPECT_EQ(w->lit, 1);
}

// A drag takes the pointer out of the slider's window across its axis:
// the knob, with the pointer off it, goes dark, and lights again when the
// pointer comes back over it.
TEST_F(StillPointer, ADragOutOfTheWindowDarkensTheKnob)
{
    ASSERT_TRUE(fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_DOWN, 30, 10));
    ASSERT_EQ(s->lit, 1);
    frame();
    ASSERT_TRUE(fakeDeliverMotion(window, 40, 25));  // below its bottom row
    EXPECT_EQ(s->knob, 33);
    EXPECT_EQ(s->lit, 0);
    EXPECT_EQ(redisplaysOf(window), 1);
    frame();
    ASSERT_TRUE(fakeDeliverMotion(window, 45, 19));  // its bottom row
    EXPECT_EQ(s->knob, 38);
    EXPECT_EQ(s->lit, 1);
    EXPECT_EQ(redisplaysOf(window), 1);
}

// ---- auto-repeat on the fake clock ----

class Repeat : public Pointer {
protected:
    // Update times, ms after the start.
    std::vector<unsigned long long> times() const
    {
        std::vector<unsigned long long> out;
        for (const Update &u : updates)
            out.push_back(u.time);
        return out;
    }
    // The times of the steps of a press at from that makes steps updates:
    // the press's own, then the repeat's, by the model.
    static std::vector<unsigned long long> stepTimes(size_t steps,
                                                     unsigned long long from = 0)
    {
        std::vector<unsigned long long> out;
        for (size_t i = 0; i < steps; i++)
            out.push_back(from + (i ? model::repeatStepAt((int)i) : 0));
        return out;
    }
};

// Held after the knob: one page at once, the next after the repeat's delay,
// then one each interval to the end of travel; the firing after that ends
// the chain. The knobs and times come from the model; the test checks
// the chain's course and its end.
TEST_F(Repeat, RunsToTheEndAndStops)
{
    make(kHorizontal, 480, 200);
    press(300);
    std::vector<int> knobs = model::pagesToEnd(200, +1, 480);
    ASSERT_GT(knobs.size(), 2u) << "the chain must have repeats to make";
    fakeAdvance(model::repeatStepAt((int)knobs.size()));
    expectUpdates(knobs, 480, parent);
    EXPECT_EQ(times(), stepTimes(knobs.size()));
    EXPECT_EQ(fakePendingTimers(), 0);
    fakeAdvance(5000);
    EXPECT_EQ(updates.size(), knobs.size());

    // One chain: armed for the delay, re-armed for the interval, always the
    // same value.
    std::vector<Call> arms = loggedNamed({"glutTimerFunc"});
    ASSERT_EQ(arms.size(), knobs.size());
    EXPECT_EQ(arms[0].args[0], model::kRepeatDelay);
    for (size_t i = 1; i < arms.size(); i++) {
        EXPECT_EQ(arms[i].args[0], model::kRepeatInterval) << "arm " << i;
        EXPECT_EQ(arms[i].args[1], arms[0].args[1]) << "arm " << i;
    }
    expectRedisplayBeforeEachUpdate(window);
    EXPECT_EQ(s->lit, 0);
}

TEST_F(Repeat, RunsBackToTheStart)
{
    make(kHorizontal, 480, 200);
    press(100);
    fakeAdvance(10000);
    std::vector<int> knobs = model::pagesToEnd(200, -1, 480);
    expectUpdates(knobs, 480, parent);
    EXPECT_EQ(times(), stepTimes(knobs.size()));
    EXPECT_EQ(fakePendingTimers(), 0);
}

// The chain runs past the pointer: it reads neither the pointer nor the
// knob's place relative to it.
TEST_F(Repeat, RunsPastThePointer)
{
    make(kVertical, 480, 200);
    press(240);
    fakeAdvance(10000);
    EXPECT_EQ(s->knob, model::trackEnd(480));
}

// A slider too short to have travel reports 0 and its chain ends at the
// first firing.
TEST_F(Repeat, ShortTrackEndsAtTheFirstFiring)
{
    make(kHorizontal, 40, 23);
    press(1);  // left of the knob, which is drawn from 3
    EXPECT_EQ(s->knob, 14);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].fraction, 0.0);
    EXPECT_EQ(updates[0].window, parent);
    fakeAdvance(model::repeatStepAt(1));
    EXPECT_EQ(updates.size(), 1u);
    EXPECT_EQ(fakePendingTimers(), 0);
}

// A release mid-chain: no redraw, no update; the pending firing then ends
// the chain without a step.
TEST_F(Repeat, ReleaseEndsTheChain)
{
    make(kHorizontal, 480, 200);
    passive(300);
    press(300);
    fakeAdvance(model::repeatStepAt(2));
    // The premise: the chain still runs, its next step due, with room to
    // make it, and the pointer is off the knob.
    ASSERT_EQ(updates.size(), 3u) << "the press's step and two repeats";
    ASSERT_EQ(fakePendingTimers(), 1);
    ASSERT_LT(s->knob, model::trackEnd(480))
        << "the knob must not be at the end of travel";
    ASSERT_NE(sideOfKnob(300, s->knob), 0) << "the pointer must be off the knob";
    int knob = s->knob;
    fakeClearCalls();
    release(300);
    EXPECT_EQ(s->lit, 0);
    EXPECT_EQ(redisplaysOf(window), 0);
    EXPECT_EQ(fakePendingTimers(), 1);
    size_t told = updates.size();
    fakeAdvance(model::kRepeatInterval);
    EXPECT_EQ(updates.size(), told);
    EXPECT_EQ(s->knob, knob);
    EXPECT_EQ(fakePendingTimers(), 0);
    EXPECT_EQ(redisplaysOf(window), 0);
    EXPECT_EQ(countNamed("glutTimerFunc"), 0);
}

// Each firing asks for a frame of the slider's window by its id and tells
// the client with the parent current, although GLUT fires timers with no
// window current.
TEST_F(Repeat, StepsInTheRightWindows)
{
    make(kVerticalFromBottom, 480, 200);
    press(300);
    fakeClearCalls();
    fakeAdvance(model::repeatStepAt(1));
    ASSERT_EQ(updates.size(), 2u);
    int repeated = pagedKnob(pagedKnob(200, +1, 480), +1, 480);
    EXPECT_EQ(loggedNamed({"glutPostRedisplay", "glutPostWindowRedisplay",
                           "update", "glutTimerFunc"}),
              (std::vector<Call>{
                  call("glutPostWindowRedisplay", {(double)window}, 0),
                  call("update", {fractionOf(repeated, 480)}, parent),
                  call("glutTimerFunc",
                       {model::kRepeatInterval, loggedNamed({"glutTimerFunc"})[0].args[1]},
                       -1)}));
}

// Two trough presses within 500 ms: the second chain replaces the first,
// so the knob steps at the usual rate, counted from the second press.
struct TwoPressCase {
    const char *name;
    int releaseBetween;  // 1: released at 100 ms; 0: another button
};

void PrintTo(const TwoPressCase &c, std::ostream *os)
{
    *os << c.name;
}

class TwoPresses : public Repeat,
                   public ::testing::WithParamInterface<TwoPressCase> {};

TEST_P(TwoPresses, DoNotDoubleTheRate)
{
    make(kHorizontal, 480, model::kTrackStart);  // room for the chain
    press(300);
    fakeAdvance(100);
    if (GetParam().releaseBetween)
        release(300);
    fakeAdvance(100);
    press(300, GetParam().releaseBetween ? GLUT_LEFT_BUTTON : GLUT_RIGHT_BUTTON);
    fakeAdvance(600);  // to 800 ms
    // The first press's step, then the second's and its repeats, counted
    // from it; times and knobs from the model.
    std::vector<unsigned long long> want = {0};
    for (unsigned long long t : stepTimes(1 + model::repeatStepsBy(600), 200))
        want.push_back(t);
    EXPECT_EQ(times(), want);
    std::vector<int> knobs = model::pagesToEnd(model::kTrackStart, +1, 480);
    ASSERT_GE(knobs.size(), want.size()) << "the chain must not reach the end";
    knobs.resize(want.size());
    expectUpdates(knobs, 480, parent);
    EXPECT_LE(fakePendingTimers(), 1);
}

INSTANTIATE_TEST_SUITE_P(Chains, TwoPresses, ::testing::Values(
    TwoPressCase{"Released", 1},       // press, release, press
    TwoPressCase{"SecondButton", 0}),  // press, press of another button
    [](const auto &info) { return std::string(info.param.name); });

// Two sliders of one parent, A above B.
class TwoSliders : public Repeat {
protected:
    int a = 0, b = 0;
    VEXIslider *sa = nullptr, *sb = nullptr;
    void SetUp() override
    {
        Repeat::SetUp();
        shape = kHorizontal;
        length = 480;
        parent = fakeCreateWindow(500, 520);
        a = makeSlider(kHorizontal, parent, 480, 0);
        b = makeSlider(kHorizontal, parent, 480, 20);
        vexiReshape(500, 520);
        sa = sliderOf(a);
        sb = sliderOf(b);
        sa->knob = 200;
        sb->knob = 200;
        fakeClearCalls();
    }
    void at(int w) { window = w; }
};

// Press on A's trough, release, then within 500 ms hold a press on B's:
// B pages to its end, A stays where its own press left it.
TEST_F(TwoSliders, APressOnAnotherSliderRetiresTheChain)
{
    at(a);
    press(300);
    fakeAdvance(50);
    release(300);
    fakeAdvance(50);
    at(b);
    press(100);
    fakeAdvance(10000);
    EXPECT_EQ(sa->knob, pagedKnob(200, +1, 480));
    EXPECT_EQ(sb->knob, model::kTrackStart);
    ASSERT_GE(updates.size(), 3u);
    // Nothing when A's chain would have fired; B's first repeat counted
    // from B's press.
    for (const Update &u : updates)
        EXPECT_NE(u.time, model::repeatStepAt(1));
    EXPECT_EQ(times()[2], 100 + model::repeatStepAt(1));
    EXPECT_EQ(fakePendingTimers(), 0);
}

// A press on another slider ends the drag of the first.
TEST_F(TwoSliders, APressOnAnotherSliderEndsTheDrag)
{
    at(a);
    press(200);
    motion(210);
    ASSERT_EQ(_vexiHit, sa) << "the press must be on A's knob";
    at(b);
    press(400);
    at(a);
    motion(250);
    EXPECT_EQ(sa->knob, 210);
    EXPECT_EQ(sb->knob, pagedKnob(200, +1, 480));
    expectUpdates({200, 210, pagedKnob(200, +1, 480)}, 480, parent);
}

// ... and ends its paging: the chain stops at its next firing.
TEST_F(TwoSliders, APressOnAnotherSliderEndsThePaging)
{
    at(a);
    press(300);
    fakeAdvance(model::repeatStepAt(2));
    // The premise: A's chain still runs, with room for its next step.
    ASSERT_EQ(updates.size(), 3u) << "the press's step and two repeats";
    ASSERT_EQ(fakePendingTimers(), 1);
    ASSERT_LT(sa->knob, model::trackEnd(480))
        << "A's knob must not be at the end of travel";
    int paged = sa->knob;
    at(b);
    press(200);
    ASSERT_EQ(_vexiHit, sb) << "the press must be on B's knob";
    fakeAdvance(1000);
    EXPECT_EQ(sa->knob, paged);
    EXPECT_EQ(sb->knob, 200);
    EXPECT_EQ(fakePendingTimers(), 0);
}

// The pointer leaving another slider leaves a held paging running.
TEST_F(TwoSliders, LeavingAnotherSliderLeavesThePagingRunning)
{
    at(a);
    ASSERT_EQ(sideOfKnob(300, 200), 1) << "the press must be after the knob";
    press(300);
    ASSERT_TRUE(fakeDeliverEntry(b, GLUT_LEFT));
    fakeAdvance(model::repeatStepAt(2));
    ASSERT_LT(pagedKnob(pagedKnob(200, +1, 480), +1, 480), model::trackEnd(480))
        << "the premise: room for the chain to go on";
    EXPECT_EQ(updates.size(), 3u) << "the press's step and two repeats";
    EXPECT_EQ(fakePendingTimers(), 1);
}

// GLUT hides a slider's window (itself, or with its top-level window on
// Windows): its drag or held paging ends as a release would; another
// slider's goes on, and so does the slider after showing.
TEST_F(TwoSliders, HidingEndsTheSlidersDragOrPaging)
{
    at(a);
    ASSERT_EQ(sideOfKnob(300, 200), 1) << "the press must be after the knob";
    press(300);
    ASSERT_EQ(fakePendingTimers(), 1) << "the chain is armed";
    ASSERT_TRUE(fakeDeliverWindowStatus(b, GLUT_HIDDEN));
    ASSERT_TRUE(fakeDeliverWindowStatus(a, GLUT_FULLY_COVERED));
    EXPECT_EQ(_vexiMouseDown, 1) << "only its own hiding ends it";
    ASSERT_TRUE(fakeDeliverWindowStatus(a, GLUT_HIDDEN));
    EXPECT_EQ(fakeCurrentWindow(), parent);
    fakeAdvance(1000);
    expectUpdates({pagedKnob(200, +1, 480)}, 480, parent);
    EXPECT_EQ(fakePendingTimers(), 0);
    EXPECT_EQ(_vexiMouseDown, 0);

    at(b);
    press(200);
    ASSERT_EQ(_vexiHit, sb) << "a drag of B";
    ASSERT_TRUE(fakeDeliverWindowStatus(a, GLUT_HIDDEN));
    EXPECT_EQ(_vexiHit, sb);
    ASSERT_TRUE(fakeDeliverWindowStatus(b, GLUT_HIDDEN));
    EXPECT_EQ(_vexiHit, nullptr);
    motion(250);
    EXPECT_EQ(sb->knob, 200);
    ASSERT_TRUE(fakeDeliverWindowStatus(b, GLUT_FULLY_RETAINED));
    press(200);
    motion(250);
    EXPECT_EQ(sb->knob, 250) << "shown again, it drags";
}

// A pointer the slider has not seen yet lights nothing when it enters,
// wherever layouts moved the window.
TEST_F(TwoSliders, AnEntryBeforeAnyPlaceLightsNothing)
{
    ASSERT_TRUE(fakeDeliverEntry(a, GLUT_ENTERED));
    EXPECT_EQ(sa->lit, 0);
    EXPECT_EQ(redisplaysOf(a), 0);
}

}  // namespace
