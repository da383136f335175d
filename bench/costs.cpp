/* costs - what a slider's label, its start and its destruction cost, in
   a form callgrind can count: each run does one thing and ends. Built
   twice:

     bench-costs       BENCH_COSTS_TOOLKIT  the toolkit's sliders
     bench-costs-bare  BENCH_COSTS_BARE     bare GLUT sub-windows in their
                                            place, drawn as the floor's
                                            strip is (strip.h)

   Usage: bench-costs drag STEPS LABEL
          bench-costs start N LABEL
          bench-costs destroy N LABEL

   drag     one 480 x 20 slider at (10, 0) in a white 500 x 520 window, as
            in the cube viewers; once it has drawn, a drag of STEPS
            motions, one pixel each, along its knob: the toolkit's own
            mouse and motion callbacks called as GLUT calls them, each
            motion's update setting the label as LABEL says, each motion
            drawn before the next. The window itself is not redrawn, so
            what a motion costs is the slider's own.
   start    N sliders on bench-sliders' grid (96 x 8 px, twelve to a row,
            in a 1200 x 770 window), each given its label at once; ends
            when every one has drawn its first frame.
   destroy  the same, then every slider's window destroyed, first made
            first (vexiDestroyWindow; bare: glutDestroyWindow); ends when
            GLUT has destroyed them.

   LABEL: none; fixed ("0.500000", set once); changing ("%f" of the
   fraction, set at every motion, a new text each time); example ("x
   %.2f", as examples/two-sliders.c sets it); long (63 bytes, changing).
   A bare sub-window has no label; it takes none only.

   Prints, on standard output:
     peak: K KiB                 VmHWM when every slider has drawn
     cpu: T us                   CPU of the process to that moment
     destroy calls: T us         the destroy loop, per window (destroy)
     destroyed: T us             from the first call to GLUT's pass that
                                 destroyed them, per window (destroy)
   Under callgrind started with --instr-atstart=no the destroy loop alone
   is counted (client requests around it). */

#if defined(BENCH_COSTS_TOOLKIT) + defined(BENCH_COSTS_BARE) != 1
#error "costs: define exactly one of BENCH_COSTS_TOOLKIT, BENCH_COSTS_BARE"
#endif

#if defined(BENCH_COSTS_TOOLKIT)
#include <vexi/vexi.h>
#else
#include <GL/freeglut.h>

#include "strip.h"
#endif

// callgrind's client requests (valgrind's header), where it is installed.
#if defined(__has_include) && __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

enum {
    MOST = 1008,  // bench-sliders' grid: 12 columns of 84 rows
    COLUMNS = 12,
    CELL_WIDTH = 100,
    CELL_HEIGHT = 9,
    GRID_LENGTH = 96,
    GRID_THICKNESS = 8,
    DRAG_LENGTH = 480,  // the cube viewers' slider
};

enum Mode { DRAG, START, DESTROY };
enum Label { NONE, FIXED, CHANGING, EXAMPLE, LONG };

static Mode mode;
static Label label;
static int count;          // sliders
static int steps;          // drag motions
static int ids[MOST];      // GLUT ids, first made first
static int drawn = 0;      // sliders that have drawn a frame
static char seen[MOST + 16];  // by GLUT id - the window's: drawn once
static int top = 0;        // the window
static int step = 0;       // drag motions made
static double destroyedAt = 0;

