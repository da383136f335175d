/* two-files - a test client in C whose sliders are made in one file
   (two-files-sliders.c) and laid out from this one, which holds the
   toolkit's one implementation (VEXI_IMPLEMENTATION).

   A 400 x 300 window, white, with a horizontal slider along the bottom
   edge (x 10, y -1, width -40, height 20, fraction 0.3) and a vertical one
   near the right edge (x -11, y 10, width 20, height -40, fraction 0.6);
   both follow every resize, through the reshape callback here.

   Keys (also over a slider): p prints both fractions as the toolkit has
   them. Every reshape, slider event and p prints one line. */

#define VEXI_IMPLEMENTATION
#include <vexi/vexi.h>

#include <stdio.h>

#include "two-files.h"

static void display(void)
{
    glClear(GL_COLOR_BUFFER_BIT);
    glutSwapBuffers();
}

static void reshape(int width, int height)
{
    printf("We got a \"reshape(%d, %d)\" event\n", width, height);
    glViewport(0, 0, width, height);
    vexiReshape(width, height);
}

int main(int argc, char **argv)
{
    /* Each line goes out whole and at once, into a pipe too: unbuffered,
       which every C runtime takes alike (Microsoft's reads _IOLBF as full
       buffering), and each printf is still one write. */
    setvbuf(stdout, NULL, _IONBF, 0);

    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE);
    glutInitWindowSize(400, 300);
    glutInitWindowPosition(100, 150);
    int window = glutCreateWindow(argv[0]);
    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    makeSliders(window);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);

    glutMainLoop();
    return 0;
}
