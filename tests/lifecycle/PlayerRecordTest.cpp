/*
 * Checks PlayerRecord over a memory store that logs its writes. A save writes seventeen keys in a
 * fixed order, fourteen under zandorslot and the three pools under zidazud, with one writeSettings
 * call per application, and keeps going past failed keys. Loading has two modes: at start-up a
 * missing or unreadable value leaves its variable as it was, while slot selection first resets a
 * new player's values and sets the speed to 1 when a value read after the speed fails. Stored
 * values the game never writes count as unreadable, and a notice flag is kept apart from the
 * slots.
 */
#include "core/MemorySettingsStore.h"
#include "lifecycle/store/PlayerRecord.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace zandor {
namespace {

using Mode = PlayerRecord::LoadMode;

// A memory store that logs every write and fails the writes of chosen keys; it
// also logs the record-level calls, which go on key by key.
class LoggingStore : public MemorySettingsStore {
public:
    // Logs application/section/key for every attempt. Keys in failing are refused without being
    // stored; other keys go on to the memory store.
    bool writeSetting(const std::string& a, const std::string& s, const std::string& k,
                      const std::string& v) override
    {
        writes.push_back(a + "/" + s + "/" + k);
        if (failing.count(k))
            return false;
        return MemorySettingsStore::writeSetting(a, s, k, v);
    }
    // Forwards to SettingsStore's own version, which passes each value to writeSetting above, as
    // the 17 logged writes of a save show, so the per-key log and the failures apply to record
    // saves too.
    bool writeSettings(const std::string& a, const std::string& s, const Values& values) override
    {
        calls.push_back("write " + a + "/" + s + " " + std::to_string(values.size()));
        return SettingsStore::writeSettings(a, s, values);
    }
    // Counts the keys asked for, then reads through SettingsStore's own version.
    std::vector<std::string> readSettings(const std::string& a, const std::string& s,
                                          const std::vector<std::string>& keys) override
    {
        calls.push_back("read " + a + "/" + s + " " + std::to_string(keys.size()));
        return SettingsStore::readSettings(a, s, keys);
    }
    // Per-key writes in order, record-level calls with their key counts, and the keys whose writes
    // fail.
    std::vector<std::string> writes;
    std::vector<std::string> calls;
    std::set<std::string> failing;
};

// Values at the edges of their types, 32767 for 16 bits and 2147483647 for 32, with the options
// set to values a load accepts: payout 2, speed 10 and sound -1.
Modzandor fullRecord()
{
    Modzandor m;
    m.howmanyspins = 32767;
    m.soundonoff = -1;
    m.machinepay = 2;
    m.winroll = 1;
    m.reelspeed = 10;
    m.amountinvested = 2147483647;
    m.wager = 123456;
    m.total = 2147483647;
    m.bank = 56765;
    m.games = 4321;
    m.currentplayer = "Ann Lee";
    m.grandwon = 32767;
    m.majorwon = 3;
    m.minorwon = 7;
    m.grand = 150;
    m.major = 100;
    m.minor = 99999;
    return m;
}

// The 17 saved values, as a comparable text.
std::string recordOf(const Modzandor& m)
{
    // Sixteen numbers followed by the name in brackets, so an empty name still shows as [] and two
    // records compare as one text.
    std::string s;
    for (long v : {long(m.howmanyspins), long(m.soundonoff), long(m.machinepay), long(m.winroll),
                   long(m.reelspeed), long(m.amountinvested), long(m.wager), long(m.total), long(m.bank),
                   long(m.games), long(m.grandwon), long(m.majorwon), long(m.minorwon), long(m.grand),
                   long(m.major), long(m.minor)})
        s += std::to_string(v) + " ";
    return s + "[" + m.currentplayer + "]";
}

class PlayerRecordTest : public ::testing::Test {
protected:
    void put(const std::string& slot, const std::string& key, const std::string& value)
    {
        const bool pool = key == "grand" || key == "major" || key == "minor";
        store.values[{pool ? "zidazud" : "zandorslot", "player" + slot, key}] = value;
    }
    // A complete record in slot 2 as written by a save, then with changes.
    void storeSlot2(const Modzandor& m)
    {
        // Saves a copy through its own PlayerRecord, so the fixture's mod is left alone; the
        // writes still go into the logs.
        Modzandor copy = m;
        PlayerRecord(store, copy).savePlayerRecord("2");
    }

