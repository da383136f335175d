// Disabled sliders (vexiSetEnabled): no press, drag, paging, wheel or key
// of their own, no update; a drag or paging under way ends at once; the
// program's calls and layouts still move them. Their look is in
// drawing_test.cpp.

#include "one_slider.h"

#include <string>
#include <vector>

namespace {

const int kLength = 480;

class Disabled : public OneSlider {
protected:
    void SetUp() override
    {
        OneSlider::SetUp();
        make(false, kLength);
        putKnob(200);
        vexiSliderKeys(window, 1);
    }
};

// Every kind of input on every place of it: nothing moves, nothing is
// told, no timer; its own keys go to the program. Enabled again, it
// takes them.
TEST_F(Disabled, TakesNoInput)
{
    ASSERT_EQ(vexiSetEnabled(window, 0), 1);
    fakeClearCalls();
    for (int p : {200, 100, 400}) {
        SCOPED_TRACE(p);
        ASSERT_EQ(sideOfKnob(p, 200), p == 200 ? 0 : p < 200 ? -1 : 1);
        for (int button : {GLUT_LEFT_BUTTON, GLUT_MIDDLE_BUTTON, GLUT_RIGHT_BUTTON}) {
            press(p, button);
            motion(p + 30);
            release(p + 30, button);
        }
        notch(p, true);
        notch(p, false);
        fakeAdvance(1000);
        special(GLUT_KEY_RIGHT, p);
        special(GLUT_KEY_HOME, p);
    }
    EXPECT_EQ(s->knob, 200);
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(countNamed("glutTimerFunc"), 0);
    EXPECT_EQ(programKeys, 12) << "two keys, each pressed and released, three times";
    EXPECT_EQ(fakeCurrentWindow(), parent);

    ASSERT_EQ(vexiSetEnabled(window, 1), 1);
    special(GLUT_KEY_RIGHT, 400);
    const int keyed = model::keyKnob(200, kLength, GLUT_KEY_RIGHT);
    ASSERT_EQ(sideOfKnob(400, keyed), 1) << "the press must be after the knob";
    press(400);
    EXPECT_EQ(told(), (std::vector<double>{fractionOf(keyed, kLength),
                                           fractionOf(pagedKnob(keyed, +1, kLength), kLength)}));
    EXPECT_EQ(programKeys, 12);
}

// A drag under way ends when the slider is disabled: the next motions
// move nothing and tell nothing, also once it is enabled again.
TEST_F(Disabled, EndsTheDragUnderWay)
{
    press(200);
    motion(210);
    ASSERT_EQ(_vexiHit, s) << "the drag must be under way";
    ASSERT_EQ(s->knob, 210);
    updates.clear();
    ASSERT_EQ(vexiSetEnabled(window, 0), 1);
    EXPECT_EQ(_vexiHit, nullptr);
    motion(250);
    vexiSetEnabled(window, 1);
    motion(260);
    EXPECT_EQ(s->knob, 210);
    EXPECT_TRUE(updates.empty());
}

// ... and a held paging: the chain steps no more.
TEST_F(Disabled, EndsThePagingUnderWay)
{
    ASSERT_EQ(sideOfKnob(400, 200), 1) << "the press must be after the knob";
    press(400);
    fakeAdvance(model::repeatStepAt(1));
    ASSERT_EQ(updates.size(), 2u) << "the chain must have stepped once";
    ASSERT_EQ(fakePendingTimers(), 1);
    ASSERT_LT(s->knob, model::trackEnd(kLength)) << "the knob must have room to step";
    int knob = s->knob;
    updates.clear();
    ASSERT_EQ(vexiSetEnabled(window, 0), 1);
    fakeAdvance(1000);
    EXPECT_EQ(s->knob, knob);
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(fakePendingTimers(), 0);
}

// A press on a disabled slider ends no drag of another: it is no press
// of a slider at all.
TEST_F(Disabled, APressOnItLeavesAnotherDragAlone)
{
    int other = vexiHorizontalSlider(parent, 0, 30, kLength, 20, 0.0, recordUpdate);
    const int start = model::kTrackStart;
    ASSERT_TRUE(fakeDeliverMouse(other, GLUT_LEFT_BUTTON, GLUT_DOWN, start, 10));
    ASSERT_EQ(_vexiHit, sliderOf(other)) << "the other slider must be dragged";
    vexiSetEnabled(window, 0);
    press(200);
    ASSERT_TRUE(fakeDeliverMotion(other, start + 10, 10));
    EXPECT_EQ(sliderOf(other)->knob, start + 10);
    EXPECT_EQ(updates.size(), 2u);
}

// An update that disables its slider during the press stops the press:
// no paging follows.
TEST_F(Disabled, AnUpdateThatDisablesStopsThePress)
{
    static int own;
    own = window;
    VEXIslider *record = s;
    record->update = [](double) { vexiSetEnabled(own, 0); };
    ASSERT_EQ(sideOfKnob(400, 200), 1) << "the press must be on the trough";
    press(400);
    EXPECT_EQ(_vexiMouseDown, 0);
    EXPECT_EQ(_vexiPaged, nullptr);
    EXPECT_EQ(fakePendingTimers(), 0);
    EXPECT_EQ(s->enabled, 0);
}

// The program still moves it and lays it out; it shows its label.
TEST_F(Disabled, TheProgramStillMovesIt)
{
    ASSERT_EQ(vexiSetEnabled(window, 0), 1);
    fakeClearCalls();
    EXPECT_EQ(vexiSetFraction(window, 0.5), 1);
    EXPECT_EQ(s->knob, model::setKnob(0.5, kLength));
    EXPECT_EQ(redisplaysOf(window), 1);
    EXPECT_EQ(vexiSetSteps(window, 4), 1);
    EXPECT_EQ(vexiSetFraction(window, 0.3), 1);
    EXPECT_EQ(vexiGetFraction(window), model::stopFraction(0.3, 4));
    EXPECT_EQ(s->knob, model::stopKnob(1, 4, kLength));
    EXPECT_EQ(vexiSetLabel(window, "off"), 1);
    EXPECT_EQ(vexiGetFraction(window), model::stopFraction(0.3, 4));
    EXPECT_TRUE(updates.empty());
}

TEST_F(Disabled, NoSuchSlider)
{
    for (int id : {0, -1, parent, 999}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(vexiSetEnabled(id, 0), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  noSliderLine("vexiSetEnabled", id));
    }
    EXPECT_EQ(s->enabled, 1);
}

}  // namespace
