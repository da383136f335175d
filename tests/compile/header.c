/* The header and nothing else: compiled on its own with and without
   VEXI_IMPLEMENTATION, in every language standard the toolkit serves. */
#include <vexi/vexi.h>
