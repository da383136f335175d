// The box-grid viewer under real input: printed lines, the three sliders,
// the picture of the five boxes as the sliders move them, keys.
//
// Window 500 x 520. The scene's viewport is its bottom 500 x 500 pixels,
// X rows 20 to 519; the three sliders cover rows 0 to 59 of columns 10 to
// 489, so the scene is judged on rows 60 to 519 only.
//
// Projection (eye coordinates, y up, the eye looking down -z): the near
// plane lies at 9 and is 10 x 10 units wide over 500 px, so a point
// (x, y, z) lands at window pixel coordinates
//     X = 250 + 450 x / -z,    Y = 270 - 450 y / -z
// (continuous, y down; pixel (c, r) covers [c, c + 1) x [r, r + 1)). One
// unit at the grid's depth, z = -10, is 45 px. Cell (i, j) is centred on
// (-4 + 2j, 4 - 2i, -10), at pixel (70 + 90 j, 90 + 90 i).
//
// Inside a slider's own sub-window (480 x 20, X rows top-down): the knob
// at `knob` is drawn as the model has it (rig.h), rows 3 to 16; its face
// over columns knob - 17 to knob + 19, rows 6 to 13, cut by the grip
// lines at columns knob - 3 to knob + 4; the trough's face over columns 3
// to 476, rows 3 to 16, where the knob leaves it. A knob's fraction is
// the model's.

#include "rig.h"

#include <math.h>
#include <stdio.h>

#include <algorithm>
#include <sstream>

