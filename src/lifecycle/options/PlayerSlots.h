#pragma once
// The six player slots of the options window: choosing a slot loads its record,
// and typing a name and Enter names the current slot. Both show the player on
// the main window too: the credit, and the name in its caption.
#include "lifecycle/store/PlayerRecord.h"

#include <string>

namespace zandor {

class Credits;
class MainWindow;
class OptionValues;
class OptionsStatistics;
class OptionsWindow;

class PlayerSlots {
public:
    PlayerSlots(MainWindow& window, OptionsWindow& options, Credits& credits, OptionValues& values,
                OptionsStatistics& statistics);

    // Click of machine k (1..6), by the player or by the program: slot k becomes
    // the current one and its record is loaded. The slot left behind is saved
    // first, so nothing that changed since the window opened is lost with it.
    void select(int k);
    // KeyPress of player1: Enter names the current slot with the text typed.
    void nameKeyPress(int& keyCode);
    // The captions of the six slot buttons: each slot's stored name, or "Vacant".
    void showSlotNames();

    // The current slot as a number 1..6, or 0 when PlayerSlot holds none.
    int currentSlot() const;

    static constexpr int kEnter = 13;

private:
    void showOnMainWindow();
    void showSlotName(int k, const std::string& name);
    // Refuses a name: the message, an empty box, the name label as it was.
    void refuse(const std::string& message);

    MainWindow& w;
    OptionsWindow& o;
    Credits& credits;
    OptionValues& values;
    OptionsStatistics& statistics;
    PlayerRecord record;
};

} // namespace zandor
