/* vexi.h - sliders for GLUT programs, in one header.

   A slider lives in its own GLUT sub-window of a client window: a sunken,
   bevelled trough with a raised, gripped knob. Drag the knob with any
   button, press the trough to page toward that side (auto-repeat while
   held), turn the wheel to page either way. The knob lights up under the
   pointer. The toolkit reports every move to a client callback as the
   knob's fraction of its travel, a double in [0, 1].

   Using it. C (C99 or later) and C++ before C++17: exactly one file of
   the program defines VEXI_IMPLEMENTATION before the include, a one-file
   program too; every other file includes it plainly and sees the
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
     the toolkit to learn of it when GLUT destroys the windows.
   - Each slider is a GLUT sub-window with its own GL context: about as
     much memory and start-up time as any sub-window. It is made with the
     toolkit's own settings (double-buffered RGBA, a context of its own)
     whatever display mode, context option, version or profile the
     program set; the program's settings are put back for its windows.
   - One drag or one paging at a time, for all sliders of the program.
   - A label is one line, up to 63 bytes, in GLUT's 10-pixel Helvetica
     (Latin-1).
   - Every toolkit callback returns with the slider's parent window
     current, so the client's idle and timer callbacks act on it.
   - A program with both C and C++ files includes it from files of one
     language only.
   - Not thread-safe: use it from the thread that runs GLUT.

   SPDX-License-Identifier: MIT
   Copyright (c) 2026 The vexi developers; the licence's text is in LICENSE. */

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
   fraction: clamped to [0, 1], not-a-number gives 0, placed as creation
   places it, except that the fraction update was told for a knob at a
   pixel, or that number rounded to a float, puts the knob on that pixel;
   the slider redrawn. update is not called: the program knows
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
};

#ifdef __cplusplus
}
#endif

#if ((defined(__cplusplus) && __cplusplus >= 201703L) || \
     defined(VEXI_IMPLEMENTATION)) && \
    defined(FREEGLUT) && defined(GLUT_ACTION_ON_WINDOW_CLOSE)

/* Every definition is inline in C++17, so any number of files share one
   registry. Elsewhere the public functions are ordinary external
   definitions in the one implementation file and the rest is file-local. */
#if defined(__cplusplus) && __cplusplus >= 201703L
#define VEXI_API inline
#define VEXI_PRIVATE inline
#else
#define VEXI_API
#define VEXI_PRIVATE static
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

/* Index by window id: _vexiIndex[id] is the slider of that sub-window or
   null. GLUT numbers windows from 1 up and reuses no number until its
   session ends (glutMainLoop returning, glutExit), when every window has
   gone and the toolkit forgets everything (_vexiForgetAll). */
VEXI_PRIVATE VEXIslider **_vexiIndex = NULL;
VEXI_PRIVATE int _vexiIndexSize = 0;

/* Windows destroyed through vexiDestroyWindow, the sliders and keyed
   windows that went with them, and the 1 x 1 windows that tried an id,
   which GLUT destroys only at the end of its loop pass: gone for the
   toolkit already. A slider's window leaves the list when GLUT destroys
   it (its close callback); the others stay until the session ends, their
   ids unused until then. */
VEXI_PRIVATE int *_vexiGoing = NULL;
VEXI_PRIVATE int _vexiGoingCount = 0;
VEXI_PRIVATE int _vexiGoingSize = 0;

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

// The slider of a window id, or null; no diagnostic.
VEXI_PRIVATE VEXIslider *_vexiIndexed(int window)
{
    if (window < 1 || window >= _vexiIndexSize)
        return NULL;
    return _vexiIndex[window];
}

// Index of window in the list of windows going, or -1.
VEXI_PRIVATE int _vexiGoingAt(int window)
{
    for (int i = 0; i < _vexiGoingCount; i++)
        if (_vexiGoing[i] == window)
            return i;
    return -1;
}

/* The slider of the current GLUT window, or null (after a diagnostic,
   unless the toolkit let that slider go already). */
