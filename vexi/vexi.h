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
   To remove a slider, destroy its sub-window with glutDestroyWindow; a
   slider whose parent (or any ancestor) is destroyed goes with it.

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
   - freeglut: it uses freeglut's close callback to forget sliders whose
     window goes away, and freeglut's numbering of windows.
   - Each slider is a GLUT sub-window with its own GL context: about as
     much memory and start-up time as any sub-window.
   - One drag or one paging at a time, for all sliders of the program.
   - Every toolkit callback returns with the slider's parent window
     current, so the client's idle and timer callbacks act on it.
   - A program with both C and C++ files includes it from files of one
     language only.
   - Not thread-safe: use it from the thread that runs GLUT.

   SPDX-License-Identifier: MIT
   Copyright (c) 2026 The vexi developers; the licence's text is in LICENSE. */

#ifndef VEXI_H
#define VEXI_H

#include <GL/glut.h>
#include <GL/freeglut_ext.h>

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
   fraction after every press, drag motion, auto-repeat step and wheel
   notch, with the parent window current; it must not be null.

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
   whose geometry does not change is not touched. Calls no update;
   returns with the window that was current on entry current. */
void vexiReshape(int width, int height);

/* Moves the knob of the slider whose sub-window id is slider to
   fraction: clamped to [0, 1], not-a-number gives 0, placed as creation
   places it, the slider redrawn. update is not called: the program knows
   the value it set. A drag under way goes on from the new place (the
   knob follows the pointer's further travel); a held paging goes on
   stepping from it. Leaves the current window as it was. Returns 1, or
   0 with a line on standard error if slider is no slider. */
int vexiSetFraction(int slider, double fraction);

/* The knob's fraction, in [0, 1]: the number the last update was told,
   or the fraction last set. -1.0, with a line on standard error, if
   slider is no slider. Calls no GLUT function. */
double vexiGetFraction(int slider);

/* Registers the keyboard callbacks on window, as glutKeyboardFunc,
   glutSpecialFunc, glutKeyboardUpFunc and glutSpecialUpFunc would (any
   may be null), and has the toolkit hand them the keys typed over every
   slider that window holds, now or later: with window current and x, y
   in window's pixels, as if typed over window itself. Without this call
   keys typed over a slider are ignored. Leaves the current window as it
   was. Returns 1, or 0 with a line on standard error if window is no
   live window. */
int vexiKeyboardFuncs(int window, void (*keyboard)(unsigned char, int, int),
                      void (*special)(int, int, int),
                      void (*keyboardUp)(unsigned char, int, int),
                      void (*specialUp)(int, int, int));

/* The slider record. The toolkit owns every record; a program needs none
   of its fields. Distances in px; along the axis they count in the
   sub-window's own system, from its left edge (horizontal) or up from
   its bottom edge (vertical). */
typedef struct VEXIslider VEXIslider;
struct VEXIslider {
    int type;             // 1 vertical (knob moves along y), 0 horizontal
    int parent;           // GLUT id of the client window holding it
    int window;           // GLUT id of its own sub-window; lookup key
    int win_x, win_y;     // requested position, as passed (may be < 0)
    int win_w, win_h;     // requested size, as passed (may be < 0)
    int length;           // resolved size along the axis
    int knob;             // knob position along the axis
    int lit;              // 1 while the pointer hovers over the knob
    int drawn_lit;        // lit as the last frame drew it
    void (*update)(double);
    VEXIslider *next;     // registry, toward older sliders
    VEXIslider *prev;     // registry, toward newer sliders
    int x, y, w, h;       // geometry resolved at the last layout, in the
                          // parent's pixels, y down (w, h may be < 1)
    int parent_w;         // the parent's size it was resolved against
    int parent_h;
    int children;         // live sliders whose parent is this one
    double fraction;      // what the client was last told, or set
    int told_knob;        // knob and length that fraction was read from;
    int told_length;      // told_length -1: fraction was set, not read
    int relaid;           // 1 after a resize until the first frame, which
                          // asks for one more (_vexiDisplay)
};

#ifdef __cplusplus
}
#endif

#if (defined(__cplusplus) && __cplusplus >= 201703L) || \
    defined(VEXI_IMPLEMENTATION)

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
   null. GLUT numbers windows from 1 up and never reuses a number. */
