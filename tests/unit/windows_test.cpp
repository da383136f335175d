// Sliders among many windows: each laid out against its own parent, gone
// with its window, the parent current after every callback, creation on a
// parent that is no window, keys typed over a slider.

#include "rig.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

struct Geometry {
    int x, y, w, h;
};

bool operator==(const Geometry &a, const Geometry &b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

void PrintTo(const Geometry &g, std::ostream *os)
{
    *os << g.w << " x " << g.h << " at (" << g.x << ", " << g.y << ")";
}

Geometry geometryOf(int window)
{
    const FakeWindow *w = fakeWindow(window);
    if (!w)
        return {INT_MIN, INT_MIN, INT_MIN, INT_MIN};
    return {w->x, w->y, w->w, w->h};
}

// ---- each slider against its own parent ----

// Two top-level windows of different sizes, each with a slider hugging its
// bottom edge and one its right edge.
class TwoWindows : public Rig {
protected:
    int a = 0, b = 0;             // 500 x 520 and 300 x 200
    int aBottom = 0, aRight = 0;  // sliders of a
    int bBottom = 0, bRight = 0;  // sliders of b
    void SetUp() override
    {
        Rig::SetUp();
        a = fakeCreateWindow(500, 520);
        b = fakeCreateWindow(300, 200);
        aBottom = vexiHorizontalSlider(a, 10, -1, -10, 20, 0.5, recordUpdate);
        aRight = vexiVerticalSlider(a, -1, 0, 20, -30, 0.5, recordUpdate);
        bBottom = vexiHorizontalSlider(b, 10, -1, -10, 20, 0.5, recordUpdate);
        bRight = vexiVerticalSlider(b, -1, 0, 20, -30, 0.5, recordUpdate);
        fakeClearCalls();
    }
};

TEST_F(TwoWindows, EachSliderIsMadeAgainstItsOwnParent)
{
    // a: y 520 - 20, 480 wide; x 500 - 20, 520 - 30 high
    EXPECT_EQ(geometryOf(aBottom), (Geometry{10, 500, 480, 20}));
    EXPECT_EQ(geometryOf(aRight), (Geometry{480, 0, 20, 490}));
    // b: y 200 - 20, 300 - 20 wide; x 300 - 20, 200 - 30 high
    EXPECT_EQ(geometryOf(bBottom), (Geometry{10, 180, 280, 20}));
    EXPECT_EQ(geometryOf(bRight), (Geometry{280, 0, 20, 170}));
}

struct ResizeOneCase {
    const char *name;
    int window;        // 0: a, 1: b
    int width, height;
    Geometry bottom, right;  // of that window's sliders afterwards
};

void PrintTo(const ResizeOneCase &c, std::ostream *os)
{
    *os << c.name;
}

class ResizeOne : public TwoWindows,
                  public ::testing::WithParamInterface<ResizeOneCase> {};

TEST_P(ResizeOne, LeavesTheOtherWindowsSlidersUntouched)
{
    const ResizeOneCase &c = GetParam();
    int resized = c.window ? b : a;
    int bottom = c.window ? bBottom : aBottom, right = c.window ? bRight : aRight;
    int otherBottom = c.window ? aBottom : bBottom;
    int otherRight = c.window ? aRight : bRight;
    Geometry keptBottom = geometryOf(otherBottom), keptRight = geometryOf(otherRight);
    reshapeFrom(resized, c.width, c.height);
    EXPECT_EQ(geometryOf(bottom), c.bottom);
    EXPECT_EQ(geometryOf(right), c.right);
    EXPECT_EQ(geometryOf(otherBottom), keptBottom);
    EXPECT_EQ(geometryOf(otherRight), keptRight);
    EXPECT_EQ(callsOn(otherBottom), 0);
    EXPECT_EQ(callsOn(otherRight), 0);
    EXPECT_EQ(countNamed("glutSwapBuffers"), 1);
    EXPECT_EQ(loggedNamed({"glutSwapBuffers"})[0].window, resized);
    EXPECT_EQ(fakeCurrentWindow(), resized);
}

INSTANTIATE_TEST_SUITE_P(Windows, ResizeOne, ::testing::Values(
    // a to 400 x 300: y 300 - 20, 400 - 20 wide; x 400 - 20, 300 - 30 high
    ResizeOneCase{"First", 0, 400, 300, {10, 280, 380, 20}, {380, 0, 20, 270}},
    // b to 200 x 100: y 100 - 20, 200 - 20 wide; x 200 - 20, 100 - 30 high
    ResizeOneCase{"Second", 1, 200, 100, {10, 80, 180, 20}, {180, 0, 20, 70}},
    // b grown to 600 x 700
    ResizeOneCase{"SecondGrown", 1, 600, 700, {10, 680, 580, 20},
                  {580, 0, 20, 670}}),
    [](const auto &info) { return std::string(info.param.name); });

// A window whose size changed before its own reshape arrived is laid out
// at its present size by another window's reshape; the entry window stays
// current.
TEST_F(TwoWindows, OtherParentsAreLaidOutAtTheirPresentSize)
{
    fakeSetWindowSize(b, 200, 100);
    fakeSetCurrentWindow(a);
    vexiReshape(500, 520);
    EXPECT_EQ(geometryOf(bBottom), (Geometry{10, 80, 180, 20}));
    EXPECT_EQ(geometryOf(bRight), (Geometry{180, 0, 20, 70}));
    EXPECT_EQ(geometryOf(aBottom), (Geometry{10, 500, 480, 20}));
    EXPECT_EQ(callsOn(aBottom), 0);
    EXPECT_EQ(callsOn(aRight), 0);
    EXPECT_EQ(fakeCurrentWindow(), a);
    // a did not change size: no swap
    EXPECT_EQ(countNamed("glutSwapBuffers"), 0);
}

// Sub-windows two levels deep: c (250 x 236) inside a, d (200 x 98) inside
// c, each with a slider along its bottom edge.
class Nested : public Rig {
protected:
    int a = 0, c = 0, d = 0;
    int aSlider = 0, cSlider = 0, dSlider = 0;
    void SetUp() override
    {
        Rig::SetUp();
        a = fakeCreateWindow(500, 520);
        c = fakeCreateSubWindow(a, 0, 0, 250, 236);
        d = fakeCreateSubWindow(c, 0, 0, 200, 98);
        aSlider = vexiHorizontalSlider(a, 10, -1, -10, 20, 0.0, recordUpdate);
        cSlider = vexiHorizontalSlider(c, 10, -1, -10, 20, 0.0, recordUpdate);
        dSlider = vexiHorizontalSlider(d, 10, -1, -10, 20, 0.0, recordUpdate);
        fakeClearCalls();
    }
};

TEST_F(Nested, EachLevelHoldsItsSlider)
{
    EXPECT_EQ(geometryOf(aSlider), (Geometry{10, 500, 480, 20}));  // 520 - 20
    EXPECT_EQ(geometryOf(cSlider), (Geometry{10, 216, 230, 20}));  // 236 - 20
    EXPECT_EQ(geometryOf(dSlider), (Geometry{10, 78, 180, 20}));   // 98 - 20
}

TEST_F(Nested, ResizingTheMiddleLevelTouchesOnlyItsSlider)
{
    reshapeFrom(c, 300, 150);
    // 150 - 20 down, 300 - 20 wide
    EXPECT_EQ(geometryOf(cSlider), (Geometry{10, 130, 280, 20}));
    EXPECT_EQ(geometryOf(aSlider), (Geometry{10, 500, 480, 20}));
    EXPECT_EQ(geometryOf(dSlider), (Geometry{10, 78, 180, 20}));
    EXPECT_EQ(callsOn(aSlider), 0);
    EXPECT_EQ(callsOn(dSlider), 0);
    EXPECT_EQ(fakeCurrentWindow(), c);
}

TEST_F(Nested, ResizingTheTopLevelTouchesOnlyItsSlider)
{
    reshapeFrom(a, 400, 300);
    EXPECT_EQ(geometryOf(aSlider), (Geometry{10, 280, 380, 20}));
    EXPECT_EQ(geometryOf(cSlider), (Geometry{10, 216, 230, 20}));
    EXPECT_EQ(geometryOf(dSlider), (Geometry{10, 78, 180, 20}));
    EXPECT_EQ(callsOn(cSlider), 0);
    EXPECT_EQ(callsOn(dSlider), 0);
    EXPECT_EQ(fakeCurrentWindow(), a);
}

// A slider whose parent is another slider, 100 x 40: flush right is
// 100 - 20, not a measure of the top-level window.
TEST_F(Nested, SliderInsideASlider)
{
    int outer = vexiHorizontalSlider(a, 0, 40, 100, 40, 0.0, recordUpdate);
    int inner = vexiHorizontalSlider(outer, -1, 0, 20, -10, 0.0, recordUpdate);
    EXPECT_EQ(fakeCurrentWindow(), outer);
    EXPECT_EQ(geometryOf(inner), (Geometry{80, 0, 20, 30}));  // 40 - 10
    fakeClearCalls();
    reshapeFrom(a, 400, 300);
    EXPECT_EQ(geometryOf(outer), (Geometry{0, 40, 100, 40}));
    EXPECT_EQ(geometryOf(inner), (Geometry{80, 0, 20, 30}));
    EXPECT_EQ(callsOn(inner), 0);
    // Events on the inner slider end with its own parent, the outer one,
    // current.
    ASSERT_TRUE(fakeDeliverPassive(inner, 5, 5));
    EXPECT_EQ(fakeCurrentWindow(), outer);
}

// ---- windows that go away ----

// Window a (500 x 520) holds sliders one and two; window b (300 x 200)
// holds slider three. Sub-window c of a holds slider four.
class Destruction : public Rig {
protected:
    int a = 0, b = 0, c = 0;
    int one = 0, two = 0, three = 0, four = 0;
    void SetUp() override
    {
        Rig::SetUp();
        a = fakeCreateWindow(500, 520);
        b = fakeCreateWindow(300, 200);
        c = fakeCreateSubWindow(a, 0, 100, 250, 200);
        one = vexiHorizontalSlider(a, 10, 0, -10, 20, 0.5, recordUpdate);
        two = vexiHorizontalSlider(a, 10, 20, -10, 20, 0.5, recordUpdate);
        three = vexiHorizontalSlider(b, 10, 0, -10, 20, 0.5, recordUpdate);
        four = vexiHorizontalSlider(c, 10, -1, -10, 20, 0.5, recordUpdate);
        fakeClearCalls();
    }

    // Everything a program does afterwards: relayouts of every window that
    // is left (their sizes changed), time for any timer, the third slider
    // pressed, dragged, paged, wheeled and read. None of it may touch a
    // destroyed window or tell a destroyed slider's client.
    void liveOn(const std::vector<int> &gone)
    {
        fakeClearCalls();
        size_t told = updates.size();
        for (int w : {a, b, c})
            if (fakeWindow(w))
                reshapeFrom(w, fakeWindow(w)->w - 20, fakeWindow(w)->h - 20);
        fakeAdvance(2000);
        EXPECT_EQ(updates.size(), told) << "an update after the destruction";
        VEXIslider *s = sliderOf(three);
        ASSERT_NE(s, nullptr);
        int k = s->knob;
        ASSERT_TRUE(fakeDeliverMouse(three, GLUT_LEFT_BUTTON, GLUT_DOWN, k, 10));
        ASSERT_TRUE(fakeDeliverMotion(three, k + 10, 10));
        EXPECT_EQ(s->knob, k + 10);
        ASSERT_TRUE(fakeDeliverMouse(three, GLUT_LEFT_BUTTON, GLUT_UP, k + 10, 10));
        ASSERT_EQ(sideOfKnob(5, s->knob), -1) << "the press must be on the trough";
        ASSERT_TRUE(fakeDeliverMouse(three, GLUT_LEFT_BUTTON, GLUT_DOWN, 5, 10));
        size_t pressed = updates.size();
        fakeAdvance(540);
        ASSERT_GT(updates.size(), pressed) << "the held paging must step";
        ASSERT_TRUE(fakeDeliverMouse(three, GLUT_LEFT_BUTTON, GLUT_UP, 5, 10));
        ASSERT_TRUE(fakeDeliverMouse(three, 3, GLUT_DOWN, 5, 10));
        EXPECT_EQ(vexiGetFraction(three), updates.back().fraction);
        for (size_t i = told; i < updates.size(); i++)
            EXPECT_EQ(updates[i].window, b) << "update " << i;
        EXPECT_EQ(fakeCurrentWindow(), b);
        for (int w : gone) {
            EXPECT_EQ(callsOn(w), 0) << "a call on destroyed window " << w;
            EXPECT_EQ(sliderOf(w), nullptr);
            EXPECT_EQ(_vexiIndexed(w), nullptr);
            testing::internal::CaptureStderr();
            EXPECT_EQ(vexiSetFraction(w, 0.5), 0);
            EXPECT_EQ(vexiGetFraction(w), -1.0);
            EXPECT_EQ(testing::internal::GetCapturedStderr(),
                      noSliderLine("vexiSetFraction", w) +
                          noSliderLine("vexiGetFraction", w));
        }
        EXPECT_TRUE(registryConsistent());
    }
};

// What the user is doing with slider one when its window goes.
enum Doing { kIdle, kDragging, kPaging, kHovering };

struct DestroyCase {
    const char *name;
    void (*destroy)(int a, int c, int one);
    std::vector<int> goneSliders;  // 1, 2, 4: one, two, four
    bool parentGone;               // a and c go too
};

void PrintTo(const DestroyCase &c, std::ostream *os)
{
    *os << c.name;
}

class Destroy : public Destruction,
                public ::testing::WithParamInterface<std::tuple<DestroyCase, Doing>> {};

TEST_P(Destroy, ForgetsTheSliderAndTheProgramGoesOn)
{
    const DestroyCase &dc = std::get<0>(GetParam());
    Doing doing = std::get<1>(GetParam());
    VEXIslider *s = sliderOf(one);
    int k = s->knob;  // 238
    switch (doing) {
    case kIdle: break;
    case kDragging:
        ASSERT_TRUE(fakeDeliverMouse(one, GLUT_LEFT_BUTTON, GLUT_DOWN, k, 10));
        ASSERT_TRUE(fakeDeliverMotion(one, k + 5, 10));
        ASSERT_EQ(_vexiHit, s);
        break;
    case kPaging:
        ASSERT_TRUE(fakeDeliverMouse(one, GLUT_LEFT_BUTTON, GLUT_DOWN, 400, 10));
        fakeAdvance(520);  // two repeats; the next one pending
        ASSERT_EQ(fakePendingTimers(), 1);
        ASSERT_EQ(_vexiPaged, s);
        break;
    case kHovering:
        ASSERT_TRUE(fakeDeliverPassive(one, k, 10));
        ASSERT_EQ(s->lit, 1);
        break;
    }
    fakeSetCurrentWindow(b);
    size_t told = updates.size();
    dc.destroy(a, c, one);
    fakeEndLoopIteration();
    EXPECT_EQ(updates.size(), told);
    EXPECT_EQ(_vexiHit, nullptr);
    EXPECT_EQ(_vexiPaged, nullptr);
    EXPECT_EQ(_vexiMouseDown, 0);
    std::vector<int> gone;
    for (int n : dc.goneSliders)
        gone.push_back(n == 1 ? one : n == 2 ? two : four);
    if (dc.parentGone) {
        gone.push_back(a);
        gone.push_back(c);
    } else {
        EXPECT_NE(sliderOf(two), nullptr);
        EXPECT_NE(sliderOf(four), nullptr);
    }
    liveOn(gone);
}

const DestroyCase kDestroys[] = {
    // the way to remove one slider
    {"Slider", [](int, int, int one) { glutDestroyWindow(one); }, {1}, false},
    {"Parent", [](int a, int, int) { glutDestroyWindow(a); }, {1, 2, 4}, true},
    // the window manager closes the top-level window, the program goes on
    {"WindowManagerClose", [](int a, int, int) { fakeCloseWindow(a); },
     {1, 2, 4}, true},
    // ... or only the slider's window goes at once
    {"SliderClosedAtOnce", [](int, int, int one) { fakeCloseWindow(one); }, {1},
     false},
};

const char *const kDoingNames[] = {"Idle", "Dragging", "Paging", "Hovering"};

INSTANTIATE_TEST_SUITE_P(
    Windows, Destroy,
    ::testing::Combine(::testing::ValuesIn(kDestroys),
                       ::testing::Values(kIdle, kDragging, kPaging, kHovering)),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name) + "_" +
               kDoingNames[std::get<1>(info.param)];
    });

