// Slider drawing: every GL call of the display callback, in order.

#include "rig.h"

#include <vector>

namespace {

// Every shade the toolkit draws is a multiple of 1/120: red n/120, green
// and blue m/120. They reach GL as floats, so compare to float precision.
struct Shade {
    int red;    // n: red is n / 120
    int other;  // m: green = blue = m / 120
};

const double kFloatTolerance = 1.0 / (1 << 23);

Call colour(Shade s, int window)
{
    Call c = call("glColor3f",
                  {s.red / 120.0, s.other / 120.0, s.other / 120.0}, window);
    c.tolerance = kFloatTolerance;
    return c;
}

Call clearColour(Shade s, int window)
{
    Call c = call("glClearColor",
                  {s.red / 120.0, s.other / 120.0, s.other / 120.0, 1.0},
                  window);
    c.tolerance = kFloatTolerance;
    return c;
}

// Bottom-and-right strips of a raised rectangle, outermost first:
// 0.275/0.2, 0.3417/0.2667, 0.4083/0.3333; lit: 0.15 lighter.
const Shade kRaisedBottomRight[2][3] = {
    {{33, 24}, {41, 32}, {49, 40}},  // unlit
    {{51, 42}, {59, 50}, {67, 58}},  // lit
};
// Top-and-left strips of a raised rectangle, also the bottom-and-right
// strips of the (never lit) sunken trough: 0.875/0.8, 0.8083/0.7333,
// 0.7417/0.6667.
const Shade kLightRamp[3] = {{105, 96}, {97, 88}, {89, 80}};
// Top-and-left strips of the sunken trough: 0.275/0.2 and on.
const Shade kDarkRamp[3] = {{33, 24}, {41, 32}, {49, 40}};
const Shade kRaisedFace[2] = {{69, 60},   // 0.575/0.5
                              {87, 78}};  // lit: 0.725/0.65
const Shade kSunkenFace = {57, 36};       // 0.475/0.3
const Shade kGripLight = {117, 108};      // 0.975/0.9
const Shade kGripDark = {21, 12};         // 0.175/0.1

// The calls of one bevelled rectangle over x..x+w, y..y+h: each strip
// two segments meeting at its corner, all in one GL_LINES primitive; the
// face, when drawn, a filled rectangle.
void bevel(std::vector<Call> &out, int window, const Shade bottomRight[3],
           const Shade topLeft[3], const Shade *face, int x, int y, int w,
           int h)
{
    auto vertex = [&](int vx, int vy) {
        out.push_back(call("glVertex2f", {(double)vx, (double)vy}, window));
    };
    out.push_back(call("glBegin", {GL_LINES}, window));
    for (int i = 0; i < 3; i++) {
        out.push_back(colour(bottomRight[i], window));
        vertex(x + i + 1, y + i);
        vertex(x + w - i - 1, y + i);
        vertex(x + w - i - 1, y + i);
        vertex(x + w - i - 1, y + h - i);
    }
    for (int i = 0; i < 3; i++) {
        out.push_back(colour(topLeft[i], window));
        vertex(x + i, y + i);
        vertex(x + i, y + h - i - 1);
        vertex(x + i, y + h - i - 1);
        vertex(x + w - i - 1, y + h - i - 1);
    }
    out.push_back(call("glEnd", {}, window));
    if (!face)
        return;
    out.push_back(colour(*face, window));
    out.push_back(call("glRectf",
                       {(double)(x + 3), (double)(y + 3), (double)(x + w - 3),
                        (double)(y + h - 3)},
                       window));
}

// Three grip lines across the slider at the given places along it,
// inside the GL_LINES primitive that holds both grip colours.
void grip(std::vector<Call> &out, int window, int vertical, Shade shade,
          std::vector<int> along, int thickness)
{
    out.push_back(colour(shade, window));
    for (int a : along) {
        if (vertical) {
            out.push_back(call("glVertex2f", {5, (double)a}, window));
            out.push_back(call("glVertex2f", {(double)thickness - 5, (double)a}, window));
        } else {
            out.push_back(call("glVertex2f", {(double)a, 5}, window));
            out.push_back(call("glVertex2f", {(double)a, (double)thickness - 5}, window));
        }
    }
}

struct DrawCase {
    const char *name;
    int vertical;
    int x, y, width, height;  // request, parent 500 x 520
    int knob;
    int lit;
    int length, thickness;        // as resolved
    GLenum query;                 // glutGet for a negative thickness, or 0
    Shade firstShade;             // first grip batch
    std::vector<int> firstAlong;
    Shade secondShade;
    std::vector<int> secondAlong;
};

void PrintTo(const DrawCase &c, std::ostream *os)
{
    *os << c.name;
}

class Draw : public Rig, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(Draw, MakesTheseCallsInThisOrder)
{
    const DrawCase &c = GetParam();
    int parent = fakeCreateWindow(500, 520);
    int window = c.vertical
        ? vexiVerticalSlider(parent, c.x, c.y, c.width, c.height, 0.0,
                             recordUpdate)
        : vexiHorizontalSlider(parent, c.x, c.y, c.width, c.height, 0.0,
                               recordUpdate);
    vexiReshape(500, 520);
    VEXIslider *s = sliderOf(window);
    ASSERT_EQ(s->length, c.length);
    s->knob = c.knob;
    s->lit = c.lit;

