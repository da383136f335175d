/* Second file of the two-file program: it makes the sliders and moves
   one from a key, with every function of the toolkit but vexiReshape,
   which window.c calls, and the GLUT calls the header stands in for. */
#include <vexi/vexi.h>

#include "two-files.h"

static int horizontal = 0;  // GLUT id of the horizontal slider

static void moved(double fraction)
{
    char label[16];
    snprintf(label, sizeof label, "%.2f", fraction);
    vexiSetLabel(horizontal, label);
    printf("%f\n", fraction);
    glutPostRedisplay();
}

// Told when the user takes hold of the horizontal slider and lets go.
static void pressed(double fraction)
{
    printf("pressed %f\n", fraction);
}

static void released(double fraction)
{
    printf("released %f\n", fraction);
}

static void keyboard(unsigned char key, int x, int y)
{
    (void)x;
    (void)y;
    if (key == 's')
        vexiSetSteps(horizontal, vexiGetFraction(horizontal) < 0.5 ? 4 : 0);
    if (key == 'o')
        vexiSetEnabled(horizontal, 0);
    if (key == '+')
        vexiSetFraction(horizontal, vexiGetFraction(horizontal) + 0.1);
    if (key == 'x')
        vexiDestroyWindow(horizontal);
    if (key == 'd')
        glutDestroyWindow(horizontal);  // vexiDestroyWindow, by the header
    if (key == 'r')
        vexiMainLoop();
    if (key == 'q')
        vexiExit();
    if (key == 'e')
        glutExit();  // vexiExit, by the header
}

int addSliders(int window)
{
    horizontal = vexiHorizontalSlider(window, 10, -1, -30, 20, 0.25, moved);
    vexiVerticalSlider(window, -1, 10, 20, -30, 0.75, moved);
    vexiKeyboardFuncs(window, keyboard, NULL, NULL, NULL);
    vexiSliderKeys(horizontal, 1);
    vexiIgnoreKeyRepeat(1);
    glutIgnoreKeyRepeat(0);  // vexiIgnoreKeyRepeat, by the header
    vexiSetLabel(horizontal, "0.25");
    vexiHoldFuncs(horizontal, pressed, released);
    return horizontal;
}
