/* two-sliders.cpp - two vexi sliders anchored to the window's far edges.

   What it shows:
   - the toolkit in a C++17 program: the header is included plainly, as
     from any number of files (two-sliders.c is the same program in C);
   - a horizontal slider along the bottom edge and a vertical one along
     the right edge, placed with negative geometry so that they stay there
     when the window is resized; a dark square in the rest of the window
     sits at the two fractions, left to right and bottom to top;
   - the program's own keys moving a knob (vexiSetFraction) and reading it
     back (vexiGetFraction);
   - vexiKeyboardFuncs, so that the keys work with the pointer over a
     slider too;
   - each slider showing its fraction in a label (vexiSetLabel), "x 0.25"
     along the horizontal one, "y 0.75" down the vertical one;
   - the sliders' own keys (vexiSliderKeys), with the pointer over one;
   - a slider resting on whole steps (vexiSetSteps): s gives the
     horizontal one 10, its knob on the tenths, or lets it move freely
     again;
   - a disabled slider (vexiSetEnabled): d disables the vertical one,
     drawn faded and taking no input, or enables it again;
   - word of when the user takes hold of a slider and lets go
     (vexiHoldFuncs): the square is drawn lighter while either is held.

   Keys (anywhere in the window, sliders included):
     +   the horizontal knob a tenth of its travel to the right
     -   the horizontal knob a tenth of its travel to the left
     r   both knobs back to where they started, 0.25 and 0.75 (or the
         stops nearest)
     s   the horizontal slider on tenths, or free again
     d   the vertical slider disabled, or enabled again
   Keys with the pointer over a slider, which moves:
     Right, Up          one pixel toward 1 (one step, with steps)
     Left, Down         one pixel toward 0
     Page Up, Page Down one page (as a trough press) toward 1 and 0
     Home, End          to 0 and to 1
   Mouse, on a slider, any button: drag the knob, press the trough to page
   (held: auto-repeat), wheel to step; hover lights the knob.

   Standard output has a line for each slider's fraction, "horizontal
   0.250000" or "vertical 0.750000": both at the start and one every time
   a knob moves, with the fraction update gives after the mouse and the
   sliders' keys, and the one read back from the toolkit after the
   program's keys; s and d print "horizontal steps 10" or "horizontal
   steps 0" and "vertical disabled" or "vertical enabled". Build:
     c++ -std=c++17 two-sliders.cpp $(pkg-config --cflags --libs vexi) */

#include <vexi/vexi.h>

#include <stdio.h>

// Where the knobs start, and where r puts them back.
#define HORIZONTAL_START 0.25
#define VERTICAL_START 0.75

// State shared by the callbacks; display reads it, the others write it.
static int horizontalSlider = 0;  // GLUT ids of the sliders
static int verticalSlider = 0;
static double horizontalValue = HORIZONTAL_START;  // fraction, 0 left, 1 right
static double verticalValue = VERTICAL_START;      // fraction, 0 bottom, 1 top
static int horizontalSteps = 0;                    // 0: free, or 10
static int verticalOn = 1;                         // 0: disabled
static int held = 0;                               // 1: a slider is held

static void display(void)
{
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, 1.0, 0.0, 1.0, -1.0, 1.0);  // the window as a unit square
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (held)
        glColor3f(0.45f, 0.45f, 0.75f);
    else
        glColor3f(0.2f, 0.2f, 0.4f);
    glRectd(horizontalValue - 0.05, verticalValue - 0.05,
            horizontalValue + 0.05, verticalValue + 0.05);
    glutSwapBuffers();
}

static void reshape(int width, int height)
{
    glViewport(0, 0, width, height);
    vexiReshape(width, height);
}

/* Prints a slider's fraction and shows it in the slider: its axis, x or
   y, and the fraction to two places. */
static void show(int slider, const char *name, char axis, double value)
{
    char label[16];
    printf("%s %f\n", name, value);
    snprintf(label, sizeof label, "%c %.2f", axis, value);
    vexiSetLabel(slider, label);
}

// The toolkit calls these with this window current, so they may redraw it.
static void horizontal(double value)
{
    horizontalValue = value;
    show(horizontalSlider, "horizontal", 'x', value);
    glutPostRedisplay();
}

static void vertical(double value)
{
    verticalValue = value;
    show(verticalSlider, "vertical", 'y', value);
    glutPostRedisplay();
}

/* A slider taken hold of and let go, with this window current; one at a
   time is held. */
static void pressed(double value)
{
    (void)value;
    held = 1;
    glutPostRedisplay();
}

static void released(double value)
{
    (void)value;
    held = 0;
    glutPostRedisplay();
}

// Shows the knob's fraction as the toolkit has it, and returns it.
static double report(int slider, const char *name, char axis)
{
    double value = vexiGetFraction(slider);
    show(slider, name, axis, value);
    return value;
}

/* Moves a knob; the toolkit clamps the fraction to [0, 1]. Setting calls
   no update, so the line and the label are made here. */
static double set(int slider, double fraction, const char *name, char axis)
{
    vexiSetFraction(slider, fraction);
    return report(slider, name, axis);
}

// With this window current, also for keys typed over a slider.
static void keyboard(unsigned char key, int x, int y)
{
    (void)x;
    (void)y;
    switch (key) {
    case '+':
    case '-':
        horizontalValue = set(horizontalSlider,
                              vexiGetFraction(horizontalSlider) +
                                  (key == '+' ? 0.1 : -0.1),
                              "horizontal", 'x');
        break;
    case 'r':
        horizontalValue = set(horizontalSlider, HORIZONTAL_START, "horizontal",
                              'x');
        verticalValue = set(verticalSlider, VERTICAL_START, "vertical", 'y');
        break;
    case 's':
        // On tenths the knob goes to the nearest one, read back.
        horizontalSteps = horizontalSteps ? 0 : 10;
        vexiSetSteps(horizontalSlider, horizontalSteps);
        printf("horizontal steps %d\n", horizontalSteps);
        horizontalValue = report(horizontalSlider, "horizontal", 'x');
        break;
    case 'd':
        verticalOn = !verticalOn;
        vexiSetEnabled(verticalSlider, verticalOn);
        printf("vertical %s\n", verticalOn ? "enabled" : "disabled");
        break;
    default:
        return;
    }
    glutPostRedisplay();
}

int main(int argc, char **argv)
{
    /* Each line at once, into a pipe too: unbuffered, as every C runtime
       takes it (Microsoft's reads _IOLBF as full buffering). */
    setvbuf(stdout, NULL, _IONBF, 0);
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE);
    glutInitWindowSize(400, 300);
    int window = glutCreateWindow(argv[0]);
    glutDisplayFunc(display);
    glutReshapeFunc(reshape);

    /* Bottom edge (y -1: flush), from x 10 to 30 px short of the right
       edge; right edge (x -1: flush), from y 10 to 30 px short of the
       bottom. Creation returns with the window current again. */
    horizontalSlider = vexiHorizontalSlider(window, 10, -1, -30, 20,
                                            HORIZONTAL_START, horizontal);
    verticalSlider = vexiVerticalSlider(window, -1, 10, 20, -30, VERTICAL_START,
                                        vertical);
    vexiKeyboardFuncs(window, keyboard, NULL, NULL, NULL);
    vexiSliderKeys(horizontalSlider, 1);
    vexiSliderKeys(verticalSlider, 1);
    vexiHoldFuncs(horizontalSlider, pressed, released);
    vexiHoldFuncs(verticalSlider, pressed, released);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    report(horizontalSlider, "horizontal", 'x');
    report(verticalSlider, "vertical", 'y');

    glutMainLoop();
    return 0;
}
