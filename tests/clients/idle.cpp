/* idle - a test client: a scene animated from the idle callback.

   A 400 x 300 window with a horizontal slider along its top edge (x 10,
   y 0, width -10, height 20, fraction 0.5). The idle callback asks for a
   frame with glutPostRedisplay, choosing no window, as GLUT programs do.
   Each frame of the window clears it to the next of 64 shades of red, so
   the scene changes at every frame, and every 20th frame prints
   "frame(n)". Slider and reshape events print one line each. */

#include "client.h"

#include <stdio.h>

static int frames = 0;  // frames of the top-level window drawn

static void display(void)
{
    frames++;
    glClearColor((float)(frames % 64) / 63.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glutSwapBuffers();
    if (frames % 20 == 0)
        printf("We got a \"frame(%d)\" event\n", frames);
}

static void idle(void) { glutPostRedisplay(); }

static void slider(double value) { printf("We got a \"slider(%f)\" event\n", value); }

int main(int argc, char **argv)
{
    clientLines();

    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE);
    glutInitWindowSize(400, 300);
    glutInitWindowPosition(100, 150);
    int window = glutCreateWindow(argv[0]);
    glutDisplayFunc(display);
    glutReshapeFunc(clientReshape);
    glutIdleFunc(idle);
    vexiHorizontalSlider(window, 10, 0, -10, 20, 0.5, slider);

    glutMainLoop();
    return 0;
}
