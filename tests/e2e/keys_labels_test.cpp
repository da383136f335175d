// Sliders' own keys and labels under real input: a test client's sliders
// (tests/clients/labels.cpp) moved by keys typed through XTest, their
// labels judged pixel by pixel.
//
// Window pixels are X's, y down. A slider's own pixels count from its
// bottom-left corner, y up; along means a column of a horizontal slider or
// a row of a vertical one, and the knob's position counts there. The
// knob's fraction and a page are the model's (rig.h).
//
// The labels are GLUT's 10-pixel Helvetica: advances n 6, e 5, a 5, r 4,
// space 3, digits 6, full stop 3, b d g h 6, c 5, f 4. Capitals and
// digits ink 8 rows from the baseline, n e a r c 6, each glyph its
// advance's first five columns at most (the stop: its second column).

#include "rig.h"
#include "slider_look.h"

#include <string>

#include <unistd.h>

namespace {

struct Slider {
    const char *name;
    bool vertical;
    e2e::Rect sub;  // its sub-window, window pixels

    int length() const { return vertical ? sub.height : sub.width; }
    int thickness() const { return vertical ? sub.width : sub.height; }
    // The window pixel at `along` on the slider's middle line.
    void windowPoint(int along, int *x, int *y) const
    {
        int across = thickness() / 2;
        *x = sub.x + (vertical ? across : along);
        *y = sub.y + sub.height - 1 - (vertical ? along : across);
    }
};

// The client's sliders, all at fraction 0 (the track's start) at the start.
const Slider kA = {"a", false, {10, 10, 300, 20}};   // "near 13.50", travel 251
const Slider kB = {"b", false, {10, 40, 50, 20}};    // the same, cut
const Slider kC = {"c", false, {10, 70, 300, 7}};    // the same, one row of face
const Slider kD = {"d", true, {400, 10, 20, 260}};   // "0.5", travel 211
const Slider kE = {"e", true, {440, 10, 20, 60}};    // "abcdefgh", cut
const Slider kF = {"f", false, {10, 100, 300, 20}};  // no label, keys not taken

// The pointer's rest: the window, off every slider.
const int kRestX = 250, kRestY = 300;

// The line of the client's update for a knob of slider s.
std::string updateOf(const Slider &s, int knob)
{
    char line[64];
    snprintf(line, sizeof line, "%s(%f)", s.name, e2e::knobFraction(knob, s.length()));
    return line;
}

// The fewest Page Ups from the track's start that bring the knob's middle
// nearest to `along` (a label's middle), by the model: their count, and
// the knob in *knob.
int pagesTo(const Slider &s, int along, int *knob)
{
    int k = e2e::kTrackStart, n = 0;
    while (k < along) {
        int up = e2e::pagedKnob(k, +1, s.length());
        if (up == k || up - along > along - k)
            break;
        k = up;
        n++;
    }
    *knob = k;
    return n;
}

class KeysLabels : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(e2e::launch(&app, VEXI_TEST_LABELS, {}, &error)) << error;
        std::vector<Window> subs = e2e::subWindows(app.dpy, app.window);
        ASSERT_EQ(subs.size(), 6u);
        const Slider *all[] = {&kA, &kB, &kC, &kD, &kE, &kF};
        for (size_t i = 0; i < 6; i++)
            ASSERT_TRUE(e2e::waitRect(app.dpy, subs[i], all[i]->sub, e2e::kTimeout))
                << all[i]->name;
        ASSERT_TRUE(rest());
    }
    void TearDown() override
    {
        EXPECT_TRUE(app.program.running()) << app.program.describeExit();
        EXPECT_TRUE(app.program.errorLines().empty()) << app.program.transcript();
    }

    bool rest() { return e2e::movePointer(app.dpy, app.window, kRestX, kRestY); }
    bool pointAt(const Slider &s, int along)
    {
        int x, y;
        s.windowPoint(along, &x, &y);
        return e2e::movePointer(app.dpy, app.window, x, y);
    }
    ::testing::AssertionResult next(const std::string &event)
    {
        return e2e::nextLineIs(app.program, "We got a \"" + event + "\" event");
    }
    // Types the key times over the slider, each time waiting for its line.
    ::testing::AssertionResult typeOver(const Slider &s, int along,
                                        const char *keysym, int times)
    {
        if (!pointAt(s, along))
            return ::testing::AssertionFailure() << "the pointer did not move";
        for (int i = 0; i < times; i++)
            if (!e2e::typeKey(app.dpy, keysym) ||
                !app.program.waitLineMatching(
                    std::string("We got a \"") + s.name + "\\(.*", e2e::kTimeout))
                return ::testing::AssertionFailure()
                       << keysym << " " << i + 1 << " printed no line\n"
                       << app.program.transcript();
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult label(const Slider &s, int knob, bool lit, e2e::Ink *ink,
                                     const std::function<bool(const e2e::Ink &)> &ok =
                                         nullptr)
    {
        return e2e::showsLabel(app.dpy, app.window, s.sub, s.vertical, knob, lit, ink, ok);
    }
    ::testing::AssertionResult plain(const Slider &s, int knob, bool lit = false)
    {
        return e2e::showsKnob(app.dpy, app.window, s.sub, s.vertical, knob, lit);
    }

    e2e::App app;
};

