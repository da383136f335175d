/* slider_fuzzer.cpp - the slider toolkit under any sequence of client calls
   and pointer events, on the recording GLUT double of the unit rig.

   The input bytes are a little program of events (format below). Each
   event is delivered the way freeglut delivers it (the receiving window
   made current first, timers with no window current), and after each one
   the toolkit must still keep its promises:

     - a knob lies in its track, 23 <= knob <= length - 26, whenever the
       slider is at least 49 px long;
     - update receives a fraction in [0, 1], never NaN, never -0, with the
       slider's parent window current;
     - update is called once per press (wheel notches included), once per
       motion of a drag, once per auto-repeat step, and never on a
       release, a hover, an entry, a reshape, a redisplay or a creation;
     - only the chain of the latest trough press, while it is held, steps
       a knob: 500 ms after the press, then every 20 ms, one step a tick,
       and none once the knob has reached an end of its travel;
     - glutReshapeWindow never sees a size below 1;
     - the double records no misuse (a GL call without a current window,
       an unknown window id);
     - creation and vexiReshape leave the window current that the header
       promises.

   A broken promise prints what happened and aborts, which libFuzzer keeps
   as a crash. VEXI_FUZZ_TRACE=1 prints every decoded event on stderr.

   Input format, one event after another until the bytes run out (a byte
   read past the end is 0):

     op = byte % 10
       0 create    flags, [slider], x, y, width, height, fraction
                   flags bit 0: 1 vertical; flags >> 1 picks the parent
                   among the top-level windows, or, if it is 7 mod 8 and a
                   slider exists, a slider's own window (next byte picks it)
       1 reshape   byte (top-level window), width, height
       2 press     byte (slider), byte (button % 7), pointer
       3 release   byte (slider), byte (button % 7), pointer
       4 motion    byte (slider), pointer
       5 passive   byte (slider), pointer
       6 entry     byte (slider), byte (even: left, odd: entered)
       7 advance   byte: < 200 a step of the fake clock from a table,
                   else up to the next timer firing (at most 2 s)
       8 display   byte (slider)
       9 window    width, height: another top-level window (at most 3)

     int      byte b: b < 128 a value from a table of edges; < 192 the
              next byte as int8; < 240 the next two as int16; else the
              next four as int32 (little-endian)
     fraction byte b: b < 160 a value from a table (NaN, infinities,
              -0, huge...); else the next eight bytes as a double
     pointer  byte m, then: along the slider's axis, m & 3 picks the base
              (0 the knob, 1 the start, 2 the length) plus the next byte
              as int8, or (3) an int; across it, (m >> 2) & 3 picks 10,
              the next byte, an int, or 0. A vertical slider's position
              along its axis is counted bottom-up and turned into GLUT's
              top-down y. */

#include <vexi/vexi.h>

#include "glut_double.h"
#include "toolkit_state.h"

#include <float.h>
#include <limits.h>
#include <math.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum {
    FUZZ_MAX_TOPS = 3,      // top-level windows per input
    FUZZ_MAX_SLIDERS = 12,  // sliders per input; the double holds 64 windows
    FUZZ_MAX_EVENTS = 4000, // events per input
};

/* The knob's track on a slider of length L, in pixels along its axis: from
   23 to L - 26, so a slider shorter than 49 has none. */
enum {
    TRACK_START = 23,  // lowest knob position
    TRACK_END = 26,    // highest is L - 26
    TRACK_SPARE = 49,  // shortest slider with a track, 23 + 26
};

// ---- input ----

typedef struct {
    const uint8_t *data;
    size_t size;
    size_t at;
} FuzzInput;

static unsigned takeByte(FuzzInput *in)
{
    return in->at < in->size ? in->data[in->at++] : 0;
}

static uint64_t takeBytes(FuzzInput *in, int count)
{
    uint64_t v = 0;
    for (int i = 0; i < count; i++)
        v |= (uint64_t)takeByte(in) << (8 * i);
    return v;
}

// Edges of the geometry: the track (23, 26, 49), the programs' 10 and 20,
// the sizes where a slider's length crosses 0 and 49, X's 16-bit limit and
// the int range.
static const int fuzzInts[] = {
    0, 1, -1, 2, -2, 3, 4, 5, 6, 7,          // around nothing
    10, -10, -11, 19, 20, 21, -20, -21,      // the programs' margins
    23, 26, 29, 43, 48, 49, 50, 51,          // the track's ends, 49
    68, 69, 70, 74, 100, 280, 300, 474,      // 69: length 49 after 10 + 10
    480, 500, 520, -30, -500, -520,          // the programs' window
    32767, 32768, -32767, -32768, 65535, 65536,  // X's 16-bit sizes
    INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1,  // the int range
    1 << 30, -(1 << 30), INT_MAX - 25, INT_MIN + 49,
};