// The slider of a sub-window goes with an ancestor: c's slider four when a
// is destroyed, with a paging of it held and its next repeat pending.
TEST_F(Destruction, AnAncestorTakesTheSliderOfASubWindow)
{
    VEXIslider *s = sliderOf(four);
    ASSERT_EQ(sideOfKnob(200, s->knob), 1) << "the press must be on the trough";
    ASSERT_TRUE(fakeDeliverMouse(four, GLUT_LEFT_BUTTON, GLUT_DOWN, 200, 10));
    fakeAdvance(500);
    ASSERT_EQ(_vexiPaged, s);
    ASSERT_EQ(fakePendingTimers(), 1) << "its next repeat must be pending";
    ASSERT_LT(s->knob, s->length - 26) << "with room to step";
    size_t told = updates.size();
    glutDestroyWindow(a);
    fakeEndLoopIteration();
    EXPECT_EQ(sliderOf(four), nullptr);
    EXPECT_EQ(updates.size(), told);
    liveOn({a, c, one, two, four});
}

// Destroyed by GLUT's own glutDestroyWindow, which a file without the
// header calls, the slider is there until the loop's end: a layout in
// between is harmless.
TEST_F(Destruction, ALayoutBeforeTheLoopsEndIsHarmless)
{
    (glutDestroyWindow)(one);
    ASSERT_NE(sliderOf(one), nullptr);
    reshapeFrom(a, 400, 300);
    fakeEndLoopIteration();
    EXPECT_EQ(sliderOf(one), nullptr);
    liveOn({one});
}

