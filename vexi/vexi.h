/* vexi.h - sliders for GLUT programs, in one header.

   A slider lives in its own GLUT sub-window of a client window: a sunken,
   bevelled trough with a raised, gripped knob. Drag the knob with any
   button, press the trough to page toward that side (auto-repeat while
   held), turn the wheel to page either way. The knob lights up under the
   pointer. The toolkit reports every move to a client callback as the
   knob's fraction of its travel, a double in [0, 1].

   Three functions:
     vexiHorizontalSlider, vexiVerticalSlider  create a slider
     vexiReshape                               lay all sliders out again;
                                               call it from the parent's
                                               reshape callback

   Minimal use:

     #include <vexi/vexi.h>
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

   Every definition is inline, so the header may be included by any
   number of translation units of one program: they share one registry.
   Names that start with _vexi are the toolkit's own. */

#ifndef VEXI_H
#define VEXI_H

#include <GL/glut.h>

#include <stdio.h>
#include <stdlib.h>

/* Geometry is in pixels of the parent window as GLUT counts it: x to the
   right of its left edge, y down from its top edge. A negative value is
   measured from the parent's far edge:
     x = -n       the slider's right edge n - 1 px inside the parent's
                  right edge (-1: flush)
     width = -n   the slider ends n px short of the parent's right edge
   and likewise y and height against the bottom edge. The geometry is
   resolved again at every vexiReshape.

   percent is the knob's initial fraction, 0 at the start of its travel
   (left, bottom) and 1 at the end (right, top); values outside [0, 1]
   are clamped. update is called with the knob's fraction after every
   press, drag motion, auto-repeat step and wheel notch, with the parent
   window current; it must not be null.

   Returns the GLUT id of the slider's sub-window. Afterwards the parent
   is current if the size along the slider's axis (height of a vertical
   slider, width of a horizontal one) was negative, otherwise the new
   sub-window is. */
inline int vexiVerticalSlider(int parent, int x, int y, int width,
                              int height, double percent,
                              void (*update)(double));
inline int vexiHorizontalSlider(int parent, int x, int y, int width,
                                int height, double percent,
                                void (*update)(double));

/* Places and sizes every slider for a parent of width x height pixels,
   keeping each knob at its fraction (it may move one pixel toward the
   start). Pass the reshape callback's own arguments. Calls no update.
   Afterwards the sub-window of the oldest slider is current; with no
   slider at all, nothing changes. */
inline void vexiReshape(int width, int height);

// ---- record and registry ----

typedef struct _VEXIslider {
    int type;             // 1 vertical (knob moves along y), 0 horizontal
    int parent;           // GLUT id of the client window holding it
    int window;           // GLUT id of its own sub-window; lookup key
    int win_x, win_y;     // requested position, px, as passed (may be < 0)
    int win_w, win_h;     // requested size, px, as passed (may be < 0)
    int length;           // resolved size along the axis, px
    int knob;             // knob position along the axis, px, bottom-up
    int lit;              // 1 while the pointer hovers over the knob
    void (*update)(double);
    struct _VEXIslider *next;
    int relaid;           // 1 after a layout until the first frame, which
                          // asks for one more (_vexiDisplay)
} VEXIslider;

// Newest first; records are never freed.
inline VEXIslider *_vexiSliders = NULL;

// Numbers of the slider's look and feel, in pixels along the axis.
inline constexpr int _vexiTrackStart = 23;  // lowest knob position
inline constexpr int _vexiTrackEnd = 26;    // highest is length - 26
inline constexpr int _vexiTrackSpare = 49;  // length - travel (23 + 26)
inline constexpr int _vexiKnobBefore = 20;  // knob drawn from knob - 20
inline constexpr int _vexiKnobLength = 43;  // ... over 43 px, to knob + 22
inline constexpr int _vexiBevel = 3;        // strips per bevel, px of margin
inline constexpr int _vexiGripInset = 5;    // grip lines stop 5 px short
inline constexpr int _vexiPagesPerLength = 25;  // page step = length / 25
inline constexpr int _vexiDragLow = 3;      // drag follows p in (3, length - 6)
inline constexpr int _vexiDragHigh = 6;
inline constexpr unsigned _vexiRepeatDelay = 500;   // ms, press to 1st step
inline constexpr unsigned _vexiRepeatInterval = 20; // ms between steps

