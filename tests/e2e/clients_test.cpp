// Sliders in GLUT programs of other shapes than the demos: two top-level
// windows, nested sub-windows, sliders made and destroyed at run time, an
// idle-animated scene, keys typed over sliders. Each client is a small
// program of tests/clients; it prints one line per event, naming the
// window or slider. The tests judge by those lines, by the windows' places
// and sizes as the X server has them, and by pixels.
//
// Rectangles are X's: pixels relative to the parent window, y down. A
// slider's knob is counted along its axis in its own system: columns from
// the left (horizontal) or rows up from the bottom (vertical).

#include "rig.h"
#include "slider_look.h"

#include <stdio.h>

#include <algorithm>
#include <regex>
#include <sstream>

namespace {

// ---- lines ----

// "We got a "keep(0.542373)" event": a named slider's update.
std::string updateOf(const std::string &slider, double fraction)
{
    char value[40];
    snprintf(value, sizeof value, "%f", fraction);
    return "We got a \"" + slider + "(" + value + ")\" event";
}

// "We got a "reshape(first, 500, 400)" event": a named window's reshape.
std::string reshapeOf(const std::string &window, int width, int height)
{
    return "We got a \"reshape(" + window + ", " + std::to_string(width) + ", " +
           std::to_string(height) + ")\" event";
}

// Index of the first line equal to text at or after from, or -1.
long indexOf(const e2e::Program &program, const std::string &text, size_t from = 0)
{
    std::vector<e2e::Line> lines = program.lines();
    for (size_t i = from; i < lines.size(); i++)
        if (lines[i].text == text)
            return (long)i;
    return -1;
}

// Waits until a line equal to text has been printed at or after index
// from, in any order with other lines.
::testing::AssertionResult printed(e2e::Program &program, const std::string &text,
                                   size_t from = 0)
{
    if (e2e::waitUntil([&] { return indexOf(program, text, from) >= 0; },
                       e2e::kTimeout))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "no line " << text << " within " << e2e::kTimeout << " s; the program "
           << program.describeExit() << "\n"
           << program.transcript();
}

// The same for the first line matching regex; its text in *text.
::testing::AssertionResult printedMatching(e2e::Program &program, const std::string &regex,
                                           size_t from, std::string *text)
{
    std::vector<std::string> found;
    if (e2e::waitUntil([&] {
            found = linesMatching(program, regex, from);
            return !found.empty();
        }, e2e::kTimeout)) {
        *text = found[0];
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "no line matching /" << regex << "/ within " << e2e::kTimeout
           << " s; the program " << program.describeExit() << "\n"
           << program.transcript();
}

// No line printed for the given time, wherever the program's read
// cursor is.
::testing::AssertionResult quiet(e2e::Program &program, double seconds)
{
    size_t before = program.lines().size();
    e2e::waitUntil([&] { return program.lines().size() != before; }, seconds);
    if (program.lines().size() == before)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "printed more within " << seconds << " s:\n"
                                         << program.transcript();
}

// Nothing on standard error (but the lines a test caused), and still
// running.
::testing::AssertionResult healthy(e2e::Program &program, size_t errors = 0)
{
    if (!program.running())
        return ::testing::AssertionFailure() << "the program " << program.describeExit()
                                             << "\n" << program.transcript();
    if (program.errorLines().size() != errors)
        return ::testing::AssertionFailure() << "it wrote on standard error:\n"
                                             << program.transcript();
    return ::testing::AssertionSuccess();
}

// ---- windows ----

// The window's child number index in creation order, or 0.
Window child(Display *dpy, Window window, size_t index)
{
    std::vector<Window> subs = e2e::subWindows(dpy, window);
    return index < subs.size() ? subs[index] : 0;
}

// Waits until the window is at want.
::testing::AssertionResult isAt(Display *dpy, Window window, const e2e::Rect &want)
{
    e2e::Rect seen;
    if (!window)
        return ::testing::AssertionFailure() << "no such window, wanted "
                                             << e2e::describe(want);
    if (e2e::waitRect(dpy, window, want, e2e::kTimeout, &seen))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window is " << e2e::describe(seen)
                                         << ", wanted " << e2e::describe(want);
}

// Waits until a top-level window is width x height.
::testing::AssertionResult sized(Display *dpy, Window window, int width, int height)
{
    e2e::Rect seen;
    if (e2e::waitUntil([&] {
            return e2e::windowRect(dpy, window, &seen) && seen.width == width &&
                   seen.height == height;
        }, e2e::kTimeout))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the window is " << e2e::describe(seen)
                                         << ", wanted " << width << " x " << height;
}

// Waits until the slider window shows its knob at knob along the axis,
// lit or not, and checks every pixel of it against the drawing rules.
::testing::AssertionResult showsKnob(Display *dpy, Window slider, bool vertical, int knob,
                                     bool lit = false)
{
    e2e::Rect r;
    if (!slider || !e2e::windowRect(dpy, slider, &r))
        return ::testing::AssertionFailure() << "no slider window";
    return e2e::showsKnob(dpy, slider, {0, 0, r.width, r.height}, vertical, knob, lit);
}

// The pixel of a slider window at along its axis, in the middle across.
void sliderPoint(Display *dpy, Window slider, bool vertical, int along, int *x, int *y)
{
    e2e::Rect r;
    e2e::windowRect(dpy, slider, &r);
    *x = vertical ? r.width / 2 : along;
    *y = vertical ? r.height - 1 - along : r.height / 2;
}

bool pointAt(Display *dpy, Window slider, bool vertical, int along)
{
    int x, y;
    sliderPoint(dpy, slider, vertical, along, &x, &y);
    return e2e::movePointer(dpy, slider, x, y);
}

// A slider as the tests know it: its update line's name, orientation,
// place in its parent and knob.
struct Slider {
    const char *name;
    bool vertical;
    e2e::Rect rect;
    int knob;
};

// ---- two top-level windows ----

class TwoWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(e2e::launch(&app, VEXI_TEST_TWO_WINDOWS, {}, &error)) << error;
        second = e2e::findWindow(app.dpy, std::string(VEXI_TEST_TWO_WINDOWS) + " second",
                                 e2e::kTimeout);
        ASSERT_NE(0u, second) << app.program.transcript();
        ASSERT_TRUE(printed(app.program, reshapeOf("first", 500, 400)));
        ASSERT_TRUE(printed(app.program, reshapeOf("second", 300, 200)));
    }
    void TearDown() override { EXPECT_TRUE(healthy(app.program)); }

