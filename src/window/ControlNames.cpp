/*
 * Gives a control the name a screen reader speaks. It first looks up the control's name and index
 * in a table of picture-button words and translates them under ButtonWords. Failing that, a
 * payline marker gets its line number, and any other control gets its text, else its tooltip.
 */
#include "ControlNames.h"

#include "core/Translation.h"

#include <array>
#include <string_view>

namespace zandor {

namespace {
// index is the control's array index; single buttons appear in the table with 0.
struct Caption {
    std::string_view control;
    int index;
    std::string_view words;
};

// The words drawn on the picture buttons, which the screen reader names them by.
constexpr std::array kCaptions{
    Caption{"pplay", 1, ZT_NOOP("ButtonWords", "BET 1")},
    Caption{"pplay", 2, ZT_NOOP("ButtonWords", "BET 2")},
    Caption{"pplay", 3, ZT_NOOP("ButtonWords", "BET 3")},
    Caption{"pplay", 4, ZT_NOOP("ButtonWords", "BET 5")},
    Caption{"pplay", 5, ZT_NOOP("ButtonWords", "BET 10")},
    Caption{"pplay", 6, ZT_NOOP("ButtonWords", "BET 20")},
    Caption{"payline", 1, ZT_NOOP("ButtonWords", "1 LINE")},
    Caption{"payline", 2, ZT_NOOP("ButtonWords", "5 LINES")},
    Caption{"payline", 3, ZT_NOOP("ButtonWords", "10 LINES")},
    Caption{"payline", 4, ZT_NOOP("ButtonWords", "15 LINES")},
    Caption{"payline", 5, ZT_NOOP("ButtonWords", "25 LINES")},
    Caption{"autoplayon", 0, ZT_NOOP("ButtonWords", "AUTO ON")},
    Caption{"autoplayoff", 0, ZT_NOOP("ButtonWords", "AUTO OFF")},
    Caption{"doublebutton", 0, ZT_NOOP("ButtonWords", "GAMBLE")},
    Caption{"btnoptions", 0, ZT_NOOP("ButtonWords", "OPTIONS")},
    Caption{"coinsin", 0, ZT_NOOP("ButtonWords", "COINS")},
    Caption{"notes", 0, ZT_NOOP("ButtonWords", "NOTES")},
    Caption{"Image2", 0, ZT_NOOP("ButtonWords", "EXIT")},
    Caption{"btnopenmenu", 0, ZT_NOOP("ButtonWords", "MENU")},
    Caption{"takewin", 0, ZT_NOOP("ButtonWords", "TAKE WIN")},
    Caption{"Btnreturn2game", 0, ZT_NOOP("ButtonWords", "click here to return to the game")},
    Caption{"about", 0, ZT_NOOP("ButtonWords", "ABOUT")},
    Caption{"mnuviewpaytable", 0, ZT_NOOP("ButtonWords", "PAYTABLE")},
    Caption{"viewpaylines", 0, ZT_NOOP("ButtonWords", "VIEW PAYLINES")},
    Caption{"xit", 0, ZT_NOOP("ButtonWords", "EXIT")},
    Caption{"suitbet", 1, ZT_NOOP("ButtonWords", "HEARTS")},
    Caption{"suitbet", 2, ZT_NOOP("ButtonWords", "CLUBS")},
    Caption{"suitbet", 3, ZT_NOOP("ButtonWords", "DIAMONDS")},
    Caption{"suitbet", 4, ZT_NOOP("ButtonWords", "SPADES")},
    Caption{"betred", 0, ZT_NOOP("ButtonWords", "RED")},
    Caption{"betblack", 0, ZT_NOOP("ButtonWords", "BLACK")},
    Caption{"cancelbet", 0, ZT_NOOP("ButtonWords", "TAKE WIN")},
};
} // namespace

std::string ControlNames::of(const Control& c)
{
    // The table is searched in order on every call, and the first entry matching both name and
    // index wins. Names compare exactly as string_views, so "Image2" and "xit" both read EXIT, and
    // "takewin" and "cancelbet" both read TAKE WIN.
    for (const Caption& k : kCaptions)
        if (k.control == c.name() && k.index == c.index())
            return Translation::text("ButtonWords", std::string(k.words).c_str());
    if (c.name() == "lin") // a payline marker shows its line's number (the second one of line 1 too)
        //: A payline marker beside the reels, as the screen reader names it; %1 is the line's number.
        return Translation::fill(ZT("ButtonWords", "LINE %1"), {std::to_string(c.index() == 26 ? 1 : c.index())});
    // The text is returned as the control holds it, with no translation step here. A control with
    // neither text nor tip gets an empty name.
    if (!c.text().empty())
        return c.text();
    return c.tooltip();
}

} // namespace zandor