// ---- gone at once ----

// From the moment glutDestroyWindow (the header's vexiDestroyWindow)
// returns, before GLUT destroys anything at the loop's end: every slider
// on the window or below it is no slider to any call, receives no event
// and steps no paging; creation and vexiKeyboardFuncs on those windows
// refuse them with their line. With slider one paging, its next repeat
// pending.
struct GoneCase {
    const char *name;
    int which;                 // destroyed: 0 one, 1 a, 2 c, 3 four
    std::vector<int> sliders;  // gone: 1 one, 2 two, 4 four
    std::vector<int> windows;  // refused as parents: 0 a, 1 one, 2 c, 3 four
};

void PrintTo(const GoneCase &c, std::ostream *os)
{
    *os << c.name;
}

class GoneAtOnce : public Destruction,
                   public ::testing::WithParamInterface<GoneCase> {};

TEST_P(GoneAtOnce, NoToolkitCallSeesThemAnyMore)
{
    const GoneCase &gc = GetParam();
    auto id = [&](int n) {
        return n == 0 ? a : n == 1 ? one : n == 2 ? c : n == 3 ? four : two;
    };
    auto sliderId = [&](int n) { return n == 1 ? one : n == 2 ? two : four; };
    ASSERT_TRUE(fakeDeliverMouse(one, GLUT_LEFT_BUTTON, GLUT_DOWN, 400, 10));
    fakeAdvance(520);
    ASSERT_EQ(fakePendingTimers(), 1);
    ASSERT_EQ(_vexiPaged, sliderOf(one));
    size_t told = updates.size();
    fakeSetCurrentWindow(b);
    glutDestroyWindow(id(gc.which));
    EXPECT_EQ(fakeCurrentWindow(), b);
    EXPECT_EQ(countNamed("glutDestroyWindow"), 1);
    for (int n : gc.sliders) {
        int w = sliderId(n);
        SCOPED_TRACE("slider " + std::to_string(w));
        ASSERT_NE(fakeWindow(w), nullptr) << "GLUT has it until the loop's end";
        EXPECT_EQ(sliderOf(w), nullptr);
        testing::internal::CaptureStderr();
        EXPECT_EQ(vexiGetFraction(w), -1.0);
        EXPECT_EQ(vexiSetFraction(w, 0.5), 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  noSliderLine("vexiGetFraction", w) + noSliderLine("vexiSetFraction", w));
        // Events GLUT still delivers to a window below the destroyed one
        // are quiet: no line, no update.
        testing::internal::CaptureStdout();
        fakeDeliverMouse(w, GLUT_LEFT_BUTTON, GLUT_DOWN, 5, 5);
        fakeDeliverPassive(w, 5, 5);
        fakeDeliverDisplay(w);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    }
    for (int n : gc.windows) {
        int w = id(n);
        SCOPED_TRACE("window " + std::to_string(w));
        fakeSetCurrentWindow(b);
        testing::internal::CaptureStderr();
        EXPECT_EQ(vexiHorizontalSlider(w, 0, 0, 50, 20, 0.5, recordUpdate), 0);
        EXPECT_EQ(vexiKeyboardFuncs(w, [](unsigned char, int, int) {}, nullptr,
                                    nullptr, nullptr),
                  0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  noWindowLine("vexiHorizontalSlider", w) +
                      noWindowLine("vexiKeyboardFuncs", w));
        EXPECT_EQ(fakeCurrentWindow(), b);
    }
    // The pending repeat of a slider gone finds no paging: no update,
    // before or after the loop's end; GLUT destroys each window once.
    fakeAdvance(1000);
    bool oneGone = std::count(gc.sliders.begin(), gc.sliders.end(), 1) > 0;
    if (oneGone) {
        EXPECT_EQ(updates.size(), told);
    } else {
        EXPECT_GT(updates.size(), told) << "slider one pages on";
    }
    EXPECT_EQ(fakeTakeWarnings(), 0);
    fakeEndLoopIteration();
    for (int n : gc.sliders)
        EXPECT_TRUE(fakeWasDestroyed(sliderId(n)));
    liveOn({});
}

