/* rig.h - end-to-end rig: the X driving of tools/xdrive.h with what
   GoogleTest adds to it.

   A test process starts one Xvfb (XServerEnvironment, installed by the
   rig's main), runs programs on it and judges their lines and pixels.

   Typical test:

     e2e::App app;
     std::string error;
     ASSERT_TRUE(e2e::launch(&app, path, {}, &error)) << error;
     e2e::movePointer(app.dpy, app.window, 250, 270);
     e2e::typeKey(app.dpy, "o");
     e2e::Line line;
     ASSERT_TRUE(app.program.nextLine(&line, e2e::kTimeout));
     EXPECT_EQ("We got a \"keyboard(o, 250, 270)\" event", line.text);
     e2e::Image image;
     e2e::waitImage(app.dpy, app.window, app.rect(), looksParallel, &image,
                    e2e::kTimeout);
     EXPECT_TRUE(e2e::pixelIs(image, 250, 145, e2e::rgb(0, 0, 1))); */

#ifndef VEXI_E2E_RIG_H
#define VEXI_E2E_RIG_H

#include "xdrive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace e2e {

// Starts server() before the first test and stops it after the last;
// installed by the rig's main (rig_main.cpp). A test binary with its own
// main adds it with ::testing::AddGlobalTestEnvironment.
class XServerEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
};

// Saves the image as a PNG in the artifact directory (E2E_ARTIFACT_DIR,
// in the build tree), named after the running test and what; returns the
// path, or a note why it could not.
std::string saveArtifact(const Image &image, const std::string &what);

// ---- a slider's knob ----

// The knob's rules, in pixels along the slider: its travel runs from 23
// to length - 26 on a slider `length` px long (49 or more), it is drawn
// from knob - 20 over 43 px, and a page is length / 25 px. Tests that
// depend on these numbers take them from here.
const int kTrackStart = 23;          // lowest knob position
const int kTrackEnd = 26;            // highest is length - 26
const int kKnobBefore = 20;          // the knob is drawn from knob - 20 ...
const int kKnobLength = 43;          // ... over 43 px, to knob + 22
const double kPagesPerLength = 25;   // a page is length / 25 px

// The fraction the slider reports for a knob: (knob - 23) / (length - 49),
// exact for these small integers.
inline double knobFraction(int knob, int length)
{
    return (double)(knob - kTrackStart) /
           (double)(length - kTrackStart - kTrackEnd);
}

// The knob a fraction puts there: (length - 49) x fraction + 23, truncated.
inline int knobAt(double fraction, int length)
{
    return (int)((double)(length - kTrackStart - kTrackEnd) * fraction + kTrackStart);
}

// The knob one page step (length / 25 px as a real number) before
// (side -1) or after (+1) knob, truncated and kept in the travel.
inline int pagedKnob(int knob, int side, int length)
{
    double step = length / kPagesPerLength;
    int k = (int)(side < 0 ? knob - step : knob + step);
    return k < kTrackStart ? kTrackStart : k > length - kTrackEnd ? length - kTrackEnd : k;
}

// Where `along` lies against the knob as drawn: -1 before it, 0 on it,
// +1 after it. A press there drags the knob (0) or pages toward that side.
inline int knobSide(int along, int knob)
{
    if (along < knob - kKnobBefore)
        return -1;
    return along < knob - kKnobBefore + kKnobLength ? 0 : 1;
}

// ---- lines ----

// The program's lines from index from on that match regex whole.
std::vector<std::string> linesMatching(const Program &program, const std::string &regex,
                                       size_t from = 0);

// ---- assertions ----

// The program's next unread line is want (Program::nextLine within
// kTimeout); on failure what it printed instead and its transcript.
::testing::AssertionResult nextLineIs(Program &program, const std::string &want);
// No line arrives within seconds (Program::quietFor); on failure the
// transcript.
::testing::AssertionResult staysQuiet(Program &program, double seconds);

// On failure each names the place in window coordinates, the colour seen,
// the colour wanted with its tolerance, and the path of a PNG of the image.
// Mesa writes a float colour c as round(c * 255); tolerance 1 allows for a
// rasterizer that rounds otherwise.

::testing::AssertionResult pixelIs(const Image &image, int x, int y,
                                   const Rgb &want, int tolerance = 1);
// Every pixel of region (window coordinates) within tolerance of want.
::testing::AssertionResult regionIs(const Image &image, const Rect &region,
                                    const Rgb &want, int tolerance = 1);

}  // namespace e2e

#endif
