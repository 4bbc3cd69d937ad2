/*
 * Records each message box and yes/no question in `shown`, in call order, so a test can check
 * text, title and icon afterwards. askYesNo files its question under the Question icon and returns
 * `answer` as it stands then, false unless set.
 */
#pragma once
#include "core/Dialogs.h"

#include <string>
#include <vector>

namespace zandor::test {

// Remembers the message boxes shown and answers questions with `answer`.
class ScriptedDialogs : public Dialogs {
public:
    struct Shown {
        std::string text, title;
        MessageIcon icon;
    };
    void message(const std::string& text, const std::string& title, MessageIcon icon) override
    {
        shown.push_back({text, title, icon});
    }
    bool askYesNo(const std::string& text, const std::string& title) override
    {
        shown.push_back({text, title, MessageIcon::Question});
        return answer;
    }
    std::vector<Shown> shown;
    bool answer = false;
};

} // namespace zandor::test
