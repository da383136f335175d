// xdrive.cpp - X server, programs, windows, input, pixels, PNG files.

#include "xdrive.h"

#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <png.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <regex>
#include <sstream>

// Runs programs on a private virtual X server, feeds them synthetic input, and reads back their
// output lines and window pixels. A launch needs the server connection first; it then clears held
// input, starts the program, waits for its first expected line, finds its window by title and
// waits until the picture stops changing. Two reader threads per program fill line lists under one
// mutex, and waits on standard output move a shared cursor through them. Window waits poll the X
// server through the same helper. Pictures from windows and from PNG files end up as the same
// packed RGB image, so they can be compared directly.
extern char **environ;

namespace e2e {

// ---- time ----

double now()
{
    using namespace std::chrono;
    // The steady clock cannot jump when the system time is set, but its starting point is
    // arbitrary, so only differences between two results mean anything.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

static void sleepFor(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// The condition is tested before the clock, so it runs at least once even with a zero timeout, and
// once more after the last sleep. A slow condition or that last sleep can carry the call somewhat
// past the timeout.
bool waitUntil(const std::function<bool()> &ready, double timeout, double interval)
{
    double deadline = now() + timeout;
    for (;;) {
        if (ready())
            return true;
        if (now() >= deadline)
            return false;
        sleepFor(interval);
    }
}

// ---- processes ----

std::string reshapeLine(int width, int height)
{
    char line[80];
    snprintf(line, sizeof line, "We got a \"reshape(%d, %d)\" event", width,
             height);
    return line;
}

// Finds an executable by walking PATH, which is needed because execve takes a path and does no
// search itself. A name containing a slash is used as it stands. An empty PATH entry means the
// current directory, so the middle entry of "/usr/bin::/bin" yields "./name". A name that is not
// found comes back unchanged, and spawn then reports the failed exec.
std::string onPath(const std::string &name)
{
    if (name.find('/') != std::string::npos)
        return name;
    const char *path = getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return name;
}

// Called in a fresh child: only async-signal-safe calls from here on.
// The child gets sig when the parent dies; it exits at once if the
// parent is already gone.
static void dieWithParent(pid_t parent, int sig)
{
    // The signal is requested before the parent is checked. If the parent died between fork and
    // prctl no signal would ever come, and the changed parent id is what reveals that case.
    prctl(PR_SET_PDEATHSIG, sig);
    if (getppid() != parent)
        _exit(127);
}

// argv as execve wants it; the strings must outlive the call.
static std::vector<char *> argvOf(std::vector<std::string> &strings)
{
    std::vector<char *> argv;
    for (std::string &s : strings)
        argv.push_back(&s[0]);
    // execve finds the end of the array by this null pointer.
    argv.push_back(nullptr);
    return argv;
}

// fork + execve with stdin, stdout, stderr on the given fds (-1: keep) and
// keepFd inherited. The exec's errno comes back through a close-on-exec
// pipe, so a missing program is an error here, not a dead child later.
static pid_t spawn(const std::string &path, std::vector<std::string> args,
                   std::vector<std::string> env, int in, int out, int err,
                   int keepFd, std::string *error)
{
    // Both arrays are built before the fork because allocating memory in the child is not
    // async-signal-safe. The strings live in the by-value parameters, which last until the exec.
    std::vector<char *> argv = argvOf(args);
    std::vector<char *> envp = argvOf(env);
    int status[2];
    if (pipe2(status, O_CLOEXEC) != 0) {
        *error = std::string("pipe: ") + strerror(errno);
        return -1;
    }
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid < 0) {
        *error = std::string("fork: ") + strerror(errno);
        close(status[0]);
        close(status[1]);
        return -1;
    }
    if (pid == 0) {
        dieWithParent(parent, SIGTERM);
        // dup2 leaves the new descriptor without the close-on-exec flag, so the standard streams
        // survive the exec while the pipe ends they were copied from are closed by it.
        if (in >= 0) dup2(in, 0);
        if (out >= 0) dup2(out, 1);
        if (err >= 0) dup2(err, 2);
        // Clearing the flag keeps this descriptor open in the new program under the same number,
        // so that number can be passed as a command-line argument.
        if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
        execve(path.c_str(), argv.data(), envp.data());
        int code = errno;
        ssize_t ignored = write(status[1], &code, sizeof code);
        (void)ignored;
        _exit(127);
    }
    // The parent's copy of the write end must go before the read below. A successful exec closes
    // the child's copy, and read then returns 0; with this copy still open it would block forever.
    close(status[1]);
    int code = 0;
    ssize_t n;
    do {
        n = read(status[0], &code, sizeof code);
    } while (n < 0 && errno == EINTR);
    close(status[0]);
    if (n == (ssize_t)sizeof code) {
        *error = "cannot run " + path + ": " + strerror(code);
        // The child has already given up on its exec, so this wait is short and keeps it from
        // staying behind as a zombie.
        waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

// The environment with DISPLAY replaced (removed if display is empty).
static std::vector<std::string> environmentWith(const std::string &display)
{
    std::vector<std::string> env;
    // The comparison covers the equals sign, so a variable whose name merely begins with DISPLAY
    // is kept.
    for (char **e = environ; *e; e++)
        if (strncmp(*e, "DISPLAY=", 8) != 0)
            env.push_back(*e);
    if (!display.empty())
        env.push_back("DISPLAY=" + display);
    return env;
}

// SIGTERM, grace seconds, SIGKILL; the status of the reaped child.
static int terminate(pid_t pid, double grace)
{
    int status = 0;
    kill(pid, SIGTERM);
    // WNOHANG makes waitpid return 0 while the child still runs, so the wait can give up after the
    // grace period. The call that returns the pid has also reaped the child and filled in status.
    bool reaped = waitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; },
                            grace, 0.002);
    if (!reaped) {
        kill(pid, SIGKILL);
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    return status;
}

// ---- X server ----

static int xError = 0;

// Replaces Xlib's default handler, which prints the error and ends the process. Windows of a
// tested program can vanish between two requests, so such errors are only remembered here, the
// latest overwriting the one before, and the failed call reports through its return value.
static int recordXError(Display *, XErrorEvent *event)
{
    xError = event->error_code;
    return 0;
}

int lastXError() { return xError; }
void clearXError() { xError = 0; }

XServer::~XServer() { stop(); }

// A second call with an open connection succeeds without starting another server. The text of a
// failed start is kept, because launch may be called later and needs it to explain why there is no
// display.
bool XServer::start(std::string *error, double timeout)
{
    if (dpy_)
        return true;
    bool started = launchXvfb(error, timeout);
    startError_ = started ? "" : *error;
    return started;
}

bool XServer::launchXvfb(std::string *error, double timeout)
{
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        *error = std::string("pipe: ") + strerror(errno);
        return false;
    }
    int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    // Its messages go to a nameless file, read back only if it fails.
    char logName[] = "/tmp/vexi-e2e-xvfb-XXXXXX";
    int log = mkostemp(logName, O_CLOEXEC);
    if (log >= 0)
        unlink(logName);
    std::string xvfb = onPath("Xvfb");
    // The descriptor number given after -displayfd is the write end that spawn leaves open across
    // the exec. The screen is fixed at 1280 by 1024 pixels with a depth of 24 bits.
    std::vector<std::string> args = {
        "Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0",
        "1280x1024x24", "-nolisten", "tcp"};
    pid_ = spawn(xvfb, args, environmentWith(""), null, null,
                 log >= 0 ? log : null, ready[1], error);
    close(null);
    // With the parent's write end closed, an Xvfb that dies early shows up as end of file on the
    // pipe, and the loop below stops at once instead of using up the timeout.
    close(ready[1]);
    if (pid_ < 0) {
        close(ready[0]);
        if (log >= 0)
            close(log);
        return false;
    }

    // Xvfb writes its display number and a newline once it accepts clients.
    std::string number;
    double deadline = now() + timeout;
    bool done = false;
    while (!done) {
        // The remaining time is worked out again on every round, so neither an interrupted poll
        // nor a number arriving in pieces extends the deadline. The bytes "9", "9", newline give
        // number "99" and later the display name ":99".
        int left = (int)((deadline - now()) * 1000);
        if (left <= 0)
            break;
        pollfd p = {ready[0], POLLIN, 0};
        int r = poll(&p, 1, left);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        char c;
        ssize_t n = read(ready[0], &c, 1);
        if (n <= 0)
            break;
        if (c == '\n')
            done = true;
        else
            number += c;
    }
    close(ready[0]);
    if (!done || number.empty()) {
        *error = "Xvfb did not report a display within " +
                 std::to_string((int)timeout) + " s";
        // The server is stopped before its log is read, so nothing more is written to it. Stopping
        // also resets pid_, which leaves the object ready for another start.
        stop();
        if (log >= 0) {
            char text[2048];
            // The log descriptor shares its file offset with the child's copy, which stands after
            // the last message written. pread with offset 0 reads from the beginning regardless,
            // and one byte of the buffer is left for the terminator.
            ssize_t n = pread(log, text, sizeof text - 1, 0);
            if (n > 0) {
                text[n] = 0;
                *error += "; it said: " + std::string(text);
            }
            close(log);
        }
        return false;
    }
    if (log >= 0)
        close(log);
    name_ = ":" + number;
    // The handler belongs to the whole process, not to one connection, and is in place before the
    // first request that could fail.
    XSetErrorHandler(recordXError);
    dpy_ = XOpenDisplay(name_.c_str());
    if (!dpy_) {
        *error = "cannot open display " + name_;
        stop();
        return false;
    }
    int event, err, major, minor;
    if (!XTestQueryExtension(dpy_, &event, &err, &major, &minor)) {
        *error = "Xvfb on " + name_ + " has no XTEST extension";
        stop();
        return false;
    }
    return true;
}

void XServer::stop()
{
    // The connection is closed while the server is still alive. Xlib treats a lost connection as a
    // fatal I/O error and by default exits the process, so the opposite order could take the
    // caller down.
    if (dpy_) {
        XCloseDisplay(dpy_);
        dpy_ = nullptr;
    }
    if (pid_ > 0) {
        terminate(pid_, 5.0);
        pid_ = -1;
    }
    name_.clear();
}

XServer &server()
{
    // One server is shared by the whole process, created on first use. Its destructor runs at
    // normal exit and stops an Xvfb that nobody stopped explicitly.
    static XServer instance;
    return instance;
}

// ---- programs ----

Program::~Program() { stop(0.5); }

bool Program::start(const std::string &path, const std::vector<std::string> &args,
                    const std::string &display, std::string *error)
{
    // pid_ keeps its value after the program ends, so once a start has succeeded the object cannot
    // be used for a second program.
    if (pid_ > 0) {
        *error = "program already started";
        return false;
    }
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        *error = std::string("pipe: ") + strerror(errno);
        return false;
    }
    if (pipe2(err, O_CLOEXEC) != 0) {
        *error = std::string("pipe: ") + strerror(errno);
        close(out[0]);
        close(out[1]);
        return false;
    }
    int null = open("/dev/null", O_RDONLY | O_CLOEXEC);
    std::vector<std::string> argv = {path};
    argv.insert(argv.end(), args.begin(), args.end());
    path_ = path;
    started_ = now();
    pid_ = spawn(path, argv, environmentWith(display), null, out[1], err[1], -1,
                 error);
    close(null);
    // The readers finish only at end of file, which cannot come while this process holds a write
    // end of either pipe.
    close(out[1]);
    close(err[1]);
    if (pid_ < 0) {
        close(out[0]);
        close(err[0]);
        return false;
    }
    exit_ = ExitInfo();
    outReader_ = std::thread(&Program::reader, this, out[0], false);
    errReader_ = std::thread(&Program::reader, this, err[0], true);
    return true;
}

// Runs in its own thread, one for stdout and one for stderr, and cuts the byte stream into lines.
// An incomplete tail stays in pending until more bytes arrive. All lines completed by one read
// carry the same time, in seconds since the start.
void Program::reader(int fd, bool isError)
{
    std::string pending;
    char buffer[4096];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        double at = now() - started_;
        pending.append(buffer, (size_t)n);
        std::lock_guard<std::mutex> lock(mutex_);
        size_t end;
        while ((end = pending.find('\n')) != std::string::npos) {
            // With crlf_ set, one carriage return before the newline is dropped: for "ab\r\n" end
            // is 3 and length 2, so "ab" is stored and four bytes are erased.
            size_t length = crlf_ && end > 0 && pending[end - 1] == '\r' ? end - 1 : end;
            (isError ? err_ : out_).push_back(Line{pending.substr(0, length), at});
            pending.erase(0, end + 1);
        }
        arrived_.notify_all();
    }
    close(fd);
    // The last line may lack a newline and is stored here. The closed flag is set under the same
    // lock, so a waiter that sees it has every line already in the list.
    std::lock_guard<std::mutex> lock(mutex_);
    if (!pending.empty())
        (isError ? err_ : out_).push_back(Line{pending, now() - started_});
    (isError ? errClosed_ : outClosed_) = true;
    arrived_.notify_all();
}