INSTANTIATE_TEST_SUITE_P(Windows, GoneAtOnce, ::testing::Values(
    GoneCase{"TheSlider", 1, {1}, {1}},
    GoneCase{"ItsParent", 0, {1, 2, 4}, {0, 1, 2, 3}},
    GoneCase{"ASubWindow", 2, {4}, {2, 3}},
    GoneCase{"ASliderOfTheSubWindow", 3, {4}, {3}}),
    [](const auto &info) { return std::string(info.param.name); });

// A window going is not destroyed again, nor one below it that the
// toolkit can see (GLUT would destroy it twice, the second time freed
// memory: the double counts that as a fault).
TEST_F(Destruction, AWindowGoingIsNotDestroyedTwice)
{
    glutDestroyWindow(a);
    glutDestroyWindow(a);     // going
    glutDestroyWindow(one);   // a slider that went with it
    glutDestroyWindow(c);     // below it: tried, found below a
    glutDestroyWindow(four);
    std::vector<Call> destroyed = loggedNamed({"glutDestroyWindow"});
    ASSERT_EQ(destroyed.size(), 1u);
    EXPECT_EQ(destroyed[0].args[0], a);
    fakeEndLoopIteration();
    EXPECT_TRUE(fakeWasDestroyed(c));
    liveOn({a, c, one, two, four});
}

// Keyboard entries go with their windows: a's and c's, registered before
// a is destroyed; b's stays.
TEST_F(Destruction, KeyboardEntriesGoWithTheirWindows)
{
    for (int w : {a, b, c})
        ASSERT_EQ(vexiKeyboardFuncs(w, [](unsigned char, int, int) {}, nullptr,
                                    nullptr, nullptr),
                  1);
    ASSERT_NE(_vexiKeysOf(c), nullptr);
    glutDestroyWindow(a);
    EXPECT_EQ(_vexiKeysOf(a), nullptr);
    EXPECT_EQ(_vexiKeysOf(c), nullptr);
    EXPECT_NE(_vexiKeysOf(b), nullptr);
    fakeEndLoopIteration();
    liveOn({a, c, one, two, four});
}

// What the toolkit holds: its table of windows (slots, entries, those
// going), its sliders and its keyboard entries.
struct Held {
    int slots, entries, going, sliders, keys;
    bool operator==(const Held &o) const
    {
        return slots == o.slots && entries == o.entries && going == o.going &&
               sliders == o.sliders && keys == o.keys;
    }
};

void PrintTo(const Held &h, std::ostream *os)
{
    *os << h.slots << " slots, " << h.entries << " entries, " << h.going
        << " going, " << h.sliders << " sliders, " << h.keys << " keys";
}

Held held(void)
{
    Held h = {_vexiTableSize, _vexiTableCount, _vexiGoingCount, 0, 0};
    for (VEXIslider *s = _vexiSliders; s; s = s->next)
        h.sliders++;
    for (VEXIkeys *k = _vexiKeys; k; k = k->next)
        h.keys++;
    return h;
}

/* A program that destroys and makes again a window of its own with its
   keys, a slider and a slider on that slider, 1000 times, beside a window
   it keeps with a slider of its own: once GLUT has destroyed each window
   (its loop's pass ends, and the next), the toolkit holds what it held
   before, however high the window ids climb. */
TEST_F(Rig, DestroyingAndMakingAgainKeepsTheToolkitFlat)
{
    int kept = fakeCreateWindow(500, 520);
    int keptSlider = vexiHorizontalSlider(kept, 10, 0, -10, 20, 0.5, recordUpdate);
    Held before = held();
    int last = 0;
    for (int i = 0; i < 1000; i++) {
        int w = fakeCreateWindow(300, 200);
        ASSERT_EQ(vexiKeyboardFuncs(w, nullptr, nullptr, nullptr, nullptr), 1);
        int s = vexiHorizontalSlider(w, 10, 0, -10, 60, 0.5, recordUpdate);
        ASSERT_NE(vexiVerticalSlider(s, 0, 0, 20, -10, 0.5, recordUpdate), 0);
        ASSERT_TRUE(fakeDeliverDisplay(s));
        if (i % 2)
            vexiDestroyWindow(s);  // the slider first, now and then
        vexiDestroyWindow(w);
        fakeEndLoopIteration();  // GLUT destroys the windows
        fakeAdvance(2 * _vexiSweepDelay);  // the next two sweeps
        ASSERT_TRUE(fakeWasDestroyed(w));
        last = w;
        if (i == 0) {
            EXPECT_EQ(held(), before) << "after the first";
        }
    }
    EXPECT_GE(last, 3000) << "the ids climbed";
    EXPECT_EQ(held(), before) << "after 1000";
    EXPECT_EQ(fakePendingTimers(), 0);
    EXPECT_TRUE(registryConsistent());
    EXPECT_EQ(sliderOf(keptSlider)->parent, kept);
}

// ---- the end of GLUT's session ----

// Sliders and keys in a first session; its loop returns (or glutExit
// ends it), GLUT destroys every window and numbers the next from 1. The
// toolkit keeps nothing: a slider of the second session on window 1,
// which registered no keys, ignores keys typed over it.
class Session : public Rig, public ::testing::WithParamInterface<bool> {};

int firstSessionKeys = 0;