static double seconds(clockid_t clock)
{
    timespec t;
    clock_gettime(clock, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

static long peakKiB(void)
{
    FILE *f = fopen("/proc/self/status", "r");
    char line[256];
    long kib = -1;
    while (f && fgets(line, sizeof line, f))
        if (strncmp(line, "VmHWM:", 6) == 0)
            kib = atol(line + 6);
    if (f)
        fclose(f);
    return kib;
}

static void display(void)
{
    glClear(GL_COLOR_BUFFER_BIT);
    glutSwapBuffers();
}

static void destroyAll(void);
static void dragStep(void);

// Every slider has drawn: the figures of the start, then the next act.
static void started(void)
{
    printf("peak: %ld KiB\n", peakKiB());
    printf("cpu: %.0f us\n", seconds(CLOCK_PROCESS_CPUTIME_ID) * 1e6);
    fflush(stdout);
    if (mode == START)
        glutLeaveMainLoop();
    else if (mode == DESTROY)
        destroyAll();
    else
        glutIdleFunc(dragStep);
}

// After each slider's frame: the first of each counted.
static void noteDrawn(int window)
{
    if (window < 0 || window >= MOST + 16 || seen[window])
        return;
    seen[window] = 1;
    if (++drawn == count)
        started();
}

// The windows are gone once GLUT's loop has passed after the calls.
static void afterDestruction(void)
{
    double us = (seconds(CLOCK_MONOTONIC) - destroyedAt) * 1e6;
    printf("destroyed: %.2f us\n", us / count);
    fflush(stdout);
    glutIdleFunc(NULL);
    glutLeaveMainLoop();
}

static void destroyAll(void)
{
    glutSetWindow(top);
    double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID);
    destroyedAt = seconds(CLOCK_MONOTONIC);
    CALLGRIND_START_INSTRUMENTATION;
    for (int k = 0; k < count; k++)
        glutDestroyWindow(ids[k]);
    CALLGRIND_STOP_INSTRUMENTATION;
    cpu = seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu;
    printf("destroy calls: %.3f us\n", cpu * 1e6 / count);
    fflush(stdout);
    glutIdleFunc(afterDestruction);
}

// A cell of the grid: slider k's left and top edges, px.
static int leftOf(int k) { return 2 + CELL_WIDTH * (k % COLUMNS); }
static int topOf(int k) { return 4 + CELL_HEIGHT * (k / COLUMNS); }

#if defined(BENCH_COSTS_TOOLKIT)

// The label of a fraction, as label says; null: none to set.
static const char *textOf(double fraction)
{
    static char text[96];
    switch (label) {
    case NONE:
        return NULL;
    case FIXED:
        return "0.500000";
    case CHANGING:
        snprintf(text, sizeof text, "%f", fraction);
        return text;
    case EXAMPLE:
        snprintf(text, sizeof text, "x %.2f", fraction);
        return text;
    case LONG:
        snprintf(text, sizeof text,
                 "%f: the quick brown fox jumps over the lazy dog, 0123456789",
                 fraction);
        return text;
    }
    return NULL;
}

static void moved(double fraction)
{
    if (label != FIXED && textOf(fraction))
        vexiSetLabel(ids[0], textOf(fraction));
}

// The toolkit's display callback and a note that the slider has drawn.
static void sliderDisplay(void)
{
    int window = glutGetWindow();
    _vexiDisplay();
    noteDrawn(window);
}

static int makeSlider(int parent, int x, int y, int w, int h)
{
    int id = vexiHorizontalSlider(parent, x, y, w, h, 0.0, moved);
    const char *text = textOf(0.0);
    if (text)
        vexiSetLabel(id, text);
    glutSetWindow(id);
    glutDisplayFunc(sliderDisplay);
    glutSetWindow(parent);
    return id;
}

static void reshape(int width, int height)
{
    glViewport(0, 0, width, height);
    vexiReshape(width, height);
}

/* One drag motion a pass of the loop, as GLUT delivers them: the press
   on the knob (at fraction 0, place 23: column 23), then a pixel a
   motion, with the slider's window current. */
static void dragStep(void)
{
    glutSetWindow(ids[0]);
    if (step == 0)
        _vexiMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 23, 10);
    if (step == steps) {
        _vexiMouse(GLUT_LEFT_BUTTON, GLUT_UP, 23 + step, 10);
        glutIdleFunc(NULL);
        glutLeaveMainLoop();
        return;
    }
    step++;
    _vexiMotion(23 + step, 10);
}

#else

static int knobs[MOST + 16];  // by GLUT id

static void bareDisplay(void)
{
    int window = glutGetWindow();
    stripDraw(knobs[window], mode == DRAG ? DRAG_LENGTH : GRID_LENGTH);
    noteDrawn(window);
}

static void bareMotion(int x, int y)
{
    (void)y;
    int window = glutGetWindow();
    if (!stripFollow(&knobs[window], x, DRAG_LENGTH))
        return;
    glutPostRedisplay();
    glutSetWindow(top);
}

static int makeSlider(int parent, int x, int y, int w, int h)
{
    int id = stripCreate(parent, x, y, w, h, bareDisplay, bareMotion);
    knobs[id] = 23;
    glutSetWindow(parent);
    return id;
}

static void reshape(int width, int height)
{
    glViewport(0, 0, width, height);
}

static void dragStep(void)
{
    glutSetWindow(ids[0]);
    if (step == 0)
        stripMouse(GLUT_LEFT_BUTTON, GLUT_DOWN, 23, 10);
    if (step == steps) {
        stripMouse(GLUT_LEFT_BUTTON, GLUT_UP, 23 + step, 10);
        glutIdleFunc(NULL);
        glutLeaveMainLoop();
        return;
    }
    step++;
    bareMotion(23 + step, 10);
}

#endif

static int usage(const char *program)
{
    fprintf(stderr,
            "usage: %s drag STEPS LABEL | start N LABEL | destroy N LABEL\n"
            "  LABEL: none, fixed, changing, example, long (bare: none)\n",
            program);
    return 2;
}

int main(int argc, char **argv)
{
    setvbuf(stdout, NULL, _IOLBF, 0);
    glutInit(&argc, argv);
    if (argc != 4)
        return usage(argv[0]);
    static const char *const modes[] = {"drag", "start", "destroy"};
    static const char *const labels[] = {"none", "fixed", "changing", "example",
                                         "long"};
    int m = -1, l = -1;
    for (int i = 0; i < 3; i++)
        if (strcmp(argv[1], modes[i]) == 0)
            m = i;
    for (int i = 0; i < 5; i++)
        if (strcmp(argv[3], labels[i]) == 0)
            l = i;
    int n = atoi(argv[2]);
    if (m < 0 || l < 0 || n < 1 || (m != DRAG && n > MOST))
        return usage(argv[0]);
#if defined(BENCH_COSTS_BARE)
    if (l != NONE)
        return usage(argv[0]);
#endif
    mode = (Mode)m;
    label = (Label)l;
    steps = n;
    count = mode == DRAG ? 1 : n;

    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
    glutInitDisplayMode(GLUT_DOUBLE);
    glutInitWindowPosition(40, 150);
    glutInitWindowSize(mode == DRAG ? 500 : 1200, mode == DRAG ? 520 : 770);
    top = glutCreateWindow(argv[0]);
    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    if (mode == DRAG)
        ids[0] = makeSlider(top, 10, 0, DRAG_LENGTH, 20);
    else
        for (int k = 0; k < count; k++)
            ids[k] = makeSlider(top, leftOf(k), topOf(k), GRID_LENGTH,
                                GRID_THICKNESS);
    glutMainLoop();
    return 0;
}