    LoggingStore store;
    Modzandor mod;
    // Declared after store and mod, so both exist when record is built over them.
    PlayerRecord record{store, mod};
};

TEST_F(PlayerRecordTest, SaveWritesTheSeventeenKeysInOrderUnderBothApplications)
{
    mod = fullRecord();
    record.savePlayerRecord("3");
    const std::vector<std::string> expected{
        "zandorslot/player3/howmanyspins", "zandorslot/player3/soundonoff", "zandorslot/player3/machinepay",
        "zandorslot/player3/winroll",      "zandorslot/player3/reelspeed",  "zandorslot/player3/amountinvested",
        "zandorslot/player3/wager",        "zandorslot/player3/total",      "zandorslot/player3/bank",
        "zandorslot/player3/games",        "zandorslot/player3/currentplayer", "zandorslot/player3/grandwon",
        "zandorslot/player3/majorwon",     "zandorslot/player3/minorwon",   "zidazud/player3/grand",
        "zidazud/player3/major",           "zidazud/player3/minor"};
    EXPECT_EQ(store.writes, expected);
    EXPECT_EQ(store.readSetting("zandorslot", "player3", "soundonoff"), "-1");
    EXPECT_EQ(store.readSetting("zandorslot", "player3", "total"), "2147483647");
    EXPECT_EQ(store.readSetting("zandorslot", "player3", "currentplayer"), "Ann Lee");
    EXPECT_EQ(store.readSetting("zidazud", "player3", "minor"), "99999");

    store.writes.clear();
    record.savePlayerRecordWithoutName("3");
    std::vector<std::string> withoutName = expected;
    // Position 10 is zandorslot/player3/currentplayer, the only write the nameless save leaves
    // out.
    withoutName.erase(withoutName.begin() + 10);
    EXPECT_EQ(store.writes, withoutName);
}

TEST_F(PlayerRecordTest, ARecordGoesToTheStoreWithOneCallPerApplication)
{
    mod = fullRecord();
    EXPECT_TRUE(record.savePlayerRecord("3"));
    EXPECT_TRUE(record.savePlayerRecordWithoutName("3"));
    record.loadPlayerRecord("3", Mode::StartUp);
    // Each save is one call per application, 14 and 3 keys with the name and 13 and 3 without; the
    // load reads 14 and 3 the same way.
    EXPECT_EQ(store.calls, (std::vector<std::string>{"write zandorslot/player3 14", "write zidazud/player3 3",
                                                     "write zandorslot/player3 13", "write zidazud/player3 3",
                                                     "read zandorslot/player3 14", "read zidazud/player3 3"}));
    EXPECT_EQ(recordOf(mod), recordOf(fullRecord()));
}

TEST_F(PlayerRecordTest, AFailedWriteIsIgnoredAndTheOtherKeysAreWritten)
{
    mod = fullRecord();
    // All 17 writes are still tried; the save reports failure, and 17 - 3 = 14 values land.
    store.failing = {"howmanyspins", "bank", "grand"};
    EXPECT_FALSE(record.savePlayerRecord("1"));
    EXPECT_EQ(store.writes.size(), 17u);
    EXPECT_EQ(store.values.size(), 14u);
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "games"), "4321");
    EXPECT_EQ(store.readSetting("zidazud", "player1", "minor"), "99999");
}

TEST_F(PlayerRecordTest, AFullRecordComesBackInBothModes)
{
    const Modzandor saved = fullRecord();
    storeSlot2(saved);
    // Both modes bring back every saved value, including the 16-bit and 32-bit extremes.
    for (Mode mode : {Mode::StartUp, Mode::SlotSelection}) {
        Modzandor loaded;
        PlayerRecord(store, loaded).loadPlayerRecord("2", mode);
        EXPECT_EQ(recordOf(loaded), recordOf(saved)) << (mode == Mode::StartUp ? "start-up" : "slot selection");
    }
}

TEST_F(PlayerRecordTest, AVacantSlotAtStartUpLeavesTheVariablesAsTheyWere)
{
    mod = fullRecord();
    record.loadPlayerRecord("4", Mode::StartUp);
    Modzandor expected = fullRecord();
    expected.currentplayer = ""; // a missing name reads as the empty text
    EXPECT_EQ(recordOf(mod), recordOf(expected));
}

TEST_F(PlayerRecordTest, AVacantSlotChosenInTheOptionsStartsANewPlayerKeepingSoundPoolsAndJackpotCounts)
{
    mod = fullRecord();
    record.loadPlayerRecord("4", Mode::SlotSelection);
    EXPECT_EQ(mod.machinepay, 5);
    EXPECT_EQ(mod.reelspeed, 1);
    EXPECT_EQ(mod.winroll, 0);
    EXPECT_EQ(mod.bank, 0);
    EXPECT_EQ(mod.games, 0);
    EXPECT_EQ(mod.wager, 0);
    EXPECT_EQ(mod.total, 0);
    EXPECT_EQ(mod.amountinvested, 0);
    EXPECT_EQ(mod.currentplayer, "");
    // Not reset: taken over by the new slot and saved under it at the next save.
    EXPECT_EQ(mod.howmanyspins, 32767);
    EXPECT_EQ(mod.soundonoff, -1);
    EXPECT_EQ(mod.grandwon, 32767);
    EXPECT_EQ(mod.grand, 150);
    EXPECT_EQ(mod.minor, 99999);
}

