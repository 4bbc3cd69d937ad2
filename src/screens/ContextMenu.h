#pragma once
// The main window's context menu (a right-click on the window): the game
// history, the pay table, the options, the full window (also F11, and Esc
// leaves it) and quit. An item does what the game's own button for it does, and
// is out of reach whenever that button is: during a spin, on the gamble screen,
// while the free-spin feature or a jackpot run plays. The front end only shows
// the entries and hands back the one chosen.
#include <functional>
#include <string>
#include <vector>

namespace zandor {

class DisplayModeSwitch;
class Gamble;
class MainWindow;

class ContextMenu {
public:
    enum class Item { History, PayTable, Options, FullWindow, Quit };
    struct Entry {
        Item item;
        std::string text;
        std::string shortcut; // a key that does the same, or empty
        bool enabled;
        bool checked; // the full window while it is on
        bool separatorBefore;
    };

    ContextMenu(MainWindow& window, Gamble& gamble, DisplayModeSwitch& display)
        : w(window), gamble(gamble), display(display)
    {
    }

    // Shows the game history (the front end's window); while historyOpen is
    // true, the item is out of reach.
    std::function<void()> openHistory;
    bool historyOpen = false;

    std::vector<Entry> entries() const;
    bool enabled(Item item) const;
    // Runs the item when it is in reach.
    void choose(Item item);
    // F11: the full window on or off, when in reach.
    void fullWindowKey() { choose(Item::FullWindow); }
    // Esc: leaves the full window; false when it was not on (the key is then the game's).
    bool escapeKey();

private:
    // The game is playing on its own or a spin runs: nothing opens over it.
    bool busy() const;

    MainWindow& w;
    Gamble& gamble;
    DisplayModeSwitch& display;
};

} // namespace zandor