/* Saturating conversion of an exact integer result to int. The client's
   geometry may be any int, so sums of two or three of them are formed in
   64 bits and never wrap. */
inline int _vexiInt(long long v)
{
    if (v > 2147483647LL) return 2147483647;
    if (v < -2147483647LL - 1) return -2147483647 - 1;
    return (int)v;
}

/* Real to pixel: truncation toward zero; not-a-number and anything below
   the int range give the smallest int, anything at or above 2^31 the
   largest. */
inline int _vexiTruncate(double v)
{
    if (v != v) return -2147483647 - 1;
    if (v >= 2147483648.0) return 2147483647;
    if (v < -2147483648.0) return -2147483647 - 1;
    return (int)v;
}

// The slider of the current GLUT window, or null (after a diagnostic).
inline VEXIslider *_vexiCurrentSlider(void)
{
    int window = glutGetWindow();
    for (VEXIslider *s = _vexiSliders; s; s = s->next)
        if (s->window == window)
            return s;
    printf("vexi: _vexiCurrentSlider() failed!\n");
    fflush(stdout);
    return NULL;
}

// ---- knob geometry ----

/* Clamps knob into [23, length - 26]. On a slider shorter than 49 px the
   track is empty and the two tests alternate: a knob above length - 26
   goes there, any other knob to 23. */
inline void _vexiConstrainKnob(VEXIslider *slider)
{
    long long high = (long long)slider->length - _vexiTrackEnd;
    if (slider->knob > high)
        slider->knob = _vexiInt(high);
    else if (slider->knob < _vexiTrackStart)
        slider->knob = _vexiTrackStart;
}

// Fraction of the knob's travel, in [0, 1]; 0 when there is no travel.
inline double _vexiKnobPercent(const VEXIslider *slider)
{
    long long travel = (long long)slider->length - _vexiTrackSpare;
    if (travel <= 0)
        return 0.0;
    return (double)((long long)slider->knob - _vexiTrackStart) /
           (double)travel;
}

// Knob position of a fraction, truncated; the caller constrains it.
inline int _vexiKnobPosition(const VEXIslider *slider, double percent)
{
    double travel = (double)((long long)slider->length - _vexiTrackSpare);
    return _vexiTruncate(travel * percent + _vexiTrackStart);
}

/* One page step, a real length / 25 px, toward side (-1 before the knob,
   +1 after it), truncated and constrained. Back and forth differ by a
   pixel when length is no multiple of 25: 200 goes to 180 or 219 at 480. */
inline void _vexiPage(VEXIslider *slider, int side)
{
    double step = (double)slider->length / _vexiPagesPerLength;
    slider->knob = _vexiTruncate(side < 0 ? slider->knob - step
                                          : slider->knob + step);
    _vexiConstrainKnob(slider);
}

// ---- creation and layout ----

/* Negative-geometry rule, along one axis. A position is resolved against
   the extent passed to vexiReshape, a size against the parent's size. */
inline int _vexiResolvePosition(int pos, int size, int extent)
{
    return pos < 0 ? _vexiInt((long long)extent - size + pos + 1) : pos;
}

inline int _vexiResolveSize(int pos, int size, int parentExtent)
{
    return size < 0 ? _vexiInt((long long)parentExtent + size - pos) : size;
}

// The current window's size across one axis, GLUT_WINDOW_WIDTH or _HEIGHT.
inline int _vexiParentExtent(const VEXIslider *slider, GLenum query)
{
    glutSetWindow(slider->parent);
    return glutGet(query);
}

/* X sizes are 16-bit and must not be 0: freeglut ends the program on a
   zero size and crashes on a negative one, so the sub-window gets at
   least 1 px whatever the arithmetic says. */
