/* nested - a test client: sliders in a sub-window, in a sub-window of
   that, and on another slider.

   "main", 500 x 400, titled with the program path, white. Its reshape
   places "panel" at (20, 40), 40 px narrower and 80 px lower than main;
   panel's reshape places "inner" at (10, 10) inside it, 20 px narrower
   and 50 px lower than panel. Sliders:
     outer       on main, horizontal, x 10, y -1, width 120, height 30,
                 fraction 0.5: bottom-left corner, fixed size
     child       on outer, horizontal, x -1, y 0, width 60, height -5,
                 fraction 1: its parent is a slider
     panelBottom on panel, horizontal, x 5, y -6, width -5, height 20,
                 fraction 0.4: 5 px in from both sides, 5 px above the
                 bottom
     innerRight  on inner, vertical, x -1, y 5, width 18, height -5,
                 fraction 0.6: flush right, 5 px in from top and bottom

   Every window holding sliders lays them out from its own reshape. Keys
   typed over inner or its slider print inner's line, x and y in inner's
   pixels. Every reshape, slider and key event prints one line naming its
   window or slider. */

#include "client.h"

#include <stdio.h>

static int panel = 0;  // GLUT ids of the two client sub-windows
static int inner = 0;

static void reshapeMain(int width, int height)
{
    printf("We got a \"reshape(main, %d, %d)\" event\n", width, height);
    glViewport(0, 0, width, height);
    vexiReshape(width, height);
    int main = glutGetWindow();
    glutSetWindow(panel);
    glutPositionWindow(20, 40);
    glutReshapeWindow(width - 40, height - 80);
    glutSetWindow(main);
}

static void reshapePanel(int width, int height)
{
    printf("We got a \"reshape(panel, %d, %d)\" event\n", width, height);
    glViewport(0, 0, width, height);
    vexiReshape(width, height);
    glutSetWindow(inner);
    glutPositionWindow(10, 10);
    glutReshapeWindow(width - 20, height - 50);
    glutSetWindow(panel);
}

static void reshapeInner(int width, int height)
{
    printf("We got a \"reshape(inner, %d, %d)\" event\n", width, height);
    glViewport(0, 0, width, height);
    vexiReshape(width, height);
}

static void keyboardInner(unsigned char key, int x, int y)
{
    printf("We got a \"keyboard(inner, %c, %d, %d)\" event\n", key, x, y);
}

static void outer(double value) { printf("We got a \"outer(%f)\" event\n", value); }
static void child(double value) { printf("We got a \"child(%f)\" event\n", value); }
static void panelBottom(double value)
{
    printf("We got a \"panelBottom(%f)\" event\n", value);
}
static void innerRight(double value)
{
    printf("We got a \"innerRight(%f)\" event\n", value);
}

int main(int argc, char **argv)
{
    clientLines();

    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE);
    glutInitWindowSize(500, 400);
    glutInitWindowPosition(100, 150);
    int window = glutCreateWindow(argv[0]);
    glutDisplayFunc(clientDisplay);
    glutReshapeFunc(reshapeMain);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);

    panel = glutCreateSubWindow(window, 20, 40, 460, 320);
    glutDisplayFunc(clientDisplay);
    glutReshapeFunc(reshapePanel);
    glClearColor(0.8f, 0.9f, 0.8f, 1.0f);

    inner = glutCreateSubWindow(panel, 10, 10, 440, 270);
    glutDisplayFunc(clientDisplay);
    glutReshapeFunc(reshapeInner);
    vexiKeyboardFuncs(inner, keyboardInner, NULL, NULL, NULL);
    glClearColor(0.8f, 0.8f, 0.9f, 1.0f);

    int outerSlider = vexiHorizontalSlider(window, 10, -1, 120, 30, 0.5, outer);
    vexiHorizontalSlider(outerSlider, -1, 0, 60, -5, 1.0, child);
    vexiHorizontalSlider(panel, 5, -6, -5, 20, 0.4, panelBottom);
    vexiVerticalSlider(inner, -1, 5, 18, -5, 0.6, innerRight);

    glutMainLoop();
    return 0;
}