static int takeInt(FuzzInput *in)
{
    unsigned b = takeByte(in);
    if (b < 128)
        return fuzzInts[b % (sizeof fuzzInts / sizeof fuzzInts[0])];
    if (b < 192)
        return (int8_t)takeByte(in);
    if (b < 240)
        return (int16_t)takeBytes(in, 2);
    return (int32_t)(uint32_t)takeBytes(in, 4);
}

static double takeFraction(FuzzInput *in)
{
    static const double table[] = {
        0.0, 0.5, 1.0, 0.25, 0.75,       // ordinary
        -0.0, -0.1, 1.2, -1.0, 2.0,      // just outside, and -0
        NAN, -NAN, INFINITY, -INFINITY,  // not numbers, infinities
        1e300, -1e300, DBL_MAX, -DBL_MAX,  // far outside
        1e-300, 4.9e-324, -4.9e-324,     // tiny, denormal
        0.99999999999999989, 1.0000000000000002,  // one ulp around 1
        215.0 / 431.0, 1.0 / 431.0,      // the programs' track
        2147483648.0, -2147483649.0,     // the int range as fractions
    };
    unsigned b = takeByte(in);
    if (b < 160)
        return table[b % (sizeof table / sizeof table[0])];
    uint64_t bits = takeBytes(in, 8);
    double v;
    memcpy(&v, &bits, sizeof v);
    return v;
}

// ---- what the harness knows ----

typedef struct {
    int window;  // the slider's sub-window
    int parent;
    int type;    // 1 vertical
} FuzzSlider;

// Which event is under way: says when update may be called.
typedef enum {
    PHASE_QUIET,    // no update allowed
    PHASE_PRESS,    // one, for the pressed slider
    PHASE_MOTION,   // one, for the dragged slider, if a drag is under way
    PHASE_TIMER,    // the live chain's steps
} FuzzPhase;

static struct {
    int tops[FUZZ_MAX_TOPS];
    int topCount;
    FuzzSlider sliders[FUZZ_MAX_SLIDERS];
    int sliderCount;

    int dragged;          // slider being dragged, -1 none
    int chainLive;        // a trough press is held
    int chainSlider;      // its slider
    unsigned long long chainStart;  // fake ms of that press
    int chainSteps;       // steps its chain has made
    double chainFraction; // its slider's fraction before the next step

    FuzzPhase phase;
    int expected;         // slider whose update may come, -1 none
    int updates;          // update calls during the event
    int event;            // index of the event under way
    char what[200];       // the event, for messages
    int trace;
} fuzz;

static void fail(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    fprintf(stderr, "vexi fuzz: event %d, %s: ", fuzz.event, fuzz.what);
    vfprintf(stderr, format, args);
    fputc('\n', stderr);
    va_end(args);
    abort();
}

static VEXIslider *recordOf(int index)
{
    VEXIslider *s = sliderOf(fuzz.sliders[index].window);
    if (!s)
        fail("slider %d (window %d) is not in the registry", index,
             fuzz.sliders[index].window);
    return s;
}

// ---- the client's update callbacks, one per slider ----

