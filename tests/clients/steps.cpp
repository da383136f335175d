/* steps - a test client: a stepped slider, a disabled one, holds.

   A 500 x 400 window with, at (x, y) w x h px:
     a  (10, 10)  300 x 20  horizontal, 10 steps, at 0
     b  (10, 40)  300 x 20  horizontal, disabled, at 0.5
     c  (400, 10)  20 x 260 vertical, 4 steps, at 0
     d  (10, 70)   60 x 20  horizontal, 20 steps: less travel than
                            steps, too short for them, at 0
   a, b and c take their keys (vexiSliderKeys); a, b and c tell their
   holds (vexiHoldFuncs). All four keyboard callbacks are registered
   through vexiKeyboardFuncs; each prints one line with the key (a
   character, or GLUT's number of a special key) and the pointer's x, y
   in the window's pixels.

   Keys: e enables b, or disables it again, and prints "b(enabled)" or
   "b(disabled)"; x does the same for a; s takes a's steps away, or
   gives them back, and prints "a(steps 0)" or "a(steps 10)". Every
   slider event and the reshape print one line each: "a(0.100000)",
   "a pressed(0.000000)", "a released(0.100000)". */

#include "client.h"

#include <stdio.h>

// The sliders a to d, in order of creation.
static int sliders[4];
static const char *const names[4] = {"a", "b", "c", "d"};
static int aOn = 1, bOn = 0, aSteps = 10;

static void keyboard(unsigned char key, int x, int y)
{
    printf("We got a \"keyboard(%c, %d, %d)\" event\n", key, x, y);
    if (key == 'e') {
        bOn = !bOn;
        vexiSetEnabled(sliders[1], bOn);
        printf("We got a \"b(%s)\" event\n", bOn ? "enabled" : "disabled");
    } else if (key == 'x') {
        aOn = !aOn;
        vexiSetEnabled(sliders[0], aOn);
        printf("We got a \"a(%s)\" event\n", aOn ? "enabled" : "disabled");
    } else if (key == 's') {
        aSteps = aSteps ? 0 : 10;
        vexiSetSteps(sliders[0], aSteps);
        printf("We got a \"a(steps %d)\" event\n", aSteps);
    }
}

static void keyboardUp(unsigned char key, int x, int y)
{
    printf("We got a \"keyboardUp(%c, %d, %d)\" event\n", key, x, y);
}

static void special(int key, int x, int y)
{
    printf("We got a \"special(%d, %d, %d)\" event\n", key, x, y);
}

static void specialUp(int key, int x, int y)
{
    printf("We got a \"specialUp(%d, %d, %d)\" event\n", key, x, y);
}

static void tell(int i, const char *what, double value)
{
    printf("We got a \"%s%s(%f)\" event\n", names[i], what, value);
}

static void a(double value) { tell(0, "", value); }
static void b(double value) { tell(1, "", value); }
static void c(double value) { tell(2, "", value); }
static void d(double value) { tell(3, "", value); }
static void aPressed(double value) { tell(0, " pressed", value); }
static void aReleased(double value) { tell(0, " released", value); }
static void bPressed(double value) { tell(1, " pressed", value); }
static void bReleased(double value) { tell(1, " released", value); }
static void cPressed(double value) { tell(2, " pressed", value); }
static void cReleased(double value) { tell(2, " released", value); }

int main(int argc, char **argv)
{
    clientLines();

    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE);
    glutInitWindowSize(500, 400);
    glutInitWindowPosition(100, 150);
    int window = glutCreateWindow(argv[0]);
    glutDisplayFunc(clientDisplay);
    glutReshapeFunc(clientReshape);
    vexiKeyboardFuncs(window, keyboard, special, keyboardUp, specialUp);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    sliders[0] = vexiHorizontalSlider(window, 10, 10, 300, 20, 0.0, a);
    sliders[1] = vexiHorizontalSlider(window, 10, 40, 300, 20, 0.5, b);
    sliders[2] = vexiVerticalSlider(window, 400, 10, 20, 260, 0.0, c);
    sliders[3] = vexiHorizontalSlider(window, 10, 70, 60, 20, 0.0, d);
    vexiSetSteps(sliders[0], 10);
    vexiSetEnabled(sliders[1], 0);
    vexiSetSteps(sliders[2], 4);
    vexiSetSteps(sliders[3], 20);
    for (int i = 0; i < 3; i++)
        vexiSliderKeys(sliders[i], 1);
    vexiHoldFuncs(sliders[0], aPressed, aReleased);
    vexiHoldFuncs(sliders[1], bPressed, bReleased);
    vexiHoldFuncs(sliders[2], cPressed, cReleased);

    glutMainLoop();
    return 0;
}
