/* What the two files of the by-name test client share. */
#ifndef VEXI_TEST_BY_NAME_H
#define VEXI_TEST_BY_NAME_H

/* by-name-sliders.c: in window, the slider "top" along the top edge
   (x 10, y 0, width -10, height 20, fraction 0.25), the grey sub-window
   "panel" at (10, 100), 300 x 150, and in it the slider "inPanel" (x 5,
   y -6, width -5, height 20, fraction 0.75); window's reshape callback
   prints its size and lays them out. Their ids go to *top, *panel and
   *inPanel (0 for a slider refused, after the toolkit's line). */
void makeSliders(int window, int *top, int *panel, int *inPanel);

// The toolkit's fraction of a slider: -1 for no slider, after its line.
double fractionOf(int slider);

#endif
