/* held - a test client: keys held as a game holds them, over the scene
   and over a slider that takes its keys.

   A 500 x 400 window with a horizontal slider along its top edge (x 10,
   y 0, width -10, height 20) that takes its own keys (vexiSliderKeys).
   All four keyboard callbacks are registered through vexiKeyboardFuncs;
   each prints one line with the key (a character, or GLUT's number of a
   special key). The slider's update and the reshape print one line each.

   Key repeat: with "-ignore-before" glutIgnoreKeyRepeat(1) is called for
   the window before the slider is made, with "-ignore-after" after it;
   without either the window repeats keys (GLUT's default). The key "i"
   ignores repeats from then on and "n" repeats again, as a game's menu
   might switch them. */

#include "client.h"

#include <stdio.h>
#include <string.h>

static void keyboard(unsigned char key, int x, int y)
{
    (void)x;
    (void)y;
    printf("We got a \"keyboard(%c)\" event\n", key);
    if (key == 'i' || key == 'n')
        glutIgnoreKeyRepeat(key == 'i');
}

static void keyboardUp(unsigned char key, int x, int y)
{
    (void)x;
    (void)y;
    printf("We got a \"keyboardUp(%c)\" event\n", key);
}

static void special(int key, int x, int y)
{
    (void)x;
    (void)y;
    printf("We got a \"special(%d)\" event\n", key);
}

static void specialUp(int key, int x, int y)
{
    (void)x;
    (void)y;
    printf("We got a \"specialUp(%d)\" event\n", key);
}

static void top(double value) { printf("We got a \"top(%f)\" event\n", value); }

int main(int argc, char **argv)
{
    clientLines();

    glutInit(&argc, argv);
    int before = argc > 1 && strcmp(argv[1], "-ignore-before") == 0;
    int after = argc > 1 && strcmp(argv[1], "-ignore-after") == 0;
    glutInitDisplayMode(GLUT_DOUBLE);
    glutInitWindowSize(500, 400);
    glutInitWindowPosition(100, 150);
    int window = glutCreateWindow(argv[0]);
    glutDisplayFunc(clientDisplay);
    glutReshapeFunc(clientReshape);
    if (before)
        glutIgnoreKeyRepeat(1);
    vexiKeyboardFuncs(window, keyboard, special, keyboardUp, specialUp);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    int slider = vexiHorizontalSlider(window, 10, 0, -10, 20, 0.5, top);
    vexiSliderKeys(slider, 1);
    if (after)
        glutIgnoreKeyRepeat(1);

    glutMainLoop();
    return 0;
}
