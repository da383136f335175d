// picture_util.cpp - images, text through FreeType, GIFs through giflib.

#include "picture_util.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gif_lib.h>

#include <map>

namespace pictures {

// ---- images ----

static void put(e2e::Image *image, int x, int y, const e2e::Rgb &c)
{
    // The one place where drawing is clipped: paste(), fill() and frame() pass coordinates outside
    // the image and rely on this test.
    if (x < 0 || y < 0 || x >= image->width || y >= image->height)
        return;
    // Three bytes per pixel, rows without padding: in an image 500 wide, (2, 1) starts at byte 3 *
    // 502 = 1506. The casts come before the product, so it is not computed in int.
    uint8_t *p = image->rgb.data() + 3 * ((size_t)y * (size_t)image->width + (size_t)x);
    // The casts keep the low 8 bits only, so a channel has to be within 0..255; 256 would turn
    // into 0.
    p[0] = (uint8_t)c.r;
    p[1] = (uint8_t)c.g;
    p[2] = (uint8_t)c.b;
}

e2e::Image blank(int width, int height, const e2e::Rgb &colour)
{
    e2e::Image image;
    image.width = width;
    image.height = height;
    image.rgb.resize((size_t)width * (size_t)height * 3);
    for (size_t i = 0; i < image.rgb.size(); i += 3) {
        image.rgb[i] = (uint8_t)colour.r;
        image.rgb[i + 1] = (uint8_t)colour.g;
        image.rgb[i + 2] = (uint8_t)colour.b;
    }
    // A default name; shrink() and enlarge() replace it with that of their input.
    image.source = "sheet";
    return image;
}

e2e::Image shrink(const e2e::Image &image, int factor)
{
    // Integer division drops the partial block: a width of 501 at factor 2 gives 250. factor must
    // be at least 1.
    e2e::Image out = blank(image.width / factor, image.height / factor, e2e::Rgb());
    out.source = image.source;
    int n = factor * factor;
    for (int y = 0; y < out.height; y++) {
        for (int x = 0; x < out.width; x++) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < factor; dy++) {
                for (int dx = 0; dx < factor; dx++) {
                    // The input is addressed from its own left and top, the output from 0.
                    e2e::Rgb c = image.at(image.left + x * factor + dx,
                                          image.top + y * factor + dy);
                    sum[0] += c.r;
                    sum[1] += c.g;
                    sum[2] += c.b;
                }
            }
            // Adding n / 2 rounds to the nearest: 10, 10, 11 and 11 sum to 42, and (42 + 2) / 4 is
            // 11, where plain division would give 10.
            put(&out, x, y,
                e2e::Rgb{(sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n});
        }
    }
    return out;
}

e2e::Image enlarge(const e2e::Image &image, const e2e::Rect &region, int factor)
{
    e2e::Image out = blank(region.width * factor, region.height * factor, e2e::Rgb());
    out.source = image.source;
    // Dividing the output position repeats each source pixel: at factor 4, x 0 to 3 all read
    // region.x and 4 reads the next column. region goes to at() unclipped.
    for (int y = 0; y < out.height; y++)
        for (int x = 0; x < out.width; x++)
            put(&out, x, y, image.at(region.x + x / factor, region.y + y / factor));
    return out;
}

void paste(e2e::Image *target, const e2e::Image &source, int x, int y)
{
    for (int sy = 0; sy < source.height; sy++)
        for (int sx = 0; sx < source.width; sx++)
            put(target, x + sx, y + sy, source.at(source.left + sx, source.top + sy));
}

void fill(e2e::Image *target, const e2e::Rect &rect, const e2e::Rgb &colour)
{
    // The right and bottom ends are exclusive, so a width or height of 0 paints nothing.
    for (int y = rect.y; y < rect.y + rect.height; y++)
        for (int x = rect.x; x < rect.x + rect.width; x++)
            put(target, x, y, colour);
}

void frame(e2e::Image *target, const e2e::Rect &r, const e2e::Rgb &colour)
{
    // The top and bottom lines are two pixels longer and so include the corners; the sides cover
    // just the height. For {10, 10, 4, 3} they are rows 9 and 13 over x 9 to 14, then columns 9
    // and 14. Nothing inside the rectangle is touched, so a pasted picture stays whole.
    fill(target, e2e::Rect{r.x - 1, r.y - 1, r.width + 2, 1}, colour);
    fill(target, e2e::Rect{r.x - 1, r.y + r.height, r.width + 2, 1}, colour);
    fill(target, e2e::Rect{r.x - 1, r.y, 1, r.height}, colour);
    fill(target, e2e::Rect{r.x + r.width, r.y, 1, r.height}, colour);
}

// ---- text ----

static FT_Library library;
// Shared by all the text functions, so loadFont() must have succeeded before any of them runs.
static FT_Face face;

bool loadFont(const std::string &path, std::string *error)
{
    if (FT_Init_FreeType(&library) != 0) {
        *error = "cannot start FreeType";
        return false;
    }
    FT_Error e = FT_New_Face(library, path.c_str(), 0, &face);
    if (e != 0) {
        *error = "cannot load the font " + path + ": FreeType error " + std::to_string(e);
        return false;
    }
    return true;
}

// Renders the glyph of c at size px per em into face->glyph; false if the
// font cannot.
static bool render(char c, int size)
{
    // A width of 0 means the same as the height. The cast keeps bytes above 127 from becoming
    // negative character codes; each byte is looked up by itself, so UTF-8 sequences are not
    // joined.
    return FT_Set_Pixel_Sizes(face, 0, (FT_UInt)size) == 0 &&
           FT_Load_Char(face, (unsigned char)c, FT_LOAD_RENDER) == 0;
}

