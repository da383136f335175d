/* vexi.h - sliders for GLUT programs, in one header.

   A slider lives in its own GLUT sub-window of a client window: a sunken,
   bevelled trough with a raised, gripped knob. Drag the knob with any
   button, press the trough to page toward that side (auto-repeat while
   held), turn the wheel to page either way. The knob lights up under the
   pointer. The toolkit reports every move to a client callback as the
   knob's fraction of its travel, a double in [0, 1].

   Using it. C (C99 or later) and C++ before C++17: exactly one file of
   the program defines VEXI_IMPLEMENTATION before the include, a one-file
   program too, in its source (never in the CFLAGS of a program of
   several files); every other file includes it plainly and sees the
   declarations. The macro in no file, or in two, fails to link, naming
   the toolkit's functions. C++17 and later: include it from any number
   of files, nothing to define (the macro is accepted and changes
   nothing); they share one set of sliders.

     #define VEXI_IMPLEMENTATION    // in one file only (C, C++ < 17)
     #include <vexi/vexi.h>

   Functions:
     vexiHorizontalSlider, vexiVerticalSlider  create a slider
     vexiReshape         lay the sliders out again; call it from the
                         reshape callback of every window holding sliders
     vexiSetFraction     move a knob from the program
     vexiGetFraction     read a knob
     vexiKeyboardFuncs   keyboard callbacks of a window, also for keys
                         typed over its sliders
     vexiSliderKeys      arrows, Page Up/Down, Home and End over a
                         slider move it
     vexiSetLabel        a line of text shown in the slider
     vexiSetSteps        the knob rests on n + 1 stops, k / n
     vexiSetEnabled      a disabled slider: dimmed, takes no input
     vexiHoldFuncs       callbacks told when a slider is pressed and let
                         go
     vexiDestroyWindow, vexiMainLoop, vexiExit, vexiIgnoreKeyRepeat
                         glutDestroyWindow, glutMainLoop, glutExit and
                         glutIgnoreKeyRepeat, which the header makes of
                         those four in every file that includes it
   To remove a slider, destroy its sub-window with glutDestroyWindow; a
   slider whose parent (or any ancestor) is destroyed goes with it, at
   once.

   Minimal use:

     static void moved(double fraction) { ... glutPostRedisplay(); }
     static void reshape(int w, int h) { ... vexiReshape(w, h); }
     int main(int argc, char **argv) {
         glutInit(&argc, argv);
         glutInitDisplayMode(GLUT_DOUBLE);
         int window = glutCreateWindow(argv[0]);
         glutDisplayFunc(display);
         glutReshapeFunc(reshape);
         // 10 px in from both sides, 20 px high along the top edge
         vexiHorizontalSlider(window, 10, 0, -10, 20, 0.0, moved);
         glutMainLoop();
     }

   Limits:
   - freeglut (on Linux, Windows and macOS with XQuartz), included as
     <GL/freeglut.h>: it uses freeglut's close callback to forget sliders
     whose window GLUT destroys on its own, its position callback, and
     its numbering of windows. Any other GLUT stops the compilation with
     one #error saying so.
   - Windows destroyed, and GLUT's session ended, in a file without the
     header (GLUT's own glutDestroyWindow, glutMainLoop, glutExit) leave
     the toolkit to learn of it when GLUT destroys the windows. Such a
     file calls vexiDestroyWindow, vexiMainLoop and vexiExit by name
     instead, declared extern "C" in C++; with Microsoft's compiler in
     C++17, only where a file with the header calls them too.
   - Each slider is a GLUT sub-window with its own GL context: about as
     much memory and start-up time as any sub-window. It is made with the
     toolkit's own settings (double-buffered RGBA, a context of its own)
     whatever display mode, context option, version or profile the
     program set; the program's settings are put back for its windows.
   - One drag or one paging at a time, and one hold (vexiHoldFuncs), for
     all sliders of the program.
   - A label is one line, up to 63 bytes, in GLUT's 10-pixel Helvetica
     (Latin-1).
   - Every toolkit callback returns with the slider's parent window
     current, so the client's idle and timer callbacks act on it.
   - A program with both C and C++ files includes it from files of one
     language only.
   - Not thread-safe: use it from the thread that runs GLUT.

   SPDX-License-Identifier: MIT
   Copyright (c) 2026 The vexi developers; the licence's text is in LICENSE.
   The label's glyphs are freeglut's font data: Copyright (c) 1999-2000 by
   Pawel W. Olszta, portions copyright (c) 2004 the OpenGLUT project
   contributors, under the notice that LICENSE gives after the toolkit's. */

#ifndef VEXI_H
#define VEXI_H

/* freeglut, through the header every freeglut installs (its <GL/glut.h>
   is there only where it replaces GLUT). Any other GLUT stops here with
   one message: its header is taken for the program's own GLUT calls, the
   declarations below need no GLUT, and the implementation, which needs
   freeglut, is left out, so that nothing else fails to compile. */
#if defined(__has_include)
#if __has_include(<GL/freeglut.h>)
#include <GL/freeglut.h>
#elif __has_include(<GL/glut.h>)
#include <GL/glut.h>
#elif __has_include(<GLUT/glut.h>)
#include <GLUT/glut.h>
#endif
#else
#include <GL/freeglut.h>
#endif

// clang-format off
#if !defined(FREEGLUT) || !defined(GLUT_ACTION_ON_WINDOW_CLOSE)
#error "vexi.h needs freeglut: this GLUT lacks <GL/freeglut.h> and freeglut's extensions (glutCloseFunc, freeglut's window ids); build against freeglut instead (Debian: libglut-dev; Windows: freeglut from vcpkg, NuGet or MSYS2; macOS: freeglut with XQuartz)"
#endif
// clang-format on

#include <stdio.h>
#include <stdlib.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Geometry is in pixels of the parent window as GLUT counts it: x to the
   right of its left edge, y down from its top edge. A negative value is
   measured from the parent's far edge:
     x = -n       the slider's right edge n - 1 px inside the parent's
                  right edge (-1: flush)
     width = -n   the slider ends n px short of the parent's right edge
   and likewise y and height against the bottom edge. The sub-window is
   created at that geometry, resolved against the parent's present size
   (sizes at least 1 px, everything within X's 16-bit range), and is
   resolved again at every vexiReshape.

   percent is the knob's initial fraction, 0 at the start of its travel
   (left, bottom) and 1 at the end (right, top); values outside [0, 1]
   are clamped and not-a-number gives 0. update is called with the knob's
   fraction after every press, drag motion, auto-repeat step, wheel notch
   and press of a slider's own key (vexiSliderKeys), with the parent
   window current (an event that leaves the knob where it was tells the
   fraction last told or set); it must not be null.

   Returns the GLUT id of the slider's sub-window, with the parent
   current. A parent that is no live window: a line on standard error,
   result 0, nothing created, the current window left as it was. */
int vexiVerticalSlider(int parent, int x, int y, int width, int height,
                       double percent, void (*update)(double));
int vexiHorizontalSlider(int parent, int x, int y, int width, int height,
                         double percent, void (*update)(double));

/* Lays every slider out again. The sliders of the current window (the
   one whose reshape callback calls this) are resolved against width x
   height, pixels, the callback's own arguments; every other slider
   against its own parent's present size (a slider on another slider:
   the size the toolkit gave that one). A knob keeps its place at an
   unchanged length and otherwise goes to the fraction the client was
   last told (or set), however small the slider was in between. A slider
   whose geometry does not change is not touched, and one whose window
   the program moved or resized itself (glutPositionWindow,
   glutReshapeWindow; the slider follows what its window has meanwhile)
   goes back to its declared geometry. Calls no update; returns with the
   window that was current on entry current. */
void vexiReshape(int width, int height);

/* Moves the knob of the slider whose sub-window id is slider to
   fraction: clamped to [0, 1], not-a-number gives 0 (on a stepped slider,
   the nearest stop: vexiSetSteps), placed as creation places it, except
   that the fraction update was told for a knob at a pixel, or that number
   rounded to a float, puts the knob on that pixel; the slider redrawn.
   update is not called: the program knows
   the value it set, and is told it again by an event that leaves the knob
   there (a press on the knob). A drag under way goes on from the new
   place (the knob follows the pointer's further travel); a held paging
   goes on stepping from it to the end of travel it moves toward. Leaves
   the current window as it was. Returns 1, or 0 with a line on standard
   error if slider is no slider. */
int vexiSetFraction(int slider, double fraction);

/* The knob's fraction, in [0, 1]: the number the last update was told,
   or the fraction last set. -1.0, with a line on standard error, if
   slider is no slider. Calls no GLUT function. */
double vexiGetFraction(int slider);

/* Registers the keyboard callbacks on window, as glutKeyboardFunc,
   glutSpecialFunc, glutKeyboardUpFunc and glutSpecialUpFunc would (any
   may be null; the toolkit registers its own, which call them), and has
   the toolkit hand them the keys typed over every slider that window
   holds, now or later, and over the sliders on those sliders: with
   window current and x, y in window's pixels, as if typed over window
   itself; but not the keys a slider takes (vexiSliderKeys). Every
   release of a press the program was given reaches the program whatever
   the pointer crossed meanwhile; as far as GLUT lets the toolkit see it
   (keys over sliders and over windows given this call), the program is
   never given a release of a press it was not given. Without this call
   keys typed over a slider are ignored. Leaves the current window as it
   was. Returns 1, or 0 with a line on standard error if window is no
   live window. */
int vexiKeyboardFuncs(int window, void (*keyboard)(unsigned char, int, int),
                      void (*special)(int, int, int),
                      void (*keyboardUp)(unsigned char, int, int),
                      void (*specialUp)(int, int, int));

/* With on non-zero, the slider takes its keys, typed with the pointer
   over it: Right and Up move the knob one pixel toward 1, Left and Down
   one toward 0 (on either orientation), Page Up and Page Down one page
   (a trough press's step) toward 1 and 0, Home and End to 0 and 1. Each
   such press calls update, with the parent current, also when the knob
   is at the end it moves toward; GLUT's key repeat repeats it. The knob
   is lit afterwards exactly when the pointer, where the key found it, is
   on it. A slider takes the release of a key only when it took that
   key's press, and ignores both during a drag or a held paging; a key
   the program holds, pressed where it went to the program, goes on
   reaching the program, its repeats and its release, over a slider that
   takes it too. Every other key, and every key while on is zero (the
   start), goes to the callbacks of vexiKeyboardFuncs.
   Calls no GLUT function. Returns 1, or 0 with a line on standard error
   if slider is no slider. */
int vexiSliderKeys(int slider, int on);

/* Shows text in the slider, in GLUT's 10-pixel Helvetica: along a
   horizontal slider, one character under another down a vertical one,
   centred, or from the start when it does not fit, cut at the bevels.
   Light on the trough, dark where the knob covers it, never hidden by the
   knob. The text is copied, up to 63 bytes kept; NULL or "" removes the
   label. The same text again draws nothing; another redraws the slider.
   Leaves the current window as it was. Returns 1, or 0 with a line on
   standard error if slider is no slider. */
int vexiSetLabel(int slider, const char *text);

/* With steps n >= 1 the knob rests only on n + 1 stops, the fractions
   k / n for k = 0 to n, each on the pixel creation gives that fraction.
   A drag puts the knob on the stop nearest to where it would be now (it
   follows the pointer's travel as without steps); a trough press, each
   auto-repeat step, a wheel notch and Page Up or Page Down move it to the
   stop nearest one page away, or to the next stop if that is further;
   Right, Up, Left and Down (vexiSliderKeys) one stop; Home and End to the
   ends. update is told exactly k / n, so (int)(fraction * n + 0.5) is the
   step. The knob goes at once to the stop nearest the fraction last told
   or set (k / n with k = fraction * n rounded, halves up), and so does
   every vexiSetFraction; vexiGetFraction tells it. A slider with less
   travel than steps (fewer than n px: its length - 49) says so once on
   standard error and keeps the stops it can place: where stops fall on
   one pixel, the first of them. steps 0 (the start), or less: the knob
   moves freely again, from where it is. Calls no update; leaves the
   current window as it was. Returns 1, or 0 with a line on standard error
   if slider is no slider. */
int vexiSetSteps(int slider, int steps);

/* With on zero the slider is disabled: drawn in the same shapes with less
   contrast (every shade, its label's too, halfway toward a light grey),
   its knob never lit; it takes no press, drag, paging, wheel notch or key
   of its own and calls no update, and its keys go to the callbacks of
   vexiKeyboardFuncs as over a slider that takes none. A drag or a paging
   under way on it ends at once, and its hold with it (vexiHoldFuncs).
   vexiSetFraction, vexiSetSteps, vexiSetLabel and layouts move and draw
   it as ever. With on non-zero (the start) it is enabled again, lit if the
   pointer is on the knob. The same setting again changes nothing. Leaves
   the current window as it was. Returns 1, or 0 with a line on standard
   error if slider is no slider. */
int vexiSetEnabled(int slider, int on);

/* Has the slider tell pressed and released (either may be null) when the
   user takes hold of it and lets go, with the fraction and the slider's
   parent current. pressed: a mouse button goes down on its knob or its
   trough, before that press's update, with the fraction last told or set
   (before the press moves the knob). released: that button goes up, with
   the fraction last told or set; or the hold ends otherwise, at once: the
   slider is disabled or destroyed, its held paging ends as a release
   would (the pointer leaves it, its window is hidden), or a press of
   another button, on it or on another slider, takes over. So every
   pressed is followed by exactly
   one released. Wheel notches and keys tell neither; a disabled slider
   takes no hold. The functions registered when it happens are told.
   Calls no GLUT function. Returns 1, or 0 with a line on standard error
   if slider is no slider. */
int vexiHoldFuncs(int slider, void (*pressed)(double),
                  void (*released)(double));

/* Destroys window as glutDestroyWindow does (GLUT destroys it, and calls
   the close callbacks, at the end of its loop pass), and has every slider
   on it or on any window below it, and the keyboard callbacks of each
   such window, go at once: from the moment this returns those sliders
   are no sliders to any call (vexiSetFraction 0, vexiGetFraction -1.0),
   receive no event, step no paging and call no update, and creation and
   vexiKeyboardFuncs on those windows refuse them with their line. A
   window already destroyed, or below one destroyed, is left to GLUT,
   which destroys it with that one. Leaves the current window as
   glutDestroyWindow does. Every file that includes this header calls it
   for glutDestroyWindow (the macro below). */
void vexiDestroyWindow(int window);

/* glutMainLoop and glutExit, then everything the toolkit keeps goes: when
   the loop returns (GLUT_ACTION_GLUTMAINLOOP_RETURNS, or
   GLUT_ACTION_CONTINUE_EXECUTION and glutLeaveMainLoop) or glutExit ends
   the session, GLUT has destroyed every window and numbers new ones from
   1 after the next glutInit; the toolkit forgets every slider and every
   window's keyboard callbacks, so a program that starts GLUT again starts
   with a clean toolkit. Every file that includes this header calls them
   for glutMainLoop and glutExit (the macros below). */
void vexiMainLoop(void);
void vexiExit(void);

/* glutIgnoreKeyRepeat for the current window, and for every slider it
   holds, now or later, and the sliders on those: keys typed over a slider
   repeat, or not, as over the window that holds it (freeglut keeps the
   setting per window and decides a repeat by the window under the
   pointer), the slider's own keys (vexiSliderKeys) too. glutSetKeyRepeat
   is GLUT's for every window and needs nothing of the toolkit. Leaves the
   current window as it was. Every file that includes this header calls it
   for glutIgnoreKeyRepeat (the macro below). */
void vexiIgnoreKeyRepeat(int ignore);

/* In every file that includes the header, GLUT's destruction, the end
   of its session and the key repeat of a window go through the toolkit,
   which learns of them at once. The toolkit calls GLUT's own as
   (glutDestroyWindow)(id). */
#define glutDestroyWindow(window) vexiDestroyWindow(window)
#define glutMainLoop() vexiMainLoop()
#define glutExit() vexiExit()
#define glutIgnoreKeyRepeat(ignore) vexiIgnoreKeyRepeat(ignore)

/* The slider record. The toolkit owns every record; a program needs none
   of its fields. Distances in px; along the axis they count in the
   sub-window's own system, from its left edge (horizontal) or up from
   its bottom edge (vertical). */
typedef struct VEXIslider VEXIslider;
struct VEXIslider {
    int type;          // 1 vertical (knob moves along y), 0 horizontal
    int parent;        // GLUT id of the client window holding it
    int window;        // GLUT id of its own sub-window; lookup key
    int win_x, win_y;  // requested position, as passed (may be < 0)
    int win_w, win_h;  // requested size, as passed (may be < 0)
    int length;        // resolved size along the axis
    int knob;          // knob position along the axis
    int lit;           // 1 while the pointer is over the knob
    int drawn_lit;     // lit as the last frame drew it
    int pointer_x;     // the pointer where the slider last saw it, in
    int pointer_y;     // GLUT's pixels of its window (y down)
    int pointer_in;    // 1 while the pointer is in its window
    void (*update)(double);
    VEXIslider *next;  // registry, toward older sliders
    VEXIslider *prev;  // registry, toward newer sliders
    int x, y, w, h;    // geometry resolved at the last layout, in the
                       // parent's pixels, y down (w, h may be < 1)
    int parent_w;      // the parent's size it was resolved against
    int parent_h;
    int children;     // live sliders whose parent is this one
    double fraction;  // what the client was last told, or set
    int told_knob;    // knob and length that fraction was read from,
    int told_length;  // or set as a pixel's; told_length -1: neither
    int relaid;       // 1 after a resize until the first frame, which
                      // asks for one more (_vexiDisplay)
    int misplaced;    // 1 when GLUT told a place other than the layout's
    int keys;         // 1: the slider takes its keys (vexiSliderKeys)
    char label[64];   // text shown in it, "" none: up to 63 bytes and
                      // the terminating 0 (vexiSetLabel)
    int *above;       // the windows above its own in GLUT's tree,
    int depth;        // parent first: depth of them
    int steps;        // stops k / steps, 0 none (vexiSetSteps)
    int cramped;      // 1 once it said it is too short for its steps
    int enabled;      // 0: disabled (vexiSetEnabled)
    void (*pressed)(double);   // told of a hold and its end, or null
    void (*released)(double);  // (vexiHoldFuncs)
};

#ifdef __cplusplus
}
#endif

#if ((defined(__cplusplus) && __cplusplus >= 201703L) || \
     defined(VEXI_IMPLEMENTATION)) && \
    defined(FREEGLUT) && defined(GLUT_ACTION_ON_WINDOW_CLOSE)

/* Every definition is inline in C++17, so any number of files share one
   registry. Elsewhere the public functions are ordinary external
   definitions in the one implementation file and the rest is file-local.
   VEXI_BY_NAME marks the functions a file without the header may call by
   name (vexiDestroyWindow, vexiMainLoop, vexiExit). An inline function is
   compiled only where a file uses it, so in C++17 GCC and clang are told
   to compile those in every file that includes the header; the linker
   keeps one. Microsoft's compiler has no such attribute. */
