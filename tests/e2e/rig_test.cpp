// The rig's PNG files and colour helpers, without an X server, and the
// screenshot tool.

#include "rig.h"

#include <stdio.h>
#include <unistd.h>

namespace {

// A file of this process's own in the temporary folder: other builds may
// run the same test at the same time.
std::string tempPath(const std::string &name)
{
    return ::testing::TempDir() + std::to_string(getpid()) + "-" + name;
}

// What writePng writes, readPng reads back pixel for pixel.
TEST(Png, ImageRoundTrips)
{
    e2e::Image image;
    image.width = 200;
    image.height = 120;
    for (int y = 0; y < image.height; y++)
        for (int x = 0; x < image.width; x++)
            image.rgb.insert(image.rgb.end(),
                             {(uint8_t)x, (uint8_t)y, (uint8_t)(x ^ y)});
    std::string path = tempPath("rig_test.png");
    std::string error;
    ASSERT_TRUE(e2e::writePng(path, image, &error)) << error;
    e2e::Image back;
    ASSERT_TRUE(e2e::readPng(path, &back, &error)) << error;
    EXPECT_EQ(200, back.width);
    EXPECT_EQ(120, back.height);
    EXPECT_TRUE(back.rgb == image.rgb);
    remove(path.c_str());
}

TEST(Png, WritingAnEmptyImageOrIntoNoDirectoryFails)
{
    std::string error;
    EXPECT_FALSE(e2e::writePng(tempPath("empty.png"), e2e::Image(), &error));
    e2e::Image one;
    one.width = one.height = 1;
    one.rgb = {1, 2, 3};
    EXPECT_FALSE(e2e::writePng("/nonexistent/dir/one.png", one, &error));
    EXPECT_NE(std::string::npos, error.find("/nonexistent/dir/one.png")) << error;
}

#ifdef VEXI_SCREENSHOT

// The tool runs with DISPLAY unset: it brings its own X server.
TEST(Screenshot, SavesTheProgramsWindow)
{
    std::string out = tempPath("screenshot_test.png");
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
    ASSERT_TRUE(e2e::readPng(out, &image, &error)) << error;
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
    std::string out = tempPath("screenshot_missing.png");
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
