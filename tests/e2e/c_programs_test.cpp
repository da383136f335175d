// The toolkit from C, under real input: the C example (two-sliders.c),
// driven by the mouse and by its own keys, and a C client of two files
// whose sliders are made in one file and laid out from the other.
//
// Window pixels are X's, y down. Along a slider means a column of its
// sub-window (horizontal) or a row counted up from its bottom (vertical);
// the knob's position and the slider's length count there. The knob's
// fraction is (knob - 23) / (length - 49); a fraction f puts the knob at
// (length - 49) * f + 23, truncated.

#include "rig.h"
#include "slider_look.h"

#include <stdio.h>

#include <sstream>

namespace {

// A slider as the test sees it.
struct Slider {
    const char *name;
    bool vertical;
    e2e::Rect sub;  // its sub-window, window pixels

    int thickness() const { return vertical ? sub.width : sub.height; }
    // The window pixel at `along` on the slider's middle line.
    void windowPoint(int along, int *x, int *y) const
    {
        int across = thickness() / 2;
        *x = sub.x + (vertical ? across : along);
        *y = sub.y + sub.height - 1 - (vertical ? along : across);
    }
};

/* The knob as drawn: on the middle line its face (kKnobFace, unlit) runs
   from knob - 17 to knob + 19 along the slider, grip lines in between.
   The knob position, or -1 (with what was seen) if no face of that extent
   is there. */
int knobSeen(const e2e::Image &image, const Slider &slider, std::string *seen)
{
    int first = -1, last = -1;
    int length = slider.vertical ? slider.sub.height : slider.sub.width;
    for (int along = 0; along < length; along++) {
        int x, y;
        slider.windowPoint(along, &x, &y);
        if (!image.contains(x, y) || !e2e::near(image.at(x, y), e2e::kKnobFace, 1))
            continue;
        if (first < 0)
            first = along;
        last = along;
    }
    std::ostringstream what;
    what << "knob face from " << first << " to " << last;
    *seen = what.str();
    return first >= 0 && last - first == 36 ? first + 17 : -1;
}

struct Client {
    e2e::App app;

    ::testing::AssertionResult nextLineIs(const std::string &want)
    {
        return e2e::nextLineIs(app.program, want);
    }
    ::testing::AssertionResult quiet(double seconds)
    {
        return e2e::staysQuiet(app.program, seconds);
    }

    // The sub-windows, in order of creation, are at the rectangles.
    ::testing::AssertionResult placed(const std::vector<e2e::Rect> &rects)
    {
        std::vector<Window> subs = e2e::subWindows(app.dpy, app.window);
        if (subs.size() != rects.size())
            return ::testing::AssertionFailure() << subs.size() << " sub-windows, wanted "
                                                 << rects.size();
        for (size_t i = 0; i < subs.size(); i++) {
            e2e::Rect seen;
            if (!e2e::waitRect(app.dpy, subs[i], rects[i], e2e::kTimeout, &seen))
                return ::testing::AssertionFailure()
                       << "sub-window " << i << " is " << e2e::describe(seen)
                       << ", wanted " << e2e::describe(rects[i]);
        }
        return ::testing::AssertionSuccess();
    }

    // Waits until the slider's knob is drawn at knob, unlit.
    ::testing::AssertionResult showsKnob(const Slider &slider, int knob)
    {
        e2e::Image image;
        std::string seen;
        e2e::waitImage(app.dpy, app.window, slider.sub,
                       [&](const e2e::Image &i) { return knobSeen(i, slider, &seen) == knob; },
                       &image, e2e::kTimeout);
        if (knobSeen(image, slider, &seen) == knob)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the " << slider.name << " slider shows no knob at " << knob << " ("
               << seen << "); screenshot " << e2e::saveArtifact(image, slider.name);
    }

    bool pointAt(const Slider &slider, int along)
    {
        int x, y;
        slider.windowPoint(along, &x, &y);
        return e2e::movePointer(app.dpy, app.window, x, y);
    }
    bool pointWindow(int x, int y) { return e2e::movePointer(app.dpy, app.window, x, y); }

    void expectClean()
    {
        EXPECT_TRUE(app.program.running()) << app.program.describeExit();
        EXPECT_TRUE(app.program.errorLines().empty()) << app.program.transcript();
    }
};

// ---- the C example ----

// In its 400 x 300 window: x 10, y -1, width -30, height 20 and x -1,
// y 10, width 20, height -30.
const Slider kHorizontal = {"horizontal", false, {10, 280, 360, 20}};  // travel 311
const Slider kVertical = {"vertical", true, {380, 10, 20, 260}};       // travel 211

// Where the pointer rests: the scene, off both sliders and the square.
const int kRestX = 150, kRestY = 200;
// On the vertical slider's trough below its starting knob (row 29).
const int kOverVerticalX = 390, kOverVerticalY = 240;

class CExample : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        // The example leaves its place to the window manager, and with
        // none GLUT's default puts it 1 px off the screen, out of reach
        // of a grab: GLUT's own -geometry option places it.
        ASSERT_TRUE(e2e::launch(&run.app, TWO_SLIDERS_C, {"-geometry", "+100+150"},
                                &error, "horizontal 0\\.250000"))
            << error;
        ASSERT_TRUE(run.nextLineIs("vertical 0.750000"));
        ASSERT_TRUE(run.placed({kHorizontal.sub, kVertical.sub}));
        ASSERT_TRUE(run.pointWindow(kRestX, kRestY));
        ASSERT_TRUE(run.showsKnob(kHorizontal, 100));  // 311 x 0.25 = 77.75
        ASSERT_TRUE(run.showsKnob(kVertical, 181));    // 211 x 0.75 = 158.25
    }
    void TearDown() override { run.expectClean(); }
    Client run;
};