    e2e::App app;
    Window second = 0;
};

// Each window's sliders are laid out against that window: at the start,
// and after each window is resized, when the other window's sliders stay.
TEST_F(TwoWindows, EachWindowLaysOutItsOwnSliders)
{
    struct Layout {
        const char *what;
        int first, width, height;  // window resized: 1 first, 2 second, 0 none
        Slider sliders[4];         // bottom, right (first); top, left (second)
    } layouts[] = {
        {"at the start", 0, 0, 0,
         {{"bottom", false, {10, 380, 480, 20}, e2e::knobAt(0.25, 480)},
          {"right", true, {480, 10, 20, 360}, e2e::knobAt(0.75, 360)},
          {"top", false, {0, 0, 299, 24}, e2e::knobAt(0.5, 299)},
          {"left", true, {0, 50, 16, 150}, e2e::knobAt(0.2, 150)}}},
        {"first to 600 x 300", 1, 600, 300,
         {{"bottom", false, {10, 280, 580, 20}, e2e::knobAt(0.25, 580)},
          {"right", true, {580, 10, 20, 260}, e2e::knobAt(0.75, 260)},
          {"top", false, {0, 0, 299, 24}, e2e::knobAt(0.5, 299)},
          {"left", true, {0, 50, 16, 150}, e2e::knobAt(0.2, 150)}}},
        {"second to 400 x 300", 2, 400, 300,
         {{"bottom", false, {10, 280, 580, 20}, e2e::knobAt(0.25, 580)},
          {"right", true, {580, 10, 20, 260}, e2e::knobAt(0.75, 260)},
          {"top", false, {0, 0, 399, 24}, e2e::knobAt(0.5, 399)},
          {"left", true, {0, 150, 16, 150}, e2e::knobAt(0.2, 150)}}},     // same length
        {"first back to 500 x 400", 1, 500, 400,
         {{"bottom", false, {10, 380, 480, 20}, e2e::knobAt(0.25, 480)},
          {"right", true, {480, 10, 20, 360}, e2e::knobAt(0.75, 360)},
          {"top", false, {0, 0, 399, 24}, e2e::knobAt(0.5, 399)},
          {"left", true, {0, 150, 16, 150}, e2e::knobAt(0.2, 150)}}},
    };
    Window windows[2] = {app.window, second};
    const char *names[2] = {"first", "second"};
    ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, 250, 200));  // off every slider
    int positions[2][2];
    for (int w = 0; w < 2; w++)
        ASSERT_TRUE(e2e::rootPosition(app.dpy, windows[w], &positions[w][0],
                                      &positions[w][1]));
    int sizes[2][2] = {{500, 400}, {300, 200}};
    for (const Layout &layout : layouts) {
        SCOPED_TRACE(layout.what);
        size_t from = app.program.lines().size();
        if (layout.first) {
            int w = layout.first - 1;
            e2e::resizeWindow(app.dpy, windows[w], layout.width, layout.height);
            ASSERT_TRUE(printed(app.program,
                                reshapeOf(names[w], layout.width, layout.height), from));
            sizes[w][0] = layout.width;
            sizes[w][1] = layout.height;
        }
        for (int w = 0; w < 2; w++) {
            SCOPED_TRACE(names[w]);
            EXPECT_TRUE(sized(app.dpy, windows[w], sizes[w][0], sizes[w][1]));
            int x, y;
            ASSERT_TRUE(e2e::rootPosition(app.dpy, windows[w], &x, &y));
            EXPECT_EQ(positions[w][0], x);
            EXPECT_EQ(positions[w][1], y);
            if (layout.first && layout.first - 1 != w) {
                EXPECT_TRUE(linesMatching(app.program, ".*reshape\\(" +
                                                           std::string(names[w]) + ",.*",
                                          from)
                                .empty())
                    << app.program.transcript();
            }
            for (int i = 0; i < 2; i++) {
                const Slider &s = layout.sliders[2 * w + i];
                SCOPED_TRACE(s.name);
                Window sub = child(app.dpy, windows[w], (size_t)i);
                EXPECT_TRUE(isAt(app.dpy, sub, s.rect));
                EXPECT_TRUE(showsKnob(app.dpy, sub, s.vertical, s.knob));
            }
        }
    }
    // Each slider reports to its own update: a press on the knob, which
    // moves nothing and reports the fraction the slider was made with, not
    // the one its pixel reads back.
    struct Press {
        int window, index;
        bool vertical;
        int knob;
        const char *line;
    } presses[] = {
        {0, 0, false, 130, "We got a \"bottom(0.250000)\" event"},  // not 107 / 431
        {0, 1, true, 256, "We got a \"right(0.750000)\" event"},    // not 233 / 311
        {1, 0, false, 198, "We got a \"top(0.500000)\" event"},     // 175 / 350 too
        {1, 1, true, 43, "We got a \"left(0.200000)\" event"},      // not 20 / 101
    };
    for (const Press &press : presses) {
        SCOPED_TRACE(press.line);
        Window sub = child(app.dpy, windows[press.window], (size_t)press.index);
        size_t from = app.program.lines().size();
        ASSERT_TRUE(pointAt(app.dpy, sub, press.vertical, press.knob));
        e2e::clickButton(app.dpy, 1);
        EXPECT_TRUE(printed(app.program, press.line, from));
    }
}