VEXI_PRIVATE VEXIslider **_vexiIndex = NULL;
VEXI_PRIVATE int _vexiIndexSize = 0;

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
    _vexiRepeatDelay = 500,    // ms, press to the first auto-repeat step
    _vexiRepeatInterval = 20   // ms between auto-repeat steps
};

/* Saturating conversion of an exact integer result to int. The client's
   geometry may be any int, so sums of two or three of them are formed in
   64 bits and never wrap. */
VEXI_PRIVATE int _vexiInt(long long v)
{
    if (v > 2147483647LL) return 2147483647;
    if (v < -2147483647LL - 1) return -2147483647 - 1;
    return VEXI_CAST(int, v);
}

/* Real to pixel: truncation toward zero; not-a-number and anything below
   the int range give the smallest int, anything at or above 2^31 the
   largest. */
VEXI_PRIVATE int _vexiTruncate(double v)
{
    if (v != v) return -2147483647 - 1;
    if (v >= 2147483648.0) return 2147483647;
    if (v < -2147483648.0) return -2147483647 - 1;
    return VEXI_CAST(int, v);
}

// A client's fraction: [0, 1], not-a-number gives 0.
VEXI_PRIVATE double _vexiClampFraction(double f)
{
    if (!(f > 0.0)) return 0.0;
    if (f > 1.0) return 1.0;
    return f;
}

// The slider of a window id, or null; no diagnostic.
VEXI_PRIVATE VEXIslider *_vexiIndexed(int window)
{
    if (window < 1 || window >= _vexiIndexSize)
        return NULL;
    return _vexiIndex[window];
}

