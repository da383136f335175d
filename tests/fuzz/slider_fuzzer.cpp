/* slider_fuzzer.cpp - the slider toolkit under any sequence of client calls,
   window changes and user events, on the recording GLUT double of the unit
   rig.

   The input bytes are a little program of events (format below): windows
   made, resized, destroyed and closed; sliders created anywhere, with any
   geometry; pointer and key events; fractions set and read; time passing.
   Each event is delivered the way freeglut delivers it (the receiving
   window made current first, timers with no window current, destruction
   at the loop's end with each close callback run). The client's update
   and key callbacks may act in turn: destroy their slider or its parent,
   set fractions, lay the sliders out again, choose another window. The
   program's settings for its windows (display mode, shared context,
   direct rendering, context version, flags and profile) are one of a
   table, chosen by the sum of the input's bytes, so that no byte of the
   events is taken for them. After each event the toolkit must still keep
   its promises:

     - the double records no fault: no GLUT or GL call without a current
       window or on a destroyed one, no size below 1 or beyond X's 16-bit
       range; the only warnings come from the toolkit probing a window id
       the client passed (a dead parent, a dead keyboard window);
     - a knob lies in its track whenever the slider has one, and then
       within the pixel where its fraction falls (the track, the knob as
       drawn, the page, the keys' steps, the repeat's times, a stepped
       slider's stops and a disabled slider's shades are the tests'
       model's, tests/model.h);
     - vexiGetFraction is the fraction last told to update or last set;
       after layouts only (no move in between), a layout back at a length
       of at least 49 px seen since the fraction was read or set puts the
       knob on the same pixel as then;
     - the knob is lit exactly while the pointer, where the slider's
       window last saw it (a still pointer stays put on the screen when
       a layout moves the window), is in that window and on the knob as
       drawn; a highlight the last frame did not show has a frame asked;
     - update receives a fraction in [0, 1], never NaN, never -0, equal to
       the knob's after a move and to the fraction last told or set where
       the event left the knob where it was (on a slider with travel),
       with the slider's parent window current; it is called
       once per press (wheel notches included), once per motion of a drag
       (none for a motion at the place the dragged slider last saw the
       pointer: no motion),
       once per auto-repeat step, once per press of a slider key over a
       slider that takes its keys while no drag or held paging runs, never
       on a release, a hover, an entry, a reshape, a redisplay, any other
       key, a creation, a layout, a set or a label, and never once its
       slider is destroyed;
     - only the chain of the latest trough press, while it is held and the
       pointer has not left its slider, steps a knob: after the repeat's
       delay, then at each interval, one step a tick, and none once the
       knob has reached an end of its travel;
     - every page (a trough press, an auto-repeat step, a wheel notch)
       moves the knob by the model's page toward its side, as Page Up and
       Down do (below);
     - every window the toolkit made (sliders, and the 1 x 1 windows that
       try an id) has the toolkit's own settings, every window of the
       program the program's, and GLUT has the program's settings;
     - a slider is gone for the toolkit from the moment glutDestroyWindow
       (the header's vexiDestroyWindow) of its window or of any window
       above it returns: no record, no update, no answer; creation and
       vexiKeyboardFuncs refuse such windows; GLUT's session's end leaves
       the toolkit empty;
     - a slider is in the registry exactly until its window is destroyed,
       and the registry and the table of windows agree;
     - the window current after each call and callback: the parent after a
       creation, the entry window after vexiReshape, the one current
       before after a set, a read or vexiKeyboardFuncs, the slider's parent
       after every toolkit callback (unless the client's own callback ran
       last and chose another);
     - vexiReshape lays each slider out against its own parent: the size
       it is given for the sliders of the entry window, each other
       parent's present size for the rest;
     - keys typed over a slider reach the keyboard callbacks registered on
       the window that holds it (for a slider on a slider, the one that
       holds the outer slider), once, with that window current and x, y in
       its pixels, and nothing else; but a slider that takes its keys keeps
       the presses of its own (arrows, Page Up and Down, Home, End) but
       those of a key the program holds: a press moves the knob by the rule
       of the key (a pixel, a page, an end; none on a slider with no
       travel), lights it exactly when the key's x, y are on it, and asks
       for a frame if the knob moved; a release goes where its press went:
       to no callback when the toolkit kept the press (a slider took it, or
       no program's callbacks could), to the program's otherwise;
     - a slider keeps the first 63 bytes of the label it was given (none
       for NULL), and a new label asks for one frame, the same for none;
       every frame is the slider's rectangles in one primitive of quads
       and, with a label only, the label's in primitives that take turns,
       triangles (two a rectangle, at most 21) and quads (at most 31),
       each rectangle inside the trough's face and in one of the label's
       shades (dimmed on a disabled slider), and nothing else drawn;
       after every frame the slider's context has the scissor test off and
       an empty attribute stack;
     - a stepped slider (vexiSetSteps) with travel rests on a stop: its
       fraction is k / n exactly and its knob on the pixel that fraction
       is placed on; a move tells the first stop of the knob's pixel; its
       keys go one stop, a page or a notch to the stop nearest a page away
       or the next one; a slider with less travel than steps says so
       once, in its line's numbers, after it was given them;
     - a disabled slider (vexiSetEnabled) never calls update, is never
       lit, and its presses move nothing and end no drag or paging; its
       keys go to the program; disabling ends its drag, paging and hold;
     - every pressed (vexiHoldFuncs) comes during a press on that
       enabled slider, before its update, with the fraction last told or
       set and the parent current, and is followed by exactly one
       released, with the same, when that button goes up, another press
       takes over, or the slider is disabled or goes; the toolkit's hold
       is the one these tell;
     - a call on an id that is no slider or no live window answers 0 (or
       -1.0), prints one line on standard error and changes nothing; every
       other call prints nothing.

   A broken promise prints what happened and aborts, which libFuzzer keeps
   as a crash. VEXI_FUZZ_TRACE=1 prints every decoded event on stderr;
   VEXI_FUZZ_LABELS=1 labels every slider at its creation.

   Input format, one event after another until the bytes run out (a byte
   read past the end is 0):

     op = byte b: 232 <= b < 240: 20 + b % 2; 240 <= b < 248: 22 + b % 4;
          otherwise b % 20
       0 create    flags (bit 0: vertical), window (parent), current (the
                   window current at the call), x, y, width, height,
                   fraction
       1 reshape   window, mode, width, height; mode % 4: 0 the window
                   takes width x height and vexiReshape is called from it,
                   1 the window takes the size and nothing is called, 2
                   vexiReshape from it at its present size, 3 as 0, then
                   back to its size before and vexiReshape again. A
                   slider's window: 0 the program resizes it (the size
                   within what GLUT takes) and its reshape callback
                   follows, 1 the same without the callback (op 18 gives
                   it), 2 as above, 3 as 0. At most 3
                   top-level windows and 6 client sub-windows
       2 press     slider, byte (button % 7), pointer
       3 release   slider, byte (button % 7), pointer
       4 motion    slider, pointer
       5 passive   slider, pointer
       6 entry     slider, byte (even: left, odd: entered)
       7 advance   byte: < 200 a step of the fake clock from a table,
                   else up to the next timer firing (at most 2 s); then
                   the loop's end (scheduled destruction)
       8 display   slider
       9 top       width, height: another top-level window
      10 sub       window (parent), x, y, width, height: a client
                   sub-window
      11 destroy   window, current, byte (odd: the loop ends at once)
      12 close     byte: the window manager closes a top-level window;
                   250 and up: GLUT's session ends (even: glutMainLoop
                   returns, odd: glutExit) and the program starts again
      13 loop end  scheduled destruction happens
      14 set       window (slider), current, fraction
      15 get       window (slider)
      16 keys      window, current, byte: per callback (keyboard, special,
                   keyboard up, special up) two bits, 0 null, 1 or 3 the
                   client's first function, 2 its second
      17 key       slider, byte (kind % 4, as in keys), byte (key), x, y
      18 slider reshape  slider: its reshape callback at its own size
      19 act       byte ((b & 15) % 9: what, bit 4: every time, not once),
                   window, fraction: what the next client callback does
                   (nothing, destroy its slider, destroy its parent,
                   destroy the window, set its slider, set the window,
                   lay out again, choose the window, read fractions)
      20 slider keys  window, current, byte (as int8: on if not 0):
                   vexiSliderKeys
      21 label     window, current, byte (b % 11: a text from a table;
                   10 the slider's own label again): vexiSetLabel
      22 steps     window, current, byte (b % 16: a number of steps from a
                   table): vexiSetSteps
      23 enabled   window, current, byte (as int8: on if not 0):
                   vexiSetEnabled
      24 hold      window, current, byte (bit 0: pressed, bit 1:
                   released, else null): vexiHoldFuncs
      25 act more  byte ((b & 15) % 5: disable its slider, enable it,
                   steps for it, take its hold functions away, disable the
                   window; bit 4: every time), window, byte (steps, as in
                   op 22): more that the next client callback may do

     slider   byte: one of the sliders made (b % count), skipped if gone
     window   byte b: < 64 top-level window b (modulo their number),
              < 112 client sub-window b - 64, < 192 slider b - 112's
              window, < 232 id 1 + (b - 192) among those made so far
              (a window of any kind, live or gone), else one never made
              or impossible (b - 232 picks 0, -1, the next two ids, the
              int's ends, minus the last id, an id beyond the double's)
              (with no client sub-window or no slider yet, < 192 falls
              through to the next kind)
     current  byte b: b % 4 == 0 none, else id 1 + (b >> 2) among those
              made (none if gone)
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
#include "tests/model.h"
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
    FUZZ_MAX_SUBS = 6,      // client sub-windows per input
    FUZZ_MAX_SLIDERS = 16,  // sliders per input
    FUZZ_MAX_EVENTS = 4000, // events per input
    FUZZ_MAX_EPOCH = 16,    // lengths remembered per slider
    FUZZ_OPS = 20,          // ops of byte % FUZZ_OPS
    FUZZ_OP_SLIDER_KEYS = 20,  // and two of bytes 232 to 239
    FUZZ_OP_LABEL = 21,
    FUZZ_OP_STEPS = 22,        // and four of bytes 240 to 247
    FUZZ_OP_ENABLED = 23,
    FUZZ_OP_HOLD = 24,
    FUZZ_OP_ACT_MORE = 25,
    FUZZ_LABEL_KEPT = 63,   // label bytes a slider keeps
};

/* The knob's track on a slider of length L, in pixels along its axis, as
   the tests' model has it: from TRACK_START to L - TRACK_END, so a slider
   shorter than TRACK_SPARE has none. */
enum {
    TRACK_START = model::kTrackStart,  // lowest knob position
    TRACK_END = model::kTrackEnd,      // highest is L - TRACK_END
    TRACK_SPARE = model::kNoTravel,    // shortest slider with a track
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
    int gone;    // its window has been destroyed
    double told; // the fraction last told to update, or set
    // Lengths and knob pixels since the fraction was last read or set:
    // layouts alone must bring the knob back to the same pixel.
    int epochLength[FUZZ_MAX_EPOCH];
    int epochKnob[FUZZ_MAX_EPOCH];
    int epochCount;
    int keys;    // it takes its own keys
    char label[FUZZ_LABEL_KEPT + 1];  // the label it must show
    // The pointer where the slider's window last saw it, in the parent's
    // pixels (the window's place then plus GLUT's x, y); in: not left since.
    long long pointerX, pointerY;
    int pointerIn;
    int pointerSeen;  // an event has told the pointer's place
    int sizePending;  // the program resized its window, the reshape
                      // callback has not come yet
    int knobBefore; // the knob as the event found it, or as the last
                    // update of the event and what its client did left it
    int shownLit;   // lit as the last frame drew it
    int postedThen; // the window's redisplays asked up to that frame
    int steps;      // as given, 0 none
    int said;       // it said it is too short for its steps
    int stepsGiven; // its steps changed during the event
    int lengthSeen; // its length after the last event
    int enabled;
    int hasPressed, hasReleased;  // its hold functions are registered
} FuzzSlider;

// Which event is under way: says when update may be called.
typedef enum {
    PHASE_QUIET,    // no update allowed
    PHASE_PRESS,    // one, for the pressed slider
    PHASE_MOTION,   // one, for the dragged slider, if a drag is under way
    PHASE_TIMER,    // the live chain's steps
} FuzzPhase;

// What the next client callback does (op act).
typedef enum {
    ACT_NOTHING,
    ACT_DESTROY_OWN,     // glutDestroyWindow of its own slider
    ACT_DESTROY_PARENT,  // ... of its slider's parent
    ACT_DESTROY_WINDOW,  // ... of the chosen window
    ACT_SET_OWN,         // vexiSetFraction of its own slider
    ACT_SET_WINDOW,      // ... of the chosen window
    ACT_RELAYOUT,        // vexiReshape at the current window's size
    ACT_CHOOSE,          // glutSetWindow of the chosen window, if live
    ACT_READ,            // vexiGetFraction of its own and the chosen
    ACT_KINDS,           // the kinds of op act; those of op act more:
    ACT_DISABLE_OWN = ACT_KINDS,  // vexiSetEnabled(its slider, 0)
    ACT_ENABLE_OWN,      // ... 1
    ACT_STEPS_OWN,       // vexiSetSteps of its slider
    ACT_HOLD_OFF_OWN,    // vexiHoldFuncs(its slider, NULL, NULL)
    ACT_DISABLE_WINDOW,  // vexiSetEnabled(the chosen window, 0)
    ACT_MORE_KINDS = ACT_DISABLE_WINDOW + 1 - ACT_KINDS
} FuzzActKind;

// Key callback kinds, in the order vexiKeyboardFuncs takes them.
enum { KEY_PLAIN, KEY_SPECIAL, KEY_PLAIN_UP, KEY_SPECIAL_UP, KEY_KINDS };

// Where a key's press went: none seen (or released), the program, kept
// from it.
enum { KEY_FREE, KEY_PROGRAM, KEY_KEPT };

