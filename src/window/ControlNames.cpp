#include "ControlNames.h"

#include <array>
#include <string_view>

namespace zandor {

namespace {
struct Caption {
    std::string_view control;
    int index;
    std::string_view words;
};

// The words drawn on the picture buttons.
constexpr std::array kCaptions{
    Caption{"pplay", 1, "BET 1"},      Caption{"pplay", 2, "BET 2"},         Caption{"pplay", 3, "BET 3"},
    Caption{"pplay", 4, "BET 5"},      Caption{"pplay", 5, "BET 10"},        Caption{"pplay", 6, "BET 20"},
    Caption{"payline", 1, "1 LINE"},   Caption{"payline", 2, "5 LINES"},     Caption{"payline", 3, "10 LINES"},
    Caption{"payline", 4, "15 LINES"}, Caption{"payline", 5, "25 LINES"},    Caption{"autoplayon", 0, "AUTO ON"},
    Caption{"autoplayoff", 0, "AUTO OFF"}, Caption{"doublebutton", 0, "GAMBLE"},
    Caption{"btnoptions", 0, "OPTIONS"}, Caption{"coinsin", 0, "COINS"},     Caption{"notes", 0, "NOTES"},
    Caption{"Image2", 0, "EXIT"},      Caption{"btnopenmenu", 0, "MENU"},    Caption{"takewin", 0, "TAKE WIN"},
    Caption{"Btnreturn2game", 0, "click here to return to the game"},
    Caption{"about", 0, "ABOUT"},      Caption{"mnuviewpaytable", 0, "PAYTABLE"},
    Caption{"viewpaylines", 0, "VIEW PAYLINES"}, Caption{"xit", 0, "EXIT"},
    Caption{"suitbet", 1, "HEARTS"},   Caption{"suitbet", 2, "CLUBS"},       Caption{"suitbet", 3, "DIAMONDS"},
    Caption{"suitbet", 4, "SPADES"},   Caption{"betred", 0, "RED"},          Caption{"betblack", 0, "BLACK"},
    Caption{"cancelbet", 0, "TAKE WIN"},
};
} // namespace

std::string ControlNames::of(const Control& c)
{
    for (const Caption& k : kCaptions)
        if (k.control == c.name() && k.index == c.index())
            return std::string(k.words);
    if (c.name() == "lin") // a payline marker shows its line's number (the second one of line 1 too)
        return "LINE " + std::to_string(c.index() == 26 ? 1 : c.index());
    if (!c.text().empty())
        return c.text();
    return c.tooltip();
}

} // namespace zandor
