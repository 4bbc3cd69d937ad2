#pragma once
// The game history of the current player slot: the last games as they were
// played, newest first, kept in the history store with every settlement so that
// the last complete game can be recalled whatever stops the program.
//
// It is fed from the handlers of the window it watches: each seam runs the
// handler it stands in for and notes what the handler did to the game's state,
// so the game plays exactly as it would without it.
#include "GameRecord.h"
#include "features/Gamble.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace zandor {

class BallRun;
class MainWindow;

class GameHistory {
public:
    // Games kept per slot (the credit chart), and games recalled one by one.
    static constexpr std::size_t kKept = 1000;
    static constexpr std::size_t kRecalled = 10;

    GameHistory(MainWindow& window, BallRun& ball, Gamble& gamble);

    // The time of day, in milliseconds since 1970 (UTC); the system's clock
    // unless a test gives another.
    std::function<std::int64_t()> wallClock;

    // Seams: a click of play(k); the gamble button; a guess; the gamble's take
    // win; the take-win button; a tick of the ball's run and of the won tier's show.
    void spin(const std::function<void()>& handler);
    void gambleStart(const std::function<void()>& handler);
    void guess(Gamble::Guess kind, int suit, const std::function<void()>& handler);
    void gambleCollect(const std::function<void()>& handler);
    // A press of the coins or notes picture, and a tick of the coins' run: the
    // coins a press puts in are an entry of their own in the history.
    void insert(const std::function<void()>& handler);
    void coinTick(const std::function<void()>& handler);
    // The program is ending and what the player was owed has reached the credit:
    // a stake left on the gamble screen was collected then.
    void ended();
    void takeWin(const std::function<void()>& handler);
    void jackpotShow(const std::function<void()>& handler);
    // The details of a player slot ("1" to "6") were deleted: its history goes too.
    void detailsDeleted(const std::string& slot);

    // The current slot's games and inserts, newest first.
    const std::deque<GameRecord>& games();
    // The last kRecalled of them, newest first.
    std::vector<GameRecord> recent();
    // The slot the history is of (1..6), 0 for none.
    int slot() const { return slot_; }

    // The history as the store keeps it (oldest game first), and read back:
    // false when the text is damaged.
    static std::string toText(const std::deque<GameRecord>& newestFirst);
    static bool fromText(const std::string& text, std::deque<GameRecord>& newestFirst);

private:
    void syncSlot();
    void save();
    SpinRecord spinOnReels(bool freeStrips) const;
    // The newest game (inserts after it passed over), or null.
    GameRecord* current();
    void noteCredit();
    // Records coins inserted since the last record: a new entry, or more of the
    // insert that the same press began.
    void noteInserts();

    MainWindow& w;
    BallRun& ball;
    Gamble& gamble_;
    int slot_ = 0;
    std::deque<GameRecord> games_;
    std::deque<std::string> lines_; // games_ as text, the same order
    std::int32_t invested_ = 0;     // coins inserted in total when the last game began
    bool inSpin_ = false;
    bool pressed_ = false;          // an insert press whose coins are not yet recorded
    std::uint64_t cleared_ = 0; // counts the times games_ was emptied for another slot or a delete
};

} // namespace zandor
