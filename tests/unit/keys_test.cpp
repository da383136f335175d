// A slider's own keys (vexiSliderKeys): arrows, Page Up and Page Down,
// Home and End typed over a slider that takes them; every other key goes
// on to the program.

#include "rig.h"

#include <string>
#include <vector>

namespace {

// The keys the program's callbacks received.
struct Typed {
    std::string kind;
    int key;
};

std::vector<Typed> typed;

void onKey(unsigned char k, int, int) { typed.push_back({"key", k}); }
void onSpecial(int k, int, int) { typed.push_back({"special", k}); }
void onKeyUp(unsigned char k, int, int) { typed.push_back({"keyUp", k}); }
void onSpecialUp(int k, int, int) { typed.push_back({"specialUp", k}); }

const int kLength = 480;  // travel 431 (23 to 454), a page 19.2 px

// A slider of kLength px in a 500 x 520 parent, at x 0, y 0, 20 thick,
// the program's keyboard callbacks registered on the parent.
class SliderKeys : public Rig {
protected:
    bool vertical = false;
    int parent = 0;
    int window = 0;
    VEXIslider *s = nullptr;

    void make(bool vert, int length = kLength)
    {
        vertical = vert;
        typed.clear();
        parent = fakeCreateWindow(500, 520);
        window = vertical
            ? vexiVerticalSlider(parent, 0, 0, 20, length, 0.0, recordUpdate)
            : vexiHorizontalSlider(parent, 0, 0, length, 20, 0.0, recordUpdate);
        ASSERT_EQ(vexiKeyboardFuncs(parent, onKey, onSpecial, onKeyUp, onSpecialUp), 1);
        s = sliderOf(window);
        ASSERT_EQ(s->length, length);
    }
    // As if the user had put the knob there: the fraction told is its.
    void putKnob(int knob)
    {
        s->knob = knob;
        _vexiTake(s);
        updates.clear();
        fakeClearCalls();
    }
    // GLUT's pointer coordinates of a point along the slider (its own
    // bottom-up pixels), in the middle across.
    int gx(int along) const { return vertical ? 10 : along; }
    int gy(int along) const { return vertical ? s->h - along : 10; }
    void special(int key, int along)
    {
        ASSERT_TRUE(fakeDeliverSpecial(window, key, gx(along), gy(along)));
    }
    void specialUp(int key, int along)
    {
        ASSERT_TRUE(fakeDeliverSpecialUp(window, key, gx(along), gy(along)));
    }
};

// ---- each key ----

struct StepCase {
    const char *name;
    int key;
    int before, after;  // knob positions
};

void PrintTo(const StepCase &c, std::ostream *os)
{
    *os << c.name;
}

class Step : public SliderKeys,
             public ::testing::WithParamInterface<std::tuple<StepCase, bool>> {};

// One update with the parent current, telling the knob's new place; a
// frame when the knob moved; nothing for the program's callbacks; the
// parent current afterwards.
TEST_P(Step, MovesTheKnobAndTellsTheProgram)
{
    const StepCase &c = std::get<0>(GetParam());
    make(std::get<1>(GetParam()));
    ASSERT_EQ(vexiSliderKeys(window, 1), 1);
    putKnob(c.before);
    int pointer = c.after < 240 ? 470 : 5;  // off the knob before and after
    special(c.key, pointer);
    EXPECT_EQ(s->knob, c.after);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].fraction, fractionOf(c.after, kLength));
    EXPECT_EQ(updates[0].window, parent);
    EXPECT_EQ(redisplaysOf(window), c.after != c.before ? 1 : 0);
    EXPECT_TRUE(typed.empty()) << typed[0].kind << " " << typed[0].key;
    EXPECT_EQ(s->lit, 0);
    EXPECT_EQ(fakeCurrentWindow(), parent);
    EXPECT_EQ(vexiGetFraction(window), fractionOf(c.after, kLength));
}

// A page is 480 / 25 = 19.2 px, truncated: 200 goes to 219 or 180.
const StepCase kSteps[] = {
    {"Right", GLUT_KEY_RIGHT, 200, 201},
    {"Up", GLUT_KEY_UP, 200, 201},
    {"Left", GLUT_KEY_LEFT, 200, 199},
    {"Down", GLUT_KEY_DOWN, 200, 199},
    {"PageUp", GLUT_KEY_PAGE_UP, 200, 219},
    {"PageDown", GLUT_KEY_PAGE_DOWN, 200, 180},
    {"Home", GLUT_KEY_HOME, 200, 23},
    {"End", GLUT_KEY_END, 200, 454},
    // at the ends: the knob stays, update is still told
    {"RightAtTheEnd", GLUT_KEY_RIGHT, 454, 454},
    {"UpAtTheEnd", GLUT_KEY_UP, 454, 454},
    {"LeftAtTheStart", GLUT_KEY_LEFT, 23, 23},
    {"DownAtTheStart", GLUT_KEY_DOWN, 23, 23},
    {"PageUpToTheEnd", GLUT_KEY_PAGE_UP, 450, 454},
    {"PageDownToTheStart", GLUT_KEY_PAGE_DOWN, 30, 23},
    {"HomeAtTheStart", GLUT_KEY_HOME, 23, 23},
    {"EndAtTheEnd", GLUT_KEY_END, 454, 454},
    // one pixel off an end
    {"RightToTheEnd", GLUT_KEY_RIGHT, 453, 454},
    {"LeftToTheStart", GLUT_KEY_LEFT, 24, 23},
};