    std::vector<Call> want;
    if (c.query) {
        want.push_back(call("glutSetWindow", {(double)parent}, window));
        want.push_back(call("glutGet", {(double)c.query}, parent));
        want.push_back(call("glutSetWindow", {(double)window}, parent));
    }
    // The clear paints the trough's face; the trough draws only bevels.
    want.push_back(clearColour(kSunkenFace, window));
    want.push_back(call("glClear", {GL_COLOR_BUFFER_BIT}, window));
    int L = c.length, T = c.thickness, k = c.knob;
    if (c.vertical) {
        bevel(want, window, kLightRamp, kDarkRamp, nullptr, 0, 0, T, L);
        bevel(want, window, kRaisedBottomRight[c.lit], kLightRamp,
              &kRaisedFace[c.lit], 3, k - 20, T - 6, 43);
    } else {
        bevel(want, window, kLightRamp, kDarkRamp, nullptr, 0, 0, L, T);
        bevel(want, window, kRaisedBottomRight[c.lit], kLightRamp,
              &kRaisedFace[c.lit], k - 20, 3, 43, T - 6);
    }
    want.push_back(call("glBegin", {GL_LINES}, window));
    grip(want, window, c.vertical, c.firstShade, c.firstAlong, T);
    grip(want, window, c.vertical, c.secondShade, c.secondAlong, T);
    want.push_back(call("glEnd", {}, window));
    want.push_back(call("glutSwapBuffers", {}, window));

    // The first frame after a layout asks for one more; later frames
    // draw the same and ask for nothing.
    std::vector<Call> first = want;
    first.push_back(call("glutPostRedisplay", {}, window));
    for (const std::vector<Call> *frame : {&first, &want}) {
        fakeClearCalls();
        ASSERT_TRUE(fakeDeliverDisplay(window));
        std::vector<Call> got = logged();
        ASSERT_EQ(got.size(), frame->size());
        for (size_t i = 0; i < frame->size(); i++)
            EXPECT_EQ(got[i], (*frame)[i]) << "call " << i;
    }

    // Drawing changes nothing and leaves its own window current.
    EXPECT_EQ(fakeCurrentWindow(), window);
    EXPECT_EQ(s->knob, c.knob);
    EXPECT_EQ(s->lit, c.lit);
    EXPECT_TRUE(updates.empty());
}

INSTANTIATE_TEST_SUITE_P(Sliders, Draw, ::testing::Values(
    // horizontal, 480 x 20: grooves dark at k - 3, k, k + 3 with the light
    // line right of each, light batch first
    DrawCase{"Horizontal", 0, 10, 0, -10, 20, 238, 0, 480, 20, 0,
             kGripLight, {236, 239, 242}, kGripDark, {235, 238, 241}},  // unlit
    DrawCase{"HorizontalLit", 0, 10, 0, -10, 20, 238, 1, 480, 20, 0,
             kGripLight, {236, 239, 242}, kGripDark, {235, 238, 241}},  // lit
    DrawCase{"HorizontalAtStart", 0, 10, 0, -10, 20, 23, 0, 480, 20, 0,
             kGripLight, {21, 24, 27}, kGripDark, {20, 23, 26}},  // knob 3..46
    // vertical, 20 x 480: dark at k - 2, k + 1, k + 4 with the light line
    // below each, dark batch first
    DrawCase{"Vertical", 1, -1, 30, 20, -10, 200, 0, 480, 20, 0,
             kGripDark, {198, 201, 204}, kGripLight, {197, 200, 203}},  // unlit
    DrawCase{"VerticalLit", 1, -1, 30, 20, -10, 200, 1, 480, 20, 0,
             kGripDark, {198, 201, 204}, kGripLight, {197, 200, 203}},  // lit
    DrawCase{"VerticalAtEnd", 1, -1, 30, 20, -10, 454, 0, 480, 20, 0,
             kGripDark, {452, 455, 458}, kGripLight, {451, 454, 457}},  // 434..477
    // thickness from a negative request, asked of the parent at each draw:
    // 520 - 30 - 0 and 500 - 475 - 5
    DrawCase{"HorizontalNegativeHeight", 0, 10, 0, 480, -30, 100, 0, 480, 490,
             GLUT_WINDOW_HEIGHT,
             kGripLight, {98, 101, 104}, kGripDark, {97, 100, 103}},  // 490 thick
    DrawCase{"VerticalNegativeWidth", 1, 5, 0, -475, 300, 100, 1, 300, 20,
             GLUT_WINDOW_WIDTH,
             kGripDark, {98, 101, 104}, kGripLight, {97, 100, 103}}),  // 20, lit
    [](const auto &info) { return std::string(info.param.name); });

// The thickness follows the parent's present size, not the one at the
// last layout.
class Thickness : public Rig {};

TEST_F(Thickness, FollowsTheParentNow)
{
    int parent = fakeCreateWindow(500, 520);
    int window = vexiHorizontalSlider(parent, 10, 0, 480, -30, 0.0, recordUpdate);
    vexiReshape(500, 520);
    fakeSetWindowSize(parent, 500, 300);
    fakeClearCalls();
    fakeDeliverDisplay(window);
    std::vector<Call> rects = loggedNamed({"glRectf"});
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0], call("glRectf", {6, 6, 43, 264}, window));  // knob
    std::vector<Call> vertices = loggedNamed({"glVertex2f"});
    ASSERT_GE(vertices.size(), 4u);
    // the trough's outer right strip runs up to the top, 270
    EXPECT_EQ(vertices[3], call("glVertex2f", {479, 270}, window));
}

