#pragma once
// The game history of the current player slot: the last games as they were
// played, newest first, kept in the history store with every settlement so that
// the last complete game can be recalled whatever stops the program.
//
// It hears what happens as the parts of the game tell it (GameEvents): a paid
// spin settled, each free spin, a jackpot paid, the gamble's cards and its end,
// a feature collected, coins put in. It keeps what it is told and reads nothing
// else of the game but the current player slot, whose history it keeps, and the
// credit, which each record ends on.
#include "GameRecord.h"
#include "window/GameEvents.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace zandor {

class MainWindow;

class GameHistory : public GameEvents {
public:
    // Games kept per slot (the credit chart), and games recalled one by one.
    static constexpr std::size_t kKept = 1000;
    static constexpr std::size_t kRecalled = 10;

    explicit GameHistory(MainWindow& window);

    // The time of day, in milliseconds since 1970 (UTC); the system's clock
    // unless a test gives another.
    std::function<std::int64_t()> wallClock;

    void spinSettled(const PaidSpin& paid) override;
    void spinPaid() override;
    void freeSpinPlayed(const SpinRecord& spin) override;
    void featureCollected(std::int32_t amount) override;
    void jackpotPaid(int tier, std::int32_t amount) override;
    void gambleStarted(std::int32_t stake) override;
    void gambleCard(const GambleCard& card) override;
    void gambleEnded(std::int32_t collected, bool atExit) override;
    void coinsInserted(std::int32_t coins, bool newPress) override;

    // The program is ending and what the player was owed has reached the credit:
    // the newest game ends on that credit, when it was played in this run. A
    // history this run added nothing to is left as it is: its games ended on
    // credits of their own (and the credit now may be one never loaded).
    void ended();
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
    // A new record at the front (a game or an insert), the oldest beyond kKept dropped.
    GameRecord& begin();
    // The newest game (inserts after it passed over) of the current slot, or null.
    GameRecord* current();
    void noteCredit();

    MainWindow& w;
    int slot_ = 0;
    std::deque<GameRecord> games_;
    std::deque<std::string> lines_; // games_ as text, the same order
    std::int32_t staked_ = 0;       // a gamble's stake out of the credit while it is open
    std::size_t added_ = 0;         // the newest entries, recorded in this run (the others were read)
};

} // namespace zandor
