#include "ShutdownSignals.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace zandor {

namespace {

// The write end of the pipe, for the handler.
volatile std::sig_atomic_t gWriteFd = -1;

extern "C" void onShutdownSignal(int signal, siginfo_t* info, void*)
{
    const int savedErrno = errno;
    // Raised by the kernel for what the program itself did (si_code above 0),
    // or by the program itself (a library's breakpoint by raise()): the default
    // action comes back and the signal is raised again, to be taken as soon as
    // this handler returns.
    if (info && ShutdownSignals::mayBeAFault(signal) && (info->si_code > 0 || info->si_pid == ::getpid())) {
        struct sigaction byDefault = {};
        byDefault.sa_handler = SIG_DFL;
        sigemptyset(&byDefault.sa_mask);
        ::sigaction(signal, &byDefault, nullptr);
        ::raise(signal);
        errno = savedErrno;
        return;
    }
    const int fd = gWriteFd;
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signal);
        // Non-blocking: when the pipe is full, a request is already waiting.
        [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

// Installs the handler unless the signal is ignored (a program started under
// nohup, or in the background of a script, keeps ignoring what it was told to).
bool install(int signal, struct sigaction& previous)
{
    if (::sigaction(signal, nullptr, &previous) != 0)
        return false;
    if (previous.sa_handler == SIG_IGN)
        return true;
    struct sigaction action = {};
    action.sa_sigaction = onShutdownSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_SIGINFO;
    return ::sigaction(signal, &action, nullptr) == 0;
}

} // namespace

std::vector<int> ShutdownSignals::endingSignals()
{
    std::vector<int> list{SIGTERM, SIGHUP,  SIGINT,    SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGIO,
                          SIGPROF, SIGVTALRM, SIGXCPU, SIGXFSZ, SIGSYS,  SIGTRAP,
#ifdef SIGSTKFLT
                          SIGSTKFLT,
#endif
#ifdef SIGPWR
                          SIGPWR,
#endif
    };
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s)
        list.push_back(s);
    return list;
}

bool ShutdownSignals::mayBeAFault(int signal) { return signal == SIGSYS || signal == SIGTRAP; }

ShutdownSignals::ShutdownSignals(std::function<void(int)> onSignal)
    : onSignal_(std::move(onSignal)), signals_(endingSignals()), previous_(signals_.size())
{
    if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        pipe_[0] = pipe_[1] = -1;
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { drain(); });
    gWriteFd = pipe_[1];
    active_ = true;
    for (std::size_t i = 0; i < signals_.size(); ++i)
        active_ = install(signals_[i], previous_[i]) && active_;
}

ShutdownSignals::~ShutdownSignals()
{
    if (pipe_[1] >= 0)
        for (std::size_t i = 0; i < signals_.size(); ++i)
            ::sigaction(signals_[i], &previous_[i], nullptr);
    gWriteFd = -1;
    notifier_.reset();
    for (int fd : pipe_)
        if (fd >= 0)
            ::close(fd);
}

void ShutdownSignals::drain()
{
    unsigned char buffer[64];
    int last = 0;
    for (;;) {
        const ssize_t n = ::read(pipe_[0], buffer, sizeof buffer);
        if (n > 0) {
            last = buffer[n - 1];
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    // Several signals that arrived together make one request.
    if (last != 0 && onSignal_)
        onSignal_(last);
}

} // namespace zandor