TEST_F(PlayerRecordTest, AMissingKeyInSlotSelectionSetsSpeedOneOnlyWhenReadAfterTheSpeed)
{
    struct Case {
        const char* missing;
        Mode mode;
        int speed;
    };
    // An older record without grandwon, with speed 4 stored.
    const Case cases[] = {
        {"grandwon", Mode::StartUp, 4},
        {"grandwon", Mode::SlotSelection, 1},
        {"minorwon", Mode::SlotSelection, 1},
        {"minor", Mode::SlotSelection, 1},
        // Read before reelspeed: the stored speed is read after it.
        {"howmanyspins", Mode::SlotSelection, 4},
        {"winroll", Mode::SlotSelection, 4},
        // The name never fails to read.
        {"currentplayer", Mode::SlotSelection, 4},
    };
    // Each case stores a full slot 2 with speed 4, deletes one key from its application and loads
    // it into a fresh mod. The record is read in the saved order, so in slot selection a key
    // missing after reelspeed leaves the speed at 1.
    for (const Case& c : cases) {
        Modzandor m = fullRecord();
        m.reelspeed = 4;
        store.values.clear();
        storeSlot2(m);
        const bool pool = std::string(c.missing) == "minor";
        store.values.erase({pool ? "zidazud" : "zandorslot", "player2", c.missing});
        mod = Modzandor{};
        record.loadPlayerRecord("2", c.mode);
        EXPECT_EQ(mod.reelspeed, c.speed) << c.missing << (c.mode == Mode::StartUp ? " start-up" : " selection");
        // The credit is read whichever key is missing, so one absent key does not stop the rest of
        // the load.
        EXPECT_EQ(mod.bank, 56765) << c.missing;
    }
}

TEST_F(PlayerRecordTest, JunkValuesAreUnreadableAndLeaveTheirVariables)
{
    storeSlot2(fullRecord());
    put("2", "soundonoff", "40000"); // beyond 16 bits
    put("2", "bank", "abc");
    put("2", "major", "");
    put("2", "games", "70000"); // fits 32 bits

    mod = Modzandor{};
    mod.soundonoff = -1;
    mod.bank = 77;
    mod.major = 5;
    record.loadPlayerRecord("2", Mode::StartUp);
    EXPECT_EQ(mod.soundonoff, -1);
    EXPECT_EQ(mod.bank, 77);
    EXPECT_EQ(mod.major, 5);
    EXPECT_EQ(mod.games, 70000);
    // The junk does not stop the load: the speed, read after soundonoff, still comes back.
    EXPECT_EQ(mod.reelspeed, 10);

    record.loadPlayerRecord("2", Mode::SlotSelection);
    EXPECT_EQ(mod.bank, 0); // reset before reading, and "abc" does not replace it
    EXPECT_EQ(mod.soundonoff, -1);
    EXPECT_EQ(mod.reelspeed, 1); // bank and major are read after the speed
}

