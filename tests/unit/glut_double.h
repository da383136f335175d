/* glut_double.h - a recording stand-in for the GLUT, GL and GLU calls of
   the toolkit.

   The test binary links glut_double.cpp instead of freeglut, libGL and
   libGLU: it defines those functions itself, against the real headers,
   so a signature that drifts from them fails to compile. Any GLUT or GL
   function the toolkit starts to call without a definition here fails to
   link.

   The double keeps a small window tree (id, parent, position, size, the
   callbacks registered on it, whether it is being destroyed), the current
   window, a log of every call (name, arguments, window current at the
   call) and a timer queue on a fake millisecond clock. A test makes
   top-level windows, delivers pointer and display events the way freeglut
   does (the receiving window is made current first) and advances the
   clock; due timers fire in order with no window current, as GLUT
   promises nothing else.

   Misuse that real GLUT punishes (no current window where one is needed,
   a call on a destroyed window, a window size below 1 or beyond X's
   16-bit range) is counted as a fault instead of ending the program, so
   a test or fuzzer can insist on none. glutSetWindow with an id that
   names no window only warns, as freeglut does; warnings are counted
   apart.

   Text: each window's context keeps the scissor test's switch, the
   raster position and the attribute stack (glPushAttrib's scissor and
   current bits); fakeGl() reads them. A raster position is valid inside
   the window's pixels, glBitmap moves it on; a bitmap or a character
   from an invalid one, which GL would drop without a word, and an
   attribute stack popped empty or pushed past GL's least depth of 16,
   are faults. The font is a stand-in: glutBitmapWidth gives 3 px for a
   space and a full stop and 6 px for every other character, and
   glutBitmapCharacter moves the raster position on by that.
   The settings GLUT makes windows with (display mode, rendering-context
   and direct-rendering options, context version, flags and profile)
   start as freeglut's defaults; the program's calls change them, glutGet
   reads them back, and every window keeps those it was made with.

   Destruction follows freeglut: glutDestroyWindow clears the window's
   callbacks but its close callback at once and schedules it;
   fakeEndLoopIteration() then destroys what is scheduled, children
   first, calling each destroyed window's close callback with that window
   current and restoring the window current before. glutDestroyWindow of
   a window scheduled already, or below one, is a fault: freeglut would
   destroy it twice. fakeCloseWindow() is the window manager closing a
   window while the program goes on: the same destruction, at once.
   glutMainLoop (a loop that returns) and glutExit end the session as
   freeglut does (fakeEndSession): every window destroyed so, timers
   dropped, settings back to the defaults, new windows numbered from 1.

   Plain C-like code without a test framework: a fuzz target can reuse it.
   fakeReset() returns it to its start state. */

#ifndef GLUT_DOUBLE_H
#define GLUT_DOUBLE_H

#include <GL/freeglut.h>

enum {
    FAKE_MAX_WINDOWS = 4096,  // window ids run 1..FAKE_MAX_WINDOWS
    FAKE_MAX_TIMERS = 256,  // pending timers at once
    FAKE_MAX_ARGS = 6,      // arguments kept per logged call
};

// What GLUT makes a window with.
typedef struct {
    int mode;            // glutInitDisplayMode's bits
    int context;         // GLUT_CREATE_NEW_CONTEXT or GLUT_USE_CURRENT_CONTEXT
    int direct;          // GLUT_TRY_DIRECT_CONTEXT and the other two
    int major, minor;    // glutInitContextVersion
    int flags;           // glutInitContextFlags
    int profile;         // glutInitContextProfile
} FakeSettings;

typedef struct {
    int id;      // GLUT id, 1-based; 0 marks a free slot
    int parent;  // 0 for a top-level window
    int x, y;    // position in the parent, GLUT's top-down pixels
    int w, h;    // size, px, as last set (may be <= 0 at creation)
    int posted;  // redisplays posted since the last reset
    void (*display)(void);
    void (*mouse)(int button, int state, int x, int y);
    void (*motion)(int x, int y);
    void (*passive)(int x, int y);
    void (*entry)(int state);
    void (*reshape)(int width, int height);
    void (*position)(int x, int y);
    void (*close)(void);
    void (*keyboard)(unsigned char key, int x, int y);
    void (*special)(int key, int x, int y);
    void (*keyboardUp)(unsigned char key, int x, int y);
    void (*specialUp)(int key, int x, int y);
    void (*status)(int state);  // glutWindowStatusFunc
    int ignoreRepeat;  // glutIgnoreKeyRepeat's setting, freeglut's per window
    int dying;   // glutDestroyWindow was called; gone at the loop's end
    FakeSettings made;  // the settings it was made with
} FakeWindow;

