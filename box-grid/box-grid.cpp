/* box-grid - five wire boxes whose depth and turn three sliders set.

   Green wire boxes on white, in perspective, at the corners and the centre
   of a 5 x 5 grid of cells 2 units apart, 10 units in front of the eye.
   Each box has a 1 x 1 front face in the grid's plane and reaches away
   from the eye.

   Sliders, stacked along the top edge:
     first   depth of the boxes, 0 to 2000 units; the far plane follows
     second  turn of each box about the vertical axis, +90 to -90 degrees
     third   turn of each box about the horizontal axis, +90 to -90 degrees

   Keys:   none.
   Mouse:  on a slider, any button: drag the knob, press the trough to page
           (held: auto-repeat), wheel to step; hover lights the knob.

   Every reshape and slider event prints one line on standard output. */

#include <vexi/vexi.h>

#include <stdio.h>

// State shared by the callbacks; display reads it, the others write it.
static int windowWidth = 0;  // px, as last reported to reshape
static int windowHeight = 0;
static double slider1Value = 0.5;  // depth: 2000 x value units
static double slider2Value = 0.5;  // turn about Y: (0.5 - value) x 180 deg
static double slider3Value = 0.5;  // turn about X: (0.5 - value) x 180 deg

// One box, its front face centred on the current origin.
static void model(void)
{
    glPushMatrix();
    glRotatef((float)((0.5 - slider2Value) * 180.0), 0.0f, 1.0f, 0.0f);
    glRotatef((float)((0.5 - slider3Value) * 180.0), 1.0f, 0.0f, 0.0f);
    glScalef(1.0f, 1.0f, (float)(2000.0 * slider1Value));
    glTranslatef(0.0f, 0.0f, -0.5f);
    glutWireCube(1.0);
    glPopMatrix();
}

static void display(void)
{
    /* One slider's height is left out, not three: the lower two sliders
       cover the top 40 px of a square 500 x 500 viewport. */
    glViewport(0, 0, windowWidth, windowHeight - 20);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-5.0, 5.0, -5.0, 5.0, 9.0, 2000.0 * slider1Value + 11.0);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(0.0f, 1.0f, 0.0f);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, -10.0f);
    glTranslatef(-4.0f, 4.0f, 0.0f);  // origin of cell (0, 0), top left
    for (int i = 0; i < 5; i++) {
        glPushMatrix();
        for (int j = 0; j < 5; j++) {
            bool corner = (i == 0 || i == 4) && (j == 0 || j == 4);
            if (corner || (i == 2 && j == 2))
                model();
            glTranslatef(2.0f, 0.0f, 0.0f);
        }
        glPopMatrix();
        glTranslatef(0.0f, -2.0f, 0.0f);
    }
    glutSwapBuffers();
}

static void reshape(int width, int height)
{
    windowWidth = width;
    windowHeight = height;
    printf("We got a \"reshape(%d, %d)\" event\n", width, height);
    vexiReshape(width, height);
}

static void slider1(double value)
{
    slider1Value = value;
    printf("We got a \"slider1(%f)\" event\n", value);
    glutPostRedisplay();
}

static void slider2(double value)
{
    slider2Value = value;
    printf("We got a \"slider2(%f)\" event\n", value);
    glutPostRedisplay();
}

static void slider3(double value)
{
    slider3Value = value;
    printf("We got a \"slider3(%f)\" event\n", value);
    glutPostRedisplay();
}

int main(int argc, char **argv)
{
    /* Each line goes out whole and at once, into a pipe too: unbuffered,
       which every C runtime takes alike (Microsoft's reads _IOLBF as full
       buffering), and each printf is still one write. */
    setvbuf(stdout, NULL, _IONBF, 0);

    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE);
    glutInitWindowSize(500, 520);
    glutInitWindowPosition(100, 150);
    int window = glutCreateWindow(argv[0]);

    glutDisplayFunc(display);
    glutReshapeFunc(reshape);

    // Each returns with the parent current, for the GL state below.
    vexiHorizontalSlider(window, 10, 0, -10, 20, 0.5, slider1);
    vexiHorizontalSlider(window, 10, 20, -10, 20, 0.5, slider2);
    vexiHorizontalSlider(window, 10, 40, -10, 20, 0.5, slider3);

    glClearColor(1.0f, 1.0f, 1.0f, 0.0f);
    glLineWidth(1.0f);

    glutMainLoop();
    return 0;
}
