/* sessions - a test client that leaves its main loop and starts GLUT
   again.

   GLUT_ACTION_ON_WINDOW_CLOSE is GLUT_ACTION_GLUTMAINLOOP_RETURNS. Each
   session calls glutInit with the command line, makes "main", 500 x 400,
   titled with the program path, white, with a horizontal slider along its
   top edge (x 10, y 0, width -10, height 20, fraction 0.25 in session 1,
   0.75 in session 2), and runs glutMainLoop until the key l leaves it
   (glutLeaveMainLoop); GLUT destroys every window then. Session 1 registers
   its keys with vexiKeyboardFuncs, so they work over the slider too;
   session 2 with glutKeyboardFunc alone, so keys over its slider are
   ignored. After session 2 the program ends.

   It prints the ids of each session's window and slider, one line when a
   loop returns, and a line for every reshape, slider event and key,
   naming the session. */

#include "client.h"

#include <stdio.h>
#include <string.h>

static int session = 0;

static void moved(double value)
{
    printf("We got a \"slider%d(%f)\" event\n", session, value);
}

static void keyboard(unsigned char key, int x, int y)
{
    printf("We got a \"keyboard%d(%c, %d, %d)\" event\n", session, key, x, y);
    if (key == 'l')
        glutLeaveMainLoop();
}

int main(int argc, char **argv)
{
    clientLines();

    for (session = 1; session <= 2; session++) {
        // glutInit takes arguments it knows out of the command line: each
        // session gets it whole.
        char *args[16];
        int count = argc < 16 ? argc : 16;
        memcpy(args, argv, (size_t)count * sizeof *args);
        glutInit(&count, args);
        glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
        glutInitDisplayMode(GLUT_DOUBLE);
        glutInitWindowSize(500, 400);
        glutInitWindowPosition(100, 150);
        int window = glutCreateWindow(argv[0]);
        glutDisplayFunc(clientDisplay);
        glutReshapeFunc(clientReshape);
        if (session == 1)
            vexiKeyboardFuncs(window, keyboard, NULL, NULL, NULL);
        else
            glutKeyboardFunc(keyboard);
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
        int slider = vexiHorizontalSlider(window, 10, 0, -10, 20,
                                          session == 1 ? 0.25 : 0.75, moved);
        printf("We got a \"session%d(window %d, slider %d)\" event\n", session, window,
               slider);
        glutMainLoop();
        printf("We got a \"left(%d)\" event\n", session);
    }
    return 0;
}