static void noteUpdate(int index, double fraction)
{
    fuzz.updates++;
    if (isnan(fraction) || fraction < 0.0 || fraction > 1.0)
        fail("update of slider %d got %.17g, outside [0, 1]", index, fraction);
    if (fraction == 0.0 && signbit(fraction))
        fail("update of slider %d got -0", index);
    int current = fakeCurrentWindow();
    if (current != fuzz.sliders[index].parent)
        fail("update of slider %d ran with window %d current, not its "
             "parent %d", index, current, fuzz.sliders[index].parent);
    double knob = _vexiKnobPercent(recordOf(index));
    if (!(fraction == knob))
        fail("update of slider %d got %.17g, its knob is at %.17g", index,
             fraction, knob);

    switch (fuzz.phase) {
    case PHASE_QUIET:
        fail("update of slider %d called (%.17g) where none is due", index,
             fraction);
        break;
    case PHASE_PRESS:
    case PHASE_MOTION:
        if (index != fuzz.expected)
            fail("update of slider %d, expected one of slider %d only", index,
                 fuzz.expected);
        if (fuzz.updates > 1)
            fail("update called %d times for one event", fuzz.updates);
        break;
    case PHASE_TIMER: {
        if (!fuzz.chainLive)
            fail("auto-repeat stepped slider %d with no trough press held",
                 index);
        if (index != fuzz.chainSlider)
            fail("auto-repeat stepped slider %d; the held trough press is on "
                 "slider %d", index, fuzz.chainSlider);
        unsigned long long due =
            fuzz.chainStart + _vexiRepeatDelay +
            (unsigned long long)_vexiRepeatInterval * (unsigned)fuzz.chainSteps;
        if (fakeNow() != due)
            fail("auto-repeat step %d of slider %d at %llu ms, due at %llu ms "
                 "(press at %llu): a second chain?", fuzz.chainSteps + 1, index,
                 fakeNow(), due, fuzz.chainStart);
        if (!(0.0 < fuzz.chainFraction && fuzz.chainFraction < 1.0))
            fail("auto-repeat stepped slider %d from the end of its travel "
                 "(fraction %.17g)", index, fuzz.chainFraction);
        fuzz.chainSteps++;
        fuzz.chainFraction = fraction;
        break;
    }
    }
}

#define FUZZ_UPDATE(n) \
    static void update##n(double fraction) { noteUpdate(n, fraction); }
FUZZ_UPDATE(0)
FUZZ_UPDATE(1)
FUZZ_UPDATE(2)
FUZZ_UPDATE(3)
FUZZ_UPDATE(4)
FUZZ_UPDATE(5)
FUZZ_UPDATE(6)
FUZZ_UPDATE(7)
FUZZ_UPDATE(8)
FUZZ_UPDATE(9)
FUZZ_UPDATE(10)
FUZZ_UPDATE(11)
#undef FUZZ_UPDATE

static void (*const fuzzUpdates[FUZZ_MAX_SLIDERS])(double) = {
    update0, update1, update2, update3, update4, update5,
    update6, update7, update8, update9, update10, update11,
};

// ---- checks after every event ----

static void checkAfterEvent(void)
{
    if (fakeFaultCount() != 0)
        fail("the double recorded misuse: %s", fakeLastFault());
    for (int i = 0; i < fakeCallCount(); i++) {
        const FakeCall *c = fakeCall(i);
        if (strcmp(c->name, "glutReshapeWindow") == 0 &&
            (c->args[0] < 1 || c->args[1] < 1))
            fail("glutReshapeWindow(%.0f, %.0f)", c->args[0], c->args[1]);
    }
    for (int i = 0; i < fuzz.sliderCount; i++) {
        const VEXIslider *s = recordOf(i);
        if (s->length >= TRACK_SPARE &&
            (s->knob < TRACK_START ||
             (long long)s->knob > (long long)s->length - TRACK_END))
            fail("slider %d: knob %d outside its track [%d, %lld] at length %d",
                 i, s->knob, TRACK_START, (long long)s->length - TRACK_END,
                 s->length);
        if (s->lit != 0 && s->lit != 1)
            fail("slider %d: lit is %d", i, s->lit);
    }
}

// glutTimerFunc calls of the event, with their delay.
static int timersArmed(unsigned ms)
{
    int n = 0;
    for (int i = 0; i < fakeCallCount(); i++) {
        const FakeCall *c = fakeCall(i);
        if (strcmp(c->name, "glutTimerFunc") == 0 && c->args[0] == ms)
            n++;
    }
    return n;
}

static int anyTimerArmed(void)
{
    for (int i = 0; i < fakeCallCount(); i++)
        if (strcmp(fakeCall(i)->name, "glutTimerFunc") == 0)
            return 1;
    return 0;
}

static void begin(FuzzPhase phase, int expected, const char *format, ...)
{
    fuzz.phase = phase;
    fuzz.expected = expected;
    fuzz.updates = 0;
    va_list args;
    va_start(args, format);
    vsnprintf(fuzz.what, sizeof fuzz.what, format, args);
    va_end(args);
    if (fuzz.trace)
        fprintf(stderr, "[%d @%llu ms] %s\n", fuzz.event, fakeNow(), fuzz.what);
    fakeClearCalls();
}

static void end(void)
{
    checkAfterEvent();
    if (fuzz.chainLive)
        fuzz.chainFraction = _vexiKnobPercent(recordOf(fuzz.chainSlider));
    fuzz.phase = PHASE_QUIET;
    fuzz.expected = -1;
    fakeClearCalls();
}

