// Slider drawing: the picture one frame's GL calls make, pixel by pixel at
// chosen spots, labels too, and the frames the drawing asks for.

#include "rig.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every shade the toolkit draws is a byte a channel: red, and green equal
// to blue. Drawn colours reach GL as those bytes; the clear colour as a
// float b / 255, so compare to float precision.
struct Shade {
    int red;    // of 255
    int other;  // green = blue, of 255
};

const double kFloatTolerance = 1.0 / (1 << 23);

// Raised bottom-and-right strips, outermost first, each inward 17
// lighter; the sunken trough's top-and-left strips.
const Shade kDark[3] = {{70, 51}, {87, 68}, {104, 85}};
// Raised bottom-and-right strips while lit, 38 lighter.
const Shade kDarkLit[3] = {{108, 89}, {125, 106}, {142, 123}};
// Raised top-and-left strips, lit or not, each inward 17 darker; the
// trough's bottom-and-right strips.
const Shade kLight[3] = {{223, 204}, {206, 187}, {189, 170}};
const Shade kKnobFace = {147, 128};
const Shade kKnobFaceLit = {185, 166};  // 38 lighter
const Shade kTroughFace = {121, 76};
const Shade kGripLight = {249, 230};
const Shade kGripDark = {45, 26};
const Shade kLabelLight = kGripLight;  // the label on the trough
const Shade kLabelDark = {19, 0};      // the label on the knob

// ---- the picture the calls make ----

struct Colour {
    double r = 0, g = 0, b = 0;
    bool drawn = false;  // false: nothing was drawn or cleared there
};

// One frame as GL makes it in a window of width x height pixels, pixel
// (x, y) counted from the bottom-left corner, y upward. The toolkit draws
// one kind of thing, the one a software rasterizer fills fastest:
// axis-aligned rectangles of one colour each, as GL_QUADS or as two
// GL_TRIANGLES (corners a, b, c and a, c, d of the quad a, b, c, d), their
// colours given as bytes (which every rasterizer writes back as they are,
// where a float's rounding may differ between a rasterizer's paths). It hands GL
// whole-pixel corners under a 3/8-pixel shift, for which these rules hold
// on every conformant rasterizer: a rectangle fills columns x0 to x1 - 1
// and rows y0 to y1 - 1, corners in either order; a later one covers an
// earlier one; everything outside the window is clipped. The frame is
// what the buffer holds at the first glutSwapBuffers. Any other drawing
// call is a problem the test reports.

struct Picture {
    int width = 0, height = 0;
    std::vector<Colour> pixels;  // row after row, bottom row first
    bool shown = false;
    std::string problem;  // a call the model does not draw, if any

    Colour at(int x, int y) const { return pixels[(size_t)(y * width + x)]; }
};

struct Vertex {
    long long x, y;
    Colour colour;
};

long long pixelOf(double coordinate) { return (long long)std::floor(coordinate); }

void paint(Picture *p, long long x, long long y, const Colour &c)
{
    if (x >= 0 && y >= 0 && x < p->width && y < p->height)
        p->pixels[(size_t)(y * p->width + x)] = c;
}

