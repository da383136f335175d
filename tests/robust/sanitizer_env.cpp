/* sanitizer_env.cpp - linked into the test binaries that run the sanitized
   programs. Before any test starts it sets the sanitizers' options in the
   environment, which the rig hands down to every program it starts:

     ASAN_OPTIONS   leaks checked at exit; stack use after return and
                    initialisation order checked too
     LSAN_OPTIONS   lsan.supp: what Mesa's driver leaks (see that file and
                    keep_loaded.cpp); suppressed reports are not listed
     UBSAN_OPTIONS  a stack with every report, and the first one is fatal

   Every report goes to a file VEXI_SANITIZER_REPORTS/report.PID as well as
   ending the program with a failure status, so that a report made in a
   test's last moments, or by a program a test stops with a signal, is
   still seen: the CTest test robust.asan.reports, run after all the
   others, fails on any file there.

   Options already in the environment win, so a run by hand can change
   them. The paths are set by CMake. */

#include <stdlib.h>
#include <sys/stat.h>

#include <string>

namespace {

struct SanitizerOptions {
    SanitizerOptions()
    {
        std::string reports = VEXI_SANITIZER_REPORTS;
        mkdir(reports.c_str(), 0755);
        std::string log = ":log_path=" + reports + "/report";
        std::string asan = "detect_leaks=1:detect_stack_use_after_return=1:"
                           "check_initialization_order=1:strict_init_order=1" +
                           log;
        setenv("ASAN_OPTIONS", asan.c_str(), 0);
        std::string lsan = std::string("suppressions=") + VEXI_LSAN_SUPPRESSIONS +
                           ":print_suppressions=0";
        setenv("LSAN_OPTIONS", lsan.c_str(), 0);
        std::string ubsan = "print_stacktrace=1:halt_on_error=1" + log;
        setenv("UBSAN_OPTIONS", ubsan.c_str(), 0);
    }
} sanitizerOptions;

}  // namespace
