// A slider's own keys (vexiSliderKeys): arrows, Page Up and Page Down,
// Home and End typed over a slider that takes them; every other key goes
// on to the program.

#include "one_slider.h"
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

const int kLength = 480;
// The track's ends at that length, by the model.
const int kStart = model::kTrackStart;
const int kEnd = (int)model::trackEnd(kLength);

// A slider of kLength px in a 500 x 520 parent, at x 0, y 0, 20 thick,
// the program's keyboard callbacks on the parent recording what they get.
// A key here is its press alone.
class SliderKeys : public OneSlider {
protected:
    void make(bool vert, int length = kLength)
    {
        typed.clear();
        OneSlider::make(vert, length);
        ASSERT_EQ(vexiKeyboardFuncs(parent, onKey, onSpecial, onKeyUp, onSpecialUp), 1);
    }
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

// Each key's step is the point: a pixel stands in numbers; a page (the
// page step is PageStep's point) and the track's ends come from the model.
const StepCase kSteps[] = {
    {"Right", GLUT_KEY_RIGHT, 200, 201},
    {"Up", GLUT_KEY_UP, 200, 201},
    {"Left", GLUT_KEY_LEFT, 200, 199},
    {"Down", GLUT_KEY_DOWN, 200, 199},
    {"PageUp", GLUT_KEY_PAGE_UP, 200, pagedKnob(200, +1, kLength)},
    {"PageDown", GLUT_KEY_PAGE_DOWN, 200, pagedKnob(200, -1, kLength)},
    {"Home", GLUT_KEY_HOME, 200, kStart},
    {"End", GLUT_KEY_END, 200, kEnd},
    // at the ends: the knob stays, update is still told
    {"RightAtTheEnd", GLUT_KEY_RIGHT, kEnd, kEnd},
    {"UpAtTheEnd", GLUT_KEY_UP, kEnd, kEnd},
    {"LeftAtTheStart", GLUT_KEY_LEFT, kStart, kStart},
    {"DownAtTheStart", GLUT_KEY_DOWN, kStart, kStart},
    {"PageUpToTheEnd", GLUT_KEY_PAGE_UP, kEnd - 4, kEnd},
    {"PageDownToTheStart", GLUT_KEY_PAGE_DOWN, kStart + 7, kStart},
    {"HomeAtTheStart", GLUT_KEY_HOME, kStart, kStart},
    {"EndAtTheEnd", GLUT_KEY_END, kEnd, kEnd},
    // one pixel off an end
    {"RightToTheEnd", GLUT_KEY_RIGHT, kEnd - 1, kEnd},
    {"LeftToTheStart", GLUT_KEY_LEFT, kStart + 1, kStart},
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
    EXPECT_EQ(sliderOf(other)->knob, model::knobAt(0.5, kLength));
    EXPECT_TRUE(updates.empty());
    special(GLUT_KEY_END, 5);
    EXPECT_EQ(s->knob, kEnd);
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
    EXPECT_EQ(sliderOf(w)->knob, kEnd);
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
    const int paged = pagedKnob(400, +1, kLength);
    ASSERT_EQ(s->knob, paged);
    ASSERT_EQ(fakePendingTimers(), 1) << "the chain is armed";
    updates.clear();
    special(GLUT_KEY_HOME, 440);
    special(GLUT_KEY_DOWN, 440);
    EXPECT_EQ(s->knob, paged);
    EXPECT_TRUE(updates.empty());
    fakeAdvance(model::repeatStepAt(1));
    EXPECT_EQ(s->knob, pagedKnob(paged, +1, kLength)) << "the chain steps on";
    fakeAdvance(1000);
    ASSERT_EQ(s->knob, kEnd) << "at the end of travel, the button still held";
    updates.clear();
    special(GLUT_KEY_PAGE_DOWN, 440);
    EXPECT_EQ(s->knob, kEnd);
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(typed.empty());
    ASSERT_TRUE(fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_UP, 10,
                                 kLength - 440));
    special(GLUT_KEY_PAGE_DOWN, 440);
    EXPECT_EQ(s->knob, pagedKnob(kEnd, -1, kLength));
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
        // a pixel on, the knob still under the pointer: no change, one
        // frame for the knob
        special(GLUT_KEY_RIGHT, 200);
        ASSERT_EQ(sideOfKnob(200, s->knob), 0);
        EXPECT_EQ(s->lit, 1);
        EXPECT_EQ(redisplaysOf(window), 1);
        // away to the end: dark
        special(GLUT_KEY_END, 200);
        EXPECT_EQ(s->lit, 0);
        // the knob comes under the pointer where the page puts it: lit
        const int back = pagedKnob(kEnd, -1, kLength);
        special(GLUT_KEY_PAGE_DOWN, back);
        ASSERT_EQ(s->knob, back);
        EXPECT_EQ(s->lit, 1);
        // the pointer where the knob is at the end
        const int atEnd = kEnd;
        special(GLUT_KEY_END, atEnd);
        EXPECT_EQ(s->lit, 1);
        // a release on the knob leaves it lit; the pointer leaving darkens
        // it; End at the end moves nothing, but the key finds the pointer
        // on the knob again and lights it
        ASSERT_TRUE(fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_UP, gx(atEnd),
                                     gy(atEnd)));
        EXPECT_EQ(s->lit, 1);
        ASSERT_TRUE(fakeDeliverEntry(window, GLUT_LEFT));
        ASSERT_EQ(s->lit, 0);
        fakeDeliverDisplay(window);
        fakeClearCalls();
        special(GLUT_KEY_END, atEnd);
        EXPECT_EQ(s->knob, kEnd);
        EXPECT_EQ(s->lit, 1);
        EXPECT_EQ(redisplaysOf(window), 1) << "drawn dark, now lit";
        fakeDeliverDisplay(window);
        fakeClearCalls();
        special(GLUT_KEY_END, atEnd);
        EXPECT_EQ(redisplaysOf(window), 0) << "nothing changed";
        EXPECT_EQ(updates.size(), 6u);
        fakeReset();
        toolkitReset();
        updates.clear();
    }
}

