// The rig's PNG writer and colour helpers, without an X server.

#include "rig.h"

#include <stdio.h>

#include <cstring>

namespace {

std::vector<uint8_t> readFile(const std::string &path)
{
    std::vector<uint8_t> bytes;
    FILE *f = fopen(path.c_str(), "rb");
    if (!f)
        return bytes;
    int c;
    while ((c = fgetc(f)) != EOF)
        bytes.push_back((uint8_t)c);
    fclose(f);
    return bytes;
}

uint32_t get32(const std::vector<uint8_t> &b, size_t at)
{
    return (uint32_t)b[at] << 24 | (uint32_t)b[at + 1] << 16 |
           (uint32_t)b[at + 2] << 8 | b[at + 3];
}

// The published check values of both checksums.
TEST(Png, ChecksumsGiveTheirCheckValues)
{
    const char *digits = "123456789";
    EXPECT_EQ(0xcbf43926u, e2e::crc32((const uint8_t *)digits, strlen(digits)));
    const char *word = "Wikipedia";
    EXPECT_EQ(0x11e60398u, e2e::adler32((const uint8_t *)word, strlen(word)));
    // Both continue across pieces.
    uint32_t crc = e2e::crc32((const uint8_t *)digits, 4);
    EXPECT_EQ(0xcbf43926u, e2e::crc32((const uint8_t *)digits + 4, 5, crc));
}

// An image of more than 65535 bytes of scanlines needs two stored blocks;
// walk the file and check every length, flag and checksum on the way.
TEST(Png, LargeImageIsWellFormed)
{
    e2e::Image image;
    image.width = 200;
    image.height = 120;  // 120 scanlines of 1 + 600 bytes: 72120
    for (int y = 0; y < image.height; y++)
        for (int x = 0; x < image.width; x++)
            image.rgb.insert(image.rgb.end(),
                             {(uint8_t)x, (uint8_t)y, (uint8_t)(x ^ y)});
    std::string path = ::testing::TempDir() + "rig_test.png";
    std::string error;
    ASSERT_TRUE(e2e::writePng(path, image, &error)) << error;
    std::vector<uint8_t> png = readFile(path);
    ASSERT_GT(png.size(), 8u + 25 + 12 + 12);

    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    ASSERT_EQ(0, memcmp(png.data(), signature, 8));
    std::vector<std::string> types;
    std::vector<uint8_t> idat;
    size_t at = 8;
    while (at + 12 <= png.size()) {
        uint32_t length = get32(png, at);
        ASSERT_LE(at + 12 + length, png.size());
        std::string type(png.begin() + (long)at + 4, png.begin() + (long)at + 8);
        types.push_back(type);
        EXPECT_EQ(e2e::crc32(png.data() + at + 4, 4 + length),
                  get32(png, at + 8 + length))
            << "CRC of " << type;
        if (type == "IHDR") {
            EXPECT_EQ(200u, get32(png, at + 8));
            EXPECT_EQ(120u, get32(png, at + 12));
            EXPECT_EQ(8, png[at + 16]);  // bits per channel
            EXPECT_EQ(2, png[at + 17]);  // RGB
        }
        if (type == "IDAT")
            idat.insert(idat.end(), png.begin() + (long)at + 8,
                        png.begin() + (long)(at + 8 + length));
        at += 12 + length;
    }
    EXPECT_EQ(png.size(), at);
    EXPECT_EQ((std::vector<std::string>{"IHDR", "IDAT", "IEND"}), types);

    ASSERT_GE(idat.size(), 2u);
    EXPECT_EQ(0, (idat[0] << 8 | idat[1]) % 31);  // zlib header check
    std::vector<uint8_t> raw;
    size_t z = 2;
    int blocks = 0;
    bool last = false;
    while (!last && z + 5 <= idat.size()) {
        last = idat[z] & 1;
        EXPECT_EQ(0, idat[z] >> 1) << "block " << blocks << " is not stored";
        unsigned len = idat[z + 1] | idat[z + 2] << 8;
        unsigned nlen = idat[z + 3] | idat[z + 4] << 8;
        EXPECT_EQ(len ^ 0xffffu, nlen) << "block " << blocks;
        ASSERT_LE(z + 5 + len, idat.size());
        raw.insert(raw.end(), idat.begin() + (long)z + 5,
                   idat.begin() + (long)(z + 5 + len));
        z += 5 + len;
        blocks++;
    }
    EXPECT_TRUE(last);
    EXPECT_EQ(2, blocks);
    ASSERT_EQ(72120u, raw.size());
    ASSERT_EQ(idat.size(), z + 4);
    EXPECT_EQ(e2e::adler32(raw.data(), raw.size()), get32(idat, z));
    // Row 7 starts with filter 0 and then pixel (0, 7).
    size_t row = 7 * 601;
    EXPECT_EQ(0, raw[row]);
    EXPECT_EQ(0, raw[row + 1]);
    EXPECT_EQ(7, raw[row + 2]);
    EXPECT_EQ(7, raw[row + 3]);
    remove(path.c_str());
}

// How an OpenGL float colour lands in an 8-bit buffer.
TEST(Colour, FloatColoursRoundToBytes)
{
    EXPECT_EQ((e2e::Rgb{147, 128, 128}), e2e::rgb(0.575, 0.5, 0.5));
    EXPECT_EQ((e2e::Rgb{185, 166, 166}), e2e::rgb(0.725, 0.65, 0.65));
    EXPECT_EQ((e2e::Rgb{0, 255, 0}), e2e::rgb(-0.2, 1.3, 0.0));
    EXPECT_TRUE(e2e::near(e2e::Rgb{10, 20, 30}, e2e::Rgb{11, 19, 30}, 1));
    EXPECT_FALSE(e2e::near(e2e::Rgb{10, 20, 30}, e2e::Rgb{10, 20, 32}, 1));
}

}  // namespace