static const char *const keyNames[KEY_KINDS] = {
    "keyboard", "special", "keyboard up", "special up",
};

static struct {
    int tops[FUZZ_MAX_TOPS];
    int topCount;
    int subs[FUZZ_MAX_SUBS];
    int subCount;
    FuzzSlider sliders[FUZZ_MAX_SLIDERS];
    int sliderCount;
    int made;             // highest window id made so far

    int dragged;          // slider being dragged, -1 none
    int chainLive;        // a trough press is held
    int chainSlider;      // its slider
    unsigned long long chainStart;  // fake ms of that press
    int chainSteps;       // steps its chain has made
    double chainFraction; // its slider's fraction before the next step
    int chainSide;        // the side it pages toward, -1 or +1

    FuzzPhase phase;
    int expected;         // slider whose update may come, -1 none
    int updates;          // update calls during the event
    int pageSide;         // the page the press's update tells: -1, +1, 0
    const char *pageBy;   // none or not known; and what makes it
    int inUpdate;         // an update is running
    int inSet;            // vexiSetFraction is running
    int acted;            // a client callback did something this event
    int clientRan;        // a client callback ran during the event ...
    int clientCurrent;    // ... and left this window current
    int linesWanted;      // diagnostics due on standard error
    int crampedLines;     // lines of sliders too short for their steps
    int warningsAllowed;  // glutSetWindow warnings the client's ids allow

    struct {
        FuzzActKind kind;
        int every;        // every callback, not only the next
        int window;
        double fraction;
        int steps;
    } act;

    // The hold: the slider held, -1 none, as pressed and released and the
    // events' rules have it; the button that took it.
    int holder;
    int holdButton;
    int holdWant;         // who must hold after the event, unless a client
                          // acted: -1 none
    int pressDue;         // the event is a press that takes a hold
    int pressStopped;     // ... and a client's callback made its slider
                          // go, or disabled it, before its update
    int actedFirst;       // ... or acted before it (it finds the knob
                          // where that left it)
    int pressX, pressY;   // where the press is, in its window
    int pressSide;        // the knob's side of it, after such an act
    int eventButton;      // its button
    int pressedCalls;     // pressed calls during the event
    int mayLetGo;         // the event may end a hold
    int releasedCalls;    // released calls during the event

    // Key callbacks registered per window through vexiKeyboardFuncs:
    // 0 none, 1 or 2 the client's function of that number.
    unsigned char keys[FAKE_MAX_WINDOWS + 1][KEY_KINDS];
    unsigned char keyed[FAKE_MAX_WINDOWS + 1];  // given vexiKeyboardFuncs
    // Where each key's press went, plain and special (KEY_FREE ...).
    unsigned char keyOwner[2][256];
    struct {
        int kind;         // KEY_*
        int variant;      // 0: no call due
        int key, x, y;    // as the client must see them
        int window;       // current during the call
        int calls;
    } keyWant;

    FakeSettings program; // the program's settings for its windows

    int event;            // index of the event under way
    char what[240];       // the event, for messages
    int trace;
    int labelAll;         // every slider labelled at its creation
} fuzz;

// ---- output of the toolkit ----

/* The toolkit's diagnostics go to standard error and its complaints about
   a callback on no slider to standard output; during an event both are
   counted instead of printed. The harness's own messages go to the
   real standard error. */
static FILE *realErr;
static FILE *realOut;
static FILE *countErr;
static FILE *countOut;
static long errLines;
static long outBytes;
static char errLine[256];  // the line being written
static size_t errLineSize;

static void crampedLine(const char *line);

static ssize_t countErrWrite(void *, const char *buffer, size_t size)
{
    for (size_t i = 0; i < size; i++) {
        if (buffer[i] != '\n') {
            if (errLineSize < sizeof errLine - 1)
                errLine[errLineSize++] = buffer[i];
            continue;
        }
        errLine[errLineSize] = '\0';
        errLineSize = 0;
        errLines++;
        crampedLine(errLine);
    }
    return (ssize_t)size;
}

static ssize_t countOutWrite(void *, const char *, size_t size)
{
    outBytes += (long)size;
    return (ssize_t)size;
}

static void setUpOutput(void)
{
    realErr = stderr;
    realOut = stdout;
    cookie_io_functions_t err = {NULL, countErrWrite, NULL, NULL};
    cookie_io_functions_t out = {NULL, countOutWrite, NULL, NULL};
    countErr = fopencookie(NULL, "w", err);
    countOut = fopencookie(NULL, "w", out);
    if (!countErr || !countOut)
        abort();
    setvbuf(countErr, NULL, _IONBF, 0);
    setvbuf(countOut, NULL, _IONBF, 0);
}

static void fail(const char *format, ...)
{
    stderr = realErr;
    stdout = realOut;
    va_list args;
    va_start(args, format);
    fprintf(stderr, "vexi fuzz: event %d, %s: ", fuzz.event, fuzz.what);
    vfprintf(stderr, format, args);
    fputc('\n', stderr);
    va_end(args);
    abort();
}

// ---- windows ----

static const FakeWindow *live(int window)
{
    return fakeWindow(window);
}

static int sliderIndexOf(int window)
{
    for (int i = 0; i < fuzz.sliderCount; i++)
        if (fuzz.sliders[i].window == window)
            return i;
    return -1;
}

/* Is the window gone for the toolkit: destroyed, or going (it or a window
   above it destroyed through vexiDestroyWindow, which the header makes of
   every glutDestroyWindow here, while GLUT still has it until the loop's
   end)? */
static int goneWindow(int window)
{
    return fakeWasDestroyed(window) || fakeDying(window);
}

// The slider of that id whose record must exist, or -1.
static int liveSlider(int window)
{
    int i = sliderIndexOf(window);
    return i >= 0 && !goneWindow(window) ? i : -1;
}

/* What a call on a slider's id returned: 1 for a slider (index >= 0), 0
   and its line on standard error for an id that is no slider. Says
   whether it was a slider. */
static bool answered(const char *call, int window, int index, int result)
{
    if (index < 0) {
        fuzz.linesWanted++;
        if (result != 0)
            fail("%s(%d) of no slider returned %d", call, window, result);
        return false;
    }
    if (result != 1)
        fail("%s(%d) of slider %d returned %d", call, window, index, result);
    return true;
}

static VEXIslider *recordOf(int index)
{
    VEXIslider *s = sliderOf(fuzz.sliders[index].window);
    if (!s)
        fail("slider %d (window %d) is not in the registry", index,
             fuzz.sliders[index].window);
    return s;
}

static void noteMade(int window)
{
    if (window > fuzz.made)
        fuzz.made = window;
}

/* Windows made by the toolkit that are no sliders: the 1 x 1 windows that
   try a window it could not vouch for, destroyed at once. */
static void noteTries(void)
{
    while (fakeWindow(fuzz.made + 1) || fakeWasDestroyed(fuzz.made + 1))
        noteMade(fuzz.made + 1);
}

static int pickWindow(unsigned b)
{
    if (b < 64)
        return fuzz.tops[b % (unsigned)fuzz.topCount];
    if (b < 112 && fuzz.subCount > 0)
        return fuzz.subs[(b - 64) % (unsigned)fuzz.subCount];
    if (b < 192 && fuzz.sliderCount > 0)
        return fuzz.sliders[(b - 112) % (unsigned)fuzz.sliderCount].window;
    if (b < 232)
        return 1 + (int)((b - 192) % (unsigned)fuzz.made);
    const int special[] = {
        0, -1, fuzz.made + 1, fuzz.made + 2, INT_MAX, INT_MIN, -fuzz.made,
        FAKE_MAX_WINDOWS + 1,
    };
    return special[(b - 232) % 8];
}

static int pickCurrent(unsigned b)
{
    if (b % 4 == 0)
        return 0;
    int window = 1 + (int)((b >> 2) % (unsigned)fuzz.made);
    return live(window) ? window : 0;
}

static void wantCurrent(int want, const char *after)
{
    if (fakeCurrentWindow() != want)
        fail("window %d current after %s, want %d", fakeCurrentWindow(),
             after, want);
}

static int leftTry(int window);

// The same, where with none wanted the 1 x 1 window that goes with a
// window going may be current instead.
static void wantCurrentOrTry(int want, const char *after)
{
    if (!want && leftTry(fakeCurrentWindow()))
        return;
    wantCurrent(want, after);
}

// ---- the model of each slider's fraction and knob ----

static double clampFraction(double f)
{
    if (isnan(f) || f <= 0.0)
        return 0.0;
    return f > 1.0 ? 1.0 : f;
}

static void newEpoch(int index, double told)
{
    FuzzSlider *f = &fuzz.sliders[index];
    const VEXIslider *s = recordOf(index);
    f->told = told;
    f->epochLength[0] = s->length;
    f->epochKnob[0] = s->knob;
    f->epochCount = 1;
}

/* The knob at its length against what layouts alone allow, where the
   slider has a track: shorter, the clamp into the empty track moves any
   knob between its two ends. */
static void checkKnob(int index)
{
    FuzzSlider *f = &fuzz.sliders[index];
    const VEXIslider *s = recordOf(index);
    if (s->length < TRACK_SPARE)
        return;
    for (int k = 0; k < f->epochCount; k++) {
        if (f->epochLength[k] != s->length)
            continue;
        if (f->epochKnob[k] != s->knob)
            fail("slider %d: knob %d at length %d, where it was %d with no "
                 "move or set since (fraction %.17g)", index, s->knob,
                 s->length, f->epochKnob[k], f->told);
        return;
    }
    if (f->epochCount < FUZZ_MAX_EPOCH) {
        f->epochLength[f->epochCount] = s->length;
        f->epochKnob[f->epochCount] = s->knob;
        f->epochCount++;
    }
}

// ---- a stepped slider's stops ----

// The stops, the nearest and the stepped page are the model's
// (tests/model.h); here, which stop a told fraction names.

// The stop of fraction f: k if f is k / n exactly, else -1.
static long long stopOfFraction(double f, int n)
{
    long long k = (long long)(f * n + 0.5);
    return k >= 0 && k <= n && (double)k / (double)n == f ? k : -1;
}

/* The fraction a stepped slider whose knob moved tells: that of the stop
   it rests on, the first of its pixel; 0 with no travel. */
static double movedStop(int index)
{
    const VEXIslider *s = recordOf(index);
    int n = fuzz.sliders[index].steps;
    if (s->length <= TRACK_SPARE)
        return 0.0;
    long long k = model::stopOn(s->knob, n, s->length);
    if (k < 0)
        fail("slider %d: knob %d moved to no stop of %d at length %d", index,
             s->knob, n, s->length);
    return (double)k / (double)n;
}

/* The place of slider index's window, taken before an event is delivered
   there: a client callback may lay the window out anew meanwhile. */
typedef struct {
    int index;
    long long x, y;
} FuzzPlace;

static FuzzPlace placeOf(int index)
{
    const FakeWindow *w = fakeWindow(fuzz.sliders[index].window);
    FuzzPlace p = {index, w ? w->x : 0, w ? w->y : 0};
    return p;
}

// The event delivered to the window at place told the pointer at x, y.
static void notePointer(FuzzPlace place, int x, int y)
{
    FuzzSlider *f = &fuzz.sliders[place.index];
    f->pointerX = place.x + x;
    f->pointerY = place.y + y;
    f->pointerIn = 1;
    f->pointerSeen = 1;
}

static int sideOf(const VEXIslider *s, int x, int y);

// Every live slider's knob as it is now, for the updates that follow.
static void noteKnobs(void)
{
    for (int i = 0; i < fuzz.sliderCount; i++)
        if (liveSlider(fuzz.sliders[i].window) >= 0 && sliderOf(fuzz.sliders[i].window))
            fuzz.sliders[i].knobBefore = sliderOf(fuzz.sliders[i].window)->knob;
}

/* Whether the knob must be lit, from the harness's own record of the
   pointer: 0 or 1, or -1 where the toolkit's saturating arithmetic
   decides. */
static int litWanted(int index)
{
    const FuzzSlider *f = &fuzz.sliders[index];
    const FakeWindow *w = fakeWindow(f->window);
    if (!w || !f->pointerIn || !f->enabled)
        return 0;
    long long x = f->pointerX - w->x, y = f->pointerY - w->y;
    if (x < 0 || y < 0 || x >= w->w || y >= w->h)
        return 0;
    int side = sideOf(recordOf(index), (int)x, (int)y);
    return side == 2 ? -1 : side == 0;
}

// ---- the client's callbacks ----

// The fraction a slider's knob tells, by the model.
static double knobFraction(const VEXIslider *s)
{
    return model::knobFraction(s->knob, s->length);
}

static void refreshChain(void)
{
    if (fuzz.chainLive && liveSlider(fuzz.sliders[fuzz.chainSlider].window) >= 0)
        fuzz.chainFraction = knobFraction(recordOf(fuzz.chainSlider));
}

static void callReshape(int width, int height);
static void callSet(int window, double fraction);
static void callGet(int window);
static void callSteps(int window, int steps);
static void callEnabled(int window, int on);
static void callHold(int window, unsigned which);

/* What the client's callback does besides noting the call: own is the
   slider whose update runs, -1 for a key callback. */