#if defined(__cplusplus) && __cplusplus >= 201703L
#define VEXI_API inline
#define VEXI_PRIVATE inline
#if defined(__GNUC__) || defined(__clang__)
#define VEXI_BY_NAME __attribute__((used)) inline
#else
#define VEXI_BY_NAME inline
#endif
#else
#define VEXI_API
#define VEXI_PRIVATE static
#define VEXI_BY_NAME
#endif

#ifdef __cplusplus
#define VEXI_CAST(type, value) (static_cast<type>(value))
extern "C" {
#else
#define VEXI_CAST(type, value) ((type)(value))
#endif

// ---- record and registry ----

// Newest first.
VEXI_PRIVATE VEXIslider *_vexiSliders = NULL;

/* The windows the toolkit keeps something for, by GLUT id: a slider's, a
   window with sliders below it, a window going. GLUT numbers windows from
   1 up and reuses no number until its session ends (glutMainLoop
   returning, glutExit), when every window has gone and the toolkit
   forgets everything (_vexiForgetAll). An entry goes when nothing is kept
   for its window, so the table holds what is live however high the ids
   climb: open addressing, linear probing, a power of two of slots, at
   most half of them used, halved when an eighth are. */
typedef struct VEXIwindow VEXIwindow;
struct VEXIwindow {
    int window;          // GLUT id; 0: a free slot
    VEXIslider *slider;  // the slider of this sub-window, or null
    int below;           // live sliders in it or in windows below it
    int going;           // _vexiStaying, _vexiClosing or a sweep number
};

/* A window going: destroyed through vexiDestroyWindow, or a slider or
   keyed window that went with one, or a 1 x 1 window that tried an id.
   GLUT destroys it only at the end of its loop pass: gone for the toolkit
   already. A slider's window stays going until GLUT destroys it (its
   close callback); any other until the second sweep after it began to go
   (_vexiSweep), when GLUT's pass has certainly ended. */
enum { _vexiStaying = -2, _vexiClosing = -1 };
enum { _vexiSweepDelay = 1 };  // ms from a sweep's timer to the next pass

VEXI_PRIVATE VEXIwindow *_vexiTable = NULL;
VEXI_PRIVATE int _vexiTableSize = 0;   // slots, 0 or a power of two
VEXI_PRIVATE int _vexiTableCount = 0;  // windows in it
VEXI_PRIVATE int _vexiGoingCount = 0;  // of them going
VEXI_PRIVATE int _vexiSweeps = 0;      // sweeps done (_vexiSweep)
VEXI_PRIVATE int _vexiSweeping = 0;    // 1 while a sweep's timer waits

// Numbers of the slider's look and feel, in pixels along the axis.
enum {
    _vexiTrackStart = 23,      // lowest knob position
    _vexiTrackEnd = 26,        // highest is length - 26
    _vexiTrackSpare = 49,      // length - travel (23 + 26)
    _vexiKnobBefore = 20,      // knob drawn from knob - 20
    _vexiKnobLength = 43,      // ... over 43 px, to knob + 22
    _vexiBevel = 3,            // strips per bevel, px of margin
    _vexiGripInset = 5,        // grip lines stop 5 px short of the edges
    _vexiPagesPerLength = 25,  // page step = length / 25
    _vexiDragLow = 3,          // a drag follows p in (3, length - 6)
    _vexiDragHigh = 6,
    _vexiRepeatDelay = 500,   // ms, press to the first auto-repeat step
    _vexiRepeatInterval = 20  // ms between auto-repeat steps
};

/* Saturating conversion of an exact integer result to int. The client's
   geometry may be any int, so sums of two or three of them are formed in
   64 bits and never wrap. */
VEXI_PRIVATE int _vexiInt(long long v)
{
    if (v > 2147483647LL)
        return 2147483647;
    if (v < -2147483647LL - 1)
        return -2147483647 - 1;
    return VEXI_CAST(int, v);
}

/* Real to pixel: truncation toward zero; not-a-number and anything below
   the int range give the smallest int, anything at or above 2^31 the
   largest. */
VEXI_PRIVATE int _vexiTruncate(double v)
{
    if (v != v)
        return -2147483647 - 1;
    if (v >= 2147483648.0)
        return 2147483647;
    if (v < -2147483648.0)
        return -2147483647 - 1;
    return VEXI_CAST(int, v);
}

// A client's fraction: [0, 1], not-a-number gives 0.
VEXI_PRIVATE double _vexiClampFraction(double f)
{
    if (!(f > 0.0))
        return 0.0;
    if (f > 1.0)
        return 1.0;
    return f;
}

// The slot of window, or of the free slot where it would go.
VEXI_PRIVATE VEXIwindow *_vexiSlot(int window)
{
    unsigned int mask = VEXI_CAST(unsigned int, _vexiTableSize) - 1u;
    unsigned int i = VEXI_CAST(unsigned int, window) * 2654435761u & mask;
    while (_vexiTable[i].window != 0 && _vexiTable[i].window != window)
        i = (i + 1u) & mask;
    return &_vexiTable[i];
}

// The entry of window, or null.
VEXI_PRIVATE VEXIwindow *_vexiFind(int window)
{
    if (window < 1 || !_vexiTableCount)
        return NULL;
    VEXIwindow *w = _vexiSlot(window);
    return w->window ? w : NULL;
}

VEXI_PRIVATE void _vexiOutOfMemory(void)
{
    fprintf(stderr, "vexi: out of memory for a slider\n");
    exit(EXIT_FAILURE);
}

// The table with size slots (a power of two), its windows moved over.
VEXI_PRIVATE void _vexiResize(int size)
{
    VEXIwindow *old = _vexiTable;
    int oldSize = _vexiTableSize;
    _vexiTable = NULL;
    _vexiTableSize = 0;
    if (size > 0) {
        _vexiTable = VEXI_CAST(
            VEXIwindow *, calloc(VEXI_CAST(size_t, size), sizeof *_vexiTable));
        if (!_vexiTable)
            _vexiOutOfMemory();
        _vexiTableSize = size;
    }
    for (int i = 0; i < oldSize; i++)
        if (old[i].window)
            *_vexiSlot(old[i].window) = old[i];
    free(old);
}

// The entry of window (at least 1), made if there is none.
VEXI_PRIVATE VEXIwindow *_vexiKeep(int window)
{
    VEXIwindow *w = _vexiFind(window);
    if (w)
        return w;
    if (2 * (_vexiTableCount + 1) > _vexiTableSize)
        _vexiResize(_vexiTableSize ? 2 * _vexiTableSize : 16);
    w = _vexiSlot(window);
    w->window = window;
    w->slider = NULL;
    w->below = 0;
    w->going = _vexiStaying;
    _vexiTableCount++;
    return w;
}

/* Drops the entry w if nothing is kept for its window any more: its slot
   freed, the windows after it in its run moved up (no tombstones). */
VEXI_PRIVATE void _vexiRelease(VEXIwindow *w)
{
    if (w->slider || w->below > 0 || w->going != _vexiStaying)
        return;
    unsigned int mask = VEXI_CAST(unsigned int, _vexiTableSize) - 1u;
    unsigned int hole = VEXI_CAST(unsigned int, w - _vexiTable);
    _vexiTable[hole].window = 0;
    _vexiTableCount--;
    for (unsigned int i = (hole + 1u) & mask; _vexiTable[i].window;
         i = (i + 1u) & mask) {
        VEXIwindow moved = _vexiTable[i];
        _vexiTable[i].window = 0;
        *_vexiSlot(moved.window) = moved;
    }
    if (_vexiTableSize > 16 && 8 * _vexiTableCount < _vexiTableSize)
        _vexiResize(_vexiTableSize / 2);
    else if (_vexiTableCount == 0)
        _vexiResize(0);
}

// The slider of a window id, or null; no diagnostic.
VEXI_PRIVATE VEXIslider *_vexiIndexed(int window)
{
    VEXIwindow *w = _vexiFind(window);
    return w ? w->slider : NULL;
}

// Is window going?
VEXI_PRIVATE int _vexiIsGoing(int window)
{
    VEXIwindow *w = _vexiGoingCount ? _vexiFind(window) : NULL;
    return w && w->going != _vexiStaying;
}

/* The slider of the current GLUT window, or null (after a diagnostic,
   unless the toolkit let that slider go already). */
VEXI_PRIVATE VEXIslider *_vexiCurrentSlider(void)
{
    int window = glutGetWindow();
    VEXIslider *slider = _vexiIndexed(window);
    if (!slider && !_vexiIsGoing(window)) {
        printf("vexi: _vexiCurrentSlider() failed!\n");
        fflush(stdout);
    }
    return slider;
}

VEXI_PRIVATE void _vexiSweep(int value);

/* Window goes: until its close callback if it is a slider's (closing),
   otherwise until the second sweep from now. */
VEXI_PRIVATE void _vexiAddGoing(int window, int closing)
{
    if (window < 1)
        return;
    VEXIwindow *w = _vexiKeep(window);
    if (w->going != _vexiStaying)
        return;
    w->going = closing ? _vexiClosing : _vexiSweeps;
    _vexiGoingCount++;
    if (!closing && !_vexiSweeping) {
        _vexiSweeping = 1;
        glutTimerFunc(_vexiSweepDelay, _vexiSweep, 0);
    }
}

// The entry w goes no more.
VEXI_PRIVATE void _vexiGone(VEXIwindow *w)
{
    if (w->going == _vexiStaying)
        return;
    w->going = _vexiStaying;
    _vexiGoingCount--;
    _vexiRelease(w);
}

/* A timer callback, a millisecond after a window other than a slider's
   began to go, and then each millisecond while one is going: the timers
   due in a pass of GLUT's loop run before the windows destroyed in it
   go, and one set meanwhile is not due until a later pass; so when two
   sweeps have run since a window began to go, GLUT has destroyed it and
   its id is nobody's. */
VEXI_PRIVATE void _vexiSweep(int value)
{
    (void)value;
    _vexiSweeps++;
    // Dropping an entry moves others, so look again after each.
    for (int i = 0; i < _vexiTableSize; i++) {
        VEXIwindow *w = &_vexiTable[i];
        if (w->window && w->going >= 0 && _vexiSweeps - w->going >= 2) {
            _vexiGone(w);
            i = -1;
        }
    }
    _vexiSweeping = 0;
    for (int i = 0; i < _vexiTableSize; i++)
        _vexiSweeping |= _vexiTable[i].window && _vexiTable[i].going >= 0;
    if (_vexiSweeping)
        glutTimerFunc(_vexiSweepDelay, _vexiSweep, 0);
}

// Is window one of the count windows of above?
VEXI_PRIVATE int _vexiAmong(const int *above, int count, int window)
{
    for (int i = 0; i < count; i++)
        if (above[i] == window)
            return 1;
    return 0;
}

/* Links a new record in at the head of the registry and the table, and
   counts it below each window above it. */
VEXI_PRIVATE void _vexiRegister(VEXIslider *slider)
{
    _vexiKeep(slider->window)->slider = slider;
    for (int i = 0; i < slider->depth; i++)
        _vexiKeep(slider->above[i])->below++;
    slider->prev = NULL;
    slider->next = _vexiSliders;
    if (_vexiSliders)
        _vexiSliders->prev = slider;
    _vexiSliders = slider;
}

// ---- knob geometry ----

/* Clamps knob into [23, length - 26]. On a slider shorter than 49 px the
   track is empty and the two tests alternate: a knob above length - 26
   goes there, any other knob to 23. */
VEXI_PRIVATE void _vexiConstrainKnob(VEXIslider *slider)
{
    long long high = VEXI_CAST(long long, slider->length) - _vexiTrackEnd;
    if (slider->knob > high)
        slider->knob = _vexiInt(high);
    else if (slider->knob < _vexiTrackStart)
        slider->knob = _vexiTrackStart;
}

// Fraction of the knob's travel, in [0, 1]; 0 when there is no travel.
VEXI_PRIVATE double _vexiKnobPercent(const VEXIslider *slider)
{
    long long travel = VEXI_CAST(long long, slider->length) - _vexiTrackSpare;
    if (travel <= 0)
        return 0.0;
    return VEXI_CAST(double,
                     VEXI_CAST(long long, slider->knob) - _vexiTrackStart) /
           VEXI_CAST(double, travel);
}

// Knob position of a fraction, truncated; the caller constrains it.
VEXI_PRIVATE int _vexiKnobPosition(const VEXIslider *slider, double percent)
{
    double travel = VEXI_CAST(double, VEXI_CAST(long long, slider->length) -
                                          _vexiTrackSpare);
    return _vexiTruncate(travel * percent + VEXI_CAST(int, _vexiTrackStart));
}

/* The knob position whose fraction is f, as the toolkit tells it or
   rounded to a float, or -1 if f is no pixel's fraction. A program that
   keeps its value in a float and sets it back holds a number a hair below
   or above the fraction told, and travel * f may then truncate to the
   pixel before. Any other fraction lies between two pixels' fractions. */
VEXI_PRIVATE int _vexiPixelOf(const VEXIslider *slider, double f)
{
    long long travel = VEXI_CAST(long long, slider->length) - _vexiTrackSpare;
    if (travel <= 0)
        return -1;
    int truncated = _vexiKnobPosition(slider, f);
    for (long long knob = truncated; knob <= truncated + 1LL; knob++) {
        if (knob < _vexiTrackStart || knob > travel + _vexiTrackStart)
            continue;
        /* Stored, so that an FPU with wider registers (x87) rounds them
           to a double and a float, as a told fraction and a program's
           float are. */
        volatile double told = VEXI_CAST(double, knob - _vexiTrackStart) /
                               VEXI_CAST(double, travel);
        volatile float rounded = VEXI_CAST(float, told);
        if (f == told || f == VEXI_CAST(double, rounded))
            return VEXI_CAST(int, knob);
    }
    return -1;
}

/* Places the knob from the fraction the client last had: exactly where
   that fraction was read at the same length (a read and a placement of
   the same fraction may differ by the pixel the division rounded away),
   otherwise where the fraction falls at this length. */
VEXI_PRIVATE void _vexiPlaceKnob(VEXIslider *slider)
{
    if (slider->told_length == slider->length)
        slider->knob = slider->told_knob;
    else
        slider->knob = _vexiKnobPosition(slider, slider->fraction);
    _vexiConstrainKnob(slider);
}

/* Does the knob rest where the fraction the client last had places it? It
   does after every tell, set and layout, so an event that leaves it there
   has moved nothing. */
VEXI_PRIVATE int _vexiAtRest(const VEXIslider *slider)
{
    VEXIslider placed = *slider;
    _vexiPlaceKnob(&placed);
    return placed.knob == slider->knob;
}

// The stops of a stepped slider, below.
VEXI_PRIVATE double _vexiStopFraction(const VEXIslider *slider);
VEXI_PRIVATE void _vexiStepPast(VEXIslider *slider, int from, int side);

// The knob moved under the user's hand: its fraction is what to tell.
VEXI_PRIVATE void _vexiTake(VEXIslider *slider)
{
    slider->fraction = slider->steps > 0 ? _vexiStopFraction(slider)
                                         : _vexiKnobPercent(slider);
    slider->told_knob = slider->knob;
    slider->told_length = slider->length;
}

/* One page step, a real length / 25 px, toward side (-1 before the knob,
   +1 after it), truncated and constrained. Back and forth differ by a
   pixel when length is no multiple of 25: 200 goes to 180 or 219 at 480. */
VEXI_PRIVATE void _vexiPage(VEXIslider *slider, int side)
{
    int from = slider->knob;
    double step = VEXI_CAST(double, slider->length) /
                  VEXI_CAST(int, _vexiPagesPerLength);
    slider->knob = _vexiTruncate(side < 0 ? slider->knob - step
                                          : slider->knob + step);
    _vexiConstrainKnob(slider);
    _vexiStepPast(slider, from, side);
}

// ---- steps ----

/* A stepped slider's knob rests on its stops: stop k of n on the pixel a
   fraction of k / n is placed on, from 23 (k = 0) to length - 26 (k = n).
   Where stops fall on one pixel (less travel than steps) the first of
   them is kept and the others are passed over. A slider with no travel
   has one stop, 0, wherever its knob is. */

// The travel of the knob, px; 0 or less: none.
VEXI_PRIVATE long long _vexiTravel(const VEXIslider *slider)
{
    return VEXI_CAST(long long, slider->length) - _vexiTrackSpare;
}

// The pixel of stop k, 0 <= k <= steps, on a slider with travel.
VEXI_PRIVATE int _vexiStopKnob(const VEXIslider *slider, long long k)
{
    VEXIslider placed = *slider;
    placed.knob = _vexiKnobPosition(
        slider, VEXI_CAST(double, k) / VEXI_CAST(double, slider->steps));
    _vexiConstrainKnob(&placed);
    return placed.knob;
}

/* The first stop on pixel p or past it: the least k whose pixel is p or
   more, steps + 1 if none is. The pixels grow with k, so a binary search
   finds it for any number of steps. */
VEXI_PRIVATE long long _vexiFirstStop(const VEXIslider *slider, long long p)
{
    long long low = 0, high = VEXI_CAST(long long, slider->steps) + 1;
    while (low < high) {
        long long k = low + (high - low) / 2;
        if (_vexiStopKnob(slider, k) < p)
            low = k + 1;
        else
            high = k;
    }
    return low;
}

/* The kept stop nearest pixel p (of two as near, the higher), on a
   slider with travel. */
VEXI_PRIVATE long long _vexiNearestStop(const VEXIslider *slider, long long p)
{
    long long above = _vexiFirstStop(slider, p);
    if (above == 0)
        return 0;
    long long below = _vexiFirstStop(slider, _vexiStopKnob(slider, above - 1));
    if (above > slider->steps ||
        p - _vexiStopKnob(slider, below) < _vexiStopKnob(slider, above) - p)
        return below;
    return above;
}

/* A stepped slider's knob after a move from the stop at from toward side
   (+1 up, -1 down, 0 either way) took it to where it is: onto the kept
   stop nearest there or, if that is not past from toward side, the next
   stop past it (none past an end: from). Nothing without steps or
   travel. */
VEXI_PRIVATE void _vexiStepPast(VEXIslider *slider, int from, int side)
{
    if (slider->steps <= 0 || _vexiTravel(slider) <= 0)
        return;
    int knob = _vexiStopKnob(slider, _vexiNearestStop(slider, slider->knob));
    if (side > 0 && knob <= from) {
        long long next = _vexiFirstStop(slider, VEXI_CAST(long long, from) + 1);
        knob = next <= slider->steps ? _vexiStopKnob(slider, next) : from;
    } else if (side < 0 && knob >= from) {
        long long next = _vexiFirstStop(slider, from) - 1;
        knob = next >= 0 ? _vexiStopKnob(slider, next) : from;
    }
    slider->knob = knob;
}

// The fraction of the stop the knob rests on, k / n exactly; 0 with no travel.
VEXI_PRIVATE double _vexiStopFraction(const VEXIslider *slider)
{
    if (_vexiTravel(slider) <= 0)
        return 0.0;
    return VEXI_CAST(double, _vexiNearestStop(slider, slider->knob)) /
           VEXI_CAST(double, slider->steps);
}

/* The stop nearest fraction f in [0, 1]: k / n with k = f * n rounded,
   halves up; f itself without steps. */
VEXI_PRIVATE double _vexiStepFraction(const VEXIslider *slider, double f)
{
    if (slider->steps <= 0)
        return f;
    double n = VEXI_CAST(double, slider->steps);
    double k = f * n + 0.5;
    if (k > n)
        k = n;
    return VEXI_CAST(double, VEXI_CAST(long long, k)) / n;
}

/* A slider with less travel than steps has fewer stops than it was given
   (one on each pixel of travel and one more): it says so once, the first
   time it finds itself so after it was given its steps. */
VEXI_PRIVATE void _vexiCramped(VEXIslider *slider)
{
    long long travel = _vexiTravel(slider);
    if (slider->steps <= 0 || slider->cramped || travel >= slider->steps)
        return;
    if (travel < 0)
        travel = 0;
    slider->cramped = 1;
    fprintf(stderr,
            "vexi: slider %d has %d px of travel for %d steps: its knob rests "
            "on %d of the %u stops\n",
            slider->window, VEXI_CAST(int, travel), slider->steps,
            VEXI_CAST(int, travel + 1),
            VEXI_CAST(unsigned, slider->steps) + 1u);
}

// ---- creation and layout ----

/* The negative-geometry rule along one axis of a parent extent px long:
   a negative position puts the far edge -pos - 1 px inside the parent's
   far edge, a negative size ends the slider -size px short of it. Each
   formula takes the other value as requested. */
VEXI_PRIVATE int _vexiResolvePosition(int pos, int size, int extent)
{
    return pos < 0 ? _vexiInt(VEXI_CAST(long long, extent) - size + pos + 1)
                   : pos;
}

VEXI_PRIVATE int _vexiResolveSize(int pos, int size, int extent)
{
    return size < 0 ? _vexiInt(VEXI_CAST(long long, extent) + size - pos)
                    : size;
}

// The slider's requested geometry in a parent of pw x ph px.
VEXI_PRIVATE void _vexiResolve(const VEXIslider *slider, int pw, int ph, int *x,
                               int *y, int *w, int *h)
{
    *x = _vexiResolvePosition(slider->win_x, slider->win_w, pw);
    *y = _vexiResolvePosition(slider->win_y, slider->win_h, ph);
    *w = _vexiResolveSize(slider->win_x, slider->win_w, pw);
    *h = _vexiResolveSize(slider->win_y, slider->win_h, ph);
}

// Does the slider's geometry depend on its parent's size?
VEXI_PRIVATE int _vexiAnchored(const VEXIslider *slider)
{
    return slider->win_x < 0 || slider->win_y < 0 || slider->win_w < 0 ||
           slider->win_h < 0;
}

/* X sizes are 16-bit and must not be 0 (freeglut ends the program on a
   zero size), positions are 16-bit signed: what GLUT is given. */
VEXI_PRIVATE int _vexiWindowSize(int size)
{
    if (size < 1)
        return 1;
    if (size > 32767)
        return 32767;
    return size;
}

VEXI_PRIVATE int _vexiWindowPosition(int pos)
{
    if (pos < -32768)
        return -32768;
    if (pos > 32767)
        return 32767;
    return pos;
}

/* One unit per pixel, origin at the bottom-left corner, y up, in the
   current (the slider's) context. The 3/8 shift puts integer coordinates
   inside their pixel, so a line at y = 0 lights row 0 and a rectangle
   from 3 to w - 3 fills columns 3 to w - 4, on every conformant
   rasterizer. */
VEXI_PRIVATE void _vexiPixelSystem(int w, int h)
{
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, w, 0, h);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.375f, 0.375f, 0.0f);
}