// Adds up the same advances by which drawText() moves on, without kerning, and skips the same
// characters, so a label centred by this width is drawn centred.
int textWidth(const std::string &text, int size)
{
    int width = 0;
    for (char c : text)
        if (render(c, size))
            width += (int)(face->glyph->advance.x >> 6);  // 26.6 fixed point
    return width;
}

void drawText(e2e::Image *target, const std::string &text, int x, int baseline,
              int size, const e2e::Rgb &colour)
{
    for (char c : text) {
        if (!render(c, size))
            continue;
        // The slot belongs to the face and the next render() overwrites it, so the glyph must be
        // blended and its advance used before that.
        const FT_GlyphSlot g = face->glyph;
        const FT_Bitmap &b = g->bitmap;
        // bitmap_top counts up from the baseline to the bitmap's top row.
        int left = x + g->bitmap_left, top = baseline - g->bitmap_top;
        for (int row = 0; row < (int)b.rows; row++) {
            for (int col = 0; col < (int)b.width; col++) {
                // Rows are pitch bytes apart, which can be more than the width.
                int alpha = b.buffer[row * b.pitch + col];  // 0..255 coverage
                int px = left + col, py = top + row;
                // The bounds test has to precede at(), which reads the pixel to blend with.
                if (alpha == 0 || !target->contains(px, py))
                    continue;
                e2e::Rgb under = target->at(px, py);
                // A rounded weighted mean: black ink on white at alpha 128 gives (0 + 255 * 127 +
                // 127) / 255 = 127, and alpha 255 gives exactly the ink.
                auto mix = [&](int ink, int paper) {
                    return (ink * alpha + paper * (255 - alpha) + 127) / 255;
                };
                put(target, px, py,
                    e2e::Rgb{mix(colour.r, under.r), mix(colour.g, under.g),
                             mix(colour.b, under.b)});
            }
        }
        // Also moves past glyphs with an empty bitmap, such as the space.
        x += (int)(g->advance.x >> 6);
    }
}

// ---- files ----

bool writeGif(const std::string &path, const std::vector<GifFrame> &frames,
              std::string *error)
{
    if (frames.empty() || frames[0].image.empty()) {
        *error = "no frames for " + path;
        return false;
    }
    int width = frames[0].image.width, height = frames[0].image.height;
    std::map<uint32_t, int> index;  // 0xRRGGBB -> palette entry
    GifColorType palette[256] = {};
    std::vector<std::vector<GifByteType>> indexed;
    // All frames are checked and turned into palette indices before the file is opened, so a wrong
    // size or too many colours leaves an existing file as it was.
    for (const GifFrame &f : frames) {
        if (f.image.width != width || f.image.height != height) {
            *error = "frames of different sizes for " + path;
            return false;
        }
        std::vector<GifByteType> pixels;
        for (size_t i = 0; i + 2 < f.image.rgb.size(); i += 3) {
            const uint8_t *p = &f.image.rgb[i];
            uint32_t c = (uint32_t)p[0] << 16 | p[1] << 8 | p[2];
            auto found = index.find(c);
            if (found == index.end()) {
                // Reached only for a colour not seen yet: exactly 256 colours pass, the 257th
                // fails.
                if (index.size() == 256) {
                    *error = "more than 256 colours for " + path;
                    return false;
                }
                // The map's size is the next free palette entry, so the entry is filled before the
                // colour is added to the map.
                palette[index.size()] = GifColorType{p[0], p[1], p[2]};
                found = index.emplace(c, (int)index.size()).first;
            }
            pixels.push_back((GifByteType)found->second);
        }
        indexed.push_back(pixels);
    }

    int code = 0;
    // false lets giflib overwrite an existing file.
    GifFileType *gif = EGifOpenFileName(path.c_str(), false, &code);
    if (!gif) {
        *error = "cannot write " + path + ": " + GifErrorString(code);
        return false;
    }
    // The extensions below need GIF89a, and the version is written with the screen descriptor, so
    // it is set first.
    EGifSetGifVersion(gif, true);
    // giflib accepts only powers of two as the size, so the full 256 are passed; unused entries
    // stay black.
    ColorMapObject *map = GifMakeMapObject(256, palette);
    bool ok = map && EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK;
    // The screen descriptor call made its own copy of the map, and freeing a null map does
    // nothing.
    GifFreeMapObject(map);
    // The application extension that makes viewers loop for ever.
    const GifByteType loop[3] = {1, 0, 0};  // sub-block 1: loop count 0
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK &&
         EGifPutExtensionBlock(gif, 3, loop) == GIF_OK &&
         EGifPutExtensionTrailer(gif) == GIF_OK;
    for (size_t f = 0; ok && f < frames.size(); f++) {
        // Each frame stays in place for its delay and covers the whole screen.
        GraphicsControlBlock control = {DISPOSE_DO_NOT, false, frames[f].delay,
                                        NO_TRANSPARENT_COLOR};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        // The control block applies to the image that follows it, so it goes first. With no colour
        // map of its own, the frame uses the global one.
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK &&
             EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < height; y++)
            ok = EGifPutLine(gif, &indexed[f][(size_t)y * (size_t)width], width) ==
                 GIF_OK;
    }
    // Fetched before the close, which frees gif.
    if (!ok)
        code = gif->Error;
    int closed = 0;
    // The file is closed even after a failed write; an error from closing counts only if all went
    // well before, so the first error is the one reported.
    if (EGifCloseFile(gif, &closed) != GIF_OK && ok) {
        ok = false;
        code = closed;
    }
    if (!ok)
        *error = "cannot write " + path + ": " + GifErrorString(code);
    return ok;
}

}  // namespace pictures
