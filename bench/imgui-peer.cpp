/* imgui-peer - the cube viewer's job done with an immediate-mode GUI.

   The same 500 x 520 window at (100, 150) and the same blue wire cube on
   white in the same perspective as cube-near-fixed; its distance is set
   by one immediate-mode slider, 480 x 20 px at (10, 0), drawn into the
   same window over the scene's top strip. Built twice:

     bench-imgui-continuous  BENCH_REDRAW_CONTINUOUS  every frame posts the
                                                      next one, as the GUI
                                                      library's GLUT example
                                                      does
     bench-imgui-on-input    BENCH_REDRAW_ON_INPUT    a frame only after a
                                                      pointer or key event

   The slider is polled once per frame, so each frame in which the value
   changed prints one slider line, whatever the number of motions behind
   it.

   Mouse: on the slider, left button: press to jump, drag to follow. */

#include <imgui.h>
#include <backends/imgui_impl_glut.h>
#include <backends/imgui_impl_opengl2.h>

#include <GL/freeglut.h>

#include <stdio.h>

#include "cube_scene.h"

#if defined(BENCH_REDRAW_CONTINUOUS) + defined(BENCH_REDRAW_ON_INPUT) != 1
#error "imgui-peer: define exactly one of BENCH_REDRAW_CONTINUOUS, BENCH_REDRAW_ON_INPUT"
#endif

// Set by the GL call counter when it is preloaded: splits a frame's calls
// into the scene's and the slider's.
extern "C" void benchGlMark(void) __attribute__((weak));

static int windowWidth = 0;    // px, as last reported to reshape
static int windowHeight = 0;
static float sliderValue = 0.0f;  // fraction, [0, 1]

static void display(void)
{
    ImGui_ImplOpenGL2_NewFrame();
    ImGui_ImplGLUT_NewFrame();
    ImGui::SetNextWindowPos(ImVec2(10.0f, 0.0f));
    ImGui::SetNextWindowSize(ImVec2(480.0f, 20.0f));
    ImGui::Begin("distance", NULL,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBackground);
    ImGui::SetNextItemWidth(-1.0f);
    // Unrounded, so that every pixel of travel is a new value.
    if (ImGui::SliderFloat("##distance", &sliderValue, 0.0f, 1.0f, "%.3f",
                           ImGuiSliderFlags_NoRoundToFormat))
        printf("We got a \"slider(%f)\" event\n", sliderValue);
    ImGui::End();
    ImGui::Render();

    cubeScene(sliderValue, windowWidth, windowHeight);
    if (benchGlMark)
        benchGlMark();
    glViewport(0, 0, windowWidth, windowHeight);
    ImGui_ImplOpenGL2_RenderDrawData(ImGui::GetDrawData());
    glutSwapBuffers();
#if defined(BENCH_REDRAW_CONTINUOUS)
    glutPostRedisplay();
#endif
}

static void reshape(int width, int height)
{
    windowWidth = width;
    windowHeight = height;
    printf("We got a \"reshape(%d, %d)\" event\n", width, height);
    ImGui_ImplGLUT_ReshapeFunc(width, height);
}

#if defined(BENCH_REDRAW_ON_INPUT)
// The backend's handlers, each followed by a request for one frame.
static void mouse(int button, int state, int x, int y)
{
    ImGui_ImplGLUT_MouseFunc(button, state, x, y);
    glutPostRedisplay();
}

static void motion(int x, int y)
{
    ImGui_ImplGLUT_MotionFunc(x, y);
    glutPostRedisplay();
}

static void wheel(int button, int dir, int x, int y)
{
    ImGui_ImplGLUT_MouseWheelFunc(button, dir, x, y);
    glutPostRedisplay();
}

static void keyboard(unsigned char key, int x, int y)
{
    ImGui_ImplGLUT_KeyboardFunc(key, x, y);
    glutPostRedisplay();
}

static void keyboardUp(unsigned char key, int x, int y)
{
    ImGui_ImplGLUT_KeyboardUpFunc(key, x, y);
    glutPostRedisplay();
}
#endif

int main(int argc, char **argv)
{
    setvbuf(stdout, NULL, _IOLBF, 0);

    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE);
    glutInitWindowSize(500, 520);
    glutInitWindowPosition(100, 150);
    glutCreateWindow(argv[0]);
    glutDisplayFunc(display);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO &io = ImGui::GetIO();
    io.IniFilename = NULL;
    ImGui::StyleColorsDark();
    ImGuiStyle &style = ImGui::GetStyle();
    style.WindowPadding = ImVec2(0.0f, 0.0f);
    style.WindowBorderSize = 0.0f;
    // A 13 px font in a 20 px frame.
    style.FramePadding = ImVec2(4.0f, 3.5f);
    ImGui_ImplGLUT_Init();
    ImGui_ImplGLUT_InstallFuncs();
    glutReshapeFunc(reshape);
#if defined(BENCH_REDRAW_ON_INPUT)
    glutMouseFunc(mouse);
    glutMotionFunc(motion);
    glutPassiveMotionFunc(motion);
    glutMouseWheelFunc(wheel);
    glutKeyboardFunc(keyboard);
    glutKeyboardUpFunc(keyboardUp);
#endif
    ImGui_ImplOpenGL2_Init();

    glShadeModel(GL_FLAT);
    glFrontFace(GL_CCW);
    glPolygonMode(GL_FRONT, GL_LINE);
    glPolygonMode(GL_BACK, GL_LINE);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);

    glutMainLoop();
    return 0;
}