// Searches stdout from the first unread line. A match consumes that line and all lines skipped
// before it; a failure leaves the cursor alone, so the same lines can be searched again with
// another condition. The mutex is held while match runs, so match must not call methods of this
// object that lock it.
bool Program::waitFor(const std::function<bool(const Line &)> &match, double timeout,
                      Line *line)
{
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(timeout));
    std::unique_lock<std::mutex> lock(mutex_);
    size_t scanned = cursor_;
    for (;;) {
        for (; scanned < out_.size(); scanned++) {
            if (match(out_[scanned])) {
                if (line)
                    *line = out_[scanned];
                cursor_ = scanned + 1;
                return true;
            }
        }
        // This check comes after the scan, so lines printed just before the program closed its
        // output are still considered, and a finished program fails the wait without using up the
        // timeout.
        if (outClosed_)
            return false;
        // A line can arrive just as the deadline passes. The timeout therefore counts only when
        // nothing is left to scan; otherwise the loop looks at the new lines once more.
        if (arrived_.wait_until(lock, deadline) == std::cv_status::timeout &&
            scanned == out_.size())
            return false;
    }
}

bool Program::nextLine(Line *line, double timeout)
{
    return waitFor([](const Line &) { return true; }, timeout, line);
}

bool Program::waitLine(const std::string &text, double timeout, Line *line)
{
    return waitFor([&](const Line &l) { return l.text == text; }, timeout, line);
}

