#pragma once
// A figure of the main window (the credit, the win, a jackpot pool ...) as
// assistive tools see it: a label named by the figure and what it shows now
// ("Credit: 1000, $ 10"), its value alone as the label's value, invisible
// while the window does not show it.
#include "AccessHost.h"
#include "window/ReadOuts.h"

#include <QAccessibleInterface>

namespace zandor {

class ReadOutAccessible : public QAccessibleInterface {
public:
    ReadOutAccessible(AccessHost& host, const ReadOuts::ReadOut& readOut, QAccessibleInterface* parent)
        : host_(host), readOut_(readOut), parent_(parent)
    {
    }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override;

private:
    AccessHost& host_;
    const ReadOuts::ReadOut& readOut_;
    QAccessibleInterface* parent_;
};

} // namespace zandor