static void act(int own)
{
    if (fuzz.act.kind == ACT_NOTHING)
        return;
    FuzzActKind kind = fuzz.act.kind;
    if (!fuzz.act.every)
        fuzz.act.kind = ACT_NOTHING;
    int window = fuzz.act.window;
    int ownWindow = own >= 0 ? fuzz.sliders[own].window : 0;
    fuzz.acted = 1;
    switch (kind) {
    case ACT_DESTROY_OWN:
        if (own >= 0)
            glutDestroyWindow(ownWindow);
        break;
    case ACT_DESTROY_PARENT:
        if (own >= 0)
            glutDestroyWindow(fuzz.sliders[own].parent);
        break;
    case ACT_DESTROY_WINDOW:
        glutDestroyWindow(window);
        break;
    case ACT_SET_OWN:
        if (own >= 0)
            callSet(ownWindow, fuzz.act.fraction);
        break;
    case ACT_SET_WINDOW:
        callSet(window, fuzz.act.fraction);
        break;
    case ACT_RELAYOUT: {
        const FakeWindow *w = live(fakeCurrentWindow());
        if (w)
            callReshape(w->w, w->h);
        break;
    }
    case ACT_CHOOSE:
        if (live(window))
            glutSetWindow(window);
        break;
    case ACT_READ:
        if (own >= 0)
            callGet(ownWindow);
        callGet(window);
        break;
    case ACT_DISABLE_OWN:
    case ACT_ENABLE_OWN:
        if (own >= 0)
            callEnabled(ownWindow, kind == ACT_ENABLE_OWN);
        break;
    case ACT_STEPS_OWN:
        if (own >= 0)
            callSteps(ownWindow, fuzz.act.steps);
        break;
    case ACT_HOLD_OFF_OWN:
        if (own >= 0)
            callHold(ownWindow, 0);
        break;
    case ACT_DISABLE_WINDOW:
        callEnabled(window, 0);
        break;
    default:
        break;
    }
    refreshChain();
}

static void clientReturns(void)
{
    fuzz.clientRan = 1;
    fuzz.clientCurrent = fakeCurrentWindow();
}

static void noteUpdate(int index, double fraction)
{
    fuzz.updates++;
    if (fuzz.inSet)
        fail("vexiSetFraction called update of slider %d (%.17g)", index,
             fraction);
    if (fuzz.inUpdate)
        fail("update of slider %d called from within an update", index);
    if (goneWindow(fuzz.sliders[index].window))
        fail("update of slider %d, whose window %d was destroyed", index,
             fuzz.sliders[index].window);
    if (!fuzz.sliders[index].enabled)
        fail("update of slider %d, which is disabled (%.17g)", index, fraction);
    if (isnan(fraction) || fraction < 0.0 || fraction > 1.0)
        fail("update of slider %d got %.17g, outside [0, 1]", index, fraction);
    if (fraction == 0.0 && signbit(fraction))
        fail("update of slider %d got -0", index);
    int current = fakeCurrentWindow();
    if (current != fuzz.sliders[index].parent)
        fail("update of slider %d ran with window %d current, not its "
             "parent %d", index, current, fuzz.sliders[index].parent);
    const VEXIslider *r = recordOf(index);
    int moved = r->knob != fuzz.sliders[index].knobBefore;
    double knob = r->length > TRACK_SPARE && !moved ? fuzz.sliders[index].told
                  : fuzz.sliders[index].steps > 0   ? movedStop(index)
                                                    : knobFraction(r);
    if (!(fraction == knob))
        fail("update of slider %d got %.17g; its knob %s, so %.17g is due",
             index, fraction, moved ? "moved" : "rests", knob);
    /* A page moves the knob by the model's page step, whatever makes it;
       a stepped knob with travel to the stop a page away or the next. */
    int pageSide = fuzz.phase == PHASE_TIMER ? fuzz.chainSide
                   : fuzz.phase == PHASE_PRESS && index == fuzz.expected
                       ? fuzz.pageSide
                       : 0;
    if (pageSide && r->length >= TRACK_SPARE) {
        int before = fuzz.sliders[index].knobBefore;
        int steps = fuzz.sliders[index].steps;
        int want = steps > 0 && r->length > TRACK_SPARE
                       ? model::steppedPage(before, pageSide, steps, r->length)
                       : model::pagedKnob(before, pageSide, r->length);
        if (r->knob != want)
            fail("%s %s moved the knob of slider %d from %d to %d; a page "
                 "at length %d takes it to %d",
                 fuzz.phase == PHASE_TIMER ? "an auto-repeat step" : fuzz.pageBy,
                 pageSide < 0 ? "back" : "forward", index, before, r->knob,
                 r->length, want);
    }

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
            fuzz.chainStart + model::repeatStepAt(fuzz.chainSteps + 1);
        if (fakeNow() != due)
            fail("auto-repeat step %d of slider %d at %llu ms, due at %llu ms "
                 "(press at %llu): a second chain?", fuzz.chainSteps + 1, index,
                 fakeNow(), due, fuzz.chainStart);
        // A chain ends at the end of travel it moves toward; from the other
        // end (put there by a set or a wheel notch) it steps away.
        if (!(0.0 < fuzz.chainFraction && fuzz.chainFraction < 1.0) &&
            fraction == fuzz.chainFraction)
            fail("auto-repeat stepped slider %d at the end of its travel it "
                 "moves toward (fraction %.17g)", index, fuzz.chainFraction);
        fuzz.chainSteps++;
        fuzz.chainFraction = fraction;
        break;
    }
    }
    newEpoch(index, fraction);
    fuzz.inUpdate = 1;
    act(index);
    fuzz.inUpdate = 0;
    noteKnobs();
    clientReturns();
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
FUZZ_UPDATE(12)
FUZZ_UPDATE(13)
FUZZ_UPDATE(14)
FUZZ_UPDATE(15)
#undef FUZZ_UPDATE

static void (*const fuzzUpdates[FUZZ_MAX_SLIDERS])(double) = {
    update0, update1, update2,  update3,  update4,  update5,  update6,  update7,
    update8, update9, update10, update11, update12, update13, update14, update15,
};

/* During a press that takes hold, before its update: a client's callback
   that made the pressed slider go, or disabled it, stops the press. */
static void noteStopped(void)
{
    if (!fuzz.pressDue || fuzz.updates > 0)
        return;
    fuzz.actedFirst |= fuzz.acted;
    const FuzzSlider *f = &fuzz.sliders[fuzz.expected];
    if (liveSlider(f->window) < 0 || !f->enabled) {
        fuzz.pressStopped = 1;
    } else if (fuzz.acted) {
        // The press pages from, or drags, the knob where the act left it.
        int side = sideOf(recordOf(fuzz.expected), fuzz.pressX, fuzz.pressY);
        fuzz.pressSide = side;
        fuzz.pageSide = side == -1 || side == 1 ? side : 0;
        fuzz.pageBy = "a trough press";
    }
}

// A hold function of slider index: its fraction and window as update's.
static void checkHoldCall(int index, double fraction, const char *which)
{
    if (!(fraction == fuzz.sliders[index].told))
        fail("%s of slider %d got %.17g, last told or set %.17g", which, index,
             fraction, fuzz.sliders[index].told);
    if (fakeCurrentWindow() != fuzz.sliders[index].parent)
        fail("%s of slider %d ran with window %d current, not its parent %d",
             which, index, fakeCurrentWindow(), fuzz.sliders[index].parent);
}

static void notePressed(int index, double fraction)
{
    fuzz.pressedCalls++;
    if (fuzz.phase != PHASE_PRESS || !fuzz.pressDue || index != fuzz.expected)
        fail("pressed of slider %d where no press takes hold of it", index);
    if (fuzz.pressedCalls > 1)
        fail("pressed called %d times for one press", fuzz.pressedCalls);
    if (fuzz.updates > 0)
        fail("pressed of slider %d after the press's update", index);
    if (!fuzz.sliders[index].enabled)
        fail("pressed of slider %d, which is disabled", index);
    checkHoldCall(index, fraction, "pressed");
    // The hold before has ended; told, if it has a released.
    if (fuzz.holder >= 0 && fuzz.sliders[fuzz.holder].hasReleased)
        fail("pressed of slider %d, the hold of slider %d not released",
             index, fuzz.holder);
    fuzz.holder = index;
    fuzz.holdButton = fuzz.eventButton;
    act(index);
    noteStopped();
    noteKnobs();
    clientReturns();
}

static void noteReleased(int index, double fraction)
{
    fuzz.releasedCalls++;
    // A press takes its hold before its pressed, and with none told.
    int pressing = fuzz.pressDue && fuzz.expected == index && !fuzz.pressedCalls;
    if (fuzz.holder != index && !pressing)
        fail("released of slider %d, which is not held (slider %d is)", index,
             fuzz.holder);
    if (!fuzz.mayLetGo && !fuzz.acted)
        fail("released of slider %d where its hold goes on", index);
    checkHoldCall(index, fraction, "released");
    fuzz.holder = -1;
    act(index);
    noteStopped();
    noteKnobs();
    clientReturns();
}

#define FUZZ_HOLD(n)                                                   \
    static void pressed##n(double fraction) { notePressed(n, fraction); } \
    static void released##n(double fraction) { noteReleased(n, fraction); }
FUZZ_HOLD(0)
FUZZ_HOLD(1)
FUZZ_HOLD(2)
FUZZ_HOLD(3)
FUZZ_HOLD(4)
FUZZ_HOLD(5)
FUZZ_HOLD(6)
FUZZ_HOLD(7)
FUZZ_HOLD(8)
FUZZ_HOLD(9)
FUZZ_HOLD(10)
FUZZ_HOLD(11)
FUZZ_HOLD(12)
FUZZ_HOLD(13)
FUZZ_HOLD(14)
FUZZ_HOLD(15)
#undef FUZZ_HOLD

static void (*const fuzzPressed[FUZZ_MAX_SLIDERS])(double) = {
    pressed0,  pressed1,  pressed2,  pressed3, pressed4,  pressed5,
    pressed6,  pressed7,  pressed8,  pressed9, pressed10, pressed11,
    pressed12, pressed13, pressed14, pressed15,
};
static void (*const fuzzReleased[FUZZ_MAX_SLIDERS])(double) = {
    released0,  released1,  released2,  released3, released4,  released5,
    released6,  released7,  released8,  released9, released10, released11,
    released12, released13, released14, released15,
};

/* A line on standard error from a slider too short for its steps: it
   names a live slider given steps that has not said so since, and says
   what that slider is; counted apart from the lines a call owes. */
static void crampedLine(const char *line)
{
    int window, travel, steps, kept;
    unsigned all;
    if (sscanf(line, "vexi: slider %d has %d px of travel for %d steps: its "
                     "knob rests on %d of the %u stops",
               &window, &travel, &steps, &kept, &all) != 5)
        return;
    fuzz.crampedLines++;
    int index = liveSlider(window);
    if (index < 0)
        fail("\"%s\": no such slider", line);
    FuzzSlider *f = &fuzz.sliders[index];
    if (f->said)
        fail("\"%s\": slider %d said so before", line, index);
    if (f->steps <= 0 || steps != f->steps)
        fail("\"%s\": slider %d has %d steps", line, index, f->steps);
    long long has = (long long)recordOf(index)->length - TRACK_SPARE;
    if (travel != (has < 0 ? 0 : has) || travel >= steps || kept != travel + 1 ||
        all != (unsigned)steps + 1u)
        fail("\"%s\": numbers that do not agree (length %d)", line,
             recordOf(index)->length);
    f->said = 1;
}

static void noteKey(int kind, int variant, int key, int x, int y)
{
    fuzz.keyWant.calls++;
    if (fuzz.phase != PHASE_QUIET || fuzz.keyWant.variant == 0)
        fail("%s callback %d called (key %d at %d, %d) where none is due",
             keyNames[kind], variant, key, x, y);
    if (fuzz.keyWant.calls > 1)
        fail("%s callback called %d times for one key", keyNames[kind],
             fuzz.keyWant.calls);
    if (kind != fuzz.keyWant.kind || variant != fuzz.keyWant.variant)
        fail("%s callback %d called, want %s callback %d", keyNames[kind],
             variant, keyNames[fuzz.keyWant.kind], fuzz.keyWant.variant);
    if (key != fuzz.keyWant.key || x != fuzz.keyWant.x || y != fuzz.keyWant.y)
        fail("%s callback got key %d at (%d, %d), want %d at (%d, %d)",
             keyNames[kind], key, x, y, fuzz.keyWant.key, fuzz.keyWant.x,
             fuzz.keyWant.y);
    wantCurrent(fuzz.keyWant.window, "entering the key callback");
    act(-1);
    clientReturns();
}

#define FUZZ_KEY(name, kind, variant, type)                          \
    static void name(type key, int x, int y)                         \
    {                                                                \
        noteKey(kind, variant, (int)key, x, y);                      \
    }
FUZZ_KEY(keyboard1, KEY_PLAIN, 1, unsigned char)
FUZZ_KEY(keyboard2, KEY_PLAIN, 2, unsigned char)
FUZZ_KEY(special1, KEY_SPECIAL, 1, int)
FUZZ_KEY(special2, KEY_SPECIAL, 2, int)
FUZZ_KEY(keyboardUp1, KEY_PLAIN_UP, 1, unsigned char)
FUZZ_KEY(keyboardUp2, KEY_PLAIN_UP, 2, unsigned char)
FUZZ_KEY(specialUp1, KEY_SPECIAL_UP, 1, int)
FUZZ_KEY(specialUp2, KEY_SPECIAL_UP, 2, int)
#undef FUZZ_KEY

typedef void (*CharKey)(unsigned char, int, int);
typedef void (*IntKey)(int, int, int);
static const CharKey plainKeys[2][3] = {
    {NULL, keyboard1, keyboard2}, {NULL, keyboardUp1, keyboardUp2}};
static const IntKey specialKeys[2][3] = {
    {NULL, special1, special2}, {NULL, specialUp1, specialUp2}};

// The client's function of a window's key callback: 1, 2, 0 none, -1 not
// the client's. The toolkit's callbacks of vexiKeyboardFuncs stand for the
// client's it was given.
static int clientKeyOf(const FakeWindow *w, int kind)
{
    if (w->keyboard == _vexiHolderKeyboard || w->special == _vexiHolderSpecial)
        return fuzz.keys[w->id][kind];
    switch (kind) {
    case KEY_PLAIN:
    case KEY_PLAIN_UP: {
        CharKey f = kind == KEY_PLAIN ? w->keyboard : w->keyboardUp;
        for (int v = 0; v < 3; v++)
            if (f == plainKeys[kind == KEY_PLAIN_UP][v])
                return v;
        return -1;
    }
    default: {
        IntKey f = kind == KEY_SPECIAL ? w->special : w->specialUp;
        for (int v = 0; v < 3; v++)
            if (f == specialKeys[kind == KEY_SPECIAL_UP][v])
                return v;
        return -1;
    }
    }
}