// ---- sub-windows ----

class Nested : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(e2e::launch(&app, VEXI_TEST_NESTED, {}, &error)) << error;
        ASSERT_TRUE(printed(app.program, reshapeOf("inner", 440, 270)));
        // Children in order of creation: main holds panel and outer,
        // panel holds inner and panelBottom, inner innerRight, outer child.
        panel = child(app.dpy, app.window, 0);
        outer = child(app.dpy, app.window, 1);
        inner = child(app.dpy, panel, 0);
        panelBottom = child(app.dpy, panel, 1);
        innerRight = child(app.dpy, inner, 0);
        childSlider = child(app.dpy, outer, 0);
        ASSERT_TRUE(panel && outer && inner && panelBottom && innerRight && childSlider)
            << app.program.transcript();
        ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, 5, 5));  // off every slider
    }
    void TearDown() override { EXPECT_TRUE(healthy(app.program)); }

    e2e::App app;
    Window panel = 0, outer = 0, inner = 0, panelBottom = 0, innerRight = 0,
           childSlider = 0;
};

// Every slider is laid out against its own parent: a client sub-window, a
// sub-window of that, another slider; at the start and after resizing
// the top-level window (which resizes panel, which resizes inner) or
// inner alone.
TEST_F(Nested, EachSliderFollowsItsOwnParent)
{
    struct Layout {
        const char *what;
        int resized;  // 1 main, 2 inner (from X), 0 none
        int width, height;
        const char *lines[3];  // reshape lines wanted, in any order
        e2e::Rect panel, inner, outer;
        int panelBottomKnob, innerRightKnob;
        e2e::Rect panelBottom, innerRight;
    } layouts[] = {
        {"at the start", 0, 0, 0, {nullptr, nullptr, nullptr},
         {20, 40, 460, 320}, {10, 10, 440, 270}, {10, 370, 120, 30},
         e2e::knobAt(0.4, 450), e2e::knobAt(0.6, 260),
         {5, 295, 450, 20}, {422, 5, 18, 260}},
        {"main to 600 x 500", 1, 600, 500,
         {"main, 600, 500", "panel, 560, 420", "inner, 540, 370"},
         {20, 40, 560, 420}, {10, 10, 540, 370}, {10, 470, 120, 30},
         e2e::knobAt(0.4, 550), e2e::knobAt(0.6, 360),
         {5, 395, 550, 20}, {522, 5, 18, 360}},
        {"main to 400 x 300", 1, 400, 300,
         {"main, 400, 300", "panel, 360, 220", "inner, 340, 170"},
         {20, 40, 360, 220}, {10, 10, 340, 170}, {10, 270, 120, 30},
         e2e::knobAt(0.4, 350), e2e::knobAt(0.6, 160),
         {5, 195, 350, 20}, {322, 5, 18, 160}},
        {"inner alone to 300 x 120", 2, 300, 120,
         {"inner, 300, 120", nullptr, nullptr},
         {20, 40, 360, 220}, {10, 10, 300, 120}, {10, 270, 120, 30},
         e2e::knobAt(0.4, 350), e2e::knobAt(0.6, 110),
         {5, 195, 350, 20}, {282, 5, 18, 110}},
        {"main back to 500 x 400", 1, 500, 400,
         {"main, 500, 400", "panel, 460, 320", "inner, 440, 270"},
         {20, 40, 460, 320}, {10, 10, 440, 270}, {10, 370, 120, 30},
         e2e::knobAt(0.4, 450), e2e::knobAt(0.6, 260),
         {5, 295, 450, 20}, {422, 5, 18, 260}},
    };
    for (const Layout &layout : layouts) {
        SCOPED_TRACE(layout.what);
        size_t from = app.program.lines().size();
        if (layout.resized)
            e2e::resizeWindow(app.dpy, layout.resized == 1 ? app.window : inner,
                              layout.width, layout.height);
        for (const char *line : layout.lines) {
            if (line) {
                ASSERT_TRUE(printed(app.program,
                                    "We got a \"reshape(" + std::string(line) + ")\" event",
                                    from));
            }
        }
        EXPECT_TRUE(isAt(app.dpy, panel, layout.panel));
        EXPECT_TRUE(isAt(app.dpy, inner, layout.inner));
        EXPECT_TRUE(isAt(app.dpy, outer, layout.outer)) << "outer";
        // On its 120 x 30 parent: x -1 and width 60 give x 60; height -5
        // gives 25. Full fraction: the knob at the end of its travel.
        EXPECT_TRUE(isAt(app.dpy, childSlider, {60, 0, 60, 25})) << "child";
        EXPECT_TRUE(showsKnob(app.dpy, childSlider, false, e2e::knobAt(1.0, 60))) << "child";
        EXPECT_TRUE(isAt(app.dpy, panelBottom, layout.panelBottom)) << "panelBottom";
        EXPECT_TRUE(showsKnob(app.dpy, panelBottom, false, layout.panelBottomKnob))
            << "panelBottom";
        EXPECT_TRUE(isAt(app.dpy, innerRight, layout.innerRight)) << "innerRight";
        EXPECT_TRUE(showsKnob(app.dpy, innerRight, true, layout.innerRightKnob))
            << "innerRight";
    }
}

