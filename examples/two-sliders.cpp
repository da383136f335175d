/* two-sliders - two vexi sliders anchored to the window's far edges.

   A horizontal slider along the bottom edge and a vertical one along the
   right edge, both placed with negative geometry so that they stay there
   when the window is resized. A dark square in the rest of the window
   sits at the two fractions: left to right, bottom to top.

   Keys:   none.
   Mouse:  on a slider, any button: drag the knob, press the trough to page
           (held: auto-repeat), wheel to step; hover lights the knob.

   Every slider event prints the slider's fraction on standard output. */

#include <vexi/vexi.h>

#include <stdio.h>

// State shared by the callbacks; display reads it, the others write it.
static double horizontalValue = 0.25;  // fraction, 0 left, 1 right
static double verticalValue = 0.75;    // fraction, 0 bottom, 1 top

static void display(void)
{
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, 1.0, 0.0, 1.0, -1.0, 1.0);  // the window as a unit square
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3f(0.2f, 0.2f, 0.4f);
    glRectd(horizontalValue - 0.05, verticalValue - 0.05,
            horizontalValue + 0.05, verticalValue + 0.05);
    glutSwapBuffers();
}

static void reshape(int width, int height)
{
    // First, while this window is current; vexiReshape leaves a slider's.
    glViewport(0, 0, width, height);
    vexiReshape(width, height);
}

// The toolkit calls these with this window current, so they may redraw it.
static void horizontal(double value)
{
    horizontalValue = value;
    printf("horizontal %f\n", value);
    glutPostRedisplay();
}

static void vertical(double value)
{
    verticalValue = value;
    printf("vertical %f\n", value);
    glutPostRedisplay();
}

int main(int argc, char **argv)
{
    setvbuf(stdout, NULL, _IOLBF, 0);
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE);
    glutInitWindowSize(400, 300);
    int window = glutCreateWindow(argv[0]);
    glutDisplayFunc(display);
    glutReshapeFunc(reshape);

    /* Bottom edge (y -1: flush), from x 10 to 30 px short of the right
       edge; right edge (x -1: flush), from y 10 to 30 px short of the
       bottom. A negative size along the axis returns with the window
       current again, ready for its own GL state. */
    vexiHorizontalSlider(window, 10, -1, -30, 20, horizontalValue, horizontal);
    vexiVerticalSlider(window, -1, 10, 20, -30, verticalValue, vertical);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);

    glutMainLoop();
    return 0;
}