// + and - move the horizontal knob by 0.1 from the fraction read back,
// clamped at 0; r puts both back. Each key prints the fraction read back
// and no update line, with the pointer in the scene or over either
// slider.
TEST_F(CExample, KeysSetTheKnobAndPrintTheFractionReadBack)
{
    enum Where { Scene, OverVertical, OverHorizontal };
    struct Step {
        Where where;
        const char *key;  // keysym
        const char *line;
        int knob;         // horizontal, afterwards
    } steps[] = {
        {Scene, "plus", "horizontal 0.350000", 131},           // 108.85 + 23
        {OverVertical, "plus", "horizontal 0.450000", 162},    // 139.95 + 23
        {OverHorizontal, "minus", "horizontal 0.350000", 131},
        {Scene, "minus", "horizontal 0.250000", 100},
        {Scene, "minus", "horizontal 0.150000", 69},           // 46.65 + 23
        {OverHorizontal, "minus", "horizontal 0.050000", 38},  // 15.55 + 23
        {Scene, "minus", "horizontal 0.000000", 23},           // clamped
        {Scene, "plus", "horizontal 0.100000", 54},            // 31.1 + 23
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(std::string(step.key) + " to " + step.line);
        if (step.where == Scene)
            ASSERT_TRUE(run.pointWindow(kRestX, kRestY));
        else if (step.where == OverVertical)
            ASSERT_TRUE(run.pointWindow(kOverVerticalX, kOverVerticalY));
        else
            ASSERT_TRUE(run.pointAt(kHorizontal, 300));  // the trough, past the knob
        ASSERT_TRUE(e2e::typeKey(run.app.dpy, step.key));
        ASSERT_TRUE(run.nextLineIs(step.line));
        ASSERT_TRUE(run.pointWindow(kRestX, kRestY));
        EXPECT_TRUE(run.showsKnob(kHorizontal, step.knob));
    }
    ASSERT_TRUE(e2e::typeKey(run.app.dpy, "r"));
    ASSERT_TRUE(run.nextLineIs("horizontal 0.250000"));
    ASSERT_TRUE(run.nextLineIs("vertical 0.750000"));
    EXPECT_TRUE(run.showsKnob(kHorizontal, 100));
    EXPECT_TRUE(run.showsKnob(kVertical, 181));
    EXPECT_TRUE(run.quiet(0.3)) << "no update after a key";
}

// A drag, a trough press and the wheel print update's fractions; a key
// then steps from where the mouse left the knob, and r resets both.
TEST_F(CExample, KeysGoOnFromWhereTheMouseLeftTheKnob)
{
    // Drag the horizontal knob from 100 to 250.
    ASSERT_TRUE(run.pointAt(kHorizontal, 100));
    e2e::pressButton(run.app.dpy, 1);
    ASSERT_TRUE(run.nextLineIs("horizontal 0.250000"));  // as made, not 77 / 311
    ASSERT_TRUE(run.pointAt(kHorizontal, 250));
    ASSERT_TRUE(run.nextLineIs("horizontal 0.729904"));  // 227 / 311
    e2e::releaseButton(run.app.dpy, 1);
    ASSERT_TRUE(run.pointWindow(kRestX, kRestY));
    EXPECT_TRUE(run.showsKnob(kHorizontal, 250));

    // One page back, 360 / 25 = 14.4 px: 235.6, truncated.
    ASSERT_TRUE(run.pointAt(kHorizontal, 50));
    e2e::pressButton(run.app.dpy, 1);
    ASSERT_TRUE(run.nextLineIs("horizontal 0.681672"));  // 212 / 311
    e2e::releaseButton(run.app.dpy, 1);
    ASSERT_TRUE(run.pointWindow(kRestX, kRestY));
    EXPECT_TRUE(run.showsKnob(kHorizontal, 235));

    ASSERT_TRUE(e2e::typeKey(run.app.dpy, "plus"));
    ASSERT_TRUE(run.nextLineIs("horizontal 0.781672"));
    EXPECT_TRUE(run.showsKnob(kHorizontal, 266));  // 212 + 31.1 + 23

    // The vertical knob: a wheel notch up, 260 / 25 = 10.4 px, then a
    // press on the trough below it.
    ASSERT_TRUE(run.pointWindow(kOverVerticalX, kOverVerticalY));
    e2e::clickButton(run.app.dpy, 4);
    ASSERT_TRUE(run.nextLineIs("vertical 0.796209"));  // 191: 168 / 211
    e2e::pressButton(run.app.dpy, 1);
    ASSERT_TRUE(run.nextLineIs("vertical 0.744076"));  // 180: 157 / 211
    e2e::releaseButton(run.app.dpy, 1);
    ASSERT_TRUE(run.pointWindow(kRestX, kRestY));
    EXPECT_TRUE(run.showsKnob(kVertical, 180));

    ASSERT_TRUE(e2e::typeKey(run.app.dpy, "r"));
    ASSERT_TRUE(run.nextLineIs("horizontal 0.250000"));
    ASSERT_TRUE(run.nextLineIs("vertical 0.750000"));
    EXPECT_TRUE(run.showsKnob(kHorizontal, 100));
    EXPECT_TRUE(run.showsKnob(kVertical, 181));
    EXPECT_TRUE(run.quiet(0.3)) << "no update after a key, no repeat";
}

