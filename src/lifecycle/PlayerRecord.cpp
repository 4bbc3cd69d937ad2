/*
 * Moves a player slot's record between the module variables and the settings store. A table ties
 * each stored key to the application it lives under and to a member pointer of Modzandor, and the
 * pointer's type picks how the value becomes text: numbers go through StoredNumber, strings are
 * stored as they are. save and loadPlayerRecord walk the same 17 entries in different orders. The
 * notice flag is a separate key in the section "notice".
 */
#include "PlayerRecord.h"

#include "StoredNumber.h"

#include <array>
#include <variant>

namespace zandor {

namespace {

using Member = std::variant<std::int16_t Modzandor::*, std::int32_t Modzandor::*, std::string Modzandor::*>;

struct Field {
    const char* key;
    const char* application;
    Member member;
};

constexpr const char* kGame = PlayerRecord::kGame;
constexpr const char* kPools = PlayerRecord::kPools;

// The order in which a record is written.
constexpr std::array<Field, 17> kWriteOrder{{
    {"howmanyspins", kGame, &Modzandor::howmanyspins},
    {"soundonoff", kGame, &Modzandor::soundonoff},
    {"machinepay", kGame, &Modzandor::machinepay},
    {"winroll", kGame, &Modzandor::winroll},
    {"reelspeed", kGame, &Modzandor::reelspeed},
    {"amountinvested", kGame, &Modzandor::amountinvested},
    {"wager", kGame, &Modzandor::wager},
    {"total", kGame, &Modzandor::total},
    {"bank", kGame, &Modzandor::bank},
    {"games", kGame, &Modzandor::games},
    {"currentplayer", kGame, &Modzandor::currentplayer},
    {"grandwon", kGame, &Modzandor::grandwon},
    {"majorwon", kGame, &Modzandor::majorwon},
    {"minorwon", kGame, &Modzandor::minorwon},
    {"grand", kPools, &Modzandor::grand},
    {"major", kPools, &Modzandor::major},
    {"minor", kPools, &Modzandor::minor},
}};

// The order in which it is read: the pools before the jackpot-won counts. In
// slot selection this decides which missing keys end with reelspeed 1.
constexpr std::array<Field, 17> kReadOrder{{
    kWriteOrder[0], kWriteOrder[1], kWriteOrder[2], kWriteOrder[3], kWriteOrder[4], kWriteOrder[5],
    kWriteOrder[6], kWriteOrder[7], kWriteOrder[8], kWriteOrder[9], kWriteOrder[10],
    kWriteOrder[14], kWriteOrder[15], kWriteOrder[16],
    kWriteOrder[11], kWriteOrder[12], kWriteOrder[13],
}};

// into changes only when the text parses as that integer type, so an unreadable value leaves the
// variable as it was, which StartUp mode relies on; the result tells the caller whether it parsed.
template <class Int>
bool readNumber(const std::string& text, Int& into)
{
    const auto v = StoredNumber::parseAs<Int>(text);
    if (v)
        into = *v;
    return v.has_value();
}

} // namespace

void PlayerRecord::save(const std::string& slot, bool withName)
{
    const std::string sec = section(slot);
    for (const Field& f : kWriteOrder) {
        std::string text;
        // String members are the only non-numeric entries; savePlayerRecordWithoutName skips them,
        // so the stored name stays as it was.
        if (auto p = std::get_if<std::string Modzandor::*>(&f.member)) {
            if (!withName)
                continue;
            text = mod_.*(*p);
        } else if (auto p16 = std::get_if<std::int16_t Modzandor::*>(&f.member)) {
            text = StoredNumber::text(mod_.*(*p16));
        } else {
            text = StoredNumber::text(mod_.*std::get<std::int32_t Modzandor::*>(f.member));
        }
        store_.writeSetting(f.application, sec, f.key, text); // a failed write is ignored
    }
}

void PlayerRecord::savePlayerRecord(const std::string& slot) { save(slot, true); }

void PlayerRecord::savePlayerRecordWithoutName(const std::string& slot) { save(slot, false); }

void PlayerRecord::loadPlayerRecord(const std::string& slot, LoadMode mode)
{
    Modzandor& m = mod_;
    // Reset first, so a key the slot lacks leaves a new player's value here rather than the
    // previous slot's; howmanyspins, soundonoff, the pools and the won counts are not reset and
    // keep their current values when missing.
    if (mode == LoadMode::SlotSelection) {
        m.machinepay = 5;
        m.winroll = 0;
        m.reelspeed = 0;
        m.amountinvested = 0;
        m.wager = 0;
        m.total = 0;
        m.bank = 0;
        m.games = 0;
        m.currentplayer.clear();
    }
    const std::string sec = section(slot);
    for (const Field& f : kReadOrder) {
        const std::string text = store_.readSetting(f.application, sec, f.key);
        bool readable = true;
        if (auto p = std::get_if<std::string Modzandor::*>(&f.member))
            m.*(*p) = text; // a name is taken as stored; a missing one is empty
        else if (auto p16 = std::get_if<std::int16_t Modzandor::*>(&f.member))
            readable = readNumber(text, m.*(*p16));
        else
            readable = readNumber(text, m.*std::get<std::int32_t Modzandor::*>(f.member));
        // The 1 is set at this point of the walk, so a readable reelspeed read later overwrites
        // it: with only machinepay unreadable the stored reelspeed stands, but with grand
        // unreadable (grand is read after reelspeed) reelspeed ends as 1.
        if (!readable && mode == LoadMode::SlotSelection)
            m.reelspeed = 1;
    }
}

std::string PlayerRecord::playerName(const std::string& slot)
{
    return store_.readSetting(kGame, section(slot), "currentplayer");
}

void PlayerRecord::readNoticeFlag(std::int16_t& seen)
{
    // The parse result is dropped: an absent or unreadable flag leaves seen as the caller passed
    // it.
    readNumber(store_.readSetting(kGame, "notice", "autoplay"), seen);
}

bool PlayerRecord::writeNoticeFlag() { return store_.writeSetting(kGame, "notice", "autoplay", "-1"); }

} // namespace zandor
