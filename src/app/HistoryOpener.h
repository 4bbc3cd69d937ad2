#pragma once
// Opens the game history window over the game window, from the context menu:
// the module is loaded the first time, the game window takes no input while
// the history is open (as with the game's other windows), and the pictures of
// the symbols and cards come from the game's own artwork.
#include "core/Translation.h"
#include "ArtLibrary.h"
#include "HistoryModule.h"

#include <QPointer>

class QDialog;
class QWidget;

namespace zandor {

class Zandor;

class HistoryOpener {
public:
    // The message when the module is missing (a broken installation).
    static constexpr const char* kMissing =
        ZT_NOOP("Messages", "The game history cannot be shown: a part of the game is missing.");

    HistoryOpener(Zandor& game, QWidget& owner, QString module = HistoryModule::besideProgram());
    // Closes a history window still open.
    ~HistoryOpener();
    HistoryOpener(const HistoryOpener&) = delete;
    HistoryOpener& operator=(const HistoryOpener&) = delete;
    void open();
    // The open history window, or null.
    QDialog* window() const { return window_; }
    // Called when the history window closes.
    std::function<void()> onClosed;

private:
    Zandor& game_;
    QWidget& owner_;
    QString module_;
    ArtLibrary art_;
    MakeHistoryWindow make_ = nullptr;
    bool tried_ = false;
    QPointer<QDialog> window_;
    QMetaObject::Connection closing_;
};

} // namespace zandor