// The slider of the current GLUT window, or null (after a diagnostic).
VEXI_PRIVATE VEXIslider *_vexiCurrentSlider(void)
{
    VEXIslider *slider = _vexiIndexed(glutGetWindow());
    if (!slider) {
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
    return VEXI_CAST(double, VEXI_CAST(long long, slider->knob) -
                                 _vexiTrackStart) /
           VEXI_CAST(double, travel);
}

// Knob position of a fraction, truncated; the caller constrains it.
VEXI_PRIVATE int _vexiKnobPosition(const VEXIslider *slider, double percent)
{
    double travel = VEXI_CAST(
        double, VEXI_CAST(long long, slider->length) - _vexiTrackSpare);
    return _vexiTruncate(travel * percent + VEXI_CAST(int, _vexiTrackStart));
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
    double step =
        VEXI_CAST(double, slider->length) / VEXI_CAST(int, _vexiPagesPerLength);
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
VEXI_PRIVATE void _vexiResolve(const VEXIslider *slider, int pw, int ph,
                               int *x, int *y, int *w, int *h)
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
    if (size < 1) return 1;
    if (size > 32767) return 32767;
    return size;
}

VEXI_PRIVATE int _vexiWindowPosition(int pos)
{
    if (pos < -32768) return -32768;
    if (pos > 32767) return 32767;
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

/* Lays a slider out in a parent of pw x ph px: GLUT is told only what
   changed, and then the slider's sub-window is current. The knob keeps
   its place at an unchanged length. */
VEXI_PRIVATE void _vexiLayout(VEXIslider *slider, int pw, int ph)
{
    int x, y, w, h;
    _vexiResolve(slider, pw, ph, &x, &y, &w, &h);
    int moved = x != slider->x || y != slider->y;
    int sized = w != slider->w || h != slider->h;
    slider->parent_w = pw;
    slider->parent_h = ph;
    if (!moved && !sized)
        return;
    glutSetWindow(slider->window);
    if (moved)
        glutPositionWindow(_vexiWindowPosition(x), _vexiWindowPosition(y));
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

/* GLUT cannot be asked whether a window id is live, and choosing one that
   is not makes freeglut print a warning. A sub-window of a dead window
   fails quietly, though: so a window the toolkit cannot vouch for is
   tried with a 1 x 1 sub-window, destroyed at once. 1 for a live window,
   which is then current; 0 for none, after a line on standard error, the
   current window unchanged. */
VEXI_PRIVATE int _vexiTry(int window, const char *caller)
{
    int live = window >= 1;
    if (live && !_vexiKnown(window)) {
        int probe = glutCreateSubWindow(window, 0, 0, 1, 1);
        if (probe)
            glutDestroyWindow(probe);
        live = probe != 0;
    }
    if (!live) {
        fprintf(stderr, "vexi: %s(%d): no such window\n", caller, window);
        return 0;
    }
    if (glutGetWindow() != window)
        glutSetWindow(window);
    return 1;
}

VEXI_PRIVATE void _vexiDisplay(void);
VEXI_PRIVATE void _vexiSubReshape(int width, int height);
VEXI_PRIVATE void _vexiMouse(int button, int state, int x, int y);
VEXI_PRIVATE void _vexiMotion(int x, int y);
VEXI_PRIVATE void _vexiPassive(int x, int y);
VEXI_PRIVATE void _vexiEntry(int state);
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
    slider->relaid = 0;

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
    _vexiResolve(slider, slider->parent_w, slider->parent_h, &slider->x,
                 &slider->y, &slider->w, &slider->h);
    slider->length = type ? slider->h : slider->w;
    slider->fraction = _vexiClampFraction(percent);
    slider->told_knob = 0;
    slider->told_length = -1;
    _vexiPlaceKnob(slider);

    // GLUT makes the new sub-window current.
    slider->window = glutCreateSubWindow(
        parent, _vexiWindowPosition(slider->x), _vexiWindowPosition(slider->y),
        _vexiWindowSize(slider->w), _vexiWindowSize(slider->h));
    _vexiRegister(slider);
    glutDisplayFunc(_vexiDisplay);
    glutReshapeFunc(_vexiSubReshape);
    glutMouseFunc(_vexiMouse);
    glutMotionFunc(_vexiMotion);
    glutPassiveMotionFunc(_vexiPassive);
    glutEntryFunc(_vexiEntry);
    glutCloseFunc(_vexiClose);
    glutKeyboardFunc(_vexiKeyboard);
    glutSpecialFunc(_vexiSpecial);
    glutKeyboardUpFunc(_vexiKeyboardUp);
    glutSpecialUpFunc(_vexiSpecialUp);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    _vexiPixelSystem(slider->w, slider->h);
    glutSetWindow(parent);
    return slider->window;
}

VEXI_API int vexiVerticalSlider(int parent, int x, int y, int width,
                                int height, double percent,
                                void (*update)(double))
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
    int knob = s->knob;
    _vexiPlaceKnob(s);
    if (s->knob != knob)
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
};

VEXI_PRIVATE VEXIkeys *_vexiKeys = NULL;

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
        k->next = _vexiKeys;
        _vexiKeys = k;
    }
    k->keyboard = keyboard;
    k->special = special;
    k->keyboardUp = keyboardUp;
    k->specialUp = specialUp;
    glutKeyboardFunc(keyboard);
    glutSpecialFunc(special);
    glutKeyboardUpFunc(keyboardUp);
    glutSpecialUpFunc(specialUp);
    if (entry && entry != window)
        glutSetWindow(entry);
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
    _vexiShadeCount
};
VEXI_PRIVATE const unsigned char _vexiShade[_vexiShadeCount][2] = {
    {70, 51},    // dark edge; each strip inward 17 lighter
    {223, 204},  // light edge; each strip inward 17 darker
    {147, 128},  // knob face
    {121, 76},   // trough face
    {249, 230},  // grip, light
    {45, 26},    // grip, dark
};
#define VEXI_RAMP 17  // shade step from one bevel strip to the next
#define VEXI_LIT 38   // added by the highlight to the knob's face and its
                      // bottom-right strips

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

/* Display callback of every slider sub-window: trough over the whole
   window, knob from knob - 20 over 43 px and 3 px in from the long
   sides, three grooves (dark line, light line on its bottom-right). */
VEXI_PRIVATE void _vexiDisplay(void)
{
    VEXIslider *slider = _vexiCurrentSlider();
    if (!slider)
        return;
    int thickness = slider->type ? slider->w : slider->h;
    int knobStart = _vexiInt(VEXI_CAST(long long, slider->knob) - _vexiKnobBefore);
    int knobThickness = _vexiInt(VEXI_CAST(long long, thickness) - 2 * _vexiBevel);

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
   viewport), a frame at the new size, and the parent handed back. */