INSTANTIATE_TEST_SUITE_P(
    Keys, Step, ::testing::Combine(::testing::ValuesIn(kSteps), ::testing::Bool()),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "_Vertical" : "_Horizontal");
    });

// Held, GLUT repeats the key: each press steps once more.
TEST_F(SliderKeys, EveryRepeatStepsAgain)
{
    make(false);
    vexiSliderKeys(window, 1);
    putKnob(200);
    for (int i = 0; i < 5; i++)
        special(GLUT_KEY_RIGHT, 470);
    EXPECT_EQ(s->knob, 205);
    ASSERT_EQ(updates.size(), 5u);
    EXPECT_EQ(updates[4].fraction, fractionOf(205, kLength));
    EXPECT_EQ(redisplaysOf(window), 5);
}

// ---- the keys that go on to the program ----

const int kSliderKeyCodes[] = {
    GLUT_KEY_RIGHT, GLUT_KEY_UP, GLUT_KEY_LEFT, GLUT_KEY_DOWN,
    GLUT_KEY_PAGE_UP, GLUT_KEY_PAGE_DOWN, GLUT_KEY_HOME, GLUT_KEY_END,
};

// Off at the start, and off again after on: every key goes to the
// program, the knob stays and no update is told.
TEST_F(SliderKeys, OffTheyAllGoToTheProgram)
{
    make(false);
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round ? "after on and off" : "at the start");
        if (round) {
            ASSERT_EQ(vexiSliderKeys(window, 1), 1);
            ASSERT_EQ(vexiSliderKeys(window, 0), 1);
        }
        putKnob(200);
        typed.clear();
        for (int key : kSliderKeyCodes) {
            special(key, 470);
            specialUp(key, 470);
        }
        EXPECT_EQ(s->knob, 200);
        EXPECT_TRUE(updates.empty());
        ASSERT_EQ(typed.size(), 16u);
        for (size_t i = 0; i < typed.size(); i++) {
            EXPECT_EQ(typed[i].kind, i % 2 ? "specialUp" : "special");
            EXPECT_EQ(typed[i].key, kSliderKeyCodes[i / 2]);
        }
        EXPECT_EQ(fakeCurrentWindow(), parent);
    }
}

// On: plain keys, the other special keys and their releases go to the
// program, and so do the releases of the slider's keys it did not take
// the presses of (pressed over the scene).
TEST_F(SliderKeys, OnOtherKeysGoToTheProgram)
{
    make(true);
    ASSERT_EQ(vexiSliderKeys(window, 1), 1);
    putKnob(200);
    specialUp(GLUT_KEY_RIGHT, 470);
    specialUp(GLUT_KEY_END, 470);
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_EQ(typed[0].kind, "specialUp");
    EXPECT_EQ(typed[0].key, GLUT_KEY_RIGHT);
    EXPECT_EQ(typed[1].key, GLUT_KEY_END);
    EXPECT_EQ(s->knob, 200);
    EXPECT_TRUE(updates.empty());
    typed.clear();

    ASSERT_TRUE(fakeDeliverKeyboard(window, 'k', 10, 10));
    ASSERT_TRUE(fakeDeliverKeyboardUp(window, 'k', 10, 10));
    // a plain key of the same number as a slider key ('e', Up)
    ASSERT_TRUE(fakeDeliverKeyboard(window, (unsigned char)GLUT_KEY_UP, 10, 10));
    special(GLUT_KEY_F1, 470);
    specialUp(GLUT_KEY_F1, 470);
    special(GLUT_KEY_INSERT, 470);
    const std::vector<std::string> kinds = {"key", "keyUp", "key", "special",
                                            "specialUp", "special"};
    const std::vector<int> codes = {'k', 'k', GLUT_KEY_UP, GLUT_KEY_F1, GLUT_KEY_F1,
                                    GLUT_KEY_INSERT};
    ASSERT_EQ(typed.size(), kinds.size());
    for (size_t i = 0; i < typed.size(); i++) {
        EXPECT_EQ(typed[i].kind, kinds[i]) << i;
        EXPECT_EQ(typed[i].key, codes[i]) << i;
    }
    EXPECT_EQ(s->knob, 200);
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(fakeCurrentWindow(), parent);
}

