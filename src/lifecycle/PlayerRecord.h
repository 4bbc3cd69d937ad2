#pragma once
// A player slot's saved state in the settings store: 17 keys in the section
// "player1" to "player6", 14 under the application "zandorslot" and the three
// jackpot pools under "zidazud", which the family's other games share. Each key
// is the module variable of the same name, written as decimal text (the name as
// typed). Also the autoplay notice flag, shared by every slot.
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
    // failed write is ignored; the remaining keys are still written.
    void savePlayerRecord(const std::string& slot);
    // The same without currentplayer (the options dialog's closing save).
    void savePlayerRecordWithoutName(const std::string& slot);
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

private:
    void save(const std::string& slot, bool withName);

    SettingsStore& store_;
    Modzandor& mod_;
};

} // namespace zandor