// ---- the settings windows are made with ----

// The toolkit's own: double-buffered RGBA, a context of its own, direct
// where it can be, version 1.0, no flags or profile.
static const FakeSettings ownSettings = {
    GLUT_RGBA | GLUT_DOUBLE, GLUT_CREATE_NEW_CONTEXT, GLUT_TRY_DIRECT_CONTEXT,
    1, 0, 0, 0};

// The programs' settings an input may have.
static const FakeSettings programSettings[] = {
    // the programs' own
    {GLUT_RGBA | GLUT_DOUBLE, GLUT_CREATE_NEW_CONTEXT, GLUT_TRY_DIRECT_CONTEXT,
     1, 0, 0, 0},
    // freeglut's defaults
    {GLUT_RGBA | GLUT_SINGLE | GLUT_DEPTH, GLUT_CREATE_NEW_CONTEXT,
     GLUT_TRY_DIRECT_CONTEXT, 1, 0, 0, 0},
    // every buffer there is
    {GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL | GLUT_MULTISAMPLE | GLUT_ALPHA |
         GLUT_ACCUM,
     GLUT_CREATE_NEW_CONTEXT, GLUT_TRY_DIRECT_CONTEXT, 1, 0, 0, 0},
    // one context for every window
    {GLUT_DOUBLE, GLUT_USE_CURRENT_CONTEXT, GLUT_TRY_DIRECT_CONTEXT, 1, 0, 0, 0},
    // a core profile
    {GLUT_DOUBLE | GLUT_DEPTH, GLUT_CREATE_NEW_CONTEXT, GLUT_TRY_DIRECT_CONTEXT,
     3, 3, 0, GLUT_CORE_PROFILE},
    // everything at once
    {GLUT_INDEX | GLUT_SINGLE | GLUT_MULTISAMPLE, GLUT_USE_CURRENT_CONTEXT,
     GLUT_FORCE_INDIRECT_CONTEXT, 4, 6, GLUT_FORWARD_COMPATIBLE | GLUT_DEBUG,
     GLUT_CORE_PROFILE},
};

static int sameSettings(const FakeSettings *a, const FakeSettings *b)
{
    return a->mode == b->mode && a->context == b->context &&
           a->direct == b->direct && a->major == b->major &&
           a->minor == b->minor && a->flags == b->flags &&
           a->profile == b->profile;
}

// The window is one the harness made for the program.
static int programsWindow(int window)
{
    for (int i = 0; i < fuzz.topCount; i++)
        if (fuzz.tops[i] == window)
            return 1;
    for (int i = 0; i < fuzz.subCount; i++)
        if (fuzz.subs[i] == window)
            return 1;
    return 0;
}

static void checkSettings(void)
{
    FakeSettings now = fakeSettings();
    if (!sameSettings(&now, &fuzz.program))
        fail("GLUT has display mode %d, context %d, direct %d, version "
             "%d.%d, flags %d, profile %d; the program set %d, %d, %d, %d.%d, "
             "%d, %d", now.mode, now.context, now.direct, now.major, now.minor,
             now.flags, now.profile, fuzz.program.mode, fuzz.program.context,
             fuzz.program.direct, fuzz.program.major, fuzz.program.minor,
             fuzz.program.flags, fuzz.program.profile);
    for (int id = 1; id <= fuzz.made; id++) {
        const FakeWindow *w = live(id);
        if (!w)
            continue;
        int program = programsWindow(id);
        if (!sameSettings(&w->made, program ? &fuzz.program : &ownSettings))
            fail("window %d, %s, made with display mode %d, context %d, "
                 "direct %d, version %d.%d, flags %d, profile %d", id,
                 program ? "the program's" : "the toolkit's", w->made.mode,
                 w->made.context, w->made.direct, w->made.major,
                 w->made.minor, w->made.flags, w->made.profile);
    }
}

// ---- checks after every event ----

static int saturate(long long v)
{
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : (int)v;
}

static int windowSize(int size)
{
    return size < 1 ? 1 : size > 32767 ? 32767 : size;
}

static int windowPosition(int pos)
{
    return pos < -32768 ? -32768 : pos > 32767 ? 32767 : pos;
}

static int anchored(const VEXIslider *s)
{
    return s->win_x < 0 || s->win_y < 0 || s->win_w < 0 || s->win_h < 0;
}

// Slider i's record against what the harness knows of it.
static void checkSlider(int i)
{
    FuzzSlider *f = &fuzz.sliders[i];
    const VEXIslider *s = recordOf(i);
    if (s->parent != f->parent || s->window != f->window || s->type != f->type)
        fail("slider %d: record of window %d in parent %d, type %d; made as "
             "window %d in %d, type %d", i, s->window, s->parent, s->type,
             f->window, f->parent, f->type);
    if (s->length >= TRACK_SPARE &&
        (s->knob < TRACK_START ||
         (long long)s->knob > (long long)s->length - TRACK_END))
        fail("slider %d: knob %d outside its track [%d, %lld] at length %d",
             i, s->knob, TRACK_START, (long long)s->length - TRACK_END,
             s->length);
    if (s->lit != 0 && s->lit != 1)
        fail("slider %d: lit is %d", i, s->lit);
    int lit = f->sizePending ? -1 : litWanted(i);
    if (lit >= 0 && s->lit != lit)
        fail("slider %d: lit %d, the pointer is %s the knob", i, s->lit,
             lit ? "on" : "off");
    const FakeWindow *own = live(f->window);
    if (own && !own->dying && s->lit != f->shownLit &&
        own->posted == f->postedThen)
        fail("slider %d: lit %d, the last frame showed %d and no frame is "
             "asked", i, s->lit, f->shownLit);
    if (s->length != (s->type ? s->h : s->w))
        fail("slider %d: length %d of a %d x %d slider", i, s->length, s->w,
             s->h);
    if (s->keys != f->keys)
        fail("slider %d: takes its keys %d, set %d", i, s->keys, f->keys);
    if (strcmp(s->label, f->label) != 0)
        fail("slider %d: label \"%s\", set \"%s\"", i, s->label, f->label);
    if (s->steps != f->steps || s->enabled != f->enabled)
        fail("slider %d: steps %d, enabled %d; set %d and %d", i, s->steps,
             s->enabled, f->steps, f->enabled);
    if (s->pressed != (f->hasPressed ? fuzzPressed[i] : NULL) ||
        s->released != (f->hasReleased ? fuzzReleased[i] : NULL))
        fail("slider %d: hold functions other than those given", i);
    // Stepped, it rests on a stop; too short for its stops, it said so.
    if (f->steps > 0) {
        long long k = stopOfFraction(f->told, f->steps);
        if (k < 0)
            fail("slider %d: fraction %.17g is no stop of %d", i, f->told,
                 f->steps);
        if (s->length > TRACK_SPARE &&
            s->knob != model::stopKnob(k, f->steps, s->length))
            fail("slider %d: knob %d at length %d, off its stop %lld of %d at "
                 "%d", i, s->knob, s->length, k, f->steps,
                 model::stopKnob(k, f->steps, s->length));
        if (!f->said && (long long)s->length - TRACK_SPARE < f->steps &&
            (f->stepsGiven || s->length != f->lengthSeen))
            fail("slider %d: %d long for %d steps, and it said nothing", i,
                 s->length, f->steps);
    }
    f->stepsGiven = 0;
    f->lengthSeen = s->length;

    // The fraction read, and the knob within the pixel where it falls.
    double read = vexiGetFraction(f->window);
    if (!(read == f->told))
        fail("slider %d: vexiGetFraction %.17g, last told or set %.17g", i,
             read, f->told);
    if (s->length >= TRACK_SPARE) {
        double at = (double)((long long)s->length - TRACK_SPARE) * f->told +
                    TRACK_START;
        double slack = 1e-6 * (1.0 + fabs(at));
        if (!(s->knob > at - 1.0 - slack && s->knob < at + slack))
            fail("slider %d: knob %d at length %d, its fraction %.17g falls "
                 "at %.17g", i, s->knob, s->length, f->told, at);
    }
    checkKnob(i);

    // What GLUT was told is the record's geometry, clamped; the size once
    // the slider has had the program's.
    const FakeWindow *w = live(f->window);
    if (w && f->sizePending && w->w == windowSize(s->w) &&
        w->h == windowSize(s->h))
        f->sizePending = 0;
    if (w && (w->x != windowPosition(s->x) || w->y != windowPosition(s->y) ||
              (!f->sizePending &&
               (w->w != windowSize(s->w) || w->h != windowSize(s->h)))))
        fail("slider %d: window at (%d, %d) %d x %d, laid out at (%d, %d) "
             "%d x %d", i, w->x, w->y, w->w, w->h, s->x, s->y, s->w, s->h);
}

