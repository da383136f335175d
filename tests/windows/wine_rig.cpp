// wine_rig.cpp - see wine_rig.h.

#include "wine_rig.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xcomposite.h>

namespace wine {

// launch() searches for the window by this exact string, so the path has to start at the root:
// /tmp/a.exe becomes Z:\tmp\a.exe.
std::string windowsPath(const std::string &unixPath)
{
    std::string path = "Z:" + unixPath;
    for (char &c : path)
        if (c == '/')
            c = '\\';
    return path;
}

// Takes only the size from X and drops the position; if the window cannot be read, the result is a
// default Rect.
e2e::Rect App::rect() const
{
    e2e::Rect r;
    if (!e2e::windowRect(dpy, window, &r))
        return e2e::Rect();
    return e2e::Rect{0, 0, r.width, r.height};
}

e2e::ExitInfo App::stop()
{
    e2e::ExitInfo info = program.stop();
    if (dpy && window) {
        e2e::Rect r;
        // The off-screen windows checked here are those of the whole display, since a leftover
        // would spoil the exact count the next launch() waits for. After the timeout stop() goes
        // on regardless.
        e2e::waitUntil([&] {
            return !e2e::windowRect(dpy, window, &r) && offscreenWindows(dpy).empty();
        }, e2e::kTimeout);
        e2e::clearXError();
        // With window at 0, the later call from the destructor skips the wait.
        window = 0;
    }
    return info;
}

App::~App() { stop(); }

// Wine's parents of off-screen windows: 1 x 1 at (-1, -1), viewable.
static bool offscreenParent(Display *dpy, Window window)
{
    XWindowAttributes a;
    return XGetWindowAttributes(dpy, window, &a) && a.width == 1 && a.height == 1 &&
           a.x == -1 && a.y == -1 && a.map_state == IsViewable;
}

std::vector<Window> offscreenWindows(Display *dpy)
{
    std::vector<Window> found;
    for (Window top : e2e::subWindows(dpy, DefaultRootWindow(dpy))) {
        if (!offscreenParent(dpy, top))
            continue;
        for (Window child : e2e::subWindows(dpy, top)) {
            XWindowAttributes a;
            // A child can vanish between the listing and this query; the call then returns 0 and a
            // is not looked at.
            if (XGetWindowAttributes(dpy, child, &a) && a.map_state == IsViewable)
                found.push_back(child);
        }
    }
    e2e::clearXError();
    return found;
}

bool grabOffscreen(Display *dpy, Window window, e2e::Image *image)
{
    // A new name each time: a resize gives the window a new pixmap.
    Pixmap pixmap = XCompositeNameWindowPixmap(dpy, window);
    // Xlib buffers requests, so without this round trip a failed naming might not be reported yet
    // when the error is checked.
    XSync(dpy, False);
    bool read = !e2e::lastXError() &&
                e2e::grabDrawable(dpy, pixmap, window, e2e::Rect(), image);
    // Drops only this name for the pixmap; the window keeps its picture.
    XFreePixmap(dpy, pixmap);
    e2e::clearXError();
    return read;
}

// The top-level window's picture and every off-screen one, for settling.
static bool grabAll(Display *dpy, Window window, std::vector<e2e::Image> *images)
{
    // Index 0 is the top-level window, the rest follow in the order of offscreenWindows().
    // launch() compares whole vectors, so a window that comes or goes counts as a change too.
    images->assign(1, e2e::Image());
    if (!e2e::grab(dpy, window, e2e::Rect(), &(*images)[0]))
        return false;
    for (Window w : offscreenWindows(dpy)) {
        images->push_back(e2e::Image());
        if (!grabOffscreen(dpy, w, &images->back()))
            return false;
    }
    return true;
}

// After a failure past the start, the program may still be running in app; App::stop() or the
// destructor ends it.
bool launch(App *app, const std::string &wine, const std::string &exe,
            const std::vector<std::string> &args, size_t offscreen,
            std::string *error, const std::string &firstLine)
{
    app->dpy = e2e::server().display();
    if (!app->dpy) {
        *error = "no X server: " + e2e::server().startError();
        return false;
    }
    e2e::releaseAll(app->dpy);
    std::vector<std::string> argv = {exe};
    argv.insert(argv.end(), args.begin(), args.end());
    app->program.setCrLf(true);
    if (!app->program.start(wine, argv, e2e::server().name(), error))
        return false;
    auto failed = [&](const std::string &what) {
        *error = what + " within " + std::to_string((int)e2e::kTimeout) +
                 " s; the program " + app->program.describeExit() + "\n" +
                 app->program.transcript();
        return false;
    };
    if (!app->program.waitLineMatching(firstLine, e2e::kTimeout))
        return failed("no line matching /" + firstLine + "/");
    std::string title = windowsPath(exe);
    app->window = e2e::findWindow(app->dpy, title, e2e::kTimeout);
    if (!app->window)
        return failed("no viewable window titled " + title);
    // Kept outside the wait so that the message can give the last count. Too many windows fail as
    // well as too few.
    size_t seen = 0;
    if (!e2e::waitUntil([&] {
            seen = offscreenWindows(app->dpy).size();
            return seen == offscreen;
        }, e2e::kTimeout))
        return failed(std::to_string(seen) + " off-screen windows, not " +
                      std::to_string(offscreen) + ",");
    std::vector<e2e::Image> last, next;
    double since = e2e::now();
    bool settled = e2e::waitUntil([&] {
        if (!grabAll(app->dpy, app->window, &next))
            return false;
        // last starts empty while next holds at least one picture, so the first complete grab
        // always starts the clock. A change 0.08 s later starts the 0.1 s anew.
        if (next != last) {
            last = next;
            since = e2e::now();
        }
        return e2e::now() - since >= 0.1;
    }, e2e::kTimeout, 0.02);
    if (!settled)
        return failed("the pictures did not settle");
    return true;
}

}  // namespace wine
