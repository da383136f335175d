/* picture_util.h - what the picture maker adds to xdrive's images:
   shrinking, enlarging, pasting, text in a TrueType font (FreeType) and
   animated GIFs over one palette of at most 256 colours (giflib).

   Images are e2e::Image: 8-bit RGB, row after row, x to the right and y
   downward from the top-left pixel. Here left and top are always 0. */

#ifndef VEXI_TOOLS_PICTURE_UTIL_H
#define VEXI_TOOLS_PICTURE_UTIL_H

#include "xdrive.h"

#include <string>
#include <vector>

namespace pictures {

// ---- images ----

// A width x height image of one colour.
e2e::Image blank(int width, int height, const e2e::Rgb &colour);
// The image shrunk by factor along both axes: each pixel the rounded mean
// of a factor x factor block; a partial block at the right or bottom edge
// is dropped.
e2e::Image shrink(const e2e::Image &image, int factor);
// The region of image (in image's coordinates) enlarged by factor along
// both axes: each pixel a factor x factor block of its colour, so that
// single pixels show.
e2e::Image enlarge(const e2e::Image &image, const e2e::Rect &region, int factor);
// Copies source into target with its top-left pixel at (x, y); what falls
// outside target is left out.
void paste(e2e::Image *target, const e2e::Image &source, int x, int y);
// Fills a rectangle, clipped to the target.
void fill(e2e::Image *target, const e2e::Rect &rect, const e2e::Rgb &colour);
// A one-pixel outline just outside rect.
void frame(e2e::Image *target, const e2e::Rect &rect, const e2e::Rgb &colour);

// ---- text ----

// Loads the labels' font, the TrueType file at path.
bool loadFont(const std::string &path, std::string *error);
// The advance of text at size px per em, from the first glyph's origin.
int textWidth(const std::string &text, int size);
// Draws text, anti-aliased over what is there, its first glyph's origin
// (left end of the baseline) at (x, baseline).
void drawText(e2e::Image *target, const std::string &text, int x, int baseline,
              int size, const e2e::Rgb &colour);

// ---- files ----

// One frame of an animation and how long it stays, in hundredths of a second.
struct GifFrame {
    e2e::Image image;
    int delay = 10;
};
// An endlessly looping GIF89a. Every frame must have the first one's size,
// and all frames together at most 256 distinct colours (one global palette).
bool writeGif(const std::string &path, const std::vector<GifFrame> &frames,
              std::string *error);

}  // namespace pictures

#endif
