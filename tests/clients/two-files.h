/* What the two files of the two-files test client share. */
#ifndef VEXI_TEST_TWO_FILES_H
#define VEXI_TEST_TWO_FILES_H

/* two-files-sliders.c: makes the client's two sliders in window and has
   its p key print their fractions. */
void makeSliders(int window);

#endif