// ---- a key's press and its release ----

// Where a key is typed: over the scene (the parent itself), over the
// slider that takes its keys, over a second one that takes them too.
enum Place { kScene, kSlider, kOther };

struct Stroke {
    Place place;
    bool down;
    int key;  // special
};

struct HoldCase {
    const char *name;
    std::vector<Stroke> strokes;
    std::vector<std::string> program;  // what the program's callbacks got,
                                       // "special" or "specialUp" of key
    int knob;                          // the slider's knob afterwards, from
                                       // 200
};

void PrintTo(const HoldCase &c, std::ostream *os)
{
    *os << c.name;
}

class Hold : public SliderKeys, public ::testing::WithParamInterface<HoldCase> {};

// A slider takes the release of a key only when it took that key's press;
// every release of a press the program was given reaches it, wherever the
// pointer went meanwhile; the program is given no release of a press it
// was not given.
TEST_P(Hold, AReleaseGoesWhereItsPressWent)
{
    const HoldCase &c = GetParam();
    make(false);
    int other = vexiHorizontalSlider(parent, 0, 30, kLength, 20, 0.5, recordUpdate);
    ASSERT_EQ(vexiSliderKeys(window, 1), 1);
    ASSERT_EQ(vexiSliderKeys(other, 1), 1);
    putKnob(200);
    int otherKnob = sliderOf(other)->knob;
    for (const Stroke &k : c.strokes) {
        int w = k.place == kScene ? parent : k.place == kSlider ? window : other;
        int x = k.place == kScene ? 250 : 470, y = k.place == kScene ? 300 : 10;
        ASSERT_TRUE(k.down ? fakeDeliverSpecial(w, k.key, x, y)
                           : fakeDeliverSpecialUp(w, k.key, x, y));
        EXPECT_EQ(fakeCurrentWindow(), parent);
    }
    std::vector<std::string> got;
    for (const Typed &t : typed)
        got.push_back(t.kind + " " + std::to_string(t.key));
    EXPECT_EQ(got, c.program);
    EXPECT_EQ(s->knob, c.knob);
    EXPECT_EQ(sliderOf(other)->knob, otherKnob) << "the other slider took nothing";
}

const int kUp = GLUT_KEY_UP, kF1 = GLUT_KEY_F1;
// The knob after the slider took an Up from 200.
const int kUpped = model::keyKnob(200, kLength, GLUT_KEY_UP);
const std::string kUpDown = "special " + std::to_string(GLUT_KEY_UP);
const std::string kUpUp = "specialUp " + std::to_string(GLUT_KEY_UP);

