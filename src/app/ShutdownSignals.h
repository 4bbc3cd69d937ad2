#pragma once
// Turns the signals that ask a program to end (SIGTERM from the system or the
// session's end, SIGHUP when the terminal or the session goes away, SIGINT for
// Ctrl+C) into a call on the event loop's thread, where the game can save and
// end in order. The signal handler only writes the signal's number into a pipe;
// a socket notifier reads it in the event loop. Only one instance may exist.
#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <functional>
#include <memory>

namespace zandor {

class ShutdownSignals {
public:
    explicit ShutdownSignals(std::function<void(int signal)> onSignal);
    ~ShutdownSignals(); // the signals' previous actions come back
    ShutdownSignals(const ShutdownSignals&) = delete;
    ShutdownSignals& operator=(const ShutdownSignals&) = delete;

    // False when the pipe or the handlers could not be set up.
    bool active() const { return active_; }

private:
    void drain();

    std::function<void(int)> onSignal_;
    int pipe_[2] = {-1, -1};
    std::array<struct sigaction, 3> previous_{}; // SIGTERM, SIGHUP, SIGINT
    std::unique_ptr<QSocketNotifier> notifier_;
    bool active_ = false;
};

} // namespace zandor
