#pragma once
// A player slot's saved state in the settings store: 17 keys in the section
// "player1" to "player6", 14 under the application "zandorslot" and the three
// jackpot pools under "zidazud", which the family's other games share. Each key
// is the module variable of the same name, written as decimal text (the name as
// typed). Also the autoplay notice flag, shared by every slot.
//
// A record is written with one store call per application and read with one,
// so a store on disk reads and writes each of its two files once per record.
//
// A stored number reads only as a value the game itself writes: the sound flag
// -1 or 0, the payout 2, 3 or 5, the win counter 1 or 0, the reel speed 1, 2,
// 4, 8 or 10, and counts and pools of 0 or more. Anything else (typed in by hand,
// or written by a program that went wrong) is unreadable, as a missing value is;
// a credit below 0 reads as 0.
#include "core/SettingsStore.h"
#include "window/Modzandor.h"

#include <cstdint>
#include <string>

namespace zandor {

class PlayerRecord {
public:
    static constexpr const char* kGame = "zandorslot";
    static constexpr const char* kPools = "zidazud";

    // What a missing or unreadable value does (a vacant slot has none at all).
    enum class LoadMode {
        // Start-up: the variable keeps its value.
        StartUp,
        // A slot chosen in the options: the credit, statistics, payout and speed
        // start from a new player's values, and any value missing sets reelspeed 1.
        SlotSelection,
    };

    PlayerRecord(SettingsStore& store, Modzandor& mod) : store_(store), mod_(mod) {}

    // Writes all 17 keys of the slot ("1" to "6") from the module variables. A
    // failed write does not stop the others; false when any failed.
    bool savePlayerRecord(const std::string& slot);
    // The same without currentplayer (the options dialog's closing save).
    bool savePlayerRecordWithoutName(const std::string& slot);
    // Reads all 17 keys of the slot into the module variables.
    void loadPlayerRecord(const std::string& slot, LoadMode mode);
    // The slot's player name alone; empty for a vacant slot.
    std::string playerName(const std::string& slot);

    // Reads the autoplay notice flag into seen; an absent or unreadable flag
    // leaves it unchanged.
    void readNoticeFlag(std::int16_t& seen);
    // Records that the notice was shown ("-1"); false when the write failed.
    bool writeNoticeFlag();

    static std::string section(const std::string& slot) { return "player" + slot; }
    // Whether two records would be saved alike (the 17 values of the same slot).
    static bool sameRecord(const Modzandor& a, const Modzandor& b);

private:
    bool save(const std::string& slot, bool withName);

    SettingsStore& store_;
    Modzandor& mod_;
};

} // namespace zandor