// The expression has to match the entire line, not just a part of it. A malformed expression
// throws std::regex_error before any waiting starts.
bool Program::waitLineMatching(const std::string &regex, double timeout, Line *line)
{
    std::regex re(regex);
    return waitFor([&](const Line &l) { return std::regex_match(l.text, re); },
                   timeout, line);
}

// Lines that are already unread make this fail at once. Output on stderr wakes the wait but does
// not satisfy its condition, so only stdout counts as noise, and the cursor is not moved.
bool Program::quietFor(double seconds)
{
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(seconds));
    std::unique_lock<std::mutex> lock(mutex_);
    arrived_.wait_until(lock, deadline, [&] { return out_.size() > cursor_; });
    return out_.size() == cursor_;
}

std::vector<Line> Program::lines() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return out_;
}

std::vector<Line> Program::errorLines() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return err_;
}

size_t Program::readCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return cursor_;
}

std::string Program::transcript() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::ostringstream s;
    s << path_ << " printed " << out_.size() << " line(s) on stdout"
      << (out_.empty() ? "" : ":") << "\n";
    char stamp[32];
    for (size_t i = 0; i < out_.size(); i++) {
        snprintf(stamp, sizeof stamp, "%8.3f s", out_[i].at);
        s << "  " << (i + 1) << (i < cursor_ ? "  " : " *") << stamp << "  "
          << out_[i].text << "\n";
    }
    s << "and " << err_.size() << " line(s) on stderr" << (err_.empty() ? "" : ":")
      << "\n";
    for (size_t i = 0; i < err_.size(); i++) {
        snprintf(stamp, sizeof stamp, "%8.3f s", err_[i].at);
        s << "  " << (i + 1) << "  " << stamp << "  " << err_[i].text << "\n";
    }
    if (cursor_ < out_.size())
        s << "(* not yet read by the test)\n";
    return s.str();
}