TEST_P(Session, EndsWithACleanToolkit)
{
    int window = fakeCreateWindow(500, 520);
    ASSERT_EQ(window, 1);
    int sub = fakeCreateSubWindow(window, 0, 100, 300, 200);
    int slider = vexiHorizontalSlider(window, 10, 0, -10, 20, 0.5, recordUpdate);
    vexiHorizontalSlider(sub, 10, 0, -10, 20, 0.5, recordUpdate);
    for (int w : {window, sub})
        vexiKeyboardFuncs(w, [](unsigned char, int, int) { firstSessionKeys++; },
                          nullptr, nullptr, nullptr);
    ASSERT_TRUE(fakeDeliverMouse(slider, GLUT_LEFT_BUTTON, GLUT_DOWN, 400, 10));
    ASSERT_EQ(_vexiPaged, sliderOf(slider));
    if (GetParam())
        glutExit();
    else
        glutMainLoop();  // returns: the program asked GLUT to
    EXPECT_EQ(_vexiSliders, nullptr);
    EXPECT_EQ(_vexiKeys, nullptr);
    EXPECT_EQ(_vexiTable, nullptr);
    EXPECT_EQ(_vexiGoingCount, 0);
    EXPECT_EQ(_vexiPaged, nullptr);
    EXPECT_EQ(_vexiMouseDown, 0);

    firstSessionKeys = 0;
    int again = fakeCreateWindow(400, 300);
    ASSERT_EQ(again, 1);
    int second = vexiHorizontalSlider(again, 10, 0, -10, 20, 0.25, recordUpdate);
    ASSERT_NE(second, 0);
    EXPECT_EQ(fakeDeliverKeyboard(second, 'k', 1, 1), 1);
    EXPECT_EQ(firstSessionKeys, 0);
    EXPECT_EQ(vexiGetFraction(second), 0.25);
    EXPECT_EQ(fakeCurrentWindow(), again);
}

INSTANTIATE_TEST_SUITE_P(GLUT, Session, ::testing::Values(false, true),
                         [](const auto &info) {
                             return std::string(info.param ? "GlutExit" : "MainLoopReturns");
                         });

// ---- destroyed from inside the client's update ----

int destroyTarget = 0;  // window the update destroys
bool endInside = false;  // and then lets GLUT end the loop iteration
                          // (glutMainLoopEvent from the callback)

void destroyingUpdate(double fraction)
{
    recordUpdate(fraction);
    if (!destroyTarget)
        return;
    int target = destroyTarget;
    destroyTarget = 0;
    glutDestroyWindow(target);
    if (endInside)
        fakeEndLoopIteration();
}

struct InsideCase {
    const char *name;
    int action;  // 0 trough press, 1 knob press, 2 drag motion, 3 timer
                 // step, 4 wheel
    bool parent;  // the update destroys the parent, not the slider
    bool end;
};

void PrintTo(const InsideCase &c, std::ostream *os)
{
    *os << c.name;
}

class DestroyInside : public Destruction,
                      public ::testing::WithParamInterface<InsideCase> {};

TEST_P(DestroyInside, EndsEverythingOfThatSlider)
{
    const InsideCase &ic = GetParam();
    int w = vexiHorizontalSlider(b, 10, 40, -10, 20, 0.5, destroyingUpdate);
    VEXIslider *s = sliderOf(w);
    int k = s->knob;
    endInside = ic.end;
    int target = ic.parent ? b : w;
    // The premise: 270 lies on the trough after the knob.
    ASSERT_EQ(sideOfKnob(270, k), 1);
    switch (ic.action) {
    case 0:
        destroyTarget = target;
        fakeDeliverMouse(w, GLUT_LEFT_BUTTON, GLUT_DOWN, 270, 10);
        break;
    case 1:
        destroyTarget = target;
        fakeDeliverMouse(w, GLUT_LEFT_BUTTON, GLUT_DOWN, k, 10);
        break;
    case 2:
        fakeDeliverMouse(w, GLUT_LEFT_BUTTON, GLUT_DOWN, k, 10);
        destroyTarget = target;
        fakeDeliverMotion(w, k + 10, 10);
        break;
    case 3:
        fakeDeliverMouse(w, GLUT_LEFT_BUTTON, GLUT_DOWN, 270, 10);
        destroyTarget = target;
        fakeAdvance(500);
        break;
    case 4:
        destroyTarget = target;
        fakeDeliverMouse(w, 3, GLUT_DOWN, 100, 10);
        break;
    }
    ASSERT_EQ(destroyTarget, 0) << "the update was not called";
    size_t told = updates.size();
    fakeEndLoopIteration();
    fakeAdvance(5000);
    EXPECT_EQ(updates.size(), told);
    EXPECT_EQ(sliderOf(w), nullptr);
    EXPECT_EQ(_vexiHit, nullptr);
    EXPECT_EQ(_vexiPaged, nullptr);
    EXPECT_EQ(_vexiTold, nullptr);
    fakeClearCalls();
    fakeAdvance(5000);
    EXPECT_EQ(callsOn(w), 0);
    if (ic.parent) {
        // b and its slider three are gone too; a's sliders work on
        EXPECT_EQ(sliderOf(three), nullptr);
        fakeClearCalls();
        reshapeFrom(a, 400, 300);
        EXPECT_EQ(callsOn(b), 0);
        EXPECT_EQ(callsOn(w), 0);
        EXPECT_EQ(geometryOf(one), (Geometry{10, 0, 380, 20}));
        EXPECT_TRUE(registryConsistent());
    } else {
        liveOn({w});
    }
    endInside = false;
}