// Each slider for itself: keys over the one that does not take them go to
// the program.
TEST_F(SliderKeys, OnlyTheSliderThatTakesThem)
{
    make(false);
    int other = vexiHorizontalSlider(parent, 0, 30, kLength, 20, 0.5, recordUpdate);
    ASSERT_EQ(vexiSliderKeys(window, 1), 1);
    ASSERT_TRUE(fakeDeliverSpecial(other, GLUT_KEY_HOME, 470, 10));
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0].key, GLUT_KEY_HOME);
    EXPECT_EQ(sliderOf(other)->knob, 238);  // 431 x 0.5 + 23, truncated
    EXPECT_TRUE(updates.empty());
    special(GLUT_KEY_END, 5);
    EXPECT_EQ(s->knob, 454);
    EXPECT_EQ(typed.size(), 1u);
}

// Without vexiKeyboardFuncs a slider's keys work all the same, and the
// other keys go nowhere.
TEST_F(SliderKeys, WithoutTheProgramsCallbacks)
{
    int p = fakeCreateWindow(500, 520);
    int w = vexiHorizontalSlider(p, 0, 0, kLength, 20, 0.0, recordUpdate);
    ASSERT_EQ(vexiSliderKeys(w, 1), 1);
    ASSERT_TRUE(fakeDeliverSpecial(w, GLUT_KEY_END, 5, 10));
    ASSERT_TRUE(fakeDeliverSpecial(w, GLUT_KEY_F2, 5, 10));
    ASSERT_TRUE(fakeDeliverKeyboard(w, 'x', 5, 10));
    EXPECT_EQ(sliderOf(w)->knob, 454);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].fraction, 1.0);
    EXPECT_EQ(fakeCurrentWindow(), p);
}

// ---- while the mouse holds a slider ----

// During a drag the keys do nothing and go nowhere; after the release
// they move the knob again.
TEST_F(SliderKeys, IgnoredDuringADrag)
{
    make(false);
    vexiSliderKeys(window, 1);
    putKnob(200);
    ASSERT_TRUE(fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_DOWN, 200, 10));
    ASSERT_TRUE(fakeDeliverMotion(window, 210, 10));
    ASSERT_EQ(s->knob, 210) << "the drag is under way";
    updates.clear();
    for (int key : kSliderKeyCodes) {
        special(key, 210);
        specialUp(key, 210);
    }
    EXPECT_EQ(s->knob, 210);
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(typed.empty());
    EXPECT_EQ(fakeCurrentWindow(), parent);
    ASSERT_TRUE(fakeDeliverMotion(window, 220, 10));
    ASSERT_EQ(s->knob, 220) << "the drag goes on";
    ASSERT_TRUE(fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_UP, 220, 10));
    updates.clear();
    special(GLUT_KEY_LEFT, 220);
    EXPECT_EQ(s->knob, 219);
    EXPECT_EQ(updates.size(), 1u);
}

// During a held paging, also once it has reached the end of travel, the
// keys do nothing; the chain goes on; after the release they work.
TEST_F(SliderKeys, IgnoredDuringAHeldPaging)
{
    make(true);
    vexiSliderKeys(window, 1);
    putKnob(400);
    // a press on the trough above the knob
    ASSERT_TRUE(fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_DOWN, 10,
                                 kLength - 440));
    ASSERT_EQ(s->knob, 419);
    ASSERT_EQ(fakePendingTimers(), 1) << "the chain is armed";
    updates.clear();
    special(GLUT_KEY_HOME, 440);
    special(GLUT_KEY_DOWN, 440);
    EXPECT_EQ(s->knob, 419);
    EXPECT_TRUE(updates.empty());
    fakeAdvance(500);
    EXPECT_EQ(s->knob, 438) << "the chain steps on";
    fakeAdvance(1000);
    ASSERT_EQ(s->knob, 454) << "at the end of travel, the button still held";
    updates.clear();
    special(GLUT_KEY_PAGE_DOWN, 440);
    EXPECT_EQ(s->knob, 454);
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(typed.empty());
    ASSERT_TRUE(fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_UP, 10,
                                 kLength - 440));
    special(GLUT_KEY_PAGE_DOWN, 440);
    EXPECT_EQ(s->knob, 434);  // 454 - 19.2
    EXPECT_EQ(updates.size(), 1u);
}

