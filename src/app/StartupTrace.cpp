/*
 * Records start-up timings in file-level state that begin() sets once. Each mark then prints one
 * line to standard error with three elapsed times. Nothing is printed before begin(), or when the
 * variable is unset, empty or "0".
 */
#include "StartupTrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace zandor {

namespace {
bool enabled = false;
double mainMs = 0;    // CLOCK_MONOTONIC when main was entered
double processMs = 0; // CLOCK_BOOTTIME when the process started

double clockMs(clockid_t id)
{
    timespec ts{};
    clock_gettime(id, &ts);
    // Seconds and nanoseconds are joined into one count of milliseconds, kept as a double so
    // fractions survive.
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Start time of this process in ms of boot time, from field 22 of /proc/self/stat.
double processStartMs()
{
    std::FILE* f = std::fopen("/proc/self/stat", "r");
    if (!f)
        return 0;
    char buf[1024] = {};
    const std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = 0;
    const char* p = std::strrchr(buf, ')'); // the command name may hold spaces
    if (!p)
        return 0;
    // The field after the command name is field 3. Each space moves one field on, so the loop
    // stops just past the 21st space, at the start of field 22.
    int field = 2;
    for (; *p && field < 22; ++p)
        if (*p == ' ')
            ++field;
    // The start time is counted in clock ticks. For example, 12345 ticks at 100 ticks a second
    // give 123450 ms. If the file cannot be read, the result is 0, and the first column then shows
    // the whole boot time.
    return std::strtod(p, nullptr) * 1e3 / double(sysconf(_SC_CLK_TCK));
}
} // namespace

void StartupTrace::begin()
{
    mainMs = clockMs(CLOCK_MONOTONIC);
    const char* v = std::getenv("ZANDOR_STARTUP_TRACE");
    enabled = v && *v && std::strcmp(v, "0") != 0;
    // The start time is read only when tracing is on, so a run without the trace never opens the
    // file.
    if (enabled)
        processMs = processStartMs();
    mark("main");
}

bool StartupTrace::on() { return enabled; }

void StartupTrace::mark(const char* what)
{
    if (!enabled)
        return;
    std::fprintf(stderr, "zandor-trace %-12s %7.1f ms since process start %7.1f ms since main %7.1f ms of CPU\n",
                 what, clockMs(CLOCK_BOOTTIME) - processMs, clockMs(CLOCK_MONOTONIC) - mainMs,
                 clockMs(CLOCK_PROCESS_CPUTIME_ID));
}

void StartupTrace::mark(const char* what, long count)
{
    if (!enabled)
        return;
    char label[64];
    // The label holds at most 63 characters, and snprintf cuts a longer one short.
    std::snprintf(label, sizeof label, "%s %ld", what, count);
    mark(label);
}

} // namespace zandor

namespace zandor {

void StartupTrace::mark(const char* what, const std::string& text)
{
    if (!enabled)
        return;
    std::string line = std::string(what) + ": ";
    // Each line break becomes " / ", so one message stays on one trace line.
    for (const char c : text)
        line += c == '\n' ? std::string(" / ") : std::string(1, c);
    mark(line.c_str());
}

} // namespace zandor
