#pragma once
// The game's message boxes as Qt message boxes over the game window.
#include "core/Dialogs.h"

#include <functional>

class QWidget;

namespace zandor {

class QtDialogs : public Dialogs {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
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

    QWidget* parent_ = nullptr;
};

} // namespace zandor
