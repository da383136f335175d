/* cube_scene.h - cube-near-fixed's scene, for the benchmark's floor and
   peer, so that every program measured draws the same picture.

   The blue wire cube of edge 2, its centre 50 x fraction + 3 units from
   the eye, near plane 1, far plane 1 unit behind its back face, in the
   window below its top 20 px. Clears first; does not swap. */

#ifndef BENCH_CUBE_SCENE_H
#define BENCH_CUBE_SCENE_H

#include <GL/glut.h>

static void cubeScene(double fraction, int windowWidth, int windowHeight)
{
    double centerOfCube = 50.0 * fraction + 3.0;

    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(0, 0, windowWidth, windowHeight - 20);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-2.0, 2.0, -2.0, 2.0, 1.0, centerOfCube + 2.0);
    glColor3f(0.0f, 0.0f, 1.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(0.0, 0.0, -centerOfCube);
    glutWireCube(2.0);
}

#endif
