// glut_double.cpp - definitions of the recording stand-in; see glut_double.h.

#include "glut_double.h"

#include <GL/glu.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Stands in for GLUT, GL and GLU inside one process by keeping windows, text state, timers and a
// call log in static tables. The GLUT and GL functions log themselves first, then look up the
// window they need through fakeFind, and then change the tables or count a fault. Tests drive the
// other side: they create windows, deliver events to the registered callbacks and move the clock,
// and those callbacks call back into the same functions. The current window id ties the two sides
// together, since registration, drawing and the log all refer to it. Call fakeReset before the
// first use, because it fills in the default settings.
typedef struct {
    unsigned long long due;  // ms on the fake clock
    unsigned long long seq;  // arming order, breaks ties of due
    void (*func)(int);
    int value;
} FakeTimer;

// The window with id n lives in slot n - 1 for its whole life, so pointers into the table stay
// put. Destruction zeroes the slot, and an id of 0 then marks it as free.
static FakeWindow fakeWindows[FAKE_MAX_WINDOWS];
static FakeGl fakeGls[FAKE_MAX_WINDOWS];  // by window id - 1
static int fakeCurrent = 0;
// A copy goes into each new window, so later changes here do not touch windows that already exist.
static FakeSettings fakeNow_ = {0, 0, 0, 0, 0, 0, 0};  // set by fakeReset
// Ids count up and are not reused after a destruction; only fakeReset and fakeEndSession start
// again from 1. This keeps a stale id from naming a newer window within a session.
static int fakeNextId = 1;

static FakeCall *fakeLog = NULL;
static int fakeLogCount = 0;
static int fakeLogCapacity = 0;
static int fakeLogging = 1;

static int fakeFaults = 0;
static char fakeFaultText[160] = "";
static int fakeWarnings = 0;
// Indexed by the id itself, hence the extra element. It tells an id that has gone from one that
// was never handed out, as both have an empty slot.
static unsigned char fakeDestroyed[FAKE_MAX_WINDOWS + 1];  // 1: id is gone

// The first fakeTimerCount entries are pending, in no particular order. fakeAdvance searches them
// by due and seq, so removal may shuffle them.
static FakeTimer fakeTimers[FAKE_MAX_TIMERS];
static int fakeTimerCount = 0;
static unsigned long long fakeTimerSeq = 0;
static unsigned long long fakeClock = 0;

// ---- helpers ----

static void fakeFault(const char *what, int value)
{
    fakeFaults++;
    // Only the latest fault's text is kept, cut to the buffer if too long, while the count covers
    // them all.
    snprintf(fakeFaultText, sizeof fakeFaultText, "%s (%d)", what, value);
}

// The range test has to come before the table access. A freed slot holds id 0, which never equals
// a window of 1 or more, so destroyed and unused ids both give null.
static FakeWindow *fakeFind(int window)
{
    if (window < 1 || window > FAKE_MAX_WINDOWS)
        return NULL;
    FakeWindow *w = &fakeWindows[window - 1];
    return w->id == window ? w : NULL;
}

int fakeWasDestroyed(int window)
{
    return window >= 1 && window <= FAKE_MAX_WINDOWS && fakeDestroyed[window];
}

// A window argument of a call that needs a live window.
static FakeWindow *fakeNeedWindow(const char *name, int window)
{
    // The text passed as name is reported only for an id that was never destroyed. With no window
    // current the id is 0, so the caller's own text appears with "(0)"; a destroyed window 3 gives
    // "call on a destroyed window (3)".
    FakeWindow *w = fakeFind(window);
    if (!w)
        fakeFault(fakeWasDestroyed(window) ? "call on a destroyed window" : name,
                  window);
    return w;
}

// The current window for a call that needs one, or null after a fault.
static FakeWindow *fakeNeedCurrent(const char *name)
{
    return fakeNeedWindow(name, fakeCurrent);
}

// X keeps a window's size and position in 16-bit fields; freeglut ends the
// program on a size below 1.
static int fakeSizeFits(int size)
{
    return size >= 1 && size <= 32767;
}

static int fakePositionFits(int position)
{
    return position >= -32768 && position <= 32767;
}

// A fault naming the first of width and height that does not fit.
static void fakeCheckSize(const char *what, int width, int height)
{
    // For 100 by 40000 the width fits, so the fault reports 40000; for 0 by 40000 it reports 0.
    // Callers carry on after the fault and still store the size.
    if (!fakeSizeFits(width) || !fakeSizeFits(height))
        fakeFault(what, fakeSizeFits(width) ? height : width);
}

// A fault naming the first of x and y that does not fit.
static void fakeCheckPosition(const char *what, int x, int y)
{
    if (!fakePositionFits(x) || !fakePositionFits(y))
        fakeFault(what, fakePositionFits(x) ? y : x);
}