bool sameColour(const Colour &a, const Colour &b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

bool sameCorner(const Vertex &a, const Vertex &b)
{
    return a.x == b.x && a.y == b.y && sameColour(a.colour, b.colour);
}

// Quad a, b, c, d: a and c opposite corners, b and d the other two.
void quad(Picture *p, const Vertex &a, const Vertex &b, const Vertex &c,
          const Vertex &d)
{
    if (!sameColour(a.colour, b.colour) || !sameColour(a.colour, c.colour) ||
        !sameColour(a.colour, d.colour)) {
        p->problem = "a quad shaded from one colour to another";
        return;
    }
    bool along = b.x == c.x && b.y == a.y && d.x == a.x && d.y == c.y;
    bool across = b.x == a.x && b.y == c.y && d.x == c.x && d.y == a.y;
    if (!along && !across) {
        p->problem = "a quad that is not an axis-aligned rectangle";
        return;
    }
    for (long long y = std::max(0LL, std::min(a.y, c.y));
         y < std::min((long long)p->height, std::max(a.y, c.y)); y++)
        for (long long x = std::max(0LL, std::min(a.x, c.x));
             x < std::min((long long)p->width, std::max(a.x, c.x)); x++)
            paint(p, x, y, a.colour);
}

// The picture of the calls logged since the last fakeClearCalls, for the
// given window as it is now.
Picture pictureOf(int window)
{
    Picture p;
    const FakeWindow *w = fakeWindow(window);
    p.width = w ? w->w : 0;
    p.height = w ? w->h : 0;
    p.pixels.assign((size_t)(p.width > 0 && p.height > 0 ? p.width * p.height : 0),
                    Colour());
    Colour current, clear;  // GL's start: drawing white, clearing to black
    current.r = current.g = current.b = 1;
    current.drawn = clear.drawn = true;
    bool inside = false;
    GLenum mode = GL_QUADS;
    std::vector<Vertex> vertices;
    for (const Call &c : logged()) {
        if (c.window != window)
            continue;  // another window's context
        if (p.shown || !p.problem.empty())
            break;
        const std::vector<double> &a = c.args;
        if (c.name == "glClearColor") {
            clear.r = a[0], clear.g = a[1], clear.b = a[2];
        } else if (c.name == "glClear") {
            if ((GLbitfield)a[0] & GL_COLOR_BUFFER_BIT)
                for (Colour &pixel : p.pixels)
                    pixel = clear;
        } else if (c.name == "glColor3ub") {
            current.r = a[0] / 255, current.g = a[1] / 255, current.b = a[2] / 255;
        } else if (c.name == "glBegin") {
            mode = (GLenum)a[0];
            if (mode != GL_QUADS && mode != GL_TRIANGLES)
                p.problem = "glBegin(" + std::to_string(mode) + ")";
            inside = true;
            vertices.clear();
        } else if (c.name == "glVertex2f") {
            if (!inside)
                p.problem = "a vertex outside glBegin and glEnd";
            vertices.push_back({pixelOf(a[0]), pixelOf(a[1]), current});
        } else if (c.name == "glEnd") {
            size_t each = mode == GL_TRIANGLES ? 6 : 4;
            if (vertices.size() % each != 0)
                p.problem = "a rectangle short of its vertices";
            for (size_t i = 0; i + each - 1 < vertices.size() && p.problem.empty();
                 i += each) {
                const Vertex *v = &vertices[i];
                if (each == 6) {
                    if (!sameCorner(v[3], v[0]) || !sameCorner(v[4], v[2]))
                        p.problem = "two triangles that are no quad";
                    else
                        quad(&p, v[0], v[1], v[2], v[5]);
                } else {
                    quad(&p, v[0], v[1], v[2], v[3]);
                }
            }
            inside = false;
        } else if (c.name == "glutSwapBuffers") {
            p.shown = true;
        } else if (c.name.compare(0, 2, "gl") == 0 && c.name.compare(0, 4, "glut") != 0) {
            p.problem = c.name;
        }
    }
    return p;
}

// One spot of the picture and the shade it must have, not lit and lit.
struct Spot {
    int x, y;  // slider pixel, from the bottom-left corner
    Shade unlit, lit;
    const char *what;
};

std::string describe(const Colour &c)
{
    if (!c.drawn)
        return "nothing drawn";
    std::ostringstream s;
    s << c.r * 255 << ", " << c.g * 255 << ", " << c.b * 255;
    return s.str();
}

bool isShade(const Colour &c, Shade s)
{
    return c.drawn && std::fabs(c.r - s.red / 255.0) <= kFloatTolerance &&
           std::fabs(c.g - s.other / 255.0) <= kFloatTolerance &&
           std::fabs(c.b - s.other / 255.0) <= kFloatTolerance;
}

// Displays the window once and checks each spot of its shown frame.
::testing::AssertionResult framePaints(int window, const std::vector<Spot> &spots,
                                       bool lit)
{
    fakeClearCalls();
    if (!fakeDeliverDisplay(window))
        return ::testing::AssertionFailure() << "no display callback";
    Picture p = pictureOf(window);
    if (!p.problem.empty())
        return ::testing::AssertionFailure() << "the model cannot draw " << p.problem;
    if (!p.shown)
        return ::testing::AssertionFailure() << "the frame is never swapped in";
    std::ostringstream wrong;
    for (const Spot &s : spots) {
        Shade want = lit ? s.lit : s.unlit;
        if (s.x < 0 || s.y < 0 || s.x >= p.width || s.y >= p.height) {
            wrong << "\n  (" << s.x << ", " << s.y << ") lies outside the "
                  << p.width << " x " << p.height << " window";
            continue;
        }
        if (!isShade(p.at(s.x, s.y), want))
            wrong << "\n  (" << s.x << ", " << s.y << ") " << s.what << ": "
                  << describe(p.at(s.x, s.y)) << ", wanted " << want.red
                  << ", " << want.other << ", " << want.other;
    }
    if (wrong.str().empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "spots painted wrong:" << wrong.str();
}

// ---- the slider's pieces, spot by spot ----

// The drawing is the point of the spot tables below: each states its
// pixels, the knob's size as drawn among them.

// Horizontal, 480 x 20, knob 238: the knob over columns 218 to 260 and
// rows 3 to 16; dark grip lines at 235, 238, 241, light ones to their
// right at 236, 239, 242, rows 5 to 14.
const std::vector<Spot> kHorizontalSpots = {
    {0, 0, kDark[0], kDark[0], "trough's corner: its left strip, outermost"},
    {1, 0, kLight[0], kLight[0], "trough's bottom strip, outermost"},
    {479, 0, kLight[0], kLight[0], "trough's right strip, outermost"},
    {479, 19, kLight[0], kLight[0], "trough's right strip up to the top row"},
    {478, 19, kDark[0], kDark[0], "trough's top strip, outermost, beside it"},
    {0, 19, kDark[0], kDark[0], "trough's top-left corner"},
    {1, 10, kDark[1], kDark[1], "trough's left strip, middle"},
    {100, 2, kLight[2], kLight[2], "trough's bottom strip, innermost"},
    {100, 17, kDark[2], kDark[2], "trough's top strip, innermost"},
    {477, 10, kLight[2], kLight[2], "trough's right strip, innermost"},
    {100, 10, kTroughFace, kTroughFace, "trough's face"},
    {3, 3, kTroughFace, kTroughFace, "trough's face, first pixel"},
    {476, 16, kTroughFace, kTroughFace, "trough's face, last pixel"},
    {217, 10, kTroughFace, kTroughFace, "trough's face right before the knob"},
    {261, 10, kTroughFace, kTroughFace, "trough's face right after the knob"},
    {218, 3, kLight[0], kLight[0], "knob's left strip, outermost"},
    {218, 16, kLight[0], kLight[0], "knob's top-left corner"},
    {219, 3, kDark[0], kDarkLit[0], "knob's bottom strip, outermost"},
    {260, 3, kDark[0], kDarkLit[0], "knob's right strip, outermost"},
    {260, 16, kDark[0], kDarkLit[0], "knob's right strip up to its top row"},
    {259, 16, kLight[0], kLight[0], "knob's top strip, outermost, beside it"},
    {219, 10, kLight[1], kLight[1], "knob's left strip, middle"},
    {221, 5, kDark[2], kDarkLit[2], "knob's bottom strip, innermost"},
    {258, 10, kDark[2], kDarkLit[2], "knob's right strip, innermost"},
    {230, 14, kLight[2], kLight[2], "knob's top strip, innermost"},
    {221, 6, kKnobFace, kKnobFaceLit, "knob's face, first pixel"},
    {257, 13, kKnobFace, kKnobFaceLit, "knob's face, last pixel"},
    {234, 10, kKnobFace, kKnobFaceLit, "knob's face before the grooves"},
    {243, 10, kKnobFace, kKnobFaceLit, "knob's face after the grooves"},
    {235, 5, kGripDark, kGripDark, "first dark grip line, lowest pixel"},
    {236, 14, kGripLight, kGripLight, "first light grip line, highest pixel"},
    {238, 10, kGripDark, kGripDark, "dark grip line at the knob's position"},
    {239, 10, kGripLight, kGripLight, "light grip line right of it"},
    {241, 10, kGripDark, kGripDark, "last dark grip line"},
    {242, 10, kGripLight, kGripLight, "last light grip line"},
    {235, 15, kLight[1], kLight[1], "above the grip lines: knob's top strip"},
    {235, 4, kDark[1], kDarkLit[1], "below them: knob's bottom strip"},
};

// Horizontal, 480 x 20, knob 23 at the start of travel: the knob over
// columns 3 to 45, 3 px inside the trough's end as across it.
const std::vector<Spot> kHorizontalAtStartSpots = {
    {2, 10, kDark[2], kDark[2], "trough's left strip, innermost"},
    {3, 10, kLight[0], kLight[0], "knob's left strip, outermost"},
    {45, 10, kDark[0], kDarkLit[0], "knob's right strip, outermost"},
    {46, 10, kTroughFace, kTroughFace, "trough's face right after the knob"},
    {10, 10, kKnobFace, kKnobFaceLit, "knob's face"},
    {20, 10, kGripDark, kGripDark, "first dark grip line"},
    {27, 10, kGripLight, kGripLight, "last light grip line"},
};

// Vertical, 20 x 480, knob 200: the knob over rows 180 to 222 and columns
// 3 to 16; dark grip lines at 198, 201, 204, light ones below them at 197,
// 200, 203, columns 5 to 14.
const std::vector<Spot> kVerticalSpots = {
    {0, 0, kDark[0], kDark[0], "trough's corner: its left strip, outermost"},
    {1, 0, kLight[0], kLight[0], "trough's bottom strip, outermost"},
    {19, 479, kLight[0], kLight[0], "trough's right strip up to the top row"},
    {18, 479, kDark[0], kDark[0], "trough's top strip, outermost, beside it"},
    {2, 100, kDark[2], kDark[2], "trough's left strip, innermost"},
    {17, 100, kLight[2], kLight[2], "trough's right strip, innermost"},
    {10, 477, kDark[2], kDark[2], "trough's top strip, innermost"},
    {10, 100, kTroughFace, kTroughFace, "trough's face"},
    {10, 179, kTroughFace, kTroughFace, "trough's face right below the knob"},
    {10, 223, kTroughFace, kTroughFace, "trough's face right above the knob"},
    {3, 180, kLight[0], kLight[0], "knob's left strip, outermost"},
    {4, 180, kDark[0], kDarkLit[0], "knob's bottom strip, outermost"},
    {16, 222, kDark[0], kDarkLit[0], "knob's right strip up to its top row"},
    {15, 222, kLight[0], kLight[0], "knob's top strip, outermost, beside it"},
    {10, 182, kDark[2], kDarkLit[2], "knob's bottom strip, innermost"},
    {10, 220, kLight[2], kLight[2], "knob's top strip, innermost"},
    {10, 190, kKnobFace, kKnobFaceLit, "knob's face"},
    {13, 219, kKnobFace, kKnobFaceLit, "knob's face, last pixel"},
    {10, 196, kKnobFace, kKnobFaceLit, "knob's face below the grooves"},
    {10, 205, kKnobFace, kKnobFaceLit, "knob's face above the grooves"},
    {10, 197, kGripLight, kGripLight, "first light grip line"},
    {10, 198, kGripDark, kGripDark, "first dark grip line, above it"},
    {5, 198, kGripDark, kGripDark, "dark grip line, first pixel across"},
    {14, 203, kGripLight, kGripLight, "light grip line, last pixel across"},
    {10, 200, kGripLight, kGripLight, "light grip line at the knob's position"},
    {10, 204, kGripDark, kGripDark, "last dark grip line"},
    {4, 198, kLight[1], kLight[1], "left of the grip lines: knob's left strip"},
    {15, 198, kDark[1], kDarkLit[1], "right of them: knob's right strip"},
};

// Vertical, 20 x 480, knob 454 at the end of travel: the knob over rows
// 434 to 476, 3 px inside the trough's end.
const std::vector<Spot> kVerticalAtEndSpots = {
    {10, 433, kTroughFace, kTroughFace, "trough's face right below the knob"},
    {10, 434, kDark[0], kDarkLit[0], "knob's bottom strip, outermost"},
    {10, 476, kLight[0], kLight[0], "knob's top strip, outermost"},
    {10, 477, kDark[2], kDark[2], "trough's top strip, innermost"},
    {10, 451, kGripLight, kGripLight, "first light grip line"},
    {10, 458, kGripDark, kGripDark, "last dark grip line"},
};

// Horizontal, 480 x 490 (height -30 under a parent 520 high), knob 100:
// the knob over columns 80 to 122 and rows 3 to 486; grip lines up to
// row 484.
const std::vector<Spot> kThickSpots = {
    {60, 487, kDark[2], kDark[2], "trough's top strip, innermost"},
    {60, 486, kTroughFace, kTroughFace, "trough's face, top row"},
    {479, 489, kLight[0], kLight[0], "trough's right strip up to the top row"},
    {90, 486, kLight[0], kLight[0], "knob's top strip, outermost"},
    {122, 486, kDark[0], kDarkLit[0], "knob's right strip up to its top row"},
    {90, 400, kKnobFace, kKnobFaceLit, "knob's face"},
    {97, 484, kGripDark, kGripDark, "first dark grip line, highest pixel"},
    {98, 484, kGripLight, kGripLight, "first light grip line, highest pixel"},
    {97, 485, kLight[1], kLight[1], "above the grip lines: knob's top strip"},
};

// Vertical, 20 x 300 (width -475 at x 5 under a parent 500 wide), knob
// 100: the knob over rows 80 to 122.
const std::vector<Spot> kNarrowedSpots = {
    {19, 299, kLight[0], kLight[0], "trough's right strip up to the top row"},
    {17, 50, kLight[2], kLight[2], "trough's right strip, innermost"},
    {16, 122, kDark[0], kDarkLit[0], "knob's right strip up to its top row"},
    {10, 90, kKnobFace, kKnobFaceLit, "knob's face"},
    {10, 97, kGripLight, kGripLight, "first light grip line"},
    {14, 98, kGripDark, kGripDark, "first dark grip line, last pixel across"},
};

// Horizontal, 96 x 8, knob 23: the knob is 2 px thick, so its bevel
// strips run backwards and its face turns inside out. A strip drawn
// backwards lights the pixels a line from its first end to its last would:
// from the one after its last end up to its first.
const std::vector<Spot> kThinSpots = {
    {5, 5, kLight[2], kLight[2], "knob's innermost left strip, backwards: top"},
    {5, 3, kLight[2], kLight[2], "knob's innermost left strip, backwards: bottom"},
    {4, 4, kLight[1], kLight[1], "knob's middle left strip, backwards: one pixel"},
    {43, 3, kLight[1], kLight[1], "knob's middle top strip, over its bottom"},
    {44, 3, kDark[0], kDarkLit[0], "knob's outermost bottom strip, past it"},
    {45, 4, kDark[0], kDarkLit[0], "knob's outermost right strip, top pixel"},
    {43, 5, kDark[2], kDarkLit[2], "knob's innermost right strip, backwards"},
    {43, 4, kLight[0], kLight[0], "knob's outermost top strip over it"},
    {6, 2, kKnobFace, kKnobFaceLit, "knob's face, inside out, over the trough"},
    {42, 5, kKnobFace, kKnobFaceLit, "knob's face, inside out, top-right"},
    {20, 5, kGripDark, kGripDark, "dark grip line, backwards from row 5"},
    {21, 4, kGripLight, kGripLight, "light grip line, backwards to row 4"},
    {20, 3, kKnobFace, kKnobFaceLit, "below the grip lines: the face"},
};

// Vertical, 8 x 480, knob 200: the knob over rows 180 to 222 and 2 px
// across, its strips across it drawn backwards.
const std::vector<Spot> kThinVerticalSpots = {
    {4, 180, kDark[0], kDarkLit[0], "knob's outermost right strip, bottom pixel"},
    {4, 222, kDark[0], kDarkLit[0], "knob's outermost right strip, top pixel"},
    {3, 222, kLight[0], kLight[0], "knob's outermost top strip: one pixel"},
    {5, 181, kDark[1], kDarkLit[1], "knob's middle bottom strip, backwards"},
    {6, 182, kDark[2], kDarkLit[2], "knob's innermost bottom strip, backwards"},
    {4, 221, kLight[1], kLight[1], "knob's middle top strip, backwards"},
    {3, 220, kLight[2], kLight[2], "knob's innermost top strip, backwards"},
    {2, 183, kKnobFace, kKnobFaceLit, "knob's face, inside out, bottom-left"},
    {5, 219, kKnobFace, kKnobFaceLit, "knob's face, inside out, top-right"},
    {5, 198, kGripDark, kGripDark, "dark grip line, backwards from column 5"},
    {4, 197, kGripLight, kGripLight, "light grip line, backwards to column 4"},
    {3, 198, kKnobFace, kKnobFaceLit, "left of the grip lines: the face"},
};

struct DrawCase {
    const char *name;
    int vertical;
    int x, y, width, height;  // request, parent 500 x 520
    int length;               // as laid out
    int knob;
    int lit;
    const std::vector<Spot> *spots;
};

void PrintTo(const DrawCase &c, std::ostream *os)
{
    *os << c.name;
}

class Draw : public Rig, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(Draw, PaintsEachPieceInItsShade)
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

    // The frame after the layout and the one after it look the same.
    EXPECT_TRUE(framePaints(window, *c.spots, c.lit)) << "first frame";
    EXPECT_TRUE(framePaints(window, *c.spots, c.lit)) << "second frame";

    // Drawing changes nothing and hands the parent back.
    EXPECT_EQ(fakeCurrentWindow(), parent);
    EXPECT_EQ(s->knob, c.knob);
    EXPECT_EQ(s->lit, c.lit);
    EXPECT_TRUE(updates.empty());
}

// The lit and unlit cases share their spots: lit changes only the knob's
// bottom-and-right strips and its face, never its other strips, the grip
// lines or the trough.
INSTANTIATE_TEST_SUITE_P(Sliders, Draw, ::testing::Values(
    DrawCase{"Horizontal", 0, 10, 0, -10, 20, 480, 238, 0, &kHorizontalSpots},
    DrawCase{"HorizontalLit", 0, 10, 0, -10, 20, 480, 238, 1, &kHorizontalSpots},
    DrawCase{"HorizontalAtStart", 0, 10, 0, -10, 20, 480, 23, 0,
             &kHorizontalAtStartSpots},
    DrawCase{"HorizontalAtStartLit", 0, 10, 0, -10, 20, 480, 23, 1,
             &kHorizontalAtStartSpots},
    DrawCase{"Vertical", 1, -1, 30, 20, -10, 480, 200, 0, &kVerticalSpots},
    DrawCase{"VerticalLit", 1, -1, 30, 20, -10, 480, 200, 1, &kVerticalSpots},
    DrawCase{"VerticalAtEnd", 1, -1, 30, 20, -10, 480, 454, 0,
             &kVerticalAtEndSpots},
    // thickness from a negative request: 520 - 30 - 0 and 500 - 475 - 5
    DrawCase{"HorizontalNegativeHeight", 0, 10, 0, 480, -30, 480, 100, 0,
             &kThickSpots},
    DrawCase{"VerticalNegativeWidthLit", 1, 5, 0, -475, 300, 300, 100, 1,
             &kNarrowedSpots},
    DrawCase{"HorizontalThin", 0, 10, 0, 96, 8, 96, 23, 0, &kThinSpots},
    DrawCase{"HorizontalThinLit", 0, 10, 0, 96, 8, 96, 23, 1, &kThinSpots},
    DrawCase{"VerticalThin", 1, 10, 0, 8, 480, 480, 200, 0, &kThinVerticalSpots},
    DrawCase{"VerticalThinLit", 1, 10, 0, 8, 480, 480, 200, 1,
             &kThinVerticalSpots}),
    [](const auto &info) { return std::string(info.param.name); });

// The thickness is the one the last layout resolved: after the parent
// shrinks from 520 to 300 high the slider is drawn 490 thick until
// vexiReshape lays it out 270 thick (300 - 30).
class Thickness : public Rig {};

TEST_F(Thickness, FollowsTheLastLayout)
{
    int parent = fakeCreateWindow(500, 520);
    int window = vexiHorizontalSlider(parent, 10, 0, 480, -30, 0.0, recordUpdate);
    fakeSetWindowSize(parent, 500, 300);
    // knob 23: columns 3 to 45, rows 3 to 486
    EXPECT_TRUE(framePaints(window, {
        {13, 483, kKnobFace, kKnobFace, "knob's face, top row"},
        {13, 486, kLight[0], kLight[0], "knob's top strip, outermost"},
        {13, 489, kDark[0], kDark[0], "trough's top strip, outermost"},
    }, false)) << "before the layout";
    vexiReshape(500, 300);
    // rows 3 to 266
    EXPECT_TRUE(framePaints(window, {
        {13, 263, kKnobFace, kKnobFace, "knob's face, top row"},
        {13, 264, kLight[2], kLight[2], "knob's top strip, innermost"},
        {13, 266, kLight[0], kLight[0], "knob's top strip, outermost"},
        {13, 267, kDark[2], kDark[2], "trough's top strip, innermost"},
        {13, 269, kDark[0], kDark[0], "trough's top strip, outermost"},
        {479, 269, kLight[0], kLight[0], "trough's right strip up to row 269"},
    }, false)) << "after it";
    EXPECT_EQ(fakeCurrentWindow(), parent);
}

// A resize's first frame may be drawn at the window's old size, so it asks
// for one more; each resize asks again, drawing alone never does, nor a
// layout that changes nothing.
class ExtraFrame : public Rig {};

TEST_F(ExtraFrame, FollowsEveryResizeOnce)
{
    int parent = fakeCreateWindow(500, 520);
    int window = vexiHorizontalSlider(parent, 10, 0, -10, 20, 0.0, recordUpdate);
    auto framesAsked = [&] {
        fakeClearCalls();
        fakeDeliverDisplay(window);
        return redisplaysOf(window);
    };
    EXPECT_EQ(framesAsked(), 0);  // made at its size
    vexiReshape(500, 520);
    EXPECT_EQ(framesAsked(), 0);  // nothing changed
    fakeSetWindowSize(parent, 300, 520);
    vexiReshape(300, 520);
    EXPECT_EQ(framesAsked(), 1);
    EXPECT_EQ(framesAsked(), 0);
    EXPECT_EQ(framesAsked(), 0);
    fakeSetWindowSize(parent, 400, 520);
    vexiReshape(400, 520);
    EXPECT_EQ(framesAsked(), 1);
    EXPECT_EQ(framesAsked(), 0);
}

// GLUT's reshape of the slider's own window, once it has applied the new
// size: the pixel system of the layout's size again, a frame, and the
// parent handed back.
TEST_F(ExtraFrame, SubWindowReshapeSetsThePixelSystemAndHandsBack)
{
    int parent = fakeCreateWindow(500, 520);
    int window = vexiHorizontalSlider(parent, 10, 0, -10, 20, 0.0, recordUpdate);
    fakeSetWindowSize(parent, 300, 520);
    vexiReshape(300, 520);
    fakeClearCalls();
    ASSERT_TRUE(fakeDeliverReshape(window, 280, 20));
    std::vector<Call> want = pixelSystem(280, 20, window);
    want.push_back(call("glutPostRedisplay", {}, window));
    want.push_back(call("glutSetWindow", {(double)parent}, window));
    EXPECT_EQ(logged(), want);
    EXPECT_EQ(fakeCurrentWindow(), parent);
}

// Under 6 px either way the trough's face rectangle turns inside out over
// its bevels: it paints the innermost bevel pixels between its corners in
// the face's shade. The knob stays at 23 (fraction 0), or at length - 26
// on the 5 px long ones, away from the spot.
struct SmallCase {
    const char *name;
    int vertical;
    int width, height;  // requested, px
    int x, y;           // a spot of the face between its swapped corners
};

void PrintTo(const SmallCase &c, std::ostream *os)
{
    *os << c.name;
}

class SmallTrough : public Rig, public ::testing::WithParamInterface<SmallCase> {};

TEST_P(SmallTrough, PaintsTheFaceOverTheBevels)
{
    const SmallCase &c = GetParam();
    int parent = fakeCreateWindow(500, 520);
    int window = c.vertical
        ? vexiVerticalSlider(parent, 10, 10, c.width, c.height, 0.0, recordUpdate)
        : vexiHorizontalSlider(parent, 10, 10, c.width, c.height, 0.0, recordUpdate);
    ASSERT_NE(sideOfKnob(c.vertical ? c.y : c.x, sliderOf(window)->knob), 0)
        << "the knob must leave the spot alone";
    EXPECT_TRUE(framePaints(window, {
        {c.x, c.y, kTroughFace, kTroughFace, "trough's face over its bevels"},
    }, false));
}

INSTANTIATE_TEST_SUITE_P(Sliders, SmallTrough, ::testing::Values(
    SmallCase{"HorizontalThin", 0, 480, 5, 100, 2},  // face row 2, columns 3 to 476
    SmallCase{"VerticalThin", 1, 5, 480, 2, 100},    // column 2, rows 3 to 476
    SmallCase{"HorizontalShort", 0, 5, 20, 2, 10},   // column 2, rows 3 to 16
    SmallCase{"VerticalShort", 1, 20, 5, 10, 2}),    // row 2, columns 3 to 16
    [](const ::testing::TestParamInfo<SmallCase> &info) {
        return std::string(info.param.name);
    });

// ---- the label ----

// GLUT's 10-pixel Helvetica: advances n 6, e 5, a 5, r 4, space 3, 1 3 6,
// the stop 3, 5 0 6; "near 13.50" is 50 px: n at 0, e 6, a 11, r 16, 1
// 23, 3 29, the stop 35, 5 38, 0 44 from the label's start. Capitals and
// digits ink 8 rows from the baseline, n e a r 6.
const char *const kNear = "near 13.50";

// 480 x 20, the knob at 100 (columns 80 to 122): the whole label on the
// trough, from (480 - 50) / 2 = 215, baseline (20 - 8) / 2 = 6.
const std::vector<Spot> kLabelOnTroughSpots = {
    {215, 6, kLabelLight, kLabelLight, "n's left stem, first pixel"},
    {219, 6, kLabelLight, kLabelLight, "n's right stem"},
    {216, 8, kTroughFace, kTroughFace, "inside n"},
    {215, 5, kTroughFace, kTroughFace, "below the baseline"},
    {215, 12, kTroughFace, kTroughFace, "above n"},
    {236, 10, kTroughFace, kTroughFace, "the space"},
    {251, 6, kLabelLight, kLabelLight, "the full stop"},
    {252, 6, kTroughFace, kTroughFace, "after the full stop"},
    {263, 12, kLabelLight, kLabelLight, "the last 0, its last pixel"},
    {264, 10, kTroughFace, kTroughFace, "after the label"},
    {90, 10, kKnobFace, kKnobFace, "the knob, untouched"},
};

// The knob at 238 (columns 218 to 260) covers n's right stem to 0's left
// side: there the label is dark on a one-pixel rim of the knob's face,
// lit or not.
const std::vector<Spot> kLabelAcrossKnobSpots = {
    {217, 11, kLabelLight, kLabelLight, "n, before the knob"},
    {218, 10, kKnobFace, kKnobFaceLit, "rim left of n's stem on the knob's strip"},
    {219, 10, kLabelDark, kLabelDark, "n's right stem"},
    {220, 10, kKnobFace, kKnobFaceLit, "rim between n and e on the knob's strip"},
    {221, 10, kLabelDark, kLabelDark, "e"},
    {222, 12, kKnobFace, kKnobFaceLit, "above e, the face"},
    {222, 14, kLight[2], kLight[2], "the knob's top strip above e"},
    {222, 5, kKnobFace, kKnobFaceLit, "rim below e on the knob's bottom strip"},
    {222, 4, kDark[1], kDarkLit[1], "the knob's bottom strip below the rim"},
    {236, 10, kGripLight, kGripLight, "a grip line in the space"},
    {238, 10, kGripDark, kGripDark, "a grip line beside 1's rim"},
    {239, 10, kKnobFace, kKnobFaceLit, "rim left of 1 over a light grip line"},
    {240, 10, kLabelDark, kLabelDark, "1 over a light grip line"},
    {241, 10, kKnobFace, kKnobFaceLit, "rim right of 1 over a dark grip line"},
    {242, 10, kGripLight, kGripLight, "a light grip line right of the rim"},
    {257, 13, kLabelDark, kLabelDark, "5's top, last pixel"},
    {258, 13, kKnobFace, kKnobFaceLit, "rim right of 5 on the knob's strip"},
    {259, 10, kLabelDark, kLabelDark, "0's left side, the knob's last column but one"},
    {260, 10, kKnobFace, kKnobFaceLit, "rim right of it on the knob's strip"},
    {261, 10, kTroughFace, kTroughFace, "inside 0, after the knob"},
    {263, 10, kLabelLight, kLabelLight, "0's right side, after the knob"},
};

// 54 x 20: the label does not fit in 54 - 2 x 5 and starts 2 px into the
// face, at 5; its last 0, from 49, is cut at the right bevel. The knob at
// 23 (columns 3 to 45) covers its start.
const std::vector<Spot> kLabelCutSpots = {
    {49, 10, kLabelLight, kLabelLight, "the last 0's left side"},
    {50, 13, kLabelLight, kLabelLight, "the last 0's top, where the face ends"},
    {51, 13, kLight[2], kLight[2], "the trough's right strip, innermost"},
    {52, 13, kLight[1], kLight[1], "the trough's right strip, middle"},
    {53, 6, kLight[0], kLight[0], "the trough's right strip, outermost"},
    {5, 10, kLabelDark, kLabelDark, "n, on the knob"},
    {4, 10, kKnobFace, kKnobFace, "rim left of n"},
    {3, 10, kLight[0], kLight[0], "the knob's left strip, outermost"},
    {2, 10, kDark[2], kDark[2], "the trough's left strip, innermost"},
    {45, 13, kLabelDark, kLabelDark, "5 on the knob's right strip"},
    {47, 13, kLabelLight, kLabelLight, "5, after the knob"},
};

// 480 x 7: a face one row high, row 3; the label's baseline at 0.
const std::vector<Spot> kLabelThinSpots = {
    {215, 3, kLabelLight, kLabelLight, "n in the one row of the face"},
    {216, 3, kTroughFace, kTroughFace, "inside n"},
    {215, 2, kLight[2], kLight[2], "the trough's bottom strip, innermost"},
    {215, 4, kDark[2], kDark[2], "the trough's top strip, innermost"},
};

// 20 x 480, one character a line: a stack (3 - 1) x 11 + 8 = 30 px high,
// its top 225 px below the top: baselines 247, 236, 225; 0 and 5 from
// (20 - 6) / 2 = 7, the stop from (20 - 3) / 2 = 8. The knob at 100.
const std::vector<Spot> kLabelVerticalSpots = {
    {8, 247, kLabelLight, kLabelLight, "0's bottom, first pixel"},
    {10, 254, kLabelLight, kLabelLight, "0's top, last pixel"},
    {7, 250, kLabelLight, kLabelLight, "0's left side"},
    {11, 250, kLabelLight, kLabelLight, "0's right side"},
    {12, 250, kTroughFace, kTroughFace, "right of 0"},
    {6, 250, kTroughFace, kTroughFace, "left of 0"},
    {8, 255, kTroughFace, kTroughFace, "above 0"},
    {7, 247, kTroughFace, kTroughFace, "0's corner"},
    {9, 236, kLabelLight, kLabelLight, "the stop"},
    {10, 236, kTroughFace, kTroughFace, "right of the stop"},
    {9, 233, kTroughFace, kTroughFace, "between the lines"},
    {8, 225, kLabelLight, kLabelLight, "5's bottom"},
    {11, 232, kLabelLight, kLabelLight, "5's top, last pixel"},
    {8, 224, kTroughFace, kTroughFace, "below 5"},
};

// The same with the knob at 240 (rows 220 to 262) over all of it: grip
// lines, light at 237, 240, 243, dark at 238, 241, 244.
const std::vector<Spot> kLabelVerticalAcrossSpots = {
    {8, 247, kLabelDark, kLabelDark, "0"},
    {6, 250, kKnobFace, kKnobFaceLit, "rim left of 0"},
    {8, 246, kKnobFace, kKnobFaceLit, "rim below 0"},
    {9, 237, kKnobFace, kKnobFaceLit, "rim above the stop over a light grip line"},
    {9, 236, kLabelDark, kLabelDark, "the stop"},
    {9, 238, kGripDark, kGripDark, "a dark grip line beyond the rim"},
    {7, 232, kLabelDark, kLabelDark, "5"},
};

// 20 x 60, eight lines do not fit: the first 5 px below the top (baseline
// 47), the fifth at 3 in the face's first row, the rest below it. The
// knob at 23 (rows 3 to 45) covers all but the first.
const std::vector<Spot> kLabelVerticalCutSpots = {
    {7, 52, kLabelLight, kLabelLight, "a, top row"},
    {7, 53, kTroughFace, kTroughFace, "above a"},
    {8, 47, kLabelLight, kLabelLight, "a, bottom row"},
    {8, 46, kTroughFace, kTroughFace, "below a, off the knob"},
    {7, 40, kLabelDark, kLabelDark, "b, on the knob"},
    {8, 3, kLabelDark, kLabelDark, "e, in the face's first row"},
    {8, 2, kLight[2], kLight[2], "the trough's bottom strip, innermost"},
    {8, 0, kLight[0], kLight[0], "the trough's bottom strip, outermost"},
};

struct LabelCase {
    const char *name;
    int vertical;
    int x, y, width, height;  // request, parent 500 x 520
    int knob;                 // -1: where fraction 0 puts it
    int lit;
    const char *text;
    const std::vector<Spot> *spots;
};

void PrintTo(const LabelCase &c, std::ostream *os)
{
    *os << c.name;
}

class LabelDraw : public Rig, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelDraw, ReadsOnTroughAndKnobInsideTheBevels)
{
    const LabelCase &c = GetParam();
    int parent = fakeCreateWindow(500, 520);
    int window = c.vertical
        ? vexiVerticalSlider(parent, c.x, c.y, c.width, c.height, 0.0, recordUpdate)
        : vexiHorizontalSlider(parent, c.x, c.y, c.width, c.height, 0.0,
                               recordUpdate);
    VEXIslider *s = sliderOf(window);
    if (c.knob >= 0)
        s->knob = c.knob;
    s->lit = c.lit;
    ASSERT_EQ(vexiSetLabel(window, c.text), 1);
    EXPECT_TRUE(framePaints(window, *c.spots, c.lit)) << "first frame";
    EXPECT_TRUE(framePaints(window, *c.spots, c.lit)) << "second frame";
    // The context's scissor test, attribute stack and raster position are
    // as before the frame.
    const FakeGl *gl = fakeGl(window);
    EXPECT_EQ(gl->scissor, 0);
    EXPECT_EQ(gl->depth, 0);
    EXPECT_EQ(gl->rasterValid, 0);
    EXPECT_EQ(fakeCurrentWindow(), parent);
}

