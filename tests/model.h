/* model.h - the slider's rules as every test expects them: the knob's
   track and its fraction, where a fraction puts the knob, the knob's size
   and where a press lands, the page step, the auto-repeat's times, the
   keys' steps, a stepped slider's stops and a disabled slider's shades.
   The unit rig, the end-to-end rig, the Windows twin, the fuzzer and the
   pictures tool take their expected numbers from here, and the numbers in
   it from the header's named constants, so each rule stands once on the
   toolkit's side (vexi/vexi.h) and once on the tests' side (here), which
   checks it.

   A test whose point is one of these rules states the rule's numbers
   itself, as literals, and its row says why; every other test takes them
   from these functions.

   Distances in px along the slider's axis, counted as the slider counts
   them: from its left edge, or up from its bottom edge (a vertical
   slider's rows, from the bottom row 0). Lengths and knobs are ints as
   the toolkit keeps them; the sums are formed in 64 bits. */

#ifndef VEXI_TESTS_MODEL_H
#define VEXI_TESTS_MODEL_H

#include <vexi/vexi.h>

#include <vector>

namespace model {

// ---- the track ----

const int kTrackStart = _vexiTrackStart;  // the lowest knob position
const int kTrackEnd = _vexiTrackEnd;      // the highest is length - this
// A slider this long or shorter has no travel: its knob tells 0.
const int kNoTravel = _vexiTrackStart + _vexiTrackEnd;

// The highest knob position on a slider of that length.
inline long long trackEnd(long long length)
{
    return length - kTrackEnd;
}

// The knob's travel in px: 0 or less on a slider with none.
inline long long travel(long long length)
{
    return length - kNoTravel;
}

// k kept in the track: the end if above it, else the start if below it.
inline int inTrack(long long k, long long length)
{
    return (int)(k > trackEnd(length) ? trackEnd(length)
                 : k < kTrackStart    ? kTrackStart
                                      : k);
}

// The fraction a knob tells: its place in the travel, 0 with no travel;
// exact for the small integers of the tests.
inline double knobFraction(long long knob, long long length)
{
    if (travel(length) <= 0)
        return 0.0;
    return (double)(knob - kTrackStart) / (double)travel(length);
}

// The knob a fraction in [0, 1] puts there at that length: the travel
// times the fraction, from the track's start, truncated, kept in the
// track. A slider made at that fraction has it there, and a layout to a
// length the fraction was not read or set at puts it there; a set may
// keep a pixel's own (setKnob).
inline int knobAt(double fraction, long long length)
{
    return inTrack((long long)((double)travel(length) * fraction + kTrackStart),
                   length);
}

/* The knob vexiSetFraction puts there for a fraction in [0, 1]: on the
   pixel whose fraction (knobFraction), as the toolkit tells it or rounded
   to a float, is that fraction, at every length (truncation alone puts
   some of them, a hair below their pixel, on the one before); any other
   fraction where knobAt puts it. Stored, so that an FPU with wider
   registers (x87) rounds as a told fraction and a program's float are. */
inline int setKnob(double fraction, long long length)
{
    if (travel(length) > 0) {
        long long pixel = (long long)((double)travel(length) * fraction + 0.5);
        if (pixel >= 0 && pixel <= travel(length)) {
            volatile double told = knobFraction(kTrackStart + pixel, length);
            volatile float kept = (float)told;
            if (fraction == told || fraction == (double)kept)
                return (int)(kTrackStart + pixel);
        }
    }
    return knobAt(fraction, length);
}

// ---- the knob as drawn, and where a press lands ----

const int kKnobBefore = _vexiKnobBefore;  // drawn from knob - this ...
const int kKnobLength = _vexiKnobLength;  // ... over this many px
const int kBevel = _vexiBevel;            // the bevels' width, px

// The first pixel the knob covers, and the one after its last.
inline long long knobFirst(long long knob)
{
    return knob - kKnobBefore;
}

inline long long knobAfter(long long knob)
{
    return knobFirst(knob) + kKnobLength;
}

// Where pixel p (a column, or a row from the bottom) lies against the knob
// as drawn: -1 before it, 0 on it, +1 after it. A press there drags the
// knob (0) or pages toward that side; a pointer there lights it (0).
inline int knobSide(long long p, long long knob)
{
    if (p < knobFirst(knob))
        return -1;
    return p < knobAfter(knob) ? 0 : 1;
}

// ---- the page step ----

// One page in px, a real number: a trough press, each auto-repeat step, a
// wheel notch and Page Up or Down move the knob by it.
inline double pageStep(long long length)
{
    return (double)length / _vexiPagesPerLength;
}

// The knob one page before (side -1) or after (+1) knob: truncated, kept
// in the track.
inline int pagedKnob(long long knob, int side, long long length)
{
    double step = pageStep(length);
    double to = side < 0 ? (double)knob - step : (double)knob + step;
    return inTrack((long long)to, length);
}

// The knobs a trough press held to the end tells, in order: the press's
// page, then each auto-repeat step's, the last at the end of the travel
// toward side. The knob must have travel to go.
inline std::vector<int> pagesToEnd(int knob, int side, long long length)
{
    std::vector<int> knobs;
    long long end = side < 0 ? kTrackStart : trackEnd(length);
    do {
        knob = pagedKnob(knob, side, length);
        knobs.push_back(knob);
    } while (knob != end && knobs.size() < 100000);
    return knobs;
}

// ---- the auto-repeat ----

const int kRepeatDelay = _vexiRepeatDelay;        // ms, press to step 1
const int kRepeatInterval = _vexiRepeatInterval;  // ms between steps

// The ms after the press at which auto-repeat step n (from 1) comes.
inline unsigned long long repeatStepAt(int n)
{
    return (unsigned long long)kRepeatDelay +
           (unsigned long long)kRepeatInterval * (unsigned long long)(n - 1);
}

// The steps a press held ms milliseconds has made.
inline int repeatStepsBy(unsigned long long ms)
{
    if (ms < (unsigned long long)kRepeatDelay)
        return 0;
    return 1 + (int)((ms - kRepeatDelay) / kRepeatInterval);
}

// ---- the slider's own keys (vexiSliderKeys) ----

/* Where GLUT's special key puts the knob: Right and Up one pixel toward 1,
   Left and Down one toward 0, Page Up and Down a page, Home and End the
   ends, kept in the track; a slider with no travel keeps its knob. Any
   other key leaves it. */
inline int keyKnob(long long knob, long long length, int key)
{
    if (length <= kNoTravel)
        return (int)knob;
    switch (key) {
    case GLUT_KEY_RIGHT:
    case GLUT_KEY_UP:
        return inTrack(knob + 1, length);
    case GLUT_KEY_LEFT:
    case GLUT_KEY_DOWN:
        return inTrack(knob - 1, length);
    case GLUT_KEY_PAGE_UP:
        return pagedKnob(knob, +1, length);
    case GLUT_KEY_PAGE_DOWN:
        return pagedKnob(knob, -1, length);
    case GLUT_KEY_HOME:
        return kTrackStart;
    case GLUT_KEY_END:
        return (int)trackEnd(length);
    default:
        return (int)knob;
    }
}

// ---- a stepped slider's stops (vexiSetSteps) ----

/* With n >= 1 steps the knob rests on the stops k / n, k = 0 to n, on a
   slider with travel: stop k on the pixel a slider made at k / n has its
   knob (knobAt), so the pixels grow with k. Where stops share a pixel
   (less travel than steps) the knob rests on the first of them, which
   it tells; the others are passed over. */
inline int stopKnob(long long k, int n, long long length)
{
    return knobAt((double)k / (double)n, length);
}

// The least k whose stop lies on pixel p or past it; n + 1 if none does.
// A binary search, for any number of steps.
inline long long firstStopFrom(long long p, int n, long long length)
{
    long long low = 0, high = (long long)n + 1;
    while (low < high) {
        long long k = low + (high - low) / 2;
        if (stopKnob(k, n, length) < p)
            low = k + 1;
        else
            high = k;
    }
    return low;
}

// The stop the knob rests on at pixel p: its k, or -1 where none rests.
inline long long stopOn(long long p, int n, long long length)
{
    long long k = firstStopFrom(p, n, length);
    return k <= n && stopKnob(k, n, length) == p ? k : -1;
}

// The stop nearest pixel p that the knob rests on, of two as near the
// higher: where a drag rests the knob it would put at p without steps.
inline long long nearestStop(long long p, int n, long long length)
{
    long long above = firstStopFrom(p, n, length);
    if (above == 0)
        return 0;
    long long below = firstStopFrom(stopKnob(above - 1, n, length), n, length);
    if (above > n ||
        p - stopKnob(below, n, length) < stopKnob(above, n, length) - p)
        return below;
    return above;
}

// The fraction of the stop nearest fraction f in [0, 1]: k / n with
// k = f n rounded, halves up, where vexiSetFraction and vexiSetSteps put
// the knob; f itself with no steps (n <= 0).
inline double stopFraction(double f, int n)
{
    if (n <= 0)
        return f;
    double k = f * n + 0.5;
    return (double)(long long)(k > n ? n : k) / (double)n;
}

/* Where a stepped knob rests after a move from its stop at knob toward
   side (+1 toward 1, -1 toward 0, 0 either way) would, without steps, put
   it at to: on the stop nearest to, or, where that is not past knob
   toward side, on the next stop past knob; with none past it, at knob.
   With no steps or no travel, at to. */
inline int stepPast(long long to, long long knob, int side, int n, long long length)
{
    if (n <= 0 || travel(length) <= 0)
        return (int)to;
    int at = stopKnob(nearestStop(to, n, length), n, length);
    if (side > 0 && at <= knob) {
        long long next = firstStopFrom(knob + 1, n, length);
        return next <= n ? stopKnob(next, n, length) : (int)knob;
    }
    if (side < 0 && at >= knob) {
        long long next = firstStopFrom(knob, n, length) - 1;
        return next >= 0 ? stopKnob(next, n, length) : (int)knob;
    }
    return at;
}

/* A page of a stepped slider (a trough press, each auto-repeat step, a
   wheel notch, Page Up or Down) from its stop at knob toward side: to the
   stop nearest a page away, or to the next stop if that is further. */
inline int steppedPage(long long knob, int side, int n, long long length)
{
    return stepPast(pagedKnob(knob, side, length), knob, side, n, length);
}

// The stops a trough press held to the end tells, in order, as
// pagesToEnd; the knob on a stop, with travel to go.
inline std::vector<int> steppedPagesToEnd(int knob, int side, int n, long long length)
{
    std::vector<int> knobs;
    long long end = side < 0 ? kTrackStart : trackEnd(length);
    do {
        knob = steppedPage(knob, side, n, length);
        knobs.push_back(knob);
    } while (knob != end && knobs.size() < 100000);
    return knobs;
}

/* Where GLUT's special key puts a stepped knob, as keyKnob puts one
   without steps: Right and Up one stop toward 1, Left and Down one
   toward 0, Page Up and Down a stepped page, Home and End the ends; a
   slider with no travel keeps its knob, as does any other key. */
inline int steppedKeyKnob(long long knob, long long length, int key, int n)
{
    int side = 0;
    switch (key) {
    case GLUT_KEY_RIGHT:
    case GLUT_KEY_UP:
    case GLUT_KEY_PAGE_UP:
        side = 1;
        break;
    case GLUT_KEY_LEFT:
    case GLUT_KEY_DOWN:
    case GLUT_KEY_PAGE_DOWN:
        side = -1;
        break;
    case GLUT_KEY_HOME:
    case GLUT_KEY_END:
        break;
    default:
        return (int)knob;
    }
    if (length <= kNoTravel)
        return (int)knob;
    return stepPast(keyKnob(knob, length, key), knob, side, n, length);
}

// ---- a disabled slider's shades (vexiSetEnabled) ----

/* The byte a disabled slider draws for byte b of a shade's channel c (0
   red, 1 green and blue alike): half its distance from the light grey's
   (the header's _vexiDimTarget), rounded toward it. The shades themselves
   are the drawing tests' to state. */
inline int dimmed(int b, int c)
{
    int grey = _vexiShade[_vexiDimTarget][c ? 1 : 0];
    return grey + (b - grey) / 2;
}

}  // namespace model

#endif
