/* vexi-screenshot - a PNG of a GLUT program's window, without a display.

     vexi-screenshot OUT.png PROGRAM [ARGS...]

   Starts a private Xvfb, runs PROGRAM on it, waits for its first reshape
   line and for its picture to settle, writes the top-level window (titled
   with the program path, as GLUT does) to OUT.png, stops both and prints
   the path. On failure: one line on stderr and exit status 1. */

#include "rig.h"

#include <stdio.h>
#include <unistd.h>

#include <sstream>

// The path a bare program name runs from; GLUT titles the window with it.
static std::string programPath(const std::string &name)
{
    if (name.find('/') != std::string::npos)
        return name;
    const char *path = getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return name;
}

// Every pixel the same colour: a window not drawn yet.
static bool uniform(const e2e::Image &image)
{
    for (size_t i = 3; i + 2 < image.rgb.size(); i += 3)
        if (image.rgb[i] != image.rgb[0] || image.rgb[i + 1] != image.rgb[1] ||
            image.rgb[i + 2] != image.rgb[2])
            return false;
    return true;
}

static int fail(const std::string &message)
{
    std::string line = message.substr(0, message.find('\n'));
    fprintf(stderr, "vexi-screenshot: %s\n", line.c_str());
    return 1;  // the program and the server stop on the way out
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: vexi-screenshot OUT.png PROGRAM [ARGS...]\n");
        return 1;
    }
    std::string out = argv[1];
    std::string program = programPath(argv[2]);
    std::vector<std::string> args(argv + 3, argv + argc);

    std::string error;
    if (!e2e::server().start(&error))
        return fail(error);
    {
        e2e::App app;
        if (!e2e::launch(&app, program, args, &error))
            return fail(program + ": " + error);

        // The first frame follows the first reshape; a picture still of one
        // colour is given a moment to change before it counts as settled.
        e2e::Image image;
        if (e2e::grab(app.dpy, app.window, e2e::Rect(), &image) && uniform(image))
            e2e::waitImage(app.dpy, app.window, e2e::Rect(),
                           [](const e2e::Image &i) { return !uniform(i); }, &image,
                           2.0);
        if (!e2e::waitSettled(app.dpy, app.window, e2e::Rect(), &image,
                              e2e::kTimeout, 0.3))
            return fail(program + ": the picture did not settle within " +
                        std::to_string((int)e2e::kTimeout) + " s");
        if (!e2e::writePng(out, image, &error))
            return fail(error);
        app.stop();
    }
    e2e::server().stop();
    printf("%s\n", out.c_str());
    return 0;
}