namespace {

// ---- numbers of the program ----

const int kWidth = 500, kHeight = 520;
const int kSceneTop = 60;          // first X row below the three sliders
const int kSliderLength = 480;     // px, each slider at 500 x 520
// The knob's travel at that length, and the knob of fraction 0.5.
const int kKnobStart = e2e::kTrackStart, kKnobEnd = kSliderLength - e2e::kTrackEnd;
const int kKnobAtHalf = e2e::knobAt(0.5, kSliderLength);
const double kUnit = 45;           // px per unit at the grid's depth
const double kSquareTolerance = 2; // px, on a measured edge of a square
const double kInkRadius = 2;       // px, a drawn line's pixels from the ideal

const e2e::Rgb kWhite = {255, 255, 255};             // scene clear colour
const e2e::Rgb kGreen = e2e::rgb(0, 1, 0);           // box lines
const e2e::Rgb kKnobFace = e2e::rgb(0.575, 0.5, 0.5);
const e2e::Rgb kKnobFaceLit = e2e::rgb(0.725, 0.65, 0.65);
const e2e::Rgb kTroughFace = e2e::rgb(0.475, 0.3, 0.3);

// The five cells that hold a box, in drawing order.
const int kBoxes[5][2] = {{0, 0}, {0, 4}, {2, 2}, {4, 0}, {4, 4}};

bool holdsBox(int i, int j)
{
    for (const auto &b : kBoxes)
        if (b[0] == i && b[1] == j)
            return true;
    return false;
}

double cellX(int j) { return 250 + kUnit * (-4 + 2 * j); }  // px, centre
double cellY(int i) { return 270 - kUnit * (4 - 2 * i); }

double fractionOf(int knob) { return e2e::knobFraction(knob, kSliderLength); }

// One page step forward at the sliders' length, by the model.
int pagedForward(int knob) { return e2e::pagedKnob(knob, +1, kSliderLength); }

// slider is 0, 1 or 2; the program names them slider1 to slider3.
std::string sliderLine(int slider, double value)
{
    char line[80];
    snprintf(line, sizeof line, "We got a \"slider%d(%f)\" event", slider + 1, value);
    return line;
}

// X row through the middle of a slider, in the top-level window.
int sliderRow(int slider) { return 20 * slider + 10; }

bool isGreen(const e2e::Rgb &c) { return e2e::near(c, kGreen, 1); }

// ---- the expected picture ----

// The fractions of the three sliders.
struct Values {
    double depth = 0.5, turnY = 0.5, turnX = 0.5;
};

std::string describe(const Values &v)
{
    char s[120];
    snprintf(s, sizeof s, "sliders at %.6f, %.6f, %.6f", v.depth, v.turnY, v.turnX);
    return s;
}

// One box edge projected into window pixels.
struct Segment {
    double x0, y0, x1, y1;
    int box;  // index into kBoxes
};

// The 60 edges of the five wire boxes. A box is the unit cube with its
// front face at z 0 of its cell, stretched to 2000 x depth along -z, turned
// about the cell's X axis by (0.5 - turnX) x 180 degrees, then about its Y
// axis by (0.5 - turnY) x 180 degrees, both through the front face's
// centre. No turn brings a box near the near or far plane, so only the
// viewport's sides clip it.
std::vector<Segment> boxEdges(const Values &v)
{
    const double toRadians = M_PI / 180;
    double depth = 2000 * v.depth;
    double ay = (0.5 - v.turnY) * 180 * toRadians;
    double ax = (0.5 - v.turnX) * 180 * toRadians;
    std::vector<Segment> edges;
    for (int b = 0; b < 5; b++) {
        double cx = -4 + 2 * kBoxes[b][1], cy = 4 - 2 * kBoxes[b][0], cz = -10;
        double px[8], py[8];
        for (int k = 0; k < 8; k++) {
            double x = (k & 1) ? 0.5 : -0.5;
            double y = (k & 2) ? 0.5 : -0.5;
            double z = (k & 4) ? -depth : 0;
            double y1 = y * cos(ax) - z * sin(ax), z1 = y * sin(ax) + z * cos(ax);
            double x2 = x * cos(ay) + z1 * sin(ay), z2 = -x * sin(ay) + z1 * cos(ay);
            double ex = cx + x2, ey = cy + y1, ez = cz + z2;
            px[k] = 250 + 450 * ex / -ez;
            py[k] = 270 - 450 * ey / -ez;
        }
        for (int k = 0; k < 8; k++)
            for (int bit = 1; bit < 8; bit <<= 1)
                if (!(k & bit))
                    edges.push_back({px[k], py[k], px[k | bit], py[k | bit], b});
    }
    return edges;
}

double distanceTo(const Segment &s, double x, double y)
{
    double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
    double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((x - s.x0) * dx + (y - s.y0) * dy) / length2 : 0;
    t = std::max(0.0, std::min(1.0, t));
    double ex = s.x0 + t * dx - x, ey = s.y0 + t * dy - y;
    return sqrt(ex * ex + ey * ey);
}

// The part of a segment inside [left, right] x [top, bottom]; false if none
// (Liang-Barsky).
bool clip(const Segment &s, double left, double top, double right, double bottom,
          Segment *out)
{
    double t0 = 0, t1 = 1;
    double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x0 - left, right - s.x0, s.y0 - top, bottom - s.y0};
    for (int k = 0; k < 4; k++) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    *out = {s.x0 + t0 * dx, s.y0 + t0 * dy, s.x0 + t1 * dx, s.y0 + t1 * dy, s.box};
    return true;
}

std::string boxName(int b)
{
    return "box (" + std::to_string(kBoxes[b][0]) + ", " + std::to_string(kBoxes[b][1]) +
           ")";
}

std::string point(double x, double y)
{
    char s[64];
    snprintf(s, sizeof s, "(%.1f, %.1f)", x, y);
    return s;
}

