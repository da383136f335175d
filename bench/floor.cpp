/* floor - the least a GLUT program can do for the job of one of ours.

   Built twice:

     bench-floor       the cube viewer's job: the same 500 x 520 window
                       at (100, 150) and the same blue wire cube on white
                       in the same perspective as cube-near-fixed, below
                       one 480 x 20 sub-window at (10, 0), its knob at
                       fraction 0
     bench-floor-grid  BENCH_FLOOR_GRID: box-grid's job: its window and
                       its five green boxes, below three 480 x 20
                       sub-windows at (10, 0), (10, 20) and (10, 40), each
                       knob at fraction 0.5

   A drag with any button in a strip moves a flat knob along it; each
   motion redraws the strip (clear, one filled rectangle) and the scene,
   and prints one slider line. Nothing else: no bevels, no hover, no
   paging, no layout on resize. It is the yardstick the toolkit's
   programs are measured against.

   Knob numbers match the toolkit's slider of 480 px: the knob's place
   runs from 23 to 454, it is drawn from place - 20 over 43 px, and the
   fraction is (place - 23) / 431.

   Every reshape and drag motion prints one line on standard output. */

#include <GL/glut.h>

#include <stdio.h>

#include "strip.h"

enum { LENGTH = 480 };  // px, each strip; 20 px thick

#if defined(BENCH_FLOOR_GRID)
#include "grid_scene.h"
enum { STRIPS = 3 };
static const int startKnob = 238;  // 0.5 of the travel, truncated
static const double startValue = 0.5;  // what box-grid starts from
#else
#include "cube_scene.h"
enum { STRIPS = 1 };
static const int startKnob = 23;
static const double startValue = 0.0;
#endif

// State shared by the callbacks.
static int windowWidth = 0;    // px, as last reported to reshape
static int windowHeight = 0;
static int window = 0;         // GLUT id of the top-level window
static int strips[STRIPS];     // GLUT ids of the strips, top first
static int knobs[STRIPS];      // knob places, px from a strip's left edge
static double values[STRIPS];  // fractions, [0, 1]

static void display(void)
{
#if defined(BENCH_FLOOR_GRID)
    gridScene(values, windowWidth, windowHeight);
#else
    cubeScene(values[0], windowWidth, windowHeight);
#endif
    glutSwapBuffers();
}

static void reshape(int width, int height)
{
    windowWidth = width;
    windowHeight = height;
    printf("We got a \"reshape(%d, %d)\" event\n", width, height);
}

// The strip of the current window; three at most, so a walk is enough.
static int currentStrip(void)
{
    int id = glutGetWindow();
    for (int i = 0; i < STRIPS; i++)
        if (strips[i] == id)
            return i;
    return 0;
}

static void stripDisplay(void) { stripDraw(knobs[currentStrip()], LENGTH); }

static void stripMotion(int x, int y)
{
    (void)y;
    int i = currentStrip();
    if (!stripFollow(&knobs[i], x, LENGTH))
        return;
    values[i] = (knobs[i] - 23) / 431.0;
    glutPostRedisplay();
    glutSetWindow(window);
#if defined(BENCH_FLOOR_GRID)
    printf("We got a \"slider%d(%f)\" event\n", i + 1, values[i]);
#else
    printf("We got a \"slider(%f)\" event\n", values[i]);
#endif
    glutPostRedisplay();
}

int main(int argc, char **argv)
{
    setvbuf(stdout, NULL, _IOLBF, 0);

    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE);
    glutInitWindowSize(500, 520);
    glutInitWindowPosition(100, 150);
    window = glutCreateWindow(argv[0]);
    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    glShadeModel(GL_FLAT);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);

    for (int i = 0; i < STRIPS; i++) {
        knobs[i] = startKnob;
        values[i] = startValue;
        strips[i] = stripCreate(window, 10, 20 * i, LENGTH, 20, stripDisplay,
                                stripMotion);
    }

    glutMainLoop();
    return 0;
}
