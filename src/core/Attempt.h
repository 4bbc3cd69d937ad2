#pragma once
// One step of a handler that carries on whatever happens to its steps: a step
// that fails (throws) is skipped and the handler goes on with the next one. The
// skip is reported, once per place in the program, to the skipped-step log.
#include <exception>
#include <source_location>

namespace zandor {

// Where skipped steps are reported: standard error unless another log is set.
class SkippedStepLog {
public:
    virtual ~SkippedStepLog() = default;
    virtual void skipped(const std::source_location& where, const char* what) = 0;

    // The log in use; set(nullptr) goes back to standard error. Returns the one
    // it replaces.
    static SkippedStepLog& current();
    static SkippedStepLog* set(SkippedStepLog* log);
    // Reports a skip at `where` unless one was reported there before.
    static void report(const std::source_location& where, const char* what);
};

template <class Step>
void attempt(Step step, std::source_location where = std::source_location::current())
{
    try {
        step();
    } catch (const std::exception& e) {
        SkippedStepLog::report(where, e.what());
    }
}

} // namespace zandor