// Appends one entry stamped with the current window. The callers run it before they change any
// state, so the entry shows the window that was current when the call began. The name is stored as
// a pointer, not copied, so it must outlive the log; string literals do.
static void fakeLogCall(const char *name, int argc, const double *args)
{
    if (!fakeLogging)
        return;
    if (fakeLogCount == fakeLogCapacity) {
        // The log starts at 256 entries and doubles to 512, 1024 and so on, which keeps appending
        // cheap. Growing may move the block, so a pointer from fakeCall must not be held across
        // further logged calls.
        int capacity = fakeLogCapacity ? 2 * fakeLogCapacity : 256;
        FakeCall *grown =
            (FakeCall *)realloc(fakeLog, (size_t)capacity * sizeof(FakeCall));
        // On failure realloc leaves the old block alone, so the entries so far stay readable and
        // just this one is lost. fakeFault does not log, so there is no recursion here.
        if (!grown) {
            fakeFault("call log full", fakeLogCount);
            return;
        }
        fakeLog = grown;
        fakeLogCapacity = capacity;
    }
    FakeCall *c = &fakeLog[fakeLogCount++];
    c->name = name;
    c->window = fakeCurrent;
    // Arguments beyond FAKE_MAX_ARGS are dropped; the entry's argc says how many were kept.
    c->argc = argc < FAKE_MAX_ARGS ? argc : FAKE_MAX_ARGS;
    for (int i = 0; i < c->argc; i++)
        c->args[i] = args[i];
}

static void fakeLog0(const char *name)
{
    fakeLogCall(name, 0, NULL);
}

static void fakeLog1(const char *name, double a)
{
    double args[1] = {a};
    fakeLogCall(name, 1, args);
}

static void fakeLog2(const char *name, double a, double b)
{
    double args[2] = {a, b};
    fakeLogCall(name, 2, args);
}

static void fakeLog3(const char *name, double a, double b, double c)
{
    double args[3] = {a, b, c};
    fakeLogCall(name, 3, args);
}

static void fakeLog4(const char *name, double a, double b, double c, double d)
{
    double args[4] = {a, b, c, d};
    fakeLogCall(name, 4, args);
}

// Both creation paths end here. It makes the new window current and returns its id, or returns 0
// with a fault once the ids are used up. Sizes and positions are taken as given; range checks
// belong to the caller.
static int fakeNewWindow(int parent, int x, int y, int width, int height)
{
    // With 4096 slots the last usable id is 4096; at 4097 the slot index would leave the table.
    // Destroying windows does not help, as ids are not reused within a session.
    if (fakeNextId > FAKE_MAX_WINDOWS) {
        fakeFault("too many windows", fakeNextId);
        return 0;
    }
    FakeWindow *w = &fakeWindows[fakeNextId - 1];
    memset(w, 0, sizeof *w);
    // Destruction leaves the text state behind, so a slot used again after fakeEndSession would
    // otherwise inherit an old raster position or attribute stack.
    memset(&fakeGls[fakeNextId - 1], 0, sizeof fakeGls[0]);
    w->id = fakeNextId++;
    w->parent = parent;
    w->x = x;
    w->y = y;
    w->w = width;
    w->h = height;
    w->made = fakeNow_;
    fakeCurrent = w->id;
    return w->id;
}

// ---- state ----

// freeglut's settings after glutInit.
static void fakeDefaultSettings(void)
{
    fakeNow_.mode = GLUT_RGBA | GLUT_SINGLE | GLUT_DEPTH;
    fakeNow_.context = GLUT_CREATE_NEW_CONTEXT;
    fakeNow_.direct = GLUT_TRY_DIRECT_CONTEXT;
    fakeNow_.major = 1;
    fakeNow_.minor = 0;
    fakeNow_.flags = 0;
    fakeNow_.profile = 0;
}

// Drops everything without calling any close callback, unlike fakeEndSession. Pointers obtained
// from fakeCall become invalid because the log is freed.
void fakeReset(void)
{
    memset(fakeWindows, 0, sizeof fakeWindows);
    memset(fakeGls, 0, sizeof fakeGls);
    fakeCurrent = 0;
    fakeNextId = 1;
    fakeDefaultSettings();
    free(fakeLog);
    fakeLog = NULL;
    fakeLogCount = 0;
    fakeLogCapacity = 0;
    fakeLogging = 1;
    fakeFaults = 0;
    fakeFaultText[0] = '\0';
    fakeWarnings = 0;
    memset(fakeDestroyed, 0, sizeof fakeDestroyed);
    fakeTimerCount = 0;
    fakeTimerSeq = 0;
    fakeClock = 0;
}

// Does not log or check the size, since this is the test's own action and not a call of the
// program under test.
int fakeCreateWindow(int width, int height)
{
    return fakeNewWindow(0, 0, 0, width, height);
}

int fakeCreateSubWindow(int parent, int x, int y, int width, int height)
{
    if (!fakeFind(parent)) {
        fakeFault("fakeCreateSubWindow: no such parent", parent);
        return 0;
    }
    return fakeNewWindow(parent, x, y, width, height);
}

