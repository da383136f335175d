// Slider creation and layout: which window is current, the calls made, the
// negative-geometry rule and the knob kept at its fraction.

#include "rig.h"

#include <sys/resource.h>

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
    int parentCurrent;  // 1: the parent is current afterwards
    int length;
    int knob;
};

void PrintTo(const CreateCase &c, std::ostream *os)
{
    *os << c.name;
}

class Create : public Layout, public ::testing::WithParamInterface<CreateCase> {};

TEST_P(Create, LeavesTheRightWindowCurrent)
{
    const CreateCase &c = GetParam();
    fakeClearCalls();
    int window = c.vertical
        ? vexiVerticalSlider(parent, c.x, c.y, c.width, c.height, c.percent,
                             recordUpdate)
        : vexiHorizontalSlider(parent, c.x, c.y, c.width, c.height,
                               c.percent, recordUpdate);
    ASSERT_NE(window, parent);
    EXPECT_EQ(fakeCurrentWindow(), c.parentCurrent ? parent : window);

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

    // The sub-window is made with the request as passed, negatives too.
    const FakeWindow *w = fakeWindow(window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parent, parent);
    EXPECT_EQ(w->x, c.x);
    EXPECT_EQ(w->y, c.y);
    EXPECT_EQ(w->w, c.width);
    EXPECT_EQ(w->h, c.height);

    // Creation tells the client nothing and arms nothing.
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(fakePendingTimers(), 0);
    EXPECT_EQ(countNamed("glutPostRedisplay"), 0);
}

INSTANTIATE_TEST_SUITE_P(Sliders, Create, ::testing::Values(
    // negative size along the axis: resolved against the parent, which
    // stays current
    CreateCase{"HorizontalNegativeWidth", 0, 10, 0, -10, 20, 0.0, 1, 480,
               23},   // 500 - 10 - 10
    CreateCase{"HorizontalHalfway", 0, 10, 0, -10, 20, 0.5, 1, 480,
               238},  // 238.5 truncated
    CreateCase{"VerticalNegativeHeight", 1, -1, 30, 20, -10, 0.5, 1, 480,
               238},  // 520 - 10 - 30
    // size along the axis as given: the new sub-window stays current
    CreateCase{"HorizontalPositiveWidth", 0, 0, 0, 400, 20, 0.5, 0, 400,
               198},  // 198.5
    CreateCase{"VerticalPositiveHeight", 1, 0, 0, 20, 300, 0.0, 0, 300,
               23},   // start
    // a negative size across the axis is not resolved and switches nothing
    CreateCase{"HorizontalNegativeHeight", 0, 0, 0, 400, -30, 1.0, 0, 400,
               374},  // end
    CreateCase{"VerticalNegativeWidth", 1, 0, 0, -480, 300, 1.0, 0, 300,
               274},  // end
    // percent outside [0, 1] is clamped into the track
    CreateCase{"BelowZero", 0, 10, 0, -10, 20, -0.5, 1, 480, 23},  // lifted
    CreateCase{"AboveOne", 0, 10, 0, -10, 20, 1.5, 1, 480, 454},   // lowered
    CreateCase{"NotANumber", 0, 10, 0, -10, 20, NAN, 1, 480, 23},  // to start
    // margins leaving less than 49 px: the short-track clamp, 18 -> 14
    CreateCase{"ShortTrack", 0, 10, 0, -450, 20, 0.5, 1, 40, 14},
    // ... and no room at all: -1 -> length - 26
    CreateCase{"NoRoom", 0, 10, 0, -490, 20, 0.5, 1, 0, -26}),
    [](const auto &info) { return std::string(info.param.name); });

struct SequenceCase {
    const char *name;
    int vertical;
    int x, y, width, height;
    GLenum query;  // glutGet asked of the parent, if any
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
    fakeClearCalls();
    int window = c.vertical
        ? vexiVerticalSlider(parent, c.x, c.y, c.width, c.height, 0.25,
                             recordUpdate)
        : vexiHorizontalSlider(parent, c.x, c.y, c.width, c.height, 0.25,
                               recordUpdate);
    std::vector<Call> want = {
        call("glutCreateSubWindow",
             {(double)parent, (double)c.x, (double)c.y, (double)c.width,
              (double)c.height}, parent),
        call("glutDisplayFunc", {}, window),
        call("glutMouseFunc", {}, window),
        call("glutMotionFunc", {}, window),
        call("glutPassiveMotionFunc", {}, window),
        call("glutEntryFunc", {}, window),
        call("glDisable", {GL_LIGHTING}, window),
        call("glDisable", {GL_DEPTH_TEST}, window),
    };
    if (c.query) {
        want.push_back(call("glutSetWindow", {(double)parent}, window));
        want.push_back(call("glutGet", {(double)c.query}, parent));
    }
    EXPECT_EQ(logged(), want);

