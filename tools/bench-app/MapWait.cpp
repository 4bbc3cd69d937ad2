// Starts a program and times, from the moment it was started, when its first
// top-level window is mapped on the X display and when the drawing into it is
// complete: the last drawing (X DAMAGE) before QUIET ms without any.
// Usage: bench-app-mapwait [--quiet MS] -- PROGRAM [ARGS...]
// The program is ended (SIGTERM) afterwards.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
double msSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}
} // namespace

int main(int argc, char** argv)
{
    double quiet = 400;
    int first = 1;
    for (; first < argc && std::strcmp(argv[first], "--") != 0; ++first)
        if (std::strcmp(argv[first], "--quiet") == 0 && first + 1 < argc)
            quiet = std::atof(argv[++first]);
    if (first + 1 >= argc) {
        std::fprintf(stderr, "usage: %s [--quiet MS] -- PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* dpy = XOpenDisplay(nullptr);
    int damageEvent = 0, damageError = 0;
    if (!dpy || !XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        std::fprintf(stderr, "no X display with the DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const auto t0 = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first + 1], argv + first + 1);
        _exit(127);
    }
    std::set<Window> mapped;
    double mapMs = -1, drawMs = -1;
    const int fd = ConnectionNumber(dpy);
    // Until drawing has gone quiet after the map (or ten seconds have passed).
    while (msSince(t0) < 10000 && !(mapMs >= 0 && msSince(t0) - std::max(mapMs, drawMs) > quiet)) {
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            if (e.type == CreateNotify) {
                XDamageCreate(dpy, e.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (e.type == MapNotify && e.xmap.event == root) {
                mapped.insert(e.xmap.window);
                if (mapMs < 0)
                    mapMs = msSince(t0);
            } else if (e.type == damageEvent + XDamageNotify) {
                const auto* d = reinterpret_cast<XDamageNotifyEvent*>(&e);
                XDamageSubtract(dpy, d->damage, None, None);
                if (mapped.count(d->drawable))
                    drawMs = msSince(t0);
            }
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval tv{0, 1000};
        select(fd + 1, &fds, nullptr, nullptr, &tv);
    }
    std::printf("mapped %.1f ms  drawn %.1f ms\n", mapMs, drawMs);
    std::fflush(stdout);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(dpy);
    return mapMs < 0 || drawMs < 0;
}
