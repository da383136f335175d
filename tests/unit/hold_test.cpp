// Holds (vexiHoldFuncs): pressed when a button goes down on a slider,
// before the press's update; released when that button goes up, or when
// the hold ends otherwise (another press, the slider disabled or gone);
// each with the fraction and the slider's parent current.

#include "one_slider.h"

#include <string>
#include <vector>

namespace {

const int kLength = 480;

// What a callback of the client does besides being noted, if anything.
void (*alsoInPressed)(void) = nullptr;
int ownSlider = 0;

void onPressed(double fraction)
{
    fakeNote("pressed", 1, &fraction);
    if (alsoInPressed)
        alsoInPressed();
}

void onReleased(double fraction)
{
    fakeNote("released", 1, &fraction);
}

class Hold : public OneSlider {
protected:
    void SetUp() override
    {
        OneSlider::SetUp();
        alsoInPressed = nullptr;
        make(false, kLength);
        ownSlider = window;
        ASSERT_EQ(vexiHoldFuncs(window, onPressed, onReleased), 1);
        putKnob(200);
        // The places pressed below: on the knob, and on the trough after
        // it however far a page or two take it.
        ASSERT_EQ(sideOfKnob(200, 200), 0);
        ASSERT_EQ(sideOfKnob(400, pagedKnob(pagedKnob(200, +1, kLength), +1, kLength)), 1);
    }
    // The holds' and updates' calls since the last fakeClearCalls.
    static std::vector<Call> heard()
    {
        return loggedNamed({"pressed", "update", "released"});
    }
};

double at(int knob)
{
    return fractionOf(knob, kLength);
}

// A press on the knob and a drag: pressed with the fraction before the
// press, then the press's update; released with the fraction last told,
// at the release. All with the parent current.
TEST_F(Hold, ADrag)
{
    press(200);
    motion(230);
    release(230);
    EXPECT_EQ(heard(), (std::vector<Call>{
                           call("pressed", {at(200)}, parent),
                           call("update", {at(200)}, parent),
                           call("update", {at(230)}, parent),
                           call("released", {at(230)}, parent),
                       }));
    EXPECT_EQ(fakeCurrentWindow(), parent);
}

// A trough press held: pressed with the fraction before the page, the
// repeats, released at the release with the last step's.
TEST_F(Hold, APaging)
{
    press(400);
    fakeAdvance(model::repeatStepAt(1));
    release(400);
    int paged = pagedKnob(200, +1, kLength), repeated = pagedKnob(paged, +1, kLength);
    EXPECT_EQ(heard(), (std::vector<Call>{
                           call("pressed", {at(200)}, parent),
                           call("update", {at(paged)}, parent),
                           call("update", {at(repeated)}, parent),
                           call("released", {at(repeated)}, parent),
                       }));
}

// Only the button that took hold lets go; a press of another takes over:
// the first hold ends, a new one begins.
TEST_F(Hold, OnlyTheButtonThatTookIt)
{
    press(200, GLUT_LEFT_BUTTON);
    press(200, GLUT_MIDDLE_BUTTON);
    release(200, GLUT_LEFT_BUTTON);
    EXPECT_EQ(heard(), (std::vector<Call>{
                           call("pressed", {at(200)}, parent),
                           call("update", {at(200)}, parent),
                           call("released", {at(200)}, parent),
                           call("pressed", {at(200)}, parent),
                           call("update", {at(200)}, parent),
                       }));
    fakeClearCalls();
    release(200, GLUT_MIDDLE_BUTTON);
    EXPECT_EQ(heard(), (std::vector<Call>{call("released", {at(200)}, parent)}));
}

// A held paging that the pointer leaves, or a drag whose window is
// hidden, ends as a release would end it: released at once, and nothing
// more, the button's release included.
TEST_F(Hold, EndsWhenLeftOrHidden)
{
    press(400);
    int paged = pagedKnob(200, +1, kLength);
    ASSERT_LT(paged, model::trackEnd(kLength));  // the chain could go on
    fakeDeliverEntry(window, GLUT_LEFT);
    EXPECT_EQ(fakeCurrentWindow(), parent);
    fakeAdvance(model::kRepeatDelay);
    release(400);
    EXPECT_EQ(heard(), (std::vector<Call>{
                           call("pressed", {at(200)}, parent),
                           call("update", {at(paged)}, parent),
                           call("released", {at(paged)}, parent),
                       }));

    fakeClearCalls();
    press(paged);
    fakeDeliverWindowStatus(window, GLUT_HIDDEN);
    motion(paged + 30);
    release(paged + 30);
    EXPECT_EQ(heard(), (std::vector<Call>{
                           call("pressed", {at(paged)}, parent),
                           call("update", {at(paged)}, parent),
                           call("released", {at(paged)}, parent),
                       }));
}

// Wheel notches and keys take no hold and end none; nor does a press on
// a disabled slider.
TEST_F(Hold, NotTheWheelKeysOrADisabledSlider)
{
    vexiSliderKeys(window, 1);
    notch(200, true);
    special(GLUT_KEY_RIGHT, 400);
    press(200);
    notch(300, false);
    release(300);
    vexiSetEnabled(window, 0);
    press(200);
    release(200);
    std::vector<std::string> names;
    for (const Call &c : heard())
        names.push_back(c.name);
    EXPECT_EQ(names, (std::vector<std::string>{"update", "update", "pressed", "update",
                                               "update", "released"}));
}

// A press on another slider, with no release between (GLUT may deliver
// that), ends this one's paging and its hold: released with this slider's
// parent current, then the other's pressed with its own.
TEST_F(Hold, AnotherSlidersPressTakesOver)
{
    int top = fakeCreateWindow(500, 520);
    int other = vexiHorizontalSlider(top, 0, 0, kLength, 20, 0.5, recordUpdate);
    vexiHoldFuncs(other, onPressed, onReleased);
    press(400);
    fakeClearCalls();
    const int onTheOther = sliderOf(other)->knob;
    ASSERT_TRUE(fakeDeliverMouse(other, GLUT_LEFT_BUTTON, GLUT_DOWN, onTheOther, 10));
    int paged = pagedKnob(200, +1, kLength);
    EXPECT_EQ(heard(), (std::vector<Call>{
                           call("released", {at(paged)}, parent),
                           call("pressed", {0.5}, top),
                           call("update", {0.5}, top),
                       }));
    EXPECT_EQ(fakeCurrentWindow(), top);
    fakeAdvance(1000);
    EXPECT_EQ(s->knob, paged) << "the paging has ended";
}

// Disabled, the slider lets go at once, with its parent current during
// released and the window current before afterwards; the release later
// tells nothing.
TEST_F(Hold, EndsWhenDisabled)
{
    int top = fakeCreateWindow(100, 100);
    press(200);
    motion(210);
    fakeClearCalls();
    fakeSetCurrentWindow(top);
    ASSERT_EQ(vexiSetEnabled(window, 0), 1);
    EXPECT_EQ(heard(), (std::vector<Call>{call("released", {at(210)}, parent)}));
    EXPECT_EQ(fakeCurrentWindow(), top);
    fakeClearCalls();
    release(210);
    vexiSetEnabled(window, 1);
    EXPECT_TRUE(heard().empty());
}

// Destroyed, or gone with its parent, the slider lets go before it goes:
// released once, with the parent current.
struct GoneCase {
    const char *name;
    int how;  // 0 its window destroyed, 1 its parent, 2 the window
              // manager closes the parent, 3 GLUT's session ends
};

void PrintTo(const GoneCase &c, std::ostream *os)
{
    *os << c.name;
}

class HoldGone : public Hold, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(HoldGone, LetsGoOnce)
{
    press(200);
    motion(215);
    fakeClearCalls();
    switch (GetParam().how) {
    case 0: vexiDestroyWindow(window); break;
    case 1: vexiDestroyWindow(parent); break;
    case 2: fakeCloseWindow(parent); break;
    default: vexiMainLoop(); break;
    }
    fakeEndLoopIteration();
    EXPECT_EQ(heard(), (std::vector<Call>{call("released", {at(215)}, parent)}));
    EXPECT_EQ(_vexiHeld, nullptr);
    if (GetParam().how == 0) {
        EXPECT_EQ(fakeCurrentWindow(), parent);
    }
}

INSTANTIATE_TEST_SUITE_P(Holds, HoldGone, ::testing::Values(
    GoneCase{"ItsWindowDestroyed", 0}, GoneCase{"ItsParentDestroyed", 1},
    GoneCase{"ItsParentClosed", 2}, GoneCase{"TheSessionEnds", 3}),
    [](const auto &info) { return std::string(info.param.name); });

// With no functions nothing is told; given them during a hold, the new
// released is told when it ends.
TEST_F(Hold, FunctionsGivenDuringAHold)
{
    ASSERT_EQ(vexiHoldFuncs(window, NULL, NULL), 1);
    press(200);
    release(200);
    press(200);
    ASSERT_EQ(vexiHoldFuncs(window, onPressed, onReleased), 1);
    release(200);
    std::vector<std::string> names;
    for (const Call &c : heard())
        names.push_back(c.name);
    EXPECT_EQ(names, (std::vector<std::string>{"update", "update", "released"}));
}

// A pressed that makes its slider go, or disables it, ends the press: its
// released comes at once, then nothing, no update and no paging.
TEST_F(Hold, APressedThatEndsItsSlider)
{
    for (int destroy : {0, 1}) {
        SCOPED_TRACE(destroy ? "destroyed" : "disabled");
        if (destroy)
            alsoInPressed = [] { glutDestroyWindow(ownSlider); };
        else
            alsoInPressed = [] { vexiSetEnabled(ownSlider, 0); };
        press(400);
        EXPECT_EQ(heard(), (std::vector<Call>{call("pressed", {at(200)}, parent),
                                              call("released", {at(200)}, parent)}));
        EXPECT_EQ(fakePendingTimers(), 0);
        EXPECT_EQ(_vexiHeld, nullptr);
        EXPECT_EQ(fakeCurrentWindow(), parent);
        fakeEndLoopIteration();
        alsoInPressed = nullptr;
        toolkitReset();
        fakeReset();
        updates.clear();
        make(false, kLength);
        ownSlider = window;
        vexiHoldFuncs(window, onPressed, onReleased);
        putKnob(200);
    }
}

TEST_F(Hold, NoSuchSlider)
{
    for (int id : {0, -1, parent, 999}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(vexiHoldFuncs(id, onPressed, NULL), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  noSliderLine("vexiHoldFuncs", id));
    }
    EXPECT_TRUE(logged().empty());
}

}  // namespace
