/*
 * Registers two factories with the window host, one for the pay table and one for the about
 * window. Each call builds a new DialogWindow over the owner, at the zoom the owner's size gives
 * at that moment. Each model refers to the game's window object by reference.
 */
#include "GameDialogs.h"

#include "Placement.h"

#include <algorithm>

namespace zandor {

namespace {

DialogWindow::Model payTableModel(PayTableWindow& pays)
{
    return {&pays.tree, &pays.caption, &pays.place, [&pays] { pays.queryUnload(); },
            [&pays](int key) { pays.keyPress(key); }};
}

DialogWindow::Model aboutModel(AboutWindow& about)
{
    return {&about.tree, &about.caption, &about.place, [&about] { about.queryUnload(); },
            [&about](int key) { about.keyPress(key); }};
}

} // namespace

double GameDialogs::zoomOf(const QWidget& owner)
{
    // The smaller of the two ratios keeps the aspect. An owner twice the design size gives 2, and
    // a smaller owner gives 1.
    return std::max(1.0, std::min(owner.width() / Placement::kDesignWidth, owner.height() / Placement::kDesignHeight));
}

GameDialogs::GameDialogs(Zandor& game, QtWindowHost& host, QWidget& owner, const QString& artFolder)
    : art_(artFolder)
{
    // Every window borrows this object's art and fonts, so this object must outlive every window
    // it makes.
    auto make = [this, &owner](DialogWindow::Model model) {
        auto* window = new DialogWindow(std::move(model), art_, fonts_, &owner);
        window->layoutFromModel(zoomOf(owner));
        return window;
    };
    host.addDialog(PayTableWindow::kName, [make, &game] { return make(payTableModel(game.payTable)); });
    host.addDialog(AboutWindow::kName, [make, &game] { return make(aboutModel(game.aboutWindow)); });
}

} // namespace zandor
