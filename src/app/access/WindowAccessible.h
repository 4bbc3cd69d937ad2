#pragma once
// A window the game draws itself, as assistive tools see it: a window whose
// children are the controls the keyboard reaches (in the same order) and, for
// the game window, the figures it shows and the game's news. The children are
// made the first time a tool asks for them, so nothing is built while no tool
// listens.
#include "AccessHost.h"
#include "window/ReadOuts.h"

#include <QAccessibleWidget>

#include <vector>

namespace zandor {

class ControlAccessible;
class StatusAccessible;

class WindowAccessible : public QAccessibleWidget {
public:
    // readOuts: the window's figures, with the news after them (null: none).
    WindowAccessible(AccessHost& host, const ReadOuts* readOuts);
    ~WindowAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The child that shows the control (a button, or a figure it is part of), or null.
    QAccessibleInterface* childShowing(const Control& control) const;
    // The news (null for a window without figures).
    StatusAccessible* status() const;

private:
    void build() const;

    AccessHost& host_;
    const ReadOuts* readOuts_;
    mutable std::vector<QAccessibleInterface*> children_;
    mutable std::vector<QAccessible::Id> ids_;
    mutable std::size_t controls_ = 0; // the first children are the controls
};

} // namespace zandor