// The scene (X rows 60 to 519) shows exactly the boxes of these values:
// every edge has green pixels within kInkRadius all along its visible part,
// every green pixel lies within kInkRadius + 0.5 of some edge, and every
// other pixel is white.
::testing::AssertionResult showsBoxes(const e2e::Image &image, const Values &v)
{
    std::vector<Segment> edges = boxEdges(v);
    std::ostringstream faults;
    int misses = 0, strays = 0, others = 0;

    for (const Segment &edge : edges) {
        Segment seen;
        // One pixel in from the window's sides, kInkRadius + 1 below the
        // sliders, so that every sample's neighbourhood is on the scene.
        if (!clip(edge, 1, kSceneTop + kInkRadius + 1, kWidth - 1, kHeight - 1, &seen))
            continue;
        double length = hypot(seen.x1 - seen.x0, seen.y1 - seen.y0);
        int steps = std::max(1, (int)ceil(length));
        for (int k = 0; k <= steps; k++) {
            double sx = seen.x0 + (seen.x1 - seen.x0) * k / steps;
            double sy = seen.y0 + (seen.y1 - seen.y0) * k / steps;
            bool found = false;
            for (int r = (int)ceil(sy - kInkRadius - 0.5);
                 !found && r <= (int)floor(sy + kInkRadius - 0.5); r++)
                for (int c = (int)ceil(sx - kInkRadius - 0.5);
                     !found && c <= (int)floor(sx + kInkRadius - 0.5); c++)
                    found = image.contains(c, r) && isGreen(image.at(c, r));
            if (!found && misses++ < 5)
                faults << "\n  no green within " << kInkRadius << " px of "
                       << point(sx, sy) << " on an edge of " << boxName(edge.box)
                       << " from " << point(edge.x0, edge.y0) << " to "
                       << point(edge.x1, edge.y1);
            if (!found)
                break;  // one report per edge
        }
    }
    for (int r = kSceneTop; r < kHeight; r++) {
        for (int c = 0; c < kWidth; c++) {
            e2e::Rgb colour = image.at(c, r);
            if (isGreen(colour)) {
                double nearest = 1e9;
                for (const Segment &edge : edges)
                    nearest = std::min(nearest, distanceTo(edge, c + 0.5, r + 0.5));
                if (nearest > kInkRadius + 0.5 && strays++ < 5)
                    faults << "\n  green pixel (" << c << ", " << r << ") lies "
                           << nearest << " px from every box edge";
            } else if (!e2e::near(colour, kWhite, 1) && others++ < 5) {
                faults << "\n  pixel (" << c << ", " << r << ") is "
                       << e2e::describe(colour) << ", neither box "
                       << e2e::describe(kGreen) << " nor background "
                       << e2e::describe(kWhite) << " +-1";
            }
        }
    }
    if (misses + strays + others == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << image.source << " with " << describe(v) << ": " << misses
           << " edges not drawn, " << strays << " stray green pixels, " << others
           << " pixels of other colours" << faults.str();
}

// ---- probes around a box ----

enum Side { kLeft = 1, kRight = 2, kUp = 4, kDown = 8 };

const struct {
    Side side;
    const char *name;
} kSides[] = {{kLeft, "left"}, {kRight, "right"}, {kUp, "up"}, {kDown, "down"}};

// A strip 10 px deep and 51 across, 35 to 45 px from the cell's centre on
// one side: clear of the 45-px front square, crossed by anything that
// reaches out of the cell on that side.
e2e::Rect probe(int i, int j, Side side)
{
    int x = (int)cellX(j), y = (int)cellY(i);
    switch (side) {
    case kLeft: return {x - 45, y - 25, 11, 51};
    case kRight: return {x + 35, y - 25, 11, 51};
    case kUp: return {x - 25, y - 45, 51, 11};
    default: return {x - 25, y + 35, 51, 11};
    }
}

bool visible(const e2e::Rect &r)
{
    return r.x >= 0 && r.y >= kSceneTop && r.x + r.width <= kWidth &&
           r.y + r.height <= kHeight;
}

int greenIn(const e2e::Image &image, const e2e::Rect &r)
{
    int n = 0;
    for (int y = r.y; y < r.y + r.height; y++)
        for (int x = r.x; x < r.x + r.width; x++)
            n += isGreen(image.at(x, y));
    return n;
}

// Where the boxes reach out of their cells, as seen from each box.
enum class Reach {
    None,          // nowhere: flat boxes
    TowardCentre,  // unturned and deep: the corner boxes toward the centre
    Left, Right, Up, Down,
    Unjudged,      // turned both ways; only the whole picture is judged
};

int sidesOf(Reach reach, int i, int j)
{
    switch (reach) {
    case Reach::TowardCentre:
        if (i == 2)
            return 0;
        return (j == 0 ? kRight : kLeft) | (i == 0 ? kDown : kUp);
    case Reach::Left: return kLeft;
    case Reach::Right: return kRight;
    case Reach::Up: return kUp;
    case Reach::Down: return kDown;
    default: return 0;
    }
}

// Each box shows green in the probes on the sides it reaches to. The
// centre box, which no other box crosses, shows white in the others; so
// does every probe of a flat picture.
::testing::AssertionResult reachesOut(const e2e::Image &image, Reach reach)
{
    if (reach == Reach::Unjudged)
        return ::testing::AssertionSuccess();
    std::ostringstream faults;
    for (const auto &box : kBoxes) {
        int i = box[0], j = box[1];
        int sides = sidesOf(reach, i, j);
        for (const auto &s : kSides) {
            e2e::Rect r = probe(i, j, s.side);
            if (!visible(r))
                continue;
            int green = greenIn(image, r);
            bool wanted = sides & s.side;
            bool judged = wanted || (i == 2 && j == 2) || reach == Reach::None;
            if (judged && wanted != (green > 0))
                faults << "\n  box (" << i << ", " << j << "), " << s.name << ": "
                       << green << " green pixels in " << e2e::describe(r)
                       << (wanted ? ", wanted some" : ", wanted none");
        }
    }
    if (faults.str().empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << image.source << faults.str();
}

// ---- front squares ----

// The column (vertical) or row of the strongest straight green line near
// at, along [from, to): its pixel-centre coordinate and how many of the
// pixels along it are green.
struct LineFound {
    double at = 0;
    int green = 0, of = 0;
};

LineFound strongestLine(const e2e::Image &image, bool vertical, double at, int from,
                        int to)
{
    LineFound best;
    best.of = to - from;
    for (int p = (int)at - 4; p <= (int)at + 4; p++) {
        int n = 0;
        for (int q = from; q < to; q++)
            n += isGreen(vertical ? image.at(p, q) : image.at(q, p));
        if (n > best.green) {
            best.green = n;
            best.at = p + 0.5;
        }
    }
    return best;
}

// Cell (i, j) shows a front square 45 px wide, centred on the cell: its four
// edges are straight green lines, each within kSquareTolerance of its
// place, over their length less 6 px at each corner (where other edges
// meet them).
::testing::AssertionResult showsFrontSquare(const e2e::Image &image, int i, int j)
{
    double cx = cellX(j), cy = cellY(i), half = kUnit / 2;
    struct Edge {
        const char *name;
        bool vertical;
        double want;
    } edges[] = {
        {"left", true, cx - half},
        {"right", true, cx + half},
        {"top", false, cy - half},
        {"bottom", false, cy + half},
    };
    double seen[4];
    std::ostringstream faults;
    for (int e = 0; e < 4; e++) {
        const Edge &edge = edges[e];
        double across = edge.vertical ? cy : cx;
        int from = (int)(across - half) + 6, to = (int)(across + half) - 6;
        LineFound line = strongestLine(image, edge.vertical, edge.want, from, to);
        seen[e] = line.at;
        if (line.green < line.of || fabs(line.at - edge.want) > kSquareTolerance)
            faults << "\n  " << edge.name << " edge: strongest line at " << line.at
                   << " with " << line.green << " of " << line.of
                   << " pixels green; wanted a whole line at " << edge.want << " +-"
                   << kSquareTolerance;
    }
    double width = seen[1] - seen[0], height = seen[3] - seen[2];
    if (fabs(width - kUnit) > kSquareTolerance || fabs(height - kUnit) > kSquareTolerance)
        faults << "\n  square " << width << " x " << height << " px, wanted " << kUnit
               << " +-" << kSquareTolerance;
    if (faults.str().empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << image.source << ", cell (" << i << ", " << j << ") centred on "
           << point(cx, cy) << ":" << faults.str();
}

// Cell (i, j) shows no front square: along none of its four edges is more
// than half a line green.
::testing::AssertionResult showsNoFrontSquare(const e2e::Image &image, int i, int j)
{
    double cx = cellX(j), cy = cellY(i), half = kUnit / 2;
    const struct {
        bool vertical;
        double want, across;
    } edges[] = {
        {true, cx - half, cy}, {true, cx + half, cy},
        {false, cy - half, cx}, {false, cy + half, cx},
    };
    for (const auto &edge : edges) {
        int from = (int)(edge.across - half) + 6, to = (int)(edge.across + half) - 6;
        LineFound line = strongestLine(image, edge.vertical, edge.want, from, to);
        if (2 * line.green > line.of)
            return ::testing::AssertionFailure()
                   << image.source << ", empty cell (" << i << ", " << j << "): a "
                   << (edge.vertical ? "column" : "row") << " at " << line.at
                   << " has " << line.green << " of " << line.of << " pixels green";
    }
    return ::testing::AssertionSuccess();
}

// ---- a slider's knob ----

// The knob in a slider's picture, found by its face along row 9 (unlit or
// lit); -1 if the row shows no knob face of 14 px before the grips.
int knobIn(const e2e::Image &image, bool *lit = nullptr)
{
    const int row = 9;
    for (int x = 0; x < image.width; x++) {
        e2e::Rgb c = image.at(x, row);
        bool unlitFace = e2e::near(c, kKnobFace, 1), litFace = e2e::near(c, kKnobFaceLit, 1);
        if (!unlitFace && !litFace)
            continue;
        e2e::Rgb face = unlitFace ? kKnobFace : kKnobFaceLit;
        for (int k = x; k < x + 14; k++)
            if (k >= image.width || !e2e::near(image.at(k, row), face, 1))
                return -1;
        if (lit)
            *lit = litFace;
        return x + 17;
    }
    return -1;
}

// The knob, unlit, at knob: its face where the grips leave it, the
// trough's face on both sides.
::testing::AssertionResult showsKnobAt(const e2e::Image &image, int knob)
{
    bool lit = false;
    int seen = knobIn(image, &lit);
    if (seen != knob)
        return ::testing::AssertionFailure()
               << image.source << ": knob found at " << seen << " (-1: none), wanted "
               << knob << "; screenshot " << e2e::saveArtifact(image, "knob");
    if (lit)
        return ::testing::AssertionFailure()
               << image.source << ": knob at " << knob << " is lit; screenshot "
               << e2e::saveArtifact(image, "knob");
    const struct {
        e2e::Rect region;
        e2e::Rgb colour;
    } parts[] = {
        {{knob - 17, 6, 14, 8}, kKnobFace},             // face before the grips
        {{knob + 5, 6, 15, 8}, kKnobFace},              // face after them
        // the trough before the knob and after it
        {{3, 3, knob - e2e::kKnobBefore - 3, 14}, kTroughFace},
        {{knob - e2e::kKnobBefore + e2e::kKnobLength, 3,
          kSliderLength - 3 - (knob - e2e::kKnobBefore + e2e::kKnobLength), 14},
         kTroughFace},
    };
    for (const auto &part : parts) {
        if (part.region.width <= 0)
            continue;
        ::testing::AssertionResult r = e2e::regionIs(image, part.region, part.colour);
        if (!r)
            return r;
    }
    return ::testing::AssertionSuccess();
}

// ---- the fixture ----

class BoxGrid : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(e2e::launch(&app, BOX_GRID, {}, &error)) << error;
        sliders = e2e::subWindows(app.dpy, app.window);
        ASSERT_EQ(3u, sliders.size()) << "three slider sub-windows";
    }

    // The next line the program prints, or a note that none came.
    std::string nextLine(e2e::Line *line = nullptr)
    {
        e2e::Line l;
        if (!app.program.nextLine(&l, e2e::kTimeout))
            return "(no line within " + std::to_string((int)e2e::kTimeout) +
                   " s; the program " + app.program.describeExit() + ")";
        if (line)
            *line = l;
        return l.text;
    }

    // Off the window: the knob the pointer left is drawn unlit again.
    void parkPointer() { ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, 600, 300)); }

    // Waits for slider's knob to show unlit at knob, then checks it.
    void expectKnob(int slider, int knob)
    {
        e2e::Image image;
        e2e::waitImage(app.dpy, sliders[slider], e2e::Rect(),
                       [&](const e2e::Image &i) { return (bool)showsKnobAt(i, knob); },
                       &image, e2e::kTimeout);
        EXPECT_TRUE(showsKnobAt(image, knob)) << "slider " << slider + 1;
    }

    // Waits for the scene to show the boxes of v, then checks it and where
    // the boxes reach; a screenshot on failure.
    e2e::Image expectBoxes(const Values &v, Reach reach, const std::string &what)
    {
        e2e::Image image;
        e2e::waitImage(app.dpy, app.window, e2e::Rect(),
                       [&](const e2e::Image &i) { return (bool)showsBoxes(i, v); },
                       &image, e2e::kTimeout);
        ::testing::AssertionResult boxes = showsBoxes(image, v);
        ::testing::AssertionResult reaching = reachesOut(image, reach);
        if (!boxes || !reaching) {
            std::string shot = e2e::saveArtifact(image, what);
            EXPECT_TRUE(boxes) << what << "; screenshot " << shot;
            EXPECT_TRUE(reaching) << what << "; screenshot " << shot;
        }
        return image;
    }

    // Presses on slider's knob, at the knob of fraction 0.5 it was made
    // with, moves the pointer along the slider to each x of path in turn
    // (the slider's own pixels), waiting for the line of each knobs[k],
    // and releases. Each motion waits for its line, so no two motions are
    // merged. The press moves nothing: it reports 0.5, not the 215 / 431
    // its knob's pixel reads back.
    void drag(int slider, const std::vector<int> &path, const std::vector<int> &knobs)
    {
        int y = sliderRow(slider);
        ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, 10 + kKnobAtHalf, y));
        e2e::pressButton(app.dpy, 1);
        EXPECT_EQ(sliderLine(slider, 0.5), nextLine()) << "press";
        for (size_t k = 0; k < path.size(); k++) {
            ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, 10 + path[k], y));
            EXPECT_EQ(sliderLine(slider, fractionOf(knobs[k])), nextLine())
                << "motion to " << path[k];
        }
        e2e::releaseButton(app.dpy, 1);
        parkPointer();
    }

    e2e::App app;
    std::vector<Window> sliders;  // first, second, third
};

