/* by-name - a test client in C (also built as C++ in every standard)
   whose windows are destroyed, and whose GLUT sessions end, in a file
   without the toolkit's header: this one, which calls the toolkit's
   vexiDestroyWindow, vexiMainLoop and vexiExit by name, and GLUT's own
   glutDestroyWindow. by-name-sliders.c makes the sliders.

   Three GLUT sessions, each with GLUT_ACTION_ON_WINDOW_CLOSE
   GLUT_ACTION_GLUTMAINLOOP_RETURNS: glutInit with the command line,
   "main", 500 x 400 at (100, 150), titled with the program path, white,
   with the sliders and the panel of makeSliders. Session 1 runs
   vexiMainLoop until the key l leaves it (glutLeaveMainLoop); session 2
   runs its own loop of glutMainLoopEvent until l, then ends GLUT with
   vexiExit; session 3 ends with vexiExit at once, and the program with
   it. A session starts with the ids that the same calls gave in the one
   before, so the toolkit refuses none of its sliders only if it forgot
   what went in that one.

   Keys, over main:
     v  vexiDestroyWindow(panel), then inPanel's fraction at once
     g  GLUT's own glutDestroyWindow(top), then top's fraction at once and
        100 ms later, when GLUT has destroyed it
     l  leave the session

   Each session prints the ids of its windows; every reshape, slider
   event, key, destruction, fraction and the end of each session prints
   one line. */

#include <GL/freeglut.h>

#include <stdio.h>
#include <string.h>

#include "by-name.h"

#ifdef __cplusplus
extern "C" {
#endif
void vexiDestroyWindow(int window);
void vexiMainLoop(void);
void vexiExit(void);
#ifdef __cplusplus
}
#endif

static int session = 0;
static int running = 0;  // session 2's own loop goes on while set
static int top = 0;      // GLUT ids of the session's windows
static int panel = 0;
static int inPanel = 0;

static void later(int value)
{
    (void)value;
    printf("We got a \"later%d(top %f)\" event\n", session, fractionOf(top));
}

static void keyboard(unsigned char key, int x, int y)
{
    printf("We got a \"keyboard%d(%c, %d, %d)\" event\n", session, key, x, y);
    if (key == 'v') {
        vexiDestroyWindow(panel);
        printf("We got a \"destroyed%d(panel, inPanel %f)\" event\n", session,
               fractionOf(inPanel));
    } else if (key == 'g') {
        glutDestroyWindow(top);
        printf("We got a \"destroyed%d(top, %f)\" event\n", session, fractionOf(top));
        glutTimerFunc(100, later, 0);
    } else if (key == 'l') {
        running = 0;
        glutLeaveMainLoop();
    }
}

int main(int argc, char **argv)
{
    /* Each line goes out whole and at once, into a pipe too: unbuffered,
       which every C runtime takes alike, and each printf is one write. */
    setvbuf(stdout, NULL, _IONBF, 0);

    for (session = 1; session <= 3; session++) {
        // glutInit takes arguments it knows out of the command line: each
        // session gets it whole.
        char *args[16];
        int count = argc < 16 ? argc : 16;
        memcpy(args, argv, count * sizeof *args);
        glutInit(&count, args);
        glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
        glutInitDisplayMode(GLUT_DOUBLE);
        glutInitWindowSize(500, 400);
        glutInitWindowPosition(100, 150);
        int window = glutCreateWindow(argv[0]);
        makeSliders(window, &top, &panel, &inPanel);
        glutKeyboardFunc(keyboard);
        printf("We got a \"session%d(main %d, top %d, panel %d, inPanel %d)\" event\n",
               session, window, top, panel, inPanel);
        if (session == 1) {
            vexiMainLoop();
        } else if (session == 2) {
            for (running = 1; running;)
                glutMainLoopEvent();
            vexiExit();
        } else {
            vexiExit();
        }
        printf("We got a \"left(%d)\" event\n", session);
    }
    return 0;
}
