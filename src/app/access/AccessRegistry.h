#pragma once
// The windows the game draws itself, each with the way to make its accessible
// object; Qt asks here (one factory for them all) when a tool first looks at
// one of them, and never while no tool listens.
#include <QObject>

#include <functional>

class QAccessibleInterface;

namespace zandor {

class AccessRegistry {
public:
    using Maker = std::function<QAccessibleInterface*()>;
    static void add(QObject* window, Maker maker);
    static void remove(QObject* window);

private:
    static QAccessibleInterface* factory(const QString& className, QObject* object);
};

} // namespace zandor
