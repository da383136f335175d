/* toolkit_state.h - the toolkit's process-wide state, returned to its start
   between test cases (or fuzz inputs). The toolkit frees a record when its
   window is destroyed, and everything at the end of a GLUT session;
   records still alive, the table of windows, the keyboard entries and the windows
   going are freed here as at that end, so leak checkers stay quiet. No
   test framework, like the double it pairs with. */

#ifndef TOOLKIT_STATE_H
#define TOOLKIT_STATE_H

#include <vexi/vexi.h>

#include <stdlib.h>

// Empty registry, no drag, no paging, no hold. Pair it with fakeReset():
// a timer still queued would reach a freed record.
inline void toolkitReset(void)
{
    _vexiForgetAll();
    _vexiTold = NULL;
    _vexiHit = NULL;
    _vexiMouseDown = 0;
    _vexiX = 0;
    _vexiY = 0;
    _vexiPaged = NULL;
    _vexiChain = 0;
    _vexiHeld = NULL;
    _vexiHeldButton = 0;
    _vexiLooseOf = 0;
    _vexiDimmed = 0;
}

// The record of a slider's window, or null.
inline VEXIslider *sliderOf(int window)
{
    for (VEXIslider *s = _vexiSliders; s; s = s->next)
        if (s->window == window)
            return s;
    return NULL;
}

/* Is the registry a well-formed list, both ways, with the table agreeing:
   each slider's window its entry, each entry's count of sliders below it
   right, and no entry kept for nothing? */
inline int registryConsistent(void)
{
    int count = 0;
    for (VEXIslider *s = _vexiSliders; s; s = s->next) {
        if (s->prev ? s->prev->next != s : _vexiSliders != s)
            return 0;
        if (_vexiIndexed(s->window) != s)
            return 0;
        count++;
    }
    int entries = 0, going = 0;
    for (int i = 0; i < _vexiTableSize; i++) {
        const VEXIwindow *w = &_vexiTable[i];
        if (!w->window)
            continue;
        entries++;
        going += w->going != _vexiStaying;
        if (w->slider)
            count--;
        int below = 0;
        for (VEXIslider *s = _vexiSliders; s; s = s->next)
            for (int k = 0; k < s->depth; k++)
                below += s->above[k] == w->window;
        if (below != w->below ||
            (!w->slider && !w->below && w->going == _vexiStaying))
            return 0;
    }
    return count == 0 && entries == _vexiTableCount && going == _vexiGoingCount;
}

#endif