// freeglut's destruction of one window: its sub-windows first, then its
// close callback with it current, then the window that was current
// before is current again (none, if that one is gone).
static void fakeDestroy(int window)
{
    // Children are found by scanning the whole table for this parent, and each one recurses to its
    // own children first. The slot is cleared at the end, so the window still exists while its
    // descendants' close callbacks run.
    for (int i = 0; i < FAKE_MAX_WINDOWS; i++)
        if (fakeWindows[i].id && fakeWindows[i].parent == window)
            fakeDestroy(fakeWindows[i].id);
    FakeWindow *w = fakeFind(window);
    if (!w)
        return;
    if (w->close) {
        int before = fakeCurrent;
        void (*close)(void) = w->close;
        // The callback is cleared before it is called, so a callback that leads back to this
        // window does not run a second time.
        w->close = NULL;
        fakeCurrent = window;
        close();
        // Puts back the window that was current, whatever the callback selected. If that was this
        // very window, the check after the slot is cleared turns it into 0.
        fakeCurrent = before;
    }
    memset(w, 0, sizeof *w);
    fakeDestroyed[window] = 1;
    if (fakeCurrent == window)
        fakeCurrent = 0;
}

int fakeEndLoopIteration(void)
{
    int destroyed = 0;
    // Goes through the slots in id order. A scheduled window that already went with its parent has
    // id 0 by the time its slot is reached and is skipped.
    for (int i = 0; i < FAKE_MAX_WINDOWS; i++)
        if (fakeWindows[i].id && fakeWindows[i].dying) {
            fakeDestroy(fakeWindows[i].id);
            destroyed++;
        }
    return destroyed;
}

// Walks from the window up through its parents. A top-level window has parent 0, for which
// fakeFind gives null, and that ends the loop. An unknown id gives 0 at once.
int fakeDying(int window)
{
    for (FakeWindow *w = fakeFind(window); w; w = fakeFind(w->parent))
        if (w->dying)
            return 1;
    return 0;
}

// Unlike fakeReset, this runs the close callbacks and keeps the call log, faults, warnings and
// clock, so a test can inspect what happened during the shutdown.
int fakeEndSession(void)
{
    int destroyed = 0;
    // Starting from the top-level windows is enough, as fakeDestroy takes the sub-windows along.
    // The count returned therefore covers top-level windows only.
    for (int i = 0; i < FAKE_MAX_WINDOWS; i++)
        if (fakeWindows[i].id && !fakeWindows[i].parent) {
            fakeDestroy(fakeWindows[i].id);
            destroyed++;
        }
    fakeCurrent = 0;
    fakeNextId = 1;
    // Ids start from 1 again, so the old marks must go; otherwise an id not yet handed out in the
    // new session would be reported as destroyed.
    memset(fakeDestroyed, 0, sizeof fakeDestroyed);
    fakeTimerCount = 0;
    fakeDefaultSettings();
    return destroyed;
}

void fakeCloseWindow(int window)
{
    if (!fakeFind(window)) {
        fakeFault("fakeCloseWindow: no such window", window);
        return;
    }
    fakeDestroy(window);
}

// Changes just the stored size. The reshape callback is not run; a test that wants it calls
// fakeDeliverReshape as well.
void fakeSetWindowSize(int window, int width, int height)
{
    FakeWindow *w = fakeFind(window);
    if (!w) {
        fakeFault("fakeSetWindowSize: no such window", window);
        return;
    }
    w->w = width;
    w->h = height;
}

// The pointer leads into the live table: it shows later changes, and after the window's
// destruction it reads as a zeroed slot.
const FakeWindow *fakeWindow(int window)
{
    return fakeFind(window);
}

int fakeCurrentWindow(void)
{
    return fakeCurrent;
}

// The id is not checked. Setting one that names no window makes the next call that needs a current
// window count a fault.
void fakeSetCurrentWindow(int window)
{
    fakeCurrent = window;
}

const FakeGl *fakeGl(int window)
{
    return fakeFind(window) ? &fakeGls[window - 1] : NULL;
}

// The text state of the current window's context, or null after a fault.
static FakeGl *fakeNeedGl(const char *name)
{
    FakeWindow *w = fakeNeedCurrent(name);
    return w ? &fakeGls[w->id - 1] : NULL;
}

// The stand-in font's advance, px.
static int fakeGlyphWidth(int character)
{
    return character == ' ' || character == '.' ? 3 : 6;
}

FakeSettings fakeSettings(void)
{
    return fakeNow_;
}

// ---- call log ----

int fakeCallCount(void)
{
    return fakeLogCount;
}

// Entries run from 0 for the oldest; an index out of range gives null, so a test can loop until
// null.
const FakeCall *fakeCall(int index)
{
    return index >= 0 && index < fakeLogCount ? &fakeLog[index] : NULL;
}

// Keeps the allocated block for reuse. New calls then overwrite the old entries from index 0.
void fakeClearCalls(void)
{
    fakeLogCount = 0;
}

void fakeSetLogging(int on)
{
    fakeLogging = on;
}

void fakeNote(const char *name, int argc, const double *args)
{
    fakeLogCall(name, argc, args);
}

// ---- faults ----