// ---- geometry the harness works out itself ----

static long long parentExtent(int parent, int height)
{
    const FakeWindow *w = fakeWindow(parent);
    return w ? (height ? w->h : w->w) : 0;
}

// Height of a slider's window as the pointer conversion sees it.
static long long convertHeight(const VEXIslider *s)
{
    if (s->win_h >= 0)
        return s->win_h;
    return parentExtent(s->parent, 1) + s->win_h - s->win_y;
}

static int saturate(long long v)
{
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : (int)v;
}

static int fitsInt(long long v)
{
    return v >= INT_MIN && v <= INT_MAX;
}

/* Where a press lands: 0 on the knob as drawn, -1 before it, +1 after it;
   2 when the arithmetic would leave the int range, so that only the
   toolkit's saturating sums can tell. The knob covers columns knob - 20
   to knob + 22; a vertical slider's converted y is the pixel row plus one,
   so rows knob - 20 to knob + 22 read knob - 19 to knob + 23. */
static int sideOf(const VEXIslider *s, int x, int y)
{
    long long p = x, first = (long long)s->knob - 20;
    if (s->type) {
        long long h = convertHeight(s);
        if (!fitsInt(h) || !fitsInt(h - y))
            return 2;
        p = h - y - 1;
    }
    if (p < first)
        return -1;
    if (p < first + 43)
        return 0;
    return 1;
}

static void takePointer(FuzzInput *in, const VEXIslider *s, int *x, int *y)
{
    unsigned m = takeByte(in);
    long long along;
    switch (m & 3) {
    case 0: along = (long long)s->knob + (int8_t)takeByte(in); break;
    case 1: along = (int8_t)takeByte(in); break;
    case 2: along = (long long)s->length + (int8_t)takeByte(in); break;
    default: along = takeInt(in); break;
    }
    int across;
    switch ((m >> 2) & 3) {
    case 0: across = 10; break;
    case 1: across = (int)takeByte(in); break;
    case 2: across = takeInt(in); break;
    default: across = 0; break;
    }
    if (s->type) {
        *x = across;
        *y = saturate(convertHeight(s) - along);
    } else {
        *x = saturate(along);
        *y = across;
    }
}

// ---- events ----

static void doCreate(FuzzInput *in)
{
    unsigned flags = takeByte(in);
    int type = flags & 1;
    unsigned pick = flags >> 1;
    int parent = fuzz.tops[pick % (unsigned)fuzz.topCount];
    if (pick % 8 == 7 && fuzz.sliderCount > 0)
        parent = fuzz.sliders[takeByte(in) % (unsigned)fuzz.sliderCount].window;
    int x = takeInt(in), y = takeInt(in), w = takeInt(in), h = takeInt(in);
    double percent = takeFraction(in);
    if (fuzz.sliderCount == FUZZ_MAX_SLIDERS)
        return;

    int index = fuzz.sliderCount;
    begin(PHASE_QUIET, -1, "%s slider %d in window %d at (%d, %d), %d x %d, "
          "fraction %.17g", type ? "vertical" : "horizontal", index, parent,
          x, y, w, h, percent);
    // GLUT registers callbacks on the current window; a client creates
    // sliders with some window current, here the parent.
    fakeSetCurrentWindow(parent);
    int window = type ? vexiVerticalSlider(parent, x, y, w, h, percent,
                                           fuzzUpdates[index])
                      : vexiHorizontalSlider(parent, x, y, w, h, percent,
                                             fuzzUpdates[index]);
    fuzz.sliders[index].window = window;
    fuzz.sliders[index].parent = parent;
    fuzz.sliders[index].type = type;
    fuzz.sliderCount++;

    const VEXIslider *s = recordOf(index);
    if (s != _vexiSliders)
        fail("the new slider is not at the head of the registry");
    int alongNegative = type ? h < 0 : w < 0;
    int want = alongNegative ? parent : window;
    if (fakeCurrentWindow() != want)
        fail("window %d current after creation, want %d", fakeCurrentWindow(),
             want);
    end();
}

static void doReshape(FuzzInput *in)
{
    int top = fuzz.tops[takeByte(in) % (unsigned)fuzz.topCount];
    int w = takeInt(in), h = takeInt(in);
    begin(PHASE_QUIET, -1, "reshape of window %d to %d x %d", top, w, h);
    fakeSetWindowSize(top, w, h);
    fakeSetCurrentWindow(top);
    vexiReshape(w, h);
    if (fuzz.sliderCount > 0 &&
        fakeCurrentWindow() != fuzz.sliders[0].window)
        fail("window %d current after vexiReshape, want the oldest "
             "slider's %d", fakeCurrentWindow(), fuzz.sliders[0].window);
    if (fuzz.sliderCount == 0 && fakeCurrentWindow() != top)
        fail("vexiReshape with no slider changed the current window to %d",
             fakeCurrentWindow());
    end();
}

