/* slider_look.h - a slider's picture worked out from the drawing rules,
   and checks of a grabbed picture against it.

   A slider draws in its own system: pixels of its sub-window from the
   bottom-left corner, y growing upward. Along the axis means a column
   (horizontal slider) or a row from the bottom (vertical slider); the
   knob and its length are counted there. Grabbed images are in X's
   window coordinates, y down. */

#ifndef VEXI_E2E_SLIDER_LOOK_H
#define VEXI_E2E_SLIDER_LOOK_H

#include "rig.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace e2e {

// A slider's picture in its own system: pixel (x, y) from the bottom-left
// corner, y upward. Each pixel keeps the name of what was drawn on it last.
struct Look {
    int width = 0, height = 0;
    std::vector<e2e::Rgb> colour;    // row after row, bottom row first
    std::vector<std::string> piece;  // "" where nothing was drawn

    Look(int w, int h)
        : width(w), height(h), colour((size_t)(w * h), e2e::Rgb{0, 0, 0}),
          piece((size_t)(w * h))
    {
    }
    // Pixels outside the window are clipped away.
    void paint(int x, int y, const e2e::Rgb &c, const std::string &what)
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        colour[(size_t)(y * width + x)] = c;
        piece[(size_t)(y * width + x)] = what;
    }
    e2e::Rgb at(int x, int y) const { return colour[(size_t)(y * width + x)]; }
    const std::string &pieceAt(int x, int y) const
    {
        return piece[(size_t)(y * width + x)];
    }
};

// The drawing's shades, the bytes the toolkit draws with, as the X
// server's 24-bit visual stores them: (red, green, blue).

// Dark ramp, indexed by strip, outermost first.
const e2e::Rgb kDark[3] = {
    {70, 51, 51},    // knob's outermost bottom-and-right strip, trough's
                     // outermost top-and-left strip
    {87, 68, 68},    // both middle strips
    {104, 85, 85},   // both innermost strips
};
// The knob's bottom-and-right strips under the pointer, 38 lighter.
const e2e::Rgb kDarkLit[3] = {
    {108, 89, 89},   // outermost strip, lit
    {125, 106, 106}, // middle strip, lit
    {142, 123, 123}, // innermost strip, lit
};
// Light ramp, indexed by strip, outermost first.
const e2e::Rgb kLight[3] = {
    {223, 204, 204}, // knob's outermost top-and-left strip (lit or not),
                     // trough's outermost bottom-and-right strip
    {206, 187, 187}, // both middle strips
    {189, 170, 170}, // both innermost strips
};
const e2e::Rgb kKnobFace = {147, 128, 128};     // knob's face
const e2e::Rgb kKnobFaceLit = {185, 166, 166};  // lit
const e2e::Rgb kTroughFace = {121, 76, 76};     // trough's face
const e2e::Rgb kGripLight = {249, 230, 230};    // light grip lines, lit or not
const e2e::Rgb kGripDark = {45, 26, 26};        // dark grip lines, lit or not
const e2e::Rgb kLabelLight = kGripLight;        // a label on the trough
const e2e::Rgb kLabelDark = {19, 0, 0};         // a label on the knob

// A shade as a disabled slider draws it: each channel dimmed as the
// model has it (tests/model.h). A disabled knob is never lit, so no lit
// shade is dimmed.
inline e2e::Rgb dimmed(const e2e::Rgb &c)
{
    e2e::Rgb d;
    d.r = model::dimmed(c.r, 0);
    d.g = model::dimmed(c.g, 1);
    d.b = model::dimmed(c.b, 1);
    return d;
}

// A horizontal or vertical line with integer ends lights its start pixel
// and every pixel after it up to, not including, its end pixel.
inline void segment(Look *look, int x0, int y0, int x1, int y1, const e2e::Rgb &c,
             const std::string &what)
{
    int dx = (x1 > x0) - (x1 < x0), dy = (y1 > y0) - (y1 < y0);
    for (int x = x0, y = y0; x != x1 || y != y1; x += dx, y += dy)
        look->paint(x, y, c, what);
}

// A rectangle with integer corners fills columns x0 to x1 - 1 and rows
// y0 to y1 - 1 (corners in either order).
inline void fill(Look *look, int x0, int y0, int x1, int y1, const e2e::Rgb &c,
          const std::string &what)
{
    for (int y = std::min(y0, y1); y < std::max(y0, y1); y++)
        for (int x = std::min(x0, x1); x < std::max(x0, x1); x++)
            look->paint(x, y, c, what);
}