// The highlight after a move, with the interaction below.
VEXI_PRIVATE int _vexiRelight(VEXIslider *slider);

/* The slider's window moved from x0, y0 to x, y in its parent: a still
   pointer moves the other way in it. */
VEXI_PRIVATE void _vexiWindowMoved(VEXIslider *slider, int x0, int y0, int x,
                                   int y)
{
    long long dx = VEXI_CAST(long long, x) - x0;
    long long dy = VEXI_CAST(long long, y) - y0;
    slider->pointer_x = _vexiInt(slider->pointer_x - dx);
    slider->pointer_y = _vexiInt(slider->pointer_y - dy);
}

/* Lays a slider out in a parent of pw x ph px: GLUT is told only what
   changed, and then the slider's sub-window is current. The knob keeps
   its place at an unchanged length. */
VEXI_PRIVATE void _vexiLayout(VEXIslider *slider, int pw, int ph)
{
    int x, y, w, h;
    _vexiResolve(slider, pw, ph, &x, &y, &w, &h);
    int moved = x != slider->x || y != slider->y || slider->misplaced;
    int sized = w != slider->w || h != slider->h;
    slider->parent_w = pw;
    slider->parent_h = ph;
    if (!moved && !sized)
        return;
    glutSetWindow(slider->window);
    if (moved) {
        glutPositionWindow(_vexiWindowPosition(x), _vexiWindowPosition(y));
        slider->misplaced = 0;
        _vexiWindowMoved(slider, _vexiWindowPosition(slider->x),
                         _vexiWindowPosition(slider->y), _vexiWindowPosition(x),
                         _vexiWindowPosition(y));
    }
    if (sized) {
        glutReshapeWindow(_vexiWindowSize(w), _vexiWindowSize(h));
        _vexiPixelSystem(w, h);
        slider->relaid = 1;
    }
    slider->x = x;
    slider->y = y;
    slider->w = w;
    slider->h = h;
    int length = slider->type ? h : w;
    if (length != slider->length) {
        slider->length = length;
        _vexiPlaceKnob(slider);
        _vexiCramped(slider);
    }
    if (_vexiRelight(slider))
        glutPostRedisplay();
    // Sliders on this one follow its new size (vexiReshape skips them).
    if (sized && slider->children > 0)
        for (VEXIslider *s = _vexiSliders; s; s = s->next)
            if (s->parent == slider->window)
                _vexiLayout(s, _vexiWindowSize(w), _vexiWindowSize(h));
}

/* Is window one the toolkit knows to be live: the current window, a
   slider's, or a slider's parent (a parent's destruction takes its
   sliders with it)? */
VEXI_PRIVATE int _vexiKnown(int window)
{
    VEXIwindow *w = _vexiFind(window);
    return window == glutGetWindow() || (w && (w->slider || w->below > 0));
}

/* GLUT makes every window with the settings the program gave last: its
   display mode, whether a window shares the current context, direct
   rendering, the context's version, flags and profile. A slider's window
   is the toolkit's own whatever the program set: double-buffered RGBA
   with no other buffer (no depth, stencil, accumulation, alpha or
   multisample: the same pixels and memory in every program), a context
   of its own, direct where it can be, and a version 1.0 request with no
   flags or profile, which gives a context the fixed-function drawing
   works in. GLUT can be asked for each setting; each is put back as the
   program had it, for its later windows. */
typedef struct VEXIsettings VEXIsettings;
struct VEXIsettings {
    int mode;          // GLUT_INIT_DISPLAY_MODE
    int context;       // GLUT_RENDERING_CONTEXT
    int direct;        // GLUT_DIRECT_RENDERING
    int major, minor;  // GLUT_INIT_MAJOR_VERSION, _MINOR_VERSION
    int flags;         // GLUT_INIT_FLAGS
    int profile;       // GLUT_INIT_PROFILE
};

VEXI_PRIVATE const VEXIsettings _vexiOwnSettings = {GLUT_RGBA | GLUT_DOUBLE,
                                                    GLUT_CREATE_NEW_CONTEXT,
                                                    GLUT_TRY_DIRECT_CONTEXT,
                                                    1,
                                                    0,
                                                    0,
                                                    0};

VEXI_PRIVATE void _vexiReadSettings(VEXIsettings *s)
{
    s->mode = glutGet(GLUT_INIT_DISPLAY_MODE);
    s->context = glutGet(GLUT_RENDERING_CONTEXT);
    s->direct = glutGet(GLUT_DIRECT_RENDERING);
    s->major = glutGet(GLUT_INIT_MAJOR_VERSION);
    s->minor = glutGet(GLUT_INIT_MINOR_VERSION);
    s->flags = glutGet(GLUT_INIT_FLAGS);
    s->profile = glutGet(GLUT_INIT_PROFILE);
}

// Gives GLUT the settings want where they differ from those it has now.
VEXI_PRIVATE void _vexiUseSettings(const VEXIsettings *want,
                                   const VEXIsettings *now)
{
    if (want->mode != now->mode)
        glutInitDisplayMode(VEXI_CAST(unsigned int, want->mode));
    if (want->context != now->context)
        glutSetOption(GLUT_RENDERING_CONTEXT, want->context);
    if (want->direct != now->direct)
        glutSetOption(GLUT_DIRECT_RENDERING, want->direct);
    if (want->major != now->major || want->minor != now->minor)
        glutInitContextVersion(want->major, want->minor);
    if (want->flags != now->flags)
        glutInitContextFlags(want->flags);
    if (want->profile != now->profile)
        glutInitContextProfile(want->profile);
}

/* A sub-window of parent made with the toolkit's own settings, current
   (as GLUT leaves a new window), or 0 if GLUT refuses the parent; the
   program's settings are as they were. */
VEXI_PRIVATE int _vexiOwnSubWindow(int parent, int x, int y, int width,
                                   int height)
{
    VEXIsettings program;
    _vexiReadSettings(&program);
    _vexiUseSettings(&_vexiOwnSettings, &program);
    int window = glutCreateSubWindow(parent, x, y, width, height);
    _vexiUseSettings(&program, &_vexiOwnSettings);
    return window;
}

/* window and the windows above it in GLUT's tree, parent next: asked of
   GLUT, or taken from the record of a slider on the way. *count of them,
   in memory the caller frees. The current window is as on entry. */
VEXI_PRIVATE int *_vexiLineage(int window, int *count)
{
    int entry = glutGetWindow();
    int n = 0, size = 4;
    int *line = VEXI_CAST(int *, malloc(VEXI_CAST(size_t, size) * sizeof(int)));
    if (!line)
        _vexiOutOfMemory();
    for (int w = window; w > 0;) {
        VEXIslider *slider = _vexiIndexed(w);
        int more = slider ? slider->depth : 0;
        if (n + 1 + more > size) {
            while (n + 1 + more > size)
                size *= 2;
            int *grown = VEXI_CAST(
                int *, realloc(line, VEXI_CAST(size_t, size) * sizeof *grown));
            if (!grown)
                _vexiOutOfMemory();
            line = grown;
        }
        line[n++] = w;
        if (slider) {
            for (int i = 0; i < more; i++)
                line[n++] = slider->above[i];
            break;
        }
        if (glutGetWindow() != w)
            glutSetWindow(w);
        w = glutGet(GLUT_WINDOW_PARENT);
    }
    if (entry && glutGetWindow() != entry)
        glutSetWindow(entry);
    *count = n;
    return line;
}

// Defined with the windows that go, below.
VEXI_PRIVATE int _vexiGoingAbove(int window);
VEXI_PRIVATE int _vexiWalkGoing(int from);
VEXI_PRIVATE void _vexiNothing(void);

/* Is window live and not going (nor below a window going), so that the
   toolkit may make windows on it and keep things for it? GLUT cannot be
   asked whether a window id is live, and choosing one that is not makes
   freeglut print a warning. A sub-window of a dead window fails quietly,
   though: so a window the toolkit cannot vouch for is tried with a 1 x 1
   sub-window, destroyed at once, unless it turns out to be below a window
   going, with which it then goes (GLUT would destroy it twice), drawing
   nothing meanwhile. 1 with window current; 0 with the current window as
   on entry (with none on entry, the 1 x 1 window that goes may be). */
VEXI_PRIVATE int _vexiAlive(int window)
{
    int entry = glutGetWindow();
    if (window < 1 || _vexiGoingAbove(window))
        return 0;
    if (!_vexiKnown(window)) {
        int probe = _vexiOwnSubWindow(window, 0, 0, 1, 1);
        if (!probe)
            return 0;
        if (_vexiGoingCount && _vexiWalkGoing(window)) {
            glutSetWindow(probe);
            glutDisplayFunc(_vexiNothing);
            if (entry)
                glutSetWindow(entry);
            return 0;
        }
        (glutDestroyWindow)(probe);
        _vexiAddGoing(probe, 0);
    } else if (_vexiGoingCount && window == entry && _vexiWalkGoing(window)) {
        glutSetWindow(entry);
        return 0;
    }
    if (glutGetWindow() != window)
        glutSetWindow(window);
    return 1;
}

/* _vexiAlive, or a line on standard error for caller: 1 with window
   current, 0 with the current window unchanged. */
VEXI_PRIVATE int _vexiTry(int window, const char *caller)
{
    if (_vexiAlive(window))
        return 1;
    fprintf(stderr, "vexi: %s(%d): no such window\n", caller, window);
    return 0;
}

VEXI_PRIVATE void _vexiDisplay(void);
VEXI_PRIVATE void _vexiSubReshape(int width, int height);
VEXI_PRIVATE void _vexiSubPosition(int x, int y);
VEXI_PRIVATE void _vexiMouse(int button, int state, int x, int y);
VEXI_PRIVATE void _vexiMotion(int x, int y);
VEXI_PRIVATE void _vexiPassive(int x, int y);
VEXI_PRIVATE void _vexiEntry(int state);
VEXI_PRIVATE void _vexiStatus(int state);
VEXI_PRIVATE void _vexiClose(void);
VEXI_PRIVATE void _vexiKeyboard(unsigned char key, int x, int y);
VEXI_PRIVATE void _vexiSpecial(int key, int x, int y);
VEXI_PRIVATE void _vexiKeyboardUp(unsigned char key, int x, int y);
VEXI_PRIVATE void _vexiSpecialUp(int key, int x, int y);

VEXI_PRIVATE int _vexiCreate(const char *caller, int type, int parent, int x,
                             int y, int width, int height, double percent,
                             void (*update)(double))
{
    if (!_vexiTry(parent, caller))
        return 0;
    VEXIslider *slider = VEXI_CAST(VEXIslider *, malloc(sizeof *slider));
    if (!slider)
        _vexiOutOfMemory();
    slider->type = type;
    slider->parent = parent;
    slider->win_x = x;
    slider->win_y = y;
    slider->win_w = width;
    slider->win_h = height;
    slider->update = update;
    slider->lit = 0;
    slider->drawn_lit = 0;
    slider->pointer_x = -2147483647 - 1;  // not seen yet: off every pixel
    slider->pointer_y = -2147483647 - 1;
    slider->pointer_in = 0;
    slider->relaid = 0;
    slider->misplaced = 0;
    slider->keys = 0;
    slider->label[0] = '\0';
    slider->steps = 0;
    slider->cramped = 0;
    slider->enabled = 1;
    slider->pressed = NULL;
    slider->released = NULL;

    slider->children = 0;
    /* A slider's size is what the toolkit last gave GLUT, which applies
       it only later; any other window's is asked of GLUT. */
    VEXIslider *holder = _vexiIndexed(parent);
    if (holder) {
        holder->children++;
        slider->parent_w = _vexiWindowSize(holder->w);
        slider->parent_h = _vexiWindowSize(holder->h);
    } else {
        slider->parent_w = glutGet(GLUT_WINDOW_WIDTH);
        slider->parent_h = glutGet(GLUT_WINDOW_HEIGHT);
    }
    slider->above = _vexiLineage(parent, &slider->depth);
    _vexiResolve(slider, slider->parent_w, slider->parent_h, &slider->x,
                 &slider->y, &slider->w, &slider->h);
    slider->length = type ? slider->h : slider->w;
    slider->fraction = _vexiClampFraction(percent);
    slider->told_knob = 0;
    slider->told_length = -1;
    _vexiPlaceKnob(slider);

    // Keys over the slider repeat as over its parent, which holds it.
    int ignoreRepeat = glutDeviceGet(GLUT_DEVICE_IGNORE_KEY_REPEAT);
    // GLUT makes the new sub-window current.
    slider->window = _vexiOwnSubWindow(
        parent, _vexiWindowPosition(slider->x), _vexiWindowPosition(slider->y),
        _vexiWindowSize(slider->w), _vexiWindowSize(slider->h));
    _vexiRegister(slider);
    glutDisplayFunc(_vexiDisplay);
    glutReshapeFunc(_vexiSubReshape);
    glutPositionFunc(_vexiSubPosition);
    glutMouseFunc(_vexiMouse);
    glutMotionFunc(_vexiMotion);
    glutPassiveMotionFunc(_vexiPassive);
    glutEntryFunc(_vexiEntry);
    glutWindowStatusFunc(_vexiStatus);
    glutCloseFunc(_vexiClose);
    glutKeyboardFunc(_vexiKeyboard);
    glutSpecialFunc(_vexiSpecial);
    glutKeyboardUpFunc(_vexiKeyboardUp);
    glutSpecialUpFunc(_vexiSpecialUp);
    if (ignoreRepeat)
        (glutIgnoreKeyRepeat)(ignoreRepeat);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    _vexiPixelSystem(slider->w, slider->h);
    glutSetWindow(parent);
    return slider->window;
}

VEXI_API int vexiVerticalSlider(int parent, int x, int y, int width, int height,
                                double percent, void (*update)(double))
{
    return _vexiCreate("vexiVerticalSlider", 1, parent, x, y, width, height,
                       percent, update);
}

VEXI_API int vexiHorizontalSlider(int parent, int x, int y, int width,
                                  int height, double percent,
                                  void (*update)(double))
{
    return _vexiCreate("vexiHorizontalSlider", 0, parent, x, y, width, height,
                       percent, update);
}

VEXI_API void vexiReshape(int width, int height)
{
    int entry = glutGetWindow();
    int resized = 0;  // the current window holds sliders and changed size
    int asked = 0;    // parent whose size pw x ph is, 0 none yet
    int pw = 0, ph = 0;
    for (VEXIslider *s = _vexiSliders; s; s = s->next) {
        if (_vexiIndexed(s->parent))
            continue;  // on another slider: laid out with it
        if (s->parent == entry) {
            resized |= s->parent_w != width || s->parent_h != height;
            _vexiLayout(s, width, height);
            continue;
        }
        if (!_vexiAnchored(s))
            continue;
        if (s->parent != asked) {
            glutSetWindow(s->parent);
            pw = glutGet(GLUT_WINDOW_WIDTH);
            ph = glutGet(GLUT_WINDOW_HEIGHT);
            asked = s->parent;
        }
        _vexiLayout(s, pw, ph);
    }
    if (entry && glutGetWindow() != entry)
        glutSetWindow(entry);
    /* The toolkit makes the parent current between its frames, and a
       software renderer reads a window's size when its context is made
       current after a swap, then not again until the next swap: the
       parent's next frame would be drawn at its old size. A swap here
       shows the last frame once more and has the size read anew. */
    if (resized)
        glutSwapBuffers();
}