int fakeFaultCount(void)
{
    return fakeFaults;
}

// Points to the static buffer, so the next fault changes the text under the caller. Copy it to
// compare two faults.
const char *fakeLastFault(void)
{
    return fakeFaultText;
}

int fakeTakeWarnings(void)
{
    int n = fakeWarnings;
    fakeWarnings = 0;
    return n;
}

int fakeWarningCount(void)
{
    return fakeWarnings;
}

// ---- clock and timers ----

unsigned long long fakeNow(void)
{
    return fakeClock;
}

int fakePendingTimers(void)
{
    return fakeTimerCount;
}

// Each round picks the earliest due timer, removes it and fires it, then searches again, so timers
// armed by a callback join in. From clock 100, an advance of 50 covers due times up to and
// including 150; a timer firing at 120 that arms another for 10 ms has that one fire at 130 in the
// same call.
int fakeAdvance(unsigned long long ms)
{
    unsigned long long until = fakeClock + ms;
    // Numbers at or above this belong to timers armed during this call. It moves up after each
    // loop end, so timers armed before that point share one sweep of destroyed windows.
    unsigned long long armedBefore = fakeTimerSeq;
    int fired = 0;
    for (;;) {
        int next = -1;
        for (int i = 0; i < fakeTimerCount; i++) {
            const FakeTimer *t = &fakeTimers[i];
            if (t->due > until)
                continue;
            if (next < 0 || t->due < fakeTimers[next].due ||
                (t->due == fakeTimers[next].due && t->seq < fakeTimers[next].seq))
                next = i;
        }
        if (next < 0)
            break;
        // Copied out because the last entry is moved into its slot, and because the callback may
        // arm timers that reuse the freed place.
        FakeTimer t = fakeTimers[next];
        fakeTimers[next] = fakeTimers[--fakeTimerCount];
        // A timer armed by a firing falls due in a later pass of GLUT's
        // loop, after the windows destroyed in this one have gone.
        if (t.seq >= armedBefore) {
            fakeEndLoopIteration();
            armedBefore = fakeTimerSeq;
        }
        // The callback sees the clock at its own due time, not at the end of the advance, so
        // delays it arms count from there.
        fakeClock = t.due;
        // GLUT runs timers from its loop, outside any window.
        fakeCurrent = 0;
        t.func(t.value);
        fired++;
    }
    // Covers the rest of the interval after the last timer, or all of it when none fired.
    fakeClock = until;
    return fired;
}

// ---- events ----

static FakeWindow *fakeTarget(int window)
{
    FakeWindow *w = fakeFind(window);
    if (w)
        fakeCurrent = window;
    return w;
}

// The return value tells a test whether the callback existed. A window scheduled for destruction
// is still found, but its callbacks were cleared, so this gives 0 unless one was registered again.
// Delivering does not reset the posted count.
int fakeDeliverDisplay(int window)
{
    FakeWindow *w = fakeTarget(window);
    if (!w || !w->display)
        return 0;
    w->display();
    return 1;
}

int fakeDeliverMouse(int window, int button, int state, int x, int y)
{
    FakeWindow *w = fakeTarget(window);
    if (!w || !w->mouse)
        return 0;
    w->mouse(button, state, x, y);
    return 1;
}

int fakeDeliverMotion(int window, int x, int y)
{
    FakeWindow *w = fakeTarget(window);
    if (!w || !w->motion)
        return 0;
    w->motion(x, y);
    return 1;
}

int fakeDeliverPassive(int window, int x, int y)
{
    FakeWindow *w = fakeTarget(window);
    if (!w || !w->passive)
        return 0;
    w->passive(x, y);
    return 1;
}

int fakeDeliverEntry(int window, int state)
{
    FakeWindow *w = fakeTarget(window);
    if (!w || !w->entry)
        return 0;
    w->entry(state);
    return 1;
}

int fakeDeliverWindowStatus(int window, int state)
{
    FakeWindow *w = fakeTarget(window);
    if (!w || !w->status)
        return 0;
    w->status(state);
    return 1;
}

int fakeDeliverReshape(int window, int width, int height)
{
    FakeWindow *w = fakeTarget(window);
    if (!w || !w->reshape)
        return 0;
    w->reshape(width, height);
    return 1;
}

int fakeDeliverPosition(int window, int x, int y)
{
    FakeWindow *w = fakeTarget(window);
    if (!w || !w->position)
        return 0;
    w->position(x, y);
    return 1;
}

int fakeDeliverKeyboard(int window, unsigned char key, int x, int y)
{
    FakeWindow *w = fakeTarget(window);
    if (!w || !w->keyboard)
        return 0;
    w->keyboard(key, x, y);
    return 1;
}

int fakeDeliverSpecial(int window, int key, int x, int y)
{
    FakeWindow *w = fakeTarget(window);
    if (!w || !w->special)
        return 0;
    w->special(key, x, y);
    return 1;
}

int fakeDeliverKeyboardUp(int window, unsigned char key, int x, int y)
{
    FakeWindow *w = fakeTarget(window);
    if (!w || !w->keyboardUp)
        return 0;
    w->keyboardUp(key, x, y);
    return 1;
}