// ---- keys ----

// Each slider key over a slider moves its knob and prints update's line,
// at an end too; the same on a vertical slider, where Up goes up.
TEST_F(KeysLabels, SliderKeysMoveTheKnob)
{
    // The keys' steps are the point: a pixel and the ends stand in
    // numbers; a page (kUp, kDown) is the model's, from the knob before.
    const int kUp = -1, kDown = -2, kPixelUp = -3;
    struct Step {
        const char *keysym;
        const char *line;  // null: the update of the knob
        int knob;          // afterwards
    };
    const Step horizontal[] = {
        {"Right", "a(0.003984)", 24},       // 1 / 251
        {"Up", "a(0.007968)", 25},
        {"Left", "a(0.003984)", 24},
        {"Down", "a(0.000000)", 23},
        {"Down", "a(0.000000)", 23},        // at the start
        {"Prior", nullptr, kUp},
        {"Next", "a(0.000000)", 23},
        {"End", "a(1.000000)", 274},
        {"Right", "a(1.000000)", 274},      // at the end
        {"Prior", "a(1.000000)", 274},
        {"Home", "a(0.000000)", 23},
    };
    const Step vertical[] = {
        {"Up", "d(0.004739)", 24},          // 1 / 211
        {"Down", "d(0.000000)", 23},
        {"End", "d(1.000000)", 234},
        {"Next", nullptr, kDown},
        {"Right", nullptr, kPixelUp},       // a pixel up from there
        {"Home", "d(0.000000)", 23},
    };
    struct Run {
        const Slider *slider;
        const Step *steps;
        size_t count;
    } runs[] = {
        {&kA, horizontal, sizeof horizontal / sizeof *horizontal},
        {&kD, vertical, sizeof vertical / sizeof *vertical},
    };
    for (const Run &run : runs) {
        int knob = e2e::kTrackStart;
        for (size_t i = 0; i < run.count; i++) {
            const Step &step = run.steps[i];
            SCOPED_TRACE(std::string(run.slider->name) + " " + step.keysym);
            int length = run.slider->length();
            knob = step.knob == kUp                 ? e2e::pagedKnob(knob, +1, length)
                   : step.knob == kDown             ? e2e::pagedKnob(knob, -1, length)
                   : step.knob == kPixelUp          ? knob + 1
                                                    : step.knob;
            // The slider's first pixel, off the knob wherever it is.
            ASSERT_EQ(e2e::knobSide(1, e2e::kTrackStart), -1);
            ASSERT_TRUE(pointAt(*run.slider, 1));
            ASSERT_TRUE(e2e::typeKey(app.dpy, step.keysym));
            ASSERT_TRUE(next(step.line ? step.line : updateOf(*run.slider, knob)));
            e2e::Ink ink;
            EXPECT_TRUE(label(*run.slider, knob, false, &ink));
        }
    }
    EXPECT_TRUE(e2e::staysQuiet(app.program, 0.3)) << "the releases print nothing";
}