// A key typed over the slider of inner reaches inner's keyboard callback
// with x, y in inner's pixels, as one typed over inner itself.
TEST_F(Nested, KeysOverTheInnerSliderReachInner)
{
    struct Key {
        const char *keysym;
        int x, y;  // pointer, inner's pixels
        const char *line;
    } keys[] = {
        {"k", 430, 100, "We got a \"keyboard(inner, k, 430, 100)\" event"},  // slider
        {"j", 422, 5, "We got a \"keyboard(inner, j, 422, 5)\" event"},      // its corner
        {"k", 200, 100, "We got a \"keyboard(inner, k, 200, 100)\" event"},  // inner
    };
    for (const Key &key : keys) {
        SCOPED_TRACE(key.line);
        size_t from = app.program.lines().size();
        ASSERT_TRUE(e2e::movePointer(app.dpy, inner, key.x, key.y));
        ASSERT_TRUE(e2e::typeKey(app.dpy, key.keysym));
        EXPECT_TRUE(printed(app.program, key.line, from));
    }
}

// ---- sliders made and destroyed at run time ----

// The runtime client's sliders and sub-window at the start.
const Slider kKeep = {"keep", false, {10, 0, 580, 20}, e2e::knobAt(0.5, 580)};
const e2e::Rect kPanel = {10, 200, 300, 150};
const Slider kPanelA = {"panelA", false, {5, 125, 290, 20}, 23};
const Slider kPanelB = {"panelB", true, {284, 5, 16, 100}, 23};

class Runtime : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(e2e::launch(&app, VEXI_TEST_RUNTIME, {}, &error)) << error;
        keep = child(app.dpy, app.window, 0);
        panel = child(app.dpy, app.window, 1);
        panelA = child(app.dpy, panel, 0);
        panelB = child(app.dpy, panel, 1);
        ASSERT_TRUE(isAt(app.dpy, keep, kKeep.rect));
        ASSERT_TRUE(isAt(app.dpy, panel, kPanel));
        ASSERT_TRUE(isAt(app.dpy, panelA, kPanelA.rect));
        ASSERT_TRUE(isAt(app.dpy, panelB, kPanelB.rect));
        ASSERT_TRUE(rest());
    }
    void TearDown() override { EXPECT_TRUE(healthy(app.program, errors)); }

    // The pointer in main's scene, off every slider and the panel.
    bool rest() { return e2e::movePointer(app.dpy, app.window, 450, 300); }

    // Types key with the pointer where it is; waits for its keyboard line
    // and the line that follows it matching then.
    ::testing::AssertionResult type(const std::string &key, const std::string &then,
                                    std::string *text = nullptr)
    {
        size_t from = app.program.lines().size();
        if (!e2e::typeKey(app.dpy, key))
            return ::testing::AssertionFailure() << "no key for " << key;
        std::string seen;
        ::testing::AssertionResult result = printedMatching(
            app.program, "We got a \"keyboard\\(" + key + ", .*", from, &seen);
        if (result)
            result = printedMatching(app.program, then, from, text ? text : &seen);
        return result;
    }

    e2e::App app;
    Window keep = 0, panel = 0, panelA = 0, panelB = 0;
    size_t errors = 0;  // lines on standard error the test asked for
};