TEST_F(BoxGrid, OpensWithTheReshapeLineAndThreeSlidersAtTheMiddle)
{
    std::vector<e2e::Line> lines = app.program.lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(e2e::reshapeLine(500, 520), lines[0].text);

    e2e::Rect top;
    ASSERT_TRUE(e2e::windowRect(app.dpy, app.window, &top));
    EXPECT_EQ(kWidth, top.width);
    EXPECT_EQ(kHeight, top.height);

    for (int s = 0; s < 3; s++) {
        SCOPED_TRACE("slider " + std::to_string(s + 1));
        e2e::Rect want{10, 20 * s, kSliderLength, 20}, seen;
        EXPECT_TRUE(e2e::waitRect(app.dpy, sliders[s], want, e2e::kTimeout, &seen))
            << "sub-window is " << e2e::describe(seen) << ", wanted "
            << e2e::describe(want);
        expectKnob(s, kKnobAtHalf);
    }

    EXPECT_TRUE(app.program.quietFor(0.2)) << app.program.transcript();
    EXPECT_TRUE(app.program.errorLines().empty()) << app.program.transcript();
}

// Five unturned boxes 1000 deep: each front square at its cell, the
// receding edges running almost to the centre; no square elsewhere.
TEST_F(BoxGrid, StartsWithFiveFrontSquaresAtTheirCells)
{
    e2e::Image image = expectBoxes(Values(), Reach::TowardCentre, "start");
    std::string shot;
    for (int i = 0; i < 5; i++) {
        for (int j = 0; j < 5; j++) {
            SCOPED_TRACE("cell (" + std::to_string(i) + ", " + std::to_string(j) + ")");
            if (holdsBox(i, j)) {
                ::testing::AssertionResult square = showsFrontSquare(image, i, j);
                if (!square && shot.empty())
                    shot = e2e::saveArtifact(image, "squares");
                EXPECT_TRUE(square) << "; screenshot " << shot;
                continue;
            }
            EXPECT_TRUE(showsNoFrontSquare(image, i, j));
            // Cells off the two diagonals are crossed by no receding edge.
            if (i != j && i + j != 4) {
                int x = (int)cellX(j) - 25, y = (int)cellY(i) - 25;
                EXPECT_TRUE(e2e::regionIs(image, {x, y, 51, 51}, kWhite));
            }
        }
    }
}