VEXI_API int vexiSetFraction(int slider, double fraction)
{
    VEXIslider *s = _vexiIndexed(slider);
    if (!s) {
        fprintf(stderr, "vexi: vexiSetFraction(%d): no such slider\n", slider);
        return 0;
    }
    s->fraction = _vexiStepFraction(s, _vexiClampFraction(fraction));
    s->told_length = -1;
    /* A pixel's fraction, told or rounded to a float, keeps that pixel. A
       stop's is the pixel creation gives it: on a slider too long for a
       float to tell pixels apart, a stop may be the float of the next
       pixel's fraction. */
    int pixel = s->steps > 0 ? -1 : _vexiPixelOf(s, s->fraction);
    if (pixel >= 0) {
        s->told_knob = pixel;
        s->told_length = s->length;
    }
    int knob = s->knob;
    _vexiPlaceKnob(s);
    if (_vexiRelight(s) || s->knob != knob)
        glutPostWindowRedisplay(s->window);
    return 1;
}

VEXI_API double vexiGetFraction(int slider)
{
    VEXIslider *s = _vexiIndexed(slider);
    if (!s) {
        fprintf(stderr, "vexi: vexiGetFraction(%d): no such slider\n", slider);
        return -1.0;
    }
    return s->fraction;
}

/* GLUT cannot be asked for a window's callbacks, so the keyboard
   callbacks a client names through vexiKeyboardFuncs are kept here, one
   entry per window, for the sliders it holds. */
typedef struct VEXIkeys VEXIkeys;
struct VEXIkeys {
    int window;
    void (*keyboard)(unsigned char, int, int);
    void (*special)(int, int, int);
    void (*keyboardUp)(unsigned char, int, int);
    void (*specialUp)(int, int, int);
    VEXIkeys *next;
    int *above;  // the windows above window in GLUT's tree, parent first:
    int depth;   // depth of them
};

VEXI_PRIVATE VEXIkeys *_vexiKeys = NULL;

// The keyboard callbacks registered on a window given vexiKeyboardFuncs,
// with the keys below.
VEXI_PRIVATE void _vexiHolderKeyboard(unsigned char key, int x, int y);
VEXI_PRIVATE void _vexiHolderSpecial(int key, int x, int y);
VEXI_PRIVATE void _vexiHolderKeyboardUp(unsigned char key, int x, int y);
VEXI_PRIVATE void _vexiHolderSpecialUp(int key, int x, int y);

VEXI_PRIVATE VEXIkeys *_vexiKeysOf(int window)
{
    for (VEXIkeys *k = _vexiKeys; k; k = k->next)
        if (k->window == window)
            return k;
    return NULL;
}

VEXI_API int vexiKeyboardFuncs(int window,
                               void (*keyboard)(unsigned char, int, int),
                               void (*special)(int, int, int),
                               void (*keyboardUp)(unsigned char, int, int),
                               void (*specialUp)(int, int, int))
{
    int entry = glutGetWindow();
    if (!_vexiTry(window, "vexiKeyboardFuncs"))
        return 0;
    VEXIkeys *k = _vexiKeysOf(window);
    if (!k) {
        k = VEXI_CAST(VEXIkeys *, malloc(sizeof *k));
        if (!k)
            _vexiOutOfMemory();
        k->window = window;
        int n = 0;
        k->above = _vexiLineage(window, &n);
        for (int i = 1; i < n; i++)
            k->above[i - 1] = k->above[i];
        k->depth = n - 1;
        k->next = _vexiKeys;
        _vexiKeys = k;
    }
    k->keyboard = keyboard;
    k->special = special;
    k->keyboardUp = keyboardUp;
    k->specialUp = specialUp;
    // Presses and releases alike, so that each release follows its press.
    int plain = keyboard || keyboardUp, specials = special || specialUp;
    glutKeyboardFunc(plain ? _vexiHolderKeyboard : NULL);
    glutSpecialFunc(specials ? _vexiHolderSpecial : NULL);
    glutKeyboardUpFunc(plain ? _vexiHolderKeyboardUp : NULL);
    glutSpecialUpFunc(specials ? _vexiHolderSpecialUp : NULL);
    if (entry && entry != window)
        glutSetWindow(entry);
    return 1;
}

VEXI_API void vexiIgnoreKeyRepeat(int ignore)
{
    int window = glutGetWindow();
    (glutIgnoreKeyRepeat)(ignore);
    /* freeglut decides a repeat by the setting of the window a key is
       typed over: each slider takes that of the window holding it. */
    for (VEXIslider *s = _vexiSliders; s; s = s->next) {
        for (VEXIslider *in = s; in; in = _vexiIndexed(in->parent)) {
            if (in->parent != window)
                continue;
            glutSetWindow(s->window);
            (glutIgnoreKeyRepeat)(ignore);
            break;
        }
    }
    if (window && glutGetWindow() != window)
        glutSetWindow(window);
}

VEXI_API int vexiSliderKeys(int slider, int on)
{
    VEXIslider *s = _vexiIndexed(slider);
    if (!s) {
        fprintf(stderr, "vexi: vexiSliderKeys(%d): no such slider\n", slider);
        return 0;
    }
    s->keys = on != 0;
    return 1;
}

VEXI_API int vexiSetLabel(int slider, const char *text)
{
    VEXIslider *s = _vexiIndexed(slider);
    if (!s) {
        fprintf(stderr, "vexi: vexiSetLabel(%d): no such slider\n", slider);
        return 0;
    }
    if (!text)
        text = "";
    /* Copies the bytes kept, comparing each with the one it replaces: the
       old text differs if a byte or its end does. */
    int same = 1;
    size_t n = 0;
    for (; n < sizeof s->label - 1 && text[n]; n++) {
        same &= s->label[n] == text[n];
        s->label[n] = text[n];
    }
    same &= s->label[n] == '\0';
    s->label[n] = '\0';
    if (same)
        return 1;  // nothing to draw
    glutPostWindowRedisplay(s->window);
    return 1;
}

VEXI_API int vexiSetSteps(int slider, int steps)
{
    VEXIslider *s = _vexiIndexed(slider);
    if (!s) {
        fprintf(stderr, "vexi: vexiSetSteps(%d): no such slider\n", slider);
        return 0;
    }
    if (steps < 0)
        steps = 0;
    if (steps == s->steps)
        return 1;
    s->steps = steps;
    s->cramped = 0;
    if (!steps)
        return 1;
    s->fraction = _vexiStepFraction(s, s->fraction);
    s->told_length = -1;
    int knob = s->knob;
    _vexiPlaceKnob(s);
    if (_vexiRelight(s) || s->knob != knob)
        glutPostWindowRedisplay(s->window);
    _vexiCramped(s);
    return 1;
}

// ---- drawing ----

/* The shades, as bytes (red, green); blue equals green in every one. GL
   takes a byte b as exactly b / 255 and stores it in an 8-bit buffer as
   b whichever of a rasterizer's paths fills the pixel; a float colour
   halfway between two bytes (0.5 is 127.5 / 255) may round either way,
   and llvmpipe's paths differ there. */
enum {
    _vexiDarkEdge,    // outermost strip of a dark bevel side
    _vexiLightEdge,   // outermost strip of a light bevel side
    _vexiRaisedFace,  // the knob's face
    _vexiSunkenFace,  // the trough's face
    _vexiGripLight,   // light line of a groove
    _vexiGripDark,    // dark line of a groove
    _vexiLabelDark,   // the label where the knob covers it (on the trough
                      // it takes the light grip shade)
    _vexiDimTarget,   // a disabled slider's shades lie halfway toward it
    _vexiShadeCount
};
VEXI_PRIVATE const unsigned char _vexiShade[_vexiShadeCount][2] = {
    {70, 51},    // dark edge; each strip inward 17 lighter
    {223, 204},  // light edge; each strip inward 17 darker
    {147, 128},  // knob face
    {121, 76},   // trough face
    {249, 230},  // grip, light
    {45, 26},    // grip, dark
    {19, 0},     // label on the knob
    {184, 168},  // a light grey, the disabled slider's middle
};
#define VEXI_RAMP 17  // shade step from one bevel strip to the next
#define VEXI_LIT 38   // added to a lit knob's face and dark strips

/* Channel c (0 red, 1 green and blue) of a shade lifted by lift, as a
   byte. dim: the slider is disabled, and every shade of it keeps half its
   distance from _vexiDimTarget's (rounded toward that): the same pieces,
   less contrast. */
VEXI_PRIVATE int _vexiShadeByte(int shade, int c, int lift, int dim)
{
    int b = _vexiShade[shade][c] + lift;
    if (!dim)
        return b;
    int middle = _vexiShade[_vexiDimTarget][c];
    return middle + (b - middle) / 2;
}

VEXI_PRIVATE int _vexiDimmed = 0;  // the slider being drawn is disabled

VEXI_PRIVATE void _vexiColour(int shade, int lift)
{
    glColor3ub(VEXI_CAST(GLubyte, _vexiShadeByte(shade, 0, lift, _vexiDimmed)),
               VEXI_CAST(GLubyte, _vexiShadeByte(shade, 1, lift, _vexiDimmed)),
               VEXI_CAST(GLubyte, _vexiShadeByte(shade, 1, lift, _vexiDimmed)));
}

VEXI_PRIVATE void _vexiVertex(long long x, long long y)
{
    glVertex2f(VEXI_CAST(float, x), VEXI_CAST(float, y));
}

/* A filled rectangle over columns x0 to x1 - 1 and rows y0 to y1 - 1
   (px, bottom-up; corners in either order): four vertices of a GL_QUADS
   primitive the caller has begun. */
VEXI_PRIVATE void _vexiQuad(long long x0, long long y0, long long x1,
                            long long y1)
{
    _vexiVertex(x0, y0);
    _vexiVertex(x1, y0);
    _vexiVertex(x1, y1);
    _vexiVertex(x0, y1);
}

/* The pixels a one-pixel line from (x0, y0) to (x1, y1), along x or
   along y, would light: its first pixel and each one after it up to, not
   including, its last (so run backwards, from the one past its last to
   its first), none if the ends meet; as a rectangle of the caller's
   GL_QUADS primitive. A software rasterizer fills rectangles of one
   colour about three times as fast as it draws lines. */
VEXI_PRIVATE void _vexiStrip(long long x0, long long y0, long long x1,
                             long long y1)
{
    if (x0 == x1 && y0 == y1)
        return;
    if (x0 > x1)
        x0++, x1++;
    if (y0 > y1)
        y0++, y1++;
    _vexiQuad(x0, y0, x0 == x1 ? x0 + 1 : x1, y0 == y1 ? y0 + 1 : y1);
}

/* Bevelled rectangle over x..x+width, y..y+height (px, bottom-up): three
   one-pixel strips along the bottom and right, three along the left and
   top, then the face unless face is 0. Raised is light top-left and dark
   bottom-right, sunken the reverse. lit lightens the bottom-right strips
   and the face. Rectangles of the caller's GL_QUADS primitive. */
VEXI_PRIVATE void _vexiEmboss(int raised, int lit, int x, int y, int width,
                              int height, int face)
{
    long long x0 = x, y0 = y, x1 = x0 + width, y1 = y0 + height;
    int lift = lit ? VEXI_LIT : 0;
    for (int i = 0; i < _vexiBevel; i++) {
        if (raised)
            _vexiColour(_vexiDarkEdge, i * VEXI_RAMP + lift);
        else
            _vexiColour(_vexiLightEdge, -(i * VEXI_RAMP + lift));
        _vexiStrip(x0 + i + 1, y0 + i, x1 - i - 1, y0 + i);
        _vexiStrip(x1 - i - 1, y0 + i, x1 - i - 1, y1 - i);
    }
    for (int i = 0; i < _vexiBevel; i++) {
        if (raised)
            _vexiColour(_vexiLightEdge, -i * VEXI_RAMP);
        else
            _vexiColour(_vexiDarkEdge, i * VEXI_RAMP);
        _vexiStrip(x0 + i, y0 + i, x0 + i, y1 - i - 1);
        _vexiStrip(x0 + i, y1 - i - 1, x1 - i - 1, y1 - i - 1);
    }
    if (!face)
        return;
    _vexiColour(raised ? _vexiRaisedFace : _vexiSunkenFace, lift);
    _vexiQuad(x0 + _vexiBevel, y0 + _vexiBevel, x1 - _vexiBevel,
              y1 - _vexiBevel);
}

/* Three grip lines across the knob at knob + first, + first + 3,
   + first + 6; across the slider from 5 to thickness - 5. Strips of the
   caller's GL_QUADS primitive. */
VEXI_PRIVATE void _vexiGrip(const VEXIslider *slider, int first, int thickness)
{
    long long k = slider->knob, t = thickness;
    for (int i = 0; i < 3; i++) {
        long long along = k + first + 3 * i;
        if (slider->type)
            _vexiStrip(_vexiGripInset, along, t - _vexiGripInset, along);
        else
            _vexiStrip(along, _vexiGripInset, along, t - _vexiGripInset);
    }
}

// The label's font and place, px.
enum {
    _vexiLabelCap = 8,    // height of the font's capitals and digits
    _vexiLabelLine = 11,  // baseline to baseline down a vertical slider
    _vexiLabelInset = 2,  // into the face, for a label that does not fit
    _vexiGlyphBase = 3,   // rows of a glyph's cell below its baseline
    _vexiRegular = 13     // thickness from which the knob has a face
};

/* GLUT's 10-pixel Helvetica as freeglut's glutBitmapCharacter draws it
   (GLUT_BITMAP_HELVETICA_10, the X font -adobe-helvetica-medium-r-normal
   --10-100-75-75-p-56-iso8859-1), every byte 0 to 255: the advance of
   each glyph, px (its cell's width too), and its pixels as rectangles,
   those of glyph c from _vexiGlyphFirst[c] up to _vexiGlyphFirst[c + 1].
   A rectangle is two bytes, x0 << 4 | (x1 - 1) and y0 << 4 | (y1 - 1):
   columns x0 to x1 - 1 and rows y0 to y1 - 1 of the cell, counted from
   its bottom-left corner, the baseline at row 3. Drawn as rectangles of
   the frame's own primitive, a label needs none of the bitmap machinery a
   software renderer prepares in every context that draws a glyph. */
