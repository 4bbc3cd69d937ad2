/*
 * Reports skipped steps at most once for each file-and-line place in the program. One process-wide
 * record behind a mutex holds the log in use and every place already reported. When no log has
 * been set, reports go to a log that writes to standard error.
 */
#include "Attempt.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace zandor {

namespace {

class StandardErrorLog : public SkippedStepLog {
public:
    void skipped(const std::source_location& where, const char* what) override
    {
        std::fprintf(stderr, "zandor: a step was skipped at %s:%u (%s): %s\n", where.file_name(),
                     static_cast<unsigned>(where.line()), where.function_name(), what);
    }
};

struct Places {
    std::mutex lock;
    // Keyed by file name and line only, so two steps on one line count as one place.
    std::set<std::pair<std::string, unsigned>> reported;
    SkippedStepLog* log = nullptr;
};

Places& places()
{
    // A function-local static, built on first use; C++ makes that first construction thread-safe.
    static Places p;
    return p;
}

StandardErrorLog& standardError()
{
    static StandardErrorLog log;
    return log;
}

} // namespace

SkippedStepLog& SkippedStepLog::current()
{
    Places& p = places();
    std::lock_guard guard(p.lock);
    return p.log ? *p.log : standardError();
}

SkippedStepLog* SkippedStepLog::set(SkippedStepLog* log)
{
    Places& p = places();
    std::lock_guard guard(p.lock);
    return std::exchange(p.log, log);
}

void SkippedStepLog::report(const std::source_location& where, const char* what)
{
    Places& p = places();
    SkippedStepLog* log = nullptr;
    {
        std::lock_guard guard(p.lock);
        // emplace returns false as its second value when the place is already recorded, and the
        // report stops there, before any log is called.
        if (!p.reported.emplace(where.file_name(), where.line()).second)
            return;
        log = p.log ? p.log : &standardError();
    }
    // The log is called after the lock is released. A log that itself calls current() or set()
    // therefore does not block on the non-recursive mutex.
    try {
        // A null text reaches the log as an empty string.
        log->skipped(where, what ? what : "");
    } catch (...) {
        // A log that fails does not stop the handler either.
    }
}

} // namespace zandor
