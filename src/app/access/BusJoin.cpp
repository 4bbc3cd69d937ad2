#include "BusJoin.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QMetaObject>

#include <QtGui/private/dbusconnection_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>

namespace zandor {

namespace {
// Qt's bridge keeps its session-bus watcher (DBusConnection) to itself; its
// slot serviceRegistered() reads the status and joins the accessibility bus
// when tools are wanted. A member pointer to it, taken through an explicit
// instantiation (where access is not checked).
template <typename Tag, typename Tag::Type Member>
struct Expose {
    friend typename Tag::Type member(Tag) { return Member; }
};
struct BridgeWatcher {
    using Type = DBusConnection* QSpiAccessibleBridge::*;
    friend Type member(BridgeWatcher);
};
template struct Expose<BridgeWatcher, &QSpiAccessibleBridge::dbusConnection>;

constexpr int kSettleMs = 50; // both properties often change together
} // namespace

BusJoin::BusJoin()
{
    changed_.setSingleShot(true);
    changed_.setInterval(kSettleMs);
    QObject::connect(&changed_, &QTimer::timeout, &changed_, [this] { statusChanged(); });
}

void BusJoin::start()
{
    if (started_)
        return;
    started_ = true;
    if (qEnvironmentVariableIsSet("AT_SPI_BUS_ADDRESS"))
        return; // Qt joined that bus at once, whatever the status says
    QDBusConnection::sessionBus().connect(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                          QStringLiteral("PropertiesChanged"), &changed_, SLOT(start()));
}

void BusJoin::statusChanged()
{
    if (QAccessible::isActive())
        return; // joined already (a tool was on at the start)
    QSpiAccessibleBridge* bridge = QSpiAccessibleBridge::instance();
    QObject* watcher = bridge ? bridge->*member(BridgeWatcher{}) : nullptr;
    if (watcher)
        QMetaObject::invokeMethod(watcher, "serviceRegistered", Qt::QueuedConnection);
}

} // namespace zandor