int fakeDeliverSpecialUp(int window, int key, int x, int y)
{
    FakeWindow *w = fakeTarget(window);
    if (!w || !w->specialUp)
        return 0;
    w->specialUp(key, x, y);
    return 1;
}

// ---- the stand-ins, with the real headers' signatures ----

extern "C" {

// The query is logged too, so it shows up in fakeCallCount like any drawing call.
int glutGetWindow(void)
{
    fakeLog0("glutGetWindow");
    return fakeCurrent;
}

void glutSetWindow(int window)
{
    fakeLog1("glutSetWindow", window);
    // freeglut warns and keeps the current window. A window being
    // destroyed can still be chosen until the loop's end.
    if (fakeFind(window))
        fakeCurrent = window;
    else
        fakeWarnings++;
}

// The window keeps its slot, id, parent and geometry, so it and its children can still be looked
// up until the loop ends. An unknown id is ignored without a fault.
void glutDestroyWindow(int window)
{
    fakeLog1("glutDestroyWindow", window);
    FakeWindow *w = fakeFind(window);
    if (!w)
        return;
    // freeglut schedules it again and destroys it twice, the second time
    // freed memory.
    if (fakeDying(window))
        fakeFault("glutDestroyWindow of a window being destroyed", window);
    void (*close)(void) = w->close;
    int id = w->id, parent = w->parent, x = w->x, y = w->y, ww = w->w, h = w->h;
    FakeSettings made = w->made;
    // Clearing the whole slot and restoring the few fields that survive drops all other callbacks
    // at once. A field added to FakeWindow is lost here unless it is saved and restored as well.
    memset(w, 0, sizeof *w);
    w->id = id;
    w->parent = parent;
    w->x = x;
    w->y = y;
    w->w = ww;
    w->h = h;
    w->made = made;
    w->close = close;
    w->dying = 1;
    if (fakeCurrent == window)
        fakeCurrent = 0;
}

// Runs no events and returns after ending the session, so code after the call in the program does
// get executed.
void glutMainLoop(void)
{
    fakeLog0("glutMainLoop");
    fakeEndSession();
}

void glutExit(void)
{
    fakeLog0("glutExit");
    fakeEndSession();
}

// Window queries need a current window and give 0 after a fault; the time and settings queries
// work without one. A query missing from the switch is a fault, so new uses in the program are
// noticed.
int glutGet(GLenum query)
{
    fakeLog1("glutGet", query);
    switch (query) {
    case GLUT_WINDOW_WIDTH:
    case GLUT_WINDOW_HEIGHT: {
        FakeWindow *w = fakeNeedCurrent("glutGet without a current window");
        if (!w)
            return 0;
        return query == GLUT_WINDOW_WIDTH ? w->w : w->h;
    }
    case GLUT_WINDOW_PARENT: {
        FakeWindow *w = fakeNeedCurrent("glutGet without a current window");
        return w ? w->parent : 0;
    }
    case GLUT_ELAPSED_TIME:
        // The fake clock, so elapsed time stands still until fakeAdvance moves it.
        return (int)fakeClock;
    case GLUT_INIT_DISPLAY_MODE: return fakeNow_.mode;
    case GLUT_RENDERING_CONTEXT: return fakeNow_.context;
    case GLUT_DIRECT_RENDERING: return fakeNow_.direct;
    case GLUT_INIT_MAJOR_VERSION: return fakeNow_.major;
    case GLUT_INIT_MINOR_VERSION: return fakeNow_.minor;
    case GLUT_INIT_FLAGS: return fakeNow_.flags;
    case GLUT_INIT_PROFILE: return fakeNow_.profile;
    default:
        fakeFault("glutGet of a query the double does not know", (int)query);
        return 0;
    }
}

// The settings of the windows made from now on.

void glutInitDisplayMode(unsigned int mode)
{
    fakeLog1("glutInitDisplayMode", mode);
    fakeNow_.mode = (int)mode;
}

void glutSetOption(GLenum option, int value)
{
    fakeLog2("glutSetOption", option, value);
    switch (option) {
    case GLUT_RENDERING_CONTEXT: fakeNow_.context = value; break;
    case GLUT_DIRECT_RENDERING: fakeNow_.direct = value; break;
    default:
        fakeFault("glutSetOption of an option the double does not know",
                  (int)option);
        break;
    }
}

void glutInitContextVersion(int major, int minor)
{
    fakeLog2("glutInitContextVersion", major, minor);
    fakeNow_.major = major;
    fakeNow_.minor = minor;
}

void glutInitContextFlags(int flags)
{
    fakeLog1("glutInitContextFlags", flags);
    fakeNow_.flags = flags;
}

void glutInitContextProfile(int profile)
{
    fakeLog1("glutInitContextProfile", profile);
    fakeNow_.profile = profile;
}

// Out-of-range sizes and positions count as faults, yet the window is still made with them, so the
// run can continue. On success the new window becomes current.
int glutCreateSubWindow(int window, int x, int y, int width, int height)
{
    double args[5] = {(double)window, (double)x, (double)y, (double)width,
                      (double)height};
    fakeLogCall("glutCreateSubWindow", 5, args);
    // freeglut refuses a parent it does not know, quietly.
    if (!fakeFind(window))
        return 0;
    fakeCheckSize("glutCreateSubWindow: size out of range", width, height);
    fakeCheckPosition("glutCreateSubWindow: position out of range", x, y);
    return fakeNewWindow(window, x, y, width, height);
}

// The registration functions share this pattern: the callback goes to the current window, and with
// none current a fault is counted and the callback is dropped.
void glutDisplayFunc(void (*callback)(void))
{
    fakeLog0("glutDisplayFunc");
    FakeWindow *w = fakeNeedCurrent("glutDisplayFunc without a window");
    if (w)
        w->display = callback;
}

// Passing null removes the callback, as fakeDeliverMouse then finds none and returns 0.
void glutMouseFunc(void (*callback)(int, int, int, int))
{
    fakeLog0("glutMouseFunc");
    FakeWindow *w = fakeNeedCurrent("glutMouseFunc without a window");
    if (w)
        w->mouse = callback;
}

void glutMotionFunc(void (*callback)(int, int))
{
    fakeLog0("glutMotionFunc");
    FakeWindow *w = fakeNeedCurrent("glutMotionFunc without a window");
    if (w)
        w->motion = callback;
}

void glutPassiveMotionFunc(void (*callback)(int, int))
{
    fakeLog0("glutPassiveMotionFunc");
    FakeWindow *w = fakeNeedCurrent("glutPassiveMotionFunc without a window");
    if (w)
        w->passive = callback;
}

void glutEntryFunc(void (*callback)(int))
{
    fakeLog0("glutEntryFunc");
    FakeWindow *w = fakeNeedCurrent("glutEntryFunc without a window");
    if (w)
        w->entry = callback;
}

void glutWindowStatusFunc(void (*callback)(int))
{
    fakeLog0("glutWindowStatusFunc");
    FakeWindow *w = fakeNeedCurrent("glutWindowStatusFunc without a window");
    if (w)
        w->status = callback;
}

// freeglut keeps the setting per window; with none current it ends the
// program.
void glutIgnoreKeyRepeat(int ignore)
{
    fakeLog1("glutIgnoreKeyRepeat", ignore);
    FakeWindow *w = fakeNeedCurrent("glutIgnoreKeyRepeat without a window");
    // Stored as 0 or 1, so glutDeviceGet gives 1 for any nonzero argument.
    if (w)
        w->ignoreRepeat = ignore != 0;
}

int glutDeviceGet(GLenum query)
{
    fakeLog1("glutDeviceGet", query);
    if (query != GLUT_DEVICE_IGNORE_KEY_REPEAT) {
        fakeFault("glutDeviceGet of a query the double does not know", (int)query);
        return 0;
    }
    // freeglut answers 0 with no window current.
    FakeWindow *w = fakeFind(fakeCurrent);
    return w ? w->ignoreRepeat : 0;
}

void glutReshapeFunc(void (*callback)(int, int))
{
    fakeLog0("glutReshapeFunc");
    FakeWindow *w = fakeNeedCurrent("glutReshapeFunc without a window");
    if (w)
        w->reshape = callback;
}

void glutPositionFunc(void (*callback)(int, int))
{
    fakeLog0("glutPositionFunc");
    FakeWindow *w = fakeNeedCurrent("glutPositionFunc without a window");
    if (w)
        w->position = callback;
}

// Unlike the other callbacks, this one survives glutDestroyWindow, because fakeDestroy still has
// to call it.
void glutCloseFunc(void (*callback)(void))
{
    fakeLog0("glutCloseFunc");
    FakeWindow *w = fakeNeedCurrent("glutCloseFunc without a window");
    if (w)
        w->close = callback;
}

void glutKeyboardFunc(void (*callback)(unsigned char, int, int))
{
    fakeLog0("glutKeyboardFunc");
    FakeWindow *w = fakeNeedCurrent("glutKeyboardFunc without a window");
    if (w)
        w->keyboard = callback;
}

void glutSpecialFunc(void (*callback)(int, int, int))
{
    fakeLog0("glutSpecialFunc");
    FakeWindow *w = fakeNeedCurrent("glutSpecialFunc without a window");
    if (w)
        w->special = callback;
}

void glutKeyboardUpFunc(void (*callback)(unsigned char, int, int))
{
    fakeLog0("glutKeyboardUpFunc");
    FakeWindow *w = fakeNeedCurrent("glutKeyboardUpFunc without a window");
    if (w)
        w->keyboardUp = callback;
}

void glutSpecialUpFunc(void (*callback)(int, int, int))
{
    fakeLog0("glutSpecialUpFunc");
    FakeWindow *w = fakeNeedCurrent("glutSpecialUpFunc without a window");
    if (w)
        w->specialUp = callback;
}

// The stored position changes at once, and no position callback runs; a test delivers that itself
// with fakeDeliverPosition.
void glutPositionWindow(int x, int y)
{
    fakeLog2("glutPositionWindow", x, y);
    fakeCheckPosition("glutPositionWindow: position out of range", x, y);
    FakeWindow *w = fakeNeedCurrent("glutPositionWindow without a window");
    if (w) {
        w->x = x;
        w->y = y;
    }
}

void glutReshapeWindow(int width, int height)
{
    fakeLog2("glutReshapeWindow", width, height);
    // freeglut 3.4 ends the program on 0 and crashes on less.
    fakeCheckSize("glutReshapeWindow: size out of range", width, height);
    FakeWindow *w = fakeNeedCurrent("glutReshapeWindow without a window");
    if (w) {
        w->w = width;
        w->h = height;
    }
}

// Just counts requests. Nothing is drawn until the test calls fakeDeliverDisplay, so several posts
// stay visible as a number.
void glutPostRedisplay(void)
{
    fakeLog0("glutPostRedisplay");
    FakeWindow *w = fakeNeedCurrent("glutPostRedisplay without a window");
    if (w)
        w->posted++;
}

void glutPostWindowRedisplay(int window)
{
    fakeLog1("glutPostWindowRedisplay", window);
    FakeWindow *w = fakeNeedWindow("glutPostWindowRedisplay: no such window",
                                   window);
    if (w)
        w->posted++;
}

void glutSwapBuffers(void)
{
    fakeLog0("glutSwapBuffers");
    fakeNeedCurrent("glutSwapBuffers without a window");
}

// Needs no current window. A full queue drops the timer with a fault. A delay of 0 is due at the
// present clock value, so even fakeAdvance(0) fires it.
void glutTimerFunc(unsigned int ms, void (*callback)(int), int value)
{
    fakeLog2("glutTimerFunc", ms, value);
    if (fakeTimerCount == FAKE_MAX_TIMERS) {
        fakeFault("glutTimerFunc: queue full", fakeTimerCount);
        return;
    }
    FakeTimer *t = &fakeTimers[fakeTimerCount++];
    t->due = fakeClock + ms;
    t->seq = fakeTimerSeq++;
    t->func = callback;
    t->value = value;
}

// GL and GLU calls go to the current window's context; without one they
// would go nowhere.

// glEnable and glDisable: the scissor test is the switch the double keeps.
static void fakeSwitch(const char *name, const char *fault, GLenum cap, int on)
{
    fakeLog1(name, cap);
    FakeGl *gl = fakeNeedGl(fault);
    if (gl && cap == GL_SCISSOR_TEST)
        gl->scissor = on;
}

void glDisable(GLenum cap)
{
    fakeSwitch("glDisable", "glDisable without a context", cap, 0);
}

// Like the matrix, colour and vertex calls below, this keeps nothing beyond the log entry and the
// check for a context; tests read the arguments back with fakeCall.
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    fakeLog4("glViewport", x, y, width, height);
    fakeNeedCurrent("glViewport without a context");
}