// Every other key goes on to the program's callbacks, with the pointer's
// place in the window; the slider keys' releases do not. Over a slider
// that does not take its keys, they go on too. GLUT numbers the special
// keys: F1 1, right 102.
TEST_F(KeysLabels, OtherKeysGoToTheProgram)
{
    int x, y;
    kA.windowPoint(200, &x, &y);  // (210, 19)
    ASSERT_TRUE(pointAt(kA, 200));
    const std::string at = ", " + std::to_string(x) + ", " + std::to_string(y) + ")";
    ASSERT_TRUE(e2e::typeKey(app.dpy, "k"));
    ASSERT_TRUE(next("keyboard(k" + at));
    ASSERT_TRUE(next("keyboardUp(k" + at));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "F1"));
    ASSERT_TRUE(next("special(1" + at));
    ASSERT_TRUE(next("specialUp(1" + at));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "Right"));
    ASSERT_TRUE(next("a(0.003984)"));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "F1"));
    ASSERT_TRUE(next("special(1" + at)) << "no line for Right's release before it";
    ASSERT_TRUE(next("specialUp(1" + at));

    kF.windowPoint(200, &x, &y);  // (210, 109)
    ASSERT_TRUE(pointAt(kF, 200));
    const std::string atF = ", " + std::to_string(x) + ", " + std::to_string(y) + ")";
    ASSERT_TRUE(e2e::typeKey(app.dpy, "Right"));
    ASSERT_TRUE(next("special(102" + atF));
    ASSERT_TRUE(next("specialUp(102" + atF));
    EXPECT_TRUE(plain(kF, 23));
    EXPECT_TRUE(e2e::staysQuiet(app.program, 0.3));
}

// While the knob is dragged its keys do nothing; after the release they
// move it again.
TEST_F(KeysLabels, KeysWaitForTheDragToEnd)
{
    ASSERT_TRUE(pointAt(kA, 23));
    e2e::pressButton(app.dpy, 1);
    ASSERT_TRUE(next("a(0.000000)"));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "End"));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "Right"));
    EXPECT_TRUE(e2e::staysQuiet(app.program, 0.3));
    ASSERT_TRUE(pointAt(kA, 33));
    ASSERT_TRUE(next("a(0.039841)")) << "the drag goes on";  // 10 / 251
    e2e::releaseButton(app.dpy, 1);
    ASSERT_TRUE(e2e::typeKey(app.dpy, "Right"));
    ASSERT_TRUE(next("a(0.043825)"));  // 11 / 251
    ASSERT_TRUE(rest());
    e2e::Ink ink;
    EXPECT_TRUE(label(kA, 34, false, &ink));
}

// The knob is lit after a key exactly when the pointer, which stays, is
// on it: dark when the knob leaves it, lit when it comes back.
TEST_F(KeysLabels, TheHighlightFollowsTheKnob)
{
    ASSERT_TRUE(pointAt(kA, 30));
    e2e::Ink ink;
    ASSERT_TRUE(label(kA, 23, true, &ink)) << "lit under the pointer";
    ASSERT_TRUE(e2e::typeKey(app.dpy, "End"));
    ASSERT_TRUE(next("a(1.000000)"));
    EXPECT_TRUE(label(kA, 274, false, &ink));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "Home"));
    ASSERT_TRUE(next("a(0.000000)"));
    EXPECT_TRUE(label(kA, 23, true, &ink));
}

// ---- labels ----

// The glyph pixels lie in the box wanted, n glyph pixels in all.
std::function<bool(const e2e::Ink &)> inBox(const e2e::Rect &box, int count = -1)
{
    return [box, count](const e2e::Ink &ink) {
        return ink.box() == box && (count < 0 || ink.count() == count);
    };
}

// "near 13.50" on a: 50 px, from (300 - 50) / 2 = 125; the last 0 inks
// from 169 to 173; baseline (20 - 8) / 2 = 6, digits to row 13; 110 glyph
// pixels. The same glyphs whether the knob covers them, lit or not.
TEST_F(KeysLabels, TheKnobNeverHidesTheLabel)
{
    const e2e::Rect box = {125, 6, 49, 8};
    e2e::Ink away, over;
    ASSERT_TRUE(label(kA, 23, false, &away, inBox(box, 110)));
    // Pages up until the knob lies over the label's middle.
    int knob;
    const int pages = pagesTo(kA, 150, &knob);
    ASSERT_EQ(e2e::knobSide(150, knob), 0) << "the knob must cover the label";
    ASSERT_TRUE(typeOver(kA, 200, "Prior", pages));
    ASSERT_TRUE(rest());
    EXPECT_TRUE(label(kA, knob, false, &over, inBox(box, 110)));
    EXPECT_TRUE(over == away) << "the glyphs under the knob differ";
    ASSERT_TRUE(pointAt(kA, 150));
    EXPECT_TRUE(label(kA, knob, true, &over, inBox(box, 110)));
    EXPECT_TRUE(over == away) << "the glyphs under the lit knob differ";
    ASSERT_TRUE(e2e::typeKey(app.dpy, "End"));
    ASSERT_TRUE(next("a(1.000000)"));
    ASSERT_TRUE(rest());
    EXPECT_TRUE(label(kA, 274, false, &over, inBox(box, 110)));
    EXPECT_TRUE(over == away);
}

