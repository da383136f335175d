/* First file of the two-file program: the window, its reshape callback
   laying out the sliders that sliders.c made. Valid C and C++ alike, with
   no cast, so that it compiles in every standard of the matrix. Built and
   linked, never run. */
#include <vexi/vexi.h>

#include "two-files.h"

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
    printf("horizontal slider %d\n", addSliders(window));
    glutMainLoop();
    return 0;
}