VEXI_PRIVATE const unsigned char _vexiGlyphAdvance[256] = {
    3, 3, 3, 3, 3, 3, 3,  3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  3, 3, 3, 3, 3, 3, 3,
    3, 3, 3, 3, 3, 3, 3,  3, 3, 3, 4, 6, 6, 9, 8, 3, 4,  4, 4, 6, 3, 7, 3, 3,
    6, 6, 6, 6, 6, 6, 6,  6, 6, 6, 3, 3, 6, 5, 6, 6, 11, 7, 7, 8, 8, 7, 6, 8,
    8, 3, 5, 7, 6, 9, 8,  8, 7, 8, 7, 7, 5, 8, 7, 9, 7,  7, 7, 3, 3, 3, 6, 6,
    3, 5, 6, 5, 6, 5, 4,  6, 6, 2, 2, 5, 2, 8, 6, 6, 6,  6, 4, 5, 4, 5, 6, 8,
    6, 5, 5, 3, 3, 3, 7,  3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  3, 3, 3, 3, 3, 3, 3,
    3, 3, 3, 3, 3, 3, 3,  3, 3, 3, 3, 3, 3, 3, 3, 3, 3,  3, 6, 6, 5, 6, 3, 6,
    3, 9, 4, 6, 7, 4, 9,  3, 4, 6, 3, 3, 3, 5, 6, 3, 3,  3, 4, 6, 9, 9, 9, 6,
    7, 7, 7, 7, 7, 7, 10, 8, 7, 7, 7, 7, 3, 3, 3, 3, 8,  8, 8, 8, 8, 8, 8, 6,
    8, 8, 8, 8, 8, 7, 7,  5, 5, 5, 5, 5, 5, 5, 8, 5, 5,  5, 5, 5, 2, 2, 2, 2,
    6, 5, 6, 6, 6, 6, 6,  6, 6, 5, 5, 5, 5, 5, 6, 5,
};
VEXI_PRIVATE const unsigned short _vexiGlyphFirst[257] = {
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    2,    4,
    12,   23,   35,   45,   47,   52,   57,   62,   65,   67,   68,   69,
    72,   76,   79,   86,   93,   100,  106,  114,  119,  126,  134,  136,
    139,  144,  146,  151,  157,  174,  182,  189,  194,  200,  205,  209,
    217,  222,  223,  226,  234,  236,  245,  251,  255,  260,  267,  273,
    280,  282,  285,  292,  301,  310,  317,  324,  327,  330,  333,  338,
    339,  342,  349,  357,  362,  370,  377,  381,  390,  395,  397,  399,
    406,  407,  412,  417,  421,  429,  437,  441,  448,  452,  455,  460,
    467,  476,  482,  488,  493,  494,  499,  503,  503,  503,  503,  503,
    503,  503,  503,  503,  503,  503,  503,  503,  503,  503,  503,  503,
    503,  503,  503,  503,  503,  503,  503,  503,  503,  503,  503,  503,
    503,  503,  503,  503,  503,  503,  505,  513,  521,  529,  537,  539,
    553,  555,  566,  570,  580,  582,  583,  595,  596,  600,  604,  609,
    613,  615,  619,  624,  625,  627,  630,  635,  645,  657,  670,  683,
    689,  699,  709,  720,  732,  742,  753,  764,  771,  778,  785,  793,
    800,  803,  806,  810,  813,  821,  831,  837,  843,  850,  858,  864,
    873,  883,  888,  893,  899,  904,  913,  919,  925,  934,  943,  953,
    964,  973,  984,  994,  1001, 1010, 1019, 1029, 1038, 1040, 1043, 1046,
    1048, 1057, 1064, 1070, 1076, 1083, 1091, 1097, 1100, 1109, 1114, 1119,
    1125, 1130, 1138, 1146, 1154,
};
VEXI_PRIVATE const unsigned char _vexiGlyphRect[1154][2] = {
    {0x11, 0x33}, {0x11, 0x5a}, {0x11, 0x9a}, {0x33, 0x9a}, {0x11, 0x34},
    {0x33, 0x34}, {0x04, 0x55}, {0x22, 0x66}, {0x44, 0x66}, {0x15, 0x77},
    {0x22, 0x89}, {0x44, 0x89}, {0x22, 0x22}, {0x13, 0x33}, {0x00, 0x44},
    {0x22, 0x45}, {0x44, 0x45}, {0x13, 0x66}, {0x00, 0x78}, {0x22, 0x78},
    {0x44, 0x88}, {0x13, 0x99}, {0x22, 0xaa}, {0x22, 0x34}, {0x56, 0x33},
    {0x44, 0x44}, {0x77, 0x44}, {0x33, 0x56}, {0x56, 0x55}, {0x44, 0x78},
    {0x12, 0x88}, {0x00, 0x99}, {0x33, 0x99}, {0x55, 0x9a}, {0x12, 0xaa},
    {0x23, 0x33}, {0x66, 0x33}, {0x11, 0x46}, {0x45, 0x45}, {0x33, 0x66},
    {0x66, 0x66}, {0x23, 0x77}, {0x22, 0x89}, {0x44, 0x89}, {0x33, 0xaa},
    {0x11, 0x88}, {0x22, 0x9a}, {0x22, 0x11}, {0x11, 0x23}, {0x00, 0x47},
    {0x11, 0x89}, {0x22, 0xaa}, {0x11, 0x11}, {0x22, 0x23}, {0x33, 0x47},
    {0x22, 0x89}, {0x11, 0xaa}, {0x00, 0x88}, {0x22, 0x88}, {0x11, 0x99},
    {0x00, 0xaa}, {0x22, 0xaa}, {0x22, 0x45}, {0x04, 0x66}, {0x22, 0x78},
    {0x00, 0x11}, {0x11, 0x23}, {0x15, 0x66}, {0x11, 0x33}, {0x00, 0x34},
    {0x11, 0x58}, {0x22, 0x9a}, {0x13, 0x33}, {0x00, 0x49}, {0x44, 0x49},
    {0x13, 0xaa}, {0x22, 0x38}, {0x12, 0x99}, {0x22, 0xaa}, {0x04, 0x33},
    {0x00, 0x44}, {0x11, 0x55}, {0x23, 0x66}, {0x44, 0x79}, {0x00, 0x99},
    {0x13, 0xaa}, {0x13, 0x33}, {0x00, 0x44}, {0x44, 0x46}, {0x23, 0x77},
    {0x44, 0x89}, {0x00, 0x99}, {0x13, 0xaa}, {0x33, 0x34}, {0x04, 0x55},
    {0x00, 0x66}, {0x33, 0x68}, {0x11, 0x78}, {0x23, 0x99}, {0x33, 0xaa},
    {0x13, 0x33}, {0x00, 0x44}, {0x44, 0x46}, {0x03, 0x77}, {0x00, 0x89},
    {0x04, 0xaa}, {0x13, 0x33}, {0x00, 0x45}, {0x44, 0x46}, {0x01, 0x66},
    {0x00, 0x79}, {0x23, 0x77}, {0x44, 0x99}, {0x13, 0xaa}, {0x11, 0x34},
    {0x22, 0x56}, {0x33, 0x78}, {0x44, 0x99}, {0x04, 0xaa}, {0x13, 0x33},
    {0x00, 0x46}, {0x44, 0x46}, {0x13, 0x77}, {0x00, 0x89}, {0x44, 0x89},
    {0x13, 0xaa}, {0x13, 0x33}, {0x00, 0x44}, {0x44, 0x46}, {0x12, 0x66},
    {0x00, 0x79}, {0x34, 0x77}, {0x44, 0x89}, {0x13, 0xaa}, {0x11, 0x33},
    {0x11, 0x88}, {0x00, 0x11}, {0x11, 0x23}, {0x11, 0x88}, {0x33, 0x44},
    {0x22, 0x55}, {0x11, 0x66}, {0x22, 0x77}, {0x33, 0x88}, {0x03, 0x55},
    {0x03, 0x77}, {0x11, 0x44}, {0x22, 0x55}, {0x33, 0x66}, {0x22, 0x77},
    {0x11, 0x88}, {0x22, 0x33}, {0x22, 0x56}, {0x33, 0x77}, {0x44, 0x89},
    {0x11, 0x99}, {0x23, 0xaa}, {0x26, 0x11}, {0x11, 0x22}, {0x00, 0x37},
    {0x34, 0x33}, {0x67, 0x33}, {0x22, 0x46}, {0x55, 0x45}, {0x88, 0x45},
    {0x66, 0x67}, {0x99, 0x68}, {0x33, 0x77}, {0x11, 0x88}, {0x45, 0x88},
    {0x77, 0x88}, {0x22, 0x99}, {0x88, 0x99}, {0x37, 0xaa}, {0x00, 0x34},
    {0x66, 0x34}, {0x15, 0x55}, {0x11, 0x66}, {0x55, 0x66}, {0x22, 0x78},
    {0x44, 0x78}, {0x33, 0x9a}, {0x14, 0x33}, {0x11, 0x46}, {0x55, 0x46},
    {0x14, 0x77}, {0x11, 0x89}, {0x55, 0x89}, {0x14, 0xaa}, {0x25, 0x33},
    {0x11, 0x49}, {0x66, 0x44}, {0x66, 0x99}, {0x25, 0xaa}, {0x14, 0x33},
    {0x11, 0x49}, {0x55, 0x44}, {0x66, 0x58}, {0x55, 0x99}, {0x14, 0xaa},
    {0x15, 0x33}, {0x11, 0x46}, {0x15, 0x77}, {0x11, 0x89}, {0x15, 0xaa},
    {0x11, 0x36}, {0x14, 0x77}, {0x11, 0x89}, {0x15, 0xaa}, {0x24, 0x33},
    {0x66, 0x33}, {0x11, 0x49}, {0x56, 0x44}, {0x66, 0x55}, {0x56, 0x66},
    {0x66, 0x99}, {0x25, 0xaa}, {0x11, 0x36}, {0x66, 0x36}, {0x16, 0x77},
    {0x11, 0x8a}, {0x66, 0x8a}, {0x11, 0x3a}, {0x12, 0x33}, {0x00, 0x44},
    {0x33, 0x4a}, {0x11, 0x36}, {0x55, 0x34}, {0x44, 0x56}, {0x13, 0x77},
    {0x11, 0x8a}, {0x33, 0x88}, {0x44, 0x99}, {0x55, 0xaa}, {0x14, 0x33},
    {0x11, 0x4a}, {0x11, 0x37}, {0x44, 0x35}, {0x77, 0x37}, {0x33, 0x67},
    {0x55, 0x67}, {0x12, 0x89}, {0x67, 0x89}, {0x11, 0xaa}, {0x77, 0xaa},
    {0x11, 0x38}, {0x56, 0x34}, {0x44, 0x56}, {0x66, 0x5a}, {0x33, 0x78},
    {0x12, 0x9a}, {0x25, 0x33}, {0x11, 0x49}, {0x66, 0x49}, {0x25, 0xaa},
    {0x11, 0x36}, {0x14, 0x77}, {0x11, 0x89}, {0x55, 0x89}, {0x14, 0xaa},
    {0x77, 0x22}, {0x26, 0x33}, {0x11, 0x49}, {0x56, 0x44}, {0x44, 0x55},
    {0x66, 0x59}, {0x25, 0xaa}, {0x11, 0x36}, {0x55, 0x36}, {0x14, 0x77},
    {0x11, 0x89}, {0x55, 0x89}, {0x14, 0xaa}, {0x24, 0x33}, {0x11, 0x45},
    {0x55, 0x46}, {0x24, 0x77}, {0x11, 0x89}, {0x55, 0x99}, {0x24, 0xaa},
    {0x22, 0x39}, {0x04, 0xaa}, {0x25, 0x33}, {0x11, 0x4a}, {0x66, 0x4a},
    {0x33, 0x33}, {0x22, 0x45}, {0x44, 0x45}, {0x11, 0x68}, {0x55, 0x68},
    {0x00, 0x9a}, {0x66, 0x9a}, {0x22, 0x35}, {0x66, 0x35}, {0x11, 0x68},
    {0x33, 0x66}, {0x55, 0x66}, {0x77, 0x68}, {0x44, 0x7a}, {0x00, 0x9a},
    {0x88, 0x9a}, {0x11, 0x34}, {0x55, 0x34}, {0x22, 0x56}, {0x44, 0x56},
    {0x33, 0x77}, {0x22, 0x88}, {0x44, 0x88}, {0x11, 0x9a}, {0x55, 0x9a},
    {0x33, 0x35}, {0x22, 0x67}, {0x44, 0x67}, {0x11, 0x89}, {0x55, 0x89},
    {0x00, 0xaa}, {0x66, 0xaa}, {0x15, 0x33}, {0x11, 0x44}, {0x22, 0x55},
    {0x33, 0x67}, {0x44, 0x88}, {0x55, 0x99}, {0x15, 0xaa}, {0x12, 0x11},
    {0x11, 0x29}, {0x12, 0xaa}, {0x22, 0x34}, {0x11, 0x58}, {0x00, 0x9a},
    {0x01, 0x11}, {0x11, 0x29}, {0x01, 0xaa}, {0x00, 0x66}, {0x44, 0x66},
    {0x11, 0x78}, {0x33, 0x78}, {0x22, 0x9a}, {0x05, 0x11}, {0x22, 0x88},
    {0x11, 0x99}, {0x22, 0xaa}, {0x12, 0x33}, {0x44, 0x33}, {0x00, 0x45},
    {0x33, 0x45}, {0x13, 0x66}, {0x33, 0x77}, {0x02, 0x88}, {0x00, 0x33},
    {0x23, 0x33}, {0x01, 0x44}, {0x44, 0x47}, {0x00, 0x56}, {0x01, 0x77},
    {0x00, 0x8a}, {0x23, 0x88}, {0x12, 0x33}, {0x00, 0x47}, {0x33, 0x44},
    {0x33, 0x77}, {0x12, 0x88}, {0x12, 0x33}, {0x44, 0x33}, {0x00, 0x47},
    {0x34, 0x44}, {0x44, 0x56}, {0x34, 0x77}, {0x12, 0x88}, {0x44, 0x8a},
    {0x12, 0x33}, {0x00, 0x45}, {0x33, 0x44}, {0x03, 0x66}, {0x00, 0x77},
    {0x33, 0x77}, {0x12, 0x88}, {0x11, 0x37}, {0x02, 0x88}, {0x11, 0x99},
    {0x23, 0xaa}, {0x13, 0x11}, {0x44, 0x23}, {0x12, 0x33}, {0x00, 0x47},
    {0x34, 0x44}, {0x44, 0x56}, {0x34, 0x77}, {0x12, 0x88}, {0x44, 0x88},
    {0x00, 0x36}, {0x44, 0x37}, {0x01, 0x77}, {0x00, 0x8a}, {0x23, 0x88},
    {0x00, 0x38}, {0x00, 0xaa}, {0x00, 0x28}, {0x00, 0xaa}, {0x00, 0x35},
    {0x33, 0x34}, {0x22, 0x55}, {0x01, 0x66}, {0x00, 0x7a}, {0x22, 0x77},
    {0x33, 0x88}, {0x00, 0x3a}, {0x00, 0x37}, {0x33, 0x37}, {0x66, 0x37},
    {0x02, 0x88}, {0x45, 0x88}, {0x00, 0x36}, {0x44, 0x37}, {0x01, 0x77},
    {0x00, 0x88}, {0x23, 0x88}, {0x13, 0x33}, {0x00, 0x47}, {0x44, 0x47},
    {0x13, 0x88}, {0x00, 0x13}, {0x23, 0x33}, {0x01, 0x44}, {0x44, 0x47},
    {0x00, 0x56}, {0x01, 0x77}, {0x00, 0x88}, {0x23, 0x88}, {0x44, 0x13},
    {0x12, 0x33}, {0x00, 0x47}, {0x34, 0x44}, {0x44, 0x56}, {0x34, 0x77},
    {0x12, 0x88}, {0x44, 0x88}, {0x00, 0x36}, {0x01, 0x77}, {0x00, 0x88},
    {0x22, 0x88}, {0x12, 0x33}, {0x00, 0x44}, {0x33, 0x45}, {0x12, 0x66},
    {0x00, 0x77}, {0x33, 0x77}, {0x12, 0x88}, {0x12, 0x33}, {0x11, 0x47},
    {0x02, 0x88}, {0x11, 0x9a}, {0x13, 0x33}, {0x00, 0x48}, {0x33, 0x48},
    {0x22, 0x34}, {0x11, 0x56}, {0x33, 0x56}, {0x00, 0x78}, {0x44, 0x78},
    {0x22, 0x34}, {0x44, 0x34}, {0x11, 0x56}, {0x33, 0x58}, {0x55, 0x56},
    {0x00, 0x78}, {0x66, 0x78}, {0x00, 0x34}, {0x44, 0x34}, {0x11, 0x55},
    {0x33, 0x55}, {0x22, 0x66}, {0x11, 0x77}, {0x33, 0x77}, {0x00, 0x88},
    {0x44, 0x88}, {0x00, 0x11}, {0x11, 0x23}, {0x12, 0x44}, {0x00, 0x58},
    {0x22, 0x56}, {0x33, 0x78}, {0x03, 0x33}, {0x00, 0x44}, {0x11, 0x55},
    {0x22, 0x66}, {0x33, 0x77}, {0x03, 0x88}, {0x22, 0x11}, {0x11, 0x25},
    {0x00, 0x66}, {0x11, 0x79}, {0x22, 0xaa}, {0x11, 0x1a}, {0x00, 0x11},
    {0x11, 0x25}, {0x22, 0x66}, {0x11, 0x79}, {0x00, 0xaa}, {0x00, 0x66},
    {0x34, 0x66}, {0x12, 0x77}, {0x55, 0x77}, {0x11, 0x16}, {0x11, 0x88},
    {0x11, 0x22}, {0x13, 0x33}, {0x00, 0x47}, {0x22, 0x47}, {0x44, 0x44},
    {0x44, 0x77}, {0x13, 0x88}, {0x33, 0x99}, {0x00, 0x33}, {0x23, 0x33},
    {0x11, 0x46}, {0x44, 0x44}, {0x02, 0x77}, {0x11, 0x89}, {0x44, 0x99},
    {0x23, 0xaa}, {0x00, 0x44}, {0x33, 0x44}, {0x12, 0x55}, {0x00, 0x67},
    {0x33, 0x67}, {0x12, 0x88}, {0x00, 0x99}, {0x33, 0x99}, {0x22, 0x33},
    {0x04, 0x44}, {0x22, 0x55}, {0x04, 0x66}, {0x11, 0x78}, {0x33, 0x78},
    {0x00, 0x9a}, {0x44, 0x9a}, {0x11, 0x14}, {0x11, 0x7a}, {0x13, 0x11},
    {0x00, 0x22}, {0x44, 0x22}, {0x34, 0x33}, {0x13, 0x44}, {0x01, 0x55},
    {0x44, 0x55}, {0x00, 0x66}, {0x34, 0x66}, {0x13, 0x77}, {0x01, 0x88},
    {0x00, 0x99}, {0x44, 0x99}, {0x13, 0xaa}, {0x00, 0xaa}, {0x22, 0xaa},
    {0x35, 0x33}, {0x22, 0x44}, {0x66, 0x44}, {0x11, 0x57}, {0x45, 0x55},
    {0x77, 0x57}, {0x33, 0x66}, {0x45, 0x77}, {0x22, 0x88}, {0x66, 0x88},
    {0x35, 0x99}, {0x02, 0x66}, {0x00, 0x88}, {0x22, 0x89}, {0x02, 0xaa},
    {0x22, 0x33}, {0x44, 0x33}, {0x11, 0x44}, {0x33, 0x44}, {0x00, 0x55},
    {0x22, 0x55}, {0x11, 0x66}, {0x33, 0x66}, {0x22, 0x77}, {0x44, 0x77},
    {0x55, 0x56}, {0x15, 0x77}, {0x02, 0x66}, {0x35, 0x33}, {0x22, 0x44},
    {0x66, 0x44}, {0x11, 0x57}, {0x33, 0x55}, {0x55, 0x55}, {0x77, 0x57},
    {0x34, 0x66}, {0x35, 0x77}, {0x22, 0x88}, {0x66, 0x88}, {0x35, 0x99},
    {0x02, 0xaa}, {0x12, 0x66}, {0x00, 0x78}, {0x33, 0x78}, {0x12, 0x99},
    {0x04, 0x33}, {0x22, 0x56}, {0x04, 0x77}, {0x22, 0x89}, {0x02, 0x66},
    {0x11, 0x77}, {0x00, 0x88}, {0x22, 0x88}, {0x12, 0x99}, {0x01, 0x66},
    {0x22, 0x77}, {0x11, 0x88}, {0x02, 0x99}, {0x00, 0x99}, {0x11, 0xaa},
    {0x00, 0x12}, {0x03, 0x33}, {0x00, 0x48}, {0x33, 0x48}, {0x22, 0x15},
    {0x44, 0x19}, {0x12, 0x66}, {0x02, 0x79}, {0x15, 0xaa}, {0x01, 0x66},
    {0x01, 0x11}, {0x11, 0x22}, {0x11, 0x67}, {0x01, 0x88}, {0x11, 0x99},
    {0x02, 0x66}, {0x02, 0x88}, {0x00, 0x99}, {0x22, 0x99}, {0x02, 0xaa},
    {0x00, 0x33}, {0x22, 0x33}, {0x11, 0x44}, {0x33, 0x44}, {0x22, 0x55},
    {0x44, 0x55}, {0x11, 0x66}, {0x33, 0x66}, {0x00, 0x77}, {0x22, 0x77},
    {0x22, 0x33}, {0x77, 0x33}, {0x33, 0x45}, {0x58, 0x44}, {0x67, 0x55},
    {0x44, 0x67}, {0x77, 0x66}, {0x11, 0x78}, {0x55, 0x89}, {0x01, 0x99},
    {0x11, 0xaa}, {0x66, 0xaa}, {0x22, 0x33}, {0x57, 0x33}, {0x33, 0x45},
    {0x66, 0x44}, {0x55, 0x55}, {0x77, 0x55}, {0x44, 0x67}, {0x67, 0x66},
    {0x11, 0x78}, {0x55, 0x89}, {0x01, 0x99}, {0x11, 0xaa}, {0x66, 0xaa},
    {0x22, 0x33}, {0x77, 0x33}, {0x33, 0x45}, {0x58, 0x44}, {0x67, 0x55},
    {0x44, 0x67}, {0x77, 0x66}, {0x01, 0x77}, {0x22, 0x88}, {0x55, 0x89},
    {0x11, 0x99}, {0x02, 0xaa}, {0x66, 0xaa}, {0x23, 0x11}, {0x11, 0x23},
    {0x44, 0x22}, {0x22, 0x44}, {0x33, 0x56}, {0x33, 0x88}, {0x00, 0x34},
    {0x66, 0x34}, {0x15, 0x55}, {0x11, 0x66}, {0x55, 0x66}, {0x22, 0x78},
    {0x44, 0x78}, {0x33, 0x9a}, {0x33, 0xcc}, {0x22, 0xdd}, {0x00, 0x34},
    {0x66, 0x34}, {0x15, 0x55}, {0x11, 0x66}, {0x55, 0x66}, {0x22, 0x78},
    {0x44, 0x78}, {0x33, 0x9a}, {0x33, 0xcc}, {0x44, 0xdd}, {0x00, 0x34},
    {0x66, 0x34}, {0x15, 0x55}, {0x11, 0x66}, {0x55, 0x66}, {0x22, 0x78},
    {0x44, 0x78}, {0x33, 0x9a}, {0x22, 0xcc}, {0x44, 0xcc}, {0x33, 0xdd},
    {0x00, 0x34}, {0x66, 0x34}, {0x15, 0x55}, {0x11, 0x66}, {0x55, 0x66},
    {0x22, 0x78}, {0x44, 0x78}, {0x33, 0x9a}, {0x22, 0xcc}, {0x44, 0xcc},
    {0x33, 0xdd}, {0x55, 0xdd}, {0x00, 0x34}, {0x66, 0x34}, {0x15, 0x55},
    {0x11, 0x66}, {0x55, 0x66}, {0x22, 0x78}, {0x44, 0x78}, {0x33, 0x9a},
    {0x22, 0xcc}, {0x44, 0xcc}, {0x00, 0x34}, {0x66, 0x34}, {0x15, 0x55},
    {0x11, 0x66}, {0x55, 0x66}, {0x22, 0x78}, {0x44, 0x78}, {0x33, 0x9b},
    {0x22, 0xcc}, {0x44, 0xcc}, {0x33, 0xdd}, {0x00, 0x34}, {0x48, 0x33},
    {0x44, 0x44}, {0x14, 0x55}, {0x11, 0x66}, {0x44, 0x66}, {0x22, 0x78},
    {0x48, 0x77}, {0x44, 0x88}, {0x34, 0x99}, {0x38, 0xaa}, {0x34, 0x11},
    {0x44, 0x22}, {0x25, 0x33}, {0x11, 0x49}, {0x66, 0x44}, {0x66, 0x99},
    {0x25, 0xaa}, {0x15, 0x33}, {0x11, 0x46}, {0x15, 0x77}, {0x11, 0x89},
    {0x15, 0xaa}, {0x33, 0xcc}, {0x22, 0xdd}, {0x15, 0x33}, {0x11, 0x46},
    {0x15, 0x77}, {0x11, 0x89}, {0x15, 0xaa}, {0x33, 0xcc}, {0x44, 0xdd},
    {0x15, 0x33}, {0x11, 0x45}, {0x15, 0x66}, {0x11, 0x79}, {0x15, 0xaa},
    {0x22, 0xcc}, {0x44, 0xcc}, {0x33, 0xdd}, {0x15, 0x33}, {0x11, 0x46},
    {0x15, 0x77}, {0x11, 0x89}, {0x15, 0xaa}, {0x22, 0xcc}, {0x44, 0xcc},
    {0x11, 0x3a}, {0x11, 0xcc}, {0x00, 0xdd}, {0x11, 0x3a}, {0x11, 0xcc},
    {0x22, 0xdd}, {0x11, 0x3a}, {0x00, 0xcc}, {0x22, 0xcc}, {0x11, 0xdd},
    {0x11, 0x3a}, {0x00, 0xcc}, {0x22, 0xcc}, {0x14, 0x33}, {0x11, 0x46},
    {0x55, 0x44}, {0x66, 0x58}, {0x03, 0x77}, {0x11, 0x89}, {0x55, 0x99},
    {0x14, 0xaa}, {0x11, 0x38}, {0x56, 0x34}, {0x44, 0x56}, {0x66, 0x5a},
    {0x33, 0x78}, {0x12, 0x9a}, {0x22, 0xcc}, {0x44, 0xcc}, {0x33, 0xdd},
    {0x55, 0xdd}, {0x25, 0x33}, {0x11, 0x49}, {0x66, 0x49}, {0x25, 0xaa},
    {0x44, 0xcc}, {0x33, 0xdd}, {0x25, 0x33}, {0x11, 0x49}, {0x66, 0x49},
    {0x25, 0xaa}, {0x44, 0xcc}, {0x55, 0xdd}, {0x25, 0x33}, {0x11, 0x49},
    {0x66, 0x49}, {0x25, 0xaa}, {0x33, 0xcc}, {0x55, 0xcc}, {0x44, 0xdd},
    {0x25, 0x33}, {0x11, 0x49}, {0x66, 0x49}, {0x25, 0xaa}, {0x22, 0xcc},
    {0x44, 0xcc}, {0x33, 0xdd}, {0x55, 0xdd}, {0x25, 0x33}, {0x11, 0x49},
    {0x66, 0x49}, {0x25, 0xaa}, {0x22, 0xcc}, {0x55, 0xcc}, {0x00, 0x44},
    {0x44, 0x44}, {0x11, 0x55}, {0x33, 0x55}, {0x22, 0x66}, {0x11, 0x77},
    {0x33, 0x77}, {0x00, 0x88}, {0x44, 0x88}, {0x11, 0x22}, {0x25, 0x33},
    {0x12, 0x44}, {0x66, 0x48}, {0x11, 0x59}, {0x33, 0x56}, {0x44, 0x78},
    {0x56, 0x99}, {0x25, 0xaa}, {0x66, 0xbb}, {0x25, 0x33}, {0x11, 0x4a},
    {0x66, 0x4a}, {0x44, 0xcc}, {0x33, 0xdd}, {0x25, 0x33}, {0x11, 0x4a},
    {0x66, 0x4a}, {0x33, 0xcc}, {0x44, 0xdd}, {0x25, 0x33}, {0x11, 0x4a},
    {0x66, 0x4a}, {0x33, 0xcc}, {0x55, 0xcc}, {0x44, 0xdd}, {0x25, 0x33},
    {0x11, 0x4a}, {0x66, 0x4a}, {0x22, 0xcc}, {0x55, 0xcc}, {0x33, 0x35},
    {0x22, 0x67}, {0x44, 0x67}, {0x11, 0x89}, {0x55, 0x89}, {0x00, 0xaa},
    {0x66, 0xaa}, {0x33, 0xcc}, {0x44, 0xdd}, {0x11, 0x34}, {0x14, 0x55},
    {0x11, 0x67}, {0x55, 0x67}, {0x14, 0x88}, {0x11, 0x9a}, {0x00, 0x39},
    {0x22, 0x33}, {0x33, 0x46}, {0x22, 0x77}, {0x33, 0x89}, {0x12, 0xaa},
    {0x12, 0x33}, {0x44, 0x33}, {0x00, 0x45}, {0x33, 0x45}, {0x13, 0x66},
    {0x33, 0x77}, {0x02, 0x88}, {0x22, 0xaa}, {0x11, 0xbb}, {0x12, 0x33},
    {0x44, 0x33}, {0x00, 0x45}, {0x33, 0x45}, {0x13, 0x66}, {0x33, 0x77},
    {0x02, 0x88}, {0x22, 0xaa}, {0x33, 0xbb}, {0x12, 0x33}, {0x44, 0x33},
    {0x00, 0x45}, {0x33, 0x45}, {0x13, 0x66}, {0x33, 0x77}, {0x02, 0x88},
    {0x11, 0xaa}, {0x33, 0xaa}, {0x22, 0xbb}, {0x12, 0x33}, {0x44, 0x33},
    {0x00, 0x45}, {0x33, 0x45}, {0x13, 0x66}, {0x33, 0x77}, {0x02, 0x88},
    {0x00, 0xaa}, {0x22, 0xaa}, {0x11, 0xbb}, {0x33, 0xbb}, {0x12, 0x33},
    {0x44, 0x33}, {0x00, 0x45}, {0x33, 0x45}, {0x13, 0x66}, {0x33, 0x77},
    {0x02, 0x88}, {0x11, 0xaa}, {0x33, 0xaa}, {0x12, 0x33}, {0x44, 0x33},
    {0x00, 0x45}, {0x33, 0x45}, {0x13, 0x66}, {0x33, 0x77}, {0x02, 0x88},
    {0x22, 0x99}, {0x11, 0xaa}, {0x33, 0xaa}, {0x22, 0xbb}, {0x12, 0x33},
    {0x45, 0x33}, {0x00, 0x45}, {0x33, 0x45}, {0x66, 0x44}, {0x16, 0x66},
    {0x33, 0x77}, {0x66, 0x77}, {0x02, 0x88}, {0x45, 0x88}, {0x12, 0x11},
    {0x22, 0x22}, {0x12, 0x33}, {0x00, 0x47}, {0x33, 0x44}, {0x33, 0x77},
    {0x12, 0x88}, {0x12, 0x33}, {0x00, 0x45}, {0x33, 0x44}, {0x03, 0x66},
    {0x00, 0x77}, {0x33, 0x77}, {0x12, 0x88}, {0x22, 0xaa}, {0x11, 0xbb},
    {0x12, 0x33}, {0x00, 0x45}, {0x33, 0x44}, {0x03, 0x66}, {0x00, 0x77},
    {0x33, 0x77}, {0x12, 0x88}, {0x11, 0xaa}, {0x22, 0xbb}, {0x12, 0x33},
    {0x00, 0x45}, {0x33, 0x44}, {0x03, 0x66}, {0x00, 0x77}, {0x33, 0x77},
    {0x12, 0x88}, {0x11, 0xaa}, {0x33, 0xaa}, {0x22, 0xbb}, {0x12, 0x33},
    {0x00, 0x45}, {0x33, 0x44}, {0x03, 0x66}, {0x00, 0x77}, {0x33, 0x77},
    {0x12, 0x88}, {0x11, 0xaa}, {0x33, 0xaa}, {0x00, 0x38}, {0x00, 0xaa},
    {0x00, 0x38}, {0x00, 0xaa}, {0x11, 0xbb}, {0x00, 0x38}, {0x11, 0xaa},
    {0x00, 0xbb}, {0x11, 0x38}, {0x00, 0xaa}, {0x13, 0x33}, {0x00, 0x47},
    {0x44, 0x47}, {0x14, 0x88}, {0x00, 0x99}, {0x33, 0x99}, {0x12, 0xaa},
    {0x11, 0xbb}, {0x33, 0xbb}, {0x00, 0x37}, {0x33, 0x37}, {0x02, 0x88},
    {0x00, 0xaa}, {0x22, 0xaa}, {0x11, 0xbb}, {0x33, 0xbb}, {0x13, 0x33},
    {0x00, 0x47}, {0x44, 0x47}, {0x13, 0x88}, {0x22, 0xaa}, {0x11, 0xbb},
    {0x13, 0x33}, {0x00, 0x47}, {0x44, 0x47}, {0x13, 0x88}, {0x22, 0xaa},
    {0x33, 0xbb}, {0x13, 0x33}, {0x00, 0x47}, {0x44, 0x47}, {0x13, 0x88},
    {0x11, 0xaa}, {0x33, 0xaa}, {0x22, 0xbb}, {0x13, 0x33}, {0x00, 0x47},
    {0x44, 0x47}, {0x13, 0x88}, {0x11, 0xaa}, {0x33, 0xaa}, {0x22, 0xbb},
    {0x44, 0xbb}, {0x13, 0x33}, {0x00, 0x47}, {0x44, 0x47}, {0x13, 0x88},
    {0x11, 0xaa}, {0x33, 0xaa}, {0x22, 0x44}, {0x04, 0x66}, {0x22, 0x88},
    {0x13, 0x33}, {0x00, 0x44}, {0x44, 0x46}, {0x01, 0x55}, {0x00, 0x67},
    {0x22, 0x66}, {0x34, 0x77}, {0x13, 0x88}, {0x55, 0x88}, {0x13, 0x33},
    {0x00, 0x48}, {0x33, 0x48}, {0x22, 0xaa}, {0x11, 0xbb}, {0x13, 0x33},
    {0x00, 0x48}, {0x33, 0x48}, {0x11, 0xaa}, {0x22, 0xbb}, {0x13, 0x33},
    {0x00, 0x48}, {0x33, 0x48}, {0x11, 0xaa}, {0x33, 0xaa}, {0x22, 0xbb},
    {0x13, 0x33}, {0x00, 0x48}, {0x33, 0x48}, {0x11, 0xaa}, {0x33, 0xaa},
    {0x00, 0x11}, {0x11, 0x23}, {0x12, 0x44}, {0x00, 0x58}, {0x22, 0x56},
    {0x33, 0x78}, {0x22, 0xaa}, {0x33, 0xbb}, {0x00, 0x13}, {0x23, 0x33},
    {0x01, 0x44}, {0x44, 0x47}, {0x00, 0x56}, {0x01, 0x77}, {0x00, 0x8a},
    {0x23, 0x88}, {0x00, 0x11}, {0x11, 0x23}, {0x12, 0x44}, {0x00, 0x58},
    {0x22, 0x56}, {0x33, 0x78}, {0x11, 0xaa}, {0x33, 0xaa},
};

