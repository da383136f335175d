// Slider drawing: the picture one frame's GL calls make, pixel by pixel at
// chosen spots, labels too, and the frames the drawing asks for.

#include "rig.h"

#include <algorithm>
#include <cmath>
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
// with one kind of primitive, the one a software rasterizer fills fastest:
// axis-aligned rectangles of one colour each, GL_QUADS, their colours
// given as bytes (which every rasterizer writes back as they are, where a
// float's rounding may differ between a rasterizer's paths). It hands GL
// whole-pixel corners under a 3/8-pixel shift, for which these rules hold
// on every conformant rasterizer: a rectangle fills columns x0 to x1 - 1
// and rows y0 to y1 - 1, corners in either order; a later one covers an
// earlier one; everything outside the window is clipped. The frame is
// what the buffer holds at the first glutSwapBuffers. Any other drawing
// call is a problem the test reports.
//
// Text: a glyph of the double's font (glutBitmapCharacter) is inked as
// a box from the raster position, its advance less one column wide and
// kGlyphRows rows high from its baseline (a space inks nothing), in the
// colour current at the last glRasterPos2i, then the raster position
// moves on by the advance; glBitmap moves it too. With the scissor test
// on only its box is drawn. glPushAttrib and glPopAttrib keep and put
// back the scissor test and box, the raster position and the colour.
const int kGlyphRows = 8;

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
    std::vector<Vertex> vertices;
    struct Text {
        bool scissor = false;
        long long box[4] = {0, 0, 0, 0};  // x, y, width, height
        long long x = 0, y = 0;            // raster position
        Colour colour;                     // raster colour
        Colour current;
    } text;
    std::vector<Text> pushed;
    auto ink = [&](long long x, long long y, const Colour &c) {
        if (!text.scissor || (x >= text.box[0] && x < text.box[0] + text.box[2] &&
                              y >= text.box[1] && y < text.box[1] + text.box[3]))
            paint(&p, x, y, c);
    };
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
            if ((GLenum)a[0] != GL_QUADS)
                p.problem = "glBegin(" + std::to_string((GLenum)a[0]) + ")";
            inside = true;
            vertices.clear();
        } else if (c.name == "glVertex2f") {
            if (!inside)
                p.problem = "a vertex outside glBegin and glEnd";
            vertices.push_back({pixelOf(a[0]), pixelOf(a[1]), current});
        } else if (c.name == "glEnd") {
            if (vertices.size() % 4 != 0)
                p.problem = "a quad short of its four vertices";
            for (size_t i = 0; i + 3 < vertices.size() && p.problem.empty(); i += 4)
                quad(&p, vertices[i], vertices[i + 1], vertices[i + 2], vertices[i + 3]);
            inside = false;
        } else if (c.name == "glutSwapBuffers") {
            p.shown = true;
        } else if (c.name == "glEnable" || c.name == "glDisable") {
            if ((GLenum)a[0] == GL_SCISSOR_TEST)
                text.scissor = c.name == "glEnable";
        } else if (c.name == "glScissor") {
            for (int i = 0; i < 4; i++)
                text.box[i] = (long long)a[(size_t)i];
        } else if (c.name == "glPushAttrib") {
            text.current = current;
            pushed.push_back(text);
        } else if (c.name == "glPopAttrib") {
            if (pushed.empty()) {
                p.problem = "glPopAttrib without glPushAttrib";
                break;
            }
            text = pushed.back();
            current = text.current;
            pushed.pop_back();
        } else if (c.name == "glRasterPos2i") {
            text.x = (long long)a[0];
            text.y = (long long)a[1];
            text.colour = current;
        } else if (c.name == "glBitmap") {
            if (a[0] != 0 || a[1] != 0)
                p.problem = "a glBitmap with pixels";
            text.x += (long long)a[4];
            text.y += (long long)a[5];
        } else if (c.name == "glutBitmapCharacter") {
            long long advance = a[0] == ' ' || a[0] == '.' ? 3 : 6;
            if (a[0] != ' ')
                for (long long y = text.y; y < text.y + kGlyphRows; y++)
                    for (long long x = text.x; x < text.x + advance - 1; x++)
                        ink(x, y, text.colour);
            text.x += advance;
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

// The double's font: 6 px a character, 3 a space or full stop; a glyph
// inks its advance less one column over kGlyphRows rows. "near 13.50" is
// 54 px: n e a r at 0, 6, 12, 18, the space at 24, 1 3 at 27, 33, the
// stop at 39, 5 0 at 42, 48 from the label's start.
const char *const kNear = "near 13.50";

// 480 x 20, the knob at 100 (columns 80 to 122): the whole label on the
// trough, from (480 - 54) / 2 = 213, baseline (20 - 8) / 2 = 6.
const std::vector<Spot> kLabelOnTroughSpots = {
    {213, 6, kLabelLight, kLabelLight, "n, first pixel"},
    {217, 13, kLabelLight, kLabelLight, "n, last pixel"},
    {218, 10, kTroughFace, kTroughFace, "between n and e"},
    {213, 5, kTroughFace, kTroughFace, "below the baseline"},
    {213, 14, kTroughFace, kTroughFace, "above the capitals"},
    {238, 10, kTroughFace, kTroughFace, "the space"},
    {253, 6, kLabelLight, kLabelLight, "the full stop"},
    {254, 6, kTroughFace, kTroughFace, "after the full stop"},
    {265, 13, kLabelLight, kLabelLight, "the last 0, last pixel"},
    {266, 10, kTroughFace, kTroughFace, "after the label"},
    {90, 10, kKnobFace, kKnobFace, "the knob, untouched"},
};

// The knob at 238 (columns 218 to 260) covers e to 5: there the label is
// dark on a one-pixel rim of the knob's face, lit or not.
const std::vector<Spot> kLabelAcrossKnobSpots = {
    {216, 10, kLabelLight, kLabelLight, "n, before the knob"},
    {218, 10, kKnobFace, kKnobFaceLit, "rim left of e on the knob's strip"},
    {219, 10, kLabelDark, kLabelDark, "e"},
    {221, 6, kLabelDark, kLabelDark, "e on the face"},
    {224, 10, kKnobFace, kKnobFaceLit, "rim between e and a"},
    {220, 14, kKnobFace, kKnobFaceLit, "rim above e"},
    {220, 15, kLight[1], kLight[1], "the knob's top strip above the rim"},
    {220, 5, kKnobFace, kKnobFaceLit, "rim below e"},
    {220, 4, kDark[1], kDarkLit[1], "the knob's bottom strip below it"},
    {236, 10, kKnobFace, kKnobFaceLit, "rim right of r over a grip line"},
    {237, 10, kKnobFace, kKnobFaceLit, "the knob's face in the space"},
    {238, 10, kGripDark, kGripDark, "a grip line in the space"},
    {240, 10, kLabelDark, kLabelDark, "1"},
    {241, 12, kLabelDark, kLabelDark, "1 over a dark grip line"},
    {259, 13, kLabelDark, kLabelDark, "5, last pixel"},
    {260, 10, kKnobFace, kKnobFaceLit, "rim right of 5 on the knob's strip"},
    {261, 10, kLabelLight, kLabelLight, "0, after the knob"},
};

// 60 x 20: the label does not fit in 60 - 2 x 5 and starts 2 px into the
// face, at 5; its last 0, from 53, is cut at the right bevel. The knob at
// 23 (columns 3 to 45) covers its start.
const std::vector<Spot> kLabelCutSpots = {
    {56, 10, kLabelLight, kLabelLight, "the last 0, where the face ends"},
    {57, 10, kLight[2], kLight[2], "the trough's right strip, innermost"},
    {58, 13, kLight[1], kLight[1], "the trough's right strip, middle"},
    {59, 6, kLight[0], kLight[0], "the trough's right strip, outermost"},
    {5, 10, kLabelDark, kLabelDark, "n, on the knob"},
    {4, 10, kKnobFace, kKnobFace, "rim left of n"},
    {3, 10, kLight[0], kLight[0], "the knob's left strip, outermost"},
    {2, 10, kDark[2], kDark[2], "the trough's left strip, innermost"},
    {47, 10, kLabelLight, kLabelLight, "5, after the knob"},
};

// 480 x 7: a face one row high, row 3; the label's baseline at 0.
const std::vector<Spot> kLabelThinSpots = {
    {213, 3, kLabelLight, kLabelLight, "n in the one row of the face"},
    {213, 2, kLight[2], kLight[2], "the trough's bottom strip, innermost"},
    {213, 4, kDark[2], kDark[2], "the trough's top strip, innermost"},
};

// 20 x 480, one character a line: a stack (3 - 1) x 11 + 8 = 30 px high,
// its top 225 px below the top: baselines 247, 236, 225; 0 and 5 at
// (20 - 6) / 2 = 7, the stop at (20 - 3) / 2 = 8. The knob at 100.
const std::vector<Spot> kLabelVerticalSpots = {
    {7, 247, kLabelLight, kLabelLight, "0, first pixel"},
    {11, 254, kLabelLight, kLabelLight, "0, last pixel"},
    {12, 250, kTroughFace, kTroughFace, "right of 0"},
    {6, 250, kTroughFace, kTroughFace, "left of 0"},
    {7, 255, kTroughFace, kTroughFace, "above 0"},
    {8, 236, kLabelLight, kLabelLight, "the stop, first pixel"},
    {9, 243, kLabelLight, kLabelLight, "the stop, last pixel"},
    {10, 240, kTroughFace, kTroughFace, "right of the stop"},
    {7, 233, kTroughFace, kTroughFace, "between the lines"},
    {7, 225, kLabelLight, kLabelLight, "5, first pixel"},
    {11, 232, kLabelLight, kLabelLight, "5, last pixel"},
    {7, 224, kTroughFace, kTroughFace, "below 5"},
};

// The same with the knob at 240 (rows 220 to 262) over all of it.
const std::vector<Spot> kLabelVerticalAcrossSpots = {
    {7, 247, kLabelDark, kLabelDark, "0"},
    {6, 250, kKnobFace, kKnobFaceLit, "rim left of 0"},
    {7, 246, kKnobFace, kKnobFaceLit, "rim below 0"},
    {10, 240, kKnobFace, kKnobFaceLit, "rim right of the stop on a grip line"},
    {9, 240, kLabelDark, kLabelDark, "the stop on a grip line"},
    {7, 225, kLabelDark, kLabelDark, "5"},
};

// 20 x 60, eight lines do not fit: the first 5 px below the top (baseline
// 47), the fifth at 3 cut at the bottom bevel, the rest below it. The
// knob at 23 (rows 3 to 45) covers all but the first.
const std::vector<Spot> kLabelVerticalCutSpots = {
    {7, 54, kLabelLight, kLabelLight, "a, last row"},
    {7, 55, kTroughFace, kTroughFace, "above a"},
    {7, 47, kLabelLight, kLabelLight, "a, first row"},
    {7, 46, kTroughFace, kTroughFace, "below a, off the knob"},
    {7, 36, kLabelDark, kLabelDark, "b, on the knob"},
    {7, 3, kLabelDark, kLabelDark, "e, in the face's first row"},
    {7, 2, kLight[2], kLight[2], "the trough's bottom strip, innermost"},
    {7, 0, kLight[0], kLight[0], "the trough's bottom strip, outermost"},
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
    LabelCase{"CutAtTheBevel", 0, 10, 0, 60, 20, -1, 0, kNear, &kLabelCutSpots},
    LabelCase{"Thin", 0, 10, 0, -10, 7, 100, 0, kNear, &kLabelThinSpots},
    LabelCase{"Vertical", 1, -1, 30, 20, -10, 100, 0, "0.5", &kLabelVerticalSpots},
    LabelCase{"VerticalAcrossTheKnob", 1, -1, 30, 20, -10, 240, 0, "0.5",
              &kLabelVerticalAcrossSpots},
    LabelCase{"VerticalAcrossTheKnobLit", 1, -1, 30, 20, -10, 240, 1, "0.5",
              &kLabelVerticalAcrossSpots},
    LabelCase{"VerticalCutAtTheBevel", 1, 0, 0, 20, 60, -1, 0, "abcdefgh",
              &kLabelVerticalCutSpots}),
    [](const auto &info) { return std::string(info.param.name); });