// A slider made after the main loop started is placed, drawn with knob
// and bevels and answers presses at its visible knob at once, with no
// resize in between.
TEST_F(Runtime, SliderCreatedWhileRunningIsRightFromTheStart)
{
    struct Case {
        const char *key;
        Slider slider;
        const char *knobLine;   // a press on the knob
        int trough;             // along: a press on the trough there pages
    } cases[] = {
        {"h", {"added", false, {20, 40, 560, 24}, 23},
         "We got a \"added(0.000000)\" event", 300},
        {"v", {"addedV", true, {580, 80, 20, 310}, e2e::knobAt(0.5, 310)},
         "We got a \"addedV(0.500000)\" event", 250},  // as made, not the knob's
    };
    size_t children = 2;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.slider.name);
        ASSERT_TRUE(rest());
        std::string line;
        ASSERT_TRUE(type(c.key, "We got a \"create\\(" + std::string(c.slider.name) +
                                    ", [1-9][0-9]*\\)\" event", &line));
        Window sub = 0;
        ASSERT_TRUE(e2e::waitUntil([&] {
            sub = child(app.dpy, app.window, children);
            return sub != 0;
        }, e2e::kTimeout)) << "no new sub-window";
        children++;
        EXPECT_TRUE(isAt(app.dpy, sub, c.slider.rect));
        EXPECT_TRUE(showsKnob(app.dpy, sub, c.slider.vertical, c.slider.knob));
        ASSERT_TRUE(pointAt(app.dpy, sub, c.slider.vertical, c.slider.knob));
        EXPECT_TRUE(showsKnob(app.dpy, sub, c.slider.vertical, c.slider.knob, true))
            << "hovered";
        size_t from = app.program.lines().size();
        e2e::clickButton(app.dpy, 1);
        EXPECT_TRUE(printed(app.program, c.knobLine, from));
        // The trough after the knob: one page of the slider's length.
        int length = c.slider.vertical ? c.slider.rect.height : c.slider.rect.width;
        ASSERT_EQ(e2e::knobSide(c.trough, c.slider.knob), 1) << "on the trough";
        int paged = e2e::pagedKnob(c.slider.knob, +1, length);
        from = app.program.lines().size();
        ASSERT_TRUE(pointAt(app.dpy, sub, c.slider.vertical, c.trough));
        e2e::clickButton(app.dpy, 1);
        EXPECT_TRUE(printed(app.program,
                            updateOf(c.slider.name, e2e::knobFraction(paged, length)),
                            from));
        ASSERT_TRUE(rest());
        EXPECT_TRUE(showsKnob(app.dpy, sub, c.slider.vertical, paged));
        EXPECT_TRUE(isAt(app.dpy, keep, kKeep.rect));
        EXPECT_TRUE(showsKnob(app.dpy, keep, false, kKeep.knob));
    }
    EXPECT_TRUE(quiet(app.program, 0.7)) << "no repeat after a release";
}

