/* floor - the least a GLUT program can do for the cube viewer's job.

   The same 500 x 520 window at (100, 150) and the same blue wire cube on
   white in the same perspective as cube-near-fixed, below a 480 x 20
   sub-window at (10, 0). A drag with any button in the strip moves a
   flat knob along it; each motion redraws the strip (clear, one filled
   rectangle) and the scene, and prints one slider line. Nothing else: no
   bevels, no hover, no paging, no layout on resize. It is the yardstick
   the toolkit's programs are measured against.

   Knob numbers match the toolkit's slider of 480 px: the knob's place
   runs from 23 to 454, it is drawn from place - 20 over 43 px, and the
   fraction is (place - 23) / 431.

   Every reshape and drag motion prints one line on standard output. */

#include <GL/glut.h>

#include <stdio.h>

#include "cube_scene.h"

// State shared by the callbacks.
static int windowWidth = 0;    // px, as last reported to reshape
static int windowHeight = 0;
static double sliderValue = 0.0;  // fraction, [0, 1]
static int window = 0;         // GLUT id of the top-level window
static int knob = 23;          // knob place, px from the strip's left edge
static int dragX = -1;         // pointer x the knob last followed; -1 idle

static void display(void)
{
    cubeScene(sliderValue, windowWidth, windowHeight);
    glutSwapBuffers();
}

static void reshape(int width, int height)
{
    windowWidth = width;
    windowHeight = height;
    printf("We got a \"reshape(%d, %d)\" event\n", width, height);
}

// The strip keeps GL's default projection: x from -1 to 1 over 480 px.
static void stripDisplay(void)
{
    glClear(GL_COLOR_BUFFER_BIT);
    glRectf((knob - 20) / 240.0f - 1.0f, -1.0f, (knob + 23) / 240.0f - 1.0f,
            1.0f);
    glutSwapBuffers();
}

static void stripMouse(int button, int state, int x, int y)
{
    (void)button;
    (void)y;
    dragX = state == GLUT_DOWN ? x : -1;
}

static void stripMotion(int x, int y)
{
    (void)y;
    if (dragX < 0)
        return;
    knob += x - dragX;
    dragX = x;
    if (knob < 23)
        knob = 23;
    if (knob > 454)
        knob = 454;
    sliderValue = (knob - 23) / 431.0;
    glutPostRedisplay();
    glutSetWindow(window);
    printf("We got a \"slider(%f)\" event\n", sliderValue);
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

    glutCreateSubWindow(window, 10, 0, 480, 20);
    glutDisplayFunc(stripDisplay);
    glutMouseFunc(stripMouse);
    glutMotionFunc(stripMotion);
    glClearColor(0.8f, 0.8f, 0.8f, 1.0f);
    glColor3f(0.5f, 0.5f, 0.5f);

    glutMainLoop();
    return 0;
}
