/* keep_loaded.cpp - linked into the sanitized builds of the programs only.

   Mesa's GLX and DRI driver libraries are loaded with dlopen and unloaded
   with dlclose when GLUT closes its display at exit, before LeakSanitizer
   looks for leaks. Unloaded, they take with them both their global data
   (which LeakSanitizer would have scanned for pointers, so what the driver
   still holds reads as lost) and their symbols (the report's frames show
   as "<unknown module>", which no suppression can name). This definition
   takes the place of the C library's dlclose for the whole process, so
   that every library stays loaded until the process ends; the process is
   ending anyway. tests/robust/lsan.supp then names what the driver leaks. */

extern "C" int dlclose(void *handle)
{
    (void)handle;
    return 0;
}