// The lit and unlit cases share their spots: lit changes the knob's face
// under the rim, not the label.
INSTANTIATE_TEST_SUITE_P(Sliders, LabelDraw, ::testing::Values(
    LabelCase{"OnTheTrough", 0, 10, 0, -10, 20, 100, 0, kNear, &kLabelOnTroughSpots},
    LabelCase{"AcrossTheKnob", 0, 10, 0, -10, 20, 238, 0, kNear, &kLabelAcrossKnobSpots},
    LabelCase{"AcrossTheKnobLit", 0, 10, 0, -10, 20, 238, 1, kNear,
              &kLabelAcrossKnobSpots},
    LabelCase{"CutAtTheBevel", 0, 10, 0, 54, 20, -1, 0, kNear, &kLabelCutSpots},
    LabelCase{"Thin", 0, 10, 0, -10, 7, 100, 0, kNear, &kLabelThinSpots},
    LabelCase{"Vertical", 1, -1, 30, 20, -10, 100, 0, "0.5", &kLabelVerticalSpots},
    LabelCase{"VerticalAcrossTheKnob", 1, -1, 30, 20, -10, 240, 0, "0.5",
              &kLabelVerticalAcrossSpots},
    LabelCase{"VerticalAcrossTheKnobLit", 1, -1, 30, 20, -10, 240, 1, "0.5",
              &kLabelVerticalAcrossSpots},
    LabelCase{"VerticalCutAtTheBevel", 1, 0, 0, 20, 60, -1, 0, "abcdefgh",
              &kLabelVerticalCutSpots}),
    [](const auto &info) { return std::string(info.param.name); });

