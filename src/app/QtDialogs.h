#pragma once
// The game's message boxes as Qt message boxes over the game window. The
// handler that shows one waits for the answer on the game's event loop (the
// game's timers run meanwhile, input to its windows is held by the box); a
// handler stopped by the end of the game closes its box.
#include "core/Dialogs.h"

#include <functional>

class QMessageBox;
class QWidget;

namespace zandor {

class Scheduler;

class QtDialogs : public Dialogs {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    // The game's scheduler, on whose loop a handler waits for the answer.
    void setScheduler(Scheduler* scheduler) { scheduler_ = scheduler; }
    // Called before a message or question is shown (the game window, held back
    // at start-up, is shown first, so that the message lies over it).
    std::function<void()> beforeShowing;
    void message(const std::string& text, const std::string& title, MessageIcon icon) override;
    bool askYesNo(const std::string& text, const std::string& title) override;

    // No box is shown any more (the display is gone): a message goes to the
    // standard error output, a question is answered No.
    bool withoutDisplay = false;

private:
    QWidget* owner() const;
    // Shows the box and waits for its answer on the game's loop; -1 when there
    // was no handler to wait (the box then stays until the player closes it).
    int answer(QMessageBox* box);

    QWidget* parent_ = nullptr;
    Scheduler* scheduler_ = nullptr;
};

} // namespace zandor