// A trough press is held, its auto-repeat running, when the slider's own
// sub-window or the sub-window holding it is destroyed (by a key typed
// over that slider). The program goes on with no warning; the slider
// prints nothing more; the other windows stay where they were and work;
// a resize afterwards lays out only what is left.
TEST_F(Runtime, DestroyedWhileItsPressIsHeld)
{
    struct Case {
        const char *what;
        const char *create;   // key that makes the slider first, or null
        const char *slider;   // its update's name
        bool inPanel;         // a slider of panel (else of main)
        int along;            // where the trough press is held
        const char *destroy;  // key, and the line it prints
        const char *destroyed;
    } cases[] = {
        {"its own sub-window", "h", "added", false, 540, "d",
         "We got a \"destroy(added)\" event"},
        {"the sub-window holding it", nullptr, "panelA", true, 280, "x",
         "We got a \"destroy(panel)\" event"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Window target = panelA;
        if (c.create) {
            ASSERT_TRUE(type(c.create, ".*create\\(added, [1-9][0-9]*\\).*"));
            ASSERT_TRUE(e2e::waitUntil([&] {
                return child(app.dpy, app.window, 2) != 0;
            }, e2e::kTimeout));
            target = child(app.dpy, app.window, 2);
            ASSERT_TRUE(isAt(app.dpy, target, {20, 40, 560, 24}));
            // Shown, so that the press finds it (under load the window
            // may be made and not yet mapped).
            ASSERT_TRUE(showsKnob(app.dpy, target, false, e2e::knobAt(0.0, 560)));
        }
        // Everything but the target's window and what it holds.
        std::vector<Window> others = {keep};
        if (!c.inPanel)
            others.insert(others.end(), {panel, panelA, panelB});
        std::vector<e2e::Rect> before;
        for (Window w : others) {
            e2e::Rect r;
            ASSERT_TRUE(e2e::windowRect(app.dpy, w, &r));
            before.push_back(r);
        }

        ASSERT_TRUE(pointAt(app.dpy, target, false, c.along));
        size_t from = app.program.lines().size();
        e2e::pressButton(app.dpy, 1);
        std::string repeating = "We got a \"" + std::string(c.slider) + "\\(.*";
        bool repeated = e2e::waitUntil([&] {
            return linesMatching(app.program, repeating, from).size() >= 2;
        }, e2e::kTimeout);
        if (repeated)
            e2e::typeKey(app.dpy, c.destroy);
        bool gone = repeated && printed(app.program, c.destroyed, from);
        e2e::releaseButton(app.dpy, 1);
        ASSERT_TRUE(repeated) << "no auto-repeat\n" << app.program.transcript();
        ASSERT_TRUE(gone);
        Window removed = c.inPanel ? panel : target;
        EXPECT_TRUE(e2e::waitUntil([&] {
            std::vector<Window> subs = e2e::subWindows(app.dpy, app.window);
            return std::find(subs.begin(), subs.end(), removed) == subs.end();
        }, e2e::kTimeout)) << "the window is still there";

        ASSERT_TRUE(rest());
        EXPECT_TRUE(quiet(app.program, 1.0));
        long at = indexOf(app.program, c.destroyed, from);
        EXPECT_TRUE(linesMatching(app.program, repeating, (size_t)at).empty())
            << "lines of the slider after its destruction\n" << app.program.transcript();
        // The premise: the paging still ran when the key came, its knob
        // short of the end of travel it moves toward.
        std::vector<e2e::Line> lines = app.program.lines();
        std::string last;
        for (long i = (long)from; i < at; i++)
            if (std::regex_match(lines[(size_t)i].text, std::regex(repeating)))
                last = lines[(size_t)i].text;
        EXPECT_NE(updateOf(c.slider, 1.0), last)
            << "the paging had ended before the destruction\n" << app.program.transcript();
        ASSERT_TRUE(healthy(app.program));
        for (size_t i = 0; i < others.size(); i++)
            EXPECT_TRUE(isAt(app.dpy, others[i], before[i])) << "window " << i;
        EXPECT_TRUE(sized(app.dpy, app.window, 600, 400));
    }

    // What is left still works: keep pages.
    const int keepLength = kKeep.rect.width;
    ASSERT_EQ(e2e::knobSide(500, kKeep.knob), 1) << "on keep's trough";
    const int paged = e2e::pagedKnob(kKeep.knob, +1, keepLength);
    const double pagedFraction = e2e::knobFraction(paged, keepLength);
    size_t from = app.program.lines().size();
    ASSERT_TRUE(pointAt(app.dpy, keep, false, 500));
    e2e::clickButton(app.dpy, 1);
    EXPECT_TRUE(printed(app.program, updateOf("keep", pagedFraction), from));
    ASSERT_TRUE(rest());
    EXPECT_TRUE(showsKnob(app.dpy, keep, false, paged));

    // A resize lays out keep, and moves or sizes nothing else.
    int x, y;
    ASSERT_TRUE(e2e::rootPosition(app.dpy, app.window, &x, &y));
    from = app.program.lines().size();
    e2e::resizeWindow(app.dpy, app.window, 640, 420);
    EXPECT_TRUE(printed(app.program, reshapeOf("main", 640, 420), from));
    EXPECT_TRUE(sized(app.dpy, app.window, 640, 420));
    int nowX, nowY;
    ASSERT_TRUE(e2e::rootPosition(app.dpy, app.window, &nowX, &nowY));
    EXPECT_EQ(x, nowX);
    EXPECT_EQ(y, nowY);
    EXPECT_TRUE(isAt(app.dpy, keep, {10, 0, 620, 20}));
    EXPECT_TRUE(showsKnob(app.dpy, keep, false, e2e::knobAt(pagedFraction, 620)));
    EXPECT_EQ(1u, e2e::subWindows(app.dpy, app.window).size()) << "only keep is left";
    ASSERT_TRUE(type("q", ".*keyboard\\(q, 450, 300\\).*"));
    EXPECT_TRUE(quiet(app.program, 0.5));
}

// A slider on a parent that is no live window: one line on standard error
// from the toolkit, result 0, no window made, and the program's own
// window keeps its callbacks (its keys and its drawing).
TEST_F(Runtime, CreationOnNoWindowFails)
{
    struct Case {
        const char *key;
        const char *line;   // the client's line with the result
        const char *error;  // regex of the one line on standard error
    } cases[] = {
        {"0", "We got a \"create(zero, 0)\" event",
         "vexi: vexiHorizontalSlider\\(0\\): no such window"},
        {"m", "We got a \"create(minus, 0)\" event",
         "vexi: vexiHorizontalSlider\\(-1\\): no such window"},
        {"n", "We got a \"create(never, 0)\" event",
         "vexi: vexiHorizontalSlider\\(999\\): no such window"},
        {"z", "We got a \"create(dead, 0)\" event",  // panel, destroyed first
         "vexi: vexiHorizontalSlider\\([1-9][0-9]*\\): no such window"},
    };
    ASSERT_TRUE(type("x", ".*destroy\\(panel\\).*"));
    ASSERT_TRUE(e2e::waitUntil([&] {
        return e2e::subWindows(app.dpy, app.window).size() == 1;
    }, e2e::kTimeout));
    ASSERT_TRUE(healthy(app.program));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        size_t before = app.program.errorLines().size();
        std::string line;
        ASSERT_TRUE(type(c.key, ".*create\\(.*", &line));
        EXPECT_EQ(c.line, line);
        EXPECT_TRUE(quiet(app.program, 0.3));
        std::vector<e2e::Line> err = app.program.errorLines();
        EXPECT_EQ(before + 1, err.size()) << "one line on standard error\n"
                                          << app.program.transcript();
        ASSERT_FALSE(err.empty());
        EXPECT_TRUE(std::regex_match(err.back().text, std::regex(c.error)))
            << err.back().text;
        errors = err.size();
        EXPECT_EQ(1u, e2e::subWindows(app.dpy, app.window).size()) << "no window made";
        EXPECT_TRUE(app.program.running()) << app.program.describeExit();
    }
    // main still draws its own white scene and lays keep out.
    size_t from = app.program.lines().size();
    e2e::resizeWindow(app.dpy, app.window, 640, 420);
    EXPECT_TRUE(printed(app.program, reshapeOf("main", 640, 420), from));
    EXPECT_TRUE(isAt(app.dpy, keep, {10, 0, 620, 20}));
    e2e::Image image;
    const e2e::Rect scene = {0, 30, 640, 390};
    e2e::waitImage(app.dpy, app.window, scene,
                   [&](const e2e::Image &i) { return (bool)e2e::regionIs(i, scene, {255, 255, 255}); },
                   &image, e2e::kTimeout);
    EXPECT_TRUE(e2e::regionIs(image, scene, {255, 255, 255}));
    EXPECT_TRUE(showsKnob(app.dpy, keep, false, e2e::knobAt(0.5, 620)));
    EXPECT_TRUE(linesMatching(app.program, ".*failed.*").empty()) << app.program.transcript();
}

