// A second translation unit including the header, for the test that both
// units of one program share one toolkit.

#include <vexi/vexi.h>

int otherUnitSlider(int parent, void (*update)(double))
{
    return vexiHorizontalSlider(parent, 10, 40, -10, 20, 0.25, update);
}

VEXIslider **otherUnitRegistry()
{
    return &_vexiSliders;
}

void (*otherUnitDisplay())(void)
{
    return _vexiDisplay;
}
