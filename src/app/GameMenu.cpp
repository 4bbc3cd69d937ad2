#include "GameMenu.h"

#include "screens/ContextMenu.h"

#include <QKeySequence>
#include <QMenu>

namespace zandor {

void GameMenu::exec(ContextMenu& model, QWidget* parent, QPoint at)
{
    QMenu menu(parent);
    menu.setObjectName(QStringLiteral("gameMenu"));
    for (const ContextMenu::Entry& e : model.entries()) {
        if (e.separatorBefore)
            menu.addSeparator();
        QAction* a = menu.addAction(QString::fromStdString(e.text));
        a->setEnabled(e.enabled);
        if (e.item == ContextMenu::Item::FullWindow) {
            a->setCheckable(true);
            a->setChecked(e.checked);
        }
        if (!e.shortcut.empty())
            a->setShortcut(QKeySequence(QString::fromStdString(e.shortcut)));
        a->setData(static_cast<int>(e.item));
    }
    if (QAction* chosen = menu.exec(at))
        model.choose(static_cast<ContextMenu::Item>(chosen->data().toInt()));
}

} // namespace zandor
