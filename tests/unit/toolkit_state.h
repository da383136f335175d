/* toolkit_state.h - the toolkit's process-wide state, put back to its start
   between test cases (or fuzz inputs). Records are never freed by the
   toolkit itself; here they are, so leak checkers stay quiet. No test
   framework, like the double it pairs with. */

#ifndef TOOLKIT_STATE_H
#define TOOLKIT_STATE_H

#include <vexi/vexi.h>

#include <stdlib.h>

// Empty registry, no drag, no paging. Pair it with fakeReset(): a timer
// still queued would reach a freed record.
inline void toolkitReset(void)
{
    while (_vexiSliders) {
        VEXIslider *next = _vexiSliders->next;
        free(_vexiSliders);
        _vexiSliders = next;
    }
    _vexiHit = NULL;
    _vexiMouseDown = 0;
    _vexiX = 0;
    _vexiY = 0;
    _vexiPaged = NULL;
    _vexiChain = 0;
}

// The record of a slider's window, or null.
inline VEXIslider *sliderOf(int window)
{
    for (VEXIslider *s = _vexiSliders; s; s = s->next)
        if (s->window == window)
            return s;
    return NULL;
}

#endif