// ---- the two-file C client ----

class TwoFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(e2e::launch(&run.app, VEXI_TEST_TWO_FILES, {}, &error)) << error;
        ASSERT_TRUE(run.pointWindow(150, 150));
    }
    void TearDown() override { run.expectClean(); }
    Client run;
};

// Made in one file with fractions 0.3 and 0.6, laid out from the other:
// both sliders hug their edges at the start and after each resize, their
// knobs at the fractions the client was last told, which the client's p
// key reads back.
TEST_F(TwoFiles, SlidersMadeInOneFileFollowTheOthersLayout)
{
    struct Size {
        int width, height;
        Slider horizontal, vertical;  // x 10, y -1, width -40, height 20;
                                      // x -11, y 10, width 20, height -40
        int horizontalKnob, verticalKnob;
    };
    const Size start = {400, 300,
                        {"horizontal", false, {10, 280, 350, 20}},
                        {"vertical", true, {370, 10, 20, 250}},
                        113, 143};  // 301 x 0.3 = 90.3; 201 x 0.6 = 120.6
    const Size larger = {600, 400,
                         {"horizontal", false, {10, 380, 550, 20}},
                         {"vertical", true, {570, 10, 20, 350}},
                         173, 203};  // 501 x 0.3 = 150.3; 301 x 0.6 = 180.6
    // After the drag below to 0.552894 (277 / 501): 301 x 277 / 501 = 166.4.
    Size back = start;
    back.horizontalKnob = 189;

    auto shows = [&](const Size &size) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        ASSERT_TRUE(run.placed({size.horizontal.sub, size.vertical.sub}));
        EXPECT_TRUE(run.showsKnob(size.horizontal, size.horizontalKnob));
        EXPECT_TRUE(run.showsKnob(size.vertical, size.verticalKnob));
    };

    shows(start);
    ASSERT_TRUE(e2e::typeKey(run.app.dpy, "p"));
    ASSERT_TRUE(run.nextLineIs("We got a \"fractions(0.300000, 0.600000)\" event"));

    e2e::resizeWindow(run.app.dpy, run.app.window, 600, 400);
    ASSERT_TRUE(run.nextLineIs(e2e::reshapeLine(600, 400)));
    shows(larger);

    // A drag at the new length, read back from the file that made it.
    ASSERT_TRUE(run.pointAt(larger.horizontal, 173));
    e2e::pressButton(run.app.dpy, 1);
    // the knob placed from 0.3 at the new length: 0.3, not 150 / 501
    ASSERT_TRUE(run.nextLineIs("We got a \"horizontal(0.300000)\" event"));
    ASSERT_TRUE(run.pointAt(larger.horizontal, 300));
    ASSERT_TRUE(run.nextLineIs("We got a \"horizontal(0.552894)\" event"));  // 277 / 501
    e2e::releaseButton(run.app.dpy, 1);
    ASSERT_TRUE(run.pointWindow(150, 150));
    ASSERT_TRUE(e2e::typeKey(run.app.dpy, "p"));
    ASSERT_TRUE(run.nextLineIs("We got a \"fractions(0.552894, 0.600000)\" event"));

    e2e::resizeWindow(run.app.dpy, run.app.window, 400, 300);
    ASSERT_TRUE(run.nextLineIs(e2e::reshapeLine(400, 300)));
    shows(back);
    EXPECT_TRUE(run.quiet(0.2)) << "a layout calls no update";
}

}  // namespace
