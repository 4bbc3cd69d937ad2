// Starts a program and times, from the moment it was started, when its first
// top-level window is mapped on the X display, when that window first shows
// content (its pixels, read back with XGetImage after the map and after each
// X DAMAGE on it, are no longer one flat colour), and when the drawing into it
// is complete: the last drawing before QUIET ms without any.
// Usage: bench-app-mapwait [--quiet MS] -- PROGRAM [ARGS...]
// Before the start the root window is cleared to one flat colour, so that a
// window mapped with no background of its own (whose pixels are then the
// root's) counts as empty until the program draws. The program is ended
// (SIGTERM) afterwards.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdint>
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

// A window may go away, or not be viewable yet, when it is read: no content then.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// True when the window's pixels are not all one colour.
bool hasContent(Display* dpy, Window w)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, w, &a) || a.map_state != IsViewable || a.width <= 0 || a.height <= 0)
        return false;
    XImage* image = XGetImage(dpy, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
    if (!image)
        return false;
    bool varied = false;
    const unsigned long first = XGetPixel(image, 0, 0);
    if (image->bits_per_pixel == 32) {
        for (int y = 0; y < image->height && !varied; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + std::size_t(y) * image->bytes_per_line);
            for (int x = 0; x < image->width; ++x)
                if ((row[x] & 0xffffff) != (first & 0xffffff)) {
                    varied = true;
                    break;
                }
        }
    } else {
        for (int y = 0; y < image->height && !varied; ++y)
            for (int x = 0; x < image->width && !varied; ++x)
                varied = XGetPixel(image, x, y) != first;
    }
    XDestroyImage(image);
    return varied;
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
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(dpy);
    XSetWindowBackground(dpy, root, BlackPixel(dpy, DefaultScreen(dpy)));
    XClearWindow(dpy, root);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const auto t0 = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first + 1], argv + first + 1);
        _exit(127);
    }
    std::set<Window> mapped;
    double mapMs = -1, contentMs = -1, drawMs = -1;
    const int fd = ConnectionNumber(dpy);
    // Until drawing has gone quiet after the map (or ten seconds have passed).
    while (msSince(t0) < 10000 && !(mapMs >= 0 && msSince(t0) - std::max(mapMs, drawMs) > quiet)) {
        Window look = None; // a mapped window that may have changed
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            if (e.type == CreateNotify) {
                XDamageCreate(dpy, e.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (e.type == MapNotify && e.xmap.event == root) {
                mapped.insert(e.xmap.window);
                if (mapMs < 0)
                    mapMs = msSince(t0);
                look = e.xmap.window;
            } else if (e.type == damageEvent + XDamageNotify) {
                const auto* d = reinterpret_cast<XDamageNotifyEvent*>(&e);
                XDamageSubtract(dpy, d->damage, None, None);
                if (mapped.count(d->drawable)) {
                    drawMs = msSince(t0);
                    look = d->drawable;
                }
            }
        }
        // The time is taken when the event was seen, before the pixels are read.
        if (look != None && contentMs < 0) {
            const double at = msSince(t0);
            if (hasContent(dpy, look))
                contentMs = at;
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval tv{0, 1000};
        select(fd + 1, &fds, nullptr, nullptr, &tv);
    }
    std::printf("mapped %.1f ms  drawn %.1f ms  content %.1f ms\n", mapMs, drawMs, contentMs);
    std::fflush(stdout);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(dpy);
    return mapMs < 0 || drawMs < 0 || contentMs < 0;
}
