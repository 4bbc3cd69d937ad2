#pragma once
// Start-up and paint timings for measuring the program, printed to standard
// error when ZANDOR_STARTUP_TRACE is set: milliseconds since the process
// started (as the kernel counts it, to 10 ms), since main was entered, and of
// processor time used by all the program's threads.
#include <string>

namespace zandor {

class StartupTrace {
public:
    // Takes the first time stamp; call first thing in main.
    static void begin();
    static bool on();
    static void mark(const char* what);
    static void mark(const char* what, long count);
    // A mark with a text, on one line (line breaks shown as " / "): a message
    // box the program shows, for the programs that drive it.
    static void mark(const char* what, const std::string& text);
};

} // namespace zandor