static void checkAfterEvent(void)
{
    if (fakeFaultCount() != 0)
        fail("the double recorded a fault: %s", fakeLastFault());
    int warnings = fakeTakeWarnings();
    if (warnings > fuzz.warningsAllowed)
        fail("%d glutSetWindow warnings, %d from ids the client passed",
             warnings, fuzz.warningsAllowed);
    if (errLines != fuzz.linesWanted + fuzz.crampedLines)
        fail("%ld lines on standard error, want %d and %d of sliders too "
             "short", errLines, fuzz.linesWanted, fuzz.crampedLines);
    if (outBytes != 0)
        fail("%ld bytes on standard output", outBytes);
    if (!registryConsistent())
        fail("the registry's list and table of windows disagree");
    checkSettings();
    int count = 0;
    for (int i = 0; i < fuzz.sliderCount; i++) {
        FuzzSlider *f = &fuzz.sliders[i];
        if (f->gone)
            continue;
        if (goneWindow(f->window)) {
            if (sliderOf(f->window))
                fail("slider %d: window %d destroyed, its record still in "
                     "the registry", i, f->window);
            f->gone = 1;
            if (fuzz.dragged == i)
                fuzz.dragged = -1;
            if (fuzz.chainLive && fuzz.chainSlider == i)
                fuzz.chainLive = 0;
            if (fuzz.holdWant == i)
                fuzz.holdWant = -1;
            continue;
        }
        checkSlider(i);
        count++;
    }
    for (VEXIslider *s = _vexiSliders; s; s = s->next)
        count--;
    if (count != 0)
        fail("the registry holds %d records more than live sliders", -count);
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

/* Any timer but the sweep's, which a window going armed (the client's
   update may destroy windows)? */
static int anyTimerArmed(void)
{
    for (int i = 0; i < fakeCallCount(); i++)
        if (strcmp(fakeCall(i)->name, "glutTimerFunc") == 0 &&
            fakeCall(i)->args[0] != _vexiSweepDelay)
            return 1;
    return 0;
}

/* The hold after the event: the one pressed and released told, the
   toolkit's own, and the one the event's rules leave. */
static void checkHold(void)
{
    int toolkit = -1;
    if (_vexiHeld) {
        toolkit = liveSlider(_vexiHeld->window);
        if (toolkit < 0 || recordOf(toolkit) != _vexiHeld)
            fail("the toolkit holds window %d, no live slider",
                 _vexiHeld->window);
    }
    if (fuzz.holder >= 0 && toolkit != fuzz.holder) {
        if (fuzz.sliders[fuzz.holder].hasReleased)
            fail("the hold of slider %d ended, its released not told",
                 fuzz.holder);
        fuzz.holder = -1;
    }
    if (toolkit >= 0 && toolkit != fuzz.holder) {
        if (fuzz.sliders[toolkit].hasPressed)
            fail("slider %d is held, its pressed not told", toolkit);
        fuzz.holder = toolkit;
        fuzz.holdButton = fuzz.eventButton;
    }
    if (!fuzz.acted && toolkit != fuzz.holdWant)
        fail("slider %d held after the event, want %d", toolkit, fuzz.holdWant);
    // The press that took the hold, again on the same slider maybe.
    if (fuzz.pressDue && toolkit >= 0 && toolkit == fuzz.expected)
        fuzz.holdButton = fuzz.eventButton;
}

static void begin(FuzzPhase phase, int expected, const char *format, ...)
{
    noteKnobs();
    fuzz.phase = phase;
    fuzz.expected = expected;
    fuzz.updates = 0;
    fuzz.pageSide = 0;
    fuzz.crampedLines = 0;
    fuzz.holdWant = fuzz.holder;
    fuzz.pressDue = 0;
    fuzz.pressStopped = 0;
    fuzz.actedFirst = 0;
    fuzz.eventButton = -1;
    fuzz.pressedCalls = 0;
    fuzz.mayLetGo = 0;
    fuzz.releasedCalls = 0;
    fuzz.acted = 0;
    fuzz.clientRan = 0;
    fuzz.clientCurrent = 0;
    fuzz.linesWanted = 0;
    fuzz.warningsAllowed = 0;
    fuzz.keyWant.variant = 0;
    fuzz.keyWant.calls = 0;
    va_list args;
    va_start(args, format);
    vsnprintf(fuzz.what, sizeof fuzz.what, format, args);
    va_end(args);
    if (fuzz.trace)
        fprintf(realErr, "[%d @%llu ms] %s\n", fuzz.event, fakeNow(),
                fuzz.what);
    fakeClearCalls();
    fakeTakeWarnings();
    errLines = 0;
    outBytes = 0;
    stderr = countErr;
    stdout = countOut;
}

static void end(void)
{
    noteTries();  // windows the toolkit made for itself meanwhile
    fuzz.phase = PHASE_QUIET;
    checkAfterEvent();
    checkHold();
    stderr = realErr;
    stdout = realOut;
    refreshChain();
    fuzz.expected = -1;
    fakeClearCalls();
}

// After a toolkit callback of the slider: its parent current, unless the
// client's own callback ran and chose.
static void wantParentOrClient(int index, const char *after)
{
    wantCurrent(fuzz.clientRan ? fuzz.clientCurrent
                               : fuzz.sliders[index].parent, after);
}

// ---- the toolkit's calls, with their promises ----

// Every window's state, to show that a refused call changed nothing.
static FakeWindow snapshot[FAKE_MAX_WINDOWS];

static int snapshotMade;  // the windows made when it was taken

static void takeSnapshot(void)
{
    snapshotMade = fuzz.made;
    for (int id = 1; id <= fuzz.made; id++) {
        const FakeWindow *w = live(id);
        if (w)
            snapshot[id - 1] = *w;
        else
            memset(&snapshot[id - 1], 0, sizeof snapshot[id - 1]);
    }
}

static int sameWindow(const FakeWindow *a, const FakeWindow *b)
{
    return a->id == b->id && a->parent == b->parent && a->x == b->x &&
           a->y == b->y && a->w == b->w && a->h == b->h &&
           a->posted == b->posted && a->display == b->display &&
           a->mouse == b->mouse && a->motion == b->motion &&
           a->passive == b->passive && a->entry == b->entry &&
           a->reshape == b->reshape && a->position == b->position &&
           a->close == b->close &&
           a->keyboard == b->keyboard && a->special == b->special &&
           a->keyboardUp == b->keyboardUp && a->specialUp == b->specialUp &&
           a->dying == b->dying;
}

/* The 1 x 1 window with which the toolkit found that a window is below
   one going: it goes with that one, drawing nothing meanwhile. */
static int leftTry(int window)
{
    const FakeWindow *w = live(window);
    return w && w->display == _vexiNothing && fakeDying(window);
}

static void checkSnapshot(const char *call)
{
    if (leftTry(fuzz.made + 1))
        noteMade(fuzz.made + 1);
    for (int id = 1; id <= fuzz.made + 1; id++) {
        const FakeWindow *w = live(id);
        if (id > fuzz.made) {
            if (w)
                fail("%s refused, yet made window %d", call, id);
            continue;
        }
        if (id > snapshotMade) {
            if (!leftTry(id))
                fail("%s refused, yet made window %d", call, id);
            continue;
        }
        if (w ? !sameWindow(w, &snapshot[id - 1]) : snapshot[id - 1].id != 0)
            fail("%s refused, yet changed window %d", call, id);
    }
}

/* The size a slider's geometry is resolved against in parent: a slider's
   is the one the toolkit has for it (its window may be waiting for a
   reshape callback), any other window's what it has. */
static void parentSize(int parent, int *w, int *h)
{
    int index = liveSlider(parent);
    if (index >= 0 && sliderOf(parent)) {
        *w = windowSize(sliderOf(parent)->w);
        *h = windowSize(sliderOf(parent)->h);
        return;
    }
    *w = live(parent)->w;
    *h = live(parent)->h;
}

static void callCreate(int type, int parent, int x, int y, int w, int h,
                       double percent)
{
    int before = fakeCurrentWindow();
    int index = fuzz.sliderCount;
    int ok = live(parent) != NULL && !goneWindow(parent);
    if (!ok)
        takeSnapshot();
    int window = type ? vexiVerticalSlider(parent, x, y, w, h, percent,
                                           fuzzUpdates[index])
                      : vexiHorizontalSlider(parent, x, y, w, h, percent,
                                             fuzzUpdates[index]);
    if (!ok) {
        fuzz.linesWanted++;
        fuzz.warningsAllowed += parent >= 1;
        if (window != 0)
            fail("creation in no live window returned %d", window);
        checkSnapshot("creation");
        wantCurrentOrTry(before, "a refused creation");
        return;
    }
    // A new id; those before it may have gone to the 1 x 1 windows that
    // try a window the toolkit could not vouch for.
    if (window <= fuzz.made)
        fail("creation returned %d, the next window is %d", window,
             fuzz.made + 1);
    noteMade(window);
    noteTries();
    FuzzSlider *f = &fuzz.sliders[index];
    memset(f, 0, sizeof *f);
    f->window = window;
    f->parent = parent;
    f->type = type;
    f->enabled = 1;
    fuzz.sliderCount++;
    const VEXIslider *s = recordOf(index);
    f->lengthSeen = s->length;
    int pw, ph;
    parentSize(parent, &pw, &ph);
    if (s->parent_w != pw || s->parent_h != ph)
        fail("a new slider laid out in %d x %d, its parent is %d x %d",
             s->parent_w, s->parent_h, pw, ph);
    newEpoch(index, clampFraction(percent));
    wantCurrent(parent, "creation");
    if (fuzz.labelAll) {
        // VEXI_FUZZ_LABELS: every slider labelled from the start.
        static const char *const texts[] = {"near 13.50", "0.5", "x 0.25 \xc5g"};
        const char *text = texts[index % 3];
        if (vexiSetLabel(window, text) != 1)
            fail("vexiSetLabel of new slider %d failed", index);
        wantCurrent(parent, "vexiSetLabel after creation");
        snprintf(f->label, sizeof f->label, "%s", text);
    }
}

static void callReshape(int width, int height)
{
    int entry = fakeCurrentWindow();
    vexiReshape(width, height);
    wantCurrent(entry, "vexiReshape");
    for (int i = 0; i < fuzz.sliderCount; i++) {
        if (liveSlider(fuzz.sliders[i].window) < 0)
            continue;
        const VEXIslider *s = recordOf(i);
        // A slider on another slider follows the size the toolkit gave
        // that one, whichever window's reshape this is.
        if (s->parent == entry && liveSlider(entry) < 0) {
            if (s->parent_w != width || s->parent_h != height)
                fail("vexiReshape(%d, %d) from window %d laid its slider %d "
                     "out in %d x %d", width, height, entry, i, s->parent_w,
                     s->parent_h);
        } else if (anchored(s)) {
            int pw, ph;
            parentSize(s->parent, &pw, &ph);
            if (s->parent_w != pw || s->parent_h != ph)
                fail("vexiReshape(%d, %d) from window %d laid slider %d out "
                     "in %d x %d, its parent %d is %d x %d", width, height,
                     entry, i, s->parent_w, s->parent_h, s->parent, pw, ph);
        }
    }
}

static void callSet(int window, double fraction)
{
    int before = fakeCurrentWindow();
    int index = liveSlider(window);
    int knob = 0, posted = 0;
    if (index >= 0) {
        knob = recordOf(index)->knob;
        posted = live(window)->posted;
    }
    fuzz.inSet++;
    int result = vexiSetFraction(window, fraction);
    fuzz.inSet--;
    wantCurrent(before, "vexiSetFraction");
    if (!answered("vexiSetFraction", window, index, result))
        return;
    newEpoch(index, model::stopFraction(clampFraction(fraction), fuzz.sliders[index].steps));
    if (recordOf(index)->knob != knob && live(window)->posted == posted)
        fail("vexiSetFraction moved slider %d's knob from %d to %d and "
             "posted no redisplay", index, knob, recordOf(index)->knob);
}

static void callGet(int window)
{
    int index = liveSlider(window);
    int calls = fakeCallCount();
    double read = vexiGetFraction(window);
    if (fakeCallCount() != calls)
        fail("vexiGetFraction(%d) called %s", window, fakeCall(calls)->name);
    if (index < 0) {
        fuzz.linesWanted++;
        if (!(read == -1.0))
            fail("vexiGetFraction(%d) of no slider gave %.17g", window, read);
    } else if (!(read == fuzz.sliders[index].told)) {
        fail("vexiGetFraction of slider %d gave %.17g, last told or set "
             "%.17g", index, read, fuzz.sliders[index].told);
    }
}

// The numbers of steps an input may give: none, few, the edges of a
// slider's travel, more than any slider has pixels, and below 0.
static const int fuzzSteps[16] = {
    0, 1, 2, 3, 4, 7, 10, 20, 25, 100, 431, 1000, 65536, INT_MAX, -1, INT_MIN,
};

static void callSteps(int window, int steps)
{
    int before = fakeCurrentWindow();
    int index = liveSlider(window);
    int knob = 0, posted = 0;
    if (index >= 0) {
        knob = recordOf(index)->knob;
        posted = live(window)->posted;
    }
    // New steps: its line, if it is too short for them, comes again.
    int n = steps < 0 ? 0 : steps;
    int changed = index >= 0 && n != fuzz.sliders[index].steps;
    if (changed) {
        fuzz.sliders[index].steps = n;
        fuzz.sliders[index].said = 0;
        fuzz.sliders[index].stepsGiven = 1;
    }
    int calls = fakeCallCount();
    fuzz.inSet++;
    int result = vexiSetSteps(window, steps);
    fuzz.inSet--;
    wantCurrent(before, "vexiSetSteps");
    for (int i = calls; i < fakeCallCount(); i++)
        if (strcmp(fakeCall(i)->name, "glutPostWindowRedisplay") != 0 ||
            fakeCall(i)->args[0] != window)
            fail("vexiSetSteps(%d) called %s", window, fakeCall(i)->name);
    if (!answered("vexiSetSteps", window, index, result))
        return;
    FuzzSlider *f = &fuzz.sliders[index];
    if (changed && n > 0)
        newEpoch(index, model::stopFraction(f->told, n));
    if (recordOf(index)->knob != knob && live(window)->posted == posted)
        fail("vexiSetSteps moved slider %d's knob from %d to %d and posted no "
             "redisplay", index, knob, recordOf(index)->knob);
}

static void callEnabled(int window, int on)
{
    int before = fakeCurrentWindow();
    int index = liveSlider(window);
    int released = fuzz.releasedCalls;
    // The slider as the toolkit has it once the call has changed it, and
    // before the released it may tell runs.
    int disables = 0;
    if (index >= 0 && (on != 0) != fuzz.sliders[index].enabled) {
        fuzz.sliders[index].enabled = on != 0;
        disables = !on;
    }
    if (disables) {
        // Its drag, its paging and its hold end at once.
        if (fuzz.dragged == index)
            fuzz.dragged = -1;
        if (fuzz.chainLive && fuzz.chainSlider == index)
            fuzz.chainLive = 0;
        if (fuzz.holdWant == index)
            fuzz.holdWant = -1;
    }
    int mayLetGo = fuzz.mayLetGo;
    fuzz.mayLetGo = 1;
    int result = vexiSetEnabled(window, on);
    fuzz.mayLetGo = mayLetGo;
    // After a released, the window current before, unless it went.
    if (fuzz.releasedCalls == released || (before && !goneWindow(before)))
        wantCurrent(before, "vexiSetEnabled");
    if (!answered("vexiSetEnabled", window, index, result))
        return;
    // (Its released may have made it go, or enabled it again.)
    if (disables && liveSlider(window) >= 0 &&
        (_vexiHit == recordOf(index) || _vexiPaged == recordOf(index) ||
         _vexiHeld == recordOf(index)))
        fail("disabled, slider %d is still dragged, paged or held", index);
}

// which: bit 0 the slider's pressed, bit 1 its released, else null.
static void callHold(int window, unsigned which)
{
    int index = liveSlider(window);
    int calls = fakeCallCount();
    int pick = index >= 0 ? index : 0;
    int result = vexiHoldFuncs(window, which & 1 ? fuzzPressed[pick] : NULL,
                               which & 2 ? fuzzReleased[pick] : NULL);
    if (fakeCallCount() != calls)
        fail("vexiHoldFuncs(%d) called %s", window, fakeCall(calls)->name);
    if (!answered("vexiHoldFuncs", window, index, result))
        return;
    fuzz.sliders[index].hasPressed = which & 1;
    fuzz.sliders[index].hasReleased = (which >> 1) & 1;
}

static void callKeyboardFuncs(int window, unsigned pattern)
{
    int before = fakeCurrentWindow();
    int variant[KEY_KINDS];
    for (int k = 0; k < KEY_KINDS; k++) {
        variant[k] = (pattern >> (2 * k)) & 3;
        if (variant[k] == 3)
            variant[k] = 1;
    }
    int ok = live(window) != NULL && !goneWindow(window);
    if (!ok)
        takeSnapshot();
    int result = vexiKeyboardFuncs(
        window, plainKeys[0][variant[KEY_PLAIN]],
        specialKeys[0][variant[KEY_SPECIAL]],
        plainKeys[1][variant[KEY_PLAIN_UP]],
        specialKeys[1][variant[KEY_SPECIAL_UP]]);
    if (!ok) {
        fuzz.linesWanted++;
        fuzz.warningsAllowed += window >= 1;
        if (result != 0)
            fail("vexiKeyboardFuncs(%d) of no live window returned %d",
                 window, result);
        checkSnapshot("vexiKeyboardFuncs");
        wantCurrentOrTry(before, "a refused vexiKeyboardFuncs");
        return;
    }
    if (result != 1)
        fail("vexiKeyboardFuncs(%d) returned %d", window, result);
    noteTries();
    const FakeWindow *w = live(window);
    fuzz.keyed[window] = 1;
    for (int k = 0; k < KEY_KINDS; k++)
        fuzz.keys[window][k] = (unsigned char)variant[k];
    // The toolkit's own, for a press and its release alike, where the
    // client gave either.
    int plain = variant[KEY_PLAIN] || variant[KEY_PLAIN_UP];
    int specials = variant[KEY_SPECIAL] || variant[KEY_SPECIAL_UP];
    if (w->keyboard != (plain ? _vexiHolderKeyboard : NULL) ||
        w->keyboardUp != (plain ? _vexiHolderKeyboardUp : NULL) ||
        w->special != (specials ? _vexiHolderSpecial : NULL) ||
        w->specialUp != (specials ? _vexiHolderSpecialUp : NULL))
        fail("vexiKeyboardFuncs(%d) registered other keyboard callbacks "
             "than the toolkit's for pattern %u", window, pattern);
    // With none current there is no way back to none.
    if (before)
        wantCurrent(before, "vexiKeyboardFuncs");
}

// ---- geometry the harness works out itself ----

static int fitsInt(long long v)
{
    return v >= INT_MIN && v <= INT_MAX;
}

/* Where a press lands: 0 on the knob as drawn, -1 before it, +1 after it
   (the model's knobSide); 2 when the arithmetic would leave the int
   range, so that only the toolkit's saturating sums can tell. A vertical
   slider's converted y is the pixel row plus one. */
static int sideOf(const VEXIslider *s, int x, int y)
{
    long long p = x;
    if (s->type) {
        if (!fitsInt((long long)s->h - y))
            return 2;
        p = (long long)s->h - y - 1;
    }
    return model::knobSide(p, s->knob);
}

// GLUT's special keys a slider that takes its keys keeps for itself.
static int isSliderKey(int key)
{
    switch (key) {
    case GLUT_KEY_LEFT:
    case GLUT_KEY_UP:
    case GLUT_KEY_RIGHT:
    case GLUT_KEY_DOWN:
    case GLUT_KEY_PAGE_UP:
    case GLUT_KEY_PAGE_DOWN:
    case GLUT_KEY_HOME:
    case GLUT_KEY_END:
        return 1;
    default:
        return 0;
    }
}

/* A pointer over slider s; with s null (its window is gone) the bytes are
   read all the same, so that what follows decodes alike. */
static void takePointer(FuzzInput *in, const VEXIslider *s, int *x, int *y)
{
    static const VEXIslider none = {};
    if (!s)
        s = &none;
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
        *y = saturate((long long)s->h - along);
    } else {
        *x = saturate(along);
        *y = across;
    }
}

