/* picture_util.h - what the picture maker adds to the rig's images:
   shrinking, pasting, text in a built-in 5 x 7 bitmap font with descenders, a PNG writer
   that compresses (LZ77 with fixed Huffman codes) and an animated GIF
   writer (LZW over one palette of at most 256 colours).

   Images are e2e::Image: 8-bit RGB, row after row, x to the right and y
   downward from the top-left pixel. Here left and top are always 0. */

#ifndef VEXI_E2E_PICTURE_UTIL_H
#define VEXI_E2E_PICTURE_UTIL_H

#include "rig.h"

#include <cstdint>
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
// Copies source into target with its top-left pixel at (x, y); what falls
// outside target is left out.
void paste(e2e::Image *target, const e2e::Image &source, int x, int y);
// Fills a rectangle, clipped to the target.
void fill(e2e::Image *target, const e2e::Rect &rect, const e2e::Rgb &colour);
// A one-pixel outline just outside rect.
void frame(e2e::Image *target, const e2e::Rect &rect, const e2e::Rgb &colour);

// ---- text ----

// Each glyph is 5 font pixels wide and advances 6; it stands 7 high on its
// baseline, with descenders one below (8 in all). A font pixel is drawn as
// scale x scale image pixels. Lower-case letters, digits and " .,-:=()/"
// have glyphs; any other character is drawn as a hollow box.
constexpr int kGlyphHeight = 8;
int textWidth(const std::string &text, int scale);  // px, without the last gap
// Draws text with the top-left corner of its first glyph at (x, y).
void drawText(e2e::Image *target, const std::string &text, int x, int y, int scale,
              const e2e::Rgb &colour);

// ---- files ----

// Raw deflate (RFC 1951) of data: one block with the fixed Huffman codes,
// matches found through hash chains over a 32 KiB window.
std::vector<uint8_t> deflate(const uint8_t *data, size_t size);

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