// Down a vertical slider, one character a line: "0.5" is (3 - 1) x 11 +
// 8 = 30 px high from 115 px below the top, baselines 137, 126, 115; 0
// and 5 centred from column 7, the stop's one pixel at column 9; 37 glyph
// pixels. Under the knob paged up over its middle, the same.
TEST_F(KeysLabels, DownAVerticalSlider)
{
    const e2e::Rect box = {7, 115, 5, 30};
    e2e::Ink away, over;
    ASSERT_TRUE(label(kD, 23, false, &away, inBox(box, 37)));
    EXPECT_TRUE(away.at(9, 126) && !away.at(8, 126) && !away.at(10, 126)) << "the stop";
    int knob;
    const int pages = pagesTo(kD, 130, &knob);
    ASSERT_EQ(e2e::knobSide(130, knob), 0) << "the knob must cover the label";
    ASSERT_TRUE(typeOver(kD, 240, "Prior", pages));
    ASSERT_TRUE(rest());
    EXPECT_TRUE(label(kD, knob, false, &over, inBox(box, 37)));
    EXPECT_TRUE(over == away) << "the glyphs under the knob differ";
}

// Labels that do not fit start 2 px into the face and are cut at the
// bevel, never drawn over it: on b (50 px) the 5 at 43 ends at the face's
// last column, 46, and the last 0 is gone; down e (60 px) the fifth line,
// e, stands on the face's first row, 3, the rest below it; on c (7 px
// thick) only the face's one row, 3, shows.
TEST_F(KeysLabels, CutAtTheBevels)
{
    e2e::Ink ink;
    EXPECT_TRUE(label(kB, 23, false, &ink, [](const e2e::Ink &i) {
        e2e::Rect b = i.box();
        return b.x == 5 && b.x + b.width - 1 == 46 && b.y == 6 && b.height == 8;
    })) << e2e::describeBox(ink.box());
    EXPECT_TRUE(label(kE, 23, false, &ink, [](const e2e::Ink &i) {
        e2e::Rect b = i.box();
        return b.y == 3 && b.y + b.height - 1 == 52 && b.x == 7 && b.width == 5;
    })) << e2e::describeBox(ink.box());
    EXPECT_TRUE(label(kC, 23, false, &ink, [](const e2e::Ink &i) {
        e2e::Rect b = i.box();
        return i.count() > 0 && b.y == 3 && b.height == 1 && b.x >= 125 &&
               b.x + b.width - 1 <= 173;
    })) << e2e::describeBox(ink.box());
}

// Taken away, each slider is drawn exactly as a slider without a label;
// given back, each shows the same glyphs as before.
TEST_F(KeysLabels, TakenAwayAndBack)
{
    const Slider *labelled[] = {&kA, &kB, &kC, &kD, &kE};
    e2e::Ink before[5];
    for (int i = 0; i < 5; i++)
        ASSERT_TRUE(label(*labelled[i], 23, false, &before[i])) << labelled[i]->name;
    ASSERT_TRUE(e2e::typeKey(app.dpy, "l"));
    ASSERT_TRUE(next("keyboard(l, 250, 300)"));
    ASSERT_TRUE(next("labels(off)"));
    for (const Slider *s : labelled)
        EXPECT_TRUE(plain(*s, 23)) << s->name;
    EXPECT_TRUE(plain(kF, 23));
    ASSERT_TRUE(next("keyboardUp(l, 250, 300)"));
    ASSERT_TRUE(e2e::typeKey(app.dpy, "l"));
    ASSERT_TRUE(next("keyboard(l, 250, 300)"));
    ASSERT_TRUE(next("labels(on)"));
    for (int i = 0; i < 5; i++) {
        e2e::Ink again;
        EXPECT_TRUE(label(*labelled[i], 23, false, &again,
                          [&](const e2e::Ink &ink) { return ink == before[i]; }))
            << labelled[i]->name;
    }
}