void glMatrixMode(GLenum mode)
{
    fakeLog1("glMatrixMode", mode);
    fakeNeedCurrent("glMatrixMode without a context");
}

void glLoadIdentity(void)
{
    fakeLog0("glLoadIdentity");
    fakeNeedCurrent("glLoadIdentity without a context");
}

void glTranslatef(GLfloat x, GLfloat y, GLfloat z)
{
    fakeLog3("glTranslatef", x, y, z);
    fakeNeedCurrent("glTranslatef without a context");
}

void gluOrtho2D(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top)
{
    fakeLog4("gluOrtho2D", left, right, bottom, top);
    fakeNeedCurrent("gluOrtho2D without a context");
}

void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha)
{
    fakeLog4("glClearColor", red, green, blue, alpha);
    fakeNeedCurrent("glClearColor without a context");
}

void glClear(GLbitfield mask)
{
    fakeLog1("glClear", mask);
    fakeNeedCurrent("glClear without a context");
}

void glColor3f(GLfloat red, GLfloat green, GLfloat blue)
{
    fakeLog3("glColor3f", red, green, blue);
    fakeNeedCurrent("glColor3f without a context");
}

void glColor3ub(GLubyte red, GLubyte green, GLubyte blue)
{
    fakeLog3("glColor3ub", red, green, blue);
    fakeNeedCurrent("glColor3ub without a context");
}

