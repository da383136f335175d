/* xdrive.h - real programs on a private X server, driven as a user would.

   Starts one Xvfb, runs programs on it with their standard output on a
   pipe, finds their windows, drives them with XTest and reads their
   pixels back with XGetImage; writes and reads PNGs. The end-to-end tests
   (tests/e2e/rig.h adds their GoogleTest parts), the benchmark and the
   screenshot and pictures tools share it. It needs no test framework.

   Coordinates are X's: pixels, origin at a window's top-left corner, y
   growing downward (as GLUT reports pointer positions). A slider's own
   bottom-up system is not used here.

   Typical use:

     std::string error;
     e2e::server().start(&error);
     e2e::App app;
     e2e::launch(&app, path, {}, &error);
     e2e::movePointer(app.dpy, app.window, 250, 270);
     e2e::typeKey(app.dpy, "o");
     e2e::Line line;
     app.program.nextLine(&line, e2e::kTimeout);   // "We got a ..."
     e2e::Image image;
     e2e::waitImage(app.dpy, app.window, app.rect(), looksParallel, &image,
                    e2e::kTimeout);

   Everything synchronises by polling printed lines or pixels with a
   deadline; the deadlines are generous and only reached on failure. */

#ifndef VEXI_XDRIVE_H
#define VEXI_XDRIVE_H

#include <sys/types.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Xlib's two types, declared as Xlib does, so that users need not take in
// Xlib's macros (None, Bool, Status...), which break GoogleTest's headers.
typedef struct _XDisplay Display;
typedef unsigned long Window;

namespace e2e {

// Deadline for anything that should happen "at once", in seconds. Only a
// failing run waits this long.
constexpr double kTimeout = 10.0;

// ---- time ----

// Seconds on the steady clock, from an arbitrary origin.
double now();

// Calls ready() every interval seconds until it returns true (true) or
// timeout seconds have passed (false). ready() is called at least once.
bool waitUntil(const std::function<bool()> &ready, double timeout,
               double interval = 0.005);

// ---- X server ----

// One Xvfb, 1280 x 1024 x 24, on a display number it picks itself
// (-displayfd), so parallel processes never collide.
class XServer {
public:
    XServer() = default;
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;
    ~XServer();  // stops it

    // Starts the server and opens this process's connection to it. Xlib
    // protocol errors on that connection are recorded, not fatal.
    bool start(std::string *error, double timeout = kTimeout);
    // Closes the connection and ends the server (SIGTERM, then SIGKILL).
    void stop();

    const std::string &name() const { return name_; }  // ":N"
    Display *display() const { return dpy_; }
    // Why the last start failed; empty after a start that succeeded.
    const std::string &startError() const { return startError_; }

private:
    bool launchXvfb(std::string *error, double timeout);

    pid_t pid_ = -1;
    std::string name_;
    Display *dpy_ = nullptr;
    std::string startError_;
};

// The process's server: launch() runs programs on it. A tool starts and
// stops it; the end-to-end tests' environment does so around all tests.
// Null display until started or if it failed to start.
XServer &server();

// The last X protocol error on server()'s connection (0 if none) and its
// reset. Lookups of a vanished window fail with BadWindow here.
int lastXError();
void clearXError();

// ---- programs ----

// The full path of a program found through PATH, or name itself when it
// has a slash or is not found. GLUT titles a window with the path a
// program was started by, which is how findWindow finds it.
std::string onPath(const std::string &name);

// The line our programs print for a reshape of their window to
// width x height, without its newline.
std::string reshapeLine(int width, int height);

// One line of a program's output, without its newline.
struct Line {
    std::string text;
    double at = 0;  // seconds after the program was started
};

// How a program ended.
struct ExitInfo {
    bool ended = false;   // it has ended (and was reaped)
    bool exited = false;  // by exit(): code is valid
    int code = 0;
    int signal = 0;       // by a signal: its number
};

// A program with its stdout and stderr on pipes. Reader threads collect
// the lines as they arrive, stamped on the steady clock. Not copyable.
class Program {
public:
    Program() = default;
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;
    ~Program();  // stops it

    // Runs path with args (argv[0] is path) under DISPLAY=display, stdin
    // from /dev/null. The program gets SIGTERM if this process dies.
    bool start(const std::string &path, const std::vector<std::string> &args,
               const std::string &display, std::string *error);
    // Set before start for a Windows program, whose text-mode output ends
    // each line in CR LF: the CR is taken off with the newline.
    void setCrLf(bool on) { crlf_ = on; }

    // Stdout, consumed in order through a read cursor:
    // the next unread line, waiting up to timeout; false on timeout or
    // once the pipe has closed with nothing left.
    bool nextLine(Line *line, double timeout);
    // Skips unread lines until one equals text; false on timeout/EOF.
    bool waitLine(const std::string &text, double timeout, Line *line = nullptr);
    // Same, for the first line that an ECMAScript regex matches whole.
    bool waitLineMatching(const std::string &regex, double timeout,
                          Line *line = nullptr);
    // Returns true if no line arrives within the given time (for "prints
    // nothing"); the cursor is not moved.
    bool quietFor(double seconds);

    std::vector<Line> lines() const;       // every stdout line so far
    std::vector<Line> errorLines() const;  // every stderr line so far
    size_t readCount() const;              // lines consumed by the cursor
    // All stdout and stderr lines, numbered, for failure messages.
    std::string transcript() const;

    // Reaps the program if it has ended; true while it runs.
    bool running();
    // SIGTERM, up to grace seconds, then SIGKILL; waits for the readers to
    // reach the end of the pipes. Harmless when not running.
    ExitInfo stop(double grace = 2.0);
    ExitInfo exitInfo() const { return exit_; }
    // "running", "exited with 0", "killed by signal 11 (Segmentation fault)".
    std::string describeExit();