enum { FAKE_ATTRIB_DEPTH = 16 };  // GL's least attribute stack depth

// The text state of one window's context.
typedef struct {
    int scissor;           // GL_SCISSOR_TEST enabled
    int rasterValid;       // the raster position is valid
    double rasterX, rasterY;
    int depth;             // glPushAttrib calls not yet popped
    struct {
        int scissor, rasterValid;
        double rasterX, rasterY;
    } saved[FAKE_ATTRIB_DEPTH];
} FakeGl;

typedef struct {
    const char *name;            // function name, e.g. "glColor3f"
    int window;                  // window current at the call, 0 none
    int argc;                    // arguments kept in args
    double args[FAKE_MAX_ARGS];  // every GL/GLUT argument here is exact
                                 // in a double (ints, floats, enums)
} FakeCall;

// ---- state ----

void fakeReset(void);

// A top-level window of the given size, made current; returns its id.
int fakeCreateWindow(int width, int height);
// A sub-window of the client's own, made current; returns its id.
int fakeCreateSubWindow(int parent, int x, int y, int width, int height);
// Changes a window's size as a window manager would; logs nothing.
void fakeSetWindowSize(int window, int width, int height);
// The window with that id, or null.
const FakeWindow *fakeWindow(int window);
int fakeCurrentWindow(void);
// Makes a window current (0: none) without logging a call.
void fakeSetCurrentWindow(int window);
// The text state of the window's context, or null for no window.
const FakeGl *fakeGl(int window);
// The settings the next window will be made with.
FakeSettings fakeSettings(void);

// ---- call log ----

int fakeCallCount(void);
const FakeCall *fakeCall(int index);
void fakeClearCalls(void);
// Off, calls are not logged (the window and timer state still changes).
void fakeSetLogging(int on);
// Adds an entry of the test's own, e.g. a client callback being called.
void fakeNote(const char *name, int argc, const double *args);

// 1 if the id named a window that has been destroyed.
int fakeWasDestroyed(int window);
// Destroys every window scheduled by glutDestroyWindow, as freeglut does
// at the end of each main-loop iteration. Returns the number destroyed.
int fakeEndLoopIteration(void);
// The window manager closes window (and so its sub-windows) at once.
void fakeCloseWindow(int window);
// GLUT's session ends (and a glutInit may follow): every window destroyed
// with its close callback, no timer left, the settings freeglut's
// defaults, the next window numbered 1. Returns the windows destroyed.
int fakeEndSession(void);
// Is window, or a window above it, scheduled for destruction?
int fakeDying(int window);

// ---- faults and warnings ----

int fakeFaultCount(void);
const char *fakeLastFault(void);  // "" when none
// Warnings since the last call, which clears them.
int fakeTakeWarnings(void);
int fakeWarningCount(void);

// ---- clock and timers ----

unsigned long long fakeNow(void);  // ms since the reset
int fakePendingTimers(void);
// Moves the clock forward, firing every timer that falls due on the way
// (also those armed by the firings), earliest first, equal times in the
// order they were armed. A timer armed by a firing fires in a later pass
// of the loop: the windows scheduled for destruction go before it
// (fakeEndLoopIteration). Returns the number fired.
int fakeAdvance(unsigned long long ms);

// ---- events; each returns 1 if the window had a callback for it ----

int fakeDeliverDisplay(int window);
int fakeDeliverMouse(int window, int button, int state, int x, int y);
int fakeDeliverMotion(int window, int x, int y);
int fakeDeliverPassive(int window, int x, int y);
int fakeDeliverEntry(int window, int state);
int fakeDeliverWindowStatus(int window, int state);
int fakeDeliverReshape(int window, int width, int height);
int fakeDeliverPosition(int window, int x, int y);
int fakeDeliverKeyboard(int window, unsigned char key, int x, int y);
int fakeDeliverSpecial(int window, int key, int x, int y);
int fakeDeliverKeyboardUp(int window, unsigned char key, int x, int y);
int fakeDeliverSpecialUp(int window, int key, int x, int y);

#endif