VEXI_PRIVATE void _vexiSubReshape(int width, int height)
{
    VEXIslider *slider = _vexiCurrentSlider();
    (void)width;
    (void)height;
    if (!slider)
        return;
    _vexiPixelSystem(slider->w, slider->h);
    glutPostRedisplay();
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
   it may redraw. 0 if the client's update made the slider go away. */
VEXI_PRIVATE int _vexiTell(VEXIslider *slider)
{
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
    if (button == _vexiWheelUp || button == _vexiWheelDown) {
        // A notch steps; it leaves a drag or a held paging running.
        if (state == GLUT_DOWN) {
            _vexiPage(slider, button == _vexiWheelUp ? 1 : -1);
            glutPostRedisplay();
            _vexiTell(slider);
        } else {
            glutSetWindow(slider->parent);
        }
        return;
    }
    if (button == _vexiWheelLeft || button == _vexiWheelRight) {
        glutSetWindow(slider->parent);
        return;
    }

    _vexiConvertY(slider, &y);
    _vexiX = x;
    _vexiY = y;
    _vexiHit = NULL;
    _vexiMouseDown = 0;
    if (state != GLUT_DOWN) {
        slider->lit = 0;
        glutSetWindow(slider->parent);
        return;
    }
    int side = _vexiHitKnob(slider, x, y);
    if (side == 0)
        _vexiHit = slider;
    else
        _vexiPage(slider, side);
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
    if (!slider) {
        // A button held since a trough press, or pressed elsewhere.
        VEXIslider *here = _vexiIndexed(glutGetWindow());
        if (here)
            glutSetWindow(here->parent);
        return;
    }
    _vexiConvertY(slider, &y);
    int knob = slider->knob;
    if (slider->type)
        _vexiFollow(slider, &_vexiY, y);
    else
        _vexiFollow(slider, &_vexiX, x);
    if (slider->knob != knob)
        glutPostRedisplay();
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
    _vexiConvertY(slider, &y);
    // A release clears lit without a frame, so the picture may differ.
    slider->lit = _vexiHitKnob(slider, x, y) == 0;
    if (slider->lit != slider->drawn_lit)
        glutPostRedisplay();
    glutSetWindow(slider->parent);
}

// freeglut reports each crossing twice, so set, never toggle.
VEXI_PRIVATE void _vexiEntry(int state)
{
    VEXIslider *slider = _vexiCurrentSlider();
    if (!slider)
        return;
    if (state == GLUT_LEFT) {
        slider->lit = 0;
        if (slider->drawn_lit)
            glutPostRedisplay();
    }
    glutSetWindow(slider->parent);
}

/* Close callback: GLUT destroys the slider's sub-window, itself or with
   an ancestor. The record goes at once, and with it any drag, paging or
   pending auto-repeat of it; GLUT restores the current window. */
VEXI_PRIVATE void _vexiClose(void)
{
    VEXIslider *slider = _vexiIndexed(glutGetWindow());
    if (!slider)
        return;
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
    free(slider);
}

/* Keys typed over a slider go to the keyboard callbacks its parent was
   given through vexiKeyboardFuncs, with the parent current and the
   pointer in the parent's pixels. The slider's parent is current
   afterwards unless the client's callback chose another window. */
VEXI_PRIVATE VEXIkeys *_vexiKeysHere(int *x, int *y)
{
    VEXIslider *slider = _vexiCurrentSlider();
    if (!slider)
        return NULL;
    *x = _vexiInt(VEXI_CAST(long long, *x) + _vexiWindowPosition(slider->x));
    *y = _vexiInt(VEXI_CAST(long long, *y) + _vexiWindowPosition(slider->y));
    glutSetWindow(slider->parent);
    return _vexiKeysOf(slider->parent);
}

VEXI_PRIVATE void _vexiKeyboard(unsigned char key, int x, int y)
{
    VEXIkeys *k = _vexiKeysHere(&x, &y);
    if (k && k->keyboard)
        k->keyboard(key, x, y);
}

VEXI_PRIVATE void _vexiSpecial(int key, int x, int y)
{
    VEXIkeys *k = _vexiKeysHere(&x, &y);
    if (k && k->special)
        k->special(key, x, y);
}

VEXI_PRIVATE void _vexiKeyboardUp(unsigned char key, int x, int y)
{
    VEXIkeys *k = _vexiKeysHere(&x, &y);
    if (k && k->keyboardUp)
        k->keyboardUp(key, x, y);
}

VEXI_PRIVATE void _vexiSpecialUp(int key, int x, int y)
{
    VEXIkeys *k = _vexiKeysHere(&x, &y);
    if (k && k->specialUp)
        k->specialUp(key, x, y);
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