// A bevelled rectangle over x..x + w, y..y + h: three strips along the
// bottom and right, outermost first, each a strip of two segments; three
// along the left and top; the face inside them.
inline void emboss(Look *look, const e2e::Rgb bottomRight[3], const e2e::Rgb topLeft[3],
            const e2e::Rgb &face, int x, int y, int w, int h, const std::string &name)
{
    for (int i = 0; i < 3; i++) {
        std::string what = name + " bottom-and-right strip " + std::to_string(i);
        segment(look, x + i + 1, y + i, x + w - i - 1, y + i, bottomRight[i], what);
        segment(look, x + w - i - 1, y + i, x + w - i - 1, y + h - i, bottomRight[i],
                what);
    }
    for (int i = 0; i < 3; i++) {
        std::string what = name + " top-and-left strip " + std::to_string(i);
        segment(look, x + i, y + i, x + i, y + h - i - 1, topLeft[i], what);
        segment(look, x + i, y + h - i - 1, x + w - i - 1, y + h - i - 1, topLeft[i],
                what);
    }
    fill(look, x + 3, y + 3, x + w - 3, y + h - 3, face, name + " face");
}

// Three grip lines across the knob at knob + first, + 3, + 6, from 5 to
// thickness - 5 across.
inline void grip(Look *look, bool vertical, int knob, int first, int thickness,
          const e2e::Rgb &c, const std::string &what)
{
    for (int i = 0; i < 3; i++) {
        int along = knob + first + 3 * i;
        if (vertical)
            segment(look, 5, along, thickness - 5, along, c, what);
        else
            segment(look, along, 5, along, thickness - 5, c, what);
    }
}

// The whole slider: trough, the knob as the model draws it, then the grip
// batches (horizontal: light first; vertical: dark first); disabled (dim),
// every shade dimmed.
inline Look sliderLook(bool vertical, int length, int thickness, int knob, bool lit,
                       bool dim = false);

inline Look litLook(bool vertical, int length, int thickness, int knob, bool lit)
{
    if (vertical) {
        Look look(thickness, length);
        emboss(&look, kLight, kDark, kTroughFace, 0, 0, thickness, length, "trough");
        emboss(&look, lit ? kDarkLit : kDark, kLight, lit ? kKnobFaceLit : kKnobFace,
               3, knob - e2e::kKnobBefore, thickness - 6, e2e::kKnobLength, "knob");
        grip(&look, true, knob, -2, thickness, kGripDark, "dark grip line");
        grip(&look, true, knob, -3, thickness, kGripLight, "light grip line");
        return look;
    }
    Look look(length, thickness);
    emboss(&look, kLight, kDark, kTroughFace, 0, 0, length, thickness, "trough");
    emboss(&look, lit ? kDarkLit : kDark, kLight, lit ? kKnobFaceLit : kKnobFace,
           knob - e2e::kKnobBefore, 3, e2e::kKnobLength, thickness - 6, "knob");
    grip(&look, false, knob, -2, thickness, kGripLight, "light grip line");
    grip(&look, false, knob, -3, thickness, kGripDark, "dark grip line");
    return look;
}

inline Look sliderLook(bool vertical, int length, int thickness, int knob, bool lit,
                       bool dim)
{
    Look look = litLook(vertical, length, thickness, knob, lit && !dim);
    if (dim)
        for (e2e::Rgb &c : look.colour)
            c = dimmed(c);
    return look;
}

// The look as an image placed at the sub-window, for a screenshot.
inline e2e::Image imageOf(const Look &look, const e2e::Rect &sub)
{
    e2e::Image image;
    image.left = sub.x;
    image.top = sub.y;
    image.width = look.width;
    image.height = look.height;
    image.source = "the expected slider";
    for (int row = 0; row < look.height; row++) {
        for (int x = 0; x < look.width; x++) {
            e2e::Rgb c = look.at(x, look.height - 1 - row);
            image.rgb.push_back((uint8_t)c.r);
            image.rgb.push_back((uint8_t)c.g);
            image.rgb.push_back((uint8_t)c.b);
        }
    }
    return image;
}

