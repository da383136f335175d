/* A stand-in for the glut.h of a GLUT without freeglut's extensions, as
   GLUT 3.7 and Apple's GLUT framework are: GLUT's API, version 3 with the
   3.7 additions, and no freeglut name (no FREEGLUT, no glutCloseFunc, no
   GLUT_ACTION_*). For the compile matrix only: nothing links against it. */
#ifndef VEXI_STAND_IN_GLUT_H
#define VEXI_STAND_IN_GLUT_H

#include <GL/gl.h>
#include <GL/glu.h>

#ifdef __cplusplus
extern "C" {
#endif

#define GLUT_API_VERSION 3
#define GLUT_XLIB_IMPLEMENTATION 15

// Display modes.
#define GLUT_RGB 0
// Zero, so no mask can test for it: GLUT_DOUBLE alone, which is 2, already asks for RGBA with two
// buffers.
#define GLUT_RGBA GLUT_RGB
#define GLUT_INDEX 1
#define GLUT_SINGLE 0
#define GLUT_DOUBLE 2
#define GLUT_ACCUM 4
#define GLUT_ALPHA 8
#define GLUT_DEPTH 16
#define GLUT_STENCIL 32
#define GLUT_MULTISAMPLE 128
#define GLUT_STEREO 256
#define GLUT_LUMINANCE 512

// Mouse buttons and their states; entry states.
#define GLUT_LEFT_BUTTON 0
#define GLUT_MIDDLE_BUTTON 1
#define GLUT_RIGHT_BUTTON 2
// A press is the zero state, so a handler must compare by name; a bare if (state) would run on
// release.
#define GLUT_DOWN 0
#define GLUT_UP 1
#define GLUT_LEFT 0
#define GLUT_ENTERED 1

// Special keys.
#define GLUT_KEY_F1 1
// These codes overlap ASCII, 100 being also 'd', so they arrive through glutSpecialFunc and never
// through the keyboard callback.
#define GLUT_KEY_LEFT 100
#define GLUT_KEY_UP 101
#define GLUT_KEY_RIGHT 102
#define GLUT_KEY_DOWN 103
#define GLUT_KEY_PAGE_UP 104
#define GLUT_KEY_PAGE_DOWN 105
#define GLUT_KEY_HOME 106
#define GLUT_KEY_END 107
#define GLUT_KEY_INSERT 108

// glutGet queries.
#define GLUT_WINDOW_X 100
#define GLUT_WINDOW_Y 101
#define GLUT_WINDOW_WIDTH 102
#define GLUT_WINDOW_HEIGHT 103
#define GLUT_WINDOW_PARENT 112
#define GLUT_WINDOW_NUM_CHILDREN 113
#define GLUT_SCREEN_WIDTH 200
#define GLUT_SCREEN_HEIGHT 201
#define GLUT_ELAPSED_TIME 700

// Takes argc by address because it removes the options it recognises from argv.
void glutInit(int *argcp, char **argv);
void glutInitDisplayMode(unsigned int mode);
void glutInitWindowPosition(int x, int y);
void glutInitWindowSize(int width, int height);
// Does not return in GLUT 3.7, so statements placed after the call are not reached.
void glutMainLoop(void);

int glutCreateWindow(const char *title);
// Leaves the new subwindow current; a caller must set the parent again before changing the
// parent's GL state or callbacks.
int glutCreateSubWindow(int win, int x, int y, int width, int height);
void glutDestroyWindow(int win);
void glutPostRedisplay(void);
void glutPostWindowRedisplay(int win);
void glutSwapBuffers(void);
int glutGetWindow(void);
void glutSetWindow(int win);
void glutSetWindowTitle(const char *title);
void glutPositionWindow(int x, int y);
void glutReshapeWindow(int width, int height);
void glutPopWindow(void);
void glutPushWindow(void);
void glutShowWindow(void);
void glutHideWindow(void);

// Registers for the current window, so create or select the window first.
void glutDisplayFunc(void (*func)(void));
void glutReshapeFunc(void (*func)(int width, int height));
void glutKeyboardFunc(void (*func)(unsigned char key, int x, int y));
void glutMouseFunc(void (*func)(int button, int state, int x, int y));
void glutMotionFunc(void (*func)(int x, int y));
void glutPassiveMotionFunc(void (*func)(int x, int y));
void glutEntryFunc(void (*func)(int state));
void glutVisibilityFunc(void (*func)(int state));
void glutIdleFunc(void (*func)(void));
// Fires once and cannot be cancelled; value lets a callback recognise a timer that has gone stale.
void glutTimerFunc(unsigned int millis, void (*func)(int value), int value);
void glutSpecialFunc(void (*func)(int key, int x, int y));
void glutKeyboardUpFunc(void (*func)(unsigned char key, int x, int y));
void glutSpecialUpFunc(void (*func)(int key, int x, int y));

int glutGet(GLenum type);
// Valid only while a keyboard, special or mouse callback is running.
int glutGetModifiers(void);

// Centred on the origin: size 1 spans -0.5 to 0.5 on each axis.
void glutWireCube(GLdouble size);
void glutSolidCube(GLdouble size);

#ifdef __cplusplus
}
#endif

#endif
