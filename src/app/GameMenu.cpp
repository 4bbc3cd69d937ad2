/*
 * Builds a new QMenu from the model's entries each time the menu pops up. The menu deletes itself
 * when it closes. Each action stores its item as an int. The chosen item goes to the scheduler
 * rather than straight to the model.
 */
#include "GameMenu.h"

#include "core/Scheduler.h"
#include "screens/ContextMenu.h"

#include <QKeySequence>
#include <QMenu>

namespace zandor {

void GameMenu::popup(ContextMenu& model, Scheduler& scheduler, QWidget* parent, QPoint at)
{
    auto* shown = new QMenu(parent);
    QMenu& menu = *shown;
    // Closing the menu deletes it, so no caller has to free it.
    menu.setAttribute(Qt::WA_DeleteOnClose);
    menu.setObjectName(QStringLiteral("gameMenu"));
    for (const ContextMenu::Entry& e : model.entries()) {
        if (e.separatorBefore)
            menu.addSeparator();
        QAction* a = menu.addAction(QString::fromStdString(e.text));
        a->setEnabled(e.enabled);
        // Only the full-window entry shows a check mark.
        if (e.item == ContextMenu::Item::FullWindow) {
            a->setCheckable(true);
            a->setChecked(e.checked);
        }
        if (!e.shortcut.empty())
            a->setShortcut(QKeySequence(QString::fromStdString(e.shortcut)));
        a->setData(static_cast<int>(e.item));
    }
    // The model and scheduler are held by reference and must outlive the menu.
    QObject::connect(&menu, &QMenu::triggered, &menu, [&model, &scheduler](QAction* chosen) {
        const auto item = static_cast<ContextMenu::Item>(chosen->data().toInt());
        scheduler.run([&model, item] { model.choose(item); });
    });
    // Returns at once; the choice arrives later through triggered.
    menu.popup(at);
}

} // namespace zandor