inline int _vexiWindowSize(int size)
{
    if (size < 1) return 1;
    if (size > 32767) return 32767;
    return size;
}

inline void _vexiDisplay(void);
inline void _vexiMouse(int button, int state, int x, int y);
inline void _vexiMotion(int x, int y);
inline void _vexiPassive(int x, int y);
inline void _vexiEntry(int state);

inline int _vexiCreate(int type, int parent, int x, int y, int width,
                       int height, double percent, void (*update)(double))
{
    VEXIslider *slider = (VEXIslider *)malloc(sizeof(VEXIslider));
    if (!slider) {
        fprintf(stderr, "vexi: out of memory for a slider\n");
        exit(EXIT_FAILURE);
    }
    slider->next = _vexiSliders;
    _vexiSliders = slider;
    slider->type = type;
    slider->parent = parent;
    // GLUT makes the new sub-window current; vexiReshape places it.
    slider->window = glutCreateSubWindow(parent, x, y, width, height);
    slider->win_x = x;
    slider->win_y = y;
    slider->win_w = width;
    slider->win_h = height;
    slider->update = update;
    slider->lit = 0;
    slider->relaid = 0;

    glutDisplayFunc(_vexiDisplay);
    glutMouseFunc(_vexiMouse);
    glutMotionFunc(_vexiMotion);
    glutPassiveMotionFunc(_vexiPassive);
    glutEntryFunc(_vexiEntry);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);

    // Only the length is resolved now; resolving leaves the parent current.
    slider->length = type ? height : width;
    if (slider->length < 0)
        slider->length =
            type ? _vexiResolveSize(y, height,
                                    _vexiParentExtent(slider, GLUT_WINDOW_HEIGHT))
                 : _vexiResolveSize(x, width,
                                    _vexiParentExtent(slider, GLUT_WINDOW_WIDTH));
    slider->knob = _vexiKnobPosition(slider, percent);
    _vexiConstrainKnob(slider);
    return slider->window;
}

inline int vexiVerticalSlider(int parent, int x, int y, int width,
                              int height, double percent,
                              void (*update)(double))
{
    return _vexiCreate(1, parent, x, y, width, height, percent, update);
}

inline int vexiHorizontalSlider(int parent, int x, int y, int width,
                                int height, double percent,
                                void (*update)(double))
{
    return _vexiCreate(0, parent, x, y, width, height, percent, update);
}

inline void vexiReshape(int width, int height)
{
    for (VEXIslider *s = _vexiSliders; s; s = s->next) {
        glutSetWindow(s->parent);
        int x = _vexiResolvePosition(s->win_x, s->win_w, width);
        int y = _vexiResolvePosition(s->win_y, s->win_h, height);
        int w = s->win_w < 0 ? _vexiResolveSize(s->win_x, s->win_w,
                                                glutGet(GLUT_WINDOW_WIDTH))
                             : s->win_w;
        int h = s->win_h < 0 ? _vexiResolveSize(s->win_y, s->win_h,
                                                glutGet(GLUT_WINDOW_HEIGHT))
                             : s->win_h;
        glutSetWindow(s->window);
        glutPositionWindow(x, y);
        glutReshapeWindow(_vexiWindowSize(w), _vexiWindowSize(h));
        s->relaid = 1;

        double percent = _vexiKnobPercent(s);
        s->length = s->type ? h : w;
        s->knob = _vexiKnobPosition(s, percent);
        _vexiConstrainKnob(s);

        /* One unit per pixel, origin at the bottom-left corner, y up. The
           3/8 shift puts integer coordinates inside their pixel, so a line
           at y = 0 lights row 0 and a rectangle from 3 to w - 3 fills
           columns 3 to w - 4, on every conformant rasterizer. */
        glViewport(0, 0, w, h);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluOrtho2D(0, w, 0, h);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(0.375f, 0.375f, 0.0f);
    }
}

// ---- drawing ----

inline void _vexiVertex(long long x, long long y)
{
    glVertex2f((float)x, (float)y);
}

