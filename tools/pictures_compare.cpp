/* vexi-pictures-compare - are the documentation's pictures what the code
   draws now?

     vexi-pictures-compare COMMITTED MADE NAME...

   Decodes each picture NAME in the directory COMMITTED (docs/images) and
   in MADE (a fresh run of vexi-pictures), PNGs with libpng and GIFs with
   giflib (every frame of an animation as it shows, each over the frames
   before it, and how long it stays), and compares them pixel for pixel.
   For each picture that differs it prints which, the frame, how many
   pixels, the box they lie in and the first of them with its colour in
   each; then the one command that makes the pictures again. Exit status 0
   when every picture is the same, 1 otherwise. */

#include <gif_lib.h>
#include <png.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

// One frame: 8-bit RGB, row after row, y down; delay in 1/100 s (GIF).
struct Frame {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    int delay = 0;
};

bool endsWith(const std::string &s, const char *end)
{
    size_t n = strlen(end);
    return s.size() >= n && s.compare(s.size() - n, n, end) == 0;
}

bool readPng(const std::string &path, std::vector<Frame> *frames, std::string *error)
{
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        *error = image.message;
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    Frame frame;
    frame.width = (int)image.width;
    frame.height = (int)image.height;
    frame.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, frame.rgb.data(), 0, nullptr)) {
        *error = image.message;
        png_image_free(&image);
        return false;
    }
    frames->push_back(frame);
    return true;
}

// The frames as a viewer shows them: the logical screen in the background
// colour, each image drawn over what the frames before it left (its
// transparent index leaves what is there), then put away as its disposal
// says.
bool readGif(const std::string &path, std::vector<Frame> *frames, std::string *error)
{
    int code = 0;
    GifFileType *gif = DGifOpenFileName(path.c_str(), &code);
    if (!gif) {
        *error = GifErrorString(code);
        return false;
    }
    if (DGifSlurp(gif) != GIF_OK) {
        *error = GifErrorString(gif->Error);
        DGifCloseFile(gif, &code);
        return false;
    }
    Frame screen;
    screen.width = gif->SWidth;
    screen.height = gif->SHeight;
    screen.rgb.assign((size_t)screen.width * screen.height * 3, 0);
    const ColorMapObject *global = gif->SColorMap;
    if (global && gif->SBackGroundColor < global->ColorCount) {
        const GifColorType &c = global->Colors[gif->SBackGroundColor];
        for (size_t i = 0; i < screen.rgb.size(); i += 3) {
            screen.rgb[i] = c.Red;
            screen.rgb[i + 1] = c.Green;
            screen.rgb[i + 2] = c.Blue;
        }
    }
    const std::vector<unsigned char> background = screen.rgb;
    for (int f = 0; f < gif->ImageCount; f++) {
        const SavedImage &image = gif->SavedImages[f];
        const GifImageDesc &d = image.ImageDesc;
        GraphicsControlBlock control = {DISPOSE_DO_NOT, false, 0, NO_TRANSPARENT_COLOR};
        DGifSavedExtensionToGCB(gif, f, &control);
        const ColorMapObject *map = d.ColorMap ? d.ColorMap : global;
        if (!map) {
            *error = "frame " + std::to_string(f + 1) + " has no colour map";
            DGifCloseFile(gif, &code);
            return false;
        }
        std::vector<unsigned char> before = screen.rgb;
        for (int y = 0; y < d.Height; y++)
            for (int x = 0; x < d.Width; x++) {
                int index = image.RasterBits[(size_t)y * d.Width + x];
                int sx = d.Left + x, sy = d.Top + y;
                if (index == control.TransparentColor || index >= map->ColorCount ||
                    sx >= screen.width || sy >= screen.height)
                    continue;
                unsigned char *p = &screen.rgb[((size_t)sy * screen.width + sx) * 3];
                p[0] = map->Colors[index].Red;
                p[1] = map->Colors[index].Green;
                p[2] = map->Colors[index].Blue;
            }
        screen.delay = control.DelayTime;
        frames->push_back(screen);
        if (control.DisposalMode == DISPOSE_BACKGROUND)
            screen.rgb = background;
        else if (control.DisposalMode == DISPOSE_PREVIOUS)
            screen.rgb = before;
    }
    DGifCloseFile(gif, &code);
    if (frames->empty()) {
        *error = "no frame";
        return false;
    }
    return true;
}

