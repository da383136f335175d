// The rig's PNG writer and colour helpers, without an X server.

#include "rig.h"

#include <stdio.h>
#include <unistd.h>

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

// Reads a PNG as writePng writes it (8-bit RGB, stored blocks, no
// filter), checking every length, flag and checksum on the way.
::testing::AssertionResult readPng(const std::string &path, e2e::Image *image,
                                   int *blocks)
{
    std::vector<uint8_t> png = readFile(path);
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (png.size() < 8 || memcmp(png.data(), signature, 8) != 0)
        return ::testing::AssertionFailure() << path << ": no PNG signature";
    std::vector<std::string> types;
    std::vector<uint8_t> idat;
    size_t at = 8;
    while (at + 12 <= png.size()) {
        uint32_t length = get32(png, at);
        if (at + 12 + length > png.size())
            return ::testing::AssertionFailure() << "chunk at " << at << " overruns";
        std::string type(png.begin() + (long)at + 4, png.begin() + (long)at + 8);
        types.push_back(type);
        if (e2e::crc32(png.data() + at + 4, 4 + length) != get32(png, at + 8 + length))
            return ::testing::AssertionFailure() << "CRC of " << type;
        if (type == "IHDR") {
            image->width = (int)get32(png, at + 8);
            image->height = (int)get32(png, at + 12);
            if (png[at + 16] != 8 || png[at + 17] != 2)
                return ::testing::AssertionFailure() << "not 8-bit RGB";
        }
        if (type == "IDAT")
            idat.insert(idat.end(), png.begin() + (long)at + 8,
                        png.begin() + (long)(at + 8 + length));
        at += 12 + length;
    }
    if (at != png.size() || types != std::vector<std::string>{"IHDR", "IDAT", "IEND"})
        return ::testing::AssertionFailure() << "chunks are not IHDR, IDAT, IEND";

    if (idat.size() < 2 || (idat[0] << 8 | idat[1]) % 31 != 0)
        return ::testing::AssertionFailure() << "bad zlib header";
    std::vector<uint8_t> raw;
    size_t z = 2;
    *blocks = 0;
    bool last = false;
    while (!last && z + 5 <= idat.size()) {
        last = idat[z] & 1;
        unsigned len = idat[z + 1] | idat[z + 2] << 8;
        unsigned nlen = idat[z + 3] | idat[z + 4] << 8;
        if (idat[z] >> 1 != 0 || (len ^ 0xffffu) != nlen || z + 5 + len > idat.size())
            return ::testing::AssertionFailure() << "bad stored block " << *blocks;
        raw.insert(raw.end(), idat.begin() + (long)z + 5,
                   idat.begin() + (long)(z + 5 + len));
        z += 5 + len;
        (*blocks)++;
    }
    if (!last || idat.size() != z + 4 ||
        e2e::adler32(raw.data(), raw.size()) != get32(idat, z))
        return ::testing::AssertionFailure() << "bad end of the zlib stream";
    size_t stride = 1 + 3 * (size_t)image->width;
    if (raw.size() != stride * (size_t)image->height)
        return ::testing::AssertionFailure() << raw.size() << " bytes of scanlines";
    image->rgb.clear();
    for (int y = 0; y < image->height; y++) {
        if (raw[(size_t)y * stride] != 0)
            return ::testing::AssertionFailure() << "row " << y << " is filtered";
        image->rgb.insert(image->rgb.end(), raw.begin() + (long)(y * stride + 1),
                          raw.begin() + (long)((y + 1) * stride));
    }
    image->source = path;
    return ::testing::AssertionSuccess();
}

// More than 65535 bytes of scanlines take two stored blocks.
TEST(Png, LargeImageRoundTrips)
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
    e2e::Image back;
    int blocks = 0;
    ASSERT_TRUE(readPng(path, &back, &blocks));
    EXPECT_EQ(2, blocks);
    EXPECT_EQ(200, back.width);
    EXPECT_EQ(120, back.height);
    EXPECT_TRUE(back.rgb == image.rgb);
    remove(path.c_str());
}

#ifdef VEXI_SCREENSHOT

// The tool runs with DISPLAY unset: it brings its own X server.
TEST(Screenshot, SavesTheProgramsWindow)
{
    std::string out = ::testing::TempDir() + "screenshot_test.png";
    remove(out.c_str());
    e2e::Program tool;
    std::string error;
    ASSERT_TRUE(tool.start(VEXI_SCREENSHOT, {out, CUBE_NEAR_FIXED}, "", &error)) << error;
    e2e::Line line;
    ASSERT_TRUE(tool.nextLine(&line, 2 * e2e::kTimeout)) << tool.transcript();
    EXPECT_EQ(out, line.text);
    ASSERT_TRUE(e2e::waitUntil([&] { return !tool.running(); }, e2e::kTimeout));
    EXPECT_TRUE(tool.exitInfo().exited && tool.exitInfo().code == 0)
        << tool.describeExit() << "\n" << tool.transcript();

    e2e::Image image;
    int blocks = 0;
    ASSERT_TRUE(readPng(out, &image, &blocks));
    EXPECT_EQ(500, image.width);
    EXPECT_EQ(520, image.height);
    // The start picture: the front face's top edge on the centre column
    // (row 20 + 250 - 62.5), white inside the back face, the knob's face.
    EXPECT_TRUE(e2e::pixelIs(image, 250, 207, e2e::rgb(0, 0, 1)));
    EXPECT_TRUE(e2e::pixelIs(image, 250, 270, e2e::rgb(1, 1, 1)));
    EXPECT_TRUE(e2e::pixelIs(image, 20, 10, e2e::rgb(0.575, 0.5, 0.5)));
    remove(out.c_str());
}

TEST(Screenshot, FailsWithOneLineForAMissingProgram)
{
    e2e::Program tool;
    std::string error;
    std::string out = ::testing::TempDir() + "screenshot_missing.png";
    ASSERT_TRUE(tool.start(VEXI_SCREENSHOT, {out, "/nonexistent/program"}, "", &error))
        << error;
    ASSERT_TRUE(e2e::waitUntil([&] { return !tool.running(); }, e2e::kTimeout));
    tool.stop();
    EXPECT_TRUE(tool.exitInfo().exited && tool.exitInfo().code != 0) << tool.describeExit();
    EXPECT_TRUE(tool.lines().empty()) << tool.transcript();
    ASSERT_EQ(1u, tool.errorLines().size()) << tool.transcript();
    EXPECT_EQ(0u, tool.errorLines()[0].text.find("vexi-screenshot: "))
        << tool.transcript();
    EXPECT_NE(0, access(out.c_str(), F_OK));
}

#endif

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
