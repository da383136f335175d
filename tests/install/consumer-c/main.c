/* A C client of the installed toolkit: a window with one slider of each
   kind. This file holds the toolkit's implementation; second.c includes
   the header for its declarations, and the two link into one program. */

#define VEXI_IMPLEMENTATION
#include <vexi/vexi.h>

int addVerticalSlider(int window);  // second.c

static void moved(double value)
{
    printf("%f\n", value);
    glutPostRedisplay();
}

static void display(void)
{
    glClear(GL_COLOR_BUFFER_BIT);
    glutSwapBuffers();
}

static void reshape(int width, int height)
{
    glViewport(0, 0, width, height);
    vexiReshape(width, height);
}

int main(int argc, char **argv)
{
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE);
    int window = glutCreateWindow(argv[0]);
    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    int slider = vexiHorizontalSlider(window, 10, 0, -10, 20, 0.5, moved);
    vexiSetFraction(slider, 0.25);
    printf("%f\n", vexiGetFraction(slider));
    addVerticalSlider(window);
    glutMainLoop();
    return 0;
}