// A layout's first frame may be drawn at the window's old size, so it asks
// for one more; each layout asks again, drawing alone never does.
class ExtraFrame : public Rig {};

TEST_F(ExtraFrame, FollowsEveryLayoutOnce)
{
    int parent = fakeCreateWindow(500, 520);
    int window = vexiHorizontalSlider(parent, 10, 0, -10, 20, 0.0, recordUpdate);
    auto framesAsked = [&] {
        fakeClearCalls();
        fakeDeliverDisplay(window);
        return loggedNamed({"glutPostRedisplay"}).size();
    };
    EXPECT_EQ(framesAsked(), 0u);  // not laid out yet
    vexiReshape(500, 520);
    EXPECT_EQ(framesAsked(), 1u);
    EXPECT_EQ(framesAsked(), 0u);
    EXPECT_EQ(framesAsked(), 0u);
    vexiReshape(300, 520);
    EXPECT_EQ(framesAsked(), 1u);
    EXPECT_EQ(framesAsked(), 0u);
}

// Under 6 px either way the trough's face rectangle turns inside out over
// its bevels, so the clear is the plain one and the face is drawn.
struct SmallCase {
    const char *name;
    int vertical;
    int width, height;  // requested, px
};

class SmallTrough : public Rig, public ::testing::WithParamInterface<SmallCase> {};

TEST_P(SmallTrough, ClearsToBlackAndDrawsTheFace)
{
    const SmallCase &c = GetParam();
    int parent = fakeCreateWindow(500, 520);
    int window = c.vertical
        ? vexiVerticalSlider(parent, 10, 10, c.width, c.height, 0.0, recordUpdate)
        : vexiHorizontalSlider(parent, 10, 10, c.width, c.height, 0.0, recordUpdate);
    vexiReshape(500, 520);
    fakeClearCalls();
    fakeDeliverDisplay(window);
    std::vector<Call> clears = loggedNamed({"glClearColor"});
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0], call("glClearColor", {0, 0, 0, 0}, window));
    std::vector<Call> rects = loggedNamed({"glRectf"});
    ASSERT_EQ(rects.size(), 2u);  // the trough's face, then the knob's
    double w = c.width, h = c.height;
    EXPECT_EQ(rects[0], call("glRectf", {3, 3, w - 3, h - 3}, window));
}

INSTANTIATE_TEST_SUITE_P(Sliders, SmallTrough, ::testing::Values(
    SmallCase{"HorizontalThin", 0, 480, 5},   // 5 px thick
    SmallCase{"VerticalThin", 1, 5, 480},
    SmallCase{"HorizontalShort", 0, 5, 20},   // 5 px long
    SmallCase{"VerticalShort", 1, 20, 5}),
    [](const ::testing::TestParamInfo<SmallCase> &info) {
        return std::string(info.param.name);
    });

}  // namespace