void glBegin(GLenum mode)
{
    fakeLog1("glBegin", mode);
    fakeNeedCurrent("glBegin without a context");
}

void glEnd(void)
{
    fakeLog0("glEnd");
    fakeNeedCurrent("glEnd without a context");
}

void glVertex2f(GLfloat x, GLfloat y)
{
    fakeLog2("glVertex2f", x, y);
    fakeNeedCurrent("glVertex2f without a context");
}

void glRectf(GLfloat x1, GLfloat y1, GLfloat x2, GLfloat y2)
{
    fakeLog4("glRectf", x1, y1, x2, y2);
    fakeNeedCurrent("glRectf without a context");
}

void glEnable(GLenum cap)
{
    fakeSwitch("glEnable", "glEnable without a context", cap, 1);
}

void glScissor(GLint x, GLint y, GLsizei width, GLsizei height)
{
    fakeLog4("glScissor", x, y, width, height);
    fakeNeedCurrent("glScissor without a context");
    if (width < 0 || height < 0)
        fakeFault("glScissor: negative size", width < 0 ? width : height);
}

// Saves the scissor switch and raster state whatever the mask says; an unexpected mask is reported
// so that nobody relies on state that is not kept, such as the colour.
void glPushAttrib(GLbitfield mask)
{
    fakeLog1("glPushAttrib", mask);
    FakeGl *gl = fakeNeedGl("glPushAttrib without a context");
    if (!gl)
        return;
    if (mask != (GL_SCISSOR_BIT | GL_CURRENT_BIT))
        fakeFault("glPushAttrib: bits the double does not keep", (int)mask);
    // Depth 16 means saved[0] to saved[15] are all taken, so the push is refused before it would
    // write past the array.
    if (gl->depth == FAKE_ATTRIB_DEPTH) {
        fakeFault("glPushAttrib: stack overflow", gl->depth);
        return;
    }
    gl->saved[gl->depth].scissor = gl->scissor;
    gl->saved[gl->depth].rasterValid = gl->rasterValid;
    gl->saved[gl->depth].rasterX = gl->rasterX;
    gl->saved[gl->depth].rasterY = gl->rasterY;
    gl->depth++;
}