// A drag of another slider stops these keys too: one drag or paging at a
// time for all sliders.
TEST_F(SliderKeys, IgnoredWhileAnotherSliderIsDragged)
{
    make(false);
    int other = vexiHorizontalSlider(parent, 0, 30, kLength, 20, 0.0, recordUpdate);
    vexiSliderKeys(window, 1);
    putKnob(200);
    ASSERT_TRUE(fakeDeliverMouse(other, GLUT_LEFT_BUTTON, GLUT_DOWN, 23, 10));
    ASSERT_EQ(_vexiHit, sliderOf(other)) << "the other slider is dragged";
    updates.clear();
    special(GLUT_KEY_END, 5);
    EXPECT_EQ(s->knob, 200);
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(typed.empty());
}

// ---- the highlight ----

// Lit afterwards exactly when the pointer, where the key found it, is on
// the knob: a frame for a change of the highlight alone too.
TEST_F(SliderKeys, TheHighlightFollowsTheKnob)
{
    for (bool vert : {false, true}) {
        SCOPED_TRACE(vert ? "vertical" : "horizontal");
        make(vert);
        vexiSliderKeys(window, 1);
        putKnob(200);
        fakeDeliverPassive(window, gx(200), gy(200));
        ASSERT_EQ(s->lit, 1) << "the pointer is on the knob";
        fakeDeliverDisplay(window);
        fakeClearCalls();
        // knob 201 still under the pointer at 200: no change, one frame for
        // the knob
        special(GLUT_KEY_RIGHT, 200);
        EXPECT_EQ(s->lit, 1);
        EXPECT_EQ(redisplaysOf(window), 1);
        // away to the end: dark
        special(GLUT_KEY_END, 200);
        EXPECT_EQ(s->lit, 0);
        // the knob comes under the pointer at 440: lit
        special(GLUT_KEY_PAGE_DOWN, 440);
        ASSERT_EQ(s->knob, 434);
        EXPECT_EQ(s->lit, 1);
        special(GLUT_KEY_END, 440);  // 454: 434 to 476 along
        EXPECT_EQ(s->lit, 1);
        // a release on the knob leaves it lit; the pointer leaving darkens
        // it; End at the end moves nothing, but the key finds the pointer
        // on the knob again and lights it
        ASSERT_TRUE(fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_UP, gx(440),
                                     gy(440)));
        EXPECT_EQ(s->lit, 1);
        ASSERT_TRUE(fakeDeliverEntry(window, GLUT_LEFT));
        ASSERT_EQ(s->lit, 0);
        fakeDeliverDisplay(window);
        fakeClearCalls();
        special(GLUT_KEY_END, 440);
        EXPECT_EQ(s->knob, 454);
        EXPECT_EQ(s->lit, 1);
        EXPECT_EQ(redisplaysOf(window), 1) << "drawn dark, now lit";
        fakeDeliverDisplay(window);
        fakeClearCalls();
        special(GLUT_KEY_END, 440);
        EXPECT_EQ(redisplaysOf(window), 0) << "nothing changed";
        EXPECT_EQ(updates.size(), 6u);
        fakeReset();
        toolkitReset();
        updates.clear();
    }
}

// ---- edges ----

// A slider with no travel keeps its knob; each key tells 0.
TEST_F(SliderKeys, NoTravelTellsZero)
{
    make(false, 40);
    vexiSliderKeys(window, 1);
    int knob = s->knob;
    fakeClearCalls();
    for (int key : kSliderKeyCodes)
        special(key, 30);
    EXPECT_EQ(s->knob, knob);
    ASSERT_EQ(updates.size(), 8u);
    for (const Update &u : updates)
        EXPECT_EQ(u.fraction, 0.0);
}

// An update that destroys its own slider: the key ends there.
int doomed = 0;

void destroyingUpdate(double)
{
    glutDestroyWindow(doomed);
}

TEST_F(SliderKeys, AnUpdateMayDestroyTheSlider)
{
    int p = fakeCreateWindow(500, 520);
    int w = vexiHorizontalSlider(p, 0, 0, kLength, 20, 0.5, destroyingUpdate);
    doomed = w;
    vexiSliderKeys(w, 1);
    ASSERT_TRUE(fakeDeliverSpecial(w, GLUT_KEY_RIGHT, 5, 10));
    fakeEndLoopIteration();
    EXPECT_EQ(sliderOf(w), nullptr);
    EXPECT_EQ(fakeCurrentWindow(), p);
}

// vexiSliderKeys calls nothing of GLUT's, takes any non-zero as on and
// leaves the current window alone.
TEST_F(SliderKeys, CallsNothing)
{
    make(false);
    int other = fakeCreateWindow(100, 100);
    fakeClearCalls();
    EXPECT_EQ(vexiSliderKeys(window, -7), 1);
    EXPECT_TRUE(logged(true).empty());
    EXPECT_EQ(fakeCurrentWindow(), other);
    EXPECT_EQ(s->keys, 1);
    putKnob(200);
    special(GLUT_KEY_HOME, 470);
    EXPECT_EQ(s->knob, 23);
}

}  // namespace
