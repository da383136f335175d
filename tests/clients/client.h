/* What the test clients share: their lines on standard output, the plain
   window most of them draw, and the reshape callback of a window that
   prints its size and lays its sliders out. Each client is otherwise a
   whole GLUT program of its own, written as a program of the toolkit's
   users would be. */
#ifndef VEXI_TEST_CLIENT_H
#define VEXI_TEST_CLIENT_H

#include <vexi/vexi.h>

#include <stdio.h>

/* Each line goes out whole and at once, into a pipe too: unbuffered,
   which every C runtime takes alike (Microsoft's reads _IOLBF as full
   buffering), and each printf is still one write. Call first in main. */
inline void clientLines(void)
{
    setvbuf(stdout, NULL, _IONBF, 0);
}

// A window of the clear colour and nothing else.
inline void clientDisplay(void)
{
    glClear(GL_COLOR_BUFFER_BIT);
    glutSwapBuffers();
}

/* The reshape callback of a client's one window with sliders: prints
   "reshape(W, H)", keeps GLUT's default viewport and lays the sliders out. */
inline void clientReshape(int width, int height)
{
    printf("We got a \"reshape(%d, %d)\" event\n", width, height);
    glViewport(0, 0, width, height);
    vexiReshape(width, height);
}

#endif
