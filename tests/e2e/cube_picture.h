/* cube_picture.h - reading the cube viewers' picture back.

   The cube is drawn in blue lines on white; a straight row or column of
   the picture crosses its edges as short runs of blue. Coordinates are
   window pixels, y down. */

#ifndef VEXI_E2E_CUBE_PICTURE_H
#define VEXI_E2E_CUBE_PICTURE_H

#include "rig.h"

#include <sstream>
#include <string>
#include <vector>

namespace e2e {

const Rgb kSceneWhite = {255, 255, 255};  // the cube viewers' clear colour

// The cube's wire lines: blue on white, no blending.
inline bool isCubeInk(const Rgb &c)
{
    return c.b >= 192 && c.r <= 64 && c.g <= 64;
}

// Pixels from to end - 1 of one row (horizontal) or column of the
// picture: the centres of its runs of cube pixels (a run over pixels a..b
// has centre (a+b+1)/2), and the first pixel that is neither cube nor
// background.
struct Profile {
    std::vector<double> runs;
    int stray = -1;  // its place along the line, -1 if none
    Rgb strayColour;
};

inline Profile profile(const Image &image, bool horizontal, int at, int from,
                       int end)
{
    Profile p;
    int start = -1;
    for (int i = from; i <= end; i++) {
        Rgb c = i < end ? (horizontal ? image.at(i, at) : image.at(at, i))
                        : kSceneWhite;
        bool ink = i < end && isCubeInk(c);
        if (i < end && !ink && !near(c, kSceneWhite, 1) && p.stray < 0) {
            p.stray = i;
            p.strayColour = c;
        }
        if (ink && start < 0)
            start = i;
        if (!ink && start >= 0) {
            p.runs.push_back((start + i) / 2.0);
            start = -1;
        }
    }
    return p;
}

// "[a, b, c]", for failure messages.
inline std::string listOf(const std::vector<double> &v)
{
    std::ostringstream s;
    s << "[";
    for (size_t i = 0; i < v.size(); i++)
        s << (i ? ", " : "") << v[i];
    s << "]";
    return s.str();
}

}  // namespace e2e

#endif