/* Bevelled rectangle over x..x+width, y..y+height (px, bottom-up): three
   one-pixel strips along the bottom and right, three along the left and
   top, then the face unless face is 0. Raised is light top-left and dark
   bottom-right, sunken the reverse. lit lightens the bottom-right strips
   and the face. Each strip is two segments of one GL_LINES primitive: the
   same pixels as a line strip (a segment's last pixel is left out either
   way), in one draw instead of six. */
inline void _vexiEmboss(int raised, int lit, int x, int y, int width,
                        int height, int face)
{
    long long x0 = x, y0 = y, x1 = x0 + width, y1 = y0 + height;
    glBegin(GL_LINES);
    for (int i = 0; i < _vexiBevel; i++) {
        double c = i / 15.0 + (lit ? 0.15 : 0.0);
        if (raised)
            glColor3f((float)(c + 0.275), (float)(c + 0.2), (float)(c + 0.2));
        else
            glColor3f((float)(0.875 - c), (float)(0.8 - c), (float)(0.8 - c));
        _vexiVertex(x0 + i + 1, y0 + i);
        _vexiVertex(x1 - i - 1, y0 + i);
        _vexiVertex(x1 - i - 1, y0 + i);
        _vexiVertex(x1 - i - 1, y1 - i);
    }
    for (int i = 0; i < _vexiBevel; i++) {
        double c = i / 15.0;
        if (raised)
            glColor3f((float)(0.875 - c), (float)(0.8 - c), (float)(0.8 - c));
        else
            glColor3f((float)(c + 0.275), (float)(c + 0.2), (float)(c + 0.2));
        _vexiVertex(x0 + i, y0 + i);
        _vexiVertex(x0 + i, y1 - i - 1);
        _vexiVertex(x0 + i, y1 - i - 1);
        _vexiVertex(x1 - i - 1, y1 - i - 1);
    }
    glEnd();
    if (!face)
        return;
    double c = lit ? 0.15 : 0.0;
    if (raised)
        glColor3f((float)(c + 0.575), (float)(c + 0.5), (float)(c + 0.5));
    else
        glColor3f((float)(c + 0.475), (float)(c + 0.3), (float)(c + 0.3));
    glRectf((float)(x0 + _vexiBevel), (float)(y0 + _vexiBevel),
            (float)(x1 - _vexiBevel), (float)(y1 - _vexiBevel));
}

/* Three grip lines across the knob at knob + first, + first + 3,
   + first + 6; across the slider from 5 to thickness - 5. Vertices of a
   GL_LINES primitive the caller has begun. */
inline void _vexiGrip(const VEXIslider *slider, int first, int thickness)
{
    long long k = slider->knob, t = thickness;
    for (int i = 0; i < 3; i++) {
        long long along = k + first + 3 * i;
        if (slider->type) {
            _vexiVertex(_vexiGripInset, along);
            _vexiVertex(t - _vexiGripInset, along);
        } else {
            _vexiVertex(along, _vexiGripInset);
            _vexiVertex(along, t - _vexiGripInset);
        }
    }
}

// Grip line colours; lit does not change them.
inline void _vexiGripLight(void) { glColor3f(0.975f, 0.9f, 0.9f); }
inline void _vexiGripDark(void) { glColor3f(0.175f, 0.1f, 0.1f); }

/* Display callback of every slider sub-window: trough over the whole
   window, knob from knob - 20 over 43 px and 3 px in from the long
   sides, three grooves (dark line, light line on its bottom-right). */
