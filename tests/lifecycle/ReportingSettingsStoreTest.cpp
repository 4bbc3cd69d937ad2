// The player hears, once per run, when the game cannot be saved, and of each
// damaged settings file set aside; play and the end of the game go on.
#include "GameFixture.h"
#include "RecordingHost.h"
#include "ScriptedDialogs.h"
#include "core/MemorySettingsStore.h"
#include "lifecycle/GameLifecycle.h"
#include "lifecycle/store/ReportingSettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace zandor {
namespace {

using test::ScriptedDialogs;

// A memory store whose writes to chosen applications fail, and which says
// ahead of time which applications it cannot keep.
class FailingStore : public MemorySettingsStore {
public:
    bool writeSetting(const std::string& a, const std::string& s, const std::string& k, const std::string& v) override
    {
        return !failing.count(a) && MemorySettingsStore::writeSetting(a, s, k, v);
    }
    bool canWrite(const std::string& a) override { return !readOnly.count(a); }
    std::set<std::string> failing, readOnly;
};

const char* const kCannotSave = "Your game cannot be saved in /home/ann/.config.\nThe folder cannot be written to, "
                                "or another program is holding its files, so the credit and statistics of this "
                                "game will not be kept.";

// The texts of the messages shown, in order.
std::vector<std::string> textsShown(const ScriptedDialogs& dialogs)
{
    std::vector<std::string> t;
    for (const auto& shown : dialogs.shown)
        t.push_back(shown.text);
    return t;
}

class ReportingSettingsStoreTest : public ::testing::Test {
protected:
    std::vector<std::string> texts() const { return textsShown(dialogs); }

    FailingStore inner;
    ScriptedDialogs dialogs;
    ReportingSettingsStore store{inner, dialogs, "/home/ann/.config"};
};

TEST_F(ReportingSettingsStoreTest, TheFirstFailedWriteTellsThePlayerAndNoLaterOne)
{
    EXPECT_TRUE(store.writeSettings("zidazud", "player1", {{"grand", "5"}}));
    EXPECT_TRUE(dialogs.shown.empty());

    inner.failing = {"zandorslot"};
    EXPECT_FALSE(store.writeSettings("zandorslot", "player1", {{"bank", "5000"}, {"games", "3"}}));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, kCannotSave);
    EXPECT_EQ(dialogs.shown[0].title, "Slots_zandor");
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Warning);

    EXPECT_FALSE(store.writeSetting("zandorslot", "notice", "autoplay", "-1"));
    EXPECT_FALSE(store.writeSettings("zandorslot", "player1", {{"bank", "6000"}}));
    EXPECT_EQ(dialogs.shown.size(), 1u);
    // What could be written still was.
    EXPECT_EQ(store.readSetting("zidazud", "player1", "grand"), "5");
}

TEST_F(ReportingSettingsStoreTest, AStoreThatCannotKeepAnApplicationIsToldAtItsFirstReadOnce)
{
    inner.values[{"zandorslot", "player1", "bank"}] = "700";
    inner.readOnly = {"zandorslot"};
    inner.failing = {"zandorslot"};
    EXPECT_EQ(store.readSettings("zandorslot", "player1", {"bank", "games"}), (std::vector<std::string>{"700", ""}));
    EXPECT_EQ(texts(), std::vector<std::string>{kCannotSave});

    EXPECT_EQ(store.readSetting("zandorslot", "player1", "bank"), "700");
    EXPECT_FALSE(store.writeSettings("zandorslot", "player1", {{"bank", "800"}}));
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(ReportingSettingsStoreTest, EachDamagedFileSetAsideIsToldWithWhereItIsKept)
{
    store.damagedFileSetAside("/home/ann/.config/zandorslot/zandorslot.ini",
                              "/home/ann/.config/zandorslot/zandorslot.ini.damaged");
    store.damagedFileSetAside("/home/ann/.config/zidazud/zidazud.ini", "/home/ann/.config/zidazud/zidazud.ini.damaged");
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "The settings file /home/ann/.config/zandorslot/zandorslot.ini was damaged and could not "
                           "be read.\nIt has been kept as /home/ann/.config/zandorslot/zandorslot.ini.damaged, and "
                           "the game goes on without it.",
                           "The settings file /home/ann/.config/zidazud/zidazud.ini was damaged and could not be "
                           "read.\nIt has been kept as /home/ann/.config/zidazud/zidazud.ini.damaged, and the game "
                           "goes on without it."}));
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Warning);
}

// The whole game over the reporting store, which tells the player through the
// game's own message boxes.
class GameSavesTest : public test::BasicGameFixture<VirtualClock, test::RecordingHost> {
protected:
    GameSavesTest() : BasicGameFixture(BuildLater{})
    {
        inner.values[{"zandorslot", "player1", "bank"}] = "5000";
        inner.values[{"zandorslot", "player1", "machinepay"}] = "5";
        build(reporting);
        life = &game->lifecycle;
        host.onClose = [this] { life->queryUnload(); }; // the close runs EndGame once more
    }
    std::vector<std::string> texts() const { return textsShown(dialogs); }
    long closes() const { return std::count(host.log.begin(), host.log.end(), "close"); }

    FailingStore inner;
    ReportingSettingsStore reporting{inner, dialogs, "/home/ann/.config"};
    GameLifecycle* life = nullptr;
};

TEST_F(GameSavesTest, AnExitWhoseSaveFailsTellsThePlayerOnceAndStillEnds)
{
    life->load();
    EXPECT_TRUE(dialogs.shown.empty());
    inner.failing = {"zandorslot"}; // say another program holds the lock from now on
    mod.bank = 10000;

    game->window.c.Image2.click(); // EndGame, and again from the close it raises

    EXPECT_EQ(texts(), std::vector<std::string>{kCannotSave});
    EXPECT_EQ(closes(), 1);
    EXPECT_TRUE(life->ending());
    for (const auto& t : scheduler.timers())
        EXPECT_FALSE(t->enabled()) << t->name();
    EXPECT_EQ(inner.readSetting("zandorslot", "player1", "bank"), "5000");
    EXPECT_EQ(inner.readSetting("zidazud", "player1", "grand"), "0"); // the pools' own file took its save
}

TEST_F(GameSavesTest, AStoreThatCannotBeWrittenIsToldAtStartUpAndPlayGoesOn)
{
    inner.readOnly = {"zandorslot"};
    inner.failing = {"zandorslot"};
    life->load();
    EXPECT_EQ(texts(), std::vector<std::string>{kCannotSave});
    // Play goes on from what was read.
    EXPECT_EQ(mod.bank, 5000);
    EXPECT_EQ(game->window.c.PANELBANK.text(), "5000");
    game->window.c.notes.mouseDown();
    game->window.c.notes.mouseUp();
    EXPECT_EQ(mod.bank, 10000);
    EXPECT_FALSE(life->ending());

    life->queryUnload();
    EXPECT_EQ(dialogs.shown.size(), 1u); // not told again at the end
    EXPECT_EQ(closes(), 1);
}

} // namespace
} // namespace zandor
