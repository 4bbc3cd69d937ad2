#include "BreakableStore.h"
#include "GameFixture.h"
#include "RecordingHost.h"
#include "lifecycle/GameLifecycle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zandor {
namespace {

// A game not yet started over a memory store. Start-up itself must give the
// payout and speed defaults, so the record is read into values that are all 0,
// as at the window's creation (not the program's defaults set before it).
class GameLifecycleTest : public test::BasicGameFixture<VirtualClock, test::RecordingHost, test::BreakableStore> {
protected:
    GameLifecycleTest() { mod = Modzandor{}; }
    void put(const std::string& slot, const std::string& key, const std::string& value)
    {
        const bool pool = key == "grand" || key == "major" || key == "minor";
        store.values[{pool ? "zidazud" : "zandorslot", "player" + slot, key}] = value;
    }
    std::string saved(const std::string& slot, const std::string& key)
    {
        return store.readSetting("zandorslot", "player" + slot, key);
    }

    GameLifecycle* life = &game->lifecycle;
};

TEST_F(GameLifecycleTest, AFirstStartOnAnEmptyStoreShowsANewPlayer)
{
    life->load();

    EXPECT_EQ(host.log, (std::vector<std::string>{"place", "show", "pointer"}));
    EXPECT_EQ(g().caption, "Current Player       ");
    EXPECT_EQ(g().c.PANELBANK.text(), "0");
    EXPECT_EQ(g().c.Lblcredit.text(), "$ 0");
    EXPECT_EQ(g().c.lblgrand.text(), "$ 0");
    EXPECT_EQ(g().c.lblmajor.text(), "$ 0");
    EXPECT_EQ(g().c.lblminor.text(), "$ 0");
    EXPECT_TRUE(sound.log.empty()); // sound is off for a new player
    EXPECT_EQ(mod.PlayerSlot, "1");
    EXPECT_EQ(mod.machinepay, 5);
    EXPECT_EQ(mod.reelspeed, 1);
    EXPECT_EQ(mod.soundonoff, 0);
    EXPECT_EQ(mod.winroll, 0);
    EXPECT_EQ(mod.bank, 0);
    EXPECT_EQ(g().st.LinesPlayed, 25);
    EXPECT_EQ(g().st.CoinsPerLine, 1);
    EXPECT_EQ(g().st.AutoplayState, 0);
    EXPECT_EQ(g().st.FreeSpinMode, 0);
    EXPECT_TRUE(store.values.empty()); // start-up writes nothing

    for (int i = 1; i <= 25; ++i) {
        EXPECT_EQ(g().c.lin(i).picture(), (PictureRef{"linepics", i, 0})) << "marker " << i;
        EXPECT_FALSE(g().c.lin(i).enabled()) << "marker " << i;
    }
    EXPECT_EQ(g().c.lin(26).picture(), (PictureRef{"linepics", 1, 0}));
    const int rowPicture[] = {0, 19, 20, 21, 21, 20, 19, 19, 20, 21, 21, 20, 19, 19, 20, 21};
    for (int cell = 1; cell <= 15; ++cell) {
        EXPECT_EQ(g().c.flasher(cell).picture(), (PictureRef{"ImageList2", rowPicture[cell], 0})) << cell;
        EXPECT_FALSE(g().c.flasher(cell).visible()) << cell;
    }
}

TEST_F(GameLifecycleTest, StartUpLoadsSlotOneAndShowsItsNameCreditAndPools)
{
    put("1", "currentplayer", "Ann Lee");
    put("1", "bank", "56765");
    put("1", "soundonoff", "-1");
    put("1", "machinepay", "0");
    put("1", "reelspeed", "-3");
    put("1", "grand", "150");
    put("1", "major", "100");
    put("1", "minor", "7");
    put("3", "currentplayer", "Bob");
    put("3", "bank", "999");

    life->load();

    EXPECT_EQ(g().caption, "Current Player       Ann Lee"); // as stored, not upper-cased
    EXPECT_EQ(g().c.PANELBANK.text(), "56765");
    EXPECT_EQ(g().c.Lblcredit.text(), "$ 567.65");
    EXPECT_EQ(g().c.lblgrand.text(), "$ 1.5");
    EXPECT_EQ(g().c.lblmajor.text(), "$ 1");
    EXPECT_EQ(g().c.lblminor.text(), "$ 0.07");
    EXPECT_EQ(mod.machinepay, 5);
    EXPECT_EQ(mod.reelspeed, 1);
    EXPECT_EQ(sound.log, (std::vector<std::string>{"Signature"}));
}

TEST_F(GameLifecycleTest, TheSoundBankLoadsAfterTheWindowShowsAndBeforeTheRecord)
{
    put("1", "bank", "500");
    std::vector<std::string> hostAtLoad;
    int bankAtLoad = -1;
    int loads = 0;
    life->loadSoundBank = [&] {
        ++loads;
        hostAtLoad = host.log;
        bankAtLoad = mod.bank;
    };
    life->load();
    life->load(); // the Load event runs once
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(hostAtLoad, (std::vector<std::string>{"place", "show"}));
    EXPECT_EQ(bankAtLoad, 0);
    EXPECT_EQ(mod.bank, 500);
    EXPECT_EQ(host.log.size(), 3u);
}

TEST_F(GameLifecycleTest, TheExitPictureSavesRestoresStopsTimersAndEndsAndItsCloseRepeatsTheSave)
{
    put("1", "bank", "1000");
    life->load();
    // The window system raises the close event, which runs EndGame again.
    host.onClose = [this] { life->queryUnload(); };
    for (Timer* t : {&g().t.tmrlineflash, &g().t.Timerscatters, &g().t.Timer4, &g().t.timerwild,
                     &g().t.tmrautospin, &g().t.Timerwincounter})
        t->start();
    mod.bank = 1234;
    mod.currentplayer = "Zed";
    host.log.clear();

    g().c.Image2.click();

    // Sound off, yet the exit click plays, once per run.
    EXPECT_EQ(sound.log, (std::vector<std::string>{"Click", "Click"}));
    EXPECT_EQ(host.log, (std::vector<std::string>{"restore", "close", "restore"}));
    EXPECT_EQ(saved("1", "bank"), "1234");
    EXPECT_EQ(saved("1", "currentplayer"), "Zed");
    EXPECT_EQ(store.values.size(), 17u);
    // The program has ended: the named timers and all the others are off.
    for (const auto& t : scheduler.timers())
        EXPECT_FALSE(t->enabled()) << t->name();
    EXPECT_TRUE(life->ending());
}

TEST_F(GameLifecycleTest, TheCloseBoxEndsTheGameOnce)
{
    life->load();
    host.log.clear();
    life->queryUnload();
    EXPECT_EQ(sound.log, (std::vector<std::string>{"Click"}));
    EXPECT_EQ(host.log, (std::vector<std::string>{"restore", "close"}));
    EXPECT_EQ(store.values.size(), 17u);
}

TEST_F(GameLifecycleTest, ClosingDuringACoinInsertSavesTheCreditOfThatMomentUnderTheCurrentSlot)
{
    put("3", "bank", "1000");
    life->load();
    // The player chooses slot 3 in the options window and closes it.
    g().c.btnoptions.mouseDown();
    g().c.btnoptions.mouseUp();
    game->options.c.machine(3).click();
    game->options.queryUnload();
    ASSERT_EQ(mod.PlayerSlot, "3");
    ASSERT_EQ(mod.bank, 1000);
    g().c.coinsin.mouseDown(); // the coin animation adds 25 every other tick
    run(1000);
    const int atClose = mod.bank;
    ASSERT_GT(atClose, 1000);
    ASSERT_TRUE(g().t.tmrcoins.enabled());

    g().c.Image2.click();

    EXPECT_EQ(saved("3", "bank"), std::to_string(atClose));
    EXPECT_EQ(saved("3", "amountinvested"), std::to_string(atClose - 1000));
    EXPECT_EQ(saved("1", "bank"), "0"); // as slot 1 was left
    // Nothing runs after the end: the credit stays what was saved.
    run(1000);
    EXPECT_EQ(mod.bank, atClose);
}

TEST_F(GameLifecycleTest, AnEndBeforeStartUpKeepsTheStoredRecord)
{
    put("1", "bank", "5000");
    life->endGame();
    EXPECT_EQ(saved("1", "bank"), "5000");
    EXPECT_EQ(store.values.size(), 1u);
    EXPECT_EQ(host.log, (std::vector<std::string>{"restore", "close"}));
}

// A store whose first read shows a message, during which the player asks the
// game to end (a signal, the session's end): the message of a store that cannot
// be saved, or of a file that cannot be read.
class InterruptedStore : public test::BreakableStore {
public:
    std::string readSetting(const std::string& a, const std::string& s, const std::string& k) override
    {
        if (auto interrupt = std::exchange(atFirstRead, nullptr))
            interrupt();
        return BreakableStore::readSetting(a, s, k);
    }
    std::function<void()> atFirstRead;
};

class EndDuringStartUpTest : public test::BasicGameFixture<VirtualClock, test::RecordingHost, InterruptedStore> {};

TEST_F(EndDuringStartUpTest, AnEndBeforeTheRecordIsReadSavesNothingOfIt)
{
    store.values[{"zandorslot", "player1", "bank"}] = "5000";
    store.values[{"zidazud", "player1", "grand"}] = "700";
    const auto stored = store.values;
    store.atFirstRead = [this] { game->lifecycle.endGame(); };
    game->lifecycle.load();
    EXPECT_TRUE(game->lifecycle.ending());
    EXPECT_EQ(store.values, stored); // neither the record nor the pools written over with zeros
}

TEST_F(GameLifecycleTest, EveryStepOfTheEndRunsWhenTheSaveFails)
{
    store.broken = true;
    life->load();
    host.log.clear();
    g().t.tmrautospin.start();
    life->endGame();
    EXPECT_EQ(sound.log, (std::vector<std::string>{"Click"}));
    EXPECT_EQ(host.log, (std::vector<std::string>{"restore", "close"}));
    EXPECT_FALSE(g().t.tmrautospin.enabled());
}

TEST_F(GameLifecycleTest, StoredValuesTheGameNeverWritesStartAsANewPlayersAndANegativeCreditAsNothing)
{
    put("1", "machinepay", "-3");
    put("1", "winroll", "-1");
    put("1", "reelspeed", "3");
    put("1", "soundonoff", "1");
    put("1", "games", "-7");
    put("1", "bank", "-500");
    put("1", "grand", "-100");
    life->load();
    EXPECT_EQ(mod.machinepay, 5); // what the payout control draws from
    EXPECT_EQ(mod.winroll, 0);
    EXPECT_EQ(mod.reelspeed, 1);
    EXPECT_EQ(mod.soundonoff, 0);
    EXPECT_TRUE(sound.log.empty());
    EXPECT_EQ(mod.games, 0);
    EXPECT_EQ(mod.bank, 0);
    EXPECT_EQ(g().c.PANELBANK.text(), "0");
    EXPECT_EQ(g().c.Lblcredit.text(), "$ 0");
    EXPECT_EQ(g().c.lblgrand.text(), "$ 0");

    // Saved back as the game holds them.
    life->endGame();
    EXPECT_EQ(saved("1", "machinepay"), "5");
    EXPECT_EQ(saved("1", "winroll"), "0");
    EXPECT_EQ(saved("1", "bank"), "0");
    EXPECT_EQ(saved("1", "games"), "0");
    EXPECT_EQ(store.readSetting("zidazud", "player1", "grand"), "0");
}

} // namespace
} // namespace zandor