// One frame of window, its calls with the window left out.
std::vector<Call> frameCalls(int window)
{
    fakeClearCalls();
    fakeDeliverDisplay(window);
    std::vector<Call> calls = logged();
    for (Call &c : calls)
        c.window = -1;
    return calls;
}

// A slider without a label, never given one or with its label removed,
// makes exactly the calls of a slider that never had one; so does a
// labelled one with no face to show it in.
TEST_F(Thickness, NoLabelNoCalls)
{
    int parent = fakeCreateWindow(500, 520);
    int plain = vexiHorizontalSlider(parent, 10, 0, -10, 20, 0.5, recordUpdate);
    int removed = vexiHorizontalSlider(parent, 10, 30, -10, 20, 0.5, recordUpdate);
    int six = vexiHorizontalSlider(parent, 10, 60, -10, 6, 0.5, recordUpdate);
    int sixPlain = vexiHorizontalSlider(parent, 10, 90, -10, 6, 0.5, recordUpdate);
    vexiSetLabel(removed, kNear);
    fakeDeliverDisplay(removed);
    vexiSetLabel(removed, NULL);
    vexiSetLabel(six, kNear);
    std::vector<Call> want = frameCalls(plain);
    EXPECT_EQ(frameCalls(removed), want);
    EXPECT_EQ(frameCalls(six), frameCalls(sixPlain));
}

