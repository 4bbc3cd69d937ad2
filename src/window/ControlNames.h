#pragma once
// What a player reads on a control of the main window: the words its picture
// shows (the bet pictures read "BET 1" and so on), else its text, else its
// tip. Assistive tools speak it as the control's name.
#include "core/Control.h"

#include <string>

namespace zandor {

class ControlNames {
public:
    static std::string of(const Control& control);
};

} // namespace zandor