VEXI_PRIVATE VEXIslider *_vexiCurrentSlider(void)
{
    int window = glutGetWindow();
    VEXIslider *slider = _vexiIndexed(window);
    if (!slider && _vexiGoingAt(window) < 0) {
        printf("vexi: _vexiCurrentSlider() failed!\n");
        fflush(stdout);
    }
    return slider;
}

VEXI_PRIVATE void _vexiOutOfMemory(void)
{
    fprintf(stderr, "vexi: out of memory for a slider\n");
    exit(EXIT_FAILURE);
}

VEXI_PRIVATE void _vexiAddGoing(int window)
{
    if (window < 1 || _vexiGoingAt(window) >= 0)
        return;
    if (_vexiGoingCount == _vexiGoingSize) {
        int size = _vexiGoingSize ? 2 * _vexiGoingSize : 16;
        size_t bytes = VEXI_CAST(size_t, size) * sizeof *_vexiGoing;
        int *grown = VEXI_CAST(int *, realloc(_vexiGoing, bytes));
        if (!grown)
            _vexiOutOfMemory();
        _vexiGoing = grown;
        _vexiGoingSize = size;
    }
    _vexiGoing[_vexiGoingCount++] = window;
}

// Is window one of the count windows of above?
VEXI_PRIVATE int _vexiAmong(const int *above, int count, int window)
{
    for (int i = 0; i < count; i++)
        if (above[i] == window)
            return 1;
    return 0;
}

