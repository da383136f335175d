/* The one function the two files of the compile cases share. */
#ifndef VEXI_COMPILE_TWO_FILES_H
#define VEXI_COMPILE_TWO_FILES_H

/* Makes a horizontal and a vertical slider in window, with window's keys
   also over them; returns the horizontal one's id. */
int addSliders(int window);

#endif
