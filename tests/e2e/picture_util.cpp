// picture_util.cpp - images, a bitmap font, PNG and GIF writers.

#include "picture_util.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include <map>

namespace pictures {

// ---- images ----

static void put(e2e::Image *image, int x, int y, const e2e::Rgb &c)
{
    // Points outside the image are dropped here, so paste, fill, frame and drawText can pass
    // shapes that hang over an edge without clipping them first.
    if (x < 0 || y < 0 || x >= image->width || y >= image->height)
        return;
    // Pixels are stored row by row, three bytes each, counted from the buffer's own corner.
    // Writing does not add the image's left and top, while shrink and paste do add them when
    // reading. The casts below keep only the low 8 bits, so components should be 0 to 255.
    uint8_t *p = image->rgb.data() + 3 * ((size_t)y * (size_t)image->width + (size_t)x);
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
    image.source = "sheet";
    return image;
}

// Averages each factor x factor square of source pixels into one. Columns and rows left over at
// the right and bottom are dropped: a width of 11 at factor 2 gives 5. The factor must be at least
// 1, since it divides the size.
e2e::Image shrink(const e2e::Image &image, int factor)
{
    e2e::Image out = blank(image.width / factor, image.height / factor, e2e::Rgb());
    out.source = image.source;
    int n = factor * factor;
    for (int y = 0; y < out.height; y++) {
        for (int x = 0; x < out.width; x++) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < factor; dy++) {
                for (int dx = 0; dx < factor; dx++) {
                    e2e::Rgb c = image.at(image.left + x * factor + dx,
                                          image.top + y * factor + dy);
                    sum[0] += c.r;
                    sum[1] += c.g;
                    sum[2] += c.b;
                }
            }
            // Adding n / 2 before dividing rounds to the nearest value instead of down: at factor
            // 2, n is 4, and a sum of 10 gives (10 + 2) / 4 = 3.
            put(&out, x, y,
                e2e::Rgb{(sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n});
        }
    }
    return out;
}

// Places the source's top left pixel at (x, y) of the target. Every source pixel overwrites what
// was there; nothing is blended, and put cuts off what falls outside.
void paste(e2e::Image *target, const e2e::Image &source, int x, int y)
{
    for (int sy = 0; sy < source.height; sy++)
        for (int sx = 0; sx < source.width; sx++)
            put(target, x + sx, y + sy, source.at(source.left + sx, source.top + sy));
}

void fill(e2e::Image *target, const e2e::Rect &rect, const e2e::Rgb &colour)
{
    for (int y = rect.y; y < rect.y + rect.height; y++)
        for (int x = rect.x; x < rect.x + rect.width; x++)
            put(target, x, y, colour);
}

// Draws a line one pixel thick just outside r, leaving r's own pixels alone. For r = {10, 10, 4,
// 3} the top row is y 9 and the bottom y 13, both x 9 to 14; the sides are x 9 and x 14, y 10 to
// 12. The top and bottom rows include the corners.
void frame(e2e::Image *target, const e2e::Rect &r, const e2e::Rgb &colour)
{
    fill(target, e2e::Rect{r.x - 1, r.y - 1, r.width + 2, 1}, colour);
    fill(target, e2e::Rect{r.x - 1, r.y + r.height, r.width + 2, 1}, colour);
    fill(target, e2e::Rect{r.x - 1, r.y, 1, r.height}, colour);
    fill(target, e2e::Rect{r.x + r.width, r.y, 1, r.height}, colour);
}

// ---- text ----

// Eight rows, top first: seven down to the baseline, one for descenders.
// Bit 4 of a row is the glyph's leftmost column.
struct Glyph {
    char c;
    uint8_t rows[kGlyphHeight];
};

