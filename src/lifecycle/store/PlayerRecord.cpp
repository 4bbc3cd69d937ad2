/*
 * Maps the saved keys of a player slot onto Modzandor variables through a table of Fields, each
 * holding a key, its application, a member pointer and the values it accepts. save walks
 * kWriteOrder and hands each application's key and text pairs to the store in one call.
 * loadPlayerRecord asks for each application's keys in kReadOrder and matches the returned texts
 * to fields by position. Numbers go through StoredNumber in both directions and are filtered by
 * accepted on reading; the name is copied as it is.
 */
#include "PlayerRecord.h"

#include "StoredNumber.h"
#include "window/PlayDefaults.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <variant>

namespace zandor {

namespace {

using Member = std::variant<std::int16_t Modzandor::*, std::int32_t Modzandor::*, std::string Modzandor::*>;

// The values the game writes into a key.
enum class Allowed {
    Text,       // the name: anything
    Count,      // 0 or more
    Credit,     // 0 or more; below 0 reads as 0
    Flag,       // -1 or 0
    Payout,     // 2, 3 or 5
    WinCounter, // 1 or 0
    Speed,      // 1, 2, 4, 8 or 10
};

struct Field {
    const char* key;
    const char* application;
    // The alternative held decides how take and textOf handle the text: as a 16-bit or 32-bit
    // number, or as the name.
    Member member;
    Allowed allowed;
};

constexpr const char* kGame = PlayerRecord::kGame;
constexpr const char* kPools = PlayerRecord::kPools;

// The order in which a record is written.
constexpr std::array<Field, 17> kWriteOrder{{
    {"howmanyspins", kGame, &Modzandor::howmanyspins, Allowed::Count},
    {"soundonoff", kGame, &Modzandor::soundonoff, Allowed::Flag},
    {"machinepay", kGame, &Modzandor::machinepay, Allowed::Payout},
    {"winroll", kGame, &Modzandor::winroll, Allowed::WinCounter},
    {"reelspeed", kGame, &Modzandor::reelspeed, Allowed::Speed},
    {"amountinvested", kGame, &Modzandor::amountinvested, Allowed::Count},
    {"wager", kGame, &Modzandor::wager, Allowed::Count},
    {"total", kGame, &Modzandor::total, Allowed::Count},
    {"bank", kGame, &Modzandor::bank, Allowed::Credit},
    {"games", kGame, &Modzandor::games, Allowed::Count},
    {"currentplayer", kGame, &Modzandor::currentplayer, Allowed::Text},
    {"grandwon", kGame, &Modzandor::grandwon, Allowed::Count},
    {"majorwon", kGame, &Modzandor::majorwon, Allowed::Count},
    {"minorwon", kGame, &Modzandor::minorwon, Allowed::Count},
    {"grand", kPools, &Modzandor::grand, Allowed::Count},
    {"major", kPools, &Modzandor::major, Allowed::Count},
    {"minor", kPools, &Modzandor::minor, Allowed::Count},
}};

// The order in which it is read: the pools before the jackpot-won counts. In
// slot selection this decides which missing keys end with reelspeed 1.
constexpr std::array<Field, 17> kReadOrder{{
    kWriteOrder[0], kWriteOrder[1], kWriteOrder[2], kWriteOrder[3], kWriteOrder[4], kWriteOrder[5],
    kWriteOrder[6], kWriteOrder[7], kWriteOrder[8], kWriteOrder[9], kWriteOrder[10],
    kWriteOrder[14], kWriteOrder[15], kWriteOrder[16],
    kWriteOrder[11], kWriteOrder[12], kWriteOrder[13],
}};

// Compares the application by content, so any pointer to the same text matches.
bool isPool(const Field& f) { return std::string_view(f.application) == kPools; }

bool oneOf(std::int64_t v, std::initializer_list<std::int64_t> values)
{
    for (std::int64_t allowed : values)
        if (v == allowed)
            return true;
    return false;
}

// The stored number as the game takes it, or nothing when the game would never
// have written it.
std::optional<std::int64_t> accepted(std::int64_t v, Allowed allowed)
{
    // Example: Credit turns -5 into 0, while Count rejects -5 and Speed rejects 3. Text accepts no
    // number; take handles the name before it gets here.
    switch (allowed) {
    case Allowed::Credit:
        return v < 0 ? 0 : v;
    case Allowed::Count:
        return v >= 0 ? std::optional(v) : std::nullopt;
    case Allowed::Flag:
        return oneOf(v, {-1, 0}) ? std::optional(v) : std::nullopt;
    case Allowed::Payout:
        return oneOf(v, {2, 3, 5}) ? std::optional(v) : std::nullopt;
    case Allowed::WinCounter:
        return oneOf(v, {0, 1}) ? std::optional(v) : std::nullopt;
    case Allowed::Speed:
        return oneOf(v, {1, 2, 4, 8, 10}) ? std::optional(v) : std::nullopt;
    case Allowed::Text:
        break;
    }
    return std::nullopt;
}

template <class Int>
bool readNumber(const std::string& text, Allowed allowed, Int& into)
{
    const auto parsed = StoredNumber::parseAs<Int>(text);
    const auto v = parsed ? accepted(*parsed, allowed) : std::nullopt;
    // On failure, into keeps its value, which is how StartUp mode keeps a variable when its key is
    // unreadable.
    if (v)
        into = static_cast<Int>(*v);
    return v.has_value();
}

// Reads one field's text into its variable; false when it was unreadable.
bool take(Modzandor& m, const Field& f, const std::string& text)
{
    if (auto p = std::get_if<std::string Modzandor::*>(&f.member)) {
        m.*(*p) = text; // a name is taken as stored; a missing one is empty
        return true;
    }
    if (auto p16 = std::get_if<std::int16_t Modzandor::*>(&f.member))
        return readNumber(text, f.allowed, m.*(*p16));
    return readNumber(text, f.allowed, m.*std::get<std::int32_t Modzandor::*>(f.member));
}

std::string textOf(const Modzandor& m, const Field& f)
{
    if (auto p = std::get_if<std::string Modzandor::*>(&f.member))
        return m.*(*p);
    if (auto p16 = std::get_if<std::int16_t Modzandor::*>(&f.member))
        return StoredNumber::text(m.*(*p16));
    return StoredNumber::text(m.*std::get<std::int32_t Modzandor::*>(f.member));
}

} // namespace

bool PlayerRecord::save(const std::string& slot, bool withName)
{
    SettingsStore::Values game, pools;
    for (const Field& f : kWriteOrder) {
        // currentplayer is the only Text field, so leaving out Text leaves out only the name.
        if (!withName && f.allowed == Allowed::Text)
            continue;
        (isPool(f) ? pools : game).emplace_back(f.key, textOf(mod_, f));
    }
    const std::string sec = section(slot);
    const bool gameSaved = store_.writeSettings(kGame, sec, game);
    const bool poolsSaved = store_.writeSettings(kPools, sec, pools); // written even when the other failed
    return gameSaved && poolsSaved;
}

bool PlayerRecord::savePlayerRecord(const std::string& slot) { return save(slot, true); }

bool PlayerRecord::sameRecord(const Modzandor& a, const Modzandor& b)
{
    // Texts are compared rather than numbers, so two records match when they would be written with
    // the same decimal texts.
    if (a.PlayerSlot != b.PlayerSlot)
        return false;
    for (const Field& f : kWriteOrder)
        if (textOf(a, f) != textOf(b, f))
            return false;
    return true;
}

bool PlayerRecord::savePlayerRecordWithoutName(const std::string& slot) { return save(slot, false); }

void PlayerRecord::loadPlayerRecord(const std::string& slot, LoadMode mode)
{
    Modzandor& m = mod_;
    // Only these variables are reset. The sound flag, spin count, jackpot-won counts and pools
    // keep their values when their keys cannot be read. reelspeed 0 is no accepted speed, so after
    // the loop below it holds either the stored speed or the default.
    if (mode == LoadMode::SlotSelection) {
        m.machinepay = PlayDefaults::kMachinePay;
        m.winroll = 0;
        m.reelspeed = 0;
        m.amountinvested = 0;
        m.wager = 0;
        m.total = 0;
        m.bank = 0;
        m.games = 0;
        m.currentplayer.clear();
    }
    // Each application's keys in one read, then taken in the order of reading.
    const std::string sec = section(slot);
    std::vector<std::string> gameKeys, poolKeys;
    for (const Field& f : kReadOrder)
        (isPool(f) ? poolKeys : gameKeys).push_back(f.key);
    const std::vector<std::string> gameTexts = store_.readSettings(kGame, sec, gameKeys);
    const std::vector<std::string> poolTexts = store_.readSettings(kPools, sec, poolKeys);
    std::size_t nextGame = 0, nextPool = 0;
    for (const Field& f : kReadOrder) {
        const std::vector<std::string>& texts = isPool(f) ? poolTexts : gameTexts;
        std::size_t& next = isPool(f) ? nextPool : nextGame;
        // A shorter answer from the store gives empty text for the fields past its end.
        const std::string text = next < texts.size() ? texts[next] : std::string();
        ++next;
        // Any unreadable field sets the default speed, even one read after reelspeed: with a
        // stored speed of 4 but no minorwon key, reelspeed ends at the default. A missing name
        // never triggers this, since take accepts any text.
        if (!take(m, f, text) && mode == LoadMode::SlotSelection)
            m.reelspeed = PlayDefaults::kReelSpeed;
    }
}

std::string PlayerRecord::playerName(const std::string& slot)
{
    // The name text is returned as the store gives it, with no parsing.
    return store_.readSetting(kGame, section(slot), "currentplayer");
}

void PlayerRecord::readNoticeFlag(std::int16_t& seen)
{
    // Only ever written as -1.
    const auto v = StoredNumber::parseAs<std::int16_t>(store_.readSetting(kGame, "notice", "autoplay"));
    if (v && *v == -1)
        seen = -1;
}

// The flag lives in the section "notice" under kGame, outside every player section, so all slots
// share it.
bool PlayerRecord::writeNoticeFlag() { return store_.writeSetting(kGame, "notice", "autoplay", "-1"); }

} // namespace zandor