// The slider an event goes to, -1 if its window is gone.
static int takeSlider(FuzzInput *in)
{
    int index = (int)(takeByte(in) % (unsigned)fuzz.sliderCount);
    return liveSlider(fuzz.sliders[index].window) >= 0 &&
                   live(fuzz.sliders[index].window)
               ? index
               : -1;
}

// ---- events ----

static void doCreate(FuzzInput *in)
{
    unsigned flags = takeByte(in);
    int type = flags & 1;
    int parent = pickWindow(takeByte(in));
    int current = pickCurrent(takeByte(in));
    int x = takeInt(in), y = takeInt(in), w = takeInt(in), h = takeInt(in);
    double percent = takeFraction(in);
    if (fuzz.sliderCount == FUZZ_MAX_SLIDERS)
        return;
    begin(PHASE_QUIET, -1, "%s slider %d in window %d at (%d, %d), %d x %d, "
          "fraction %.17g, window %d current", type ? "vertical" : "horizontal",
          fuzz.sliderCount, parent, x, y, w, h, percent, current);
    fakeSetCurrentWindow(current);
    callCreate(type, parent, x, y, w, h, percent);
    end();
}

/* The program gives a slider's window a size of its own (mode 0 and 3,
   with the reshape callback; 1, the callback left for later). */
static void doProgramGeometry(int index, unsigned mode, int a, int b)
{
    int window = fuzz.sliders[index].window;
    FuzzSlider *f = &fuzz.sliders[index];
    if (live(window)->dying)
        return;  // no callback comes any more
    int w = windowSize(a), h = windowSize(b);
    begin(PHASE_QUIET, -1, "the program resizes slider %d to %d x %d%s", index,
          w, h, mode == 1 ? ", its reshape callback later" : "");
    fakeSetCurrentWindow(window);
    glutReshapeWindow(w, h);
    f->sizePending = 1;
    if (mode != 1 && fakeDeliverReshape(window, w, h)) {
        f->sizePending = 0;
        wantParentOrClient(index, "the slider's reshape");
        const VEXIslider *s = recordOf(index);
        if (windowSize(s->w) != w || windowSize(s->h) != h)
            fail("slider %d laid out %d x %d in its %d x %d window", index,
                 s->w, s->h, w, h);
    }
    end();
}

static void doReshape(FuzzInput *in)
{
    int window = pickWindow(takeByte(in));
    unsigned mode = takeByte(in) % 4;
    int w = takeInt(in), h = takeInt(in);
    const FakeWindow *fw = live(window);
    if (!fw)
        return;
    int slider = liveSlider(window);
    if (slider >= 0 && mode != 2) {
        doProgramGeometry(slider, mode, w, h);
        return;
    }
    if (mode == 2) {
        w = fw->w;
        h = fw->h;
    }
    begin(PHASE_QUIET, -1, "%s of window %d to %d x %d",
          mode == 1 ? "size without layout" : mode == 2 ? "layout" :
          mode == 3 ? "resize and back" : "resize", window, w, h);
    int oldW = fw->w, oldH = fw->h;
    fakeSetWindowSize(window, w, h);
    if (mode != 1) {
        fakeSetCurrentWindow(window);
        callReshape(w, h);
    }
    if (mode == 3) {
        fakeSetWindowSize(window, oldW, oldH);
        callReshape(oldW, oldH);
    }
    end();
}

static void doButton(FuzzInput *in, int state)
{
    int index = takeSlider(in);
    int button = (int)(takeByte(in) % 7);
    VEXIslider *s = index >= 0 ? recordOf(index) : NULL;
    int x, y;
    takePointer(in, s, &x, &y);
    if (index < 0)
        return;

    int wheel = button == _vexiWheelUp || button == _vexiWheelDown;
    int sideways = button == _vexiWheelLeft || button == _vexiWheelRight;
    int press = state == GLUT_DOWN;
    int enabled = fuzz.sliders[index].enabled;
    int steps = fuzz.sliders[index].steps;
    int side = sideOf(s, x, y);
    int knobBefore = s->knob;
    int lengthBefore = s->length;
    FuzzPhase phase = press && !sideways && enabled ? PHASE_PRESS : PHASE_QUIET;
    begin(phase, index, "button %d %s on slider %d at (%d, %d), knob %d, "
          "length %d%s", button, press ? "down" : "up", index, x, y, s->knob,
          s->length, enabled ? "" : ", disabled");
    if (press && enabled && wheel) {
        fuzz.pageSide = button == _vexiWheelUp ? 1 : -1;
        fuzz.pageBy = "a wheel notch";
    } else if (press && enabled && !sideways && (side == -1 || side == 1)) {
        fuzz.pageSide = side;
        fuzz.pageBy = "a trough press";
    }
    // A press of a button takes hold of an enabled slider, ending the hold
    // before; the release of the button that took a hold ends it.
    fuzz.eventButton = button;
    fuzz.pressX = x;
    fuzz.pressY = y;
    fuzz.pressSide = side;
    if (press && !wheel && !sideways && enabled) {
        fuzz.pressDue = 1;
        fuzz.mayLetGo = 1;
        fuzz.holdWant = index;
    } else if (!press && !wheel && !sideways && fuzz.holder >= 0 &&
               button == fuzz.holdButton) {
        fuzz.mayLetGo = 1;
        fuzz.holdWant = -1;
    }
    int hadPressed = fuzz.sliders[index].hasPressed;
    FuzzPlace place = placeOf(index);
    int delivered = fakeDeliverMouse(fuzz.sliders[index].window, button,
                                     state, x, y);
    if (!delivered) {
        end();
        return;
    }
    notePointer(place, x, y);
    wantParentOrClient(index, "a button event");
    int alive = liveSlider(fuzz.sliders[index].window) >= 0;
    if (phase == PHASE_PRESS && fuzz.updates != !fuzz.pressStopped)
        fail("a press called update %d times%s", fuzz.updates,
             fuzz.pressStopped ? ", though its slider went or was disabled "
                                 "before it" : "");
    if (fuzz.pressDue && !fuzz.pressStopped && !fuzz.acted &&
        fuzz.pressedCalls != hadPressed)
        fail("a press that takes hold told pressed %d times",
             fuzz.pressedCalls);
    if (wheel || sideways || !enabled) {
        // The wheel leaves dragging and paging alone and arms nothing; a
        // disabled slider takes no press of any kind.
        if (anyTimerArmed())
            fail("a wheel event or a disabled slider's armed a timer");
        if (alive && !fuzz.acted && (sideways || !press || !enabled) &&
            s->knob != knobBefore)
            fail("button %d %s moved the knob from %d to %d", button,
                 press ? "down" : "up", knobBefore, s->knob);
        if (alive && !fuzz.acted && wheel && press && enabled &&
            lengthBefore >= TRACK_SPARE &&
            (button == _vexiWheelUp ? s->knob < knobBefore
                                    : s->knob > knobBefore))
            fail("a wheel notch %s moved the knob from %d to %d",
                 button == _vexiWheelUp ? "up" : "down", knobBefore, s->knob);
        if (alive && !fuzz.acted && wheel && press && enabled && steps > 0 &&
            lengthBefore > TRACK_SPARE && s->length == lengthBefore &&
            s->knob != model::steppedPage(knobBefore,
                                          button == _vexiWheelUp ? 1 : -1, steps,
                                          s->length))
            fail("a wheel notch took the knob from %d to %d, not to the "
                 "stop of %d steps a page away or the next", knobBefore,
                 s->knob, steps);
        if (press && !enabled) {
            end();
            return;  // no drag or paging ends
        }
        if (wheel || sideways) {
            end();
            return;
        }
    }

    // Buttons 0 to 2: every event ends the drag and the paging first.
    fuzz.dragged = -1;
    fuzz.chainLive = 0;
    if (!press) {
        if (anyTimerArmed())
            fail("a release armed a timer");
        end();
        return;
    }
    int trough = timersArmed(model::kRepeatDelay);
    if (trough > 1 || (trough == 0 && anyTimerArmed()))
        fail("a press armed %d timers of %u ms and others", trough,
             model::kRepeatDelay);
    // A slider its update destroyed or disabled pages no more.
    int goesOn = alive && fuzz.sliders[index].enabled && !fuzz.pressStopped;
    if (!goesOn && trough)
        fail("a press armed auto-repeat for a slider a client's callback "
             "destroyed or disabled");
    if (goesOn && side != 2 && !fuzz.actedFirst && trough != (side != 0))
        fail("a press %s the knob %s auto-repeat",
             side == 0 ? "on" : side < 0 ? "before" : "after",
             trough ? "armed" : "did not arm");
    if (!goesOn) {
        end();
        return;
    }
    if (trough) {
        fuzz.chainLive = 1;
        fuzz.chainSlider = index;
        fuzz.chainStart = fakeNow();
        fuzz.chainSteps = 0;
        fuzz.chainSide = (fuzz.actedFirst ? fuzz.pressSide : side) < 0 ? -1 : 1;
        if (!fuzz.acted && lengthBefore >= TRACK_SPARE &&
            (side == -1 || side == 1) &&
            (side < 0 ? s->knob > knobBefore : s->knob < knobBefore))
            fail("a page %s the knob moved it from %d to %d",
                 side < 0 ? "back" : "forward", knobBefore, s->knob);
        if (!fuzz.acted && steps > 0 && lengthBefore > TRACK_SPARE &&
            s->length == lengthBefore && (side == -1 || side == 1) &&
            s->knob != model::steppedPage(knobBefore, side, steps, s->length))
            fail("a page took the knob from %d to %d, not to the stop of %d "
                 "steps a page away or the next", knobBefore, s->knob, steps);
    } else {
        fuzz.dragged = index;
        if (!fuzz.acted && s->knob != knobBefore)
            fail("a press on the knob moved it from %d to %d", knobBefore,
                 s->knob);
    }
    end();
}

static void doMotion(FuzzInput *in, int passive)
{
    int index = takeSlider(in);
    VEXIslider *s = index >= 0 ? recordOf(index) : NULL;
    int x, y;
    takePointer(in, s, &x, &y);
    if (index < 0)
        return;
    int window = fuzz.sliders[index].window;
    if (passive) {
        begin(PHASE_QUIET, -1, "hover over slider %d at (%d, %d), knob %d",
              index, x, y, s->knob);
        FuzzPlace place = placeOf(index);
        if (fakeDeliverPassive(window, x, y)) {
            notePointer(place, x, y);
            wantParentOrClient(index, "a hover");
        }
    } else {
        begin(fuzz.dragged >= 0 ? PHASE_MOTION : PHASE_QUIET, fuzz.dragged,
              "motion over slider %d at (%d, %d), dragging %d", index, x, y,
              fuzz.dragged);
        FuzzPlace place = placeOf(index);
        // At the place the dragged slider's window last saw the pointer:
        // no motion.
        int still = fuzz.dragged == index && fuzz.sliders[index].pointerSeen &&
                    s->pointer_x == x && s->pointer_y == y;
        if (fakeDeliverMotion(window, x, y)) {
            notePointer(place, x, y);
            wantParentOrClient(index, "a motion");
            if (fuzz.dragged >= 0 && fuzz.updates != !still)
                fail("a drag motion%s called update %d times",
                     still ? " that does not move" : "", fuzz.updates);
        }
    }
    end();
}

static void doEntry(FuzzInput *in)
{
    int index = takeSlider(in);
    int state = takeByte(in) & 1 ? GLUT_ENTERED : GLUT_LEFT;
    if (index < 0)
        return;
    begin(PHASE_QUIET, -1, "pointer %s slider %d",
          state == GLUT_LEFT ? "leaves" : "enters", index);
    // Leaving a held paging lets its hold go too.
    if (state == GLUT_LEFT && fuzz.chainLive && fuzz.chainSlider == index &&
        fuzz.holder == index) {
        fuzz.mayLetGo = 1;
        fuzz.holdWant = -1;
    }
    if (fakeDeliverEntry(fuzz.sliders[index].window, state)) {
        FuzzSlider *f = &fuzz.sliders[index];
        // Entering: the pointer where the window last saw it. Leaving
        // ends a held paging of the slider, as a release would.
        f->pointerIn = state == GLUT_ENTERED && f->pointerSeen;
        if (state == GLUT_LEFT && fuzz.chainLive && fuzz.chainSlider == index)
            fuzz.chainLive = 0;
        wantParentOrClient(index, "an entry");
        // The released of the hold it ended may have destroyed the slider.
        if (state == GLUT_LEFT && liveSlider(f->window) >= 0 &&
            recordOf(index)->lit != 0)
            fail("lit still set after the pointer left");
    } else {
        fuzz.mayLetGo = 0;
        fuzz.holdWant = fuzz.holder;
    }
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
        begin(PHASE_TIMER, -1, "clock +%llu ms, then the loop's end", ms);
        fakeAdvance(ms);
    } else {
        begin(PHASE_TIMER, -1, "clock to the next firing, then the loop's end");
        for (int i = 0; i < 2000 && fakePendingTimers() > 0; i++)
            if (fakeAdvance(1) > 0)
                break;
    }
    fuzz.phase = PHASE_QUIET;
    fakeEndLoopIteration();
    end();
}

