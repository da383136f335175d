/* cube-near - how the near clipping plane shapes a perspective picture.

   A blue wire cube of edge 2 on white, below one slider along the top
   edge. The slider pushes the cube away from the eye, its centre from 3
   to 53 units; the far plane stays 1 unit behind its back face. The view
   volume is 4 x 4 units at the near plane, and where that plane lies is
   the one thing the three builds of this file change:

     cube-near-fixed     NEAR_RULE_FIXED     near = 1: the cube recedes
     cube-near-tracking  NEAR_RULE_TRACKING  near = 1 in front of the cube:
                                             it looks ever more parallel
     cube-near-halfway   NEAR_RULE_HALFWAY   near halfway to the front face:
                                             the front face keeps its size

   Keys:   o, O  parallel projection
           p, P  perspective projection (the start)
           any other key only prints its line
           (keys act alike over the scene and over the slider)
   Mouse:  on the slider, any button: drag the knob, press the trough to
           page (held: auto-repeat), wheel to step; hover lights the knob.

   Every reshape, slider and key event prints one line on standard output. */

#include <vexi/vexi.h>

#include <stdio.h>

// The diagnostic stays on one line, as the compiler prints it.
// clang-format off
#if defined(NEAR_RULE_FIXED) + defined(NEAR_RULE_TRACKING) + \
        defined(NEAR_RULE_HALFWAY) != 1
#error "cube-near: define exactly one of NEAR_RULE_FIXED, NEAR_RULE_TRACKING, NEAR_RULE_HALFWAY"
#endif
// clang-format on

// State shared by the callbacks; display reads it, the others write it.
static int windowWidth = 0;  // px, as last reported to reshape
static int windowHeight = 0;
static int viewChoice = 1;        // 0 parallel (glOrtho), otherwise perspective
static double sliderValue = 0.0;  // slider fraction, [0, 1]

// Distance of the near plane from the eye, for a cube centred at centre.
static double nearPlane(double centre)
{
#if defined(NEAR_RULE_FIXED)
    (void)centre;
    return 1.0;
#elif defined(NEAR_RULE_TRACKING)
    return centre - 2.0;
#else
    return (centre - 1.0) * 0.5;
#endif
}

static void display(void)
{
    double centerOfCube = 50.0 * sliderValue + 3.0;

    glClear(GL_COLOR_BUFFER_BIT);
    // Below the 20 px slider strip.
    glViewport(0, 0, windowWidth, windowHeight - 20);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    double left = -2.0, right = 2.0, bottom = -2.0, top = 2.0;
    double zNear = nearPlane(centerOfCube);
    double zFar = centerOfCube + 2.0;
    if (viewChoice == 0)
        glOrtho(left, right, bottom, top, zNear, zFar);
    else
        glFrustum(left, right, bottom, top, zNear, zFar);

    glColor3f(0.0f, 0.0f, 1.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(0.0, 0.0, -centerOfCube);
    glutWireCube(2.0);
    glutSwapBuffers();
}

static void reshape(int width, int height)
{
    windowWidth = width;
    windowHeight = height;
    printf("We got a \"reshape(%d, %d)\" event\n", width, height);
    vexiReshape(width, height);
}

static void slider(double value)
{
    sliderValue = value;
    printf("We got a \"slider(%f)\" event\n", value);
    glutPostRedisplay();
}

static void keyboard(unsigned char key, int x, int y)
{
    if (key == 'o' || key == 'O')
        viewChoice = 0;
    else if (key == 'p' || key == 'P')
        viewChoice = 1;
    printf("We got a \"keyboard(%c, %d, %d)\" event\n", key, x, y);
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
    // Also for keys typed with the pointer over the slider.
    vexiKeyboardFuncs(window, keyboard, NULL, NULL, NULL);

    // Returns with the parent current, for the GL state below.
    vexiHorizontalSlider(window, 10, 0, -10, 20, 0.0, slider);

    glShadeModel(GL_FLAT);
    glFrontFace(GL_CCW);
    glPolygonMode(GL_FRONT, GL_LINE);
    glPolygonMode(GL_BACK, GL_LINE);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);

    glutMainLoop();
    return 0;
}