// Dragging one knob to a place; the scene then shows the boxes of the new
// fractions.
struct Drag {
    int slider;
    std::vector<int> path;   // pointer x after the press at 238, slider px
    std::vector<int> knobs;  // knob after each motion
};

struct Pose {
    const char *name;
    std::vector<Drag> drags;
    Reach reach;
};

void PrintTo(const Pose &pose, std::ostream *os) { *os << pose.name; }

const Pose poses[] = {
    // depth 0, far plane 11: flat front squares
    {"Flat", {{0, {100, 10}, {100, kKnobStart}}}, Reach::None},
    // depth 2000, far plane 2011: edges to the vanishing point
    {"Deepest", {{0, {300, 470}, {300, kKnobEnd}}}, Reach::TowardCentre},
    // depth 2000 x 2 / 431, about 9.3: small back faces well apart
    {"Shallow", {{0, {100, 10, 12}, {100, kKnobStart, 25}}}, Reach::TowardCentre},
    // +90 degrees about Y
    {"TurnedLeft", {{1, {100, 10}, {100, kKnobStart}}}, Reach::Left},
    // -90 degrees about Y
    {"TurnedRight", {{1, {300, 470}, {300, kKnobEnd}}}, Reach::Right},
    // +90 degrees about X
    {"TurnedUp", {{2, {100, 10}, {100, kKnobStart}}}, Reach::Up},
    // -90 degrees about X
    {"TurnedDown", {{2, {300, 470}, {300, kKnobEnd}}}, Reach::Down},
    // about 42 degrees about X, then about Y, in that order, box by box
    {"TurnedBothWays", {{1, {138}, {138}}, {2, {138}, {138}}}, Reach::Unjudged},
};