/* A label costs no call the slider does not make otherwise, and leaves
   the frame's other calls as they are: the labelled frame is the plain
   one with more rectangles, their colours as bytes, after the knob's and
   before the swap, in primitives that take turns, two triangles a
   rectangle (at most 21) and quads (at most 31), the slider's own being
   quads; it asks for no other frame. */
TEST_F(Thickness, LabelCostsNoOtherCall)
{
    int parent = fakeCreateWindow(500, 520);
    for (int vertical = 0; vertical < 2; vertical++) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        int plain = vertical
            ? vexiVerticalSlider(parent, 0, 0, 20, 300, 0.5, recordUpdate)
            : vexiHorizontalSlider(parent, 0, 0, 300, 20, 0.5, recordUpdate);
        int labelled = vertical
            ? vexiVerticalSlider(parent, 30, 0, 20, 300, 0.5, recordUpdate)
            : vexiHorizontalSlider(parent, 0, 30, 300, 20, 0.5, recordUpdate);
        // Long enough for several primitives; its middle under the knob.
        vexiSetLabel(labelled, vertical ? "0123456789" : "near 13.50 near 13.50");
        std::vector<Call> want = frameCalls(plain);
        std::vector<Call> seen = frameCalls(labelled);
        size_t end = 0;  // the plain frame's glEnd
        while (end < want.size() && want[end].name != "glEnd")
            end++;
        ASSERT_LT(end, want.size());
        size_t tail = want.size() - end;  // from that glEnd on
        ASSERT_GT(seen.size(), want.size()) << "no label drawn";
        std::vector<Call> rest(seen.begin(), seen.begin() + (long)end);
        rest.insert(rest.end(), seen.end() - (long)tail, seen.end());
        for (size_t i = 0; i < rest.size(); i++)
            if (rest[i].name == "glutSetWindow")
                rest[i].args = want[i].args;  // the parent, named by id
        EXPECT_EQ(rest, want);
        std::set<std::string> plainNames;
        for (const Call &c : want)
            plainNames.insert(c.name);
        double mode = GL_QUADS;
        int vertices = 0, primitives = 0;
        for (size_t i = end; i < seen.size() - tail; i++) {
            const Call &c = seen[i];
            EXPECT_TRUE(plainNames.count(c.name)) << c.name << " only with a label";
            if (c.name == "glBegin") {
                EXPECT_EQ(seen[i - 1].name, "glEnd");
                EXPECT_EQ(c.args[0], mode == GL_QUADS ? GL_TRIANGLES : GL_QUADS)
                    << "primitive " << primitives + 2;
                mode = c.args[0];
                vertices = 0;
                primitives++;
            } else if (c.name == "glVertex2f") {
                vertices++;
                EXPECT_LE(vertices, mode == GL_TRIANGLES ? 6 * 21 : 4 * 31)
                    << "primitive " << primitives + 1 << " too long";
            }
        }
        EXPECT_GT(primitives, 2) << "the label's rectangles in fewer primitives";
        EXPECT_EQ(want[end + 1].name, "glutSwapBuffers");
    }
}