    // The toolkit's own callbacks, on the sub-window only.
    const FakeWindow *w = fakeWindow(window);
    EXPECT_EQ(w->display, _vexiDisplay);
    EXPECT_EQ(w->mouse, _vexiMouse);
    EXPECT_EQ(w->motion, _vexiMotion);
    EXPECT_EQ(w->passive, _vexiPassive);
    EXPECT_EQ(w->entry, _vexiEntry);
    const FakeWindow *p = fakeWindow(parent);
    EXPECT_EQ(p->display, nullptr);
    EXPECT_EQ(p->mouse, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sliders, CreateCalls, ::testing::Values(
    // the parent's width resolves the length
    SequenceCase{"HorizontalNegativeWidth", 0, 10, 0, -10, 20, GLUT_WINDOW_WIDTH},
    // nothing to resolve: a negative height is across the axis
    SequenceCase{"HorizontalPositiveWidth", 0, 10, 0, 480, -20, 0},
    // the parent's height resolves the length
    SequenceCase{"VerticalNegativeHeight", 1, -1, 30, 20, -10, GLUT_WINDOW_HEIGHT},
    // nothing to resolve: a negative width is across the axis
    SequenceCase{"VerticalPositiveHeight", 1, -1, 30, -20, 300, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- layout ----

TEST_F(Layout, EmptyRegistryChangesNothing)
{
    int other = fakeCreateWindow(100, 100);  // current now
    fakeClearCalls();
    vexiReshape(500, 520);
    EXPECT_EQ(fakeCurrentWindow(), other);
    EXPECT_EQ(logged(true), std::vector<Call>{});
}

// The three stacked sliders of a three-slider client: the registry holds
// them newest first, layout visits them in that order and ends in the
// oldest one's window.
TEST_F(Layout, VisitsNewestFirstAndEndsInTheOldest)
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

    fakeClearCalls();
    vexiReshape(500, 520);
    EXPECT_EQ(loggedNamed({"glutPositionWindow"}),
              (std::vector<Call>{call("glutPositionWindow", {10, 40}, third),
                                 call("glutPositionWindow", {10, 20}, second),
                                 call("glutPositionWindow", {10, 0}, first)}));
    EXPECT_EQ(fakeCurrentWindow(), first);
    for (int w : {first, second, third}) {
        EXPECT_EQ(fakeWindow(w)->w, 480);
        EXPECT_EQ(fakeWindow(w)->h, 20);
        EXPECT_EQ(sliderOf(w)->knob, 238);
    }
}

// The whole pass for one slider, in order, with the window current at
// each call.
struct PassCase {
    const char *name;
    int vertical;
    int x, y, width, height;
    std::vector<GLenum> queries;  // glutGet asked of the parent
    int px, py, w, h;             // resolved at 500 x 520
};

void PrintTo(const PassCase &c, std::ostream *os)
{
    *os << c.name;
}

class ReshapePass : public Layout,
                    public ::testing::WithParamInterface<PassCase> {};

TEST_P(ReshapePass, MakesEveryCallInOrder)
{
    const PassCase &c = GetParam();
    int window = c.vertical
        ? vexiVerticalSlider(parent, c.x, c.y, c.width, c.height, 0.0,
                             recordUpdate)
        : vexiHorizontalSlider(parent, c.x, c.y, c.width, c.height, 0.0,
                               recordUpdate);
    fakeSetCurrentWindow(window);
    fakeClearCalls();
    vexiReshape(500, 520);

    std::vector<Call> want = {call("glutSetWindow", {(double)parent}, window)};
    for (GLenum q : c.queries)
        want.push_back(call("glutGet", {(double)q}, parent));
    double w = c.w, h = c.h;
    std::vector<Call> rest = {
        call("glutSetWindow", {(double)window}, parent),
        call("glutPositionWindow", {(double)c.px, (double)c.py}, window),
        call("glutReshapeWindow", {w, h}, window),
        call("glViewport", {0, 0, w, h}, window),
        call("glMatrixMode", {GL_PROJECTION}, window),
        call("glLoadIdentity", {}, window),
        call("gluOrtho2D", {0, w, 0, h}, window),
        call("glMatrixMode", {GL_MODELVIEW}, window),
        call("glLoadIdentity", {}, window),
        // lines through pixel centres
        call("glTranslatef", {0.375, 0.375, 0}, window),
    };
    want.insert(want.end(), rest.begin(), rest.end());
    EXPECT_EQ(logged(), want);
    EXPECT_EQ(fakeCurrentWindow(), window);
    EXPECT_EQ(sliderOf(window)->length, c.vertical ? c.h : c.w);
    EXPECT_TRUE(updates.empty());
}

INSTANTIATE_TEST_SUITE_P(Sliders, ReshapePass, ::testing::Values(
    // the parent's width asked, 500 - 10 - 10
    PassCase{"NegativeWidth", 0, 10, 0, -10, 20, {GLUT_WINDOW_WIDTH},
             10, 0, 480, 20},
    // nothing asked, the parent made current all the same
    PassCase{"NothingNegative", 0, 10, 30, 300, 20, {}, 10, 30, 300, 20},
    // the height asked, 520 - 10 - 30; x -1 flush right, 500 - 20
    PassCase{"NegativeHeight", 1, -1, 30, 20, -10, {GLUT_WINDOW_HEIGHT},
             480, 30, 20, 480},
    // width first, then height: 500 - 7 - 5 and 520 - 8 - 6
    PassCase{"BothSizesNegative", 1, 5, 6, -7, -8,
             {GLUT_WINDOW_WIDTH, GLUT_WINDOW_HEIGHT}, 5, 6, 488, 506}),
    [](const auto &info) { return std::string(info.param.name); });

// Negative positions are measured from the far edge of the size passed to
// vexiReshape; negative sizes from the parent's own size.
struct PlaceCase {
    const char *name;
    int x, y, width, height;
    int reshapeW, reshapeH;  // arguments of vexiReshape (parent: 500 x 520)
    int px, py, w, h;
};

void PrintTo(const PlaceCase &c, std::ostream *os)
{
    *os << c.name;
}

class Place : public Layout, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(Place, ResolvesNegativeGeometry)
{
    const PlaceCase &c = GetParam();
    int window =
        vexiHorizontalSlider(parent, c.x, c.y, c.width, c.height, 0.0, recordUpdate);
    fakeClearCalls();
    vexiReshape(c.reshapeW, c.reshapeH);
    EXPECT_EQ(loggedNamed({"glutPositionWindow", "glutReshapeWindow"}),
              (std::vector<Call>{
                  call("glutPositionWindow", {(double)c.px, (double)c.py}, window),
                  call("glutReshapeWindow", {(double)c.w, (double)c.h}, window)}));
}

INSTANTIATE_TEST_SUITE_P(Sliders, Place, ::testing::Values(
    PlaceCase{"RightFlush", -1, 0, 20, 20, 500, 520, 480, 0, 20, 20},    // x -1
    PlaceCase{"RightGap10", -11, 0, 20, 20, 500, 520, 470, 0, 20, 20},   // x -11
    PlaceCase{"BottomFlush", 10, -1, -10, 20, 500, 520, 10, 500, 480, 20},  // y -1
    PlaceCase{"BottomGap10", 10, -11, -10, 20, 500, 520, 10, 490, 480,
              20},  // y -11
    PlaceCase{"Margins", 10, 0, -10, 20, 500, 520, 10, 0, 480, 20},  // 10 each side
    // position and size both negative: each formula takes the other
    // request as stored, 500 - (-10) + (-1) + 1 and 500 + (-10) - (-1)
    PlaceCase{"BothNegative", -1, 0, -10, 20, 500, 520, 510, 0, 491, 20},
    // positions follow the arguments, sizes the parent's reported size
    PlaceCase{"ArgumentsDiffer", -1, -1, -10, -20, 400, 300, 410, 320, 491, 501}),
    [](const auto &info) { return std::string(info.param.name); });

// The knob keeps its fraction when the parent narrows: 500 -> 300 wide.
struct ResizeCase {
    int knob;   // at length 480
    int want;   // at length 280
};

void PrintTo(const ResizeCase &c, std::ostream *os)
{
    *os << "knob " << c.knob;
}

class Resize : public Layout, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(Resize, KeepsTheFraction)
{
    int window = vexiHorizontalSlider(parent, 10, 0, -10, 20, 0.0, recordUpdate);
    vexiReshape(500, 520);
    VEXIslider *s = sliderOf(window);
    s->knob = GetParam().knob;
    fakeSetWindowSize(parent, 300, 520);
    vexiReshape(300, 520);
    EXPECT_EQ(s->length, 280);
    EXPECT_EQ(s->knob, GetParam().want);
    EXPECT_EQ(fakeWindow(window)->w, 280);
    EXPECT_TRUE(updates.empty());  // the client is not told
}

INSTANTIATE_TEST_SUITE_P(Sliders, Resize, ::testing::Values(
    ResizeCase{238, 138},   // 215/431 of 231, + 23
    ResizeCase{454, 254},   // end of travel stays at the end
    ResizeCase{23, 23}));   // start stays at the start

// A reshape that changes only the height leaves a horizontal slider's
// length alone; each knob stays or drops by one, never rises.
TEST_F(Layout, HeightOnlyReshapeKeepsEveryKnobOrDropsOne)
{
    int window = vexiHorizontalSlider(parent, 10, 0, -10, 20, 0.0, recordUpdate);
    vexiReshape(500, 520);
    VEXIslider *s = sliderOf(window);
    for (int k = 23; k <= 454; k++) {
        s->knob = k;
        fakeSetWindowSize(parent, 500, 400);
        vexiReshape(500, 400);
        ASSERT_EQ(s->length, 480);
        ASSERT_TRUE(s->knob == k || s->knob == k - 1)
            << "knob " << k << " became " << s->knob;
    }
    EXPECT_EQ(fakeWindow(window)->w, 480);
    EXPECT_EQ(fakeWindow(window)->h, 20);
}

// Whatever the arithmetic gives, the sub-window gets a size GLUT can take;
// the record keeps the arithmetic's value.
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

TEST_P(WindowSize, IsAtLeastOneAndAtMost32767)
{
    const ClampSizeCase &c = GetParam();
    int parent = fakeCreateWindow(c.parentW, c.parentH);
    int window = c.vertical
        ? vexiVerticalSlider(parent, c.x, c.y, c.width, c.height, 0.5,
                             recordUpdate)
        : vexiHorizontalSlider(parent, c.x, c.y, c.width, c.height, 0.5,
                               recordUpdate);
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
    // a vertical slider from y 30 in a parent 30 high
    ClampSizeCase{"HeightNegative", 1, 500, 30, -1, 30, 20, -10, -10, 20, 1, 20,
                  -10},
    // zero requested across the axis
    ClampSizeCase{"AcrossZero", 0, 500, 520, 10, 0, -10, 0, 480, 480, 1, 480, 0},
    // wider than an X window can be
    ClampSizeCase{"WidthHuge", 0, 500, 520, 0, 0, 40000, 20, 40000, 32767, 20,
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

// ---- allocation failure ----

#if defined(__SANITIZE_ADDRESS__)
#define VEXI_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEXI_ASAN 1
#endif
#endif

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

TEST_F(Layout, RecordThatCannotBeAllocatedEndsTheProgram)
{
#ifdef VEXI_ASAN
    GTEST_SKIP() << "AddressSanitizer owns the heap";
#endif
    // One line on stderr, nothing else, exit status EXIT_FAILURE.
    EXPECT_EXIT(
        {
            exhaustHeap();
            vexiHorizontalSlider(parent, 10, 0, -10, 20, 0.0, recordUpdate);
        },
        ::testing::ExitedWithCode(EXIT_FAILURE), "^[^\n]+\n$");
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

    vexiReshape(500, 520);
    EXPECT_EQ(fakeWindow(there)->y, 40);
    EXPECT_EQ(fakeWindow(there)->w, 480);
    EXPECT_EQ(fakeCurrentWindow(), here);
}

}  // namespace
