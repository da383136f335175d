// xtools.cpp - see xtools.h.

#include "xtools.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

#include <stdio.h>
#include <string.h>

namespace robust {

// Acts on the tested programs from outside and measures them: asks a window to close, injects
// pointer motion through XTest, counts the raw motion the server generates, and reads a process's
// resident memory from /proc. The counter listens on its own connection, so a caller must start
// it, queue moves, sync the injecting connection and only then take the count.
bool closeWindow(Display *dpy, Window window)
{
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server sends the event to the client that created the window. A
    // nonzero status does not show that the program acted on it.
    Status sent = XSendEvent(dpy, window, False, NoEventMask, &event);
    XSync(dpy, False);
    return sent != 0;
}

// Takes root window coordinates. Moves may wait in Xlib's buffer until sync().
void queueMotion(Display *dpy, int x, int y)
{
    XTestFakeMotionEvent(dpy, DefaultScreen(dpy), x, y, CurrentTime);
}

void sync(Display *dpy)
{
    XSync(dpy, False);
}

MotionCounter::~MotionCounter()
{
    if (dpy_)
        XCloseDisplay(dpy_);
}

bool MotionCounter::start(const std::string &display, std::string *error)
{
    dpy_ = XOpenDisplay(display.c_str());
    if (!dpy_) {
        *error = "cannot open display " + display;
        return false;
    }
    int event, err;
    if (!XQueryExtension(dpy_, "XInputExtension", &opcode_, &event, &err)) {
        *error = "the server has no XInput extension";
        // The connection stays open after this failure; the destructor closes it.
        return false;
    }
    // 2.2: raw events go to the root window regardless of grabs (2.0
    // sent them to the grabbing client only).
    int major = 2, minor = 2;
    if (XIQueryVersion(dpy_, &major, &minor) != Success || major < 2 ||
        (major == 2 && minor < 2)) {
        *error = "the server has no XInput 2.2";
        return false;
    }
    unsigned char bits[XIMaskLen(XI_LASTEVENT)];
    memset(bits, 0, sizeof bits);
    XISetMask(bits, XI_RawMotion);
    XIEventMask mask;
    // Master devices only: listening to slaves too would count one move twice.
    mask.deviceid = XIAllMasterDevices;
    mask.mask_len = sizeof bits;
    mask.mask = bits;
    XISelectEvents(dpy_, DefaultRootWindow(dpy_), &mask, 1);
    // Makes the selection take effect and discards motion already queued, so counting starts at
    // zero.
    take();
    return true;
}

int MotionCounter::take()
{
    if (!dpy_)
        return 0;
    // The server handles requests in order, from all clients' point of
    // view once a request of ours has been answered; input queued by the
    // injecting connection (which synced) has been processed by then.
    XSync(dpy_, False);
    int count = 0;
    while (XPending(dpy_)) {
        XEvent event;
        XNextEvent(dpy_, &event);
        XGenericEventCookie *cookie = &event.xcookie;
        if (cookie->type != GenericEvent || cookie->extension != opcode_)
            continue;
        if (XGetEventData(dpy_, cookie)) {
            if (cookie->evtype == XI_RawMotion)
                count++;
            XFreeEventData(dpy_, cookie);
        }
    }
    return count;
}

// Returns -1 if the file cannot be opened or has no VmRSS line.
long residentKiB(int pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    char line[256];
    long kib = -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmRSS: %ld kB", &kib) == 1)
            break;
    fclose(f);
    return kib;
}

}  // namespace robust
