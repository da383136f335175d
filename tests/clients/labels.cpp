/* labels - a test client: sliders that take their own keys and show
   labels.

   A 500 x 400 window with, at (x, y) w x h px:
     a  (10, 10)  300 x 20  horizontal, label "near 13.50"
     b  (10, 40)   50 x 20  horizontal, the same label, too long for it
     c  (10, 70)  300 x 7   horizontal, the same label, one row of face
     d  (400, 10)  20 x 260 vertical, label "0.5"
     e  (440, 10)  20 x 60  vertical, label "abcdefgh", too long for it
     f  (10, 100) 300 x 20  horizontal, no label, its keys not taken
   each at fraction 0. a to e take their keys (vexiSliderKeys). All four
   keyboard callbacks are registered through vexiKeyboardFuncs; each
   prints one line with the key (a character, or GLUT's number of a
   special key) and the pointer's x, y in the window's pixels.

   Keys: l takes every label away, or gives them back; it prints
   "labels(off)" or "labels(on)". Every slider event and the reshape
   print one line each. */

#include "client.h"

#include <stdio.h>

static const char *const plane = "near 13.50";

// The sliders a to f, in order of creation.
static int sliders[6];
static const char *const names[6] = {"a", "b", "c", "d", "e", "f"};
static const char *const texts[6] = {plane, plane, plane, "0.5", "abcdefgh", NULL};
static int labelled = 1;

static void keyboard(unsigned char key, int x, int y)
{
    printf("We got a \"keyboard(%c, %d, %d)\" event\n", key, x, y);
    if (key != 'l')
        return;
    labelled = !labelled;
    for (int i = 0; i < 6; i++)
        vexiSetLabel(sliders[i], labelled ? texts[i] : NULL);
    printf("We got a \"labels(%s)\" event\n", labelled ? "on" : "off");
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

static void tell(int i, double value)
{
    printf("We got a \"%s(%f)\" event\n", names[i], value);
}

static void a(double value) { tell(0, value); }
static void b(double value) { tell(1, value); }
static void c(double value) { tell(2, value); }
static void d(double value) { tell(3, value); }
static void e(double value) { tell(4, value); }
static void f(double value) { tell(5, value); }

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
    sliders[1] = vexiHorizontalSlider(window, 10, 40, 50, 20, 0.0, b);
    sliders[2] = vexiHorizontalSlider(window, 10, 70, 300, 7, 0.0, c);
    sliders[3] = vexiVerticalSlider(window, 400, 10, 20, 260, 0.0, d);
    sliders[4] = vexiVerticalSlider(window, 440, 10, 20, 60, 0.0, e);
    sliders[5] = vexiHorizontalSlider(window, 10, 100, 300, 20, 0.0, f);
    for (int i = 0; i < 6; i++) {
        vexiSetLabel(sliders[i], texts[i]);
        vexiSliderKeys(sliders[i], i < 5);
    }

    glutMainLoop();
    return 0;
}
