#pragma once
// One control of a window the game draws itself, as assistive tools see it: a
// push button named by what a player reads on it (ControlNames), described by
// its tip, disabled or invisible as it is, with a press action that clicks it
// as the pointer does and a focus action that puts the keyboard focus on it.
#include "AccessHost.h"

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>

namespace zandor {

class ControlAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ControlAccessible(AccessHost& host, Control& control, QAccessibleInterface* parent)
        : host_(host), control_(control), parent_(parent)
    {
    }

    Control& control() const { return control_; }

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
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

private:
    AccessHost& host_;
    Control& control_;
    QAccessibleInterface* parent_;
};

} // namespace zandor