// The calls that draw a label, none of which a slider without one makes.
const std::vector<std::string> kLabelCalls = {
    "glPushAttrib", "glPopAttrib",       "glEnable",        "glScissor",
    "glRasterPos2i", "glBitmap",         "glutBitmapWidth", "glutBitmapCharacter",
};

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
    auto frame = [](int window) {
        fakeClearCalls();
        fakeDeliverDisplay(window);
        std::vector<Call> calls = logged();
        for (Call &c : calls)
            c.window = -1;
        return calls;
    };
    std::vector<Call> want = frame(plain);
    EXPECT_EQ(frame(removed), want);
    EXPECT_EQ(frame(six), frame(sixPlain));
    for (const std::string &name : kLabelCalls)
        EXPECT_EQ(countNamed(name), 0) << name;
}

// A label leaves the frame's other calls as they are and asks for no
// other frame: its own come in one block after the knob, before the swap.
TEST_F(Thickness, LabelCallsComeAfterTheKnob)
{
    int parent = fakeCreateWindow(500, 520);
    int plain = vexiVerticalSlider(parent, 0, 0, 20, 300, 0.5, recordUpdate);
    int labelled = vexiVerticalSlider(parent, 30, 0, 20, 300, 0.5, recordUpdate);
    vexiSetLabel(labelled, kNear);
    auto frame = [](int window) {
        fakeClearCalls();
        fakeDeliverDisplay(window);
        std::vector<Call> calls = logged();
        for (Call &c : calls)
            c.window = -1;
        return calls;
    };
    std::vector<Call> want = frame(plain);
    std::vector<Call> seen = frame(labelled);
    size_t first = 0;
    while (first < seen.size() && seen[first].name != "glPushAttrib")
        first++;
    size_t last = first;
    while (last < seen.size() && seen[last].name != "glPopAttrib")
        last++;
    ASSERT_LT(last, seen.size()) << "no label drawn";
    std::vector<Call> rest(seen.begin(), seen.begin() + (long)first);
    rest.insert(rest.end(), seen.begin() + (long)last + 1, seen.end());
    for (size_t i = 0; i < rest.size(); i++)
        if (rest[i].name == "glutSetWindow")
            rest[i].args = want[i].args;  // the parent, named by id
    EXPECT_EQ(rest, want);
    ASSERT_LT(first, want.size());
    EXPECT_EQ(want[first].name, "glutSwapBuffers");
}

