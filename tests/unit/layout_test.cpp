// Slider creation and layout in one window: which window is current, the
// calls made, the negative-geometry rule, the geometry GLUT is given and
// the knob kept at its fraction.

#include "rig.h"

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <climits>

// Defined in other_unit.cpp, a second translation unit including the header.
int otherUnitSlider(int parent, void (*update)(double));
VEXIslider **otherUnitRegistry();
void (*otherUnitDisplay())(void);

namespace {

class Layout : public Rig {
protected:
    int parent = 0;
    void SetUp() override
    {
        Rig::SetUp();
        parent = fakeCreateWindow(500, 520);
    }
};

// ---- creation ----

struct CreateCase {
    const char *name;
    int vertical;
    int x, y, width, height;
    double percent;
    int length;
    int knob;
    int gx, gy, gw, gh;  // the sub-window GLUT is asked for
};

void PrintTo(const CreateCase &c, std::ostream *os)
{
    *os << c.name;
}

class Create : public Layout, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(Create, LaysTheSliderOutAtOnceWithTheParentCurrent)
{
    const CreateCase &c = GetParam();
    fakeClearCalls();
    int window = c.vertical
        ? vexiVerticalSlider(parent, c.x, c.y, c.width, c.height, c.percent,
                             recordUpdate)
        : vexiHorizontalSlider(parent, c.x, c.y, c.width, c.height,
                               c.percent, recordUpdate);
    ASSERT_NE(window, 0);
    ASSERT_NE(window, parent);
    EXPECT_EQ(fakeCurrentWindow(), parent);

    ASSERT_NE(_vexiSliders, nullptr);
    const VEXIslider *s = _vexiSliders;
    EXPECT_EQ(s->window, window);
    EXPECT_EQ(s->next, nullptr);
    EXPECT_EQ(s->type, c.vertical);
    EXPECT_EQ(s->parent, parent);
    EXPECT_EQ(s->win_x, c.x);
    EXPECT_EQ(s->win_y, c.y);
    EXPECT_EQ(s->win_w, c.width);
    EXPECT_EQ(s->win_h, c.height);
    EXPECT_EQ(s->length, c.length);
    EXPECT_EQ(s->knob, c.knob);
    EXPECT_EQ(s->lit, 0);
    EXPECT_EQ(s->update, recordUpdate);

    // The sub-window is made at the resolved geometry, within what X takes.
    EXPECT_EQ(loggedNamed({"glutCreateSubWindow"}),
              (std::vector<Call>{call("glutCreateSubWindow",
                                      {(double)parent, (double)c.gx,
                                       (double)c.gy, (double)c.gw,
                                       (double)c.gh},
                                      parent)}));
    const FakeWindow *w = fakeWindow(window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parent, parent);