// Besides answering the question, this reaps a program that has ended and records how. After that
// waitpid is not called again, since the system may give the pid to another process.
bool Program::running()
{
    if (pid_ <= 0 || exit_.ended)
        return false;
    int status = 0;
    pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == 0)
        return true;
    // This also covers a waitpid error. The program then counts as ended with neither exit code
    // nor signal, which describeExit words as "ended".
    exit_.ended = true;
    if (r == pid_) {
        exit_.exited = WIFEXITED(status);
        exit_.code = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
        exit_.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    return false;
}

// Can be called repeatedly: a program that has already ended is not signalled, joined threads are
// skipped, and the recorded result is returned again. The threads are joined after the program is
// gone, because its open pipes would keep them reading.
ExitInfo Program::stop(double grace)
{
    if (running()) {
        int status = terminate(pid_, grace);
        exit_.ended = true;
        exit_.exited = WIFEXITED(status);
        exit_.code = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
        exit_.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    if (outReader_.joinable())
        outReader_.join();
    if (errReader_.joinable())
        errReader_.join();
    return exit_;
}

std::string Program::describeExit()
{
    if (pid_ <= 0)
        return "not started";
    if (running())
        return "running";
    if (exit_.exited)
        return "exited with " + std::to_string(exit_.code);
    if (exit_.signal)
        return "killed by signal " + std::to_string(exit_.signal) + " (" +
               strsignal(exit_.signal) + ")";
    return "ended";
}

// ---- windows ----

std::string describe(const Rect &r)
{
    std::ostringstream s;
    s << r.width << " x " << r.height << " at (" << r.x << ", " << r.y << ")";
    return s.str();
}

static bool viewable(Display *dpy, Window window)
{
    XWindowAttributes a;
    return XGetWindowAttributes(dpy, window, &a) && a.map_state == IsViewable;
}

// Depth-first search that tries the window itself before its children. A window with the right
// title that is not viewable does not end the search, so one that is created but not yet mapped is
// passed over until a later poll.
static Window searchName(Display *dpy, Window window, const std::string &name)
{
    char *title = nullptr;
    if (XFetchName(dpy, window, &title) && title) {
        bool same = name == title;
        XFree(title);
        if (same && viewable(dpy, window))
            return window;
    }
    for (Window child : subWindows(dpy, window)) {
        Window found = searchName(dpy, child, name);
        if (found)
            return found;
    }
    return 0;
}

Window findWindow(Display *dpy, const std::string &name, double timeout)
{
    Window found = 0;
    waitUntil([&] {
        found = searchName(dpy, DefaultRootWindow(dpy), name);
        return found != 0;
    }, timeout, 0.01);
    return found;
}

std::vector<Window> subWindows(Display *dpy, Window window)
{
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    std::vector<Window> result;
    if (XQueryTree(dpy, window, &root, &parent, &children, &count)) {
        result.assign(children, children + count);
        if (children)
            XFree(children);
    }
    return result;
}

// The position is relative to the parent window, not to the screen; rootPosition gives screen
// coordinates. False means the window no longer exists or could not be queried, which App::stop
// uses to notice its disappearance.
bool windowRect(Display *dpy, Window window, Rect *rect)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, window, &a))
        return false;
    *rect = Rect{a.x, a.y, a.width, a.height};
    return true;
}