// ---- a disabled slider ----

// What each shade is drawn as while the slider is disabled: half its
// distance from the light grey (184, 168, 168), rounded toward it. The lit
// shades have none: a disabled knob is never lit.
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
    ASSERT_EQ(s->knob, 238);
    ASSERT_TRUE(fakeDeliverPassive(window, 240, 10));
    ASSERT_EQ(s->lit, 1) << "the pointer must be on the knob";
    fakeDeliverDisplay(window);
    fakeClearCalls();
    ASSERT_EQ(vexiSetEnabled(window, 0), 1);
    EXPECT_EQ(s->lit, 0);
    EXPECT_EQ(redisplaysOf(window), 1);
    const std::vector<Spot> face = {
        {230, 10, {166, 148}, {185, 166}, "the knob's face"},
        {219, 3, {127, 110}, {108, 89}, "the knob's bottom strip, outermost"},
    };
    EXPECT_TRUE(framePaints(window, face, false));
    fakeClearCalls();
    ASSERT_TRUE(fakeDeliverPassive(window, 230, 10));
    EXPECT_EQ(s->lit, 0);
    EXPECT_EQ(redisplaysOf(window), 0);
    fakeClearCalls();
    ASSERT_EQ(vexiSetEnabled(window, 0), 1);
    EXPECT_TRUE(logged().empty()) << "the same setting again";
    ASSERT_EQ(vexiSetEnabled(window, 7), 1);
    EXPECT_EQ(s->lit, 1);
    EXPECT_EQ(redisplaysOf(window), 1);
    EXPECT_TRUE(framePaints(window, {{230, 10, kKnobFaceLit, kKnobFaceLit, "the knob's face, lit"}},
                            false));
}

}  // namespace
