// Windows destroyed and GLUT's sessions ended from a file without the
// toolkit's header (tests/clients/by-name.c): the toolkit's
// vexiDestroyWindow, vexiMainLoop and vexiExit called by name, and GLUT's
// own glutDestroyWindow, in the client built as C99 and as C++11 to
// C++20. Each build links (its header-less file alone calls those three)
// and behaves as the manual says: a window destroyed by name takes its
// sliders at once, one destroyed by GLUT's own call takes them when GLUT
// destroys it, and a session ended by either call by name leaves the
// next one a clean toolkit, which refuses none of its windows.

#include "rig.h"

#include <regex>

namespace {

struct Build {
    const char *name;
    const char *path;
};

void PrintTo(const Build &build, std::ostream *os) { *os << build.name; }

const Build kBuilds[] = {
    {"c99", VEXI_TEST_BY_NAME_C99},     {"cxx11", VEXI_TEST_BY_NAME_CXX11},
    {"cxx14", VEXI_TEST_BY_NAME_CXX14}, {"cxx17", VEXI_TEST_BY_NAME_CXX17},
    {"cxx20", VEXI_TEST_BY_NAME_CXX20},
};

class ByName : public ::testing::TestWithParam<Build> {};

// The pointer rests on main's scene, below the panel (y 100 to 250).
const int kSceneX = 250, kSceneY = 300;

// Session 1 (ended by vexiMainLoop's return): its panel destroyed by
// name, its top slider by GLUT's own call; session 2 (its own loop, ended
// by vexiExit) gets the same ids and every slider, destroys its panel by
// name; session 3 gets them all again. Every slider that goes reads -1,
// each with its line on standard error, and only those.
TEST_P(ByName, DestroyedAndEndedFromAFileWithoutTheHeader)
{
    const char *path = GetParam().path;
    e2e::App app;
    std::string error;
    ASSERT_TRUE(e2e::launch(&app, path, {}, &error)) << error;
    auto session = [](int n) {
        return "We got a \"session" + std::to_string(n) +
               "(main 1, top 2, panel 3, inPanel 4)\" event";
    };
    std::vector<std::string> first = e2e::linesMatching(app.program, ".*session1\\(.*");
    ASSERT_EQ(std::vector<std::string>{session(1)}, first) << app.program.transcript();

    // vexiDestroyWindow by name: inPanel is gone when the call returns.
    ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, kSceneX, kSceneY));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "v"));
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"keyboard1(v, 250, 300)\" event"));
    EXPECT_TRUE(e2e::nextLineIs(app.program,
                                "We got a \"destroyed1(panel, inPanel -1.000000)\" event"));
    // GLUT's own glutDestroyWindow: top is there until GLUT destroys it.
    ASSERT_TRUE(e2e::typeKey(app.dpy, "g"));
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"keyboard1(g, 250, 300)\" event"));
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"destroyed1(top, 0.250000)\" event"));
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"later1(top -1.000000)\" event"));

    // vexiMainLoop by name returns; session 2 makes the same windows.
    ASSERT_TRUE(e2e::typeKey(app.dpy, "l"));
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"keyboard1(l, 250, 300)\" event"));
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"left(1)\" event"));
    EXPECT_TRUE(e2e::nextLineIs(app.program, session(2)));
    EXPECT_TRUE(e2e::nextLineIs(app.program, e2e::reshapeLine(500, 400)));
    // GLUT closed its display with the first session; the window of the
    // second, on a new connection, may have the first one's X id.
    app.window = e2e::findWindow(app.dpy, path, e2e::kTimeout);
    ASSERT_NE(0u, app.window);

    ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, kSceneX, kSceneY));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "v"));
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"keyboard2(v, 250, 300)\" event"));
    EXPECT_TRUE(e2e::nextLineIs(app.program,
                                "We got a \"destroyed2(panel, inPanel -1.000000)\" event"));
    // Its own loop ends, then vexiExit by name; session 3 follows and ends.
    ASSERT_TRUE(e2e::typeKey(app.dpy, "l"));
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"keyboard2(l, 250, 300)\" event"));
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"left(2)\" event"));
    EXPECT_TRUE(e2e::nextLineIs(app.program, session(3)));
    EXPECT_TRUE(e2e::nextLineIs(app.program, "We got a \"left(3)\" event"));
    EXPECT_TRUE(e2e::waitUntil([&] { return !app.program.running(); }, e2e::kTimeout));
    e2e::ExitInfo exit = app.program.exitInfo();
    EXPECT_TRUE(exit.exited && exit.code == 0) << app.program.describeExit();
    app.window = 0;

    // inPanel twice and top once; no slider refused.
    std::vector<e2e::Line> err = app.program.errorLines();
    const char *patterns[] = {"vexi: vexiGetFraction\\(4\\): no such slider",
                              "vexi: vexiGetFraction\\(2\\): no such slider",
                              "vexi: vexiGetFraction\\(4\\): no such slider"};
    ASSERT_EQ(3u, err.size()) << app.program.transcript();
    for (size_t i = 0; i < err.size(); i++)
        EXPECT_TRUE(std::regex_match(err[i].text, std::regex(patterns[i]))) << err[i].text;
}

INSTANTIATE_TEST_SUITE_P(Builds, ByName, ::testing::ValuesIn(kBuilds),
                         [](const ::testing::TestParamInfo<Build> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace
