/* vexi-screenshot - a PNG of one of the four programs' windows, without a
   display.

     vexi-screenshot OUT.png PROGRAM [ARGS...]

   Starts a private Xvfb, runs PROGRAM on it, waits for its first reshape
   line (We got a "reshape(W, H)" event, as the programs print it) and for
   its picture to settle, writes the top-level window (titled
   with the program path, as GLUT does) to OUT.png, stops both and prints
   the path. On failure: one line on stderr and exit status 1. */

#include "xdrive.h"

#include <stdio.h>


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
    std::string program = e2e::onPath(argv[2]);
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