bool rootPosition(Display *dpy, Window window, int *x, int *y)
{
    Window child;
    return XTranslateCoordinates(dpy, window, DefaultRootWindow(dpy), 0, 0, x, y,
                                 &child);
}

bool waitRect(Display *dpy, Window window, const Rect &want, double timeout,
              Rect *seen)
{
    Rect r;
    bool ok = waitUntil([&] { return windowRect(dpy, window, &r) && r == want; },
                        timeout);
    if (seen)
        *seen = r;
    return ok;
}

void resizeWindow(Display *dpy, Window window, int width, int height)
{
    XResizeWindow(dpy, window, (unsigned)width, (unsigned)height);
    // XSync returns once the server has processed the request. The program handles the resulting
    // event in its own time, so a caller still has to wait for its reaction.
    XSync(dpy, False);
}

// ---- input ----

bool movePointer(Display *dpy, Window window, int x, int y)
{
    // XTEST takes coordinates on the root window, so the window's origin is looked up for each
    // move and added to the given position.
    int rx, ry;
    if (!rootPosition(dpy, window, &rx, &ry))
        return false;
    XTestFakeMotionEvent(dpy, DefaultScreen(dpy), rx + x, ry + y, CurrentTime);
    XSync(dpy, False);
    return true;
}

void pressButton(Display *dpy, int button)
{
    XTestFakeButtonEvent(dpy, (unsigned)button, True, CurrentTime);
    XSync(dpy, False);
}

void releaseButton(Display *dpy, int button)
{
    XTestFakeButtonEvent(dpy, (unsigned)button, False, CurrentTime);
    XSync(dpy, False);
}