    pid_t pid() const { return pid_; }
    const std::string &path() const { return path_; }

private:
    void reader(int fd, bool isError);
    bool waitFor(const std::function<bool(const Line &)> &match, double timeout,
                 Line *line);

    pid_t pid_ = -1;
    std::string path_;
    double started_ = 0;
    ExitInfo exit_;
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<Line> out_, err_;
    bool outClosed_ = false, errClosed_ = false;
    bool crlf_ = false;
    size_t cursor_ = 0;
    std::thread outReader_, errReader_;
};

// ---- windows ----

// A rectangle in pixels: x, y of its top-left corner (relative to the
// window it is measured in), width and height.
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect &o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
};
std::string describe(const Rect &r);  // "480 x 20 at (10, 0)"

// The first viewable window anywhere under the root whose WM_NAME equals
// name, waiting up to timeout; 0 if none. GLUT titles a top-level window
// with argv[0], the program path.
Window findWindow(Display *dpy, const std::string &name, double timeout);
// The window's children in stacking order, bottom first (GLUT sub-windows
// in order of creation); empty if the window is gone.
std::vector<Window> subWindows(Display *dpy, Window window);
// Position relative to its parent and size (XGetWindowAttributes); false
// if the window is gone.
bool windowRect(Display *dpy, Window window, Rect *rect);
// Position of the window's top-left pixel on the screen.
bool rootPosition(Display *dpy, Window window, int *x, int *y);
// Waits until windowRect gives want; false (with *seen set) on timeout.
bool waitRect(Display *dpy, Window window, const Rect &want, double timeout,
              Rect *seen = nullptr);
// Resizes a window (XResizeWindow, XSync). Sizes below 1 are X errors.
void resizeWindow(Display *dpy, Window window, int width, int height);

// ---- input (XTest; each call ends with XSync) ----

// Moves the pointer to (x, y) of the window.
bool movePointer(Display *dpy, Window window, int x, int y);
// X buttons: 1 left, 2 middle, 3 right, 4 wheel up, 5 wheel down (GLUT's
// callbacks see them as 0, 1, 2, 3, 4).
void pressButton(Display *dpy, int button);
void releaseButton(Display *dpy, int button);
void clickButton(Display *dpy, int button);  // press, then release
// Keys by keysym name ("o", "O", "Escape", "space"). A keysym that needs
// Shift on its key gets Shift held around it. false if no key makes it.
bool pressKey(Display *dpy, const std::string &keysym);
bool releaseKey(Display *dpy, const std::string &keysym);
bool typeKey(Display *dpy, const std::string &keysym);  // press + release
// Releases every button and key still held, e.g. by a test that stopped
// half-way; launch() calls it.
void releaseAll(Display *dpy);

// ---- pixels ----

// An 8-bit RGB colour.
struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb &o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb &o) const { return !(*this == o); }
};
// The pixel an OpenGL float colour becomes in an 8-bit buffer: each
// channel round(c * 255), clamped to [0, 255].
Rgb rgb(double r, double g, double b);
std::string describe(const Rgb &c);  // "(191, 172, 172)"
// Every channel within tolerance of the other's.
bool near(const Rgb &a, const Rgb &b, int tolerance);

// Pixels read from one window. Indexed in that window's coordinates: the
// region grabbed starts at (left, top).
struct Image {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<uint8_t> rgb;  // row after row, 3 bytes a pixel
    std::string source;        // what it shows, for messages
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int x, int y) const {
        return x >= left && y >= top && x < left + width && y < top + height;
    }
    Rgb at(int x, int y) const;  // (x, y) in window coordinates
    bool operator==(const Image &o) const;
};

// Reads a region of the window (window coordinates) with XGetImage; what
// the screen shows there, sub-windows included. The whole window if the
// region is empty. false if the window is gone or the region is outside.
bool grab(Display *dpy, Window window, const Rect &region, Image *image);
// The same for a drawable of window's size and visual: a pixmap of its
// picture, as the Composite extension names one.
bool grabDrawable(Display *dpy, unsigned long drawable, Window window,
                  const Rect &region, Image *image);
// Grabs until the picture has not changed for quiet seconds; false (with
// the last grab) after timeout.
bool waitSettled(Display *dpy, Window window, const Rect &region, Image *image,
                 double timeout, double quiet = 0.15);
// Grabs until ok(image) holds; false (with the last grab) after timeout.
bool waitImage(Display *dpy, Window window, const Rect &region,
               const std::function<bool(const Image &)> &ok, Image *image,
               double timeout);

// ---- PNG ----

// Writes the image as an 8-bit RGB PNG, compressed (libpng).
bool writePng(const std::string &path, const Image &image, std::string *error);
// Reads a PNG as 8-bit RGB, whatever its own format; left and top 0.
bool readPng(const std::string &path, Image *image, std::string *error);

// ---- a GLUT program under test ----

// A program on the process's server with its top-level window.
struct App {
    Program program;
    Display *dpy = nullptr;
    Window window = 0;  // its top-level window
    // The top-level window's rectangle, origin (0, 0): for whole-window grabs.
    Rect rect() const;
    // Stops the program and waits until its window has left the server.
    ExitInfo stop();
    ~App();
};

// Starts path on server(), waits for its first line that matches
// firstLine (consumed; by default GLUT's first reshape), for its viewable
// top-level window titled path, and for that window's picture (sub-windows
// included) to stay unchanged for 0.1 s: sub-windows are then placed and
// drawn. On failure, error says why and what the program printed.
bool launch(App *app, const std::string &path, const std::vector<std::string> &args,
            std::string *error,
            const std::string &firstLine = "We got a \"reshape\\(.*");

}  // namespace e2e

#endif
