/* vertical - a test client: one vertical slider with negative geometry.

   A 500 x 520 window with one vertical slider along its right edge:
   x -1 (flush with the right edge), y 30, width 20, height -10 (ending
   10 px above the bottom edge), starting at fraction 0.5. In the default
   window the slider covers columns 480 to 499 and rows 30 to 509, and its
   length is 480 px; it follows every resize of the window.

   The scene shows the fraction the program last heard of: a blue bar on
   white in the bottom-left corner, 100 px wide and (int)(400 x fraction)
   px high. It is drawn only when the top-level window is redisplayed.

   Every reshape and slider event prints one line on standard output. */

#include "client.h"

#include <stdio.h>

static int windowWidth = 0;       // px, as last reported to reshape
static int windowHeight = 0;
static double sliderValue = 0.5;  // fraction last reported by the slider

static void display(void)
{
    glViewport(0, 0, windowWidth, windowHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, windowWidth, 0, windowHeight);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Integer corners inside their pixel: the bar covers rows 0 to top - 1.
    glTranslatef(0.375f, 0.375f, 0.0f);

    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(0.0f, 0.0f, 1.0f);
    int top = (int)(400.0 * sliderValue);
    glRectf(0.0f, 0.0f, 100.0f, (float)top);
    glutSwapBuffers();
}

static void reshape(int width, int height)
{
    windowWidth = width;
    windowHeight = height;
    printf("We got a \"reshape(%d, %d)\" event\n", width, height);
    vexiReshape(width, height);
}

static void vertical(double value)
{
    sliderValue = value;
    printf("We got a \"vertical(%f)\" event\n", value);
    glutPostRedisplay();
}

int main(int argc, char **argv)
{
    clientLines();

    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE);
    glutInitWindowSize(500, 520);
    glutInitWindowPosition(100, 150);
    int window = glutCreateWindow(argv[0]);

    glutDisplayFunc(display);
    glutReshapeFunc(reshape);

    // Returns with the parent current, for its GL state.
    vexiVerticalSlider(window, -1, 30, 20, -10, 0.5, vertical);

    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);

    glutMainLoop();
    return 0;
}
