// The other translation unit of the consumer.

#include <vexi/vexi.h>

static void moved(double value)
{
    printf("vertical %f\n", value);
}

int addVerticalSlider(int window)
{
    return vexiVerticalSlider(window, -1, 30, 20, -10, 0.0, moved);
}