/* Is the byte colour rgb shade's, lifted alike in each channel by 0 or,
   with lifted, by any amount (the lit knob's face)? */
static int isShade(const double *rgb, int shade, int lifted)
{
    double lift = rgb[0] - _vexiShade[shade][0];
    return (lift == 0 || (lifted && lift > 0)) &&
           rgb[1] == _vexiShade[shade][1] + lift && rgb[2] == rgb[1];
}

/* Is rgb that shade as a disabled slider draws it, by the model (never
   lit)? */
static int isDimShade(const double *rgb, int shade)
{
    for (int k = 0; k < 3; k++) {
        int c = k == 0 ? 0 : 1;
        if (rgb[k] != model::dimmed(_vexiShade[shade][c], c))
            return 0;
    }
    return 1;
}

/* The frame just drawn for slider index: the slider's own rectangles in
   one primitive of quads, then, for a labelled slider only, the label's
   in primitives that take turns, triangles (two a rectangle, at most 21
   rectangles) and quads (at most 31), every rectangle inside the trough's
   face and in one of the label's shades; nothing but rectangles, their
   colours as bytes. */
static void checkFrame(int index)
{
    const FuzzSlider *f = &fuzz.sliders[index];
    const VEXIslider *s = recordOf(index);
    const FakeGl *gl = fakeGl(f->window);
    if (gl && (gl->scissor || gl->depth))
        fail("slider %d: after its frame the scissor test is %s, %d "
             "attribute sets pushed", index, gl->scissor ? "on" : "off",
             gl->depth);
    long long length = s->length, thickness = s->type ? s->w : s->h;
    int primitive = 0, rects = 0, vertices = 0, labelRects = 0;
    double mode = -1, colour[3] = {255, 255, 255};
    long long corner[6][2];
    for (int i = 0; i < fakeCallCount(); i++) {
        const FakeCall *c = fakeCall(i);
        if (c->window != f->window)
            continue;
        const char *name = c->name;
        if (strcmp(name, "glBegin") == 0) {
            int first = primitive == 0;
            if (first ? c->args[0] != GL_QUADS
                      : (c->args[0] != GL_QUADS && c->args[0] != GL_TRIANGLES) ||
                            c->args[0] == mode)
                fail("slider %d: primitive %d of kind %d after one of kind %g",
                     index, primitive + 1, (int)c->args[0], mode);
            mode = c->args[0];
            primitive++;
            rects = 0;
            vertices = 0;
        } else if (strcmp(name, "glColor3ub") == 0) {
            for (int k = 0; k < 3; k++)
                colour[k] = c->args[k];
        } else if (strcmp(name, "glVertex2f") == 0) {
            int each = mode == GL_TRIANGLES ? 6 : 4;
            corner[vertices % each][0] = (long long)floor(c->args[0]);
            corner[vertices % each][1] = (long long)floor(c->args[1]);
            if (++vertices % each || primitive < 2)
                continue;
            if (++rects > (mode == GL_TRIANGLES ? 21 : 31))
                fail("slider %d: primitive %d holds more than %d rectangles",
                     index, primitive, mode == GL_TRIANGLES ? 21 : 31);
            if (each == 6 &&
                (corner[3][0] != corner[0][0] || corner[3][1] != corner[0][1] ||
                 corner[4][0] != corner[2][0] || corner[4][1] != corner[2][1] ||
                 corner[1][0] != corner[2][0] || corner[1][1] != corner[0][1] ||
                 corner[5][0] != corner[0][0] || corner[5][1] != corner[2][1]))
                fail("slider %d: two triangles that are no rectangle", index);
            labelRects++;
            long long x0 = corner[0][0], y0 = corner[0][1];
            long long x1 = corner[2][0], y1 = corner[2][1];
            long long along0 = s->type ? y0 : x0, along1 = s->type ? y1 : x1;
            long long across0 = s->type ? x0 : y0, across1 = s->type ? x1 : y1;
            // Corners go to GL as floats: far out, a few pixels apart.
            long long slop = 1 + (llabs(along1) + llabs(across1)) / (1 << 22);
            if (along0 < 3 - slop || along1 > length - 3 + slop ||
                across0 < 3 - slop || across1 > thickness - 3 + slop)
                fail("slider %d: a label rectangle (%lld, %lld) to (%lld, %lld) "
                     "outside the face of a %lld x %lld slider",
                     index, x0, y0, x1, y1, s->type ? thickness : length,
                     s->type ? length : thickness);
            int dim = !f->enabled;
            if (dim ? !isDimShade(colour, _vexiGripLight) &&
                          !isDimShade(colour, _vexiRaisedFace) &&
                          !isDimShade(colour, _vexiLabelDark)
                    : !isShade(colour, _vexiGripLight, 0) &&
                          !isShade(colour, _vexiRaisedFace, 1) &&
                          !isShade(colour, _vexiLabelDark, 0))
                fail("slider %d: a label rectangle in %g, %g, %g", index,
                     colour[0], colour[1], colour[2]);
        } else if (strcmp(name, "glEnd") != 0 && strcmp(name, "glClear") != 0 &&
                   strcmp(name, "glClearColor") != 0 &&
                   strncmp(name, "glut", 4) != 0) {
            fail("slider %d: its frame called %s", index, name);
        }
    }
    if (primitive < 1)
        fail("slider %d: a frame without its rectangles", index);
    if (!f->label[0] && primitive != 1)
        fail("slider %d without a label drew %d primitives", index, primitive);
    if (primitive > 1 && labelRects == 0)
        fail("slider %d: a label's primitive without a rectangle", index);
}

static void doDisplay(FuzzInput *in)
{
    int index = takeSlider(in);
    if (index < 0)
        return;
    begin(PHASE_QUIET, -1, "redisplay of slider %d", index);
    int window = fuzz.sliders[index].window;
    if (fakeDeliverDisplay(window)) {
        wantParentOrClient(index, "a frame");
        if (liveSlider(window) >= 0 && live(window)) {
            checkFrame(index);
            fuzz.sliders[index].shownLit = recordOf(index)->lit;
            fuzz.sliders[index].postedThen = live(window)->posted;
        }
    }
    end();
}

static void doTop(FuzzInput *in)
{
    int w = takeInt(in), h = takeInt(in);
    if (fuzz.topCount == FUZZ_MAX_TOPS)
        return;
    begin(PHASE_QUIET, -1, "top-level window %d x %d", w, h);
    int window = fakeCreateWindow(w, h);
    fuzz.tops[fuzz.topCount++] = window;
    noteMade(window);
    end();
}

static void doSub(FuzzInput *in)
{
    int parent = pickWindow(takeByte(in));
    int x = takeInt(in), y = takeInt(in), w = takeInt(in), h = takeInt(in);
    if (fuzz.subCount == FUZZ_MAX_SUBS || !live(parent))
        return;
    begin(PHASE_QUIET, -1, "client sub-window of %d at (%d, %d), %d x %d",
          parent, x, y, w, h);
    int window = fakeCreateSubWindow(parent, x, y, w, h);
    fuzz.subs[fuzz.subCount++] = window;
    noteMade(window);
    end();
}

static void doDestroy(FuzzInput *in)
{
    int window = pickWindow(takeByte(in));
    int current = pickCurrent(takeByte(in));
    int now = takeByte(in) & 1;
    begin(PHASE_QUIET, -1, "glutDestroyWindow(%d) with window %d current%s",
          window, current, now ? ", then the loop's end" : "");
    fakeSetCurrentWindow(current);
    // A window going already is left to GLUT, which destroys it with the
    // one it goes with: the current window stays. A hold of a slider that
    // goes ends first.
    int going = live(window) && goneWindow(window);
    fuzz.mayLetGo = 1;
    glutDestroyWindow(window);
    if (now)
        fakeEndLoopIteration();
    int want = live(current) && (current != window || going) ? current : 0;
    // A released that destroyed windows itself may leave its window, or
    // none where it destroyed the one current before.
    if (fuzz.acted && (fakeCurrentWindow() == fuzz.clientCurrent ||
                       (!fakeCurrentWindow() && goneWindow(current))))
        want = fakeCurrentWindow();
    wantCurrentOrTry(want, "a destruction");
    end();
}

static void doSessionEnd(int exitCall);

static void doClose(FuzzInput *in)
{
    unsigned b = takeByte(in);
    if (b >= 250) {
        doSessionEnd(b & 1);
        return;
    }
    int top = fuzz.tops[b % (unsigned)fuzz.topCount];
    if (!live(top))
        return;
    begin(PHASE_QUIET, -1, "the window manager closes window %d", top);
    fuzz.mayLetGo = 1;
    fakeCloseWindow(top);
    end();
}

static void doLoopEnd(void)
{
    begin(PHASE_QUIET, -1, "the loop's end");
    fakeEndLoopIteration();
    end();
}

static void doSet(FuzzInput *in)
{
    int window = pickWindow(takeByte(in));
    int current = pickCurrent(takeByte(in));
    double fraction = takeFraction(in);
    begin(PHASE_QUIET, -1, "vexiSetFraction(%d, %.17g) with window %d "
          "current, dragging %d, paging %d", window, fraction, current,
          fuzz.dragged, fuzz.chainLive ? fuzz.chainSlider : -1);
    fakeSetCurrentWindow(current);
    callSet(window, fraction);
    end();
}

static void doGet(FuzzInput *in)
{
    int window = pickWindow(takeByte(in));
    begin(PHASE_QUIET, -1, "vexiGetFraction(%d)", window);
    callGet(window);
    end();
}

static void doKeys(FuzzInput *in)
{
    int window = pickWindow(takeByte(in));
    int current = pickCurrent(takeByte(in));
    unsigned pattern = takeByte(in);
    begin(PHASE_QUIET, -1, "vexiKeyboardFuncs(%d, pattern %u) with window %d "
          "current", window, pattern, current);
    fakeSetCurrentWindow(current);
    callKeyboardFuncs(window, pattern);
    end();
}

static void doKey(FuzzInput *in)
{
    static const int specials[] = {
        GLUT_KEY_F1, GLUT_KEY_F12, GLUT_KEY_LEFT, GLUT_KEY_UP,
        GLUT_KEY_PAGE_UP, GLUT_KEY_PAGE_DOWN, GLUT_KEY_HOME, GLUT_KEY_END,
    };
    int index = takeSlider(in);
    int kind = (int)(takeByte(in) % KEY_KINDS);
    unsigned k = takeByte(in);
    int x = takeInt(in), y = takeInt(in);
    if (index < 0)
        return;
    int key = kind == KEY_PLAIN || kind == KEY_PLAIN_UP
                  ? (int)k
                  : specials[k % (sizeof specials / sizeof specials[0])];
    int window = fuzz.sliders[index].window;
    int parent = fuzz.sliders[index].parent;
    const FakeWindow *w = live(window);
    begin(PHASE_QUIET, -1, "%s %d over slider %d at (%d, %d)%s", keyNames[kind],
          key, index, x, y, fuzz.sliders[index].keys ? ", which takes its keys" : "");
    int own = clientKeyOf(w, kind);
    int down = kind == KEY_PLAIN || kind == KEY_SPECIAL;
    unsigned char *owner =
        &fuzz.keyOwner[kind == KEY_SPECIAL || kind == KEY_SPECIAL_UP][key & 255];
    int kept = *owner == KEY_KEPT;
    int nextOwner;  // once GLUT delivers the key
    // The presses of its own keys, if the slider takes them, is enabled
    // and the program holds no such key; they move it unless a drag or a
    // held paging runs.
    int takes = own < 0 && fuzz.sliders[index].keys &&
                fuzz.sliders[index].enabled && isSliderKey(key) &&
                kind == KEY_SPECIAL && *owner != KEY_PROGRAM;
    int moves = takes && fuzz.dragged < 0 && !fuzz.chainLive;
    if (moves) {
        fuzz.phase = PHASE_PRESS;
        fuzz.expected = index;
        notePointer(placeOf(index), x, y);  // the key tells where it is
    }
    VEXIslider *s = recordOf(index);
    int knobBefore = s->knob, lengthBefore = s->length, posted = w->posted;
    fuzz.keyWant.kind = kind;
    fuzz.keyWant.key = key;
    if (takes) {
        fuzz.keyWant.variant = 0;
        fuzz.keyWant.window = parent;  // as after a wheel notch
        nextOwner = KEY_KEPT;
    } else if (own >= 0) {
        // The client registered keys on the slider's window itself.
        fuzz.keyWant.variant = down || !kept ? own : 0;
        fuzz.keyWant.x = x;
        fuzz.keyWant.y = y;
        fuzz.keyWant.window = window;
        nextOwner = down ? KEY_PROGRAM : KEY_FREE;
    } else {
        // The window that holds the slider, or the outer slider it sits on.
        long long kx = (long long)x + w->x, ky = (long long)y + w->y;
        int holder = parent;
        while (liveSlider(holder) >= 0 && live(holder)) {
            kx += live(holder)->x;
            ky += live(holder)->y;
            holder = fuzz.sliders[sliderIndexOf(holder)].parent;
        }
        fuzz.keyWant.variant = down || !kept ? fuzz.keys[holder][kind] : 0;
        fuzz.keyWant.x = saturate(kx);
        fuzz.keyWant.y = saturate(ky);
        fuzz.keyWant.window = holder;
        nextOwner = !down ? KEY_FREE : fuzz.keyed[holder] ? KEY_PROGRAM : KEY_KEPT;
    }
    int delivered = 0;
    switch (kind) {
    case KEY_PLAIN:
        delivered = fakeDeliverKeyboard(window, (unsigned char)key, x, y);
        break;
    case KEY_SPECIAL:
        delivered = fakeDeliverSpecial(window, key, x, y);
        break;
    case KEY_PLAIN_UP:
        delivered = fakeDeliverKeyboardUp(window, (unsigned char)key, x, y);
        break;
    default:
        delivered = fakeDeliverSpecialUp(window, key, x, y);
        break;
    }
    if (delivered) {
        *owner = (unsigned char)nextOwner;
        if (fuzz.keyWant.calls != (fuzz.keyWant.variant != 0))
            fail("the key reached %d client callbacks, want %d",
                 fuzz.keyWant.calls, fuzz.keyWant.variant != 0);
        if (moves && fuzz.updates != 1)
            fail("a slider key called update %d times", fuzz.updates);
        if (takes && !fuzz.acted && liveSlider(window) >= 0) {
            int steps = fuzz.sliders[index].steps;
            int want = !moves ? knobBefore
                       : steps > 0 && lengthBefore > TRACK_SPARE &&
                               s->length == lengthBefore
                           ? model::steppedKeyKnob(knobBefore, lengthBefore, key, steps)
                           : model::keyKnob(knobBefore, lengthBefore, key);
            if (s->knob != want)
                fail("slider key %d moved the knob from %d to %d, want %d at "
                     "length %d", key, knobBefore, s->knob, want, lengthBefore);
            // The pointer may lie outside; a size the program gave and
            // the toolkit has not been told leaves it undecided.
            int lit = fuzz.sliders[index].sizePending ? -1 : litWanted(index);
            if (moves && lit >= 0 && s->lit != lit)
                fail("after slider key %d the pointer at (%d, %d) wants the "
                     "knob %d lit %d, lit %d", key, x, y, s->knob, lit, s->lit);
            if (s->knob != knobBefore && live(window)->posted == posted)
                fail("slider key %d moved the knob and asked for no frame", key);
        }
        wantCurrent(fuzz.clientRan ? fuzz.clientCurrent : fuzz.keyWant.window,
                    "a key");
    }
    end();
}

