/* resize - a test client that resizes and moves a slider's sub-window
   itself.

   "main", 500 x 400, titled with the program path, white, with one
   horizontal slider "slider" along its top edge: x 10, y 0, width -10,
   height 20, fraction 0.5. Keys, over main or the slider:
     r  the program resizes the slider's window to 200 x 30
     m  the program moves the slider's window to (50, 100)
   Every reshape of main, every slider event and every key print one
   line. */

#include "client.h"

#include <stdio.h>

static int window = 0;  // GLUT ids: main, the slider
static int slider = 0;

static void moved(double value) { printf("We got a \"slider(%f)\" event\n", value); }

static void keyboard(unsigned char key, int x, int y)
{
    printf("We got a \"keyboard(%c, %d, %d)\" event\n", key, x, y);
    if (key == 'r' || key == 'm') {
        glutSetWindow(slider);
        if (key == 'r')
            glutReshapeWindow(200, 30);
        else
            glutPositionWindow(50, 100);
        glutSetWindow(window);
    }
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
    glutReshapeFunc(clientReshape);
    vexiKeyboardFuncs(window, keyboard, NULL, NULL, NULL);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    slider = vexiHorizontalSlider(window, 10, 0, -10, 20, 0.5, moved);

    glutMainLoop();
    return 0;
}