inline void _vexiDisplay(void)
{
    VEXIslider *slider = _vexiCurrentSlider();
    if (!slider)
        return;
    int thickness = slider->type ? slider->win_w : slider->win_h;
    if (thickness < 0) {
        thickness =
            slider->type
                ? _vexiResolveSize(slider->win_x, slider->win_w,
                                   _vexiParentExtent(slider, GLUT_WINDOW_WIDTH))
                : _vexiResolveSize(slider->win_y, slider->win_h,
                                   _vexiParentExtent(slider, GLUT_WINDOW_HEIGHT));
        glutSetWindow(slider->window);
    }
    int knobStart = _vexiInt((long long)slider->knob - _vexiKnobBefore);
    int knobThickness = _vexiInt((long long)thickness - 2 * _vexiBevel);

    /* From 6 px each way the trough's three bevel rings and its face tile
       the window, so clearing in the face's colour paints the face, and a
       clear costs a software rasterizer far less than a filled rectangle.
       Smaller, the face turns inside out over the bevels: draw it. */
    int tiled = slider->length >= 2 * _vexiBevel &&
                thickness >= 2 * _vexiBevel;
    if (tiled)
        glClearColor(0.475f, 0.3f, 0.3f, 1.0f);  // the trough's face
    else
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    if (slider->type) {
        _vexiEmboss(0, 0, 0, 0, thickness, slider->length, !tiled);
        _vexiEmboss(1, slider->lit, _vexiBevel, knobStart, knobThickness,
                    _vexiKnobLength, 1);
        glBegin(GL_LINES);
        _vexiGripDark();
        _vexiGrip(slider, -2, thickness);
        _vexiGripLight();
        _vexiGrip(slider, -3, thickness);
        glEnd();
    } else {
        _vexiEmboss(0, 0, 0, 0, slider->length, thickness, !tiled);
        _vexiEmboss(1, slider->lit, knobStart, _vexiBevel, _vexiKnobLength,
                    knobThickness, 1);
        glBegin(GL_LINES);
        _vexiGripLight();
        _vexiGrip(slider, -2, thickness);
        _vexiGripDark();
        _vexiGrip(slider, -3, thickness);
        glEnd();
    }
    glutSwapBuffers();

    /* GLUT applies a new window size later than vexiReshape makes the
       slider's context current, and a software renderer may size its
       buffer at that moment and keep the size until the next swap: the
       first frame after a layout can come out at the old size. One more
       frame puts it right. */
    if (slider->relaid) {
        slider->relaid = 0;
        glutPostRedisplay();
    }
}

// ---- interaction ----

/* One drag or one paging at a time, for all sliders. A paging's timer
   chain carries the generation it was started with; a newer trough press
   retires it. */
inline VEXIslider *_vexiHit = NULL;    // slider whose knob is dragged
inline int _vexiX = 0;                 // pointer x at the last button event,
                                       // then the last x a drag followed
inline int _vexiY = 0;                 // the same for y, bottom-up
inline int _vexiMouseDown = 0;         // trough press held: -1 before the
                                       // knob, +1 after it, 0 none
inline VEXIslider *_vexiPaged = NULL;  // slider of the live timer chain
inline int _vexiChain = 0;             // generation of the live chain

// freeglut's wheel: a press and a release of button 3 (up) or 4 (down);
// 5 and 6 are the sideways wheel.
inline constexpr int _vexiWheelUp = 3;
inline constexpr int _vexiWheelDown = 4;
inline constexpr int _vexiWheelLeft = 5;
inline constexpr int _vexiWheelRight = 6;

/* GLUT's y (0 = top row) into the slider's bottom-up system: h - y, so
   the top row gives h and the bottom row 1. With a negative requested
   height, h comes from the parent and the slider's window is current
   again afterwards. */
inline void _vexiConvertY(VEXIslider *slider, int *y)
{
    if (slider->win_h >= 0) {
        *y = _vexiInt((long long)slider->win_h - *y);
    } else {
        int h = _vexiResolveSize(slider->win_y, slider->win_h,
                                 _vexiParentExtent(slider, GLUT_WINDOW_HEIGHT));
        *y = _vexiInt((long long)h - *y);
        glutSetWindow(slider->window);
    }
}

/* Is p (x, or converted y for a vertical slider) on the knob as drawn (0),
   before it (-1) or after it (+1)? The knob covers columns knob - 20 to
   knob + 22; converted y is the pixel row plus one, so rows knob - 20 to
   knob + 22 read as knob - 19 to knob + 23. */
