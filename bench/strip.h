/* strip.h - a bare GLUT sub-window in a slider's place, for the
   benchmark's floor and its bare sub-windows, so that both draw and drag
   it alike.

   A grey strip (0.8) with a flat knob (0.5); a drag with any button
   moves the knob with the pointer. Knob numbers match the toolkit's
   slider of the same length: the knob's place runs from 23 to
   length - 26 px from the strip's left edge, and it is drawn from
   place - 20 over 43 px. One drag at a time in the whole program. */

#ifndef BENCH_STRIP_H
#define BENCH_STRIP_H

#include <GL/glut.h>

static int stripDragX = -1;  // pointer x the knob last followed; -1 idle

/* Clears the current strip, fills its knob at place knob and swaps. GL's
   default projection: x from -1 to 1 over the strip's length px. */
static void stripDraw(int knob, int length)
{
    float half = (float)length / 2.0f;
    glClear(GL_COLOR_BUFFER_BIT);
    glRectf((knob - 20) / half - 1.0f, -1.0f, (knob + 23) / half - 1.0f,
            1.0f);
    glutSwapBuffers();
}

static void stripMouse(int button, int state, int x, int y)
{
    (void)button;
    (void)y;
    stripDragX = state == GLUT_DOWN ? x : -1;
}

/* Moves *knob by the pointer's travel since the last motion of the drag,
   kept within 23 to length - 26; false when no drag is on. */
static bool stripFollow(int *knob, int x, int length)
{
    if (stripDragX < 0)
        return false;
    *knob += x - stripDragX;
    stripDragX = x;
    if (*knob < 23)
        *knob = 23;
    if (*knob > length - 26)
        *knob = length - 26;
    return true;
}

/* A strip of width x height px at (x, y) in parent, its display and
   motion callbacks given; its GLUT id. Leaves the strip current. */
static int stripCreate(int parent, int x, int y, int width, int height,
                       void (*display)(void), void (*motion)(int, int))
{
    int strip = glutCreateSubWindow(parent, x, y, width, height);
    glutDisplayFunc(display);
    glutMouseFunc(stripMouse);
    glutMotionFunc(motion);
    glClearColor(0.8f, 0.8f, 0.8f, 1.0f);
    glColor3f(0.5f, 0.5f, 0.5f);
    return strip;
}

#endif