INSTANTIATE_TEST_SUITE_P(Windows, DestroyInside, ::testing::Values(
    InsideCase{"TroughPress", 0, false, false},
    InsideCase{"TroughPressEnded", 0, false, true},
    InsideCase{"KnobPress", 1, false, false},
    InsideCase{"KnobPressEnded", 1, false, true},
    InsideCase{"DragMotion", 2, false, false},
    InsideCase{"DragMotionEnded", 2, false, true},
    InsideCase{"TimerStep", 3, false, false},
    InsideCase{"TimerStepEnded", 3, false, true},
    InsideCase{"Wheel", 4, false, false},
    InsideCase{"WheelEnded", 4, false, true},
    InsideCase{"TroughPressParentEnded", 0, true, true},
    InsideCase{"TimerStepParentEnded", 3, true, true},
    InsideCase{"DragMotionParent", 2, true, false}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- the current window ----

// Every callback of a slider in sub-window c ends with c current, however
// the event came; keys too, with and without the client's callbacks.
struct CurrentCase {
    const char *name;
    void (*deliver)(int slider);
};

void PrintTo(const CurrentCase &c, std::ostream *os)
{
    *os << c.name;
}

void ignoreKey(unsigned char, int, int) {}
void ignoreSpecial(int, int, int) {}

class CurrentAfter : public Rig,
                     public ::testing::WithParamInterface<std::tuple<CurrentCase, bool>> {};

TEST_P(CurrentAfter, EveryCallbackIsTheParent)
{
    int a = fakeCreateWindow(500, 520);
    int c = fakeCreateSubWindow(a, 0, 100, 300, 200);
    if (std::get<1>(GetParam()))
        vexiKeyboardFuncs(c, ignoreKey, ignoreSpecial, ignoreKey, ignoreSpecial);
    int slider = vexiHorizontalSlider(c, 10, -1, -10, 20, 0.5, recordUpdate);
    fakeSetCurrentWindow(a);
    std::get<0>(GetParam()).deliver(slider);
    EXPECT_EQ(fakeCurrentWindow(), c);
}

// The knob is at 0.5 x 231 + 23 = 138 (columns 118 to 160). Each event
// that must take a path (a press on the knob, on the trough, a drag at
// the end) checks that it took it.
const CurrentCase kCurrents[] = {
    {"Display", [](int s) { fakeDeliverDisplay(s); }},
    {"DisplayAfterResize",
     [](int s) {
         fakeSetCurrentWindow(sliderOf(s)->parent);
         vexiReshape(200, 100);
         fakeDeliverDisplay(s);
     }},
    {"OwnReshape", [](int s) { fakeDeliverReshape(s, 280, 20); }},
    {"PressKnob",
     [](int s) {
         fakeDeliverMouse(s, GLUT_LEFT_BUTTON, GLUT_DOWN, 138, 10);
         EXPECT_EQ(_vexiHit, sliderOf(s)) << "the press must be on the knob";
     }},
    {"PressTrough",
     [](int s) {
         fakeDeliverMouse(s, GLUT_LEFT_BUTTON, GLUT_DOWN, 250, 10);
         EXPECT_EQ(_vexiMouseDown, 1) << "the press must be on the trough";
     }},
    {"Release", [](int s) { fakeDeliverMouse(s, GLUT_LEFT_BUTTON, GLUT_UP, 250, 10); }},
    {"WheelUp", [](int s) { fakeDeliverMouse(s, 3, GLUT_DOWN, 250, 10); }},
    {"WheelDownRelease", [](int s) { fakeDeliverMouse(s, 4, GLUT_UP, 250, 10); }},
    {"Sideways", [](int s) { fakeDeliverMouse(s, 5, GLUT_DOWN, 250, 10); }},
    {"DragMotion",
     [](int s) {
         fakeDeliverMouse(s, GLUT_LEFT_BUTTON, GLUT_DOWN, 138, 10);
         fakeDeliverMotion(s, 150, 10);
         EXPECT_EQ(sliderOf(s)->knob, 150) << "the knob must follow";
     }},
    {"DragMotionAtTheEnd",
     [](int s) {
         fakeDeliverMouse(s, GLUT_LEFT_BUTTON, GLUT_DOWN, 138, 10);
         fakeDeliverMotion(s, 270, 10);
         fakeDeliverMotion(s, 271, 10);
         EXPECT_EQ(sliderOf(s)->knob, 280 - 26) << "the knob must be at the end";
     }},
    {"MotionWithoutDrag", [](int s) { fakeDeliverMotion(s, 150, 10); }},
    {"TimerStep",
     [](int s) {
         fakeDeliverMouse(s, GLUT_LEFT_BUTTON, GLUT_DOWN, 250, 10);
         fakeSetCurrentWindow(0);
         fakeAdvance(500);
         EXPECT_EQ(updates.size(), 2u) << "the repeat must step";
     }},
    {"PassiveOnKnob",
     [](int s) {
         fakeDeliverPassive(s, 138, 10);
         EXPECT_EQ(sliderOf(s)->lit, 1) << "the pointer must be on the knob";
     }},
    {"PassiveOffKnob",
     [](int s) {
         EXPECT_NE(sideOfKnob(20, sliderOf(s)->knob), 0) << "the pointer must be off the knob";
         fakeDeliverPassive(s, 20, 10);
     }},
    {"Leave", [](int s) { fakeDeliverEntry(s, GLUT_LEFT); }},
    {"Enter", [](int s) { fakeDeliverEntry(s, GLUT_ENTERED); }},
    {"Key", [](int s) { fakeDeliverKeyboard(s, 'o', 5, 5); }},
    {"Special", [](int s) { fakeDeliverSpecial(s, GLUT_KEY_LEFT, 5, 5); }},
    {"KeyUp", [](int s) { fakeDeliverKeyboardUp(s, 'o', 5, 5); }},
    {"SpecialUp", [](int s) { fakeDeliverSpecialUp(s, GLUT_KEY_F1, 5, 5); }},
};

INSTANTIATE_TEST_SUITE_P(
    Callbacks, CurrentAfter,
    ::testing::Combine(::testing::ValuesIn(kCurrents), ::testing::Bool()),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "_WithKeys" : "_WithoutKeys");
    });

// Creation returns with the parent current whatever was current before and
// whatever the signs of the geometry.
struct CreateCurrentCase {
    const char *name;
    int vertical;
    int x, y, width, height;
};

void PrintTo(const CreateCurrentCase &c, std::ostream *os)
{
    *os << c.name;
}

class CreateCurrent : public Rig,
                      public ::testing::WithParamInterface<
                          std::tuple<CreateCurrentCase, int>> {};

TEST_P(CreateCurrent, IsTheParent)
{
    const CreateCurrentCase &c = std::get<0>(GetParam());
    int a = fakeCreateWindow(500, 520);
    int other = fakeCreateWindow(300, 200);
    int sub = fakeCreateSubWindow(a, 0, 0, 200, 200);
    int before[] = {a, other, sub, 0};
    fakeSetCurrentWindow(before[std::get<1>(GetParam())]);
    int window = c.vertical
        ? vexiVerticalSlider(a, c.x, c.y, c.width, c.height, 0.5, recordUpdate)
        : vexiHorizontalSlider(a, c.x, c.y, c.width, c.height, 0.5, recordUpdate);
    EXPECT_NE(window, 0);
    EXPECT_EQ(fakeCurrentWindow(), a);
}

const char *const kBeforeNames[] = {"FromParent", "FromOther", "FromSub",
                                    "FromNone"};

INSTANTIATE_TEST_SUITE_P(
    Creation, CreateCurrent,
    ::testing::Combine(
        ::testing::Values(
            CreateCurrentCase{"HorizontalPositive", 0, 10, 10, 200, 20},
            CreateCurrentCase{"HorizontalNegative", 0, 10, -1, -10, 20},
            CreateCurrentCase{"VerticalPositive", 1, 10, 10, 20, 200},
            CreateCurrentCase{"VerticalNegative", 1, -1, 10, 20, -10},
            CreateCurrentCase{"AllNegative", 1, -5, -5, -5, -5}),
        ::testing::Values(0, 1, 2, 3)),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name) + "_" +
               kBeforeNames[std::get<1>(info.param)];
    });

// vexiReshape hands back the window current on entry.
class ReshapeCurrent : public TwoWindows {};

TEST_F(ReshapeCurrent, KeepsTheEntryWindow)
{
    for (int entry : {a, b, aBottom, bRight}) {
        fakeSetWindowSize(a, 450, 400);
        fakeSetWindowSize(b, 250, 150);
        fakeSetCurrentWindow(entry);
        vexiReshape(200, 200);
        EXPECT_EQ(fakeCurrentWindow(), entry) << "entry " << entry;
        fakeSetWindowSize(a, 500, 520);
        fakeSetWindowSize(b, 300, 200);
        fakeSetCurrentWindow(entry);
        vexiReshape(100, 100);
        EXPECT_EQ(fakeCurrentWindow(), entry) << "entry " << entry;
    }
}