// Every pixel of the sub-window sub (window coordinates) against the look;
// the failure lists the first differences in both systems, with the piece
// that should be there, and saves both pictures.
inline ::testing::AssertionResult looksLike(const e2e::Image &image, const e2e::Rect &sub,
                                     const Look &want)
{
    if (sub.width != want.width || sub.height != want.height)
        return ::testing::AssertionFailure()
               << "the slider's sub-window is " << e2e::describe(sub)
               << ", the expected picture " << want.width << " x " << want.height;
    int wrong = 0;
    std::ostringstream first;
    for (int y = 0; y < want.height; y++) {
        for (int x = 0; x < want.width; x++) {
            int wx = sub.x + x, wy = sub.y + want.height - 1 - y;
            e2e::Rgb seen = image.at(wx, wy);
            if (image.contains(wx, wy) && e2e::near(seen, want.at(x, y), 1))
                continue;
            if (wrong < 8)
                first << "\n  window (" << wx << ", " << wy << ") = slider (" << x
                      << ", " << y << "): saw "
                      << (image.contains(wx, wy) ? e2e::describe(seen) : "nothing")
                      << ", wanted " << e2e::describe(want.at(x, y)) << " ("
                      << (want.pieceAt(x, y).empty() ? "clear colour"
                                                     : want.pieceAt(x, y))
                      << ")";
            wrong++;
        }
    }
    if (!wrong)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << wrong << " of " << want.width * want.height << " pixels of the slider "
           << e2e::describe(sub) << " in " << image.source
           << " differ from the drawing rules (+-1); first:" << first.str()
           << (wrong > 8 ? "\n  ..." : "") << "\nscreenshot "
           << e2e::saveArtifact(image, "seen") << ", expected "
           << e2e::saveArtifact(imageOf(want, sub), "wanted");
}

// Neither the clear colour (black) nor white anywhere on the slider.
inline ::testing::AssertionResult neitherBlackNorWhite(const e2e::Image &image,
                                                const e2e::Rect &sub)
{
    const e2e::Rgb black = {0, 0, 0}, white = {255, 255, 255};
    for (int y = sub.y; y < sub.y + sub.height; y++)
        for (int x = sub.x; x < sub.x + sub.width; x++)
            if (e2e::near(image.at(x, y), black, 10) ||
                e2e::near(image.at(x, y), white, 10))
                return ::testing::AssertionFailure()
                       << "slider pixel (" << x << ", " << y << ") of "
                       << image.source << " is " << e2e::describe(image.at(x, y))
                       << "; screenshot " << e2e::saveArtifact(image, "black-white");
    return ::testing::AssertionSuccess();
}

// Waits until the slider whose sub-window lies at sub in window's
// coordinates shows its knob at knob, lit or not, then checks every pixel
// of it against the drawing rules and for neither black nor white.
inline ::testing::AssertionResult showsKnob(Display *dpy, Window window,
                                            const e2e::Rect &sub, bool vertical,
                                            int knob, bool lit, bool dim = false)
{
    Look want = sliderLook(vertical, vertical ? sub.height : sub.width,
                           vertical ? sub.width : sub.height, knob, lit, dim);
    e2e::Image image;
    e2e::waitImage(dpy, window, sub,
                   [&](const e2e::Image &i) { return (bool)looksLike(i, sub, want); },
                   &image, e2e::kTimeout);
    ::testing::AssertionResult result = looksLike(image, sub, want);
    if (result)
        result = neitherBlackNorWhite(image, sub);
    return result << " (knob " << knob << (lit ? ", lit" : ", not lit")
                  << (dim ? ", disabled" : "") << ")";
}

// ---- a label over a slider ----

// A label's glyph pixels in the slider's own system, y upward.
struct Ink {
    int width = 0, height = 0;
    std::vector<char> on;  // row after row, bottom row first

    bool at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height &&
               on[(size_t)(y * width + x)];
    }
    int count() const { return (int)std::count(on.begin(), on.end(), 1); }
    // The smallest rectangle around the glyph pixels, x and y of its
    // bottom-left pixel; all 0 when there are none.
    e2e::Rect box() const
    {
        int x0 = width, y0 = height, x1 = -1, y1 = -1;
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++)
                if (at(x, y)) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        if (x1 < 0)
            return e2e::Rect{};
        return e2e::Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }
    bool operator==(const Ink &o) const
    {
        return width == o.width && height == o.height && on == o.on;
    }
};

inline std::string describeBox(const e2e::Rect &r)
{
    std::ostringstream s;
    s << "along x " << r.x << " to " << r.x + r.width - 1 << ", y " << r.y << " to "
      << r.y + r.height - 1;
    return s.str();
}

/* The grabbed slider at sub as the drawing rules' look with a label over
   it. The label's glyph pixels are kLabelLight on the trough's face and
   kLabelDark within the knob's 43 px; around those within the knob a
   rim of the knob's face may cover the look, each rim pixel next to a
   glyph pixel (left, right, above or below). Every other pixel is the
   look's, so nothing of the label lies on a bevel. On success *ink holds
   the glyph pixels, none for a slider without a label. */
