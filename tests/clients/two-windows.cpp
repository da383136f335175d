/* two-windows - a test client: two top-level windows of different sizes,
   each with sliders hugging its edges.

   "first", 500 x 400 at (50, 50), titled with the program path:
     bottom  horizontal, x 10, y -1, width -10, height 20, fraction 0.25:
             10 px in from both sides, flush with the bottom edge
     right   vertical, x -1, y 10, width 20, height -30, fraction 0.75:
             flush with the right edge, from 10 px below the top to 30 px
             above the bottom
   "second", 300 x 200 at (650, 50), titled with the path and " second":
     top     horizontal, x 0, y 0, width -1, height 24, fraction 0.5:
             along the top, ending 1 px short of the right edge
     left    vertical, x 0, y -1, width 16, height 150, fraction 0.2:
             flush with the left and the bottom edge

   Each window lays its sliders out from its own reshape callback. Every
   reshape and slider event prints one line naming its window or slider. */

#include "client.h"

#include <stdio.h>
#include <string.h>

static void reshapeFirst(int width, int height)
{
    printf("We got a \"reshape(first, %d, %d)\" event\n", width, height);
    glViewport(0, 0, width, height);
    vexiReshape(width, height);
}

static void reshapeSecond(int width, int height)
{
    printf("We got a \"reshape(second, %d, %d)\" event\n", width, height);
    glViewport(0, 0, width, height);
    vexiReshape(width, height);
}

static void bottom(double value) { printf("We got a \"bottom(%f)\" event\n", value); }
static void right(double value) { printf("We got a \"right(%f)\" event\n", value); }
static void top(double value) { printf("We got a \"top(%f)\" event\n", value); }
static void left(double value) { printf("We got a \"left(%f)\" event\n", value); }

int main(int argc, char **argv)
{
    clientLines();

    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE);

    glutInitWindowSize(500, 400);
    glutInitWindowPosition(50, 50);
    int first = glutCreateWindow(argv[0]);
    glutDisplayFunc(clientDisplay);
    glutReshapeFunc(reshapeFirst);
    vexiHorizontalSlider(first, 10, -1, -10, 20, 0.25, bottom);
    vexiVerticalSlider(first, -1, 10, 20, -30, 0.75, right);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);

    char title[4096];
    snprintf(title, sizeof title, "%s second", argv[0]);
    glutInitWindowSize(300, 200);
    glutInitWindowPosition(650, 50);
    int second = glutCreateWindow(title);
    glutDisplayFunc(clientDisplay);
    glutReshapeFunc(reshapeSecond);
    vexiHorizontalSlider(second, 0, 0, -1, 24, 0.5, top);
    vexiVerticalSlider(second, 0, -1, 16, 150, 0.2, left);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);

    glutMainLoop();
    return 0;
}