/* Where a label extent px long starts along a slider length px long:
   centred, or 2 px into the face when it does not fit, so that its start
   shows and its end is cut. */
VEXI_PRIVATE long long _vexiLabelStart(long long length, long long extent)
{
    long long centred = (length - extent) / 2;
    long long first = VEXI_CAST(long long, _vexiBevel) + _vexiLabelInset;
    return centred < first ? first : centred;
}

/* The label's rectangles follow the slider's own in primitives that take
   turns, triangles (two a rectangle) and quads, of at most 21 and 31
   rectangles: 126 and 124 vertices. llvmpipe fills the rectangles of a
   primitive on its fast path only while they fit one buffer of its setup
   (128 vertices); a longer primitive it draws as triangles, and sends
   every tile they touch, with all else drawn there, to its general path:
   several times the cost of the whole slider. Mesa joins primitives of
   one kind that follow each other into one; one of the other kind
   between them keeps them apart, where a flush or a change of state
   between them would cost a quarter of the slider's frame. */
typedef struct VEXIbatch VEXIbatch;
struct VEXIbatch {
    GLenum mode;      // the primitive begun: GL_QUADS the slider's own
    int count;        // rectangles in it; full: the slider's
    int shade, lift;  // the colour, given again in each new primitive
};

// Rectangles a primitive of mode takes.
VEXI_PRIVATE int _vexiBatchRoom(GLenum mode)
{
    return mode == GL_TRIANGLES ? 21 : 31;
}

VEXI_PRIVATE void _vexiBatchColour(VEXIbatch *b, int shade, int lift)
{
    b->shade = shade;
    b->lift = lift;
    if (b->count < _vexiBatchRoom(b->mode))
        _vexiColour(shade, lift);
}

/* Box: x0, y0, x1, y1, px. The rectangle x0..x1 x y0..y1 (columns x0 to
   x1 - 1, rows y0 to y1 - 1) cut to box, drawn unless nothing is left. */
VEXI_PRIVATE void _vexiBatchQuad(VEXIbatch *b, long long x0, long long y0,
                                 long long x1, long long y1,
                                 const long long *box)
{
    if (x0 < box[0])
        x0 = box[0];
    if (y0 < box[1])
        y0 = box[1];
    if (x1 > box[2])
        x1 = box[2];
    if (y1 > box[3])
        y1 = box[3];
    if (x0 >= x1 || y0 >= y1)
        return;
    if (b->count == _vexiBatchRoom(b->mode)) {
        glEnd();
        b->mode = b->mode == GL_QUADS ? GL_TRIANGLES : GL_QUADS;
        b->count = 0;
        glBegin(b->mode);
        _vexiColour(b->shade, b->lift);
    }
    b->count++;
    if (b->mode == GL_QUADS) {
        _vexiQuad(x0, y0, x1, y1);
        return;
    }
    _vexiVertex(x0, y0);
    _vexiVertex(x1, y0);
    _vexiVertex(x1, y1);
    _vexiVertex(x0, y0);
    _vexiVertex(x1, y1);
    _vexiVertex(x0, y1);
}

/* Box in the slider's along and across px: x0, y0, x1, y1 of the window
   (along is x on a horizontal slider, y on a vertical one). */
VEXI_PRIVATE void _vexiBox(const VEXIslider *slider, long long along0,
                           long long across0, long long along1,
                           long long across1, long long *box)
{
    box[0] = slider->type ? across0 : along0;
    box[1] = slider->type ? along0 : across0;
    box[2] = slider->type ? across1 : along1;
    box[3] = slider->type ? along1 : across1;
}

// What _vexiLabelDraw draws of each glyph rectangle.
enum {
    _vexiLabelOnTrough,  // the rectangle, in the face, outside the knob
    _vexiLabelOnKnob,    // the rectangle, in the knob
    _vexiLabelRimmed     // its rim: the rectangle one pixel larger each
                         // way, in the knob where that is not its face
};

/* The knob's own pixels in the label's part of it (along from..to,
   across 3..thickness - 3) that are not its face: its bevels and its grip
   lines, as five boxes; for a knob too thin to have a face, the whole
   part. Their count. */
VEXI_PRIVATE int _vexiKnobNotFace(const VEXIslider *slider, long long from,
                                  long long to, long long t,
                                  long long boxes[5][4])
{
    long long k = slider->knob, in = _vexiBevel, rim = 2 * _vexiBevel;
    if (t < _vexiRegular) {
        _vexiBox(slider, from, in, to, t - in, boxes[0]);
        return 1;
    }
    long long start = k - _vexiKnobBefore, end = start + _vexiKnobLength;
    _vexiBox(slider, from, in, to, rim, boxes[0]);          // bevel, low
    _vexiBox(slider, from, t - rim, to, t - in, boxes[1]);  // bevel, high
    _vexiBox(slider, start, rim, start + _vexiBevel, t - rim, boxes[2]);
    _vexiBox(slider, end - _vexiBevel, rim, end, t - rim, boxes[3]);
    _vexiBox(slider, k - 3, rim, k + 5, t - rim, boxes[4]);  // grip lines
    for (int i = 2; i < 5; i++) {
        int a0 = slider->type ? 1 : 0, a1 = a0 + 2;  // along in the box
        if (boxes[i][a0] < from)
            boxes[i][a0] = from;
        if (boxes[i][a1] > to)
            boxes[i][a1] = to;
    }
    return 5;
}

/* Every rectangle of the label's glyphs, placed (window px, y up), drawn
   as what says: within box, or for the rim within each of count boxes.
   Horizontal: one line, start px along, its baseline centring the
   capitals across. Vertical: one character a line, each centred across,
   the first line's capitals start px below the top. */
VEXI_PRIVATE void _vexiLabelDraw(const VEXIslider *slider, VEXIbatch *b,
                                 long long start, long long t, int what,
                                 long long boxes[][4], int count)
{
    long long x = start, base = (t - _vexiLabelCap) / 2;
    if (slider->type)
        base = VEXI_CAST(long long, slider->length) - start - _vexiLabelCap;
    for (const char *c = slider->label; *c; c++) {
        int glyph = VEXI_CAST(unsigned char, *c);
        long long width = _vexiGlyphAdvance[glyph];
        if (slider->type)
            x = (t - width) / 2;
        long long y = base - _vexiGlyphBase;
        for (int r = _vexiGlyphFirst[glyph]; r < _vexiGlyphFirst[glyph + 1];
             r++) {
            const unsigned char *g = _vexiGlyphRect[r];
            long long x0 = x + (g[0] >> 4), x1 = x + (g[0] & 15) + 1;
            long long y0 = y + (g[1] >> 4), y1 = y + (g[1] & 15) + 1;
            for (int i = 0; i < count; i++) {
                if (what != _vexiLabelRimmed) {
                    _vexiBatchQuad(b, x0, y0, x1, y1, boxes[i]);
                    continue;
                }
                _vexiBatchQuad(b, x0 - 1, y0, x1 + 1, y1, boxes[i]);
                _vexiBatchQuad(b, x0, y0 - 1, x1, y1 + 1, boxes[i]);
            }
        }
        if (slider->type)
            base -= _vexiLabelLine;
        else
            x += width;
    }
}

/* The label over the finished slider. Over the trough's face it is light;
   within the knob dark, on a one-pixel rim of the knob's face that keeps
   the grip lines and bevels off its strokes, so that it reads on both
   faces, lit or not, and the knob never hides it. Each part is cut to
   its box inside the trough's bevels, so a label too long is cut there.
   The rim is drawn only where it covers more than the knob's face.
   Rectangles of primitives that follow the slider's; a slider without a
   label draws nothing here. */
