#pragma once
// The game's own news for a screen reader: a notification whose name is the
// last thing told (a win, a feature, a jackpot, a gamble result); it changes
// once for each, and assistive tools hear of each change.
#include "AccessHost.h"

#include <QAccessibleInterface>

namespace zandor {

class StatusAccessible : public QAccessibleInterface {
public:
    StatusAccessible(AccessHost& host, QAccessibleInterface* parent) : host_(host), parent_(parent) {}

    void setNews(const QString& news) { news_ = news; }

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name || t == QAccessible::Value ? news_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

private:
    AccessHost& host_;
    QAccessibleInterface* parent_;
    QString news_;
};

} // namespace zandor