// ---- keys held as a game holds them ----

/* tests/clients/held.cpp: a 500 x 400 window, its slider along the top
   (10, 0, 480 x 20, at 0.5) taking its own keys. Its argument sets
   glutIgnoreKeyRepeat before or after the slider is made, or not at all.
   The server repeats a held key after 660 ms, 25 times a second. */
const e2e::Rect kHeldSlider = {10, 0, 480, 20};
const int kSceneX = 250, kSceneY = 200;  // off the slider
const int kOnSliderX = 470, kOnSliderY = 10;  // its trough, off the knob

// The slider's line once it took an Up or a Right from its start.
std::string heldTopLine()
{
    int knob = e2e::keyKnob(e2e::knobAt(0.5, kHeldSlider.width), kHeldSlider.width,
                            GLUT_KEY_UP);
    char text[64];
    snprintf(text, sizeof text, "We got a \"top(%f)\" event",
             e2e::knobFraction(knob, kHeldSlider.width));
    return text;
}

class Held : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        std::string error;
        std::vector<std::string> args;
        if (*GetParam())
            args.push_back(GetParam());
        ASSERT_TRUE(e2e::launch(&app, VEXI_TEST_HELD, args, &error)) << error;
        std::vector<Window> subs = e2e::subWindows(app.dpy, app.window);
        ASSERT_EQ(subs.size(), 1u);
        ASSERT_TRUE(e2e::waitRect(app.dpy, subs[0], kHeldSlider, e2e::kTimeout));
        ASSERT_TRUE(scene());
    }
    void TearDown() override
    {
        e2e::releaseAll(app.dpy);
        EXPECT_TRUE(app.program.running()) << app.program.describeExit();
        EXPECT_TRUE(app.program.errorLines().empty()) << app.program.transcript();
    }
    bool scene() { return e2e::movePointer(app.dpy, app.window, kSceneX, kSceneY); }
    bool slider() { return e2e::movePointer(app.dpy, app.window, kOnSliderX, kOnSliderY); }
    ::testing::AssertionResult next(const std::string &event)
    {
        return e2e::nextLineIs(app.program, "We got a \"" + event + "\" event");
    }
    // Holds keysym for seconds, then lets go; the lines it printed, read
    // until the program has been quiet for 0.6 s, a while under load (the
    // lines before it are skipped).
    std::vector<std::string> hold(const std::string &keysym, double seconds)
    {
        e2e::Line line;
        while (app.program.nextLine(&line, 0)) {
        }
        EXPECT_TRUE(e2e::pressKey(app.dpy, keysym));
        usleep((useconds_t)(seconds * 1e6));
        EXPECT_TRUE(e2e::releaseKey(app.dpy, keysym));
        std::vector<std::string> lines;
        while (app.program.nextLine(&line, 0.6))
            lines.push_back(line.text);
        return lines;
    }
    static int count(const std::vector<std::string> &lines, const std::string &event)
    {
        int n = 0;
        for (const std::string &l : lines)
            n += l == "We got a \"" + event + "\" event";
        return n;
    }

    e2e::App app;
};

using HeldIgnoringRepeats = Held;

// The game's thrust: Up pressed over the scene and released over the
// slider that takes Up reaches the program both ways and moves no knob;
// pressed over the slider (which takes it) and released over the scene,
// neither reaches the program.
TEST_P(HeldIgnoringRepeats, AReleaseGoesWhereItsPressWent)
{
    ASSERT_TRUE(e2e::pressKey(app.dpy, "Up"));
    ASSERT_TRUE(next("special(101)"));
    ASSERT_TRUE(slider());
    ASSERT_TRUE(e2e::releaseKey(app.dpy, "Up"));
    ASSERT_TRUE(next("specialUp(101)"));
    ASSERT_TRUE(e2e::staysQuiet(app.program, 0.3));

    ASSERT_TRUE(e2e::pressKey(app.dpy, "Up"));
    ASSERT_TRUE(e2e::nextLineIs(app.program, heldTopLine())) << "the slider takes the press";
    ASSERT_TRUE(scene());
    ASSERT_TRUE(e2e::releaseKey(app.dpy, "Up"));
    ASSERT_TRUE(e2e::staysQuiet(app.program, 0.5));
    // Pressed again over the scene, the key is the program's once more.
    ASSERT_TRUE(e2e::typeKey(app.dpy, "Up"));
    ASSERT_TRUE(next("special(101)"));
    ASSERT_TRUE(next("specialUp(101)"));
}

