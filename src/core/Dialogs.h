#pragma once
#include <string>

namespace zandor {

enum class MessageIcon { Information, Question, Warning, None };

// Message boxes. Both calls wait until the player closes the box.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void message(const std::string& text, const std::string& title, MessageIcon icon) = 0;
    // Yes and No buttons, No the default; true for Yes.
    virtual bool askYesNo(const std::string& text, const std::string& title) = 0;
};

// Shows nothing and answers No: for programs that run the game without a player.
class SilentDialogs : public Dialogs {
public:
    void message(const std::string&, const std::string&, MessageIcon) override {}
    bool askYesNo(const std::string&, const std::string&) override { return false; }
};

} // namespace zandor
