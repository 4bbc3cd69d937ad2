#pragma once
// What one game was, as a player can be shown it again: the paid spin with its
// bet, the 15 symbols it stopped on, its winning lines and win, and what
// followed it (the free spins, a jackpot, the gamble's cards, the take-win).
// Coins or notes put in between games are a record of their own: an insert, with
// no spin, its time, the coins it put in and the credit before and after it.
// A record is kept as one line of text; toLine and fromLine are exact inverses.
#include "window/GambleCard.h"
#include "window/SpinRecord.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zandor {

struct GameRecord {
    std::int64_t time = 0; // when it was played, milliseconds since 1970 (UTC)
    std::int16_t lines = 0;
    std::int16_t coinsPerLine = 0;
    std::int32_t creditBefore = 0; // before the bet was taken
    std::int32_t coinsIn = 0;      // coins inserted since the game before
    std::int32_t creditAfter = 0;  // after everything that followed
    SpinRecord spin;
    std::vector<SpinRecord> freeSpins;
    std::int8_t jackpotTier = -1;  // -1 none, else 0 minor, 1 major, 2 grand
    std::int32_t jackpot = 0;
    std::int32_t gambleStake = 0;  // the win staked on the gamble, 0 when not gambled
    std::vector<GambleCard> gamble;
    std::int32_t gambleCollected = -1; // what the gamble paid back, -1 while open
    std::int32_t takeWin = 0;      // what the take-win button collected
    bool collectedAtExit = false;  // the gamble's stake was collected by the end of the program

    // An insert of coins or notes (coinsIn of them), not a game.
    bool isInsert() const { return lines == 0; }

    std::int32_t bet() const { return static_cast<std::int32_t>(lines) * coinsPerLine; }
    // The free-spin feature's total: the triggering spin's win and every free spin's.
    std::int32_t featureWin() const
    {
        std::int64_t sum = freeSpins.empty() ? 0 : spin.win;
        for (const SpinRecord& f : freeSpins)
            sum += f.win;
        return static_cast<std::int32_t>(sum > INT32_MAX ? INT32_MAX : sum);
    }

    std::string toLine() const;
    // Nothing when the text is not a whole record.
    static std::optional<GameRecord> fromLine(const std::string& line);

    bool operator==(const GameRecord&) const = default;
};

} // namespace zandor
