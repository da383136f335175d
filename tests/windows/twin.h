/* twin.h - one program's Linux and Windows builds under the same input,
   judged against each other.

   A script drives the Linux build on the rig's Xvfb, action by action,
   and records what the program showed after each: the lines it printed,
   its sliders' places and pictures, its window on the screen. The same
   actions, at the same window pixels, then drive the Windows build under
   Wine on the same server, which must show the same after each action:
   the same lines, in order; every pixel of every slider, read from the
   slider's off-screen window (wine_rig.h); the same window on the
   screen outside the sliders' places, where Wine 8 shows no GL child
   window. That a slider lies where it does on Linux shows in the input:
   the same pointer pixels reach the same slider pixels, and print the
   same lines. Nothing of the programs' pictures is written down here: the
   Linux build, which the other end-to-end suites judge against the
   drawing rules, is the reference.

   Window pixels are X's: origin at the top-left corner of the top-level
   window, y down. Along a slider means a column of its sub-window
   (horizontal) or a row counted up from its bottom (vertical). */

#ifndef VEXI_TWIN_H
#define VEXI_TWIN_H

#include "rig.h"
#include "wine_rig.h"

#include <string>
#include <vector>

namespace twin {

// One input, in window pixels of the top-level window.
struct Action {
    enum Kind {
        Move,     // the pointer to (x, y)
        Press,    // button down
        Release,  // button up
        Click,    // button down and up (a wheel notch: buttons 4 and 5)
        Key,      // key pressed and released
        Resize,   // the window to x by y
        Close     // the window closed as a window manager closes it
    } kind = Move;
    int x = 0, y = 0;
    int button = 0;
    std::string key;  // keysym name
    std::string what; // for messages
};

// What the program showed once an action's effects were over.
struct Seen {
    std::vector<std::string> lines;    // printed since the action before
    e2e::Rect window;                  // top-level window, origin (0, 0)
    std::vector<e2e::Rect> sliders;    // slider sub-windows, in order made
    std::vector<e2e::Image> pictures;  // each slider's own pixels
    e2e::Image screen;                 // the top-level window as shown
};

// A slider of a Seen, for scripts: its sub-window and axis.
struct Slider {
    e2e::Rect rect;
    bool vertical = false;  // taller than wide
    int length() const { return vertical ? rect.height : rect.width; }
    int thickness() const { return vertical ? rect.width : rect.height; }
    // The window pixel at along on the slider's middle line.
    void point(int along, int *x, int *y) const;
};

// The Linux build under a script: each call sends one action, waits until
// the program has printed nothing for quiet seconds and its picture has
// stayed the same for a while, and records what it shows.
class Recording {
public:
    // Starts the Linux build at path with args (GLUT's command line) and
    // waits for its first line.
    ::testing::AssertionResult start(const std::string &path,
                                     const std::vector<std::string> &args = {});
    const std::vector<std::string> &args() const { return args_; }

    const Seen &now() const { return seen_.back(); }
    Slider slider(size_t i) const;
    // The knob's place along slider i as now drawn, from the first and
    // the last pixel of knob face (lit or not) on its middle line, knob - 17
    // and knob + 19; -1 if there is none.
    int knobAlong(size_t i) const;

    ::testing::AssertionResult move(int x, int y, const std::string &what);
    ::testing::AssertionResult moveAlong(size_t slider, int along,
                                         const std::string &what);
    ::testing::AssertionResult press(int button, const std::string &what,
                                     double quiet = kQuiet);
    ::testing::AssertionResult release(int button, const std::string &what);
    ::testing::AssertionResult click(int button, const std::string &what);
    ::testing::AssertionResult key(const std::string &keysym);
    ::testing::AssertionResult resize(int width, int height);
    // The program must end with status 0.
    ::testing::AssertionResult close();

    const std::vector<Action> &actions() const { return actions_; }
    // seen()[0] is the start, seen()[i + 1] follows actions()[i].
    const std::vector<Seen> &seen() const { return seen_; }
    bool closed() const { return closed_; }

    // Long enough for a program to answer an action at once.
    static constexpr double kQuiet = 0.2;  // s

private:
    ::testing::AssertionResult act(const Action &action, double quiet);
    ::testing::AssertionResult observe(double quiet);

    e2e::App app_;
    std::vector<std::string> args_;
    std::vector<Action> actions_;
    std::vector<Seen> seen_;
    size_t printed_ = 0;
    bool closed_ = false;
};

// The Windows build at exe under wine, with the recording's command line
// and given its actions; after each it must show what the recording saw.
::testing::AssertionResult replay(const Recording &recording, const std::string &wine,
                                  const std::string &exe);

}  // namespace twin

#endif