bool read(const std::string &path, std::vector<Frame> *frames, std::string *error)
{
    if (FILE *f = fopen(path.c_str(), "rb"))
        fclose(f);
    else {
        *error = "missing";
        return false;
    }
    if (endsWith(path, ".png"))
        return readPng(path, frames, error);
    if (endsWith(path, ".gif"))
        return readGif(path, frames, error);
    *error = "neither a .png nor a .gif";
    return false;
}

std::string colour(const unsigned char *p)
{
    return "(" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " +
           std::to_string(p[2]) + ")";
}

// Empty when the two agree; otherwise what differs and where.
std::string difference(const std::vector<Frame> &committed, const std::vector<Frame> &made)
{
    if (committed.size() != made.size())
        return std::to_string(committed.size()) + " frames, drawn now " +
               std::to_string(made.size());
    for (size_t f = 0; f < made.size(); f++) {
        const Frame &a = committed[f], &b = made[f];
        std::string frame = made.size() > 1 ? "frame " + std::to_string(f + 1) + ": " : "";
        if (a.width != b.width || a.height != b.height)
            return frame + std::to_string(a.width) + " x " + std::to_string(a.height) +
                   ", drawn now " + std::to_string(b.width) + " x " +
                   std::to_string(b.height);
        long count = 0;
        int x0 = b.width, y0 = b.height, x1 = -1, y1 = -1, fx = 0, fy = 0;
        for (int y = 0; y < b.height; y++)
            for (int x = 0; x < b.width; x++) {
                size_t i = ((size_t)y * b.width + x) * 3;
                if (memcmp(&a.rgb[i], &b.rgb[i], 3) == 0)
                    continue;
                if (count++ == 0) {
                    fx = x;
                    fy = y;
                }
                x0 = x < x0 ? x : x0;
                y0 = y < y0 ? y : y0;
                x1 = x > x1 ? x : x1;
                y1 = y > y1 ? y : y1;
            }
        if (count) {
            size_t i = ((size_t)fy * b.width + fx) * 3;
            return frame + std::to_string(count) + " pixels differ, within (" +
                   std::to_string(x0) + ", " + std::to_string(y0) + ") to (" +
                   std::to_string(x1) + ", " + std::to_string(y1) + "); the first at (" +
                   std::to_string(fx) + ", " + std::to_string(fy) + "): " +
                   colour(&a.rgb[i]) + ", drawn now " + colour(&b.rgb[i]);
        }
        if (a.delay != b.delay)
            return frame + "shown " + std::to_string(a.delay) + "/100 s, drawn now " +
                   std::to_string(b.delay) + "/100 s";
    }
    return "";
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: %s COMMITTED MADE NAME...\n", argv[0]);
        return 2;
    }
    const std::string committed = argv[1], made = argv[2];
    int differ = 0;
    for (int i = 3; i < argc; i++) {
        const std::string name = argv[i];
        std::vector<Frame> a, b;
        std::string error;
        if (!read(committed + "/" + name, &a, &error)) {
            printf("%s/%s: %s\n", committed.c_str(), name.c_str(), error.c_str());
            differ++;
            continue;
        }
        if (!read(made + "/" + name, &b, &error)) {
            printf("%s/%s: %s\n", made.c_str(), name.c_str(), error.c_str());
            differ++;
            continue;
        }
        std::string d = difference(a, b);
        if (d.empty()) {
            printf("%s: the same, %d x %d%s\n", name.c_str(), b[0].width, b[0].height,
                   b.size() > 1 ? (", " + std::to_string(b.size()) + " frames").c_str()
                                : "");
            continue;
        }
        printf("%s/%s differs from what the code draws now (%s/%s): %s\n",
               committed.c_str(), name.c_str(), made.c_str(), name.c_str(), d.c_str());
        differ++;
    }
    if (differ) {
        printf("%d of %d pictures differ. If the change is meant, make them again "
               "with\n    scripts/pictures.sh\nand commit them.\n",
               differ, argc - 3);
        return 1;
    }
    return 0;
}
