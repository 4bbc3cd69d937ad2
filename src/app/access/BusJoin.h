#pragma once
// Joins the desktop's accessibility bus when a screen reader turns on after the
// game started. Qt 6.4 reads whether assistive tools are wanted
// (org.a11y.Status IsEnabled and ScreenReaderEnabled) once, as it starts, and
// never again: a game started before Orca would stay silent for it. From the
// first frame on (never holding up the first picture), this listens on the
// session bus for those two properties to change and then has Qt's bridge
// read them again, so the game joins as it would have had the tool been on
// from the start. While no tool is wanted it costs one match rule on the bus.
#include <QObject>
#include <QTimer>

namespace zandor {

class BusJoin {
public:
    BusJoin();
    // Starts listening (once; after the window's first frame).
    void start();

private:
    void statusChanged();

    bool started_ = false;
    QTimer changed_; // the bus's signal lands on its start(): one look per burst
};

} // namespace zandor
