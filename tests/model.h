/* model.h - the slider's rules as every test expects them: the knob's
   track and its fraction, the knob's size and where a press lands, the
   page step, the keys' steps and the auto-repeat's times. The unit rig,
   the end-to-end rig, the Windows twin and the fuzzer take their expected
   numbers from here, and the numbers in it from the header's named
   constants, so each rule stands once on the toolkit's side (vexi/vexi.h)
   and once on the tests' side (here), which checks it.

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
// times the fraction, from the track's start, truncated.
inline int knobAt(double fraction, long long length)
{
    return (int)((double)travel(length) * fraction + kTrackStart);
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

}  // namespace model

#endif