void clickButton(Display *dpy, int button)
{
    pressButton(dpy, button);
    releaseButton(dpy, button);
}

// The key that makes keysym and whether Shift must be held for it.
static bool keyOf(Display *dpy, const std::string &name, KeyCode *code, bool *shift)
{
    KeySym sym = XStringToKeysym(name.c_str());
    if (sym == NoSymbol)
        return false;
    *code = XKeysymToKeycode(dpy, sym);
    if (!*code)
        return false;
    *shift = XkbKeycodeToKeysym(dpy, *code, 0, 0) != sym &&
             XkbKeycodeToKeysym(dpy, *code, 0, 1) == sym;
    return true;
}

bool pressKey(Display *dpy, const std::string &keysym)
{
    KeyCode code;
    bool shift;
    if (!keyOf(dpy, keysym, &code, &shift))
        return false;
    // Shift goes down before the key so that the program sees the shifted symbol, and releaseKey
    // lets go in the reverse order.
    if (shift)
        XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, XK_Shift_L), True, CurrentTime);
    XTestFakeKeyEvent(dpy, code, True, CurrentTime);
    XSync(dpy, False);
    return true;
}

bool releaseKey(Display *dpy, const std::string &keysym)
{
    KeyCode code;
    bool shift;
    if (!keyOf(dpy, keysym, &code, &shift))
        return false;
    XTestFakeKeyEvent(dpy, code, False, CurrentTime);
    if (shift)
        XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, XK_Shift_L), False, CurrentTime);
    XSync(dpy, False);
    return true;
}

bool typeKey(Display *dpy, const std::string &keysym)
{
    return pressKey(dpy, keysym) && releaseKey(dpy, keysym);
}

// The server outlives single programs, and a button or key left down by one would still be down
// for the next. The state is asked from the server rather than tracked here, so it does not matter
// who pressed what.
void releaseAll(Display *dpy)
{
    Window root, child;
    int rx, ry, x, y;
    unsigned mask = 0;
    XQueryPointer(dpy, DefaultRootWindow(dpy), &root, &child, &rx, &ry, &x, &y,
                  &mask);
    for (int button = 1; button <= 5; button++)
        if (mask & (Button1Mask << (button - 1)))
            XTestFakeButtonEvent(dpy, (unsigned)button, False, CurrentTime);
    char keys[32];
    XQueryKeymap(dpy, keys);
    // The key map has one bit per key code, and X key codes start at 8. Code 38, for example, is
    // bit 6 of byte 4.
    for (int code = 8; code < 256; code++)
        if (keys[code / 8] & (1 << (code % 8)))
            XTestFakeKeyEvent(dpy, (unsigned)code, False, CurrentTime);
    XSync(dpy, False);
}

// ---- pixels ----

Rgb rgb(double r, double g, double b)
{
    auto channel = [](double c) {
        // Rounds to the nearest step and clamps: 0.5 gives 127.5 and so 128, while 1.2 gives 306
        // and is cut to 255.
        long v = lround(c * 255.0);
        return (int)(v < 0 ? 0 : v > 255 ? 255 : v);
    };
    return Rgb{channel(r), channel(g), channel(b)};
}

std::string describe(const Rgb &c)
{
    std::ostringstream s;
    s << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    return s.str();
}

bool near(const Rgb &a, const Rgb &b, int tolerance)
{
    return abs(a.r - b.r) <= tolerance && abs(a.g - b.g) <= tolerance &&
           abs(a.b - b.b) <= tolerance;
}

Rgb Image::at(int x, int y) const
{
    // Coordinates are those of the window, not of the grabbed region. Outside the region the
    // result is -1 in each channel, which no stored pixel can equal.
    if (!contains(x, y))
        return Rgb{-1, -1, -1};
    // With left 10, top 20 and width 100, the pixel (12, 21) lies at 3 * (1 * 100 + 2) = 306.
    size_t i = 3 * ((size_t)(y - top) * (size_t)width + (size_t)(x - left));
    return Rgb{rgb[i], rgb[i + 1], rgb[i + 2]};
}

// The source text is left out, so a picture read from a file can equal one taken from a window.
bool Image::operator==(const Image &o) const
{
    return left == o.left && top == o.top && width == o.width &&
           height == o.height && rgb == o.rgb;
}

