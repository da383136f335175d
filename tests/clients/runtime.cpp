/* runtime - a test client: sliders made and destroyed while it runs.

   "main", 600 x 400, white, with the slider "keep" along its top edge
   (x 10, y 0, width -10, height 20, fraction 0.5) and the grey client
   sub-window "panel" at (10, 200), 300 x 150, holding two sliders:
     panelA  horizontal, x 5, y -6, width -5, height 20, fraction 0
     panelB  vertical, x -1, y 5, width 16, height 100, fraction 0

   Keys, over main, panel or any of their sliders:
     h  create "added": horizontal on main, x 20, y 40, width -20,
        height 24, fraction 0
     v  create "addedV": vertical on main, x -1, y 80, width 20,
        height -10, fraction 0.5
     d  destroy added's own sub-window
     x  destroy panel, and its sliders with it
     0, m, n, z  create a slider on parent 0, -1, 999 (never made) or
        panel's id (after x: destroyed)

   Every reshape, slider and key event, every creation (with the id the
   toolkit returned) and destruction prints one line. */

#include "client.h"

#include <stdio.h>

static int window = 0;  // GLUT ids: main, panel, added
static int panel = 0;
static int added = 0;

static void reshape(int width, int height)
{
    printf("We got a \"reshape(main, %d, %d)\" event\n", width, height);
    glViewport(0, 0, width, height);
    vexiReshape(width, height);
}

static void reshapePanel(int width, int height)
{
    printf("We got a \"reshape(panel, %d, %d)\" event\n", width, height);
    glViewport(0, 0, width, height);
    vexiReshape(width, height);
}

static void keep(double value) { printf("We got a \"keep(%f)\" event\n", value); }
static void panelA(double value) { printf("We got a \"panelA(%f)\" event\n", value); }
static void panelB(double value) { printf("We got a \"panelB(%f)\" event\n", value); }
static void addedH(double value) { printf("We got a \"added(%f)\" event\n", value); }
static void addedV(double value) { printf("We got a \"addedV(%f)\" event\n", value); }
static void orphan(double value) { printf("We got a \"orphan(%f)\" event\n", value); }

static void created(const char *name, int id)
{
    printf("We got a \"create(%s, %d)\" event\n", name, id);
}

static void keyboard(unsigned char key, int x, int y)
{
    printf("We got a \"keyboard(%c, %d, %d)\" event\n", key, x, y);
    switch (key) {
    case 'h':
        added = vexiHorizontalSlider(window, 20, 40, -20, 24, 0.0, addedH);
        created("added", added);
        break;
    case 'v':
        created("addedV", vexiVerticalSlider(window, -1, 80, 20, -10, 0.5, addedV));
        break;
    case 'd':
        glutDestroyWindow(added);
        printf("We got a \"destroy(added)\" event\n");
        break;
    case 'x':
        glutDestroyWindow(panel);
        printf("We got a \"destroy(panel)\" event\n");
        break;
    case '0':
        created("zero", vexiHorizontalSlider(0, 0, 0, 50, 20, 0.0, orphan));
        break;
    case 'm':
        created("minus", vexiHorizontalSlider(-1, 0, 0, 50, 20, 0.0, orphan));
        break;
    case 'n':
        created("never", vexiHorizontalSlider(999, 0, 0, 50, 20, 0.0, orphan));
        break;
    case 'z':
        created("dead", vexiHorizontalSlider(panel, 0, 0, 50, 20, 0.0, orphan));
        break;
    }
}

int main(int argc, char **argv)
{
    clientLines();

    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE);
    glutInitWindowSize(600, 400);
    glutInitWindowPosition(100, 150);
    window = glutCreateWindow(argv[0]);
    glutDisplayFunc(clientDisplay);
    glutReshapeFunc(reshape);
    vexiKeyboardFuncs(window, keyboard, NULL, NULL, NULL);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    vexiHorizontalSlider(window, 10, 0, -10, 20, 0.5, keep);

    panel = glutCreateSubWindow(window, 10, 200, 300, 150);
    glutDisplayFunc(clientDisplay);
    glutReshapeFunc(reshapePanel);
    vexiKeyboardFuncs(panel, keyboard, NULL, NULL, NULL);
    glClearColor(0.7f, 0.7f, 0.7f, 1.0f);
    vexiHorizontalSlider(panel, 5, -6, -5, 20, 0.0, panelA);
    vexiVerticalSlider(panel, -1, 5, 16, 100, 0.0, panelB);

    glutMainLoop();
    return 0;
}