inline ::testing::AssertionResult labelOver(const e2e::Image &image, const e2e::Rect &sub,
                                            bool vertical, int knob, bool lit, Ink *ink,
                                            bool dim = false)
{
    int length = vertical ? sub.height : sub.width;
    int thickness = vertical ? sub.width : sub.height;
    Look want = sliderLook(vertical, length, thickness, knob, lit, dim);
    const e2e::Rgb light = dim ? dimmed(kLabelLight) : kLabelLight;
    const e2e::Rgb dark = dim ? dimmed(kLabelDark) : kLabelDark;
    ink->width = want.width;
    ink->height = want.height;
    ink->on.assign((size_t)(want.width * want.height), 0);
    auto seenAt = [&](int x, int y, e2e::Rgb *c) {
        int wx = sub.x + x, wy = sub.y + want.height - 1 - y;
        if (!image.contains(wx, wy))
            return false;
        *c = image.at(wx, wy);
        return true;
    };
    auto inFace = [&](int along, int across) {
        return along >= 3 && along < length - 3 && across >= 3 && across < thickness - 3;
    };
    auto inKnob = [&](int along) { return e2e::knobSide(along, knob) == 0; };
    for (int y = 0; y < want.height; y++)
        for (int x = 0; x < want.width; x++) {
            int along = vertical ? y : x, across = vertical ? x : y;
            e2e::Rgb c;
            if (!seenAt(x, y, &c) || !inFace(along, across))
                continue;
            if (e2e::near(c, inKnob(along) ? dark : light, 1))
                ink->on[(size_t)(y * want.width + x)] = 1;
        }
    int wrong = 0;
    std::ostringstream first;
    const e2e::Rgb rim = dim ? dimmed(kKnobFace) : lit ? kKnobFaceLit : kKnobFace;
    for (int y = 0; y < want.height; y++)
        for (int x = 0; x < want.width; x++) {
            int along = vertical ? y : x, across = vertical ? x : y;
            e2e::Rgb c;
            bool seen = seenAt(x, y, &c);
            if (ink->at(x, y) || (seen && e2e::near(c, want.at(x, y), 1)))
                continue;
            bool nextToInk = ink->at(x - 1, y) || ink->at(x + 1, y) ||
                             ink->at(x, y - 1) || ink->at(x, y + 1);
            if (seen && inFace(along, across) && inKnob(along) && nextToInk &&
                e2e::near(c, rim, 1))
                continue;
            if (wrong < 8)
                first << "\n  slider (" << x << ", " << y << "): saw "
                      << (seen ? e2e::describe(c) : "nothing") << ", wanted "
                      << e2e::describe(want.at(x, y)) << " ("
                      << (want.pieceAt(x, y).empty() ? "clear colour" : want.pieceAt(x, y))
                      << ") or a label's";
            wrong++;
        }
    if (!wrong)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << wrong << " pixels of the slider " << e2e::describe(sub) << " in "
           << image.source << " are neither the drawing rules' (knob " << knob
           << (lit ? ", lit" : "") << ") nor a label's; first:" << first.str()
           << (wrong > 8 ? "\n  ..." : "") << "\nscreenshot "
           << e2e::saveArtifact(image, "seen") << ", expected without a label "
           << e2e::saveArtifact(imageOf(want, sub), "wanted");
}

/* Waits until the slider at sub shows its knob at knob, lit or not, with
   a label over it whose glyph pixels satisfy ok (any, by default), then
   checks it as labelOver does; *ink the glyph pixels. */
inline ::testing::AssertionResult showsLabel(
    Display *dpy, Window window, const e2e::Rect &sub, bool vertical, int knob, bool lit,
    Ink *ink, const std::function<bool(const Ink &)> &ok = nullptr, bool dim = false)
{
    e2e::Image image;
    e2e::waitImage(dpy, window, sub,
                   [&](const e2e::Image &i) {
                       return labelOver(i, sub, vertical, knob, lit, ink, dim) &&
                              (!ok || ok(*ink));
                   },
                   &image, e2e::kTimeout);
    ::testing::AssertionResult result =
        labelOver(image, sub, vertical, knob, lit, ink, dim);
    if (result && ok && !ok(*ink))
        result = ::testing::AssertionFailure()
                 << "the label's " << ink->count() << " glyph pixels, "
                 << describeBox(ink->box()) << ", are not the ones wanted; screenshot "
                 << e2e::saveArtifact(image, "label");
    return result << " (knob " << knob << (lit ? ", lit" : ", not lit") << ")";
}

}  // namespace e2e

#endif