// Bit position and width of a channel mask, for scaling to 8 bits.
static void maskShape(unsigned long mask, int *shift, int *bits)
{
    *shift = 0;
    *bits = 0;
    if (!mask)
        return;
    // A mask of 0xf800 takes 11 shifts to reach its lowest set bit and then has 5 set bits. The
    // zero mask has to be turned away first, or this loop would never end.
    while (!(mask & 1)) {
        mask >>= 1;
        (*shift)++;
    }
    while (mask & 1) {
        mask >>= 1;
        (*bits)++;
    }
}

static int channelOf(unsigned long pixel, int shift, int bits)
{
    if (bits == 0)
        return 0;
    unsigned long v = (pixel >> shift) & ((1ul << bits) - 1);
    // Wide channels lose their low bits, so 10 bits are shifted right by 2. Narrow ones are
    // stretched to the full range: with 5 bits, 31 becomes 255 and 16 becomes 16 * 255 / 31 = 131.
    return bits >= 8 ? (int)(v >> (bits - 8)) : (int)(v * 255 / ((1ul << bits) - 1));
}

bool grab(Display *dpy, Window window, const Rect &region, Image *image)
{
    return grabDrawable(dpy, window, window, region, image);
}

// Size and colour masks come from window even when the pixels come from another drawable, since a
// pixmap has no visual of its own. The drawable therefore has to match the window's size and pixel
// layout.
bool grabDrawable(Display *dpy, unsigned long drawable, Window window,
                  const Rect &region, Image *image)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, window, &a))
        return false;
    Rect r = region;
    // An empty region stands for the whole window. One that reaches outside the window is refused
    // before the server is asked, as XGetImage would fail on it.
    if (r.width <= 0 || r.height <= 0)
        r = Rect{0, 0, a.width, a.height};
    if (r.x < 0 || r.y < 0 || r.x + r.width > a.width || r.y + r.height > a.height)
        return false;
    XImage *x = XGetImage(dpy, drawable, r.x, r.y, (unsigned)r.width,
                          (unsigned)r.height, AllPlanes, ZPixmap);
    if (!x)
        return false;
    int rs, rb, gs, gb, bs, bb;
    maskShape(a.visual->red_mask, &rs, &rb);
    maskShape(a.visual->green_mask, &gs, &gb);
    maskShape(a.visual->blue_mask, &bs, &bb);

    image->left = r.x;
    image->top = r.y;
    image->width = r.width;
    image->height = r.height;
    image->rgb.resize((size_t)r.width * (size_t)r.height * 3);
    char name[64];
    snprintf(name, sizeof name, drawable == window ? "window 0x%lx" : "picture of 0x%lx",
             (unsigned long)window);
    image->source = name;
    uint8_t *out = image->rgb.data();
    // In this common layout the pixel value is put together from its four bytes, which saves an
    // XGetPixel call per pixel. Other depths and byte orders take the slower general way.
    bool direct = x->bits_per_pixel == 32 && x->byte_order == LSBFirst;
    for (int y = 0; y < r.height; y++) {
        const uint8_t *row = (const uint8_t *)x->data + (size_t)y * x->bytes_per_line;
        for (int i = 0; i < r.width; i++) {
            unsigned long p;
            if (direct) {
                const uint8_t *q = row + 4 * i;
                p = (unsigned long)q[0] | (unsigned long)q[1] << 8 |
                    (unsigned long)q[2] << 16 | (unsigned long)q[3] << 24;
            } else {
                p = XGetPixel(x, i, y);
            }
            *out++ = (uint8_t)channelOf(p, rs, rb);
            *out++ = (uint8_t)channelOf(p, gs, gb);
            *out++ = (uint8_t)channelOf(p, bs, bb);
        }
    }
    XDestroyImage(x);
    return true;
}

// Grabs about every 20 ms and succeeds once the picture has stayed identical for quiet seconds. A
// changed picture or a failed grab restarts that period. On a timeout the image is the last grab,
// which is empty if that grab failed.
bool waitSettled(Display *dpy, Window window, const Rect &region, Image *image,
                 double timeout, double quiet)
{
    double deadline = now() + timeout;
    Image last;
    bool have = grab(dpy, window, region, &last);
    double since = now();
    for (;;) {
        sleepFor(0.02);
        Image next;
        bool got = grab(dpy, window, region, &next);
        double t = now();
        if (got && have && next == last) {
            if (t - since >= quiet) {
                *image = last;
                return true;
            }
        } else {
            last = next;
            have = got;
            since = t;
        }
        if (t >= deadline) {
            *image = last;
            return false;
        }
    }
}