// Links a new record in at the head of the registry and the index.
VEXI_PRIVATE void _vexiRegister(VEXIslider *slider)
{
    if (slider->window >= _vexiIndexSize) {
        int size = _vexiIndexSize ? _vexiIndexSize : 16;
        while (size <= slider->window)
            size *= 2;
        VEXIslider **grown = VEXI_CAST(
            VEXIslider **,
            realloc(_vexiIndex, VEXI_CAST(size_t, size) * sizeof *grown));
        if (!grown)
            _vexiOutOfMemory();
        for (int i = _vexiIndexSize; i < size; i++)
            grown[i] = NULL;
        _vexiIndex = grown;
        _vexiIndexSize = size;
    }
    _vexiIndex[slider->window] = slider;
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

// The knob moved under the user's hand: its fraction is what to tell.
VEXI_PRIVATE void _vexiTake(VEXIslider *slider)
{
    slider->fraction = _vexiKnobPercent(slider);
    slider->told_knob = slider->knob;
    slider->told_length = slider->length;
}

/* One page step, a real length / 25 px, toward side (-1 before the knob,
   +1 after it), truncated and constrained. Back and forth differ by a
   pixel when length is no multiple of 25: 200 goes to 180 or 219 at 480. */
VEXI_PRIVATE void _vexiPage(VEXIslider *slider, int side)
{
    double step = VEXI_CAST(double, slider->length) /
                  VEXI_CAST(int, _vexiPagesPerLength);
    slider->knob = _vexiTruncate(side < 0 ? slider->knob - step
                                          : slider->knob + step);
    _vexiConstrainKnob(slider);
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
    if (window == glutGetWindow() || _vexiIndexed(window))
        return 1;
    for (VEXIslider *s = _vexiSliders; s; s = s->next)
        if (s->parent == window)
            return 1;
    return 0;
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
        _vexiAddGoing(probe);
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
    s->fraction = _vexiClampFraction(fraction);
    s->told_length = -1;
    // A pixel's fraction, told or rounded to a float, keeps that pixel.
    int pixel = _vexiPixelOf(s, s->fraction);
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
};
#define VEXI_RAMP 17  // shade step from one bevel strip to the next
#define VEXI_LIT 38   // added to a lit knob's face and dark strips

VEXI_PRIVATE void _vexiColour(int shade, int lift)
{
    glColor3ub(VEXI_CAST(GLubyte, _vexiShade[shade][0] + lift),
               VEXI_CAST(GLubyte, _vexiShade[shade][1] + lift),
               VEXI_CAST(GLubyte, _vexiShade[shade][1] + lift));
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
    _vexiLabelInset = 2   // into the face, for a label that does not fit
};

// The rim around the label on the knob: its glyphs moved one pixel, x, y.
VEXI_PRIVATE const int _vexiLabelRim[4][2] = {
    {1, 0},   // right
    {-1, 0},  // left
    {0, 1},   // up
    {0, -1},  // down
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

/* The label's glyphs in the current colour, shifted by dx, dy px, from
   the raster position at the window's first pixel (valid wherever the
   text starts: glBitmap moves it on, inside the scissor box or not).
   Horizontal: one line, start px along, its baseline centring the
   capitals across. Vertical: one character a line, each centred across,
   the first line's capitals start px below the top. */
VEXI_PRIVATE void _vexiLabelGlyphs(const VEXIslider *slider, void *font,
                                   long long start, long long thickness, int dx,
                                   int dy)
{
    glRasterPos2i(0, 0);
    if (!slider->type) {
        glBitmap(0, 0, 0.0f, 0.0f, VEXI_CAST(float, start + dx),
                 VEXI_CAST(float, (thickness - _vexiLabelCap) / 2 + dy), NULL);
        for (const char *c = slider->label; *c; c++)
            glutBitmapCharacter(font, VEXI_CAST(unsigned char, *c));
        return;
    }
    long long x = 0, y = 0;  // the raster position
    long long baseline = VEXI_CAST(long long, slider->length) - start -
                         _vexiLabelCap + dy;
    for (const char *c = slider->label; *c; c++) {
        int glyph = VEXI_CAST(unsigned char, *c);
        long long width = glutBitmapWidth(font, glyph);
        long long left = (thickness - width) / 2 + dx;
        glBitmap(0, 0, 0.0f, 0.0f, VEXI_CAST(float, left - x),
                 VEXI_CAST(float, baseline - y), NULL);
        glutBitmapCharacter(font, glyph);
        x = left + width;
        y = baseline;
        baseline -= _vexiLabelLine;
    }
}

/* The label over the finished slider. Over the trough's face it is light;
   within the knob dark, on a one-pixel rim of the knob's face that keeps
   the grip lines off its strokes, so that it reads on both faces, lit or
   not, and the knob never hides it. Each part is clipped to its box
   inside the trough's bevels, so a label too long is cut there.
   glPushAttrib and glPopAttrib put back the scissor test and box, the
   raster position and the colour; glutBitmapCharacter puts back the
   pixel-store state it sets. A slider without a label draws nothing
   here. */
VEXI_PRIVATE void _vexiLabel(const VEXIslider *slider, int thickness)
{
    if (!slider->label[0])
        return;
    long long length = slider->length, t = thickness;
    long long face = length - 2 * _vexiBevel;  // along, from 3
    long long across = t - 2 * _vexiBevel;     // across, from 3
    if (face < 1 || across < 1)
        return;
    void *font = GLUT_BITMAP_HELVETICA_10;
    long long start;
    if (slider->type) {
        long long lines = 0;
        for (const char *c = slider->label; *c; c++)
            lines++;
        start = _vexiLabelStart(length,
                                (lines - 1) * _vexiLabelLine + _vexiLabelCap);
    } else {
        long long width = 0;
        for (const char *c = slider->label; *c; c++)
            width += glutBitmapWidth(font, VEXI_CAST(unsigned char, *c));
        start = _vexiLabelStart(length, width);
    }
    // The knob's 43 px along, within the face.
    long long from = VEXI_CAST(long long, slider->knob) - _vexiKnobBefore;
    long long to = from + _vexiKnobLength;
    if (from < _vexiBevel)
        from = _vexiBevel;
    if (to > length - _vexiBevel)
        to = length - _vexiBevel;

    glPushAttrib(GL_SCISSOR_BIT | GL_CURRENT_BIT);
    glEnable(GL_SCISSOR_TEST);
    if (slider->type)
        glScissor(_vexiBevel, _vexiBevel, _vexiInt(across), _vexiInt(face));
    else
        glScissor(_vexiBevel, _vexiBevel, _vexiInt(face), _vexiInt(across));
    _vexiColour(_vexiGripLight, 0);
    _vexiLabelGlyphs(slider, font, start, t, 0, 0);
    if (from < to) {
        if (slider->type)
            glScissor(_vexiBevel, _vexiInt(from), _vexiInt(across),
                      _vexiInt(to - from));
        else
            glScissor(_vexiInt(from), _vexiBevel, _vexiInt(to - from),
                      _vexiInt(across));
        _vexiColour(_vexiRaisedFace, slider->lit ? VEXI_LIT : 0);
        for (int side = 0; side < 4; side++)
            _vexiLabelGlyphs(slider, font, start, t, _vexiLabelRim[side][0],
                             _vexiLabelRim[side][1]);
        _vexiColour(_vexiLabelDark, 0);
        _vexiLabelGlyphs(slider, font, start, t, 0, 0);
    }
    glPopAttrib();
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
    if (tiled)
        glClearColor(_vexiShade[_vexiSunkenFace][0] / 255.0f,
                     _vexiShade[_vexiSunkenFace][1] / 255.0f,
                     _vexiShade[_vexiSunkenFace][1] / 255.0f, 1.0f);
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
    glEnd();
    _vexiLabel(slider, thickness);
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
    int over = slider->pointer_in && x >= 0 && y >= 0 &&
               x < _vexiWindowSize(slider->w) && y < _vexiWindowSize(slider->h);
    if (over) {
        _vexiConvertY(slider, &y);
        over = _vexiHitKnob(slider, x, y) == 0;
    }
    slider->lit = over;
    return slider->lit != was && slider->lit != slider->drawn_lit;
}

/* A drag motion to p: the stored position s is clamped into [4, length - 6]
   (the upper bound wins on short sliders); inside the drag window the knob
   moves by p - s and s follows p. */
VEXI_PRIVATE void _vexiFollow(VEXIslider *slider, int *s, int p)
{
    long long high = VEXI_CAST(long long, slider->length) - _vexiDragHigh;
    if (*s <= _vexiDragLow)
        *s = _vexiDragLow + 1;
    if (*s > high)
        *s = _vexiInt(high);
    if (_vexiDragLow < p && p < high) {
        slider->knob = _vexiInt(VEXI_CAST(long long, slider->knob) + p - *s);
        *s = p;
    }
    _vexiConstrainKnob(slider);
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

VEXI_PRIVATE void _vexiMouse(int button, int state, int x, int y)
{
    VEXIslider *slider = _vexiCurrentSlider();
    if (!slider)
        return;
    _vexiPointAt(slider, x, y);
    if (button == _vexiWheelUp || button == _vexiWheelDown) {
        // A notch steps; it leaves a drag or a held paging running.
        if (state == GLUT_DOWN) {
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
    _vexiX = x;
    _vexiY = y;
    _vexiHit = NULL;
    _vexiMouseDown = 0;
    if (state != GLUT_DOWN) {
        if (_vexiRelight(slider))
            glutPostRedisplay();
        glutSetWindow(slider->parent);
        return;
    }
    int side = _vexiHitKnob(slider, x, y);
    if (side == 0)
        _vexiHit = slider;
    else
        _vexiPage(slider, side);
    _vexiRelight(slider);
    glutPostRedisplay();
    if (!_vexiTell(slider))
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
   Leaving ends a held paging of the slider as a release would: GLUT
   tells no more when the window is unmapped (X ends the button's grab
   there, and the release goes elsewhere). */
VEXI_PRIVATE void _vexiEntry(int state)
{
    VEXIslider *slider = _vexiCurrentSlider();
    if (!slider)
        return;
    slider->pointer_in = state != GLUT_LEFT;
    if (state == GLUT_LEFT && _vexiPaged == slider)
        _vexiMouseDown = 0;
    if (_vexiRelight(slider))
        glutPostRedisplay();
    glutSetWindow(slider->parent);
}

/* A slider whose window GLUT hides (itself, or with its top-level window
   on Windows) ends its drag or held paging as a release would. */
VEXI_PRIVATE void _vexiStatus(int state)
{
    VEXIslider *slider = _vexiCurrentSlider();
    if (!slider)
        return;
    if (state == GLUT_HIDDEN) {
        if (_vexiHit == slider)
            _vexiHit = NULL;
        if (_vexiPaged == slider)
            _vexiMouseDown = 0;
    }
    glutSetWindow(slider->parent);
}

/* Forgets a slider: out of the registry and the index, and with it any
   drag, paging or pending auto-repeat of it. */
VEXI_PRIVATE void _vexiForget(VEXIslider *slider)
{
    if (slider->prev)
        slider->prev->next = slider->next;
    else
        _vexiSliders = slider->next;
    if (slider->next)
        slider->next->prev = slider->prev;
    _vexiIndex[slider->window] = NULL;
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
    VEXIslider *slider = _vexiIndexed(window);
    int going = _vexiGoingAt(window);
    if (slider)
        _vexiForget(slider);
    else if (going >= 0)
        _vexiGoing[going] = _vexiGoing[--_vexiGoingCount];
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
    if (!slider || !slider->keys || move == _vexiNoMove)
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
    if (_vexiGoingAt(window) >= 0)
        return 1;
    const int *above = NULL;
    int depth = 0;
    VEXIslider *slider = _vexiIndexed(window);
    VEXIkeys *keys = _vexiKeysOf(window);
    if (slider) {
        above = slider->above;
        depth = slider->depth;
    } else if (keys) {
        above = keys->above;
        depth = keys->depth;
    } else {
        for (VEXIslider *s = _vexiSliders; s; s = s->next)
            if (s->above[0] == window) {
                above = s->above + 1;
                depth = s->depth - 1;
                break;
            }
    }
    for (int i = 0; i < depth; i++)
        if (_vexiGoingAt(above[i]) >= 0)
            return 1;
    return 0;
}

/* Is from going, or a window above it, asked of GLUT up the tree (from is
   in it)? Changes the current window. */
VEXI_PRIVATE int _vexiWalkGoing(int from)
{
    for (int w = from; w > 0;) {
        if (_vexiGoingAt(w) >= 0)
            return 1;
        VEXIslider *slider = _vexiIndexed(w);
        if (slider) {
            for (int i = 0; i < slider->depth; i++)
                if (_vexiGoingAt(slider->above[i]) >= 0)
                    return 1;
            return 0;
        }
        if (glutGetWindow() != w)
            glutSetWindow(w);
        w = glutGet(GLUT_WINDOW_PARENT);
    }
    return 0;
}

VEXI_API void vexiDestroyWindow(int window)
{
    int entry = glutGetWindow();
    // No window, one gone, or one going already (GLUT would do nothing,
    // or destroy it twice).
    if (!_vexiAlive(window))
        return;
    VEXIslider *s = _vexiSliders;
    while (s) {
        VEXIslider *next = s->next;
        if (s->window == window || _vexiAmong(s->above, s->depth, window)) {
            _vexiAddGoing(s->window);
            _vexiForget(s);
        }
        s = next;
    }
    VEXIkeys **k = &_vexiKeys;
    while (*k) {
        VEXIkeys *keys = *k;
        if (keys->window == window ||
            _vexiAmong(keys->above, keys->depth, window)) {
            *k = keys->next;
            _vexiAddGoing(keys->window);
            free(keys->above);
            free(keys);
        } else {
            k = &keys->next;
        }
    }
    _vexiAddGoing(window);
    if (entry && glutGetWindow() != entry)
        glutSetWindow(entry);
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
    free(_vexiIndex);
    _vexiIndex = NULL;
    _vexiIndexSize = 0;
    free(_vexiGoing);
    _vexiGoing = NULL;
    _vexiGoingCount = 0;
    _vexiGoingSize = 0;
    _vexiMouseDown = 0;
    for (int i = 0; i < 256; i++)
        _vexiKeyOwners[0][i] = _vexiKeyOwners[1][i] = _vexiKeyFree;
}

VEXI_API void vexiMainLoop(void)
{
    (glutMainLoop)();
    _vexiForgetAll();
}

VEXI_API void vexiExit(void)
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

#endif  // implementation

#endif  // VEXI_H
