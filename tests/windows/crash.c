/* A Windows program that crashes at once, reading through a null
   pointer: under Wine it must end, not wait on the debugger's dialog. */
#include <stdio.h>

int main(void)
{
    volatile int *nowhere = NULL;
    printf("crashing\n");
    fflush(stdout);
    return *nowhere;
}
