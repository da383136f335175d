/* vexi-pictures - the pictures of the documentation, made from the real
   programs.

     vexi-pictures OUTDIR

   Starts a private Xvfb, runs each program on it and works its sliders as
   a user would, through XTest: the pointer goes onto a knob, presses it
   and drags it. Every step waits for the line the program prints for it,
   so each fraction shown is one the program reported; every picture is
   read back from the X server once the window has stopped changing.

   Writes into OUTDIR (made if missing):
     cube-near-fixed.png      each program at start, its whole window
     cube-near-tracking.png
     cube-near-halfway.png
     box-grid.png
     near-planes.png          3 x 3 sheet: the three cube viewers (rows) at
                              slider fractions 0, 0.5 and 1 (columns), in
                              perspective, each window shrunk by 2; the
                              labels in DejaVu Sans
     box-grid-turned.png      box-grid with its boxes deep and turned
     cube-near-tracking-drag.gif
                              the knob of cube-near-tracking dragged from 0
                              to 1: the cube flattens towards parallel
     slider-labels.png        the labels of the C example (two-sliders-c)
                              four times the size: on the trough, across
                              the knob and across the lit knob; captions
                              in DejaVu Sans
     slider-steps.png         the C example's horizontal slider with 10
                              steps, at rest and dragged 10 and 20 px,
                              and its vertical one enabled and disabled,
                              four times the size; captions in DejaVu Sans

   Prints one line per file; on failure a message on stderr, exit status 1.

   Window coordinates are X's: origin at the top-left pixel, y downward.
   A slider's knob position is counted in its own sub-window, which starts
   at window x 10; the knob's track and fraction at the sliders' length of
   480 px in a 500-px window are the tests' model's (tests/model.h). */

#include "picture_util.h"
#include "tests/model.h"
#include "xdrive.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>