static const Glyph font[] = {
    {'a', {0x00, 0x00, 0x0e, 0x01, 0x0f, 0x11, 0x0f, 0x00}},  // a
    {'b', {0x10, 0x10, 0x16, 0x19, 0x11, 0x11, 0x1e, 0x00}},  // b
    {'c', {0x00, 0x00, 0x0e, 0x10, 0x10, 0x11, 0x0e, 0x00}},  // c
    {'d', {0x01, 0x01, 0x0d, 0x13, 0x11, 0x11, 0x0f, 0x00}},  // d
    {'e', {0x00, 0x00, 0x0e, 0x11, 0x1f, 0x10, 0x0e, 0x00}},  // e
    {'f', {0x06, 0x09, 0x08, 0x1c, 0x08, 0x08, 0x08, 0x00}},  // f
    {'g', {0x00, 0x00, 0x0f, 0x11, 0x11, 0x0f, 0x01, 0x0e}},  // g
    {'h', {0x10, 0x10, 0x16, 0x19, 0x11, 0x11, 0x11, 0x00}},  // h
    {'i', {0x04, 0x00, 0x0c, 0x04, 0x04, 0x04, 0x0e, 0x00}},  // i
    {'j', {0x02, 0x00, 0x06, 0x02, 0x02, 0x02, 0x12, 0x0c}},  // j
    {'k', {0x10, 0x10, 0x12, 0x14, 0x18, 0x14, 0x12, 0x00}},  // k
    {'l', {0x0c, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0e, 0x00}},  // l
    {'m', {0x00, 0x00, 0x1a, 0x15, 0x15, 0x11, 0x11, 0x00}},  // m
    {'n', {0x00, 0x00, 0x16, 0x19, 0x11, 0x11, 0x11, 0x00}},  // n
    {'o', {0x00, 0x00, 0x0e, 0x11, 0x11, 0x11, 0x0e, 0x00}},  // o
    {'p', {0x00, 0x00, 0x1e, 0x11, 0x11, 0x1e, 0x10, 0x10}},  // p
    {'q', {0x00, 0x00, 0x0f, 0x11, 0x11, 0x0f, 0x01, 0x01}},  // q
    {'r', {0x00, 0x00, 0x16, 0x19, 0x10, 0x10, 0x10, 0x00}},  // r
    {'s', {0x00, 0x00, 0x0e, 0x10, 0x0e, 0x01, 0x1e, 0x00}},  // s
    {'t', {0x08, 0x08, 0x1c, 0x08, 0x08, 0x09, 0x06, 0x00}},  // t
    {'u', {0x00, 0x00, 0x11, 0x11, 0x11, 0x13, 0x0d, 0x00}},  // u
    {'v', {0x00, 0x00, 0x11, 0x11, 0x11, 0x0a, 0x04, 0x00}},  // v
    {'w', {0x00, 0x00, 0x11, 0x11, 0x15, 0x15, 0x0a, 0x00}},  // w
    {'x', {0x00, 0x00, 0x11, 0x0a, 0x04, 0x0a, 0x11, 0x00}},  // x
    {'y', {0x00, 0x00, 0x11, 0x11, 0x11, 0x0f, 0x01, 0x0e}},  // y
    {'z', {0x00, 0x00, 0x1f, 0x02, 0x04, 0x08, 0x1f, 0x00}},  // z
    {'0', {0x0e, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0e, 0x00}},  // 0, slashed
    {'1', {0x04, 0x0c, 0x04, 0x04, 0x04, 0x04, 0x0e, 0x00}},  // 1
    {'2', {0x0e, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1f, 0x00}},  // 2
    {'3', {0x1f, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0e, 0x00}},  // 3
    {'4', {0x02, 0x06, 0x0a, 0x12, 0x1f, 0x02, 0x02, 0x00}},  // 4
    {'5', {0x1f, 0x10, 0x1e, 0x01, 0x01, 0x11, 0x0e, 0x00}},  // 5
    {'6', {0x06, 0x08, 0x10, 0x1e, 0x11, 0x11, 0x0e, 0x00}},  // 6
    {'7', {0x1f, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08, 0x00}},  // 7
    {'8', {0x0e, 0x11, 0x11, 0x0e, 0x11, 0x11, 0x0e, 0x00}},  // 8
    {'9', {0x0e, 0x11, 0x11, 0x0f, 0x01, 0x02, 0x0c, 0x00}},  // 9
    {' ', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},  // space
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0c, 0x0c, 0x00}},  // full stop
    {',', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0c, 0x04, 0x08}},  // comma
    {'-', {0x00, 0x00, 0x00, 0x1f, 0x00, 0x00, 0x00, 0x00}},  // hyphen
    {':', {0x00, 0x0c, 0x0c, 0x00, 0x0c, 0x0c, 0x00, 0x00}},  // colon
    {'=', {0x00, 0x00, 0x1f, 0x00, 0x1f, 0x00, 0x00, 0x00}},  // equals
    {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02, 0x00}},  // left parenthesis
    {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08, 0x00}},  // right parenthesis
    {'/', {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x00, 0x00}},  // slash
};