void glPopAttrib(void)
{
    fakeLog0("glPopAttrib");
    FakeGl *gl = fakeNeedGl("glPopAttrib without a context");
    if (!gl)
        return;
    if (gl->depth == 0) {
        fakeFault("glPopAttrib: stack underflow", 0);
        return;
    }
    // depth counts the entries in use, so the newest one is at depth - 1: with depth 3 the pop
    // restores saved[2] and leaves 2.
    gl->depth--;
    gl->scissor = gl->saved[gl->depth].scissor;
    gl->rasterValid = gl->saved[gl->depth].rasterValid;
    gl->rasterX = gl->saved[gl->depth].rasterX;
    gl->rasterY = gl->saved[gl->depth].rasterY;
}

void glRasterPos2i(GLint x, GLint y)
{
    fakeLog2("glRasterPos2i", x, y);
    FakeGl *gl = fakeNeedGl("glRasterPos2i without a context");
    if (!gl)
        return;
    // Not null here, as fakeNeedGl has just found this same window.
    const FakeWindow *w = fakeFind(fakeCurrent);
    gl->rasterValid = x >= 0 && y >= 0 && x < w->w && y < w->h;
    gl->rasterX = x;
    gl->rasterY = y;
}

// An empty bitmap may come without data, which makes it a plain move of the raster position.
// Moving does not test validity again, as in GL: from a valid (0, 0) a move of -5 leaves x at -5,
// still valid, so text can start left of the window's edge.
void glBitmap(GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig,
              GLfloat xmove, GLfloat ymove, const GLubyte *bitmap)
{
    double args[6] = {(double)width, (double)height, xorig, yorig, xmove, ymove};
    fakeLogCall("glBitmap", 6, args);
    FakeGl *gl = fakeNeedGl("glBitmap without a context");
    if (!gl)
        return;
    if ((width || height) && !bitmap)
        fakeFault("glBitmap: pixels without data", width);
    if (!gl->rasterValid) {
        fakeFault("glBitmap from an invalid raster position", width);
        return;
    }
    gl->rasterX += xmove;
    gl->rasterY += ymove;
}

// Needs no current window. An unknown font is a fault, but a width is still returned so that
// layout code can go on.
int glutBitmapWidth(void *font, int character)
{
    fakeLog1("glutBitmapWidth", character);
    if (font != GLUT_BITMAP_HELVETICA_10)
        fakeFault("glutBitmapWidth: a font the double does not have", character);
    return fakeGlyphWidth(character);
}

void glutBitmapCharacter(void *font, int character)
{
    fakeLog1("glutBitmapCharacter", character);
    FakeGl *gl = fakeNeedGl("glutBitmapCharacter without a context");
    if (!gl)
        return;
    if (font != GLUT_BITMAP_HELVETICA_10)
        fakeFault("glutBitmapCharacter: a font the double does not have",
                  character);
    // The character is reported but not refused: with a valid raster position it still moves that
    // on.
    if (character < 1 || character > 255)
        fakeFault("glutBitmapCharacter: no such character", character);
    if (!gl->rasterValid) {
        fakeFault("glutBitmapCharacter from an invalid raster position",
                  character);
        return;
    }
    // Uses the same widths as glutBitmapWidth, so measured and drawn text agree: from x 10, an "a"
    // moves to 16 and a full stop then to 19.
    gl->rasterX += fakeGlyphWidth(character);
}

// GLUT's fonts are addresses of these (the font data stays freeglut's).
void *glutBitmapHelvetica10 = NULL;

}  // extern "C"