namespace {

const int kSliderX = 10;            // window x of every slider's left edge
const int kLength = 480;            // every program's slider, px
const int kKnobStart = model::kTrackStart;       // knob of fraction 0
const int kKnobEnd = kLength - model::kTrackEnd;  // knob of fraction 1
const int kKnobHalf = model::knobAt(0.5, kLength);  // nearest to 0.5 from below
const int kParkX = 250, kParkY = 400;  // pointer in the scene, off the sliders
const double kQuiet = 0.3;          // s a picture must stay unchanged

const e2e::Rgb kWhite = {255, 255, 255};
const e2e::Rgb kInk = {0, 0, 0};          // label text
const e2e::Rgb kRule = {150, 150, 150};   // outline around each sheet cell

// One slider of a program: the name its update callback prints, the
// window row through its middle, where its knob is now, and the fraction
// the program was last told (at first the one it made the slider with),
// which a press on the knob, moving nothing, prints again.
struct Slider {
    std::string name;
    int row;
    int knob;
    double told;
};

struct Viewer {
    e2e::App app;
    std::vector<Slider> sliders;
};

// The fraction of a knob as the programs print it, with %f.
std::string fractionText(int knob)
{
    char text[32];
    snprintf(text, sizeof text, "%f",
             (double)(knob - kKnobStart) / (double)(kKnobEnd - kKnobStart));
    return text;
}

std::string sliderLine(const Slider &slider)
{
    return "We got a \"" + slider.name + "(" + fractionText(slider.knob) + ")\" event";
}

// The line of a press on the knob, which tells the fraction last told.
std::string toldLine(const Slider &slider)
{
    char text[32];
    snprintf(text, sizeof text, "%f", slider.told);
    return "We got a \"" + slider.name + "(" + text + ")\" event";
}

// The number between the parentheses of a printed line.
std::string printedValue(const std::string &line)
{
    size_t open = line.find('('), close = line.find(')');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return line;
    return line.substr(open + 1, close - open - 1);
}

bool failed(std::string *error, const std::string &message)
{
    *error = message;
    return false;
}

// Waits for the line wanted; the line as printed in *printed.
bool expectLine(Viewer *v, const std::string &wanted, std::string *printed,
                std::string *error)
{
    e2e::Line line;
    if (!v->app.program.waitLine(wanted, e2e::kTimeout, &line))
        return failed(error, "no line '" + wanted + "' within " +
                                 std::to_string((int)e2e::kTimeout) + " s; the program " +
                                 v->app.program.describeExit() + "\n" +
                                 v->app.program.transcript());
    if (printed)
        *printed = line.text;
    return true;
}

// The window's picture once it has stayed unchanged for quiet seconds;
// when before is given, first until it differs from before.
bool settledPicture(Viewer *v, const e2e::Image *before, double quiet,
                    e2e::Image *image, std::string *error)
{
    if (before)
        e2e::waitImage(v->app.dpy, v->app.window, e2e::Rect(),
                       [&](const e2e::Image &i) { return !(i == *before); }, image,
                       e2e::kTimeout);
    if (!e2e::waitSettled(v->app.dpy, v->app.window, e2e::Rect(), image,
                          e2e::kTimeout, quiet))
        return failed(error, v->app.program.path() + ": the picture did not settle");
    return true;
}

// Starts the program with its sliders (all at knob), parks the pointer
// in the scene, so that no knob is lit, and waits for the first picture.
bool open(Viewer *v, const std::string &path, const std::vector<Slider> &sliders,
          e2e::Image *start, std::string *error)
{
    if (!e2e::launch(&v->app, path, {}, error))
        return failed(error, path + ": " + *error);
    v->sliders = sliders;
    size_t subs = e2e::subWindows(v->app.dpy, v->app.window).size();
    if (subs != sliders.size())
        return failed(error, path + ": " + std::to_string(subs) +
                                 " sub-windows, wanted " +
                                 std::to_string(sliders.size()));
    e2e::movePointer(v->app.dpy, v->app.window, kParkX, kParkY);
    return settledPicture(v, nullptr, kQuiet, start, error);
}

// Puts the pointer on the slider's knob and presses the left button; the
// program prints the fraction it was last told, unchanged.
bool pressKnob(Viewer *v, Slider *s, std::string *error)
{
    e2e::movePointer(v->app.dpy, v->app.window, kSliderX + s->knob, s->row);
    e2e::pressButton(v->app.dpy, 1);
    return expectLine(v, toldLine(*s), nullptr, error);
}

// With the knob pressed, moves the pointer in steps equal to within a
// pixel until the knob stands at target; each step's line is awaited, and
// then shown(step) is called if given. The knob follows the pointer's
// travel, kept within its track. *printed: the last line's value.
bool dragTo(Viewer *v, Slider *s, int target, int steps, std::string *printed,
            std::string *error, const std::function<bool(int)> &shown = nullptr)
{
    int from = s->knob;
    for (int i = 1; i <= steps; i++) {
        int knob = from + (target - from) * i / steps;
        if (knob == s->knob)
            continue;  // no motion, no line
        e2e::movePointer(v->app.dpy, v->app.window, kSliderX + knob, s->row);
        s->knob = std::min(kKnobEnd, std::max(kKnobStart, knob));
        s->told = (double)(s->knob - kKnobStart) / (double)(kKnobEnd - kKnobStart);
        std::string line;
        if (!expectLine(v, sliderLine(*s), &line, error))
            return false;
        *printed = printedValue(line);
        if (shown && !shown(i))
            return false;
    }
    return true;
}

// Lets go of the button and parks the pointer, which unlights the knob.
void releaseAndPark(Viewer *v)
{
    e2e::releaseButton(v->app.dpy, 1);
    e2e::movePointer(v->app.dpy, v->app.window, kParkX, kParkY);
}

bool makeDir(const std::string &dir, std::string *error)
{
    for (size_t at = 1; at <= dir.size(); at++) {
        if (at < dir.size() && dir[at] != '/')
            continue;
        std::string part = dir.substr(0, at);
        if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
            return failed(error, "cannot make " + part + ": " + strerror(errno));
    }
    return true;
}

std::string outDir;

bool savePng(const std::string &name, const e2e::Image &image, std::string *error)
{
    std::string path = outDir + "/" + name;
    if (!e2e::writePng(path, image, error))
        return false;
    printf("%s  %d x %d\n", path.c_str(), image.width, image.height);
    return true;
}

// ---- the cube viewers and their sheet ----

struct Cell {
    e2e::Image image;
    std::string fraction;  // as printed
};

struct Rule {
    const char *word;  // row label
    const char *path;
    Cell cells[3];     // fractions 0, 0.5, 1
};

Rule rules[] = {
    {"fixed", CUBE_NEAR_FIXED, {}},        // near plane 1 from the eye
    {"tracking", CUBE_NEAR_TRACKING, {}},  // 1 in front of the cube
    {"halfway", CUBE_NEAR_HALFWAY, {}},    // halfway to the cube
};

std::string programName(const std::string &path)
{
    return path.substr(path.find_last_of('/') + 1);
}

// The start picture, then the knob clicked at 0, dragged to the middle
// and on to the end, a picture after each.
bool runCubeViewer(Rule *rule, std::string *error)
{
    Viewer v;
    e2e::Image start;
    if (!open(&v, rule->path, {{"slider", 10, kKnobStart, 0.0}}, &start, error))
        return false;
    if (!savePng(programName(rule->path) + ".png", start, error))
        return false;

    Slider *s = &v.sliders[0];
    if (!pressKnob(&v, s, error))
        return false;
    releaseAndPark(&v);
    rule->cells[0].fraction = fractionText(s->knob);
    if (!settledPicture(&v, nullptr, kQuiet, &rule->cells[0].image, error))
        return false;

    const int targets[] = {kKnobHalf, kKnobEnd};
    for (int k = 0; k < 2; k++) {
        Cell *cell = &rule->cells[k + 1];
        e2e::Image before = rule->cells[k].image;
        if (!pressKnob(&v, s, error) ||
            !dragTo(&v, s, targets[k], 8, &cell->fraction, error))
            return false;
        releaseAndPark(&v);
        if (!settledPicture(&v, &before, kQuiet, &cell->image, error))
            return false;
    }
    return true;
}

// Layout of the sheet, px; text is placed by its baseline.
const int kMargin = 16;
const int kLabelWidth = 112;          // column of row labels
const int kShrink = 2;                // each window shrunk by this
const int kCellWidth = 500 / kShrink, kCellHeight = 520 / kShrink;
const int kGap = 10;                  // between cells
const int kTitleBaseline = kMargin + 14;
const int kSubtitleBaseline = kTitleBaseline + 14;
const int kColumnLabelBaseline = kSubtitleBaseline + 26;
const int kCellsY = kColumnLabelBaseline + 10;
const int kLarge = 18, kSmall = 11;   // font sizes, px per em

bool writeSheet(std::string *error)
{
    int width = kMargin + kLabelWidth + 3 * kCellWidth + 2 * kGap + kMargin;
    int height = kCellsY + 3 * kCellHeight + 2 * kGap + kMargin;
    e2e::Image sheet = pictures::blank(width, height, kWhite);
    pictures::drawText(&sheet, "near-plane rules in perspective", kMargin,
                       kTitleBaseline, kLarge, kInk);
    pictures::drawText(&sheet,
                       "rows: the three cube viewers, columns: the slider fraction "
                       "each printed",
                       kMargin, kSubtitleBaseline, kSmall, kInk);
    int cellsX = kMargin + kLabelWidth;
    for (int col = 0; col < 3; col++) {
        std::string label = "fraction " + rules[0].cells[col].fraction;
        for (const Rule &rule : rules)
            if (rule.cells[col].fraction != rules[0].cells[col].fraction)
                return failed(error, "the viewers printed different fractions: " +
                                         rule.cells[col].fraction + " and " +
                                         rules[0].cells[col].fraction);
        int x = cellsX + col * (kCellWidth + kGap) +
                (kCellWidth - pictures::textWidth(label, kLarge)) / 2;
        pictures::drawText(&sheet, label, x, kColumnLabelBaseline, kLarge, kInk);
    }
    for (int row = 0; row < 3; row++) {
        const Rule &rule = rules[row];
        int y = kCellsY + row * (kCellHeight + kGap);
        int middle = y + kCellHeight / 2;
        pictures::drawText(&sheet, rule.word, kMargin, middle - 2, kLarge, kInk);
        pictures::drawText(&sheet, programName(rule.path), kMargin, middle + 13, kSmall,
                           kInk);
        for (int col = 0; col < 3; col++) {
            int x = cellsX + col * (kCellWidth + kGap);
            e2e::Image cell = pictures::shrink(rule.cells[col].image, kShrink);
            pictures::paste(&sheet, cell, x, y);
            pictures::frame(&sheet, e2e::Rect{x, y, cell.width, cell.height}, kRule);
        }
    }
    return savePng("near-planes.png", sheet, error);
}

// ---- box-grid ----

// Start, then the first slider deeper, the second and third turned left
// of the middle: about 45 degrees about the vertical axis and 27 about
// the horizontal one.
bool runBoxGrid(std::string *error)
{
    Viewer v;
    e2e::Image start;
    if (!open(&v, BOX_GRID,
              {{"slider1", 10, kKnobHalf, 0.5}, {"slider2", 30, kKnobHalf, 0.5},
               {"slider3", 50, kKnobHalf, 0.5}},
              &start, error))
        return false;
    if (!savePng("box-grid.png", start, error))
        return false;

    const int targets[] = {
        366,  // depth: fraction 0.795824, 1592 units
        131,  // turn about y: fraction 0.250580, +44.9 degrees
        174,  // turn about x: fraction 0.350348, +26.9 degrees
    };
    for (int k = 0; k < 3; k++) {
        std::string printed;
        if (!pressKnob(&v, &v.sliders[(size_t)k], error) ||
            !dragTo(&v, &v.sliders[(size_t)k], targets[k], 6, &printed, error))
            return false;
        releaseAndPark(&v);
    }
    e2e::Image turned;
    return settledPicture(&v, &start, kQuiet, &turned, error) &&
           savePng("box-grid-turned.png", turned, error);
}

// ---- labels, enlarged ----

#ifdef TWO_SLIDERS_C
// The C example's 400 x 300 window: its horizontal slider at (10, 280),
// 360 x 20, its vertical one at (380, 10), 20 x 260.
const int kLabelZoom = 4;
const e2e::Rect kHorizontalPart = {150, 280, 100, 20};  // columns 140 to 239
const e2e::Rect kVerticalPart = {380, 60, 20, 120};     // rows 90 to 209 up
const int kSheetMargin = 16;

// One part of a window on a sheet of parts: its picture and region, its
// one or two lines of caption, the window x of a pointer to mark under it
// (-1 none), and its top-left pixel on the sheet.
struct Part {
    const e2e::Image *image;
    const e2e::Rect *region;
    std::string caption, below;
    int pointer;
    int x, y;
};

// The parts, enlarged kLabelZoom times, captioned and framed, a caret
// under each pointer, on a width x height sheet under its title and
// subtitle, saved as name.
bool saveParts(const std::string &name, const std::string &title,
               const std::string &subtitle, const std::vector<Part> &parts, int width,
               int height, std::string *error)
{
    e2e::Image sheet = pictures::blank(width, height, kWhite);
    pictures::drawText(&sheet, title, kSheetMargin, kSheetMargin + 14, kLarge, kInk);
    pictures::drawText(&sheet, subtitle, kSheetMargin, kSheetMargin + 32, kSmall, kInk);
    for (const Part &part : parts) {
        e2e::Image big = pictures::enlarge(*part.image, *part.region, kLabelZoom);
        pictures::drawText(&sheet, part.caption, part.x, part.y - 22, kSmall, kInk);
        pictures::drawText(&sheet, part.below, part.x, part.y - 8, kSmall, kInk);
        pictures::paste(&sheet, big, part.x, part.y);
        pictures::frame(&sheet, e2e::Rect{part.x, part.y, big.width, big.height}, kRule);
        if (part.pointer < 0)
            continue;
        // A caret under the pointer's column, pointing up at it.
        int middle = part.x + (part.pointer - part.region->x) * kLabelZoom + kLabelZoom / 2;
        for (int i = 0; i < 6; i++)
            pictures::fill(&sheet,
                           e2e::Rect{middle - i, part.y + big.height + 3 + i, 2 * i + 1, 1},
                           kInk);
    }
    return savePng(name, sheet, error);
}

// Waits for the example's next line that starts with name; *caption gets
// its label as the example shows it, first letter of the axis and the
// fraction to two places.
bool exampleLine(Viewer *v, const char *name, char axis, std::string *caption,
                 std::string *error)
{
    e2e::Line line;
    if (!v->app.program.waitLineMatching(std::string(name) + " [0-9.]+", e2e::kTimeout,
                                         &line))
        return failed(error, std::string("two-sliders-c printed no ") + name +
                                 " line\n" + v->app.program.transcript());
    char text[32];
    snprintf(text, sizeof text, "%c %.2f", axis,
             atof(line.text.c_str() + strlen(name) + 1));
    *caption = text;
    return true;
}

// Types the key times, each time waiting for the example's line of name;
// *caption: the last one's label.
bool typeTimes(Viewer *v, const char *keysym, int times, const char *name, char axis,
               std::string *caption, std::string *error)
{
    for (int i = 0; i < times; i++)
        if (!e2e::typeKey(v->app.dpy, keysym) ||
            !exampleLine(v, name, axis, caption, error))
            return false;
    return true;
}

// The example at the start; its program's + key three times, the knob
// across the label; the pointer on it, lit; the vertical one moved down
// with its own arrow key, a pixel a stroke, across its label. The parts around the labels,
// enlarged, on one sheet with their captions.
bool runLabels(std::string *error)
{
    Viewer v;
    if (!e2e::launch(&v.app, TWO_SLIDERS_C, {"-geometry", "+100+150"}, error,
                     "horizontal 0\\.250000"))
        return failed(error, std::string(TWO_SLIDERS_C) + ": " + *error);
    std::string horizontal, vertical;
    if (!exampleLine(&v, "vertical", 'y', &vertical, error))
        return false;
    horizontal = "x 0.25";
    e2e::movePointer(v.app.dpy, v.app.window, 150, 200);  // the scene
    e2e::Image start, across, lit, down;
    if (!settledPicture(&v, nullptr, kQuiet, &start, error))
        return false;
    std::string moved;
    if (!typeTimes(&v, "plus", 3, "horizontal", 'x', &moved, error) ||
        !settledPicture(&v, &start, kQuiet, &across, error))
        return false;
    // the knob at 0.55 (the example's 360 px slider), on its middle row
    e2e::movePointer(v.app.dpy, v.app.window, 10 + model::knobAt(0.55, 360), 290);
    if (!settledPicture(&v, &across, kQuiet, &lit, error))
        return false;
    e2e::movePointer(v.app.dpy, v.app.window, 390, 240);  // below the knob
    std::string paged;
    if (!typeTimes(&v, "Down", 44, "vertical", 'y', &paged, error) ||
        !settledPicture(&v, &lit, kQuiet, &down, error))
        return false;

    const int hx = kSheetMargin, vx = hx + kHorizontalPart.width * kLabelZoom + 40;
    const int top = 92, step = kHorizontalPart.height * kLabelZoom + 32;
    const int vstep = kVerticalPart.width * kLabelZoom + 32;
    const std::vector<Part> parts = {
        {&start, &kHorizontalPart, "", horizontal + " on the trough", -1, hx, top},
        {&across, &kHorizontalPart, "", moved + " across the knob", -1, hx, top + step},
        {&lit, &kHorizontalPart, "", "the same, the knob lit", -1, hx, top + 2 * step},
        {&start, &kVerticalPart, vertical, "on the trough", -1, vx, top},
        {&down, &kVerticalPart, paged, "across the knob", -1, vx + vstep, top},
    };
    return saveParts("slider-labels.png", "labels on sliders, four times the size",
                     "examples/two-sliders.c: light on the trough, dark across the "
                     "knob, lit or not",
                     parts, vx + vstep + kVerticalPart.width * kLabelZoom + kSheetMargin,
                     top + kVerticalPart.height * kLabelZoom + kSheetMargin, error);
}

// Its horizontal slider given 10 steps (s): at rest on the stop of 0.3,
// dragged 10 px, which leaves it there, and 20 px, which takes it to the
// next; its vertical slider enabled and disabled (d). The parts, enlarged,
// on one sheet, a caret under the pointer of a drag.
const e2e::Rect kSteppedPart = {70, 280, 160, 20};  // columns 60 to 219
// Stop 3 of 10 on the example's 360-px slider, the model's.
const int kStop3 = model::stopKnob(3, 10, 360);

bool runSteps(std::string *error)
{
    Viewer v;
    if (!e2e::launch(&v.app, TWO_SLIDERS_C, {"-geometry", "+100+150"}, error,
                     "horizontal 0\\.250000"))
        return failed(error, std::string(TWO_SLIDERS_C) + ": " + *error);
    std::string caption;
    if (!exampleLine(&v, "vertical", 'y', &caption, error))
        return false;
    e2e::movePointer(v.app.dpy, v.app.window, 150, 200);  // the scene
    e2e::Image start, rest, stays, moves, disabled;
    if (!settledPicture(&v, nullptr, kQuiet, &start, error))
        return false;
    if (!e2e::typeKey(v.app.dpy, "s") ||
        !expectLine(&v, "horizontal steps 10", nullptr, error) ||
        !expectLine(&v, "horizontal 0.300000", nullptr, error) ||
        !settledPicture(&v, &start, kQuiet, &rest, error))
        return false;
    // Pressed on the knob, a press that moves nothing tells 0.3 again.
    const int row = 290;
    e2e::movePointer(v.app.dpy, v.app.window, kSliderX + kStop3, row);
    e2e::pressButton(v.app.dpy, 1);
    if (!expectLine(&v, "horizontal 0.300000", nullptr, error))
        return false;
    e2e::movePointer(v.app.dpy, v.app.window, kSliderX + kStop3 + 10, row);
    if (!expectLine(&v, "horizontal 0.300000", nullptr, error) ||
        !settledPicture(&v, &rest, kQuiet, &stays, error))
        return false;
    e2e::movePointer(v.app.dpy, v.app.window, kSliderX + kStop3 + 20, row);
    if (!expectLine(&v, "horizontal 0.400000", nullptr, error) ||
        !settledPicture(&v, &stays, kQuiet, &moves, error))
        return false;
    e2e::releaseButton(v.app.dpy, 1);
    e2e::movePointer(v.app.dpy, v.app.window, 150, 200);
    e2e::Image parked;
    if (!settledPicture(&v, &moves, kQuiet, &parked, error) ||
        !e2e::typeKey(v.app.dpy, "d") ||
        !expectLine(&v, "vertical disabled", nullptr, error) ||
        !settledPicture(&v, &parked, kQuiet, &disabled, error))
        return false;

    const int hx = kSheetMargin;
    const int vx = hx + kSteppedPart.width * kLabelZoom + 40;
    const int top = 92, step = kSteppedPart.height * kLabelZoom + 40;
    const int vstep = kVerticalPart.width * kLabelZoom + 32;
    const std::vector<Part> parts = {
        {&rest, &kSteppedPart, "", "10 steps: on the stop of 0.30", -1, hx, top},
        {&stays, &kSteppedPart, "", "dragged 10 px: the nearest stop is still 0.30",
         kSliderX + kStop3 + 10, hx, top + step},
        {&moves, &kSteppedPart, "", "dragged 20 px: the next, 0.40",
         kSliderX + kStop3 + 20, hx, top + 2 * step},
        {&rest, &kVerticalPart, caption, "enabled", -1, vx, top},
        {&disabled, &kVerticalPart, caption, "disabled", -1, vx + vstep, top},
    };
    return saveParts("slider-steps.png", "steps and a disabled slider, four times the size",
                     "examples/two-sliders.c: s gives the horizontal slider 10 steps, d "
                     "disables the vertical one",
                     parts, vx + vstep + kVerticalPart.width * kLabelZoom + kSheetMargin,
                     top + kVerticalPart.height * kLabelZoom + kSheetMargin, error);
}
#endif

// ---- the drag, animated ----

bool runDrag(std::string *error)
{
    const int kSteps = 24;
    Viewer v;
    e2e::Image start;
    if (!open(&v, CUBE_NEAR_TRACKING, {{"slider", 10, kKnobStart, 0.0}}, &start, error))
        return false;
    std::vector<pictures::GifFrame> frames;
    frames.push_back({start, 80});
    Slider *s = &v.sliders[0];
    if (!pressKnob(&v, s, error))
        return false;
    e2e::Image lit;
    if (!settledPicture(&v, &start, 0.1, &lit, error))
        return false;
    frames.push_back({lit, 20});
    std::string printed;
    bool dragged = dragTo(&v, s, kKnobEnd, kSteps, &printed, error, [&](int) {
        e2e::Image image;
        if (!settledPicture(&v, &frames.back().image, 0.1, &image, error))
            return false;
        frames.push_back({image, 8});
        return true;
    });
    if (!dragged)
        return false;
    releaseAndPark(&v);
    e2e::Image end;
    if (!settledPicture(&v, &frames.back().image, kQuiet, &end, error))
        return false;
    frames.push_back({end, 200});
    std::string path = outDir + "/cube-near-tracking-drag.gif";
    if (!pictures::writeGif(path, frames, error))
        return false;
    printf("%s  %d x %d, %zu frames\n", path.c_str(), end.width, end.height,
           frames.size());
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: vexi-pictures OUTDIR\n");
        return 1;
    }
    outDir = argv[1];
    std::string error;
    bool ok = makeDir(outDir, &error) && pictures::loadFont(VEXI_LABEL_FONT, &error) &&
              e2e::server().start(&error);
    for (Rule &rule : rules)
        ok = ok && runCubeViewer(&rule, &error);
    ok = ok && writeSheet(&error) && runBoxGrid(&error) && runDrag(&error);
#ifdef TWO_SLIDERS_C
    ok = ok && runLabels(&error) && runSteps(&error);
#endif
    e2e::server().stop();
    if (!ok) {
        fprintf(stderr, "vexi-pictures: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