// Stands in for any character the font lacks, capitals included, so a gap in the font shows in the
// picture instead of vanishing.
static const Glyph missing = {'?', {0x1f, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1f, 0x00}};

// The reference returned is to static data, so it stays valid for callers. The table is searched
// from the start and needs no order.
static const Glyph &glyphOf(char c)
{
    for (const Glyph &g : font)
        if (g.c == c)
            return g;
    return missing;
}

const int kGlyphWidth = 5, kAdvance = 6;  // font pixels

int textWidth(const std::string &text, int scale)
{
    // Without this case the formula below would give -scale, because it takes off a gap that no
    // character has added.
    if (text.empty())
        return 0;
    // The last character brings no gap after it: two characters at scale 2 are (2 * 6 - 1) * 2 =
    // 22 pixels wide.
    return ((int)text.size() * kAdvance - (kAdvance - kGlyphWidth)) * scale;
}

// (x, y) is the top left corner of the first character's cell, not its baseline; the baseline row
// is the seventh, 6 * scale below y. Only set dots are painted, so the background shows through
// between them.
void drawText(e2e::Image *target, const std::string &text, int x, int y, int scale,
              const e2e::Rgb &colour)
{
    for (size_t i = 0; i < text.size(); i++) {
        const Glyph &g = glyphOf(text[i]);
        int left = x + (int)i * kAdvance * scale;
        for (int row = 0; row < kGlyphHeight; row++)
            for (int col = 0; col < kGlyphWidth; col++)
                if (g.rows[row] & (0x10 >> col))
                    fill(target,
                         e2e::Rect{left + col * scale, y + row * scale, scale, scale},
                         colour);
    }
}

// ---- bits ----

// Bits packed from the least significant end of each byte, as both
// deflate and GIF's LZW want them.
struct BitWriter {
    // Holds only whole bytes until flush is called; up to 7 bits may still wait in pending.
    std::vector<uint8_t> bytes;
    uint32_t pending = 0;
    int count = 0;  // bits in pending, below 8 between calls

    // The value must have no bits set above its lowest `bits`, or they would mix with the next
    // value. With at most 7 bits waiting, 24 more make 31, which still fits pending.
    void put(uint32_t value, int bits)  // bits <= 24
    {
        pending |= value << count;
        count += bits;
        while (count >= 8) {
            bytes.push_back((uint8_t)pending);
            pending >>= 8;
            count -= 8;
        }
    }
    void flush()
    {
        // The last byte is filled up with zero bits. On a byte boundary nothing is added.
        if (count > 0)
            bytes.push_back((uint8_t)pending);
        pending = 0;
        count = 0;
    }
};

// ---- deflate ----

// Length codes 257..285: the shortest length of each, then its extra bits.
static const int lengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,
                                   15, 17, 19, 23, 27, 31, 35, 43, 51,  59,
                                   67, 83, 99, 115, 131, 163, 195, 227, 258};