inline int _vexiHitKnob(const VEXIslider *slider, int x, int y)
{
    long long p = slider->type ? (long long)y - 1 : x;
    long long first = (long long)slider->knob - _vexiKnobBefore;
    if (p < first)
        return -1;
    if (p < first + _vexiKnobLength)
        return 0;
    return 1;
}

/* A drag motion to p: the stored position s is clamped into [4, length - 6]
   (the upper bound wins on short sliders); inside the drag window the knob
   moves by p - s and s follows p. */
inline void _vexiFollow(VEXIslider *slider, int *s, int p)
{
    long long high = (long long)slider->length - _vexiDragHigh;
    if (*s <= _vexiDragLow)
        *s = _vexiDragLow + 1;
    if (*s > high)
        *s = _vexiInt(high);
    if (_vexiDragLow < p && p < high) {
        slider->knob = _vexiInt((long long)slider->knob + p - *s);
        *s = p;
    }
    _vexiConstrainKnob(slider);
}

// Tells the client, with its window current so that it may redraw.
inline void _vexiTell(VEXIslider *slider)
{
    glutSetWindow(slider->parent);
    slider->update(_vexiKnobPercent(slider));
}

inline void _vexiTimer(int value);

inline void _vexiMouse(int button, int state, int x, int y)
{
    VEXIslider *slider = _vexiCurrentSlider();
    if (!slider)
        return;
    if (button == _vexiWheelUp || button == _vexiWheelDown) {
        if (state == GLUT_DOWN) {
            _vexiPage(slider, button == _vexiWheelUp ? 1 : -1);
            glutPostRedisplay();
            _vexiTell(slider);
        }
        return;
    }
    if (button == _vexiWheelLeft || button == _vexiWheelRight)
        return;

    _vexiConvertY(slider, &y);
    _vexiX = x;
    _vexiY = y;
    _vexiHit = NULL;
    _vexiMouseDown = 0;
    if (state != GLUT_DOWN) {
        slider->lit = 0;
        return;
    }
    int side = _vexiHitKnob(slider, x, y);
    if (side == 0)
        _vexiHit = slider;
    else
        _vexiPage(slider, side);
    glutPostRedisplay();
    _vexiTell(slider);
    _vexiMouseDown = side;
    if (side != 0) {
        _vexiPaged = slider;
        _vexiChain = _vexiChain == 2147483647 ? 0 : _vexiChain + 1;
        glutTimerFunc(_vexiRepeatDelay, _vexiTimer, _vexiChain);
    }
}

inline void _vexiMotion(int x, int y)
{
    VEXIslider *slider = _vexiHit;
    if (!slider)
        return;
    _vexiConvertY(slider, &y);
    if (slider->type)
        _vexiFollow(slider, &_vexiY, y);
    else
        _vexiFollow(slider, &_vexiX, x);
    glutPostRedisplay();
    _vexiTell(slider);
}

inline void _vexiTimer(int value)
{
    if (value != _vexiChain || !_vexiPaged)
        return;
    VEXIslider *slider = _vexiPaged;
    double percent = _vexiKnobPercent(slider);
    if (_vexiMouseDown == 0)
        return;
    if (!(0 < percent && percent < 1))
        return;
    _vexiPage(slider, _vexiMouseDown == -1 ? -1 : 1);
    glutSetWindow(slider->window);
    glutPostRedisplay();
    _vexiTell(slider);
    glutTimerFunc(_vexiRepeatInterval, _vexiTimer, value);
}

inline void _vexiPassive(int x, int y)
{
    VEXIslider *slider = _vexiCurrentSlider();
    if (!slider)
        return;
    _vexiConvertY(slider, &y);
    slider->lit = _vexiHitKnob(slider, x, y) == 0;
    glutPostRedisplay();
}

// freeglut reports each crossing twice, so set, never toggle.
inline void _vexiEntry(int state)
{
    if (state != GLUT_LEFT)
        return;
    VEXIslider *slider = _vexiCurrentSlider();
    if (!slider)
        return;
    slider->lit = 0;
    glutPostRedisplay();
}

#endif