// With no window current every slider is laid out against its parent's
// present size, and nothing is asked of a window that is not there.
TEST_F(ReshapeCurrent, NoEntryWindowLaysOutAgainstPresentSizes)
{
    fakeSetWindowSize(a, 400, 300);
    fakeSetWindowSize(b, 200, 100);
    fakeSetCurrentWindow(0);
    vexiReshape(1, 1);
    EXPECT_EQ(geometryOf(aBottom), (Geometry{10, 280, 380, 20}));
    EXPECT_EQ(geometryOf(aRight), (Geometry{380, 0, 20, 270}));
    EXPECT_EQ(geometryOf(bBottom), (Geometry{10, 80, 180, 20}));
    EXPECT_EQ(geometryOf(bRight), (Geometry{180, 0, 20, 70}));
    EXPECT_EQ(countNamed("glutSwapBuffers"), 0);
}

// ---- a parent that is no window ----

struct DeadParentCase {
    const char *name;
    int which;  // 0: id 0, 1: id -1, 2: never made, 3: destroyed,
                // 4: INT_MIN, 5: INT_MAX
};

void PrintTo(const DeadParentCase &c, std::ostream *os)
{
    *os << c.name;
}

class DeadParent : public Rig,
                   public ::testing::WithParamInterface<std::tuple<DeadParentCase, int>> {
protected:
    int live = 0;
    int dead = 0;
    void SetUp() override
    {
        Rig::SetUp();
        live = fakeCreateWindow(500, 520);
        int gone = fakeCreateWindow(300, 200);
        fakeCloseWindow(gone);
        int ids[] = {0, -1, 77, gone, INT_MIN, INT_MAX};
        dead = ids[std::get<0>(GetParam()).which];
    }
};

TEST_P(DeadParent, OneLineResultZeroNothingTouched)
{
    int call = std::get<1>(GetParam());
    fakeSetCurrentWindow(live);
    fakeClearCalls();
    testing::internal::CaptureStderr();
    int result = 0;
    const char *caller = "";
    switch (call) {
    case 0:
        caller = "vexiHorizontalSlider";
        result = vexiHorizontalSlider(dead, 10, 0, -10, 20, 0.5, recordUpdate);
        break;
    case 1:
        caller = "vexiVerticalSlider";
        result = vexiVerticalSlider(dead, 0, 0, 20, 100, 0.5, recordUpdate);
        break;
    case 2:
        caller = "vexiKeyboardFuncs";
        result = vexiKeyboardFuncs(dead, ignoreKey, ignoreSpecial, ignoreKey,
                                   ignoreSpecial);
        break;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), noWindowLine(caller, dead));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(fakeCurrentWindow(), live);
    EXPECT_EQ(_vexiSliders, nullptr);
    for (int id = 1; id <= 8; id++) {
        const FakeWindow *w = fakeWindow(id);
        if (!w)
            continue;
        EXPECT_TRUE(!w->display && !w->mouse && !w->motion && !w->passive &&
                    !w->entry && !w->reshape && !w->position && !w->close &&
                    !w->keyboard &&
                    !w->special && !w->keyboardUp && !w->specialUp)
            << "a callback was set on window " << id;
    }
    // At most the quiet try of a 1 x 1 sub-window, which GLUT refuses:
    // no window beyond the two of the fixture.
    EXPECT_LE(countNamed("glutCreateSubWindow"), 1);
    EXPECT_EQ(fakeWindow(3), nullptr);
    EXPECT_TRUE(updates.empty());
    // freeglut prints a line of its own for glutSetWindow on an id it
    // does not know: the diagnostic would be two lines.
    EXPECT_EQ(fakeTakeWarnings(), 0) << "glutSetWindow(" << dead << ") was called";
}

const char *const kCallNames[] = {"Horizontal", "Vertical", "KeyboardFuncs"};

INSTANTIATE_TEST_SUITE_P(
    Creation, DeadParent,
    ::testing::Combine(::testing::Values(DeadParentCase{"Zero", 0},
                                         DeadParentCase{"MinusOne", 1},
                                         DeadParentCase{"NeverMade", 2},
                                         DeadParentCase{"Destroyed", 3},
                                         DeadParentCase{"IntMin", 4},
                                         DeadParentCase{"IntMax", 5}),
                       ::testing::Values(0, 1, 2)),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name) + "_" +
               kCallNames[std::get<1>(info.param)];
    });

// ---- keys typed over a slider ----

struct Key {
    std::string kind;
    int key;
    int x, y;
    int window;  // current during the client's callback
};

std::vector<Key> keys;

void onKey(unsigned char k, int x, int y) { keys.push_back({"key", k, x, y, fakeCurrentWindow()}); }
void onSpecial(int k, int x, int y) { keys.push_back({"special", k, x, y, fakeCurrentWindow()}); }
void onKeyUp(unsigned char k, int x, int y) { keys.push_back({"keyUp", k, x, y, fakeCurrentWindow()}); }
void onSpecialUp(int k, int x, int y) { keys.push_back({"specialUp", k, x, y, fakeCurrentWindow()}); }

class Keys : public Rig {
protected:
    int a = 0, other = 0;
    void SetUp() override
    {
        Rig::SetUp();
        keys.clear();
        a = fakeCreateWindow(500, 520);
        other = fakeCreateWindow(300, 200);
    }
    void typeAll(int window)
    {
        fakeDeliverKeyboard(window, 'o', 5, 7);
        fakeDeliverSpecial(window, GLUT_KEY_PAGE_UP, 6, 8);
        fakeDeliverKeyboardUp(window, 'p', 7, 9);
        fakeDeliverSpecialUp(window, GLUT_KEY_F3, 8, 10);
    }
};

struct KeyCase {
    const char *name;
    bool before;  // vexiKeyboardFuncs before the slider is made
    int x, y, width, height;
    int dx, dy;   // the slider's position in the parent
};

void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << c.name;
}

class KeysOver : public Keys, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeysOver, ReachTheParentsCallbacksInItsPixels)
{
    const KeyCase &c = GetParam();
    fakeSetCurrentWindow(other);
    if (c.before) {
        EXPECT_EQ(vexiKeyboardFuncs(a, onKey, onSpecial, onKeyUp, onSpecialUp), 1);
    }
    int slider = vexiHorizontalSlider(a, c.x, c.y, c.width, c.height, 0.5,
                                      recordUpdate);
    fakeSetCurrentWindow(other);
    if (!c.before) {
        EXPECT_EQ(vexiKeyboardFuncs(a, onKey, onSpecial, onKeyUp, onSpecialUp), 1);
    }
    EXPECT_EQ(fakeCurrentWindow(), other);
    // on the window itself, through the toolkit's, which follow each
    // press to its release
    EXPECT_EQ(fakeWindow(a)->keyboard, _vexiHolderKeyboard);
    EXPECT_EQ(fakeWindow(a)->special, _vexiHolderSpecial);
    EXPECT_EQ(fakeWindow(a)->keyboardUp, _vexiHolderKeyboardUp);
    EXPECT_EQ(fakeWindow(a)->specialUp, _vexiHolderSpecialUp);
    typeAll(a);
    ASSERT_EQ(keys.size(), 4u) << "typed over the window itself";
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(keys[i].x, 5 + i) << i;
        EXPECT_EQ(keys[i].window, a) << i;
    }
    keys.clear();
    typeAll(slider);
    ASSERT_EQ(keys.size(), 4u);
    const char *kinds[] = {"key", "special", "keyUp", "specialUp"};
    int codes[] = {'o', GLUT_KEY_PAGE_UP, 'p', GLUT_KEY_F3};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(keys[i].kind, kinds[i]);
        EXPECT_EQ(keys[i].key, codes[i]);
        EXPECT_EQ(keys[i].x, 5 + i + c.dx) << kinds[i];
        EXPECT_EQ(keys[i].y, 7 + i + c.dy) << kinds[i];
        EXPECT_EQ(keys[i].window, a) << kinds[i];
    }
    EXPECT_EQ(fakeCurrentWindow(), a);
    EXPECT_TRUE(updates.empty());
}