/* Held 1.5 s (some 20 repeats), a key fires once over the scene and once
   over the slider, the slider's own key once too, whether the program
   ignored repeats before or after making the slider. Once, or twice:
   freeglut asks X whether the key is still down when it reads each of
   the server's repeated releases, and a program that lags the server
   reads the last one after the key went up, and takes it and the press
   paired with it for a stroke of their own, over any window. */
TEST_P(HeldIgnoringRepeats, KeysRepeatAsOverTheWindow)
{
    auto once = [&](const std::vector<std::string> &lines, const std::string &event) {
        int n = count(lines, event);
        return n == 1 || n == 2 ? ::testing::AssertionSuccess()
                                : ::testing::AssertionFailure()
                                      << event << " " << n << " times\n"
                                      << app.program.transcript();
    };
    std::vector<std::string> over = hold("space", 1.5);
    EXPECT_TRUE(once(over, "keyboard( )"));
    EXPECT_TRUE(once(over, "keyboardUp( )"));
    ASSERT_TRUE(slider());
    std::vector<std::string> onSlider = hold("space", 1.5);
    EXPECT_TRUE(once(onSlider, "keyboard( )"));
    EXPECT_TRUE(once(onSlider, "keyboardUp( )"));
    std::vector<std::string> own = hold("Right", 1.5);
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(own[0], heldTopLine());
    EXPECT_LE(own.size(), 2u) << "the slider's own key, not repeated\n"
                              << app.program.transcript();
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldIgnoringRepeats,
                         ::testing::Values("-ignore-before", "-ignore-after"),
                         [](const auto &info) {
                             return std::string(info.param[8] == 'b' ? "Before" : "After");
                         });

using HeldRepeating = Held;

// Without glutIgnoreKeyRepeat the server's repeats reach the program over
// the scene and over the slider alike, and the slider's own key repeats.
// The key "i" has the program ignore repeats from then on, "n" not: the
// slider follows each at once.
TEST_P(HeldRepeating, KeysRepeatAsOverTheWindowWheneverItChanges)
{
    std::vector<std::string> over = hold("space", 1.5);
    EXPECT_GT(count(over, "keyboard( )"), 5) << "the server repeats";
    ASSERT_TRUE(slider());
    std::vector<std::string> onSlider = hold("space", 1.5);
    EXPECT_GT(count(onSlider, "keyboard( )"), 5) << app.program.transcript();
    std::vector<std::string> own = hold("Right", 1.5);
    EXPECT_GT(own.size(), 5u) << "the slider's own key repeats";

    ASSERT_TRUE(e2e::typeKey(app.dpy, "i"));  // over the slider
    ASSERT_TRUE(next("keyboard(i)"));
    ASSERT_TRUE(next("keyboardUp(i)"));
    onSlider = hold("space", 1.5);
    EXPECT_LE(count(onSlider, "keyboard( )"), 2) << app.program.transcript();
    own = hold("Left", 1.5);
    EXPECT_LE(own.size(), 2u) << app.program.transcript();

    ASSERT_TRUE(scene());
    ASSERT_TRUE(e2e::typeKey(app.dpy, "n"));  // over the scene
    ASSERT_TRUE(next("keyboard(n)"));
    ASSERT_TRUE(next("keyboardUp(n)"));
    ASSERT_TRUE(slider());
    onSlider = hold("space", 1.5);
    EXPECT_GT(count(onSlider, "keyboard( )"), 5) << app.program.transcript();
}

INSTANTIATE_TEST_SUITE_P(Keys, HeldRepeating, ::testing::Values(""),
                         [](const auto &) { return std::string("Default"); });

}  // namespace
