/*
 * Keeps, for each window the game draws, the function that makes its accessible object, and
 * answers Qt's factory calls by matching the asked-for object against that list. The first add
 * installs the one factory.
 */
#include "AccessRegistry.h"

#include <QAccessible>

#include <utility>
#include <vector>

namespace zandor {

namespace {
std::vector<std::pair<QObject*, AccessRegistry::Maker>>& windows()
{
    static std::vector<std::pair<QObject*, AccessRegistry::Maker>> all;
    return all;
}
} // namespace

void AccessRegistry::add(QObject* window, Maker maker)
{
    // Installed on the first add only; later adds just extend the list.
    static const bool installed = [] {
        QAccessible::installFactory(&AccessRegistry::factory);
        return true;
    }();
    (void)installed;
    windows().emplace_back(window, std::move(maker));
}

void AccessRegistry::remove(QObject* window)
{
    std::erase_if(windows(), [window](const auto& w) { return w.first == window; });
}

QAccessibleInterface* AccessRegistry::factory(const QString&, QObject* object)
{
    for (const auto& [window, maker] : windows())
        if (window == object)
            return maker();
    return nullptr;
}

} // namespace zandor