// ---- a disabled slider ----

// What each shade is drawn as while the slider is disabled: half its
// distance from the light grey (184, 168, 168), rounded toward it. The lit
// shades have none: a disabled knob is never lit. The dimmed shades are
// the point of the table, which states them (the model's dimming agrees,
// checked below).
struct Dimmed {
    Shade enabled, disabled;
};

const Dimmed kDimmed[] = {
    {kDark[0], {127, 110}},  {kDark[1], {136, 118}},    {kDark[2], {144, 127}},
    {kLight[0], {203, 186}}, {kLight[1], {195, 177}},   {kLight[2], {186, 169}},
    {kKnobFace, {166, 148}}, {kTroughFace, {153, 122}}, {kGripLight, {216, 199}},
    {kGripDark, {115, 97}},  {kLabelDark, {102, 84}},
};

struct DimCase {
    const char *name;
    int vertical;
    int x, y, width, height;  // request, parent 500 x 520
    int knob;
    const char *label;        // or null
};

void PrintTo(const DimCase &c, std::ostream *os)
{
    *os << c.name;
}

class DisabledDraw : public Rig, public ::testing::WithParamInterface<DimCase> {};

// Disabled, the slider is the same picture in lower contrast: every
// pixel the shade it has enabled, dimmed; enabled again, the same picture
// as before. The pointer is off the knob.
TEST_P(DisabledDraw, EveryPixelItsShadeDimmed)
{
    const DimCase &c = GetParam();
    int parent = fakeCreateWindow(500, 520);
    int window = c.vertical
        ? vexiVerticalSlider(parent, c.x, c.y, c.width, c.height, 0.0, recordUpdate)
        : vexiHorizontalSlider(parent, c.x, c.y, c.width, c.height, 0.0,
                               recordUpdate);
    VEXIslider *s = sliderOf(window);
    s->knob = c.knob;
    vexiSetLabel(window, c.label);
    auto frame = [&] {
        fakeClearCalls();
        fakeDeliverDisplay(window);
        return pictureOf(window);
    };
    Picture enabled = frame();
    ASSERT_TRUE(enabled.problem.empty()) << enabled.problem;
    ASSERT_EQ(vexiSetEnabled(window, 0), 1);
    Picture disabled = frame();
    ASSERT_TRUE(disabled.problem.empty()) << disabled.problem;
    ASSERT_TRUE(disabled.shown);
    int wrong = 0;
    std::ostringstream first;
    for (int y = 0; y < enabled.height; y++)
        for (int x = 0; x < enabled.width; x++) {
            const Dimmed *d = nullptr;
            for (const Dimmed &row : kDimmed)
                if (isShade(enabled.at(x, y), row.enabled))
                    d = &row;
            if (d && isShade(disabled.at(x, y), d->disabled))
                continue;
            if (wrong++ < 5)
                first << "\n  (" << x << ", " << y << "): "
                      << describe(enabled.at(x, y)) << " enabled, "
                      << describe(disabled.at(x, y)) << " disabled";
        }
    EXPECT_EQ(wrong, 0) << "pixels not their shade dimmed:" << first.str();
    for (const Dimmed &row : kDimmed) {
        EXPECT_EQ(model::dimmed(row.enabled.red, 0), row.disabled.red);
        EXPECT_EQ(model::dimmed(row.enabled.other, 1), row.disabled.other);
    }
    ASSERT_EQ(vexiSetEnabled(window, 1), 1);
    Picture again = frame();
    bool same = again.width == enabled.width && again.height == enabled.height;
    for (size_t i = 0; same && i < again.pixels.size(); i++)
        same = sameColour(again.pixels[i], enabled.pixels[i]);
    EXPECT_TRUE(same) << "enabled again, the picture differs";
    EXPECT_EQ(fakeCurrentWindow(), parent);
}

