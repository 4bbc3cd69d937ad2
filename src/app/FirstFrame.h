#pragma once
// The window's first picture given to the X server as the window's own
// background before the window is mapped: the server then shows it the moment
// the window appears, before the program has painted anything, and the first
// paint lays the same pixels over it. Once painted, the background is given
// back (the server frees its copy). Elsewhere than on X, or without the xcb
// headers at build time, nothing is done.
#include <QImage>

class QWidget;

namespace zandor {

class FirstFrame {
public:
    // The frame, of the window's size in device pixels, as the window's background.
    static void showAsBackground(QWidget& window, const QImage& frame);
    // The window paints itself from now on: no background of its own.
    static void dropBackground(QWidget& window);
};

} // namespace zandor
