#pragma once
// Turns the signals that would end the program (SIGTERM from the system or the
// session's end, SIGHUP when the terminal or the session goes away, SIGINT for
// Ctrl+C, SIGQUIT for Ctrl+\, every other signal whose default action is to end
// it quietly: SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGIO, SIGPROF, SIGVTALRM,
// SIGSTKFLT, SIGPWR and the real-time signals, and those whose default is to end
// it with a core dump although nothing is wrong with it: SIGXCPU and SIGXFSZ at
// a limit of the system, SIGSYS and SIGTRAP sent by another program) into a call
// on the event loop's thread, where the game can save and end in order. The
// signal handler only writes the signal's number into a pipe; a socket notifier
// reads it in the event loop. Only one instance may exist.
//
// The program's own faults are left as they were: SIGSEGV, SIGBUS, SIGFPE,
// SIGILL and SIGABRT are not caught (nothing is safe to run after them), and a
// SIGSYS or SIGTRAP that the kernel raised for an instruction of the program (a
// system call a filter refused, a breakpoint) or that the program raised itself
// ends it with its core dump as before.
#include <QSocketNotifier>

#include <csignal>
#include <functional>
#include <memory>
#include <vector>

namespace zandor {

class ShutdownSignals {
public:
    explicit ShutdownSignals(std::function<void(int signal)> onSignal);
    ~ShutdownSignals(); // the signals' previous actions come back
    ShutdownSignals(const ShutdownSignals&) = delete;
    ShutdownSignals& operator=(const ShutdownSignals&) = delete;

    // False when the pipe or the handlers could not be set up.
    bool active() const { return active_; }
    // The signals turned into requests to end.
    static std::vector<int> endingSignals();
    // Of those, the ones the kernel also raises for a fault of the program
    // itself; only when another program sent them are they requests to end.
    static bool mayBeAFault(int signal);

private:
    void drain();

    std::function<void(int)> onSignal_;
    int pipe_[2] = {-1, -1};
    std::vector<int> signals_;
    std::vector<struct sigaction> previous_; // of each of signals_
    std::unique_ptr<QSocketNotifier> notifier_;
    bool active_ = false;
};

} // namespace zandor
