/* The second file of the two-files test client: its sliders and its key,
   with the toolkit's declarations only. */

#include <vexi/vexi.h>

#include <stdio.h>

#include "two-files.h"

static int horizontalSlider = 0;  // GLUT ids of the sliders
static int verticalSlider = 0;

static void horizontal(double value)
{
    printf("We got a \"horizontal(%f)\" event\n", value);
}

static void vertical(double value)
{
    printf("We got a \"vertical(%f)\" event\n", value);
}

static void keyboard(unsigned char key, int x, int y)
{
    (void)x;
    (void)y;
    if (key == 'p')
        printf("We got a \"fractions(%f, %f)\" event\n",
               vexiGetFraction(horizontalSlider), vexiGetFraction(verticalSlider));
}

void makeSliders(int window)
{
    horizontalSlider = vexiHorizontalSlider(window, 10, -1, -40, 20, 0.3, horizontal);
    verticalSlider = vexiVerticalSlider(window, -11, 10, 20, -40, 0.6, vertical);
    vexiKeyboardFuncs(window, keyboard, NULL, NULL, NULL);
}
