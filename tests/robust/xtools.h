/* xtools.h - X input and window calls the robustness tests need beyond
   the end-to-end rig: closing a window as a window manager does, motion
   injected without a round trip per event, and an independent count of
   the motion events the server generates.

   Like xdrive.h, it declares Xlib's two types itself so that test sources
   need not take in Xlib's macros. */

#ifndef VEXI_ROBUST_XTOOLS_H
#define VEXI_ROBUST_XTOOLS_H

#include <string>

typedef struct _XDisplay Display;
typedef unsigned long Window;

namespace robust {

// Sends WM_DELETE_WINDOW to a top-level window, as a window manager does
// when the user closes it; GLUT then ends the program with exit(0).
bool closeWindow(Display *dpy, Window window);

// XTest motion of the pointer to (x, y) on the root window, queued
// without a round trip; sync() sends everything queued and waits until
// the server has processed it.
void queueMotion(Display *dpy, int x, int y);
void sync(Display *dpy);

/* Counts the pointer's motion events as the server generates them, on a
   connection of its own: XInput 2.2 raw motion on the root window reaches
   every client that asks for it, whatever grab is active, so the count
   does not depend on the program under test. */
class MotionCounter {
public:
    MotionCounter() = default;
    MotionCounter(const MotionCounter &) = delete;
    MotionCounter &operator=(const MotionCounter &) = delete;
    ~MotionCounter();

    bool start(const std::string &display, std::string *error);
    // Raw motion events generated since the last take (or start): every
    // request sent before the call has been processed by then.
    int take();

private:
    Display *dpy_ = nullptr;
    int opcode_ = 0;
};

// The process's resident set (VmRSS of /proc/PID/status), in KiB; -1 if
// it cannot be read.
long residentKiB(int pid);

}  // namespace robust

#endif