class BoxGridPose : public BoxGrid, public ::testing::WithParamInterface<Pose> {};

TEST_P(BoxGridPose, SlidersSetDepthAndTurns)
{
    const Pose &pose = GetParam();
    expectBoxes(Values(), Reach::TowardCentre, "start");
    int knob[3] = {kKnobAtHalf, kKnobAtHalf, kKnobAtHalf};
    for (const Drag &d : pose.drags) {
        SCOPED_TRACE("slider " + std::to_string(d.slider + 1));
        drag(d.slider, d.path, d.knobs);
        knob[d.slider] = d.knobs.back();
    }
    // A slider not moved yet leaves its value at 0.5, not at its knob's
    // 215 / 431: visible at depth 2000.
    Values v;
    double *value[3] = {&v.depth, &v.turnY, &v.turnX};
    for (const Drag &d : pose.drags)
        *value[d.slider] = fractionOf(knob[d.slider]);
    expectBoxes(v, pose.reach, pose.name);
    for (int s = 0; s < 3; s++)
        expectKnob(s, knob[s]);
    EXPECT_TRUE(app.program.quietFor(0.2)) << "a release prints nothing\n"
                                           << app.program.transcript();
}

INSTANTIATE_TEST_SUITE_P(Poses, BoxGridPose, ::testing::ValuesIn(poses),
                         [](const ::testing::TestParamInfo<Pose> &info) {
                             return std::string(info.param.name);
                         });

