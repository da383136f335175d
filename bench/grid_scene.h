/* grid_scene.h - box-grid's scene, for the benchmark's floor with three
   strips, so that it draws the picture box-grid draws.

   Five green wire boxes at the corners and the centre of a 5 x 5 grid
   of cells 2 units apart, 10 units in front of the eye; depth 2000 x
   the first fraction units, turned (0.5 - fraction) x 180 degrees about
   the vertical axis by the second and about the horizontal axis by the
   third. In the window below its top 20 px. Clears first; does not
   swap. */

#ifndef BENCH_GRID_SCENE_H
#define BENCH_GRID_SCENE_H

#include <GL/glut.h>

static void gridBox(const double fraction[3])
{
    glPushMatrix();
    glRotatef((float)((0.5 - fraction[1]) * 180.0), 0.0f, 1.0f, 0.0f);
    glRotatef((float)((0.5 - fraction[2]) * 180.0), 1.0f, 0.0f, 0.0f);
    glScalef(1.0f, 1.0f, (float)(2000.0 * fraction[0]));
    glTranslatef(0.0f, 0.0f, -0.5f);
    glutWireCube(1.0);
    glPopMatrix();
}

static void gridScene(const double fraction[3], int windowWidth,
                      int windowHeight)
{
    glViewport(0, 0, windowWidth, windowHeight - 20);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-5.0, 5.0, -5.0, 5.0, 9.0, 2000.0 * fraction[0] + 11.0);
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
                gridBox(fraction);
            glTranslatef(2.0f, 0.0f, 0.0f);
        }
        glPopMatrix();
        glTranslatef(0.0f, -2.0f, 0.0f);
    }
}

#endif