static const int lengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Distance codes 0..29, the same way.
static const int distanceBase[30] = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
static const int distanceExtra[30] = {0, 0, 0, 0, 1, 1, 2,  2,  3,  3,  4,  4,  5,  5,  6,
                                      6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Huffman codes go out from their most significant bit: reversed here.
static uint32_t reversed(uint32_t code, int bits)
{
    // Bit i moves to place bits - 1 - i: code 6 in 3 bits, 110, becomes 011, which is 3. BitWriter
    // sends the low end first, so the code's top bit leaves first.
    uint32_t r = 0;
    for (int i = 0; i < bits; i++)
        r |= ((code >> i) & 1) << (bits - 1 - i);
    return r;
}

// A literal/length symbol in the fixed code (RFC 1951, 3.2.6).
static void putSymbol(BitWriter *w, int s)
{
    // The fixed code has four ranges with 8, 9, 7 and 8 bits. End of block, 256, becomes seven
    // zero bits; symbols from 280 up continue at 0xc0.
    if (s < 144)
        w->put(reversed(0x30 + s, 8), 8);
    else if (s < 256)
        w->put(reversed(0x190 + s - 144, 9), 9);
    else if (s < 280)
        w->put(reversed(s - 256, 7), 7);
    else
        w->put(reversed(0xc0 + s - 280, 8), 8);
}

// Writes a length of 3 to 258 and a distance of 1 to 32768, each as a code plus the offset from
// that code's base. Length 20 is symbol 269 (base 19) with offset 1 in 2 bits; distance 100 is
// code 13 (base 97) with offset 3 in 5 bits.
static void putMatch(BitWriter *w, int length, int distance)
{
    // Searching from the top finds the largest base that fits. It also gives length 258 its own
    // code, 285, rather than 284 with an offset of 31.
    int l = 28;
    while (lengthBase[l] > length)
        l--;
    putSymbol(w, 257 + l);
    w->put((uint32_t)(length - lengthBase[l]), lengthExtra[l]);
    int d = 29;
    while (distanceBase[d] > distance)
        d--;
    // Distance codes are 5 bits wide in the fixed code and are reversed like other Huffman codes.
    // Offsets are plain numbers and go out unreversed.
    w->put(reversed((uint32_t)d, 5), 5);
    w->put((uint32_t)(distance - distanceBase[d]), distanceExtra[d]);
}

// Compresses into one raw deflate block, with no zlib header or checksum around it. At each
// position it takes the longest earlier match found, or else writes the byte itself. Empty input
// still gives a valid stream: 3 header bits and 7 end bits, the bytes 03 00.
std::vector<uint8_t> deflate(const uint8_t *data, size_t size)
{
    const int kWindow = 32768;    // farthest distance deflate can code
    const int kMinMatch = 3, kMaxMatch = 258;
    const int kChain = 64;        // candidates tried per position
    const int kHashBits = 15;

    std::vector<int> head((size_t)1 << kHashBits, -1);  // newest position per hash
    // Together with head this forms linked lists through positions, newest first, with -1 as the
    // end.
    std::vector<int> older(size, -1);  // the previous position with the same hash
    auto hash = [&](size_t p) {
        // Reads three bytes, so p + 3 must not exceed size; insert and the search below both check
        // this first.
        uint32_t v = (uint32_t)data[p] << 16 | (uint32_t)data[p + 1] << 8 | data[p + 2];
        return (v * 2654435761u) >> (32 - kHashBits);
    };
    auto insert = [&](size_t p) {
        if (p + kMinMatch > size)
            return;
        uint32_t h = hash(p);
        older[p] = head[h];
        head[h] = (int)p;
    };

    BitWriter w;
    w.put(1, 1);  // final block
    w.put(1, 2);  // fixed Huffman codes
    size_t p = 0;
    while (p < size) {
        int best = 0, distance = 0;
        if (p + kMinMatch <= size) {
            int limit = (int)std::min<size_t>(kMaxMatch, size - p);
            int tries = kChain;
            // Positions fall along the chain, so the first one beyond the window ends the search.
            // Position p is not inserted yet and cannot match itself.
            for (int c = head[hash(p)]; c >= 0 && (int)p - c <= kWindow && tries-- > 0;
                 c = older[(size_t)c]) {
                // A longer match must also agree at offset best, so one comparison rejects most
                // useless candidates. The read stays inside the data because the search stops once
                // best reaches limit.
                if (data[(size_t)c + (size_t)best] != data[p + (size_t)best])
                    continue;
                // Equal hashes do not prove equal bytes, so the match is counted from its start.
                // It may run past p into its own copy, which deflate allows: a run of one byte
                // matches at distance 1.
                int n = 0;
                while (n < limit && data[(size_t)c + (size_t)n] == data[p + (size_t)n])
                    n++;
                // Only a strictly longer match replaces the best, so among equal lengths the
                // nearest wins, and it never needs more distance bits.
                if (n > best) {
                    best = n;
                    distance = (int)p - c;
                    if (n == limit)
                        break;
                }
            }
        }
        if (best >= kMinMatch) {
            putMatch(&w, best, distance);
            // Every position covered by the match is entered, not just its start, so later matches
            // can begin inside it.
            for (int k = 0; k < best; k++)
                insert(p + (size_t)k);
            p += (size_t)best;
        } else {
            putSymbol(&w, data[p]);
            insert(p);
            p++;
        }
    }
    putSymbol(&w, 256);  // end of block
    w.flush();
    return w.bytes;
}

// ---- files ----

static void put16le(std::vector<uint8_t> *out, int v)
{
    // Low byte first: 300 goes out as 2c 01. Values above 65535 lose their upper bits.
    out->push_back((uint8_t)v);
    out->push_back((uint8_t)(v >> 8));
}

static bool writeFile(const std::string &path, const std::vector<uint8_t> &bytes,
                      std::string *error)
{
    FILE *f = fopen(path.c_str(), "wb");
    if (!f) {
        *error = "cannot write " + path + ": " + strerror(errno);
        return false;
    }
    bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands before the && so that the file is closed even after a short write. Its result
    // counts too, since buffered bytes may fail only when they are flushed.
    ok = fclose(f) == 0 && ok;
    if (!ok)
        *error = "cannot write " + path + ": " + strerror(errno);
    return ok;
}

/* GIF's variable-length LZW over 8-bit indices. Codes start 9 bits wide;
   the width grows once the newest code needs it, up to 12 bits; after
   code 4095 a clear code starts a fresh table. A decoder adds each table
   entry one code later than the encoder, which is why the width grows
   here when the code just added no longer fits, and once more before the
   end code if the decoder's last entry would make it grow. */
static std::vector<uint8_t> lzw(const std::vector<uint8_t> &pixels)
{
    const int kClear = 256, kEnd = 257, kFirst = 258, kLast = 4095;
    // At most 3838 entries, codes 258 to 4095, are held before a reset, so a free slot always
    // remains and the probe loop ends.
    const int kSlots = 8192;  // open addressing, more than 4096 entries
    std::vector<int> keys(kSlots), codes(kSlots);
    int width = 9, next = kFirst;
    auto reset = [&] {
        std::fill(keys.begin(), keys.end(), -1);
        width = 9;
        next = kFirst;
    };

    BitWriter w;
    reset();
    w.put(kClear, width);
    // The first index is read unchecked, so pixels must not be empty. From here on current is the
    // code for the longest run matched but not yet written. Pixels 7, 7, 7 give clear, 7, 258,
    // end.
    int current = pixels[0];
    for (size_t i = 1; i < pixels.size(); i++) {
        // The code is below 4096 and the index below 256, so each pair has its own key of at most
        // 20 bits, and -1 can mark a free slot.
        int key = current << 8 | pixels[i];  // (prefix code, next index)
        uint32_t slot = ((uint32_t)key * 2654435761u) >> 19;  // 13 bits
        while (keys[slot] != -1 && keys[slot] != key)
            slot = (slot + 1) & (kSlots - 1);
        if (keys[slot] == key) {
            current = codes[slot];
            continue;
        }
        w.put((uint32_t)current, width);
        keys[slot] = key;
        codes[slot] = next;
        // Entry 512 is the first that 9 bits cannot hold, so the code after it is written with 10.
        if (next >= 1 << width && width < 12)
            width++;
        // The clear code still uses the old width, 12 bits, so reset must come after it. The
        // current pixel is not lost: it starts the next run below, and single indices are valid in
        // a fresh table.
        if (next == kLast) {
            w.put(kClear, width);
            reset();
        } else {
            next++;
        }
        current = pixels[i];
    }
    w.put((uint32_t)current, width);
    // Here next is the first code not yet added. If it is 512, the decoder fills its 9-bit table
    // on reading the last code and expects the end code in 10 bits.
    if (next == 1 << width && width < 12)
        width++;
    w.put(kEnd, width);
    w.flush();
    return w.bytes;
}

// Builds the whole file in memory and writes it last, so a failed check leaves any file already at
// path untouched. All frames must have the first one's size and share one palette of at most 256
// colours.
bool writeGif(const std::string &path, const std::vector<GifFrame> &frames,
              std::string *error)
{
    if (frames.empty() || frames[0].image.empty()) {
        *error = "no frames for " + path;
        return false;
    }
    int width = frames[0].image.width, height = frames[0].image.height;
    std::map<uint32_t, int> index;  // 0xRRGGBB -> palette entry
    std::vector<uint8_t> palette;
    std::vector<std::vector<uint8_t>> indexed;
    for (const GifFrame &f : frames) {
        if (f.image.width != width || f.image.height != height) {
            *error = "frames of different sizes for " + path;
            return false;
        }
        std::vector<uint8_t> pixels;
        for (size_t i = 0; i + 2 < f.image.rgb.size(); i += 3) {
            uint32_t c = (uint32_t)f.image.rgb[i] << 16 | f.image.rgb[i + 1] << 8 |
                         f.image.rgb[i + 2];
            auto found = index.find(c);
            if (found == index.end()) {
                // Checked only for a colour not seen before, so exactly 256 colours pass and the
                // 257th fails. Indices therefore always fit the byte pushed below.
                if (index.size() == 256) {
                    *error = "more than 256 colours for " + path;
                    return false;
                }
                found = index.emplace(c, (int)index.size()).first;
                palette.insert(palette.end(), {f.image.rgb[i], f.image.rgb[i + 1],
                                               f.image.rgb[i + 2]});
            }
            pixels.push_back((uint8_t)found->second);
        }
        indexed.push_back(pixels);
    }
    // The header announces 256 entries, so unused ones are filled with zeros; a shorter table
    // would make a decoder read the following blocks as colours.
    palette.resize(256 * 3);

    std::vector<uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a'};
    put16le(&gif, width);
    put16le(&gif, height);
    gif.insert(gif.end(), {0xf7, 0, 0});  // global table of 256, 8-bit colour
    gif.insert(gif.end(), palette.begin(), palette.end());
    // Application extension: loop for ever.
    const char *loop = "\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00";
    // The length is given by hand because the block contains zero bytes, where a string function
    // would stop.
    gif.insert(gif.end(), loop, loop + 19);
    for (size_t f = 0; f < frames.size(); f++) {
        // Graphic control: leave the frame in place, then wait delay.
        gif.insert(gif.end(), {0x21, 0xf9, 0x04, 0x04});
        // GIF counts this delay in hundredths of a second: 50 is half a second.
        put16le(&gif, frames[f].delay);
        gif.insert(gif.end(), {0, 0});
        // The frame covers the whole screen, no local table.
        gif.push_back(0x2c);
        put16le(&gif, 0);
        put16le(&gif, 0);
        put16le(&gif, width);
        put16le(&gif, height);
        gif.push_back(0);
        // Size 8 implies clear code 256, end code 257 and first codes of 9 bits, the values lzw
        // uses; change them together.
        gif.push_back(8);  // LZW minimum code size
        std::vector<uint8_t> data = lzw(indexed[f]);
        // GIF carries the data in blocks of at most 255 bytes, each after its length: 600 bytes
        // become 255, 255 and 90. The zero length after the loop ends the frame's data.
        for (size_t at = 0; at < data.size(); at += 255) {
            size_t n = std::min<size_t>(255, data.size() - at);
            gif.push_back((uint8_t)n);
            gif.insert(gif.end(), data.begin() + (long)at, data.begin() + (long)(at + n));
        }
        gif.push_back(0);
    }
    gif.push_back(0x3b);
    return writeFile(path, gif, error);
}

}  // namespace pictures
