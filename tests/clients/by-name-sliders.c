/* The sliders' file of the by-name test client: the one file that
   includes the toolkit, with its implementation. It uses none of the
   toolkit's calls for destroying windows and ending GLUT's session
   (vexiDestroyWindow, vexiMainLoop, vexiExit), which by-name.c calls by
   name: they link from there alone. */

#define VEXI_IMPLEMENTATION
#include <vexi/vexi.h>

#include <stdio.h>

#include "by-name.h"

static void reshape(int width, int height)
{
    printf("We got a \"reshape(%d, %d)\" event\n", width, height);
    glViewport(0, 0, width, height);
    vexiReshape(width, height);
}

static void reshapePanel(int width, int height)
{
    glViewport(0, 0, width, height);
    vexiReshape(width, height);
}

static void display(void)
{
    glClear(GL_COLOR_BUFFER_BIT);
    glutSwapBuffers();
}

static void moved(double value) { printf("We got a \"slider(%f)\" event\n", value); }

void makeSliders(int window, int *top, int *panel, int *inPanel)
{
    glutSetWindow(window);
    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    *top = vexiHorizontalSlider(window, 10, 0, -10, 20, 0.25, moved);

    *panel = glutCreateSubWindow(window, 10, 100, 300, 150);
    glutDisplayFunc(display);
    glutReshapeFunc(reshapePanel);
    glClearColor(0.7f, 0.7f, 0.7f, 1.0f);
    *inPanel = vexiHorizontalSlider(*panel, 5, -6, -5, 20, 0.75, moved);
    glutSetWindow(window);
}

double fractionOf(int slider) { return vexiGetFraction(slider); }