VEXI_PRIVATE void _vexiLabel(const VEXIslider *slider, int thickness)
{
    if (!slider->label[0])
        return;
    long long length = slider->length, t = thickness;
    long long in = _vexiBevel;
    if (length - 2 * in < 1 || t - 2 * in < 1)
        return;
    long long extent = 0;
    if (slider->type) {
        for (const char *c = slider->label; *c; c++)
            extent += _vexiLabelLine;
        extent += _vexiLabelCap - _vexiLabelLine;
    } else {
        for (const char *c = slider->label; *c; c++)
            extent += _vexiGlyphAdvance[VEXI_CAST(unsigned char, *c)];
    }
    long long start = _vexiLabelStart(length, extent);
    // The knob's 43 px along, within the face; from == to: none of it.
    long long from = VEXI_CAST(long long, slider->knob) - _vexiKnobBefore;
    long long to = from + _vexiKnobLength;
    if (from < in)
        from = in;
    if (from > length - in)
        from = length - in;
    if (to > length - in)
        to = length - in;
    if (to < from)
        to = from;

    // The slider's primitive, open, is full: the first rectangle begins
    // the label's first.
    VEXIbatch b = {GL_QUADS, _vexiBatchRoom(GL_QUADS), _vexiGripLight, 0};
    long long boxes[5][4];
    _vexiBox(slider, in, in, from, t - in, boxes[0]);         // before the knob
    _vexiBox(slider, to, in, length - in, t - in, boxes[1]);  // after it
    _vexiLabelDraw(slider, &b, start, t, _vexiLabelOnTrough, boxes, 2);
    if (from == to)
        return;
    _vexiBatchColour(&b, _vexiRaisedFace, slider->lit ? VEXI_LIT : 0);
    int count = _vexiKnobNotFace(slider, from, to, t, boxes);
    _vexiLabelDraw(slider, &b, start, t, _vexiLabelRimmed, boxes, count);
    _vexiBatchColour(&b, _vexiLabelDark, 0);
    _vexiBox(slider, from, in, to, t - in, boxes[0]);
    _vexiLabelDraw(slider, &b, start, t, _vexiLabelOnKnob, boxes, 1);
}

/* Display callback of every slider sub-window: trough over the whole
   window, knob from knob - 20 over 43 px and 3 px in from the long
   sides, three grooves (dark line, light line on its bottom-right). */
VEXI_PRIVATE void _vexiDisplay(void)
{
    VEXIslider *slider = _vexiCurrentSlider();
    if (!slider)
        return;
    int thickness = slider->type ? slider->w : slider->h;
    int knobStart = _vexiInt(VEXI_CAST(long long, slider->knob) -
                             _vexiKnobBefore);
    int knobThickness = _vexiInt(VEXI_CAST(long long, thickness) -
                                 2 * _vexiBevel);

    /* From 6 px each way the trough's three bevel rings and its face tile
       the window, so clearing in the face's colour paints the face, and a
       clear costs a software rasterizer far less than a filled rectangle.
       Smaller, the face turns inside out over the bevels: draw it. */
    int tiled = slider->length >= 2 * _vexiBevel && thickness >= 2 * _vexiBevel;
    _vexiDimmed = !slider->enabled;
    if (tiled)
        glClearColor(
            _vexiShadeByte(_vexiSunkenFace, 0, 0, _vexiDimmed) / 255.0f,
            _vexiShadeByte(_vexiSunkenFace, 1, 0, _vexiDimmed) / 255.0f,
            _vexiShadeByte(_vexiSunkenFace, 1, 0, _vexiDimmed) / 255.0f, 1.0f);
    else
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    glBegin(GL_QUADS);
    if (slider->type) {
        _vexiEmboss(0, 0, 0, 0, thickness, slider->length, !tiled);
        _vexiEmboss(1, slider->lit, _vexiBevel, knobStart, knobThickness,
                    _vexiKnobLength, 1);
        _vexiColour(_vexiGripDark, 0);
        _vexiGrip(slider, -2, thickness);
        _vexiColour(_vexiGripLight, 0);
        _vexiGrip(slider, -3, thickness);
    } else {
        _vexiEmboss(0, 0, 0, 0, slider->length, thickness, !tiled);
        _vexiEmboss(1, slider->lit, knobStart, _vexiBevel, _vexiKnobLength,
                    knobThickness, 1);
        _vexiColour(_vexiGripLight, 0);
        _vexiGrip(slider, -2, thickness);
        _vexiColour(_vexiGripDark, 0);
        _vexiGrip(slider, -3, thickness);
    }
    _vexiLabel(slider, thickness);
    glEnd();
    glutSwapBuffers();
    slider->drawn_lit = slider->lit;

    /* GLUT applies a new window size later than the layout makes the
       slider's context current, and a software renderer may size its
       buffer at that moment and keep the size until the next swap: the
       first frame after a resize can come out at the size the window
       had before. One more frame puts it right. */
    if (slider->relaid) {
        slider->relaid = 0;
        glutPostRedisplay();
    }
    glutSetWindow(slider->parent);
}

/* Reshape callback of every slider sub-window, when GLUT has applied its
   size: the pixel system again (GLUT would otherwise only set the
   viewport), a frame at the new size, and the parent handed back. A size
   other than the layout's is one the program gave the window itself: the
   slider takes it, its knob keeps its fraction and the sliders on it
   follow, until its next layout puts the declared geometry back. */
VEXI_PRIVATE void _vexiSubReshape(int width, int height)
{
    VEXIslider *slider = _vexiCurrentSlider();
    if (!slider)
        return;
    if (width != _vexiWindowSize(slider->w) ||
        height != _vexiWindowSize(slider->h)) {
        slider->w = width;
        slider->h = height;
        slider->relaid = 1;
        int length = slider->type ? height : width;
        if (length != slider->length) {
            slider->length = length;
            _vexiPlaceKnob(slider);
            _vexiCramped(slider);
        }
        _vexiRelight(slider);
        if (slider->children > 0) {
            for (VEXIslider *s = _vexiSliders; s; s = s->next)
                if (s->parent == slider->window)
                    _vexiLayout(s, width, height);
            glutSetWindow(slider->window);
        }
    }
    _vexiPixelSystem(slider->w, slider->h);
    glutPostRedisplay();
    glutSetWindow(slider->parent);
}

/* Position callback of every slider sub-window (freeglut's), in the
   parent's pixels: a place other than the layout's is one the program
   gave the window itself. The toolkit goes on counting from the place it
   gave (the keys typed over the slider, a still pointer), since a GLUT
   may tell a child window's place wrongly (Wine's has been seen to), and
   its next layout gives that place back. */
VEXI_PRIVATE void _vexiSubPosition(int x, int y)
{
    VEXIslider *slider = _vexiCurrentSlider();
    if (!slider)
        return;
    if (x != _vexiWindowPosition(slider->x) ||
        y != _vexiWindowPosition(slider->y))
        slider->misplaced = 1;
    glutSetWindow(slider->parent);
}

// ---- interaction ----

/* One drag or one paging at a time, for all sliders. A paging's timer
   chain carries the generation it was started with; a newer trough press
   retires it. */
VEXI_PRIVATE VEXIslider *_vexiHit = NULL;    // slider whose knob is dragged
VEXI_PRIVATE int _vexiX = 0;                 // pointer x at the last button
                                             // event, then the last x a drag
                                             // followed
VEXI_PRIVATE int _vexiY = 0;                 // the same for y, bottom-up
VEXI_PRIVATE int _vexiMouseDown = 0;         // trough press held: -1 before
                                             // the knob, +1 after it, 0 none
VEXI_PRIVATE VEXIslider *_vexiPaged = NULL;  // slider of the live timer chain
VEXI_PRIVATE int _vexiChain = 0;             // generation of the live chain
VEXI_PRIVATE VEXIslider *_vexiTold = NULL;   // slider whose update runs; null
                                             // if it went away meanwhile

// freeglut's wheel: a press and a release of button 3 (up) or 4 (down);
// 5 and 6 are the sideways wheel.
enum {
    _vexiWheelUp = 3,
    _vexiWheelDown = 4,
    _vexiWheelLeft = 5,
    _vexiWheelRight = 6
};

/* GLUT's y (0 = top row) into the slider's bottom-up system: h - y, so
   the top row gives h and the bottom row 1. */
VEXI_PRIVATE void _vexiConvertY(const VEXIslider *slider, int *y)
{
    *y = _vexiInt(VEXI_CAST(long long, slider->h) - *y);
}

/* Is p (x, or converted y for a vertical slider) on the knob as drawn (0),
   before it (-1) or after it (+1)? The knob covers columns knob - 20 to
   knob + 22; converted y is the pixel row plus one, so rows knob - 20 to
   knob + 22 read as knob - 19 to knob + 23. */
VEXI_PRIVATE int _vexiHitKnob(const VEXIslider *slider, int x, int y)
{
    long long p = slider->type ? VEXI_CAST(long long, y) - 1 : x;
    long long first = VEXI_CAST(long long, slider->knob) - _vexiKnobBefore;
    if (p < first)
        return -1;
    if (p < first + _vexiKnobLength)
        return 0;
    return 1;
}

// The pointer at x, y of the slider's window, as an event there tells it.
VEXI_PRIVATE void _vexiPointAt(VEXIslider *slider, int x, int y)
{
    slider->pointer_x = x;
    slider->pointer_y = y;
    slider->pointer_in = 1;
}

/* The highlight tells the truth: lit exactly when the pointer, where the
   slider last saw it, is in its window and on the knob as drawn. Called
   after everything that moves the knob or the pointer, so a knob that
   moves under a still pointer lights or darkens with it. 1 if that asks
   for a frame: the highlight changed to what the last frame did not show
   (changed back, the frame asked for before draws it). */
VEXI_PRIVATE int _vexiRelight(VEXIslider *slider)
{
    int was = slider->lit;
    int x = slider->pointer_x, y = slider->pointer_y;
    int over = slider->enabled && slider->pointer_in && x >= 0 && y >= 0 &&
               x < _vexiWindowSize(slider->w) && y < _vexiWindowSize(slider->h);
    if (over) {
        _vexiConvertY(slider, &y);
        over = _vexiHitKnob(slider, x, y) == 0;
    }
    slider->lit = over;
    return slider->lit != was && slider->lit != slider->drawn_lit;
}

/* A drag of a stepped slider moves the loose knob, where the knob would be
   without steps, and rests the knob on the stop nearest it. The loose knob
   starts from the knob at each press, and again wherever something else
   moved the knob or changed its length meanwhile (a set, a wheel notch, a
   layout). */
VEXI_PRIVATE int _vexiLoose = 0;        // the dragged knob, unstepped
VEXI_PRIVATE int _vexiLooseStop = 0;    // the knob it was rested at, and
VEXI_PRIVATE int _vexiLooseLength = 0;  // the length then
VEXI_PRIVATE int _vexiLooseOf = 0;      // window of that slider; 0 none
                                        // since the last press

// The knob as the drag left it without steps, before a motion.
VEXI_PRIVATE void _vexiUnstep(VEXIslider *slider)
{
    if (slider->steps <= 0)
        return;
    if (_vexiLooseOf == slider->window && _vexiLooseStop == slider->knob &&
        _vexiLooseLength == slider->length)
        slider->knob = _vexiLoose;
}

// After a motion: the loose knob kept, the knob at the stop nearest it.
VEXI_PRIVATE void _vexiRestep(VEXIslider *slider)
{
    if (slider->steps <= 0)
        return;
    _vexiLoose = slider->knob;
    _vexiStepPast(slider, slider->knob, 0);
    _vexiLooseStop = slider->knob;
    _vexiLooseLength = slider->length;
    _vexiLooseOf = slider->window;
}

/* A drag motion to p: the stored position s is clamped into [4, length - 6]
   (the upper bound wins on short sliders); inside the drag window the knob
   moves by p - s and s follows p. */
VEXI_PRIVATE void _vexiFollow(VEXIslider *slider, int *s, int p)
{
    long long high = VEXI_CAST(long long, slider->length) - _vexiDragHigh;
    _vexiUnstep(slider);
    if (*s <= _vexiDragLow)
        *s = _vexiDragLow + 1;
    if (*s > high)
        *s = _vexiInt(high);
    if (_vexiDragLow < p && p < high) {
        slider->knob = _vexiInt(VEXI_CAST(long long, slider->knob) + p - *s);
        *s = p;
    }
    _vexiConstrainKnob(slider);
    _vexiRestep(slider);
}

/* Tells the client the knob's fraction, with its window current so that
   it may redraw: the knob's own after a move, and the fraction the client
   was last told or set where the event moved nothing (a press on the
   knob, a drag motion that rests, a page or notch at an end). A slider
   with no travel tells 0. 0 if the client's update made the slider go
   away. */
VEXI_PRIVATE int _vexiTell(VEXIslider *slider)
{
    if (slider->length <= _vexiTrackSpare || !_vexiAtRest(slider))
        _vexiTake(slider);
    glutSetWindow(slider->parent);
    _vexiTold = slider;
    slider->update(slider->fraction);
    int alive = _vexiTold == slider;
    _vexiTold = NULL;
    return alive;
}

VEXI_PRIVATE void _vexiTimer(int value);

/* The hold (vexiHoldFuncs): the slider a button went down on, from its
   pressed until that button goes up, another press takes over, or the
   slider is disabled or goes. One at a time, for all sliders. */
VEXI_PRIVATE VEXIslider *_vexiHeld = NULL;  // null: none
VEXI_PRIVATE int _vexiHeldButton = 0;       // the button that took it

/* Ends the hold, if any, telling its released with the slider's parent
   current; the window the client's callback leaves is current after. */
VEXI_PRIVATE void _vexiLetGo(void)
{
    VEXIslider *slider = _vexiHeld;
    if (!slider)
        return;
    _vexiHeld = NULL;
    if (!slider->released)
        return;
    glutSetWindow(slider->parent);
    slider->released(slider->fraction);
}

/* After a call's released: the window current on entry again, unless
   there was none or the client's callback destroyed it. */
VEXI_PRIVATE void _vexiBack(int entry)
{
    if (entry && glutGetWindow() != entry && !_vexiGoingAbove(entry))
        glutSetWindow(entry);
}

/* A button goes down on slider, which is enabled: the hold before ends,
   this one begins and its pressed is told, with the parent current. 1,
   with the slider's window current, if the press goes on; 0 if a
   client's callback meanwhile made the slider go, disabled it or ended
   its hold. */
VEXI_PRIVATE int _vexiGrab(VEXIslider *slider, int button)
{
    int window = slider->window;
    _vexiLooseOf = 0;
    if (_vexiHeld) {
        _vexiLetGo();
        slider = _vexiIndexed(window);
        if (!slider || !slider->enabled)
            return 0;
    }
    _vexiHeld = slider;
    _vexiHeldButton = button;
    if (slider->pressed) {
        glutSetWindow(slider->parent);
        slider->pressed(slider->fraction);
        if (_vexiIndexed(window) != slider || _vexiHeld != slider)
            return 0;
    }
    if (glutGetWindow() != window)
        glutSetWindow(window);
    return 1;
}

VEXI_PRIVATE void _vexiMouse(int button, int state, int x, int y)
{
    VEXIslider *slider = _vexiCurrentSlider();
    if (!slider)
        return;
    _vexiPointAt(slider, x, y);
    if (button == _vexiWheelUp || button == _vexiWheelDown) {
        // A notch steps; it leaves a drag or a held paging running.
        if (state == GLUT_DOWN && slider->enabled) {
            _vexiPage(slider, button == _vexiWheelUp ? 1 : -1);
            _vexiRelight(slider);
            glutPostRedisplay();
            _vexiTell(slider);
        } else {
            if (_vexiRelight(slider))
                glutPostRedisplay();
            glutSetWindow(slider->parent);
        }
        return;
    }
    if (button == _vexiWheelLeft || button == _vexiWheelRight) {
        if (_vexiRelight(slider))
            glutPostRedisplay();
        glutSetWindow(slider->parent);
        return;
    }

    _vexiConvertY(slider, &y);
    if (state == GLUT_DOWN && !slider->enabled) {
        // Disabled, it takes no press; a drag or paging of another goes on.
        if (_vexiRelight(slider))
            glutPostRedisplay();
        glutSetWindow(slider->parent);
        return;
    }
    _vexiX = x;
    _vexiY = y;
    _vexiHit = NULL;
    _vexiMouseDown = 0;
    if (state != GLUT_DOWN) {
        if (_vexiRelight(slider))
            glutPostRedisplay();
        glutSetWindow(slider->parent);
        if (_vexiHeld && button == _vexiHeldButton)
            _vexiLetGo();
        return;
    }
    if (!_vexiGrab(slider, button))
        return;
    int side = _vexiHitKnob(slider, x, y);
    if (side == 0)
        _vexiHit = slider;
    else
        _vexiPage(slider, side);
    _vexiRelight(slider);
    glutPostRedisplay();
    // The update may have made the slider go, or disabled it.
    if (!_vexiTell(slider) || _vexiHeld != slider)
        return;
    _vexiMouseDown = side;
    if (side != 0) {
        _vexiPaged = slider;
        _vexiChain = _vexiChain == 2147483647 ? 0 : _vexiChain + 1;
        glutTimerFunc(_vexiRepeatDelay, _vexiTimer, _vexiChain);
    }
}

VEXI_PRIVATE void _vexiMotion(int x, int y)
{
    VEXIslider *slider = _vexiHit;
    VEXIslider *here = _vexiIndexed(glutGetWindow());
    /* Windows sends mouse-move messages that move nothing (Wine's after a
       press, at once or later): a drag motion at the place the dragged
       slider last saw the pointer is no motion. */
    if (slider && here == slider && x == slider->pointer_x &&
        y == slider->pointer_y) {
        _vexiPointAt(slider, x, y);
        if (_vexiRelight(slider))
            glutPostRedisplay();
        glutSetWindow(slider->parent);
        return;
    }
    if (here)
        _vexiPointAt(here, x, y);
    if (!slider) {
        // A button held since a trough press, or pressed elsewhere.
        if (here) {
            if (_vexiRelight(here))
                glutPostRedisplay();
            glutSetWindow(here->parent);
        }
        return;
    }
    _vexiConvertY(slider, &y);
    int knob = slider->knob;
    if (slider->type)
        _vexiFollow(slider, &_vexiY, y);
    else
        _vexiFollow(slider, &_vexiX, x);
    if (here && here != slider) {
        // Reported by another slider's window: the pointer is there.
        if (_vexiRelight(here))
            glutPostRedisplay();
        if (_vexiRelight(slider) || slider->knob != knob)
            glutPostWindowRedisplay(slider->window);
    } else if (_vexiRelight(slider) || slider->knob != knob) {
        glutPostRedisplay();
    }
    _vexiTell(slider);
}

VEXI_PRIVATE void _vexiTimer(int value)
{
    if (value != _vexiChain || !_vexiPaged)
        return;
    VEXIslider *slider = _vexiPaged;
    double percent = _vexiKnobPercent(slider);
    int side = _vexiMouseDown == -1 ? -1 : 1;
    if (_vexiMouseDown == 0)
        return;
    /* The chain ends at the end of travel it moves toward; a set or a
       wheel notch may have put the knob at the other end meanwhile. A
       slider with no travel ends it at once. */
    if (slider->length <= _vexiTrackSpare ||
        (side < 0 ? !(percent > 0) : !(percent < 1)))
        return;
    _vexiPage(slider, side);
    _vexiRelight(slider);
    glutPostWindowRedisplay(slider->window);
    if (!_vexiTell(slider))
        return;
    glutTimerFunc(_vexiRepeatInterval, _vexiTimer, value);
}

