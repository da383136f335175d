/* destroy - a test client that destroys windows from its idle callback,
   which works 40 ms a call, as one that draws a heavy frame does.

   "main", 500 x 400, titled with the program path, white, with the slider
   "held" along its top edge (x 10, y 0, width -10, height 20, fraction 0)
   and the grey client sub-window "panel" at (10, 100), 300 x 150, holding
   the slider "inPanel" (x 5, y -6, width -5, height 20, fraction 0).

   Keys, over main, panel or a slider:
     s  the next idle callback destroys the slider held's window
     p  the next idle callback destroys panel, and inPanel with it
   Right after glutDestroyWindow the same callback asks the toolkit about
   what it destroyed, printing each result: vexiGetFraction and
   vexiSetFraction of the slider that went, a slider made on the window
   destroyed (0 if refused) and vexiKeyboardFuncs on it.

   Every reshape, slider and key event, every destruction and every result
   print one line. */

#include "client.h"

#include <stdio.h>

static int window = 0;  // GLUT ids: main, panel and the two sliders
static int panel = 0;
static int held = 0;
static int inPanel = 0;
static char pending = 0;  // the key whose destruction the idle callback does

static void reshape(int width, int height)
{
    printf("We got a \"reshape(main, %d, %d)\" event\n", width, height);
    glViewport(0, 0, width, height);
    vexiReshape(width, height);
}

static void reshapePanel(int width, int height)
{
    glViewport(0, 0, width, height);
    vexiReshape(width, height);
}

static void onHeld(double value) { printf("We got a \"held(%f)\" event\n", value); }
static void onInPanel(double value)
{
    printf("We got a \"inPanel(%f)\" event\n", value);
}

static void keyboard(unsigned char key, int x, int y)
{
    printf("We got a \"keyboard(%c, %d, %d)\" event\n", key, x, y);
    if (key == 's' || key == 'p')
        pending = (char)key;
}

// 40 ms of work, as a heavy frame takes.
static void work(void)
{
    int start = glutGet(GLUT_ELAPSED_TIME);
    while (glutGet(GLUT_ELAPSED_TIME) - start < 40) {
    }
}

static void idle(void)
{
    work();
    if (!pending)
        return;
    const char *name = pending == 's' ? "held" : "panel";
    const char *slider = pending == 's' ? "held" : "inPanel";
    int gone = pending == 's' ? held : panel;
    int its = pending == 's' ? held : inPanel;
    pending = 0;
    glutDestroyWindow(gone);
    printf("We got a \"destroy(%s)\" event\n", name);
    printf("We got a \"get(%s, %f)\" event\n", slider, vexiGetFraction(its));
    printf("We got a \"set(%s, %d)\" event\n", slider, vexiSetFraction(its, 0.5));
    printf("We got a \"create(%s, %d)\" event\n", name,
           vexiHorizontalSlider(gone, 0, 0, 50, 20, 0.0, onHeld));
    printf("We got a \"keys(%s, %d)\" event\n", name,
           vexiKeyboardFuncs(gone, keyboard, NULL, NULL, NULL));
    glutSetWindow(window);
}

int main(int argc, char **argv)
{
    clientLines();

    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE);
    glutInitWindowSize(500, 400);
    glutInitWindowPosition(100, 150);
    window = glutCreateWindow(argv[0]);
    glutDisplayFunc(clientDisplay);
    glutReshapeFunc(reshape);
    glutIdleFunc(idle);
    vexiKeyboardFuncs(window, keyboard, NULL, NULL, NULL);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    held = vexiHorizontalSlider(window, 10, 0, -10, 20, 0.0, onHeld);

    panel = glutCreateSubWindow(window, 10, 100, 300, 150);
    glutDisplayFunc(clientDisplay);
    glutReshapeFunc(reshapePanel);
    vexiKeyboardFuncs(panel, keyboard, NULL, NULL, NULL);
    glClearColor(0.7f, 0.7f, 0.7f, 1.0f);
    inPanel = vexiHorizontalSlider(panel, 5, -6, -5, 20, 0.0, onInPanel);

    glutMainLoop();
    return 0;
}