// Each slider prints its own line, with the fraction of its knob, and
// moves its own knob only; a wheel notch up pages it forward and the scene
// follows at once.
class BoxGridSlider : public BoxGrid, public ::testing::WithParamInterface<int> {};

TEST_P(BoxGridSlider, PrintsItsOwnLineAndMovesItsOwnKnob)
{
    const int slider = GetParam();
    const int dragged = kKnobAtHalf - 100;
    drag(slider, {dragged}, {dragged});
    int knob[3] = {kKnobAtHalf, kKnobAtHalf, kKnobAtHalf};
    knob[slider] = dragged;
    for (int s = 0; s < 3; s++)
        expectKnob(s, knob[s]);
    Values v;
    double *value[3] = {&v.depth, &v.turnY, &v.turnX};
    *value[slider] = fractionOf(dragged);
    expectBoxes(v, Reach::Unjudged, "dragged");

    // X button 4 is the wheel turned up; the knob has room to go.
    ASSERT_GT(pagedForward(dragged), dragged) << "the notch must move the knob";
    ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, 10 + 400, sliderRow(slider)));
    e2e::clickButton(app.dpy, 4);
    knob[slider] = pagedForward(dragged);
    EXPECT_EQ(sliderLine(slider, fractionOf(knob[slider])), nextLine()) << "wheel";
    parkPointer();
    for (int s = 0; s < 3; s++)
        expectKnob(s, knob[s]);
    *value[slider] = fractionOf(knob[slider]);
    expectBoxes(v, Reach::Unjudged, "wheeled");
    EXPECT_TRUE(app.program.quietFor(0.2)) << app.program.transcript();
}

