/* keys - a test client: keys typed over sliders reach the program.

   A 500 x 400 window with a horizontal slider along its top edge (x 10,
   y 0, width -10, height 20) and a vertical one along its right edge
   (x -1, y 30, width 20, height -10). All four keyboard callbacks are
   registered through vexiKeyboardFuncs; each prints one line with the key
   (a character, or GLUT's number of a special key) and the pointer's x, y
   in the window's pixels. Slider and reshape events print one line each. */

#include "client.h"

#include <stdio.h>

static void keyboard(unsigned char key, int x, int y)
{
    printf("We got a \"keyboard(%c, %d, %d)\" event\n", key, x, y);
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

static void top(double value) { printf("We got a \"top(%f)\" event\n", value); }
static void side(double value) { printf("We got a \"side(%f)\" event\n", value); }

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
    vexiHorizontalSlider(window, 10, 0, -10, 20, 0.0, top);
    vexiVerticalSlider(window, -1, 30, 20, -10, 0.0, side);

    glutMainLoop();
    return 0;
}