bool waitImage(Display *dpy, Window window, const Rect &region,
               const std::function<bool(const Image &)> &ok, Image *image,
               double timeout)
{
    Image last;
    bool good = waitUntil([&] {
        return grab(dpy, window, region, &last) && ok(last);
    }, timeout, 0.01);
    *image = last;
    return good;
}

// ---- PNG ----

bool writePng(const std::string &path, const Image &image, std::string *error)
{
    if (image.empty()) {
        *error = "empty image";
        return false;
    }
    png_image png;
    memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = (png_uint_32)image.width;
    png.height = (png_uint_32)image.height;
    png.format = PNG_FORMAT_RGB;
    // The zero after the pixel data tells libpng that the rows are packed without padding, which
    // is how Image stores them.
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.rgb.data(), 0, nullptr)) {
        *error = "cannot write " + path + ": " + png.message;
        png_image_free(&png);
        return false;
    }
    return true;
}

bool readPng(const std::string &path, Image *image, std::string *error)
{
    png_image png;
    memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str())) {
        // The format is set between the two libpng calls: it makes libpng convert whatever the
        // file holds to 8-bit RGB, and PNG_IMAGE_SIZE depends on it.
        png.format = PNG_FORMAT_RGB;
        image->left = image->top = 0;
        image->width = (int)png.width;
        image->height = (int)png.height;
        image->rgb.resize(PNG_IMAGE_SIZE(png));
        image->source = path;
        if (png_image_finish_read(&png, nullptr, image->rgb.data(), 0, nullptr))
            return true;
    }
    *error = "cannot read " + path + ": " + png.message;
    png_image_free(&png);
    return false;
}

// ---- a GLUT program under test ----

Rect App::rect() const
{
    Rect r;
    if (!windowRect(dpy, window, &r))
        return Rect();
    // The origin is reset to zero so the result can serve as a grab region, which is relative to
    // the window itself.
    return Rect{0, 0, r.width, r.height};
}

ExitInfo App::stop()
{
    ExitInfo info = program.stop();
    if (dpy && window) {
        Rect r;
        // The server destroys a client's windows some time after the client's exit, so this waits
        // until the window is really gone. The query that finds it missing leaves an X error
        // behind, which is then cleared.
        waitUntil([&] { return !windowRect(dpy, window, &r); }, kTimeout);
        clearXError();
        window = 0;
    }
    return info;
}

App::~App() { stop(); }

// On failure the program may already be running; it stays in app, whose stop or destructor ends
// it. The error text then includes its exit state and output, except when only the picture failed
// to settle.
bool launch(App *app, const std::string &path, const std::vector<std::string> &args,
            std::string *error, const std::string &firstLine)
{
    app->dpy = server().display();
    if (!app->dpy) {
        *error = "no X server: " + server().startError();
        return false;
    }
    // Input is released before the program exists, so it does not receive release events for keys
    // and buttons held earlier.
    releaseAll(app->dpy);
    if (!app->program.start(path, args, server().name(), error))
        return false;
    if (!app->program.waitLineMatching(firstLine, kTimeout)) {
        *error = "no line matching /" + firstLine + "/ within " +
                 std::to_string((int)kTimeout) + " s; the program " +
                 app->program.describeExit() + "\n" + app->program.transcript();
        return false;
    }
    app->window = findWindow(app->dpy, path, kTimeout);
    if (!app->window) {
        *error = "no viewable window titled " + path + " within " +
                 std::to_string((int)kTimeout) + " s; the program " +
                 app->program.describeExit() + "\n" + app->program.transcript();
        return false;
    }
    // GLUT places sub-windows and draws the first frames in the loop's
    // first rounds, after the top-level window is mapped.
    Image image;
    if (!waitSettled(app->dpy, app->window, Rect(), &image, kTimeout, 0.1)) {
        *error = "the picture of " + path + " did not settle within " +
                 std::to_string((int)kTimeout) + " s";
        return false;
    }
    return true;
}

}  // namespace e2e