// Values that the game never writes: typed in by hand, or left by a program
// that went wrong.
TEST_F(PlayerRecordTest, AStoredValueTheGameNeverWritesIsUnreadableAndANegativeCreditIsZero)
{
    struct Case {
        const char* key;
        const char* text;
        bool readable;
        long value; // when readable
    };
    // Readable values as these cases fix them: payout 2, 3 or 5; win counter 0 or 1; speed 2 or 10
    // but not 0, 3, -1 or 11; sound -1 but not 1 or -2; no negative count or pool; and any
    // negative credit reads as 0.
    const Case cases[] = {
        {"machinepay", "-3", false, 0}, {"machinepay", "0", false, 0},  {"machinepay", "4", false, 0},
        {"machinepay", "2", true, 2},   {"machinepay", "3", true, 3},   {"machinepay", "5", true, 5},
        {"winroll", "-1", false, 0},    {"winroll", "2", false, 0},     {"winroll", "1", true, 1},
        {"winroll", "0", true, 0},      {"reelspeed", "3", false, 0},   {"reelspeed", "0", false, 0},
        {"reelspeed", "-1", false, 0},  {"reelspeed", "11", false, 0},  {"reelspeed", "10", true, 10},
        {"reelspeed", "2", true, 2},    {"soundonoff", "1", false, 0},  {"soundonoff", "-2", false, 0},
        {"soundonoff", "-1", true, -1}, {"howmanyspins", "-1", false, 0}, {"games", "-1", false, 0},
        {"wager", "-5", false, 0},      {"total", "-1", false, 0},      {"amountinvested", "-2", false, 0},
        {"grandwon", "-1", false, 0},   {"minorwon", "0", true, 0},     {"grand", "-1", false, 0},
        {"minor", "-100", false, 0},    {"major", "0", true, 0},        {"bank", "-500", true, 0},
        {"bank", "-2147483648", true, 0}, {"bank", "0", true, 0},
    };
    // A variable per key, set to a value no case stores, to see whether a read changed it.
    auto variable = [](Modzandor& m, const std::string& key) -> long {
        const std::map<std::string, long> v{
            {"machinepay", m.machinepay}, {"winroll", m.winroll},   {"reelspeed", m.reelspeed},
            {"soundonoff", m.soundonoff}, {"howmanyspins", m.howmanyspins}, {"games", m.games},
            {"wager", m.wager},           {"total", m.total},       {"amountinvested", m.amountinvested},
            {"grandwon", m.grandwon},     {"minorwon", m.minorwon}, {"grand", m.grand},
            {"minor", m.minor},           {"major", m.major},       {"bank", m.bank}};
        return v.at(key);
    };
    for (const Case& c : cases) {
        Modzandor stored = fullRecord();
        stored.reelspeed = 4;
        store.values.clear();
        storeSlot2(stored);
        put("2", c.key, c.text);

        mod = fullRecord();
        mod.reelspeed = 4;
        // The stored text replaces the variable only when it is readable; otherwise the value from
        // fullRecord must survive.
        const long before = variable(mod, c.key);
        record.loadPlayerRecord("2", Mode::StartUp);
        EXPECT_EQ(variable(mod, c.key), c.readable ? c.value : before) << c.key << "=" << c.text << " at start-up";

        // In slot selection an unreadable value also sets the speed to 1 (unless
        // the stored speed is read after it), and the payout starts from 5.
        record.loadPlayerRecord("2", Mode::SlotSelection);
        const std::string key = c.key;
        // The four keys read before reelspeed in the saved order; a failure on one of them is
        // undone by the speed read after it.
        const bool beforeSpeed = key == "howmanyspins" || key == "soundonoff" || key == "machinepay" || key == "winroll";
        if (c.readable) {
            EXPECT_EQ(variable(mod, c.key), c.value) << c.key << "=" << c.text << " in slot selection";
        }
        // An unreadable payout leaves the 5 that the slot-selection reset put there.
        if (key == "machinepay" && !c.readable) {
            EXPECT_EQ(mod.machinepay, 5) << c.text;
        }
        if (key == "reelspeed") {
            EXPECT_EQ(mod.reelspeed, c.readable ? c.value : 1) << c.text;
        } else {
            EXPECT_EQ(mod.reelspeed, c.readable || beforeSpeed ? 4 : 1) << c.key << "=" << c.text << " in slot selection";
        }
    }
}

TEST_F(PlayerRecordTest, ThePlayerNameOfASlotAlone)
{
    Modzandor m = fullRecord();
    m.currentplayer = "zoe";
    PlayerRecord(store, m).savePlayerRecord("6");
    // playerName reads just the name key; slot 5 was never written and gives the empty text.
    EXPECT_EQ(record.playerName("6"), "zoe");
    EXPECT_EQ(record.playerName("5"), "");
}

TEST_F(PlayerRecordTest, TheNoticeFlagIsSharedAndUnreadableValuesLeaveTheVariable)
{
    std::int16_t seen = 0;
    // With no flag stored, the variable stays 0.
    record.readNoticeFlag(seen);
    EXPECT_EQ(seen, 0);

    for (const char* never : {"junk", "1", "0"}) { // only ever written as -1
        // The flag lives in section notice of zandorslot, not in a player section, so every slot
        // shares it.
        store.values[{"zandorslot", "notice", "autoplay"}] = never;
        seen = 0;
        record.readNoticeFlag(seen);
        EXPECT_EQ(seen, 0) << never;
    }

    // Writing stores -1, the only value a read accepts.
    EXPECT_TRUE(record.writeNoticeFlag());
    EXPECT_EQ(store.readSetting("zandorslot", "notice", "autoplay"), "-1");
    record.readNoticeFlag(seen);
    EXPECT_EQ(seen, -1);
}

} // namespace
} // namespace zandor