INSTANTIATE_TEST_SUITE_P(Sliders, DisabledDraw, ::testing::Values(
    DimCase{"Horizontal", 0, 10, 0, -10, 20, 238, nullptr},
    DimCase{"HorizontalLabelAcrossTheKnob", 0, 10, 0, -10, 20, 238, kNear},
    DimCase{"VerticalLabelAcrossTheKnob", 1, -1, 30, 20, -10, 240, "0.5"},
    DimCase{"HorizontalThin", 0, 10, 0, 96, 8, 23, nullptr},
    DimCase{"Short", 0, 10, 0, 5, 20, 0, nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

// Under the pointer a disabled knob stays unlit; enabled again it is lit
// at once. Each change asks for a frame.
TEST_F(Thickness, ADisabledKnobIsNeverLit)
{
    int parent = fakeCreateWindow(500, 520);
    int window = vexiHorizontalSlider(parent, 10, 0, -10, 20, 0.5, recordUpdate);
    VEXIslider *s = sliderOf(window);
    const int knob = model::knobAt(0.5, 480);
    ASSERT_EQ(s->knob, knob);
    ASSERT_TRUE(fakeDeliverPassive(window, knob + 2, 10));
    ASSERT_EQ(s->lit, 1) << "the pointer must be on the knob";
    fakeDeliverDisplay(window);
    fakeClearCalls();
    ASSERT_EQ(vexiSetEnabled(window, 0), 1);
    EXPECT_EQ(s->lit, 0);
    EXPECT_EQ(redisplaysOf(window), 1);
    auto dim = [](Shade shade) {
        return Shade{model::dimmed(shade.red, 0), model::dimmed(shade.other, 1)};
    };
    const std::vector<Spot> face = {
        {knob - 8, 10, dim(kKnobFace), kKnobFaceLit, "the knob's face"},
        {(int)model::knobFirst(knob) + 1, 3, dim(kDark[0]), kDarkLit[0],
         "the knob's bottom strip, outermost"},
    };
    EXPECT_TRUE(framePaints(window, face, false));
    fakeClearCalls();
    ASSERT_TRUE(fakeDeliverPassive(window, knob - 8, 10));
    EXPECT_EQ(s->lit, 0);
    EXPECT_EQ(redisplaysOf(window), 0);
    fakeClearCalls();
    ASSERT_EQ(vexiSetEnabled(window, 0), 1);
    EXPECT_TRUE(logged().empty()) << "the same setting again";
    ASSERT_EQ(vexiSetEnabled(window, 7), 1);
    EXPECT_EQ(s->lit, 1);
    EXPECT_EQ(redisplaysOf(window), 1);
    EXPECT_TRUE(framePaints(window, {{knob - 8, 10, kKnobFaceLit, kKnobFaceLit, "the knob's face, lit"}},
                            false));
}

}  // namespace
