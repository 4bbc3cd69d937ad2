/*
 * Opens at most one history window at a time through the module's maker, keeps the game window
 * disabled while that window lives, and undoes this when it is destroyed.
 */
#include "HistoryOpener.h"

#include "core/Translation.h"
#include "game/Zandor.h"

#include <QDialog>

namespace zandor {

HistoryOpener::HistoryOpener(Zandor& game, QWidget& owner, QString module)
    : game_(game), owner_(owner), module_(std::move(module))
{
}

HistoryOpener::~HistoryOpener()
{
    // Disconnected first, so deleting the window below does not run the closing handler while the
    // opener is being torn down.
    QObject::disconnect(closing_);
    delete window_.data();
}

void HistoryOpener::open()
{
    if (window_)
        return;
    // The module is loaded only on the first open, and a failed load is not retried; each later
    // open shows the message again.
    if (!tried_) {
        tried_ = true;
        make_ = HistoryModule::load(module_);
    }
    MainWindow& w = game_.window;
    if (!make_) {
        w.svc.dialogs.message(Translation::text("Messages", kMissing), "Slots_zandor", MessageIcon::Information);
        return;
    }
    HistoryWindowInput input;
    input.games = &game_.history.games();
    input.player = w.mod.currentplayer;
    input.picture = [this](const std::string& id, QSize size) { return art_.pixmap(id, size); };
    input.parent = &owner_;
    window_ = make_(input);
    if (!window_)
        return;
    // Closing then deletes the window, which emits destroyed and runs the handler connected below.
    window_->setAttribute(Qt::WA_DeleteOnClose);
    w.enabled = false;
    game_.contextMenu.historyOpen = true;
    closing_ = QObject::connect(window_, &QObject::destroyed, [this] {
        game_.window.enabled = true;
        game_.contextMenu.historyOpen = false;
        if (onClosed)
            onClosed();
    });
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace zandor
