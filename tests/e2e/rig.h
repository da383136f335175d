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

#include "tests/model.h"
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

// The knob's rules, in pixels along the slider (its track and fraction,
// where a fraction puts it, its size as drawn and where a press lands, the
// page step, the keys' steps, a stepped slider's stops): the model's
// (tests/model.h), which takes them from the header. Tests that depend on
// them take them from here.
using model::kKnobBefore;
using model::kKnobLength;
using model::kTrackEnd;
using model::kTrackStart;
using model::keyKnob;
using model::knobAt;
using model::knobFraction;
using model::knobSide;
using model::nearestStop;
using model::pagedKnob;
using model::pagesToEnd;
using model::setKnob;
using model::steppedKeyKnob;
using model::steppedPage;
using model::steppedPagesToEnd;
using model::stopFraction;
using model::stopKnob;
using model::stopOn;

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
