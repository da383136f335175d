/* sliders - N small sliders in one window, for the figures against the
   number of sliders. Built twice:

     bench-sliders     BENCH_SLIDERS_TOOLKIT  the toolkit's sliders
     bench-subwindows  BENCH_SLIDERS_BARE     bare GLUT sub-windows in
                                              their place, each drawn as
                                              the floor's strip is: a
                                              clear and one rectangle

   Usage: bench-sliders N    (N from 1 to 1008)

   A white 1200 x 770 window at (40, 150). Slider k (0 the first made) is
   96 x 8 px in column k % 12 and row k / 12 of a grid of 100 x 9 px
   cells: its left edge at 2 + 100 x column, its top edge at 4 + 9 x row,
   given as measured from the window's bottom edge (y = 9 x row - 759),
   so that every change of the window's height moves every slider. Each
   knob starts at fraction 0, place 23: columns 3 to 45.

   Each drag motion prints one slider line; the window itself is drawn
   only when it is exposed or resized. Each reshape lays the sliders out
   (vexiReshape, or a glutPositionWindow per bare sub-window), timed on
   the monotonic clock, and prints

     layout of N sliders: T us

   T being the microseconds of that call alone. */

#if defined(BENCH_SLIDERS_TOOLKIT) + defined(BENCH_SLIDERS_BARE) != 1
#error "sliders: define exactly one of BENCH_SLIDERS_TOOLKIT, BENCH_SLIDERS_BARE"
#endif

#if defined(BENCH_SLIDERS_TOOLKIT)
#include <vexi/vexi.h>
#else
#include <GL/glut.h>

#include "strip.h"
#endif

#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum {
    MOST = 1008,          // 12 columns of 84 rows
    COLUMNS = 12,
    CELL_WIDTH = 100,     // px
    CELL_HEIGHT = 9,
    LENGTH = 96,          // slider, px along its axis
    THICKNESS = 8,
    WINDOW_WIDTH = 1200,
    WINDOW_HEIGHT = 770,
};

static int count = 0;     // sliders, N

// Left edge and top edge at the window's first height, px.
static int leftOf(int k) { return 2 + CELL_WIDTH * (k % COLUMNS); }
static int topOf(int k) { return 4 + CELL_HEIGHT * (k / COLUMNS); }

static double seconds(void)
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

static void display(void)
{
    glClear(GL_COLOR_BUFFER_BIT);
    glutSwapBuffers();
}

#if defined(BENCH_SLIDERS_TOOLKIT)

static void moved(double value)
{
    printf("We got a \"slider(%f)\" event\n", value);
}

static void layout(int width, int height)
{
    vexiReshape(width, height);
}

static void makeSliders(int window)
{
    for (int k = 0; k < count; k++)
        vexiHorizontalSlider(window, leftOf(k),
                             topOf(k) + THICKNESS - 1 - WINDOW_HEIGHT, LENGTH,
                             THICKNESS, 0.0, moved);
}

#else

static int window = 0;         // GLUT id of the top-level window
static int strips[MOST];       // GLUT ids of the sub-windows, k order
static int stripOf[MOST + 2];  // k of each GLUT id; ids are 1 to N + 1
static int knobs[MOST];        // knob places, px from a strip's left edge

static void stripDisplay(void)
{
    stripDraw(knobs[stripOf[glutGetWindow()]], LENGTH);
}

static void stripMotion(int x, int y)
{
    (void)y;
    int k = stripOf[glutGetWindow()];
    if (!stripFollow(&knobs[k], x, LENGTH))
        return;
    glutPostRedisplay();
    glutSetWindow(window);
    printf("We got a \"slider(%f)\" event\n", (knobs[k] - 23) / 47.0);
}

// Each strip keeps its place against the window's bottom edge.
static void layout(int width, int height)
{
    (void)width;
    for (int k = 0; k < count; k++) {
        glutSetWindow(strips[k]);
        glutPositionWindow(leftOf(k), height - WINDOW_HEIGHT + topOf(k));
    }
    glutSetWindow(window);
}

static void makeSliders(int parent)
{
    window = parent;
    for (int k = 0; k < count; k++) {
        strips[k] = stripCreate(parent, leftOf(k), topOf(k), LENGTH,
                                THICKNESS, stripDisplay, stripMotion);
        stripOf[strips[k]] = k;
        knobs[k] = 23;
    }
    glutSetWindow(parent);
}

#endif

static void reshape(int width, int height)
{
    glViewport(0, 0, width, height);
    double start = seconds();
    layout(width, height);
    double took = seconds() - start;
    printf("layout of %d sliders: %.1f us\n", count, took * 1e6);
}

int main(int argc, char **argv)
{
    setvbuf(stdout, NULL, _IOLBF, 0);

    glutInit(&argc, argv);
    count = argc == 2 ? atoi(argv[1]) : 0;
    if (count < 1 || count > MOST) {
        fprintf(stderr, "usage: %s N   (N sliders, 1 to %d)\n", argv[0], MOST);
        return 2;
    }
    glutInitDisplayMode(GLUT_DOUBLE);
    glutInitWindowSize(WINDOW_WIDTH, WINDOW_HEIGHT);
    glutInitWindowPosition(40, 150);
    int top = glutCreateWindow(argv[0]);
    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);

    makeSliders(top);

    glutMainLoop();
    return 0;
}