const HoldCase kHolds[] = {
    // the game's thrust: pressed over the scene, released over the slider
    {"PressedOverTheSceneReleasedOverTheSlider",
     {{kScene, true, kUp}, {kSlider, false, kUp}}, {kUpDown, kUpUp}, 200},
    // ... with the key's repeats over the slider (Windows repeats a press):
    // the program holds the key, they reach it
    {"RepeatsOverTheSliderOfAKeyTheProgramHolds",
     {{kScene, true, kUp}, {kSlider, true, kUp}, {kSlider, true, kUp},
      {kSlider, false, kUp}},
     {kUpDown, kUpDown, kUpDown, kUpUp}, 200},
    // ... and X's repeats, a release and a press each: the release reaches
    // the program, the press is the slider's, and so is its release
    {"XRepeatsOverTheSlider",
     {{kScene, true, kUp}, {kSlider, false, kUp}, {kSlider, true, kUp},
      {kSlider, false, kUp}},
     {kUpDown, kUpUp}, kUpped},
    // the reverse: pressed over the slider, released over the scene
    {"PressedOverTheSliderReleasedOverTheScene",
     {{kSlider, true, kUp}, {kScene, false, kUp}}, {}, kUpped},
    // ... or over another slider that takes its keys
    {"PressedOverTheSliderReleasedOverAnother",
     {{kSlider, true, kUp}, {kOther, false, kUp}}, {}, kUpped},
    // ... pressed again over the scene: the program's from then on
    {"TakenThenPressedOverTheScene",
     {{kSlider, true, kUp}, {kSlider, false, kUp}, {kScene, true, kUp},
      {kSlider, false, kUp}},
     {kUpDown, kUpUp}, kUpped},
    // a release alone, its press typed where the toolkit does not see it
    {"AReleaseAlone", {{kSlider, false, kUp}}, {kUpUp}, 200},
    // the slider's repeats over the scene: presses the program is given,
    // and then their release
    {"TheSlidersRepeatsOverTheScene",
     {{kSlider, true, kUp}, {kScene, true, kUp}, {kScene, false, kUp}},
     {kUpDown, kUpUp}, kUpped},
    // a key the slider does not take goes to the program both ways
    {"AnotherKey", {{kSlider, true, kF1}, {kScene, false, kF1}},
     {"special " + std::to_string(kF1), "specialUp " + std::to_string(kF1)}, 200},
};

INSTANTIATE_TEST_SUITE_P(Keys, Hold, ::testing::ValuesIn(kHolds),
                         [](const auto &info) { return std::string(info.param.name); });

// Taken during a drag, the press and its release reach nobody, also when
// the release comes after the drag; turning the slider's keys off between
// a press and its release keeps the release too.
TEST_F(SliderKeys, AReleaseOfAPressTheSliderKeptAfterAllElse)
{
    make(false);
    vexiSliderKeys(window, 1);
    putKnob(200);
    ASSERT_TRUE(fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_DOWN, 200, 10));
    ASSERT_EQ(_vexiHit, s) << "the drag is under way";
    special(GLUT_KEY_UP, 200);
    ASSERT_TRUE(fakeDeliverMouse(window, GLUT_LEFT_BUTTON, GLUT_UP, 200, 10));
    specialUp(GLUT_KEY_UP, 200);
    EXPECT_TRUE(typed.empty());
    EXPECT_EQ(s->knob, 200);

    special(GLUT_KEY_DOWN, 470);
    ASSERT_EQ(s->knob, model::keyKnob(200, kLength, GLUT_KEY_DOWN))
        << "the slider took the press";
    ASSERT_EQ(vexiSliderKeys(window, 0), 1);
    specialUp(GLUT_KEY_DOWN, 470);
    EXPECT_TRUE(typed.empty());
    special(GLUT_KEY_DOWN, 470);
    specialUp(GLUT_KEY_DOWN, 470);
    EXPECT_EQ(typed.size(), 2u) << "off, both reach the program";
}

// Over a slider of a window without the program's callbacks a key reaches
// nobody; callbacks registered before its release give no release of it.
TEST_F(SliderKeys, NoReleaseOfAPressNobodyWasGiven)
{
    typed.clear();
    parent = fakeCreateWindow(500, 520);
    window = vexiHorizontalSlider(parent, 0, 0, kLength, 20, 0.0, recordUpdate);
    ASSERT_TRUE(fakeDeliverKeyboard(window, 'x', 5, 10));
    ASSERT_TRUE(fakeDeliverSpecial(window, GLUT_KEY_F2, 5, 10));
    ASSERT_EQ(vexiKeyboardFuncs(parent, onKey, onSpecial, onKeyUp, onSpecialUp), 1);
    ASSERT_TRUE(fakeDeliverKeyboardUp(window, 'x', 5, 10));
    ASSERT_TRUE(fakeDeliverSpecialUp(parent, GLUT_KEY_F2, 5, 10));
    EXPECT_TRUE(typed.empty());
    ASSERT_TRUE(fakeDeliverKeyboard(parent, 'x', 5, 10));
    ASSERT_TRUE(fakeDeliverKeyboardUp(window, 'x', 5, 10));
    EXPECT_EQ(typed.size(), 2u);
}