// ---- an idle-animated scene ----

class Idle : public ::testing::Test {
protected:
    void SetUp() override
    {
        // launch() waits for the picture to settle, which an animation
        // never does: start it by hand.
        app.dpy = e2e::server().display();
        ASSERT_NE(nullptr, app.dpy);
        e2e::releaseAll(app.dpy);
        std::string error;
        ASSERT_TRUE(app.program.start(VEXI_TEST_IDLE, {}, e2e::server().name(), &error))
            << error;
        app.window = e2e::findWindow(app.dpy, VEXI_TEST_IDLE, e2e::kTimeout);
        ASSERT_NE(0u, app.window) << app.program.transcript();
        e2e::waitUntil([&] {
            slider = child(app.dpy, app.window, 0);
            return slider != 0;
        }, e2e::kTimeout);
        ASSERT_TRUE(isAt(app.dpy, slider, {10, 0, 380, 20}));
    }
    void TearDown() override { EXPECT_TRUE(healthy(app.program)); }

    // The highest frame number printed so far, 0 if none.
    int lastFrame() const
    {
        int last = 0;
        std::regex re("We got a \"frame\\(([0-9]+)\\)\" event");
        for (const e2e::Line &line : app.program.lines()) {
            std::smatch m;
            if (std::regex_match(line.text, m, re))
                last = std::max(last, std::stoi(m[1]));
        }
        return last;
    }

    // The scene goes on: 60 more frames drawn, and its pixels change.
    ::testing::AssertionResult animates()
    {
        int first = lastFrame();
        if (!e2e::waitUntil([&] { return lastFrame() >= first + 60; }, e2e::kTimeout))
            return ::testing::AssertionFailure()
                   << "frames stopped at " << lastFrame() << " (from " << first << ")";
        const e2e::Rect spot = {200, 150, 1, 1};
        e2e::Image before, after;
        if (!e2e::grab(app.dpy, app.window, spot, &before))
            return ::testing::AssertionFailure() << "no picture";
        if (!e2e::waitImage(app.dpy, app.window, spot,
                            [&](const e2e::Image &i) { return !(i == before); }, &after,
                            e2e::kTimeout))
            return ::testing::AssertionFailure()
                   << "the scene stays " << e2e::describe(before.at(200, 150));
        return ::testing::AssertionSuccess();
    }

    e2e::App app;
    Window slider = 0;
};

// The idle callback's glutPostRedisplay chooses no window, so it keeps
// the scene going only while the top-level window is current: from the
// first frame, over the slider, through a press, a drag and a paging
// held into its auto-repeat, and after.
TEST_F(Idle, TheSceneKeepsGoingWhateverThePointerDoes)
{
    // The slider is 380 px long; the drag leaves its knob at 258, and the
    // trough press after it pages once at the press and, held until its
    // first repeat, again 500 ms later (Hold).
    const int length = 380, dragged = 258, trough = 360;  // slider px
    ASSERT_EQ(e2e::knobSide(trough, dragged), 1) << "the press must be on the trough";
    const int paged = e2e::pagedKnob(dragged, +1, length);
    const int repeated = e2e::pagedKnob(paged, +1, length);
    ASSERT_GT(repeated, paged) << "the held press must have room to repeat";
    const std::string pagedLine = updateOf("slider", e2e::knobFraction(paged, length));
    const std::string repeatLine = updateOf("slider", e2e::knobFraction(repeated, length));
    enum Act { Nothing, Move, Press, Hold, Release, Resize };
    struct Step {
        const char *what;
        Act act;
        int x, y;          // pointer, window pixels (Move, Press, Hold); size (Resize)
        const char *line;  // printed by the step, or null
    } steps[] = {
        {"from the first frame", Nothing, 0, 0, nullptr},
        {"hovering over the knob", Move, 198, 10, nullptr},  // knob at 188: x 10 + 188
        {"hovering over the trough", Move, 320, 10, nullptr},
        // moves nothing: the fraction it was made with, not 165 / 331
        {"pressing the knob", Press, 198, 10, "We got a \"slider(0.500000)\" event"},
        {"dragging it", Move, 248, 12, "We got a \"slider(0.649547)\" event"},  // 215 / 331
        {"dragging into the scene", Move, 268, 200, "We got a \"slider(0.709970)\" event"},
        {"after the release", Release, 0, 0, nullptr},
        {"holding a trough press", Hold, 10 + trough, 10, pagedLine.c_str()},
        {"after that release", Release, 0, 0, nullptr},
        {"back in the scene", Move, 200, 200, nullptr},
        // The window's reshape resizes the slider, whose own reshape follows.
        {"after a resize", Resize, 500, 350, "We got a \"reshape(500, 350)\" event"},
        {"after a second resize", Resize, 300, 250, "We got a \"reshape(300, 250)\" event"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        size_t from = app.program.lines().size();
        if (step.act == Move || step.act == Press || step.act == Hold) {
            ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, step.x, step.y));
        }
        if (step.act == Press || step.act == Hold)
            e2e::pressButton(app.dpy, 1);
        if (step.act == Release)
            e2e::releaseButton(app.dpy, 1);
        if (step.act == Resize)
            e2e::resizeWindow(app.dpy, app.window, step.x, step.y);
        if (step.line) {
            EXPECT_TRUE(printed(app.program, step.line, from));
        }
        if (step.act == Hold) {
            EXPECT_TRUE(printed(app.program, repeatLine, from)) << "the auto-repeat";
        }
        if (step.act == Resize) {
            EXPECT_TRUE(isAt(app.dpy, slider, {10, 0, step.x - 20, 20}));
        }
        EXPECT_TRUE(animates());
    }
}

