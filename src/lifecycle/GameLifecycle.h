#pragma once
// Start-up and shut-down of the main window: the Load event, which shows the
// window and puts player slot 1's record on screen, and EndGame, the one way out
// (the close box, the exit picture Image2, the menu's exit, the end of the
// session and the termination signals): save the player record, restore the
// display, stop the timers and end the program.
#include "lifecycle/store/PlayerRecord.h"

#include <functional>

namespace zandor {

class FreeSpins;
class Gamble;
class Jackpots;
class MainWindow;
class WinPresentation;

class GameLifecycle {
public:
    GameLifecycle(MainWindow& window, WinPresentation& presentation, FreeSpins& freeSpins, Jackpots& jackpots,
                  Gamble& gamble);
    GameLifecycle(const GameLifecycle&) = delete;

    // Loads the sound bank during start-up, once the window shows and before the
    // record is read. Set by the sound bank's owner; start-up goes on without it.
    std::function<void()> loadSoundBank;
    // Told at the end, once what the player was owed has reached the credit and
    // before the record is saved (the game history notes a gamble collected so).
    std::function<void()> onOwedCredited;

    // The window's Load event; runs once, later calls do nothing.
    void load();

    // EndGame. Each step runs even when one before it failed. What the player is
    // owed reaches the credit before the record is saved, whatever the game was
    // doing when it was asked to end: a jackpot won and not yet paid, the free
    // spins left of a feature (played out at once, unseen) and its total, the
    // win of a spin whose outcome stands, and a stake on the gamble screen. A
    // handler the end interrupted stops at its next wait and does nothing more.
    // Run again while the window is closing (the close event of its own last
    // step), it repeats the sound and the display restore and leaves the closing
    // to the first run. After the close no timer of the window runs.
    // Before the record has been read (also while start-up shows a message before
    // it) nothing is saved, so the stored record is not overwritten by one never
    // loaded.
    void endGame();
    // The money part of EndGame, also for an end that leaves no time for the
    // rest (the display connection lost): what the player is owed reaches the
    // credit, then the record is saved and the save waited for. Run again (the
    // second run of endGame), it saves only what changed since: nothing is
    // saved twice.
    void saveOnTheWayOut();
    // Told after each save of the end: the record is saved by the end from now on.
    std::function<void()> afterFinalSave;

    // The window is closing (its close box, the system, the session's end): the
    // close is never refused and runs endGame.
    void queryUnload() { endGame(); }

    // True once endGame has begun: a request to end the program from outside the
    // window (a signal, the session manager) is then already being answered.
    bool ending() const { return ending_; }

private:
    // Credits the win of a spin whose outcome stands and a feature's total.
    void creditOwed();

    MainWindow& w;
    WinPresentation& presentation;
    FreeSpins& freeSpins;
    Jackpots& jackpots;
    Gamble& gamble;
    PlayerRecord record;
    bool loaded_ = false;
    bool recordRead_ = false;
    bool ending_ = false;
    bool closeRequested_ = false;
    bool saved_ = false;
    Modzandor savedRecord_; // as the end saved it
};

} // namespace zandor
