#pragma once
// One input of the monkey: what a player (or the desktop) can do to the game, in
// a form that prints as one line of a trace and reads back from it.
#include <optional>
#include <string>

namespace zandor::monkey {

struct Input {
    enum class Kind {
        Click,       // press and release of the left button at (x, y), design pixels
        Press,       // a button goes down at (x, y); a = button (1 left, 2 right, 4 middle)
        Release,     // a button comes up at (x, y)
        Move,        // the pointer moves to (x, y)
        Key,         // a character typed into the main window; a = its code
        Wait,        // a = milliseconds of game time pass
        OptionClick, // the options window: a click on its control number a (OptionTargets)
        OptionType,  // the options window: character a typed into the name box
        OptionClose, // the options window's close box
        AboutClick,  // the about window: a = 0 OK, 1 the link, 2 its close box, 3 Enter, 4 Esc
        PayClose,    // the pay table: a = 0 CLOSE, 1 its close box
    };
    Kind kind = Kind::Wait;
    int x = 0, y = 0, a = 0;
    // Delivered wherever the game next lets pending events run, inside whatever
    // handler is running then (at the top level when none comes first).
    bool nested = false;

    std::string text() const;
    static std::optional<Input> parse(const std::string& line);
};

} // namespace zandor::monkey