INSTANTIATE_TEST_SUITE_P(Keyboard, KeysOver, ::testing::Values(
    KeyCase{"Before", true, 10, 30, 200, 20, 10, 30},
    KeyCase{"After", false, 10, 30, 200, 20, 10, 30},
    // flush with the bottom-right corner: 500 - 200, 520 - 20
    KeyCase{"FromTheFarEdges", false, -1, -1, 200, 20, 300, 500},
    // margins: 520 - 20 - 10 down
    KeyCase{"Margins", true, 10, -11, -10, 20, 10, 490}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Keys, NullCallbacksIgnoreTheKeys)
{
    int slider = vexiHorizontalSlider(a, 10, 30, 200, 20, 0.5, recordUpdate);
    vexiKeyboardFuncs(a, onKey, onSpecial, onKeyUp, onSpecialUp);
    EXPECT_EQ(vexiKeyboardFuncs(a, NULL, onSpecial, NULL, NULL), 1);
    typeAll(slider);
    ASSERT_EQ(keys.size(), 1u);  // only the special key
    EXPECT_EQ(keys[0].kind, "special");
    EXPECT_EQ(fakeCurrentWindow(), a);
    EXPECT_EQ(fakeWindow(a)->keyboard, nullptr);
}

TEST_F(Keys, NotForwardedWithoutTheCall)
{
    int slider = vexiHorizontalSlider(a, 10, 30, 200, 20, 0.5, recordUpdate);
    // the client's own callbacks on the window, set through GLUT alone
    fakeSetCurrentWindow(a);
    glutKeyboardFunc(onKey);
    glutSpecialFunc(onSpecial);
    typeAll(slider);
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(fakeCurrentWindow(), a);
}

// A slider of sub-window c gets c's callbacks, in c's pixels; a's are
// another window's.
TEST_F(Keys, EachWindowItsOwn)
{
    int c = fakeCreateSubWindow(a, 50, 60, 300, 200);
    int inA = vexiHorizontalSlider(a, 10, 0, 200, 20, 0.5, recordUpdate);
    int inC = vexiHorizontalSlider(c, 20, 30, 200, 20, 0.5, recordUpdate);
    vexiKeyboardFuncs(a, onKey, NULL, NULL, NULL);
    vexiKeyboardFuncs(c, NULL, onSpecial, NULL, NULL);
    fakeDeliverKeyboard(inC, 'x', 1, 2);    // c has no plain-key callback
    fakeDeliverSpecial(inA, GLUT_KEY_UP, 1, 2);  // nor a a special one
    EXPECT_TRUE(keys.empty());
    fakeDeliverKeyboard(inA, 'x', 1, 2);
    fakeDeliverSpecial(inC, GLUT_KEY_UP, 1, 2);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].x, 11);  // 1 + 10
    EXPECT_EQ(keys[0].y, 2);
    EXPECT_EQ(keys[0].window, a);
    EXPECT_EQ(keys[1].x, 21);  // 1 + 20, in c's pixels
    EXPECT_EQ(keys[1].y, 32);
    EXPECT_EQ(keys[1].window, c);
    EXPECT_EQ(fakeCurrentWindow(), c);
}

// A slider on another slider: keys over it reach the window that holds
// the outer slider, with that window current and x, y in its pixels, like
// keys over the outer slider itself.
TEST_F(Keys, OverASliderOnASliderReachTheWindowHoldingTheOuterOne)
{
    int outer = vexiHorizontalSlider(a, 10, 40, 100, 40, 0.5, recordUpdate);
    // flush right in the outer one, 30 high: at (80, 0) in it
    int inner = vexiHorizontalSlider(outer, -1, 0, 20, -10, 0.5, recordUpdate);
    int innermost = vexiHorizontalSlider(inner, 2, 3, 10, 10, 0.5, recordUpdate);
    vexiKeyboardFuncs(a, onKey, onSpecial, onKeyUp, onSpecialUp);
    fakeSetCurrentWindow(other);
    typeAll(inner);
    ASSERT_EQ(keys.size(), 4u);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(keys[i].x, 5 + i + 90) << i;  // 80 + 10
        EXPECT_EQ(keys[i].y, 7 + i + 40) << i;  // 0 + 40
        EXPECT_EQ(keys[i].window, a) << i;
    }
    EXPECT_EQ(fakeCurrentWindow(), a);
    keys.clear();
    fakeDeliverKeyboard(innermost, 'i', 1, 1);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].x, 1 + 2 + 80 + 10);
    EXPECT_EQ(keys[0].y, 1 + 3 + 0 + 40);
    EXPECT_EQ(keys[0].window, a);
    keys.clear();
    fakeDeliverKeyboard(outer, 'o', 1, 1);  // the outer one itself
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].x, 11);
    EXPECT_EQ(keys[0].window, a);
    EXPECT_TRUE(updates.empty());
}

// ... and nowhere if that window registered none.
TEST_F(Keys, OverASliderOnASliderOfAWindowWithoutKeys)
{
    int outer = vexiHorizontalSlider(a, 10, 40, 100, 40, 0.5, recordUpdate);
    int inner = vexiHorizontalSlider(outer, -1, 0, 20, -10, 0.5, recordUpdate);
    vexiKeyboardFuncs(other, onKey, onSpecial, onKeyUp, onSpecialUp);
    typeAll(inner);
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(fakeCurrentWindow(), a);
}

// The client's callback may choose another window; the toolkit leaves
// that choice alone.
void keyChoosesOther(unsigned char, int, int)
{
    glutSetWindow(2);
}

TEST_F(Keys, TheClientsChoiceOfWindowStands)
{
    int slider = vexiHorizontalSlider(a, 10, 30, 200, 20, 0.5, recordUpdate);
    vexiKeyboardFuncs(a, keyChoosesOther, NULL, NULL, NULL);
    fakeDeliverKeyboard(slider, 'q', 1, 1);
    EXPECT_EQ(fakeCurrentWindow(), other);
}

}  // namespace