static void doButton(FuzzInput *in, int state)
{
    int index = (int)(takeByte(in) % (unsigned)fuzz.sliderCount);
    int button = (int)(takeByte(in) % 7);
    VEXIslider *s = recordOf(index);
    int x, y;
    takePointer(in, s, &x, &y);

    int wheel = button == _vexiWheelUp || button == _vexiWheelDown;
    int sideways = button == _vexiWheelLeft || button == _vexiWheelRight;
    int press = state == GLUT_DOWN;
    int side = sideOf(s, x, y);
    int knobBefore = s->knob;
    int lengthBefore = s->length;
    int litBefore = s->lit;
    FuzzPhase phase = press && !sideways ? PHASE_PRESS : PHASE_QUIET;
    begin(phase, index, "button %d %s on slider %d at (%d, %d), knob %d, "
          "length %d", button, press ? "down" : "up", index, x, y, s->knob,
          s->length);
    fakeDeliverMouse(fuzz.sliders[index].window, button, state, x, y);

    if (phase == PHASE_PRESS && fuzz.updates != 1)
        fail("a press called update %d times", fuzz.updates);
    if (wheel || sideways) {
        // The wheel leaves dragging, paging and lit alone and arms nothing.
        if (anyTimerArmed())
            fail("a wheel event armed a timer");
        if (s->lit != litBefore)
            fail("a wheel event changed lit from %d to %d", litBefore, s->lit);
        if ((sideways || !press) && s->knob != knobBefore)
            fail("button %d %s moved the knob from %d to %d", button,
                 press ? "down" : "up", knobBefore, s->knob);
        if (wheel && press && lengthBefore >= TRACK_SPARE &&
            (button == _vexiWheelUp ? s->knob < knobBefore
                                    : s->knob > knobBefore))
            fail("a wheel notch %s moved the knob from %d to %d",
                 button == _vexiWheelUp ? "up" : "down", knobBefore, s->knob);
        end();
        return;
    }

    // Buttons 0 to 2: every event ends the drag and the paging first.
    fuzz.dragged = -1;
    fuzz.chainLive = 0;
    if (!press) {
        if (s->lit != 0)
            fail("lit still %d after a release", s->lit);
        if (anyTimerArmed())
            fail("a release armed a timer");
        end();
        return;
    }
    int trough = timersArmed(_vexiRepeatDelay);
    if (trough > 1 || (trough == 0 && anyTimerArmed()))
        fail("a press armed %d timers of %u ms and others", trough,
             _vexiRepeatDelay);
    if (side != 2 && trough != (side != 0))
        fail("a press %s the knob %s auto-repeat",
             side == 0 ? "on" : side < 0 ? "before" : "after",
             trough ? "armed" : "did not arm");
    if (trough) {
        fuzz.chainLive = 1;
        fuzz.chainSlider = index;
        fuzz.chainStart = fakeNow();
        fuzz.chainSteps = 0;
        if (lengthBefore >= TRACK_SPARE && (side == -1 || side == 1) &&
            (side < 0 ? s->knob > knobBefore : s->knob < knobBefore))
            fail("a page %s the knob moved it from %d to %d",
                 side < 0 ? "back" : "forward", knobBefore, s->knob);
    } else {
        fuzz.dragged = index;
        if (s->knob != knobBefore)
            fail("a press on the knob moved it from %d to %d", knobBefore,
                 s->knob);
    }
    end();
}

static void doMotion(FuzzInput *in, int passive)
{
    int index = (int)(takeByte(in) % (unsigned)fuzz.sliderCount);
    VEXIslider *s = recordOf(index);
    int x, y;
    takePointer(in, s, &x, &y);
    int window = fuzz.sliders[index].window;
    if (passive) {
        begin(PHASE_QUIET, -1, "hover over slider %d at (%d, %d), knob %d",
              index, x, y, s->knob);
        fakeDeliverPassive(window, x, y);
        int side = sideOf(s, x, y);
        if (side != 2 && s->lit != (side == 0))
            fail("hover %s the knob left lit %d",
                 side == 0 ? "on" : "off", s->lit);
    } else {
        begin(fuzz.dragged >= 0 ? PHASE_MOTION : PHASE_QUIET, fuzz.dragged,
              "motion over slider %d at (%d, %d), dragging %d", index, x, y,
              fuzz.dragged);
        fakeDeliverMotion(window, x, y);
        if (fuzz.dragged >= 0 && fuzz.updates != 1)
            fail("a drag motion called update %d times", fuzz.updates);
    }
    end();
}

