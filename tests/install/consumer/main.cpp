/* A client of the installed toolkit: a window with one slider of each kind.
   second.cpp includes the header as well, so the two objects must link
   into one program. */

#include <vexi/vexi.h>

int addVerticalSlider(int window);  // second.cpp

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
    vexiHorizontalSlider(window, 10, 0, -10, 20, 0.5, moved);
    addVerticalSlider(window);
    glutMainLoop();
    return 0;
}
