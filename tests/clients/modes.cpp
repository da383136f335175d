/* modes - a test client: sliders in a program whose GLUT settings are not
   the toolkit's.

   The first argument names the settings the program gives before it
   makes its window, and keeps for every window after:
     plain        glutInitDisplayMode(GLUT_DOUBLE)
     single       GLUT_SINGLE
     multisample  GLUT_DOUBLE | GLUT_MULTISAMPLE, 4 samples
     deep         GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL |
                  GLUT_MULTISAMPLE | GLUT_ALPHA, 4 samples
     string       glutInitDisplayString("rgba double depth stencil
                  samples")
     shared       GLUT_DOUBLE, and GLUT_USE_CURRENT_CONTEXT set before the
                  sliders are made
     core         GLUT_DOUBLE, a 3.3 core-profile context
   The second, if given, is the number of sliders (1 to 12, default 1).

   "main", 500 x 400, titled with the program path. Its scene is cleared
   to white, its clear colour set once, after the window is made; in
   every mode but core a blue square covers the middle half of it, drawn
   with the matrices left as GL starts them (identity: the square from
   -0.5 to 0.5). Sliders: horizontal, x 10, y 10 + 30 i, width -10,
   height 20, fraction 0.5, all printing "slider(f)". After them the
   program makes "later", a client sub-window of main at (420, 320),
   60 x 60, which clears itself.

   It prints, after making its windows: the settings GLUT has then
   ("settings(mode, context, direct, major.minor, flags, profile)") and
   the buffers GLUT gave main, the first slider and later
   ("buffers(name, double d, depth n, stencil n, samples n, alpha n)").
   Every reshape of main and every slider event print one line. */

#include "client.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int core = 0;  // the program's context is a core profile

static void display(void)
{
    glClear(GL_COLOR_BUFFER_BIT);
    if (!core) {
        glColor3f(0.0f, 0.0f, 1.0f);
        glRectf(-0.5f, -0.5f, 0.5f, 0.5f);
    }
    glutSwapBuffers();
}

static void displayLater(void)
{
    glClear(GL_COLOR_BUFFER_BIT);
    glutSwapBuffers();
}

static void reshape(int width, int height)
{
    printf("We got a \"reshape(main, %d, %d)\" event\n", width, height);
    glViewport(0, 0, width, height);
    vexiReshape(width, height);
}

static void slider(double value) { printf("We got a \"slider(%f)\" event\n", value); }

// The buffers of a window as GLUT made them; it is current afterwards.
static void printBuffers(const char *name, int window)
{
    glutSetWindow(window);
    printf("We got a \"buffers(%s, double %d, depth %d, stencil %d, samples %d, "
           "alpha %d)\" event\n",
           name, glutGet(GLUT_WINDOW_DOUBLEBUFFER), glutGet(GLUT_WINDOW_DEPTH_SIZE),
           glutGet(GLUT_WINDOW_STENCIL_SIZE), glutGet(GLUT_WINDOW_NUM_SAMPLES),
           glutGet(GLUT_WINDOW_ALPHA_SIZE));
}

int main(int argc, char **argv)
{
    clientLines();

    glutInit(&argc, argv);
    const char *mode = argc > 1 ? argv[1] : "plain";
    int count = argc > 2 ? atoi(argv[2]) : 1;
    if (count < 1 || count > 12)
        count = 1;
    int shared = strcmp(mode, "shared") == 0;
    core = strcmp(mode, "core") == 0;
    if (strcmp(mode, "single") == 0) {
        glutInitDisplayMode(GLUT_SINGLE);
    } else if (strcmp(mode, "multisample") == 0) {
        glutInitDisplayMode(GLUT_DOUBLE | GLUT_MULTISAMPLE);
        glutSetOption(GLUT_MULTISAMPLE, 4);
    } else if (strcmp(mode, "deep") == 0) {
        glutInitDisplayMode(GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL | GLUT_MULTISAMPLE |
                            GLUT_ALPHA);
        glutSetOption(GLUT_MULTISAMPLE, 4);
    } else if (strcmp(mode, "string") == 0) {
        glutInitDisplayString("rgba double depth stencil samples");
    } else {
        glutInitDisplayMode(GLUT_DOUBLE);
    }
    if (core) {
        glutInitContextVersion(3, 3);
        glutInitContextProfile(GLUT_CORE_PROFILE);
    }
    glutInitWindowSize(500, 400);
    glutInitWindowPosition(100, 150);
    int window = glutCreateWindow(argv[0]);
    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);

    if (shared)
        glutSetOption(GLUT_RENDERING_CONTEXT, GLUT_USE_CURRENT_CONTEXT);
    int first = 0;
    for (int i = 0; i < count; i++) {
        int made = vexiHorizontalSlider(window, 10, 10 + 30 * i, -10, 20, 0.5, slider);
        if (!first)
            first = made;
    }
    int later = glutCreateSubWindow(window, 420, 320, 60, 60);
    glutDisplayFunc(displayLater);

    printf("We got a \"settings(%d, %d, %d, %d.%d, %d, %d)\" event\n",
           glutGet(GLUT_INIT_DISPLAY_MODE), glutGet(GLUT_RENDERING_CONTEXT),
           glutGet(GLUT_DIRECT_RENDERING), glutGet(GLUT_INIT_MAJOR_VERSION),
           glutGet(GLUT_INIT_MINOR_VERSION), glutGet(GLUT_INIT_FLAGS),
           glutGet(GLUT_INIT_PROFILE));
    printBuffers("main", window);
    printBuffers("slider", first);
    printBuffers("later", later);
    glutSetWindow(window);

    glutMainLoop();
    return 0;
}
