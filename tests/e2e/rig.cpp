// rig.cpp - the end-to-end rig's GoogleTest parts: the X server as a test
// environment, screenshots of failures, pixel assertions.

#include "rig.h"

#include <ctype.h>
#include <sys/stat.h>

#include <regex>
#include <sstream>

namespace e2e {

void XServerEnvironment::SetUp()
{
    std::string error;
    // ADD_FAILURE is non-fatal, so GoogleTest still runs the tests after a failed start, among
    // them those that need no X server; the process nevertheless ends as failed.
    if (!server().start(&error))
        ADD_FAILURE() << "X server: " << error;
}

void XServerEnvironment::TearDown() { server().stop(); }

#ifndef E2E_ARTIFACT_DIR
#define E2E_ARTIFACT_DIR "."
#endif

std::string saveArtifact(const Image &image, const std::string &what)
{
    // Counts over the whole process and is never reset, so two pictures saved by one test under
    // the same what still get different names.
    static int serial = 0;
    std::string name;
    // Null while no test is running, for instance during an environment's SetUp.
    const ::testing::TestInfo *test =
        ::testing::UnitTest::GetInstance()->current_test_info();
    if (test)
        name = std::string(test->test_suite_name()) + "." + test->name();
    else
        name = "screenshot";
    name += "-" + what + "-" + std::to_string(++serial);
    // Parameterised tests have slashes in their names, which would otherwise act as directories in
    // the path: "Sizes/Knob.Moves/0" becomes "Sizes_Knob.Moves_0". The cast matters because
    // isalnum is undefined for negative char values.
    for (char &c : name)
        if (!isalnum((unsigned char)c) && c != '.' && c != '-' && c != '_')
            c = '_';
    // The result is ignored because the directory usually exists already; if it could not be made,
    // writePng fails below and its error is returned.
    mkdir(E2E_ARTIFACT_DIR, 0777);
    std::string path = std::string(E2E_ARTIFACT_DIR) + "/" + name + ".png";
    std::string error;
    // Callers stream the result straight into a failure message, so this note simply stands where
    // the path would.
    if (!writePng(path, image, &error))
        return "(no screenshot: " + error + ")";
    return path;
}

// ---- lines ----

std::vector<std::string> linesMatching(const Program &program, const std::string &regex,
                                       size_t from)
{
    // A malformed pattern makes this constructor throw std::regex_error.
    std::regex re(regex);
    std::vector<std::string> found;
    std::vector<Line> lines = program.lines();
    // A from at or past the end gives an empty result.
    for (size_t i = from; i < lines.size(); i++)
        if (std::regex_match(lines[i].text, re))
            found.push_back(lines[i].text);
    return found;
}

// ---- assertions ----

::testing::AssertionResult nextLineIs(Program &program, const std::string &want)
{
    Line line;
    if (!program.nextLine(&line, kTimeout))
        return ::testing::AssertionFailure()
               << "no line within " << kTimeout << " s, wanted " << want
               << "; the program " << program.describeExit() << "\n"
               << program.transcript();
    // The line has been taken by now even when it differs, so a following call compares the one
    // after it.
    if (line.text != want)
        return ::testing::AssertionFailure()
               << "printed " << line.text << "\nwanted  " << want << "\n"
               << program.transcript();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult staysQuiet(Program &program, double seconds)
{
    if (program.quietFor(seconds))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "printed more within " << seconds << " s:\n"
           << program.transcript();
}

::testing::AssertionResult pixelIs(const Image &image, int x, int y, const Rgb &want,
                                   int tolerance)
{
    // Tested before the colour is read, so a misplaced coordinate is reported with the grab's
    // bounds and not as a wrong colour.
    if (!image.contains(x, y))
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") lies outside the grab of "
               << image.source << ", " << image.width << " x " << image.height
               << " at (" << image.left << ", " << image.top << ")";
    Rgb seen = image.at(x, y);
    if (near(seen, want, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") of " << image.source << ": saw "
           << describe(seen) << ", wanted " << describe(want) << " +-" << tolerance
           << "; screenshot " << saveArtifact(image, "pixel");
}

::testing::AssertionResult regionIs(const Image &image, const Rect &region,
                                    const Rgb &want, int tolerance)
{
    // Counts every bad pixel, while only the first five, row by row from the top, are described: 7
    // bad ones give "7 of ...", five entries and ", ...". An empty region has none and passes.
    int wrong = 0;
    std::ostringstream first;
    for (int y = region.y; y < region.y + region.height; y++) {
        for (int x = region.x; x < region.x + region.width; x++) {
            Rgb seen = image.at(x, y);
            if (!image.contains(x, y) || !near(seen, want, tolerance)) {
                if (wrong < 5)
                    first << (wrong ? ", " : "") << "(" << x << ", " << y << ") "
                          << (image.contains(x, y) ? describe(seen) : "outside");
                wrong++;
            }
        }
    }
    if (!wrong)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << wrong << " of " << region.width * region.height << " pixels of "
           << describe(region) << " in " << image.source << " are not "
           << describe(want) << " +-" << tolerance << "; first: " << first.str()
           << (wrong > 5 ? ", ..." : "") << "; screenshot "
           << saveArtifact(image, "region");
}

}  // namespace e2e