// ---- keys over sliders ----

class Keys : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(e2e::launch(&app, VEXI_TEST_KEYS, {}, &error)) << error;
        ASSERT_TRUE(isAt(app.dpy, child(app.dpy, app.window, 0), {10, 0, 480, 20}));
        ASSERT_TRUE(isAt(app.dpy, child(app.dpy, app.window, 1), {480, 30, 20, 360}));
    }
    void TearDown() override { EXPECT_TRUE(healthy(app.program)); }

    e2e::App app;
};

// Plain keys, special keys and both releases typed with the pointer over
// a slider reach the callbacks given to vexiKeyboardFuncs, x and y in the
// window's pixels, as over the scene; at the start and after a resize
// has laid the sliders out again. GLUT numbers the special keys: F1 1,
// F12 12, left 100, up 101, right 102, down 103, page up 104, page
// down 105.
TEST_F(Keys, KeysOverASliderReachTheWindowsCallbacks)
{
    struct Key {
        const char *keysym;
        int x, y;  // pointer, window pixels
        const char *down, *up;
    };
    const Key atStart[] = {
        {"a", 100, 10, "keyboard(a, 100, 10)", "keyboardUp(a, 100, 10)"},  // top
        {"Up", 10, 0, "special(101, 10, 0)", "specialUp(101, 10, 0)"},  // its corner
        {"F1", 489, 19, "special(1, 489, 19)", "specialUp(1, 489, 19)"},  // opposite
        {"Prior", 490, 200, "special(104, 490, 200)", "specialUp(104, 490, 200)"},  // side
        {"Left", 499, 389, "special(100, 499, 389)", "specialUp(100, 499, 389)"},
        {"z", 480, 30, "keyboard(z, 480, 30)", "keyboardUp(z, 480, 30)"},
        {"F12", 250, 200, "special(12, 250, 200)", "specialUp(12, 250, 200)"},  // scene
        {"space", 0, 399, "keyboard( , 0, 399)", "keyboardUp( , 0, 399)"},
    };
    // At 400 x 300: top {10, 0, 380, 20}, side {380, 30, 20, 260}.
    const Key resized[] = {
        {"b", 385, 100, "keyboard(b, 385, 100)", "keyboardUp(b, 385, 100)"},  // side
        {"Right", 389, 19, "special(102, 389, 19)", "specialUp(102, 389, 19)"},  // top
        {"Next", 399, 289, "special(105, 399, 289)", "specialUp(105, 399, 289)"},
        {"Down", 200, 150, "special(103, 200, 150)", "specialUp(103, 200, 150)"},  // scene
    };
    struct Phase {
        const char *what;
        const Key *keys;
        size_t count;
    } phases[] = {
        {"at the start", atStart, sizeof atStart / sizeof *atStart},
        {"at 400 x 300", resized, sizeof resized / sizeof *resized},
    };
    for (const Phase &phase : phases) {
        SCOPED_TRACE(phase.what);
        if (phase.keys == resized) {
            e2e::resizeWindow(app.dpy, app.window, 400, 300);
            ASSERT_TRUE(printed(app.program, e2e::reshapeLine(400, 300)));
            ASSERT_TRUE(isAt(app.dpy, child(app.dpy, app.window, 0), {10, 0, 380, 20}));
            ASSERT_TRUE(isAt(app.dpy, child(app.dpy, app.window, 1), {380, 30, 20, 260}));
            ASSERT_TRUE(app.program.waitLine(e2e::reshapeLine(400, 300), e2e::kTimeout));
        }
        for (size_t i = 0; i < phase.count; i++) {
            const Key &key = phase.keys[i];
            SCOPED_TRACE(key.keysym);
            ASSERT_TRUE(e2e::movePointer(app.dpy, app.window, key.x, key.y));
            e2e::Line line;
            ASSERT_TRUE(e2e::pressKey(app.dpy, key.keysym));
            ASSERT_TRUE(app.program.nextLine(&line, e2e::kTimeout))
                << app.program.transcript();
            EXPECT_EQ("We got a \"" + std::string(key.down) + "\" event", line.text);
            ASSERT_TRUE(e2e::releaseKey(app.dpy, key.keysym));
            ASSERT_TRUE(app.program.nextLine(&line, e2e::kTimeout))
                << app.program.transcript();
            EXPECT_EQ("We got a \"" + std::string(key.up) + "\" event", line.text);
        }
    }
    EXPECT_TRUE(app.program.quietFor(0.3)) << app.program.transcript();
}

}  // namespace