static void doEntry(FuzzInput *in)
{
    int index = (int)(takeByte(in) % (unsigned)fuzz.sliderCount);
    int state = takeByte(in) & 1 ? GLUT_ENTERED : GLUT_LEFT;
    begin(PHASE_QUIET, -1, "pointer %s slider %d",
          state == GLUT_LEFT ? "leaves" : "enters", index);
    fakeDeliverEntry(fuzz.sliders[index].window, state);
    if (state == GLUT_LEFT && recordOf(index)->lit != 0)
        fail("lit still set after the pointer left");
    end();
}

static void doAdvance(unsigned b)
{
    static const unsigned long long steps[] = {
        1, 2, 5, 19, 20, 21, 40,      // around the repeat interval
        480, 499, 500, 501, 520,      // around the first delay
        1000, 3000, 60000,            // long holds
    };
    if (b < 200) {
        unsigned long long ms = steps[b % (sizeof steps / sizeof steps[0])];
        begin(PHASE_TIMER, -1, "clock +%llu ms", ms);
        fakeAdvance(ms);
    } else {
        begin(PHASE_TIMER, -1, "clock to the next firing");
        for (int i = 0; i < 2000 && fakePendingTimers() > 0; i++)
            if (fakeAdvance(1) > 0)
                break;
    }
    end();
}

static void doDisplay(FuzzInput *in)
{
    int index = (int)(takeByte(in) % (unsigned)fuzz.sliderCount);
    begin(PHASE_QUIET, -1, "redisplay of slider %d", index);
    fakeDeliverDisplay(fuzz.sliders[index].window);
    end();
}

static void doWindow(FuzzInput *in)
{
    int w = takeInt(in), h = takeInt(in);
    if (fuzz.topCount == FUZZ_MAX_TOPS)
        return;
    begin(PHASE_QUIET, -1, "top-level window %d x %d", w, h);
    fuzz.tops[fuzz.topCount++] = fakeCreateWindow(w, h);
    end();
}

// ---- one input ----

// The toolkit's and the double's start state, with the paging globals
// that toolkitReset leaves alone.
static void resetAll(void)
{
    toolkitReset();
    _vexiPaged = NULL;
    _vexiChain = 0;
    fakeReset();
    int trace = fuzz.trace;
    memset(&fuzz, 0, sizeof fuzz);
    fuzz.trace = trace;
    fuzz.dragged = -1;
    fuzz.expected = -1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int traceChecked = 0;
    if (!traceChecked) {
        const char *t = getenv("VEXI_FUZZ_TRACE");
        fuzz.trace = t && *t && *t != '0';
        traceChecked = 1;
    }
    resetAll();
    // A program's window: 500 x 520, current, as after glutCreateWindow.
    fuzz.tops[fuzz.topCount++] = fakeCreateWindow(500, 520);

    FuzzInput in = {data, size, 0};
    while (in.at < in.size && fuzz.event < FUZZ_MAX_EVENTS) {
        unsigned op = takeByte(&in) % 10;
        if (op != 0 && op != 1 && op != 7 && op != 9 && fuzz.sliderCount == 0)
            continue;
        // Every trough press queues a timer until it fires; keep the
        // double's queue from filling by letting the clock run first.
        if (op == 2 && fakePendingTimers() >= FAKE_MAX_TIMERS - 2)
            doAdvance(12);  // 1000 ms
        switch (op) {
        case 0: doCreate(&in); break;
        case 1: doReshape(&in); break;
        case 2: doButton(&in, GLUT_DOWN); break;
        case 3: doButton(&in, GLUT_UP); break;
        case 4: doMotion(&in, 0); break;
        case 5: doMotion(&in, 1); break;
        case 6: doEntry(&in); break;
        case 7: doAdvance(takeByte(&in)); break;
        case 8: doDisplay(&in); break;
        default: doWindow(&in); break;
        }
        fuzz.event++;
    }
    // A held trough press runs its chain to the end of travel.
    doAdvance(14);
    resetAll();
    return 0;
}
