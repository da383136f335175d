// The other translation unit of the C consumer: declarations only.

#include <vexi/vexi.h>

int addVerticalSlider(int window);

static void moved(double value)
{
    printf("vertical %f\n", value);
}

int addVerticalSlider(int window)
{
    return vexiVerticalSlider(window, -1, 30, 20, -10, 0.0, moved);
}