    // Creation tells the client nothing and arms nothing.
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(fakePendingTimers(), 0);
    EXPECT_EQ(countNamed("glutPostRedisplay"), 0);
}

INSTANTIATE_TEST_SUITE_P(Sliders, Create, ::testing::Values(
    // negative size along the axis, resolved against the parent's 500 x 520
    CreateCase{"HorizontalNegativeWidth", 0, 10, 0, -10, 20, 0.0, 480,
               23, 10, 0, 480, 20},    // 500 - 10 - 10
    CreateCase{"HorizontalHalfway", 0, 10, 0, -10, 20, 0.5, 480,
               238, 10, 0, 480, 20},   // 238.5 truncated
    CreateCase{"VerticalNegativeHeight", 1, -1, 30, 20, -10, 0.5, 480,
               238, 480, 30, 20, 480},  // 520 - 10 - 30; x 500 - 20
    // size along the axis as given
    CreateCase{"HorizontalPositiveWidth", 0, 0, 0, 400, 20, 0.5, 400,
               198, 0, 0, 400, 20},    // 198.5
    CreateCase{"VerticalPositiveHeight", 1, 0, 0, 20, 300, 0.0, 300,
               23, 0, 0, 20, 300},     // start
    // a negative size across the axis: 520 - 30 - 0 and 500 - 480 - 0
    CreateCase{"HorizontalNegativeHeight", 0, 0, 0, 400, -30, 1.0, 400,
               374, 0, 0, 400, 490},   // end
    CreateCase{"VerticalNegativeWidth", 1, 0, 0, -480, 300, 1.0, 300,
               274, 0, 0, 20, 300},    // end
    // percent outside [0, 1] is clamped into the track
    CreateCase{"BelowZero", 0, 10, 0, -10, 20, -0.5, 480, 23, 10, 0, 480,
               20},  // lifted
    CreateCase{"AboveOne", 0, 10, 0, -10, 20, 1.5, 480, 454, 10, 0, 480,
               20},  // lowered
    CreateCase{"NotANumber", 0, 10, 0, -10, 20, NAN, 480, 23, 10, 0, 480,
               20},  // to start
    // margins leaving less than 49 px: the short-track clamp, 18 -> 14
    CreateCase{"ShortTrack", 0, 10, 0, -450, 20, 0.5, 40, 14, 10, 0, 40, 20},
    // ... and no room at all: -1 -> length - 26; GLUT gets 1 px
    CreateCase{"NoRoom", 0, 10, 0, -490, 20, 0.5, 0, -26, 10, 0, 1, 20},
    // less than no room: 500 - 600 - 10 = -110 wide, knob at -110 - 26
    CreateCase{"BelowNoRoom", 0, 10, 0, -600, 20, 0.0, -110, -136, 10, 0, 1,
               20},
    // zero height requested: 1 px high
    CreateCase{"ZeroHeight", 0, 10, 0, -10, 0, 0.0, 480, 23, 10, 0, 480, 1},
    // beyond X's 16 bits: 32767 wide; the track keeps its own length,
    // 0.5 x 39951 + 23 = 19998.5
    CreateCase{"WidthHuge", 0, 0, 0, 40000, 20, 0.5, 40000, 19998, 0, 0,
               32767, 20},
    // 65536 wide: a multiple of 2^16, not 0 px
    CreateCase{"Width65536", 0, 0, 0, 65536, 20, 0.0, 65536, 23, 0, 0, 32767,
               20},
    // x = width < 0: 500 + 20 - 20 + 1 at x and 500 - 20 + 20 wide
    CreateCase{"PositionEqualsSize", 0, -20, 0, -20, 20, 0.0, 500, 23, 501,
               0, 500, 20},
    // positions beyond X's range: x INT_MAX to 32767; x -40000 from the
    // right edge, 500 - 20 - 40000 + 1 = -39519, to -32768
    CreateCase{"XMax", 0, INT_MAX, 0, 100, 20, 0.0, 100, 23, 32767, 0, 100,
               20},
    CreateCase{"XFarLeft", 0, -40000, 0, 100, 20, 0.0, 100, 23, -32768, 0,
               100, 20},
    CreateCase{"YFarDown", 1, 0, 40000, 20, 100, 0.0, 100, 23, 0, 32767, 20,
               100},
    // a size of INT_MIN along the axis: 500 + INT_MIN - 10 saturates
    // nothing and is far below 1
    CreateCase{"WidthIntMin", 0, 10, 0, INT_MIN, 20, 0.0, INT_MIN + 490,
               INT_MIN + 464, 10, 0, 1, 20}),
    [](const auto &info) { return std::string(info.param.name); });

struct SequenceCase {
    const char *name;
    int vertical;
    int x, y, width, height;
    int otherCurrent;      // 1: another window is current at the call
    int gx, gy, gw, gh;    // resolved at 500 x 520
};

void PrintTo(const SequenceCase &c, std::ostream *os)
{
    *os << c.name;
}

class CreateCalls : public Layout,
                    public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(CreateCalls, AreMadeInOrderInTheNewSubWindow)
{
    const SequenceCase &c = GetParam();
    int other = 0;
    if (c.otherCurrent)
        other = fakeCreateWindow(300, 200);  // current now
    // The programs' own setting, which is the toolkit's too: the settings
    // are asked, none is changed (the other settings: settings_test.cpp).
    glutInitDisplayMode(GLUT_DOUBLE);
    fakeClearCalls();
    int window = c.vertical
        ? vexiVerticalSlider(parent, c.x, c.y, c.width, c.height, 0.25,
                             recordUpdate)
        : vexiHorizontalSlider(parent, c.x, c.y, c.width, c.height, 0.25,
                               recordUpdate);
    double w = c.gw, h = c.gh;
    std::vector<Call> want;
    if (other) {
        // A parent the toolkit does not know yet is tried with a 1 x 1
        // sub-window (GLUT fails that quietly for a dead one), destroyed
        // at once; its id is kept until two sweeps, a timer's, are past.
        want = settingsAsked(other);
        std::vector<Call> tried = {
            call("glutCreateSubWindow", {(double)parent, 0, 0, 1, 1}, other),
            call("glutDestroyWindow", {(double)window - 1}, window - 1),
            call("glutTimerFunc", {1, 0}, 0),
            call("glutSetWindow", {(double)parent}, 0),
        };
        want.insert(want.end(), tried.begin(), tried.end());
    }
    std::vector<Call> sized = {
        call("glutGet", {GLUT_WINDOW_WIDTH}, parent),
        call("glutGet", {GLUT_WINDOW_HEIGHT}, parent),
        // the windows above the slider's: a top-level parent
        call("glutGet", {GLUT_WINDOW_PARENT}, parent),
        // the parent's key repeat, for keys over the slider
        call("glutDeviceGet", {GLUT_DEVICE_IGNORE_KEY_REPEAT}, parent),
    };
    want.insert(want.end(), sized.begin(), sized.end());
    std::vector<Call> asked = settingsAsked(parent);
    want.insert(want.end(), asked.begin(), asked.end());
    want.push_back(call("glutCreateSubWindow",
                        {(double)parent, (double)c.gx, (double)c.gy, w, h}, parent));
    std::vector<Call> rest = {
        call("glutDisplayFunc", {}, window),
        call("glutReshapeFunc", {}, window),
        call("glutPositionFunc", {}, window),
        call("glutMouseFunc", {}, window),
        call("glutMotionFunc", {}, window),
        call("glutPassiveMotionFunc", {}, window),
        call("glutEntryFunc", {}, window),
        call("glutWindowStatusFunc", {}, window),
        call("glutCloseFunc", {}, window),
        call("glutKeyboardFunc", {}, window),
        call("glutSpecialFunc", {}, window),
        call("glutKeyboardUpFunc", {}, window),
        call("glutSpecialUpFunc", {}, window),
        call("glDisable", {GL_LIGHTING}, window),
        call("glDisable", {GL_DEPTH_TEST}, window),
    };
    want.insert(want.end(), rest.begin(), rest.end());
    // the pixel system, set in the slider's own context
    std::vector<Call> pixels = pixelSystem(w, h, window);
    want.insert(want.end(), pixels.begin(), pixels.end());
    want.push_back(call("glutSetWindow", {(double)parent}, window));
    EXPECT_EQ(logged(), want);
    EXPECT_EQ(fakeCurrentWindow(), parent);

    // The toolkit's own callbacks, on the sub-window only.
    const FakeWindow *sw = fakeWindow(window);
    EXPECT_EQ(sw->display, _vexiDisplay);
    EXPECT_EQ(sw->reshape, _vexiSubReshape);
    EXPECT_EQ(sw->position, _vexiSubPosition);
    EXPECT_EQ(sw->mouse, _vexiMouse);
    EXPECT_EQ(sw->motion, _vexiMotion);
    EXPECT_EQ(sw->passive, _vexiPassive);
    EXPECT_EQ(sw->entry, _vexiEntry);
    EXPECT_EQ(sw->status, _vexiStatus);
    EXPECT_EQ(sw->close, _vexiClose);
    EXPECT_EQ(sw->keyboard, _vexiKeyboard);
    EXPECT_EQ(sw->special, _vexiSpecial);
    EXPECT_EQ(sw->keyboardUp, _vexiKeyboardUp);
    EXPECT_EQ(sw->specialUp, _vexiSpecialUp);
    for (int id : {parent, other}) {
        const FakeWindow *p = fakeWindow(id);
        if (!p)
            continue;
        EXPECT_EQ(p->display, nullptr);
        EXPECT_EQ(p->reshape, nullptr);
        EXPECT_EQ(p->mouse, nullptr);
        EXPECT_EQ(p->close, nullptr);
        EXPECT_EQ(p->keyboard, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Sliders, CreateCalls, ::testing::Values(
    // 500 - 10 - 10
    SequenceCase{"HorizontalNegativeWidth", 0, 10, 0, -10, 20, 0,
                 10, 0, 480, 20},
    // as given along the axis; 520 - 20 - 0 high across it
    SequenceCase{"HorizontalPositiveWidth", 0, 10, 0, 480, -20, 0,
                 10, 0, 480, 500},
    // 520 - 10 - 30 high, x 500 - 20
    SequenceCase{"VerticalNegativeHeight", 1, -1, 30, 20, -10, 0,
                 480, 30, 20, 480},
    // x 500 - (-20) + (-1) + 1, 500 + (-20) - (-1) wide across the axis
    SequenceCase{"VerticalPositiveHeight", 1, -1, 30, -20, 300, 0,
                 520, 30, 481, 300},
    // another window current: the parent is chosen first
    SequenceCase{"FromAnotherWindow", 0, 10, 0, -10, 20, 1, 10, 0, 480, 20}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- layout ----

TEST_F(Layout, EmptyRegistryChangesNothing)
{
    int other = fakeCreateWindow(100, 100);  // current now
    fakeClearCalls();
    vexiReshape(500, 520);
    EXPECT_EQ(fakeCurrentWindow(), other);
    EXPECT_EQ(logged(), std::vector<Call>{});
}

// The three stacked sliders of a three-slider client: the registry holds
// them newest first, layout visits them in that order, swaps the parent's
// buffers once and ends with the parent current.
TEST_F(Layout, VisitsNewestFirstAndKeepsTheEntryWindow)
{
    int first = vexiHorizontalSlider(parent, 10, 0, -10, 20, 0.5, recordUpdate);
    int second = vexiHorizontalSlider(parent, 10, 20, -10, 20, 0.5, recordUpdate);
    int third = vexiHorizontalSlider(parent, 10, 40, -10, 20, 0.5, recordUpdate);
    ASSERT_NE(_vexiSliders, nullptr);
    EXPECT_EQ(_vexiSliders->window, third);
    ASSERT_NE(_vexiSliders->next, nullptr);
    EXPECT_EQ(_vexiSliders->next->window, second);
    ASSERT_NE(_vexiSliders->next->next, nullptr);
    EXPECT_EQ(_vexiSliders->next->next->window, first);
    EXPECT_EQ(_vexiSliders->next->next->next, nullptr);

    fakeSetWindowSize(parent, 400, 520);
    fakeClearCalls();
    vexiReshape(400, 520);
    // 400 - 10 - 10 wide, positions unchanged
    EXPECT_EQ(loggedNamed({"glutPositionWindow", "glutReshapeWindow",
                           "glutSwapBuffers"}),
              (std::vector<Call>{call("glutReshapeWindow", {380, 20}, third),
                                 call("glutReshapeWindow", {380, 20}, second),
                                 call("glutReshapeWindow", {380, 20}, first),
                                 call("glutSwapBuffers", {}, parent)}));
    EXPECT_EQ(fakeCurrentWindow(), parent);
    for (int w : {first, second, third}) {
        EXPECT_EQ(fakeWindow(w)->w, 380);
        EXPECT_EQ(fakeWindow(w)->h, 20);
        EXPECT_EQ(sliderOf(w)->knob, 188);  // 0.5 x 331 + 23 = 188.5
    }
}

// The whole pass for one slider after the parent went from 500 x 520 to
// 400 x 300, in order, with the window current at each call: GLUT is told
// only what changed.
struct PassCase {
    const char *name;
    int vertical;
    int x, y, width, height;
    int moved, sized;
    int px, py, w, h;  // resolved at 400 x 300
};

void PrintTo(const PassCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReshapePass : public Layout,
                    public ::testing::WithParamInterface<PassCase> {};

TEST_P(ReshapePass, MakesOnlyTheCallsOfWhatChanged)
{
    const PassCase &c = GetParam();
    int window = c.vertical
        ? vexiVerticalSlider(parent, c.x, c.y, c.width, c.height, 0.0,
                             recordUpdate)
        : vexiHorizontalSlider(parent, c.x, c.y, c.width, c.height, 0.0,
                               recordUpdate);
    fakeSetWindowSize(parent, 400, 300);
    fakeClearCalls();
    vexiReshape(400, 300);

    double w = c.w, h = c.h;
    std::vector<Call> want;
    if (c.moved || c.sized)
        want.push_back(call("glutSetWindow", {(double)window}, parent));
    if (c.moved)
        want.push_back(call("glutPositionWindow", {(double)c.px, (double)c.py},
                            window));
    if (c.sized) {
        want.push_back(call("glutReshapeWindow", {w, h}, window));
        std::vector<Call> pixels = pixelSystem(w, h, window);
        want.insert(want.end(), pixels.begin(), pixels.end());
    }
    if (c.moved || c.sized)
        want.push_back(call("glutSetWindow", {(double)parent}, window));
    // the parent changed size and holds sliders: its buffers once
    want.push_back(call("glutSwapBuffers", {}, parent));
    EXPECT_EQ(logged(), want);
    EXPECT_EQ(fakeCurrentWindow(), parent);
    const FakeWindow *fw = fakeWindow(window);
    EXPECT_EQ(fw->x, c.px);
    EXPECT_EQ(fw->y, c.py);
    EXPECT_EQ(fw->w, c.w);
    EXPECT_EQ(fw->h, c.h);
    EXPECT_EQ(sliderOf(window)->length, c.vertical ? c.h : c.w);
    EXPECT_TRUE(updates.empty());
}

INSTANTIATE_TEST_SUITE_P(Sliders, ReshapePass, ::testing::Values(
    // 400 - 10 - 10 wide, in place
    PassCase{"NegativeWidth", 0, 10, 0, -10, 20, 0, 1, 10, 0, 380, 20},
    // nothing depends on the parent: not touched
    PassCase{"NothingNegative", 0, 10, 30, 300, 20, 0, 0, 10, 30, 300, 20},
    // x -1 flush right, 400 - 20; 300 - 10 - 30 high
    PassCase{"NegativeHeight", 1, -1, 30, 20, -10, 1, 1, 380, 30, 20, 260},
    // 400 - 7 - 5 and 300 - 8 - 6, in place
    PassCase{"BothSizesNegative", 1, 5, 6, -7, -8, 0, 1, 5, 6, 388, 286},
    // in the bottom-right corner: 400 - 20 and 300 - 20, same size
    PassCase{"PositionOnly", 0, -1, -1, 100, 20, 1, 0, 300, 280, 100, 20}),
    [](const auto &info) { return std::string(info.param.name); });

// The current window's sliders are resolved against vexiReshape's own
// arguments, whatever size the parent reports meanwhile (500 x 520 here).
struct PlaceCase {
    const char *name;
    int x, y, width, height;
    int px, py, w, h;  // at 400 x 300
};

void PrintTo(const PlaceCase &c, std::ostream *os)
{
    *os << c.name;
}

class Place : public Layout, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(Place, ResolvesNegativeGeometryAgainstTheArguments)
{
    const PlaceCase &c = GetParam();
    int window =
        vexiHorizontalSlider(parent, c.x, c.y, c.width, c.height, 0.0, recordUpdate);
    vexiReshape(400, 300);
    const FakeWindow *w = fakeWindow(window);
    EXPECT_EQ(w->x, c.px);
    EXPECT_EQ(w->y, c.py);
    EXPECT_EQ(w->w, c.w);
    EXPECT_EQ(w->h, c.h);
    EXPECT_EQ(fakeCurrentWindow(), parent);
}

INSTANTIATE_TEST_SUITE_P(Sliders, Place, ::testing::Values(
    PlaceCase{"RightFlush", -1, 0, 20, 20, 380, 0, 20, 20},      // 400 - 20
    PlaceCase{"RightGap10", -11, 0, 20, 20, 370, 0, 20, 20},     // 400 - 20 - 10
    PlaceCase{"BottomFlush", 10, -1, -10, 20, 10, 280, 380, 20},   // 300 - 20
    PlaceCase{"BottomGap10", 10, -11, -10, 20, 10, 270, 380, 20},  // 300 - 30
    PlaceCase{"Margins", 10, 0, -10, 20, 10, 0, 380, 20},  // 10 each side
    // position and size both negative: each formula takes the other
    // request as stored, 400 - (-10) + (-1) + 1 and 400 + (-10) - (-1)
    PlaceCase{"BothNegative", -1, 0, -10, 20, 410, 0, 391, 20},
    // ... on both axes: 300 - (-20) + (-1) + 1 and 300 + (-20) - (-1)
    PlaceCase{"BothAxes", -1, -1, -10, -20, 410, 320, 391, 281}),
    [](const auto &info) { return std::string(info.param.name); });

// The knob goes to the fraction the client was given when the parent
// narrows from 500 to 300 wide.
struct ResizeCase {
    double percent;  // at creation
    int knob;        // at length 480
    int want;        // at length 280
};

void PrintTo(const ResizeCase &c, std::ostream *os)
{
    *os << "knob " << c.knob;
}

class Resize : public Layout, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(Resize, KeepsTheFraction)
{
    int window = vexiHorizontalSlider(parent, 10, 0, -10, 20, GetParam().percent,
                                      recordUpdate);
    VEXIslider *s = sliderOf(window);
    ASSERT_EQ(s->knob, GetParam().knob);
    fakeSetWindowSize(parent, 300, 520);
    vexiReshape(300, 520);
    EXPECT_EQ(s->length, 280);
    EXPECT_EQ(s->knob, GetParam().want);
    EXPECT_EQ(fakeWindow(window)->w, 280);
    EXPECT_TRUE(updates.empty());  // the client is not told
}

INSTANTIATE_TEST_SUITE_P(Sliders, Resize, ::testing::Values(
    ResizeCase{0.5, 238, 138},   // 0.5 x 231 + 23 = 138.5
    ResizeCase{1.0, 454, 254},   // end of travel stays at the end
    ResizeCase{0.0, 23, 23}));   // start stays at the start

// A reshape that changes only the height leaves a horizontal slider's
// length, and so every knob, alone.
TEST_F(Layout, HeightOnlyReshapeKeepsEveryKnob)
{
    int window = vexiHorizontalSlider(parent, 10, 0, -10, 20, 0.0, recordUpdate);
    VEXIslider *s = sliderOf(window);
    for (int k = model::kTrackStart; k <= model::trackEnd(480); k++) {
        s->knob = k;
        int h = k % 2 ? 400 : 520;
        fakeSetWindowSize(parent, 500, h);
        vexiReshape(500, h);
        ASSERT_EQ(s->length, 480);
        ASSERT_EQ(s->knob, k) << "knob " << k << " became " << s->knob;
    }
    EXPECT_EQ(fakeWindow(window)->w, 480);
    EXPECT_EQ(fakeWindow(window)->h, 20);
}

// Whatever the arithmetic gives at a layout, the sub-window gets a size
// GLUT can take; the record and the pixel system keep the arithmetic's
// value. Each slider is made in a 500 x 520 parent and laid out again at
// the size given.
struct ClampSizeCase {
    const char *name;
    int vertical;
    int parentW, parentH;
    int x, y, width, height;
    int length;        // in the record
    int sizeW, sizeH;  // handed to glutReshapeWindow
    int viewW, viewH;  // handed to glViewport, as computed
};

void PrintTo(const ClampSizeCase &c, std::ostream *os)
{
    *os << c.name;
}

class WindowSize : public Rig,
                   public ::testing::WithParamInterface<ClampSizeCase> {};

TEST_P(WindowSize, IsAtLeastAPixelAndWithinXsLimit)
{
    const ClampSizeCase &c = GetParam();
    int parent = fakeCreateWindow(500, 520);
    int window = c.vertical
        ? vexiVerticalSlider(parent, c.x, c.y, c.width, c.height, 0.5,
                             recordUpdate)
        : vexiHorizontalSlider(parent, c.x, c.y, c.width, c.height, 0.5,
                               recordUpdate);
    fakeSetWindowSize(parent, c.parentW, c.parentH);
    fakeClearCalls();
    vexiReshape(c.parentW, c.parentH);
    EXPECT_EQ(loggedNamed({"glutReshapeWindow", "glViewport"}),
              (std::vector<Call>{
                  call("glutReshapeWindow", {(double)c.sizeW, (double)c.sizeH},
                       window),
                  call("glViewport", {0, 0, (double)c.viewW, (double)c.viewH},
                       window)}));
    EXPECT_EQ(sliderOf(window)->length, c.length);
}

INSTANTIATE_TEST_SUITE_P(Sliders, WindowSize, ::testing::Values(
    // margins of 10 in a parent 20 wide: nothing left
    ClampSizeCase{"WidthZero", 0, 20, 520, 10, 0, -10, 20, 0, 1, 20, 0, 20},
    // ... 15 wide: less than nothing
    ClampSizeCase{"WidthNegative", 0, 15, 520, 10, 0, -10, 20, -5, 1, 20, -5, 20},
    // ... 21 wide: one pixel, passed as it is
    ClampSizeCase{"WidthOne", 0, 21, 520, 10, 0, -10, 20, 1, 1, 20, 1, 20},
    // a vertical slider from y 30 in a parent 30 high: 30 - 10 - 30
    ClampSizeCase{"HeightNegative", 1, 500, 30, -1, 30, 20, -10, -10, 20, 1, 20,
                  -10},
    // zero requested across the axis, the length 400 - 10 - 10
    ClampSizeCase{"AcrossZero", 0, 400, 520, 10, 0, -10, 0, 380, 380, 1, 380, 0},
    // wider than an X window can be: 40010 - 10
    ClampSizeCase{"WidthHuge", 0, 40010, 520, 0, 0, -10, 20, 40000, 32767, 20,
                  40000, 20}),
    [](const auto &info) { return std::string(info.param.name); });

// Every parent size from 1 x 1 up, for horizontal and vertical sliders
// with margins: no size below 1 reaches GLUT (the fixture fails on it).
TEST_F(Layout, AnyParentSizeSurvives)
{
    vexiHorizontalSlider(parent, 10, 0, -10, 20, 0.5, recordUpdate);
    vexiHorizontalSlider(parent, 10, 20, -10, 20, 0.5, recordUpdate);
    vexiVerticalSlider(parent, -1, 30, 20, -10, 0.5, recordUpdate);
    fakeSetLogging(0);
    for (int w = 1; w <= 80; w++)
        for (int h = 1; h <= 80; h++) {
            fakeSetWindowSize(parent, w, h);
            vexiReshape(w, h);
            for (VEXIslider *s = _vexiSliders; s; s = s->next) {
                const FakeWindow *fw = fakeWindow(s->window);
                ASSERT_GE(fw->w, 1) << w << " x " << h;
                ASSERT_GE(fw->h, 1) << w << " x " << h;
                double f = _vexiKnobPercent(s);
                ASSERT_TRUE(f >= 0.0 && f <= 1.0) << f;
            }
        }
}

// ---- a program that moves or resizes a slider's window ----

// A horizontal slider 10 px in from both sides of the 500 x 520 parent,
// 480 x 20, at fraction 0.5 (knob 238), with a slider on it flush with its
// right edge, 20 wide and 5 px short of its bottom: 20 x 15 at (460, 0).
class ProgramGeometry : public Layout {
protected:
    int slider = 0, child = 0;
    VEXIslider *s = nullptr, *c = nullptr;
    void SetUp() override
    {
        Layout::SetUp();
        slider = vexiHorizontalSlider(parent, 10, 0, -10, 20, 0.5, recordUpdate);
        child = vexiHorizontalSlider(slider, -1, 0, 20, -5, 0.0, recordUpdate);
        s = sliderOf(slider);
        c = sliderOf(child);
        ASSERT_EQ(s->knob, 238);
        ASSERT_EQ(fakeWindow(child)->x, 460);
    }
    // The program's own glutReshapeWindow on the slider's window, then
    // GLUT's reshape callback when the size is applied.
    void programResizes(int width, int height)
    {
        fakeSetCurrentWindow(slider);
        glutReshapeWindow(width, height);
        fakeSetCurrentWindow(parent);
        fakeClearCalls();
        ASSERT_TRUE(fakeDeliverReshape(slider, width, height));
    }
};

// 200 x 30: the slider takes the size its window has, the knob keeps its
// fraction at the new length, the slider on it follows, the picture is
// drawn 30 high; a drag runs over the new travel.
TEST_F(ProgramGeometry, AResizedWindowIsTheSlidersSize)
{
    programResizes(200, 30);
    EXPECT_EQ(s->w, 200);
    EXPECT_EQ(s->h, 30);
    EXPECT_EQ(s->length, 200);
    EXPECT_EQ(s->knob, 98);  // 151 x 0.5 + 23 = 98.5
    EXPECT_EQ(vexiGetFraction(slider), 0.5);
    std::vector<Call> want = {
        // the slider on it: flush right, 30 - 5 high
        call("glutSetWindow", {(double)child}, slider),
        call("glutPositionWindow", {180, 0}, child),
        call("glutReshapeWindow", {20, 25}, child),
    };
    for (const std::vector<Call> &part :
         {pixelSystem(20, 25, child),
          std::vector<Call>{call("glutSetWindow", {(double)slider}, child)},
          pixelSystem(200, 30, slider),
          std::vector<Call>{call("glutPostRedisplay", {}, slider),
                            call("glutSetWindow", {(double)parent}, slider)}})
        want.insert(want.end(), part.begin(), part.end());
    EXPECT_EQ(logged(), want);
    EXPECT_EQ(fakeCurrentWindow(), parent);
    EXPECT_TRUE(updates.empty());

    // The knob's face from 78 + 3 to 78 + 43 - 3 along, 3 + 3 to 30 - 6
    // across: the whole height of the window. The frame's rectangles are
    // quads of four vertices, the first and third opposite corners.
    fakeClearCalls();
    ASSERT_TRUE(fakeDeliverDisplay(slider));
    std::vector<Call> corners = loggedNamed({"glVertex2f"});
    bool face = false;
    for (size_t i = 0; i + 3 < corners.size(); i += 4)
        face |= corners[i].args == std::vector<double>{81, 6} &&
                corners[i + 2].args == std::vector<double>{118, 24};
    EXPECT_TRUE(face) << "no knob face over rows 6 to 23";

    // The travel is the new length's: past the end is fraction 1.
    ASSERT_TRUE(fakeDeliverMouse(slider, GLUT_LEFT_BUTTON, GLUT_DOWN, 98, 15));
    ASSERT_TRUE(fakeDeliverMotion(slider, 190, 15));
    EXPECT_EQ(s->knob, 174);
    EXPECT_EQ(updates.back().fraction, 1.0);
    ASSERT_TRUE(fakeDeliverMouse(slider, GLUT_LEFT_BUTTON, GLUT_UP, 190, 15));

    // The parent's next layout puts the declared geometry back, the knob
    // at the fraction the drag told.
    reshapeFrom(parent, 500, 520);
    EXPECT_EQ(fakeWindow(slider)->w, 480);
    EXPECT_EQ(fakeWindow(slider)->h, 20);
    EXPECT_EQ(s->knob, model::trackEnd(480));
    EXPECT_EQ(fakeWindow(child)->x, 460);
    EXPECT_EQ(fakeWindow(child)->h, 15);
}

// A reshape at the size the layout gave changes nothing but the pixel
// system and a frame, also when it comes after the program's.
TEST_F(ProgramGeometry, AReshapeAtTheLayoutsSizeKeepsIt)
{
    programResizes(480, 20);
    std::vector<Call> want = pixelSystem(480, 20, slider);
    want.push_back(call("glutPostRedisplay", {}, slider));
    want.push_back(call("glutSetWindow", {(double)parent}, slider));
    EXPECT_EQ(logged(), want);
    EXPECT_EQ(s->knob, 238);
}

// glutPositionWindow of the program: the slider still counts from the
// place the layout gave it (keys over it, a still pointer), and the next
// layout gives that place back, although its own geometry did not change.
TEST_F(ProgramGeometry, AMovedWindowIsPutBackByTheNextLayout)
{
    static int keyX = 0;
    vexiKeyboardFuncs(parent, [](unsigned char, int x, int) { keyX = x; },
                      nullptr, nullptr, nullptr);
    ASSERT_TRUE(fakeDeliverPassive(slider, 240, 10));
    ASSERT_EQ(s->lit, 1) << "the pointer must be on the knob";
    fakeSetCurrentWindow(slider);
    glutPositionWindow(50, 100);
    fakeClearCalls();
    ASSERT_TRUE(fakeDeliverPosition(slider, 50, 100));
    EXPECT_EQ(logged(), (std::vector<Call>{
        call("glutSetWindow", {(double)parent}, slider)}));
    EXPECT_EQ(s->lit, 1);
    ASSERT_TRUE(fakeDeliverKeyboard(slider, 'k', 5, 5));
    EXPECT_EQ(keyX, 15);
    reshapeFrom(parent, 500, 520);
    EXPECT_EQ(fakeWindow(slider)->x, 10);
    EXPECT_EQ(fakeWindow(slider)->y, 0);
    // Put back, the window is where the toolkit counts from: the next
    // layout leaves it alone.
    ASSERT_TRUE(fakeDeliverPosition(slider, 10, 0));
    fakeClearCalls();
    reshapeFrom(parent, 500, 520);
    EXPECT_EQ(countNamed("glutPositionWindow"), 0);
}

// ---- allocation failure ----

#if defined(__SANITIZE_ADDRESS__)
#define VEXI_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEXI_ASAN 1
#endif
#endif

#ifndef _WIN32
// Grows the stack now, while the address space may still grow.
__attribute__((noinline)) void touchStack()
{
    volatile char pad[256 * 1024];
    for (size_t i = 0; i < sizeof pad; i += 4096)
        pad[i] = 0;
}

void *volatile heapTaken = NULL;  // keeps the drained blocks reachable

// Leaves the heap with nothing to give: no address space to map, and
// every free block of every size taken, largest first.
void exhaustHeap()
{
    touchStack();
    struct rlimit limit;
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = 0;
    setrlimit(RLIMIT_AS, &limit);
    getrlimit(RLIMIT_DATA, &limit);
    limit.rlim_cur = 0;
    setrlimit(RLIMIT_DATA, &limit);
    for (size_t size : {(size_t)1 << 20, (size_t)1 << 16, (size_t)4096,
                        (size_t)512, sizeof(VEXIslider), sizeof(void *)})
        while (void *block = malloc(size)) {
            *(void **)block = heapTaken;
            heapTaken = block;
        }
}
#endif

TEST_F(Layout, RecordThatCannotBeAllocatedEndsTheProgram)
{
#ifdef VEXI_ASAN
    GTEST_SKIP() << "AddressSanitizer owns the heap";
#endif
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no limit of the address space to run the "
                    "heap dry with";
#else
    // One line on stderr, nothing else, exit status EXIT_FAILURE.
    EXPECT_EXIT(
        {
            exhaustHeap();
            vexiHorizontalSlider(parent, 10, 0, -10, 20, 0.0, recordUpdate);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "^[^\n]+\n$");
#endif
}

// ---- two translation units ----

TEST_F(Layout, TwoTranslationUnitsShareOneRegistry)
{
    int here = vexiHorizontalSlider(parent, 10, 0, -10, 20, 0.0, recordUpdate);
    int there = otherUnitSlider(parent, recordUpdate);
    EXPECT_EQ(otherUnitRegistry(), &_vexiSliders);
    ASSERT_NE(_vexiSliders, nullptr);
    EXPECT_EQ(_vexiSliders->window, there);
    ASSERT_NE(_vexiSliders->next, nullptr);
    EXPECT_EQ(_vexiSliders->next->window, here);
    // One toolkit callback, whichever unit registered it.
    EXPECT_EQ(otherUnitDisplay(), _vexiDisplay);
    EXPECT_EQ(fakeWindow(there)->display, _vexiDisplay);

    EXPECT_EQ(fakeWindow(there)->y, 40);
    EXPECT_EQ(fakeWindow(there)->w, 480);
    fakeSetWindowSize(parent, 400, 520);
    vexiReshape(400, 520);
    EXPECT_EQ(fakeWindow(there)->w, 380);  // 400 - 10 - 10
    EXPECT_EQ(fakeWindow(here)->w, 380);
    EXPECT_EQ(fakeCurrentWindow(), parent);
}

}  // namespace