VEXI_PRIVATE void _vexiPassive(int x, int y)
{
    VEXIslider *slider = _vexiCurrentSlider();
    if (!slider)
        return;
    _vexiPointAt(slider, x, y);
    if (_vexiRelight(slider))
        glutPostRedisplay();
    glutSetWindow(slider->parent);
}

/* freeglut reports each crossing twice, so set, never toggle. Entering
   tells no place: the pointer is where the slider last saw it, as when a
   window that opened under a still pointer closes, or the window comes
   back from another workspace; a motion that follows tells the place.
   Leaving ends a held paging of the slider as a release would, its hold
   too: GLUT tells no more when the window is unmapped (X ends the
   button's grab there, and the release goes elsewhere). */
VEXI_PRIVATE void _vexiEntry(int state)
{
    VEXIslider *slider = _vexiCurrentSlider();
    if (!slider)
        return;
    slider->pointer_in = state != GLUT_LEFT;
    int ends = state == GLUT_LEFT && _vexiPaged == slider && _vexiMouseDown;
    if (ends)
        _vexiMouseDown = 0;
    if (_vexiRelight(slider))
        glutPostRedisplay();
    glutSetWindow(slider->parent);
    if (ends && _vexiHeld == slider)
        _vexiLetGo();
}

/* A slider whose window GLUT hides (itself, or with its top-level window
   on Windows) ends its drag or held paging as a release would, its hold
   too. */
VEXI_PRIVATE void _vexiStatus(int state)
{
    VEXIslider *slider = _vexiCurrentSlider();
    if (!slider)
        return;
    int ends = 0;
    if (state == GLUT_HIDDEN) {
        ends = _vexiHit == slider || (_vexiPaged == slider && _vexiMouseDown);
        if (_vexiHit == slider)
            _vexiHit = NULL;
        if (_vexiPaged == slider)
            _vexiMouseDown = 0;
    }
    glutSetWindow(slider->parent);
    if (ends && _vexiHeld == slider)
        _vexiLetGo();
}

/* Forgets a slider: out of the registry and the table of windows (its
   window's entry, and its count in the entries of the windows above
   it), and with it any drag, paging or pending auto-repeat of it. */
VEXI_PRIVATE void _vexiForget(VEXIslider *slider)
{
    if (slider->prev)
        slider->prev->next = slider->next;
    else
        _vexiSliders = slider->next;
    if (slider->next)
        slider->next->prev = slider->prev;
    VEXIwindow *own = _vexiFind(slider->window);
    own->slider = NULL;
    _vexiRelease(own);
    for (int i = 0; i < slider->depth; i++) {
        VEXIwindow *w = _vexiFind(slider->above[i]);
        w->below--;
        _vexiRelease(w);
    }
    VEXIslider *parent = _vexiIndexed(slider->parent);
    if (parent)
        parent->children--;
    if (_vexiHit == slider)
        _vexiHit = NULL;
    if (_vexiPaged == slider) {
        _vexiPaged = NULL;
        _vexiMouseDown = 0;
    }
    if (_vexiTold == slider)
        _vexiTold = NULL;
    if (_vexiHeld == slider)
        _vexiHeld = NULL;
    free(slider->above);
    free(slider);
}

/* Close callback: GLUT destroys the slider's sub-window, itself or with
   an ancestor. A slider the toolkit still has goes now (the window
   manager closed its top-level window, or a destruction GLUT did without
   the toolkit); one that went with vexiDestroyWindow leaves the windows
   going. GLUT restores the current window. */
VEXI_PRIVATE void _vexiClose(void)
{
    int window = glutGetWindow();
    VEXIwindow *w = _vexiFind(window);
    if (w && w->slider && _vexiHeld == w->slider) {
        _vexiLetGo();
        w = _vexiFind(window);
    }
    if (w && w->slider)
        _vexiForget(w->slider);
    else if (w)
        _vexiGone(w);
}

/* Keys typed over a slider go to the keyboard callbacks the window that
   holds it was given through vexiKeyboardFuncs, with that window current
   and the pointer in its pixels. The holder of a slider on another slider
   is the window that holds the outer one. The holder is current afterwards
   unless the client's callback chose another window. */
VEXI_PRIVATE VEXIkeys *_vexiKeysHere(int *x, int *y)
{
    VEXIslider *slider = _vexiCurrentSlider();
    if (!slider)
        return NULL;
    long long px = *x, py = *y;
    for (;;) {
        px += _vexiWindowPosition(slider->x);
        py += _vexiWindowPosition(slider->y);
        VEXIslider *outer = _vexiIndexed(slider->parent);
        if (!outer)
            break;
        slider = outer;
    }
    *x = _vexiInt(px);
    *y = _vexiInt(py);
    glutSetWindow(slider->parent);
    return _vexiKeysOf(slider->parent);
}

// What a slider's own key does (vexiSliderKeys), on either orientation.
enum {
    _vexiNoMove,     // not one of the slider's keys
    _vexiPixelUp,    // Right, Up: one pixel toward 1
    _vexiPixelDown,  // Left, Down: one pixel toward 0
    _vexiPageUp,     // Page Up: one page toward 1
    _vexiPageDown,   // Page Down: one page toward 0
    _vexiToStart,    // Home: fraction 0
    _vexiToEnd       // End: fraction 1
};

// The move of GLUT's special key number key.
VEXI_PRIVATE int _vexiKeyMove(int key)
{
    switch (key) {
    case GLUT_KEY_RIGHT:
    case GLUT_KEY_UP:
        return _vexiPixelUp;
    case GLUT_KEY_LEFT:
    case GLUT_KEY_DOWN:
        return _vexiPixelDown;
    case GLUT_KEY_PAGE_UP:
        return _vexiPageUp;
    case GLUT_KEY_PAGE_DOWN:
        return _vexiPageDown;
    case GLUT_KEY_HOME:
        return _vexiToStart;
    case GLUT_KEY_END:
        return _vexiToEnd;
    default:
        return _vexiNoMove;
    }
}

/* Moves the knob, constrained. A slider with no travel keeps its knob:
   its fraction is 0 wherever the clamp of an empty track would put it. */
VEXI_PRIVATE void _vexiMoveKnob(VEXIslider *slider, int move)
{
    if (slider->length <= _vexiTrackSpare)
        return;
    int from = slider->knob;
    long long knob = slider->knob;
    switch (move) {
    case _vexiPageUp:
        _vexiPage(slider, 1);
        return;
    case _vexiPageDown:
        _vexiPage(slider, -1);
        return;
    case _vexiPixelUp:
        knob++;
        break;
    case _vexiPixelDown:
        knob--;
        break;
    case _vexiToStart:
        knob = _vexiTrackStart;
        break;
    default:
        knob = VEXI_CAST(long long, slider->length) - _vexiTrackEnd;
        break;
    }
    slider->knob = _vexiInt(knob);
    _vexiConstrainKnob(slider);
    _vexiStepPast(slider, from,
                  move == _vexiPixelUp     ? 1
                  : move == _vexiPixelDown ? -1
                                           : 0);
}

/* A special key pressed over the current window, x, y in GLUT's pixels
   of it (y down). 1 if its slider takes the key: one of its own while it
   takes its keys. The press moves the knob, unless a drag or a held
   paging runs, lights it exactly when the pointer is on it, and tells the
   program, as a wheel notch does. 0, and nothing done, for every other
   key. */
VEXI_PRIVATE int _vexiSliderKey(int key, int x, int y)
{
    VEXIslider *slider = _vexiIndexed(glutGetWindow());
    int move = _vexiKeyMove(key);
    if (!slider || !slider->keys || !slider->enabled || move == _vexiNoMove)
        return 0;
    if (_vexiHit || _vexiMouseDown) {
        glutSetWindow(slider->parent);
        return 1;
    }
    int knob = slider->knob;
    _vexiMoveKnob(slider, move);
    _vexiPointAt(slider, x, y);
    if (_vexiRelight(slider) || slider->knob != knob)
        glutPostRedisplay();
    _vexiTell(slider);
    return 1;
}

// The four keyboard callbacks of a slider, in vexiKeyboardFuncs' order.
enum { _vexiKeyPress, _vexiSpecialPress, _vexiKeyRelease, _vexiSpecialRelease };

/* Who took each key pressed and not yet released, as far as GLUT shows
   the toolkit keys: those typed over sliders and over windows given
   vexiKeyboardFuncs. Plain keys by their byte, special keys by GLUT's
   number; a release goes where its press went, wherever the pointer is by
   then. GLUT may report a release without its press (a press typed over a
   window the toolkit does not see) and a press twice (key repeat). */
enum {
    _vexiKeyFree,     // no press seen, or released
    _vexiKeyProgram,  // its press went the program's way
    _vexiKeyKept      // a slider took its press, or no program could have it
};
VEXI_PRIVATE unsigned char _vexiKeyOwners[2][256];

// The owner of a key of kind (_vexiKeyPress ...), null for a number GLUT
// does not give.
VEXI_PRIVATE unsigned char *_vexiKeyOwner(int kind, int key)
{
    if (key < 0 || key > 255)
        return NULL;
    int special = kind == _vexiSpecialPress || kind == _vexiSpecialRelease;
    return &_vexiKeyOwners[special][key];
}

// Hands a key to the program's callback of its kind, if it has one.
VEXI_PRIVATE void _vexiGiveKey(const VEXIkeys *k, int kind, int key, int x,
                               int y)
{
    unsigned char c = VEXI_CAST(unsigned char, key);
    switch (kind) {
    case _vexiKeyPress:
        if (k->keyboard)
            k->keyboard(c, x, y);
        break;
    case _vexiSpecialPress:
        if (k->special)
            k->special(key, x, y);
        break;
    case _vexiKeyRelease:
        if (k->keyboardUp)
            k->keyboardUp(c, x, y);
        break;
    default:
        if (k->specialUp)
            k->specialUp(key, x, y);
        break;
    }
}

/* Every key typed over a slider: a press of the slider's own keys to it,
   unless the program holds that key (its repeats go on reaching the
   program); a release to no one when the toolkit kept its press; all
   others to the callback of that kind its parent was given. */
VEXI_PRIVATE void _vexiKey(int kind, int key, int x, int y)
{
    unsigned char *owner = _vexiKeyOwner(kind, key);
    int down = kind == _vexiKeyPress || kind == _vexiSpecialPress;
    if (kind == _vexiSpecialPress && !(owner && *owner == _vexiKeyProgram) &&
        _vexiSliderKey(key, x, y)) {
        if (owner)
            *owner = _vexiKeyKept;
        return;
    }
    int kept = owner && *owner == _vexiKeyKept;
    VEXIkeys *k = _vexiKeysHere(&x, &y);
    if (owner)
        *owner = !down ? _vexiKeyFree : k ? _vexiKeyProgram : _vexiKeyKept;
    if (k && (down || !kept))
        _vexiGiveKey(k, kind, key, x, y);
}

/* The keyboard callbacks vexiKeyboardFuncs registers on a window: the
   program's, with each press noted and the release of a press a slider
   took kept from the program. */
VEXI_PRIVATE void _vexiHolderKey(int kind, int key, int x, int y)
{
    unsigned char *owner = _vexiKeyOwner(kind, key);
    int down = kind == _vexiKeyPress || kind == _vexiSpecialPress;
    int kept = owner && *owner == _vexiKeyKept;
    if (owner)
        *owner = down ? _vexiKeyProgram : _vexiKeyFree;
    VEXIkeys *k = _vexiKeysOf(glutGetWindow());
    if (k && (down || !kept))
        _vexiGiveKey(k, kind, key, x, y);
}

VEXI_PRIVATE void _vexiHolderKeyboard(unsigned char key, int x, int y)
{
    _vexiHolderKey(_vexiKeyPress, key, x, y);
}

VEXI_PRIVATE void _vexiHolderSpecial(int key, int x, int y)
{
    _vexiHolderKey(_vexiSpecialPress, key, x, y);
}

VEXI_PRIVATE void _vexiHolderKeyboardUp(unsigned char key, int x, int y)
{
    _vexiHolderKey(_vexiKeyRelease, key, x, y);
}

VEXI_PRIVATE void _vexiHolderSpecialUp(int key, int x, int y)
{
    _vexiHolderKey(_vexiSpecialRelease, key, x, y);
}

VEXI_PRIVATE void _vexiKeyboard(unsigned char key, int x, int y)
{
    _vexiKey(_vexiKeyPress, key, x, y);
}

VEXI_PRIVATE void _vexiSpecial(int key, int x, int y)
{
    _vexiKey(_vexiSpecialPress, key, x, y);
}

VEXI_PRIVATE void _vexiKeyboardUp(unsigned char key, int x, int y)
{
    _vexiKey(_vexiKeyRelease, key, x, y);
}

VEXI_PRIVATE void _vexiSpecialUp(int key, int x, int y)
{
    _vexiKey(_vexiSpecialRelease, key, x, y);
}

VEXI_API int vexiSetEnabled(int slider, int on)
{
    VEXIslider *s = _vexiIndexed(slider);
    if (!s) {
        fprintf(stderr, "vexi: vexiSetEnabled(%d): no such slider\n", slider);
        return 0;
    }
    on = on != 0;
    if (on == s->enabled)
        return 1;
    s->enabled = on;
    // Disabled, its drag or paging ends at once, and its hold.
    if (!on && _vexiHit == s)
        _vexiHit = NULL;
    if (!on && _vexiPaged == s) {
        _vexiPaged = NULL;
        _vexiMouseDown = 0;
    }
    _vexiRelight(s);
    glutPostWindowRedisplay(s->window);
    if (!on && _vexiHeld == s) {
        int entry = glutGetWindow();
        _vexiLetGo();
        _vexiBack(entry);
    }
    return 1;
}

VEXI_API int vexiHoldFuncs(int slider, void (*pressed)(double),
                           void (*released)(double))
{
    VEXIslider *s = _vexiIndexed(slider);
    if (!s) {
        fprintf(stderr, "vexi: vexiHoldFuncs(%d): no such slider\n", slider);
        return 0;
    }
    s->pressed = pressed;
    s->released = released;
    return 1;
}

// ---- windows that go ----

// The display callback of a 1 x 1 window that goes with its ancestor.
VEXI_PRIVATE void _vexiNothing(void) {}

/* Is window going, or a window above it, as far as the toolkit's own
   records show the tree: the lineage of a slider, of a keyed window, or
   of a slider's parent? */
VEXI_PRIVATE int _vexiGoingAbove(int window)
{
    if (!_vexiGoingCount)
        return 0;
    VEXIwindow *w = _vexiFind(window);
    if (w && w->going != _vexiStaying)
        return 1;
    // A window with sliders below it is below no window going: they
    // would have gone with that one.
    if (w && w->below > 0 && !w->slider)
        return 0;
    const int *above = NULL;
    int depth = 0;
    VEXIkeys *keys = _vexiKeysOf(window);
    if (w && w->slider) {
        above = w->slider->above;
        depth = w->slider->depth;
    } else if (keys) {
        above = keys->above;
        depth = keys->depth;
    }
    for (int i = 0; i < depth; i++)
        if (_vexiIsGoing(above[i]))
            return 1;
    return 0;
}

/* Is from going, or a window above it, asked of GLUT up the tree (from is
   in it)? Changes the current window. */
VEXI_PRIVATE int _vexiWalkGoing(int from)
{
    for (int w = from; w > 0;) {
        if (_vexiIsGoing(w))
            return 1;
        VEXIslider *slider = _vexiIndexed(w);
        if (slider) {
            for (int i = 0; i < slider->depth; i++)
                if (_vexiIsGoing(slider->above[i]))
                    return 1;
            return 0;
        }
        if (glutGetWindow() != w)
            glutSetWindow(w);
        w = glutGet(GLUT_WINDOW_PARENT);
    }
    return 0;
}

VEXI_BY_NAME void vexiDestroyWindow(int window)
{
    int entry = glutGetWindow();
    // A hold on a slider that goes ends first, while all is as it was.
    if (_vexiHeld && (_vexiHeld->window == window ||
                      _vexiAmong(_vexiHeld->above, _vexiHeld->depth, window))) {
        _vexiLetGo();
        _vexiBack(entry);
    }
    /* A slider's window, or one with sliders below it, is live and not
       going (it would have no sliders otherwise): nothing to ask of GLUT,
       no window made current. Any other is tried: no window, one gone, or
       one going already (GLUT would do nothing, or destroy it twice). */
    VEXIwindow *w = _vexiFind(window);
    VEXIslider *slider = w ? w->slider : NULL;
    int holds = w && w->below > 0;
    if (!slider && !holds && !_vexiAlive(window))
        return;
    if (slider && !holds) {
        _vexiAddGoing(window, 1);
        _vexiForget(slider);
    } else if (holds) {
        // It and the sliders below it.
        for (VEXIslider *s = _vexiSliders, *next; s; s = next) {
            next = s->next;
            if (s->window == window || _vexiAmong(s->above, s->depth, window)) {
                _vexiAddGoing(s->window, 1);
                _vexiForget(s);
            }
        }
    }
    VEXIkeys **k = &_vexiKeys;
    while (*k) {
        VEXIkeys *keys = *k;
        if (keys->window == window ||
            _vexiAmong(keys->above, keys->depth, window)) {
            *k = keys->next;
            _vexiAddGoing(keys->window, 0);
            free(keys->above);
            free(keys);
        } else {
            k = &keys->next;
        }
    }
    _vexiAddGoing(window, slider != NULL);
    /* With none current on entry, a released may have made one current:
       GLUT leaves none current when it destroys the current window. */
    if (entry && glutGetWindow() != entry)
        glutSetWindow(entry);
    else if (!entry && glutGetWindow())
        glutSetWindow(window);
    (glutDestroyWindow)(window);
}

/* The session has ended: GLUT has destroyed every window (the sliders'
   close callbacks have run) and numbers windows from 1 again after the
   next glutInit. Everything the toolkit keeps goes. */
VEXI_PRIVATE void _vexiForgetAll(void)
{
    while (_vexiSliders)
        _vexiForget(_vexiSliders);
    while (_vexiKeys) {
        VEXIkeys *next = _vexiKeys->next;
        free(_vexiKeys->above);
        free(_vexiKeys);
        _vexiKeys = next;
    }
    free(_vexiTable);
    _vexiTable = NULL;
    _vexiTableSize = 0;
    _vexiTableCount = 0;
    _vexiGoingCount = 0;
    _vexiSweeps = 0;
    _vexiSweeping = 0;
    _vexiMouseDown = 0;
    for (int i = 0; i < 256; i++)
        _vexiKeyOwners[0][i] = _vexiKeyOwners[1][i] = _vexiKeyFree;
}

VEXI_BY_NAME void vexiMainLoop(void)
{
    (glutMainLoop)();
    _vexiForgetAll();
}

VEXI_BY_NAME void vexiExit(void)
{
    (glutExit)();
    _vexiForgetAll();
}

#ifdef __cplusplus
}
#endif

#undef VEXI_RAMP
#undef VEXI_LIT
#undef VEXI_CAST
#undef VEXI_API
#undef VEXI_PRIVATE
#undef VEXI_BY_NAME

#endif  // implementation

#endif  // VEXI_H
