#include "GameDialogs.h"

namespace zandor {

namespace {

DialogWindow::Model payTableModel(PayTableWindow& pays)
{
    return {&pays.tree, &pays.caption, &pays.place, [&pays] { pays.queryUnload(); }, {}};
}

DialogWindow::Model aboutModel(AboutWindow& about)
{
    return {&about.tree, &about.caption, &about.place, [&about] { about.queryUnload(); },
            [&about](int key) { about.keyPress(key); }};
}

} // namespace

GameDialogs::GameDialogs(Zandor& game, QtWindowHost& host, QWidget& owner, const QString& artFolder)
    : payTable(payTableModel(game.payTable), &owner, artFolder), about(aboutModel(game.aboutWindow), &owner, artFolder)
{
    host.addDialog(PayTableWindow::kName, payTable);
    host.addDialog(AboutWindow::kName, about);
}

} // namespace zandor