// vexiKeyboardFuncs registers the toolkit's callbacks for a press and its
// release alike where the program gave either, none where it gave neither.
TEST_F(SliderKeys, TheHoldersCallbacksComeInPairs)
{
    make(false);
    ASSERT_EQ(vexiKeyboardFuncs(parent, NULL, NULL, onKeyUp, NULL), 1);
    const FakeWindow *p = fakeWindow(parent);
    EXPECT_EQ(p->keyboard, _vexiHolderKeyboard);
    EXPECT_EQ(p->keyboardUp, _vexiHolderKeyboardUp);
    EXPECT_EQ(p->special, nullptr);
    EXPECT_EQ(p->specialUp, nullptr);
    ASSERT_TRUE(fakeDeliverKeyboard(parent, 'a', 1, 2));
    ASSERT_TRUE(fakeDeliverKeyboardUp(parent, 'a', 1, 2));
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0].kind, "keyUp");
}

// ---- key repeat as over the window that holds the slider ----

// glutIgnoreKeyRepeat, the header's vexiIgnoreKeyRepeat: the window's
// setting, and every slider it holds and every slider on those takes it,
// before and after their making, whenever it changes; another window's
// sliders and the current window are left alone.
TEST_F(SliderKeys, IgnoreKeyRepeatReachesTheHoldersSliders)
{
    parent = fakeCreateWindow(500, 520);
    int elsewhere = fakeCreateWindow(300, 200);
    int stranger = vexiHorizontalSlider(elsewhere, 0, 0, 200, 20, 0.0, recordUpdate);
    fakeSetCurrentWindow(parent);
    glutIgnoreKeyRepeat(1);
    EXPECT_EQ(fakeWindow(parent)->ignoreRepeat, 1);
    int before = vexiHorizontalSlider(parent, 0, 0, kLength, 20, 0.0, recordUpdate);
    int inner = vexiHorizontalSlider(before, 100, 2, 100, 16, 0.0, recordUpdate);
    EXPECT_EQ(fakeWindow(before)->ignoreRepeat, 1) << "made after the setting";
    EXPECT_EQ(fakeWindow(inner)->ignoreRepeat, 1) << "on a slider";
    fakeSetCurrentWindow(parent);
    glutIgnoreKeyRepeat(0);
    int after = vexiVerticalSlider(parent, -1, 30, 20, -10, 0.0, recordUpdate);
    for (int w : {parent, before, inner, after})
        EXPECT_EQ(fakeWindow(w)->ignoreRepeat, 0) << "window " << w;
    fakeSetCurrentWindow(parent);
    glutIgnoreKeyRepeat(1);
    for (int w : {parent, before, inner, after})
        EXPECT_EQ(fakeWindow(w)->ignoreRepeat, 1) << "window " << w;
    EXPECT_EQ(fakeWindow(stranger)->ignoreRepeat, 0);
    EXPECT_EQ(fakeWindow(elsewhere)->ignoreRepeat, 0);
    EXPECT_EQ(fakeCurrentWindow(), parent);
    // Chosen on a slider, its sliders follow it, its holder does not.
    fakeSetCurrentWindow(before);
    vexiIgnoreKeyRepeat(0);
    EXPECT_EQ(fakeWindow(before)->ignoreRepeat, 0);
    EXPECT_EQ(fakeWindow(inner)->ignoreRepeat, 0);
    EXPECT_EQ(fakeWindow(parent)->ignoreRepeat, 1);
    EXPECT_EQ(fakeWindow(after)->ignoreRepeat, 1);
    EXPECT_EQ(fakeCurrentWindow(), before);
    // A slider destroyed is left alone.
    fakeSetCurrentWindow(parent);
    glutDestroyWindow(after);
    fakeClearCalls();
    glutIgnoreKeyRepeat(0);
    for (const Call &c : loggedNamed({"glutSetWindow"}))
        EXPECT_NE(c.args[0], after);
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
    EXPECT_EQ(s->knob, kStart);
}

}  // namespace