static void doSliderReshape(FuzzInput *in)
{
    int index = takeSlider(in);
    if (index < 0)
        return;
    int window = fuzz.sliders[index].window;
    const FakeWindow *w = live(window);
    begin(PHASE_QUIET, -1, "reshape callback of slider %d at %d x %d", index,
          w->w, w->h);
    if (fakeDeliverReshape(window, w->w, w->h))
        wantParentOrClient(index, "the slider's reshape");
    end();
}

static void doSliderKeys(FuzzInput *in)
{
    int window = pickWindow(takeByte(in));
    int current = pickCurrent(takeByte(in));
    int on = (int8_t)takeByte(in);
    begin(PHASE_QUIET, -1, "vexiSliderKeys(%d, %d) with window %d current",
          window, on, current);
    fakeSetCurrentWindow(current);
    int index = liveSlider(window);
    int result = vexiSliderKeys(window, on);
    wantCurrent(current, "vexiSliderKeys");
    if (fakeCallCount() != 0)
        fail("vexiSliderKeys(%d) called %s", window, fakeCall(0)->name);
    if (answered("vexiSliderKeys", window, index, result))
        fuzz.sliders[index].keys = on != 0;
    end();
}

static void doLabel(FuzzInput *in)
{
    static char fits[FUZZ_LABEL_KEPT + 1], over[FUZZ_LABEL_KEPT + 2], long_[201];
    if (!fits[0]) {
        memset(fits, 'b', FUZZ_LABEL_KEPT);
        memset(over, 'b', FUZZ_LABEL_KEPT + 1);
        memset(long_, 'W', 200);
    }
    // NULL, "", the programs' kind of text, a stacked one, the longest kept,
    // one byte more, far more, bytes beyond ASCII, blanks
    const char *const texts[] = {
        NULL, "", "near 13.50", "0.5", "abcdefgh", fits, over, long_,
        "\x01\x7f\x80\xb5\xff", "  ",
    };
    int window = pickWindow(takeByte(in));
    int current = pickCurrent(takeByte(in));
    unsigned pick = takeByte(in) % 11;
    int index = liveSlider(window);
    char again[FUZZ_LABEL_KEPT + 1] = "";
    if (index >= 0)
        strcpy(again, fuzz.sliders[index].label);
    const char *text = pick < 10 ? texts[pick] : again;
    begin(PHASE_QUIET, -1, "vexiSetLabel(%d, %s%.20s%s) with window %d current",
          window, text ? "\"" : "", text ? text : "NULL", text ? "\"" : "",
          current);
    fakeSetCurrentWindow(current);
    int posted = index >= 0 ? live(window)->posted : 0;
    int result = vexiSetLabel(window, text);
    wantCurrent(current, "vexiSetLabel");
    for (int i = 0; i < fakeCallCount(); i++)
        if (strcmp(fakeCall(i)->name, "glutPostWindowRedisplay") != 0 ||
            fakeCall(i)->args[0] != window)
            fail("vexiSetLabel(%d) called %s", window, fakeCall(i)->name);
    if (!answered("vexiSetLabel", window, index, result)) {
        end();
        return;
    }
    FuzzSlider *f = &fuzz.sliders[index];
    char kept[FUZZ_LABEL_KEPT + 1] = "";
    if (text)
        snprintf(kept, sizeof kept, "%s", text);
    int changed = strcmp(kept, f->label) != 0;
    if (live(window)->posted - posted != changed)
        fail("vexiSetLabel(%d) from \"%s\" to \"%s\" asked for %d frames",
             window, f->label, kept, live(window)->posted - posted);
    strcpy(f->label, kept);
    end();
}

static void doSteps(FuzzInput *in)
{
    int window = pickWindow(takeByte(in));
    int current = pickCurrent(takeByte(in));
    int steps = fuzzSteps[takeByte(in) % 16];
    begin(PHASE_QUIET, -1, "vexiSetSteps(%d, %d) with window %d current, "
          "dragging %d", window, steps, current, fuzz.dragged);
    fakeSetCurrentWindow(current);
    callSteps(window, steps);
    end();
}

static void doEnabled(FuzzInput *in)
{
    int window = pickWindow(takeByte(in));
    int current = pickCurrent(takeByte(in));
    int on = (int8_t)takeByte(in);
    begin(PHASE_QUIET, -1, "vexiSetEnabled(%d, %d) with window %d current, "
          "dragging %d, paging %d, held %d", window, on, current, fuzz.dragged,
          fuzz.chainLive ? fuzz.chainSlider : -1, fuzz.holder);
    fakeSetCurrentWindow(current);
    callEnabled(window, on);
    end();
}

static void doHold(FuzzInput *in)
{
    int window = pickWindow(takeByte(in));
    int current = pickCurrent(takeByte(in));
    unsigned which = takeByte(in) & 3;
    begin(PHASE_QUIET, -1, "vexiHoldFuncs(%d, %s, %s) with window %d current",
          window, which & 1 ? "pressed" : "NULL",
          which & 2 ? "released" : "NULL", current);
    fakeSetCurrentWindow(current);
    callHold(window, which);
    wantCurrent(current, "vexiHoldFuncs");
    end();
}

static void doActMore(FuzzInput *in)
{
    unsigned what = takeByte(in);
    fuzz.act.kind = (FuzzActKind)(ACT_KINDS + (int)((what & 15) % ACT_MORE_KINDS));
    fuzz.act.every = (what >> 4) & 1;
    fuzz.act.window = pickWindow(takeByte(in));
    fuzz.act.steps = fuzzSteps[takeByte(in) % 16];
    if (fuzz.trace)
        fprintf(realErr, "[%d] the next client callback%s: act %d on window "
                "%d, steps %d\n", fuzz.event, fuzz.act.every ? "s" : "",
                fuzz.act.kind, fuzz.act.window, fuzz.act.steps);
}

static void doAct(FuzzInput *in)
{
    unsigned what = takeByte(in);
    fuzz.act.kind = (FuzzActKind)((what & 15) % ACT_KINDS);
    fuzz.act.every = (what >> 4) & 1;
    fuzz.act.window = pickWindow(takeByte(in));
    fuzz.act.fraction = takeFraction(in);
    if (fuzz.trace)
        fprintf(realErr, "[%d] the next client callback%s: act %d on window "
                "%d, fraction %.17g\n", fuzz.event,
                fuzz.act.every ? "s" : "", fuzz.act.kind, fuzz.act.window,
                fuzz.act.fraction);
}

// ---- one input ----

// After glutInit: the program's settings and its window, 500 x 520,
// current, as after glutCreateWindow.
static void startProgram(void)
{
    glutInitDisplayMode((unsigned)fuzz.program.mode);
    glutSetOption(GLUT_RENDERING_CONTEXT, fuzz.program.context);
    glutSetOption(GLUT_DIRECT_RENDERING, fuzz.program.direct);
    glutInitContextVersion(fuzz.program.major, fuzz.program.minor);
    glutInitContextFlags(fuzz.program.flags);
    glutInitContextProfile(fuzz.program.profile);
    fuzz.tops[fuzz.topCount++] = fakeCreateWindow(500, 520);
    noteMade(fuzz.tops[0]);
}

/* GLUT's session ends, the loop returning or glutExit, and the program
   starts another: glutInit again, windows numbered from 1. The toolkit
   must be clean: no slider, no keyboard entry, no index, no window going,
   no drag or paging. */
static void doSessionEnd(int exitCall)
{
    begin(PHASE_QUIET, -1, "the session ends (%s), then glutInit again",
          exitCall ? "glutExit" : "glutMainLoop returns");
    fuzz.mayLetGo = 1;
    if (exitCall)
        glutExit();
    else
        glutMainLoop();
    if (_vexiSliders || _vexiKeys || _vexiTable || _vexiGoingCount ||
        _vexiHit || _vexiPaged || _vexiMouseDown || _vexiTold || _vexiHeld)
        fail("the toolkit keeps something after the session's end");
    // What the released told as the sliders went owe stays owed.
    int event = fuzz.event, trace = fuzz.trace, labelAll = fuzz.labelAll;
    int lines = fuzz.linesWanted, cramped = fuzz.crampedLines;
    int warnings = fuzz.warningsAllowed;
    FakeSettings program = fuzz.program;
    char what[sizeof fuzz.what];
    memcpy(what, fuzz.what, sizeof what);
    memset(&fuzz, 0, sizeof fuzz);
    fuzz.event = event;
    fuzz.trace = trace;
    fuzz.labelAll = labelAll;
    fuzz.linesWanted = lines;
    fuzz.crampedLines = cramped;
    fuzz.warningsAllowed = warnings;
    fuzz.program = program;
    memcpy(fuzz.what, what, sizeof what);
    fuzz.dragged = -1;
    fuzz.expected = -1;
    fuzz.holder = -1;
    fuzz.holdWant = -1;
    startProgram();
    end();
}

// The toolkit's and the double's start state.
static void resetAll(void)
{
    toolkitReset();
    fakeReset();
    int trace = fuzz.trace, labelAll = fuzz.labelAll;
    memset(&fuzz, 0, sizeof fuzz);
    fuzz.trace = trace;
    fuzz.labelAll = labelAll;
    fuzz.dragged = -1;
    fuzz.expected = -1;
    fuzz.holder = -1;
    fuzz.holdWant = -1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int started = 0;
    if (!started) {
        const char *t = getenv("VEXI_FUZZ_TRACE");
        fuzz.trace = t && *t && *t != '0';
        const char *l = getenv("VEXI_FUZZ_LABELS");
        fuzz.labelAll = l && *l && *l != '0';
        setUpOutput();
        started = 1;
    }
    resetAll();
    unsigned sum = 0;
    for (size_t i = 0; i < size; i++)
        sum += data[i];
    fuzz.program = programSettings[sum % (sizeof programSettings /
                                          sizeof programSettings[0])];
    startProgram();

    FuzzInput in = {data, size, 0};
    while (in.at < in.size && fuzz.event < FUZZ_MAX_EVENTS) {
        unsigned b = takeByte(&in);
        unsigned op = b >= 232 && b < 240   ? FUZZ_OP_SLIDER_KEYS + b % 2
                      : b >= 240 && b < 248 ? FUZZ_OP_STEPS + b % 4
                                            : b % FUZZ_OPS;
        int needsSlider = op == 2 || op == 3 || op == 4 || op == 5 ||
                          op == 6 || op == 8 || op == 17 || op == 18;
        if (needsSlider && fuzz.sliderCount == 0)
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
        case 9: doTop(&in); break;
        case 10: doSub(&in); break;
        case 11: doDestroy(&in); break;
        case 12: doClose(&in); break;
        case 13: doLoopEnd(); break;
        case 14: doSet(&in); break;
        case 15: doGet(&in); break;
        case 16: doKeys(&in); break;
        case 17: doKey(&in); break;
        case 18: doSliderReshape(&in); break;
        case FUZZ_OP_SLIDER_KEYS: doSliderKeys(&in); break;
        case FUZZ_OP_LABEL: doLabel(&in); break;
        case FUZZ_OP_STEPS: doSteps(&in); break;
        case FUZZ_OP_ENABLED: doEnabled(&in); break;
        case FUZZ_OP_HOLD: doHold(&in); break;
        case FUZZ_OP_ACT_MORE: doActMore(&in); break;
        default: doAct(&in); break;
        }
        fuzz.event++;
    }
    // A held trough press runs its chain to the end of travel.
    doAdvance(14);
    resetAll();
    return 0;
}
