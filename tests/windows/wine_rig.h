/* wine_rig.h - Windows programs under Wine on the end-to-end rig's X
   server, and their windows as X sees them.

   Wine runs a Windows program as a process of this machine: its stdout on
   a pipe (each line ending in CR LF, text mode), its top-level window an
   X window titled with the program's Windows path (GLUT's argv[0]), and
   real XTest input reaching it as Windows messages. Wine 8 gives a GL
   child window (each GLUT sub-window, each slider) no place on the
   screen: the parent shows what lies beneath, or black. Its picture is
   drawn into an X window of its own, redirected off the screen with the
   Composite extension, under a 1 x 1 window at (-1, -1);
   offscreenWindows() finds those and grabOffscreen() reads one through
   its Composite pixmap.

   Environment: wine runs with the test process's WINEPREFIX and
   WINEDEBUG, which windows_test.cpp sets to a copy of the build folder's
   prefix (prefix-copy.sh). */

#ifndef VEXI_WINE_RIG_H
#define VEXI_WINE_RIG_H

#include "xdrive.h"

#include <string>
#include <vector>

namespace wine {

// The Windows path Wine gives a program started by its Unix path: drive
// Z: is the root, backslashes between the names.
std::string windowsPath(const std::string &unixPath);

// A Windows program under Wine on the rig's X server, with its top-level
// window.
struct App {
    e2e::Program program;
    Display *dpy = nullptr;
    Window window = 0;
    e2e::Rect rect() const;  // its top-level window, origin (0, 0)
    e2e::ExitInfo stop();    // SIGTERM; waits until its windows are gone
    ~App();
};

// Starts exe under wine (the program at path wine) on e2e::server(), waits
// for its first line matching firstLine (consumed), for its viewable
// top-level window and for `offscreen` off-screen windows, then for the
// pictures of all of them to stay unchanged for 0.1 s. On failure, error
// says why and what the program printed.
bool launch(App *app, const std::string &wine, const std::string &exe,
            const std::vector<std::string> &args, size_t offscreen,
            std::string *error, const std::string &firstLine = ".*");

// The X windows of the GL child windows of the Windows programs on the
// server, in the order they were made (X stacks a new window on top).
std::vector<Window> offscreenWindows(Display *dpy);

// A window's own picture, read from its Composite pixmap: what it drew,
// on the screen or off it. left and top are 0.
bool grabOffscreen(Display *dpy, Window window, e2e::Image *image);

}  // namespace wine

#endif