INSTANTIATE_TEST_SUITE_P(Sliders, BoxGridSlider, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return "slider" + std::to_string(info.param + 1);
                         });

// No keyboard handling: a key prints nothing and changes no pixel, and no
// key ends the program, wherever the pointer is.
TEST_F(BoxGrid, KeysPrintNothingAndChangeNothing)
{
    const struct {
        const char *keysym;
        int x, y;  // pointer, window pixels
    } keys[] = {
        {"a", 250, 300},       // over the scene
        {"Escape", 250, 300},
        {"o", 250, 300},       // the cube viewers' projection keys
        {"p", 100, 519},       // bottom row
        {"a", 110, 30},        // over the second slider's trough
        {"space", 5, 10},      // beside the sliders
    };
    for (const auto &key : keys) {
        SCOPED_TRACE(std::string("key ") + key.keysym + " at (" + std::to_string(key.x) +
                     ", " + std::to_string(key.y) + ")");
        ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, key.x, key.y));
        e2e::Image before, after;
        ASSERT_TRUE(e2e::waitSettled(app.dpy, app.window, e2e::Rect(), &before,
                                     e2e::kTimeout));
        ASSERT_TRUE(e2e::typeKey(app.dpy, key.keysym));
        EXPECT_TRUE(app.program.quietFor(0.3)) << app.program.transcript();
        ASSERT_TRUE(e2e::waitSettled(app.dpy, app.window, e2e::Rect(), &after,
                                     e2e::kTimeout));
        EXPECT_TRUE(before == after) << "the picture changed; before "
                                     << e2e::saveArtifact(before, "before") << ", after "
                                     << e2e::saveArtifact(after, "after");
        ASSERT_TRUE(app.program.running()) << app.program.describeExit();
    }
    expectBoxes(Values(), Reach::TowardCentre, "after-keys");
}

// A trough press on the first slider, released, then within 500 ms a held
// trough press on the second: the first stays where its own press put it;
// the second pages on past the pointer to the end of its travel, and the
// scene follows it.
TEST_F(BoxGrid, AHeldPagingMovesOnlyItsOwnSlider)
{
    const int troughX = 400;  // after the knob at 238, slider px
    const int paged = pagedForward(kKnobAtHalf);
    ASSERT_EQ(e2e::knobSide(troughX, kKnobAtHalf), 1) << "the presses must be on the trough";
    ASSERT_LT(paged, kKnobEnd) << "the held paging must have a repeat to make";

    ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, 10 + troughX, sliderRow(0)));
    e2e::clickButton(app.dpy, 1);
    e2e::Line first;
    ASSERT_EQ(sliderLine(0, fractionOf(paged)), nextLine(&first));

    ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, 10 + troughX, sliderRow(1)));
    e2e::pressButton(app.dpy, 1);
    e2e::Line second;
    EXPECT_EQ(sliderLine(1, fractionOf(paged)), nextLine(&second));
    // The first slider's repeat would have fired 500 ms after its press.
    ASSERT_LT(second.at - first.at, 0.45)
        << "the second press came too late to meet the first press's repeat";

    // Every step of the second slider, and nothing of the first.
    int knob = paged;
    double previous = second.at;
    bool firstRepeat = true;
    while (knob < kKnobEnd) {
        knob = pagedForward(knob);
        e2e::Line line;
        std::string text = nextLine(&line);
        ASSERT_EQ(sliderLine(1, fractionOf(knob)), text) << app.program.transcript();
        if (firstRepeat) {
            EXPECT_GE(line.at - previous, 0.3) << "the repeat starts about 500 ms "
                                                  "after the press";
        }
        firstRepeat = false;
        previous = line.at;
    }
    EXPECT_TRUE(app.program.quietFor(0.3))
        << "at the end of travel the held paging stops\n" << app.program.transcript();
    e2e::releaseButton(app.dpy, 1);
    parkPointer();

    expectKnob(0, paged);
    expectKnob(1, kKnobEnd);
    expectKnob(2, kKnobAtHalf);
    Values v;
    v.depth = fractionOf(paged);
    v.turnY = 1;
    expectBoxes(v, Reach::Right, "paged");
    EXPECT_TRUE(app.program.quietFor(0.2)) << app.program.transcript();
}

}  // namespace
