// The options window driven as a player would, over a memory store: opening,
// the six slots, names, statistics, delete, the option buttons, the ways it
// closes and the screen-size buttons.
#include "BreakableStore.h"
#include "GameFixture.h"
#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zandor {
namespace {

using Log = std::vector<std::string>;

// The entries the recording host logs as the options window is shown and hidden; a refused opening
// logs neither, and each tested close ends the log with the second.
constexpr const char* kShown = "show frmzandoroptions";
constexpr const char* kHidden = "hide frmzandoroptions";

// The options window's own rules, in a game that keeps no history and so saves
// no record as money settles: what the window writes is all there is in the
// store. (The record saved around its buttons in the running game is
// SettlementSaveTest's.)
class OptionsTest : public test::BasicGameFixture<VirtualClock, test::RecordingHost, test::BreakableStore> {
protected:
    // The base is told to build later, and the game is built here over the fixture's breakable
    // store with no history, so the store holds only what start-up, the window and put leave in
    // it.
    OptionsTest() : BasicGameFixture(BuildLater{}) { build(store, noHistory()); }

    // Writes straight into the store's map rather than through writeSetting, in the layout the
    // record uses: the three pool keys go under zidazud and every other key under zandorslot, in
    // section "player" plus the slot, so put("1", "grand", "150") sets {zidazud, player1, grand}.
    void put(const std::string& slot, const std::string& key, const std::string& value)
    {
        const bool pool = key == "grand" || key == "major" || key == "minor";
        store.values[{pool ? "zidazud" : "zandorslot", "player" + slot, key}] = value;
    }
    // Reads only under zandorslot, so it never sees a pool value; the tests read those with
    // store.readSetting on zidazud. A key never written comes back as the empty text.
    std::string saved(const std::string& slot, const std::string& key)
    {
        return store.readSetting("zandorslot", "player" + slot, key);
    }
    // A player of slot 1 who has played 40 games.
    void storeAnn()
    {
        // The figures are picked so the statistics can be worked out: wager 10000 and total 9650
        // give a returned 96, bank 1500 less 2000 invested gives -500, speed 4 selects setspeed
        // button 2 of {1, 2, 4, 8, 10}, and payout 3 selects Amtpayout button 1 of {5, 3, 2}.
        for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
                 {"currentplayer", "Ann Lee"}, {"games", "40"},        {"wager", "10000"},   {"total", "9650"},
                 {"bank", "1500"},             {"amountinvested", "2000"}, {"howmanyspins", "3"}, {"grandwon", "2"},
                 {"majorwon", "1"},            {"minorwon", "4"},    {"soundonoff", "-1"},  {"winroll", "1"},
                 {"reelspeed", "4"},           {"machinepay", "3"},  {"grand", "150"},      {"major", "100"},
                 {"minor", "70"}})
            put("1", key, value);
    }
    // Starts the game (slot 1) and forgets what start-up asked for.
    void start()
    {
        // Clearing the three logs after load leaves each test's expectations to cover only what
        // its own presses cause, not the start-up's sounds, dialogs and window calls.
        game->lifecycle.load();
        host.log.clear();
        sound.log.clear();
        dialogs.shown.clear();
    }
    // The player presses and releases the options button.
    void open()
    {
        // Both halves are pressed because the press hides the button for its pressed look and the
        // release shows it again; the tests check the window only after the release.
        g().c.btnoptions.mouseDown();
        g().c.btnoptions.mouseUp();
    }
    // Types text into the name box and presses Enter; returns the key code that
    // reaches the box.
    int enterName(const std::string& text)
    {
        o().player1.setText(text);
        // 13 is the Enter key code. keyPress takes the code by reference, and the window is
        // expected to set it to 0 when it handles Enter; returning it lets the tests check that.
        int key = 13;
        o().player1.keyPress(key);
        return key;
    }
    OptionsWindow& win() { return game->options; }
    OptionsControls& o() { return game->options.c; }
    // The selected button of an option array, or -1.
    static int selected(const ControlArray& a)
    {
        // The arrays start at different indexes (setspeed at 0, machine and wincounter at 1),
        // hence the loop from first(); the first button whose value is true wins.
        for (int i = a.first(); i < a.first() + a.size(); ++i)
            if (a(i).value())
                return i;
        return -1;
    }
    // The main window and the options window after the options window closed.
    void expectClosed()
    {
        // The state each tested close must leave: window unloaded, main window enabled, the hide
        // as the last host entry, the double button still disabled, all 15 flasher cells hidden
        // and the name box empty.
        EXPECT_FALSE(win().loaded);
        EXPECT_TRUE(g().enabled);
        EXPECT_EQ(host.log.back(), kHidden);
        EXPECT_FALSE(g().c.doublebutton.enabled());
        for (int cell = 1; cell <= 15; ++cell)
            EXPECT_FALSE(g().c.flasher(cell).visible()) << cell;
        EXPECT_EQ(o().player1.text(), "");
    }
};

TEST_F(OptionsTest, OpeningShowsTheSlotsTheSettingsAndTheStatisticsOverADisabledMainWindow)
{
    storeAnn();
    put("3", "currentplayer", "Bob");
    start();
    mod.bank = 1600; // won since start-up; opening saves it

    open();

    EXPECT_TRUE(win().loaded);
    EXPECT_EQ(win().caption, "Zandor Options");
    EXPECT_EQ(host.log, (Log{kShown}));
    EXPECT_EQ(sound.log, (Log{"Click"}));
    EXPECT_FALSE(g().enabled);
    EXPECT_FALSE(g().c.doublebutton.enabled());
    EXPECT_TRUE(g().c.btnoptions.visible()); // its release shows it again
    // Opening writes the credit won since start-up into slot 1 and leaves the variable as it was.
    EXPECT_EQ(saved("1", "bank"), "1600");
    EXPECT_EQ(mod.bank, 1600);

    // Index 0 is unused, so each slot number indexes its own name. Stored names show upper-cased,
    // and slots without a name show Vacant.
    const char* names[] = {"", "ANN LEE", "Vacant", "BOB", "Vacant", "Vacant", "Vacant"};
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(o().machine(k).text(), names[k]) << k;
    EXPECT_EQ(selected(o().machine), 1);
    EXPECT_EQ(mod.currentplayer, "Ann Lee");
    EXPECT_EQ(g().caption, "Current Player       ANN LEE");
    EXPECT_EQ(g().c.PANELBANK.text(), "1600");
    // The credit label shows the bank divided by 100: 1600 gives $ 16.
    EXPECT_EQ(g().c.Lblcredit.text(), "$ 16");
    EXPECT_EQ(win().focus, &o().player1);

    EXPECT_EQ(o().lblcurrentplayer.text(), "Current Player    ANN LEE");
    EXPECT_EQ(o().lblgames.text(), "Games Played            40");
    EXPECT_EQ(o().lblwager.text(), "Total Wagered           10000");
    EXPECT_EQ(o().lbltotalwon.text(), "Total Won                   9650");
    // Winning/losing is the bank less the amount invested: 1600 - 2000 = -400, counting the bank
    // that opening saved.
    EXPECT_EQ(o().lblwinlose.text(), "Winning/Losing           -400");
    EXPECT_EQ(o().lblreturned.text(), "Returned To Player     % 96"); // 96.5 rounded down
    EXPECT_EQ(o().lblinvested.text(), "Total Invested             2000");
    EXPECT_EQ(o().lblfreespins.text(), "Freespins Won            3");
    EXPECT_EQ(o().lblgrandwon.text(), "Grand Jackpots Won     2");
    EXPECT_EQ(o().lblmajorwon.text(), "Major jackpots Won     1");
    EXPECT_EQ(o().lblminorwon.text(), "Minor Jackpots Won     4");

    EXPECT_EQ(selected(o().wincounter), 1);
    EXPECT_EQ(o().wincounter(1).text(), " ON ");
    EXPECT_EQ(o().wincounter(2).text(), "");
    // Speed 4 is button 2 of setspeed ({1, 2, 4, 8, 10}), and the label shows the button index
    // plus one, 3.
    EXPECT_EQ(selected(o().setspeed), 2);
    EXPECT_EQ(o().speedlab.text(), "Current Speed =   3");
    // Payout 3 is button 1 of Amtpayout ({5, 3, 2}); soundonoff -1 is sounds button 1, and winroll
    // 1 is wincounter button 1.
    EXPECT_EQ(selected(o().Amtpayout), 1);
    EXPECT_EQ(selected(o().sounds), 1);
    // Opening sets the option buttons from the variables without changing the variables.
    EXPECT_EQ(mod.reelspeed, 4);
    EXPECT_EQ(mod.machinepay, 3);
    EXPECT_EQ(mod.winroll, 1);
    EXPECT_EQ(mod.soundonoff, -1);

    open(); // the window is already loaded: nothing more happens
    EXPECT_EQ(host.log, (Log{kShown}));
}

TEST_F(OptionsTest, TheOptionsButtonOnlyShowsItsPressedLookDuringFreeSpinsAndAutoplay)
{
    start();
    // Loops over pointers to the two WindowState members. Each is set nonzero for its own turn and
    // put back to 0, so only one mode is busy at a time.
    for (auto busy : {&WindowState::FreeSpinMode, &WindowState::AutoplayState}) {
        g().st.*busy = busy == &WindowState::FreeSpinMode ? -1 : 10;
        g().c.btnoptions.mouseDown();
        // While busy, the press still hides the button, but the window does not load and the main
        // window stays enabled.
        EXPECT_FALSE(g().c.btnoptions.visible());
        EXPECT_FALSE(win().loaded);
        EXPECT_TRUE(g().enabled);
        g().c.btnoptions.mouseUp();
        EXPECT_TRUE(g().c.btnoptions.visible());
        g().st.*busy = 0;
    }
    // A visible gamble panel blocks the opening in the same way.
    Control& gamble = g().c.gamble.pandouble; // the gamble screen showing
    gamble.show();
    g().c.btnoptions.mouseDown();
    EXPECT_FALSE(win().loaded);
    g().c.btnoptions.mouseUp();
    gamble.hide();
    // None of the refused presses logged a host call or saved anything, whereas a real opening
    // saves the credit.
    EXPECT_TRUE(host.log.empty());
    EXPECT_TRUE(store.values.empty()); // nothing saved
    // With nothing busy, the same presses open the window.
    open();
    EXPECT_TRUE(win().loaded);
}

// The window could load another player's record: money of the current player
// that is still on its way to the credit would then go to that player.
TEST_F(OptionsTest, TheOptionsWaitForMoneyOnItsWayToTheCurrentPlayer)
{
    start();
    // A refusal must leave the window unloaded, the main window enabled and the button visible
    // again after its release.
    auto refused = [this](const char* what) {
        open();
        EXPECT_FALSE(win().loaded) << what;
        EXPECT_TRUE(g().enabled) << what;
        EXPECT_TRUE(g().c.btnoptions.visible()) << what;
    };
    // Closing with queryUnload after each successful opening lets the next phase start from a
    // closed window.
    auto opensAndCloses = [this](const char* what) {
        open();
        EXPECT_TRUE(win().loaded) << what;
        win().queryUnload();
    };

    // Coins going in.
    g().c.coinsin.mouseDown();
    g().c.coinsin.mouseUp();
    refused("coins going in");
    // Three seconds of virtual time let the coins land; only then may the window open.
    run(3000);
    EXPECT_EQ(mod.bank, 350);
    opensAndCloses("coins in");

    // A jackpot from the ball run to its payment: three bells, reel 3's coin 1.
    random.outcome({6, 14, 4, 1, 1}, 1, 1);
    // Every draw after the scripted outcome returns 1.
    random.whenEmpty = [](int) { return 1; };
    bet(1);
    ASSERT_TRUE(game->jackpots.running());
    int refusals = 0;
    // Tries once per virtual second and stops after 60, so a jackpot that never ends fails the
    // assertion below instead of looping; the window must be refused on every try.
    for (; refusals < 60 && game->jackpots.running(); ++refusals) {
        refused("jackpot under way");
        run(1000);
    }
    ASSERT_FALSE(game->jackpots.running());
    EXPECT_GE(refusals, 10); // the bells, the ball and the won tier's show
    EXPECT_EQ(mod.bank, 350 - 25 + 2000); // the minor pool, seeded by the spin
    opensAndCloses("jackpot paid");

    // A finished feature's total waiting for the take-win button: three scatters
    // and wilds, then free spins on stops 1 (a wild on reel 2 drawing x10).
    random.outcome({1, 1, 1, 1, 7}, 2, 1);
    bet(1);
    // Allows up to 120 virtual seconds for the free spins to finish and the take-win button to
    // show.
    for (int s = 0; s < 120 && !g().c.takewin.visible(); ++s)
        run(1000);
    ASSERT_TRUE(g().c.takewin.visible());
    // The feature total is not yet on the credit. Taking it adds exactly FeatureWin, and only then
    // may the window open.
    const std::int32_t waiting = mod.bank;
    const std::int32_t featureTotal = g().st.FeatureWin;
    ASSERT_GT(featureTotal, 0);
    refused("feature total waiting");
    g().c.takewin.click();
    EXPECT_EQ(mod.bank, waiting + featureTotal);
    opensAndCloses("feature total taken");
}

TEST_F(OptionsTest, TheJackpotCountsShowOnOpeningOnly)
{
    storeAnn();
    start();
    open();
    ASSERT_EQ(o().lblgrandwon.text(), "Grand Jackpots Won     2");

    // Leaving slot 1 and coming back reloads it through slot selection; after that the labels use
    // other spacing and the jackpot counts are left blank.
    o().machine(2).click();
    o().machine(1).click();

    EXPECT_EQ(o().lblcurrentplayer.text(), "Current Player   ANN LEE");
    EXPECT_EQ(o().lblgames.text(), "Games Played            40");
    EXPECT_EQ(o().lblreturned.text(), "Returned To Player     % 96");
    EXPECT_EQ(o().lblfreespins.text(), "Freespins Won     3");
    EXPECT_EQ(o().lblgrandwon.text(), "Grand Jackpots Won     ");
    EXPECT_EQ(o().lblmajorwon.text(), "Major jackpots Won     ");
    EXPECT_EQ(o().lblminorwon.text(), "Minor Jackpots Won     ");
    EXPECT_EQ(o().lblwinlose.text(), "Winning/Losing           -500"); // put in 2000, holds 1500
}

TEST_F(OptionsTest, AVacantSlotTakesOverSoundAndCountsAndSavesThemAsItsOwn)
{
    storeAnn();
    start();
    open();

    // Slot 2 holds no record, so choosing it starts a new player from the defaults while the other
    // variables keep what slot 1 left in them.
    o().machine(2).click();

    EXPECT_EQ(mod.PlayerSlot, "2");
    EXPECT_EQ(o().machine(2).text(), "Vacant");
    EXPECT_EQ(g().caption, "Current Player       ");
    EXPECT_EQ(g().c.PANELBANK.text(), "0");
    EXPECT_EQ(g().c.Lblcredit.text(), "$ 0");
    // The pools keep slot 1's 150, shown divided by 100.
    EXPECT_EQ(g().c.lblgrand.text(), "$ 1.5"); // the pools are not rewritten
    EXPECT_EQ(mod.soundonoff, -1);
    EXPECT_EQ(mod.grandwon, 2);
    EXPECT_EQ(mod.howmanyspins, 3);
    // A new player's defaults are speed 1, payout 5 and win counter 0, which select setspeed
    // button 0, Amtpayout button 0 and wincounter button 2.
    EXPECT_EQ(mod.reelspeed, 1);
    EXPECT_EQ(mod.machinepay, 5);
    EXPECT_EQ(mod.winroll, 0);
    EXPECT_EQ(mod.games, 0);
    EXPECT_EQ(selected(o().setspeed), 0);
    EXPECT_EQ(selected(o().Amtpayout), 0);
    EXPECT_EQ(selected(o().wincounter), 2);
    EXPECT_EQ(o().wincounter(2).text(), " OFF");
    EXPECT_EQ(o().wincounter(1).text(), "");
    EXPECT_EQ(selected(o().sounds), 1); // the sound buttons are not touched

    EXPECT_EQ(o().lblcurrentplayer.text(), "Current Player    ");
    EXPECT_EQ(o().lblgames.text(), "Games Played          ");
    EXPECT_EQ(o().lblwager.text(), "Total Wagered         ");
    EXPECT_EQ(o().lbltotalwon.text(), "Total Won          ");
    EXPECT_EQ(o().lblwinlose.text(), "Winning/Losing      ");
    EXPECT_EQ(o().lblreturned.text(), "Returned To Player ");
    EXPECT_EQ(o().lblinvested.text(), "Total Invested     ");
    EXPECT_EQ(o().lblfreespins.text(), "Freespins Won     ");
    EXPECT_EQ(o().lblgrandwon.text(), "Grand Jackpots Won     ");

    // Closing saves the record without the name, so slot 2 takes the sound, jackpot counts and
    // free spins carried over from slot 1, and its name key is never created.
    win().queryUnload();
    EXPECT_EQ(saved("2", "soundonoff"), "-1");
    EXPECT_EQ(saved("2", "grandwon"), "2");
    EXPECT_EQ(saved("2", "howmanyspins"), "3");
    EXPECT_EQ(saved("2", "currentplayer"), ""); // the close does not write the name
    EXPECT_EQ(store.values.count({"zandorslot", "player2", "currentplayer"}), 0u);
}

TEST_F(OptionsTest, ANewPlayerOpeningTheWindowSeesTheOpeningTextsAlone)
{
    // With nothing stored, each statistic label keeps its opening text, and the sounds and
    // win-counter arrays select their second buttons, the ones that set their values to 0.
    start();
    open();
    EXPECT_EQ(o().lblcurrentplayer.text(), "Current Player    ");
    EXPECT_EQ(o().lblgames.text(), "Games Played      ");
    EXPECT_EQ(o().lblwager.text(), "Total Wagered     ");
    EXPECT_EQ(o().lbltotalwon.text(), "Total Won      ");
    EXPECT_EQ(o().lblwinlose.text(), "Winning/Losing     ");
    EXPECT_EQ(o().lblreturned.text(), "Returned To Player     ");
    EXPECT_EQ(o().lblinvested.text(), "Total Invested      ");
    EXPECT_EQ(o().lblfreespins.text(), "Freespins Won     ");
    EXPECT_EQ(o().lblminorwon.text(), "Minor Jackpots Won     ");
    EXPECT_EQ(selected(o().sounds), 2);
    EXPECT_EQ(selected(o().wincounter), 2);
    EXPECT_EQ(o().wincounter(2).text(), " OFF");
}

TEST_F(OptionsTest, NoWagerLeavesTheReturnedFigureAsItWas)
{
    put("1", "games", "3"); // played, yet nothing wagered: no figure can be worked out
    start();
    open();
    // returnedPercent gives no value for a zero wager, so this label is not written, while the
    // other statistics still show.
    EXPECT_EQ(o().lblreturned.text(), "");
    EXPECT_EQ(o().lblgames.text(), "Games Played            3");
}

TEST_F(OptionsTest, TheReturnedFigureIsTheWholePercentRoundedDown)
{
    struct Case {
        std::int32_t total, wager;
        std::int64_t percent;
    };
    // The percent is total * 100 / wager in whole numbers: 9650 * 100 / 10000 = 96 (from 96.5),
    // 1999 gives 199, and the largest 32-bit total times 100, 214748364700, fits only because the
    // result is 64-bit.
    for (const Case& c : {Case{9650, 10000, 96}, Case{29, 100, 29}, Case{0, 500, 0}, Case{1999, 1000, 199},
                          Case{2147483647, 1, 214748364700}})
        EXPECT_EQ(OptionsStatistics::returnedPercent(c.total, c.wager), c.percent) << c.total << "/" << c.wager;
    // A zero wager gives no figure at all rather than a division.
    EXPECT_EQ(OptionsStatistics::returnedPercent(5, 0), std::nullopt);
}

TEST_F(OptionsTest, EnterNamesTheCurrentSlotWithinTwelveCharacters)
{
    storeAnn();
    start();
    open();
    // Slot 4 is vacant, so each accepted name goes to it and can be checked there.
    o().machine(4).click();
    sound.log.clear();

    struct Case {
        std::string typed;
        std::string message; // empty: accepted
    };
    ASSERT_EQ(mod.currentplayer, ""); // slot 4 is vacant
    // Only the empty text and names over twelve characters are refused: Thirteen Char has 13, the
    // accented name has 12 characters in 14 bytes, and three spaces pass.
    for (const Case& c : {Case{"", "Nothing Entered"}, Case{"Thirteen Char", "Name Too Long"},
                          Case{"Zoë Martínez", ""}, Case{"   ", ""}, Case{"Twelve Chars", ""}}) {
        const std::string was = mod.currentplayer;
        dialogs.shown.clear();
        EXPECT_EQ(enterName(c.typed), 0) << c.typed; // Enter is never typed into the box
        EXPECT_EQ(o().player1.text(), "") << c.typed;
        if (c.message.empty()) {
            EXPECT_TRUE(dialogs.shown.empty()) << c.typed;
            EXPECT_EQ(mod.currentplayer, c.typed);
            EXPECT_EQ(saved("4", "currentplayer"), c.typed);
        } else {
            ASSERT_EQ(dialogs.shown.size(), 1u) << c.typed;
            EXPECT_EQ(dialogs.shown[0].text, c.message);
            EXPECT_EQ(dialogs.shown[0].title, "Slots_zandor");
            EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Information);
            // A refused name leaves the current name unchanged.
            EXPECT_EQ(mod.currentplayer, was);
        }
    }
    // The last accepted name shows upper-cased in the label, on the slot button and in the main
    // caption.
    EXPECT_EQ(o().lblcurrentplayer.text(), "Current Player  TWELVE CHARS");
    EXPECT_EQ(o().machine(4).text(), "TWELVE CHARS");
    EXPECT_EQ(g().caption, "Current Player       TWELVE CHARS");
    // Naming writes only the current slot, so slot 1 keeps its stored name.
    EXPECT_EQ(saved("1", "currentplayer"), "Ann Lee");

    enterName("Zoë Martínez");
    EXPECT_EQ(o().machine(4).text(), "ZOË MARTÍNEZ");

    // The refused empty name leaves the previous name on the label.
    enterName("");
    EXPECT_EQ(o().lblcurrentplayer.text(), "Current Player  ZOË MARTÍNEZ"); // the name as it was

    int letter = 'a'; // other keys type into the box as they are
    o().player1.keyPress(letter);
    EXPECT_EQ(letter, 'a');
}

TEST_F(OptionsTest, DeletingKeepsTheNameAndSettingsAndBlanksTheCredit)
{
    storeAnn();
    start();
    open();
    dialogs.answer = true;

    o().Btndeletedetails.click();

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Are you sure you want to Delete Current Player's Details ?");
    EXPECT_EQ(dialogs.shown[0].title, "Slots_zandor");
    // The credit displays are blanked, not set to 0.
    EXPECT_EQ(g().c.PANELBANK.text(), "");
    EXPECT_EQ(g().c.Lblcredit.text(), "");
    EXPECT_EQ(o().lblcurrentplayer.text(), "Current Player   ANN LEE");
    EXPECT_EQ(o().lblgames.text(), "Games Played            0");
    EXPECT_EQ(o().lblwinlose.text(), "Winning/Losing           0");
    EXPECT_EQ(o().lblreturned.text(), "Returned To Player     % ");
    EXPECT_EQ(o().lblinvested.text(), "Total Invested             0");
    EXPECT_EQ(o().lblfreespins.text(), "Freespins Won     0");
    EXPECT_EQ(o().lblgrandwon.text(), "Grand Jackpots Won     ");
    // The counts and credit of slot 1 are zeroed and the payout goes back to 5 (the slot had 3),
    // while the name, sound, win counter, speed and pools keep their values.
    for (const char* key : {"bank", "games", "wager", "total", "amountinvested", "howmanyspins", "grandwon",
                            "majorwon", "minorwon"})
        EXPECT_EQ(saved("1", key), "0") << key;
    EXPECT_EQ(saved("1", "machinepay"), "5");
    EXPECT_EQ(saved("1", "currentplayer"), "Ann Lee");
    EXPECT_EQ(saved("1", "soundonoff"), "-1");
    EXPECT_EQ(saved("1", "winroll"), "1");
    EXPECT_EQ(saved("1", "reelspeed"), "4");
    EXPECT_EQ(store.readSetting("zidazud", "player1", "grand"), "150");
    expectClosed();

    // Pressing the notes adds to the zeroed bank, and the display shows the new credit again: 0
    // plus the notes gives 5000.
    g().c.notes.mouseDown(); // the credit shows again when it changes
    EXPECT_EQ(g().c.PANELBANK.text(), "5000");
}

TEST_F(OptionsTest, AnsweringNoToTheDeleteOnlyClosesTheWindow)
{
    storeAnn();
    start();
    open();
    dialogs.answer = false;
    o().Btndeletedetails.click();
    // Answering no keeps the credit, the stored games and the display as start-up left them.
    EXPECT_EQ(mod.bank, 1500);
    EXPECT_EQ(saved("1", "games"), "40");
    EXPECT_EQ(g().c.PANELBANK.text(), "1500");
    expectClosed();
}

TEST_F(OptionsTest, APayoutChangeIsKeptThroughTheCloseBox)
{
    start();
    open();
    host.log.clear();
    // A name stored behind the window's back shows whether the close writes the name.
    put("1", "currentplayer", "Renamed Elsewhere");
    // A lit flasher cell, which expectClosed requires the close to hide.
    g().c.flasher(5).show();

    // Amtpayout button 1 sets payout 3 at once, before any close.
    o().Amtpayout(1).click();
    EXPECT_EQ(mod.machinepay, 3);
    win().queryUnload();

    EXPECT_EQ(mod.machinepay, 3);
    EXPECT_EQ(saved("1", "machinepay"), "3");
    EXPECT_EQ(saved("1", "currentplayer"), "Renamed Elsewhere"); // the close leaves the name alone
    EXPECT_EQ(host.log, (Log{"show", kHidden}));
    expectClosed();

    win().queryUnload(); // closed already: nothing happens
    EXPECT_EQ(host.log.size(), 2u);
}

TEST_F(OptionsTest, OkSavesTheWholeRecordAndAStoredSpeedOfZeroReadsAsSpeed1)
{
    put("1", "reelspeed", "0"); // never written by the game: unreadable
    start();
    open(); // the slot's record is loaded back
    ASSERT_EQ(mod.reelspeed, 1);
    // Speed 1 selects the button at speedIndex(1).
    EXPECT_EQ(selected(o().setspeed), OptionValues::speedIndex(1));
    enterName("Ann");
    // Emptying the store leaves in it only what OK writes.
    store.values.clear();

    o().btnokplayer.click();

    EXPECT_EQ(mod.reelspeed, 1);
    EXPECT_EQ(saved("1", "currentplayer"), "Ann");
    EXPECT_EQ(saved("1", "reelspeed"), "1");
    // All 17 keys of the record, the name included: 14 under zandorslot and the 3 pools under
    // zidazud.
    EXPECT_EQ(store.values.size(), 17u);
    expectClosed();
}

TEST_F(OptionsTest, ChoosingAnotherSlotLoadsItsCreditAndKeepsTheCreditOfTheSlotLeft)
{
    put("1", "bank", "500");
    put("2", "currentplayer", "Cy");
    put("2", "bank", "7000");
    start();
    g().c.coinsin.mouseDown(); // coins still drop in while the window is open
    g().c.coinsin.mouseUp();
    open();
    // The coins still land on slot 1's credit while the window is open.
    run(3000);
    const std::int32_t slot1 = mod.bank;
    ASSERT_GT(slot1, 500);

    o().machine(2).click();
    EXPECT_EQ(g().c.PANELBANK.text(), "7000");
    EXPECT_EQ(g().c.Lblcredit.text(), "$ 70");
    EXPECT_EQ(g().caption, "Current Player       CY");
    // Choosing slot 2 saved slot 1's grown credit before loading slot 2.
    EXPECT_EQ(saved("1", "bank"), std::to_string(slot1));

    o().machine(1).click();
    // Coming back reloads slot 1's saved credit, and slot 2's stored 7000 stays as it was.
    EXPECT_EQ(mod.bank, slot1);
    EXPECT_EQ(g().c.PANELBANK.text(), std::to_string(slot1));
    EXPECT_EQ(saved("2", "bank"), "7000");
}

TEST_F(OptionsTest, EachOptionButtonSetsItsValueAtOnce)
{
    start();
    open();
    // Button i sets the speed speeds[i], and the label shows i + 1.
    const std::int16_t speeds[] = {1, 2, 4, 8, 10};
    for (int i = 0; i <= 4; ++i) {
        o().setspeed(i).click();
        EXPECT_EQ(mod.reelspeed, speeds[i]);
        EXPECT_EQ(o().speedlab.text(), "Current Speed =   " + std::to_string(i + 1));
    }
    const std::int16_t payouts[] = {5, 3, 2};
    // The buttons are clicked out of order so that each click moves the selection; payouts maps
    // the button index to the payout.
    for (int i : {2, 0, 1}) {
        o().Amtpayout(i).click();
        EXPECT_EQ(mod.machinepay, payouts[i]);
        EXPECT_EQ(selected(o().Amtpayout), i);
    }
    // Sounds button 1 sets -1 and button 2 sets 0; the win counter's buttons set 1 and 0, and only
    // the selected one carries its text.
    o().sounds(1).click();
    EXPECT_EQ(mod.soundonoff, -1);
    o().sounds(2).click();
    EXPECT_EQ(mod.soundonoff, 0);
    o().wincounter(1).click();
    EXPECT_EQ(mod.winroll, 1);
    EXPECT_EQ(o().wincounter(1).text(), " ON");
    EXPECT_EQ(o().wincounter(2).text(), "");
    o().wincounter(2).click();
    EXPECT_EQ(mod.winroll, 0);
    EXPECT_EQ(o().wincounter(1).text(), "");
    EXPECT_EQ(o().wincounter(2).text(), " OFF");
    EXPECT_EQ(o().Amtpayout(2).text(), "Dream Machine !!");
}

TEST_F(OptionsTest, EachOpeningStartsFromTheDesignedWindow)
{
    start();
    open();
    // A half-typed name, a changed win counter and a close; with winroll back at 0, the reopened
    // window must show the designed texts, not what was left behind.
    o().player1.setText("half a na");
    o().wincounter(1).click();
    win().queryUnload();
    mod.winroll = 0;

    open();

    EXPECT_EQ(o().player1.text(), "");
    EXPECT_EQ(o().wincounter(1).text(), "");
    EXPECT_EQ(o().wincounter(2).text(), " OFF");
    EXPECT_EQ(o().lblplayername.text(), "Input Players Name                                    Then Enter");
    EXPECT_EQ(o().fastslow.text(), "<<<Faster                       Slower>>>");
    EXPECT_EQ(o().Label1.text(), "    Total won does not include any funds from jackpots.");
}

TEST_F(OptionsTest, TheLargeSizeButtonFillsTheScreenUnlessItIsAlready800By600)
{
    start();
    open();
    host.log.clear();
    // Starting from another size, the click switches, places and shows the window, then the
    // options close, with no dialog.
    o().cmdlargescreen.click();
    EXPECT_EQ(host.log, (Log{"large 800x600", "place", "show", kHidden}));
    EXPECT_TRUE(dialogs.shown.empty());
    expectClosed();

    // At exactly 800 by 600, the click only shows the message and closes.
    host.screen = {800, 600};
    open();
    host.log.clear();
    o().cmdlargescreen.click();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Already 800 X 600 resolution !!\r");
    EXPECT_EQ(dialogs.shown[0].title, "Slots_zandor");
    EXPECT_EQ(host.log, (Log{"show", kHidden})); // nothing switched
    expectClosed();

    // Matching one side is not enough: 1024x600 and 800x480 each still switch.
    for (ScreenSize other : {ScreenSize{1024, 600}, ScreenSize{800, 480}}) {
        host.screen = other;
        open();
        host.log.clear();
        o().cmdlargescreen.click();
        EXPECT_EQ(host.log.front(), "large 800x600") << other.width << "x" << other.height;
    }
}

TEST_F(OptionsTest, TheOriginalSizeButtonAlwaysAsksForTheNormalWindow)
{
    start();
    open();
    host.log.clear();
    o().cmdorigonal.click(); // never switched: asked all the same
    EXPECT_EQ(host.log, (Log{"restore", "place", "show", kHidden}));
    expectClosed();
}

TEST_F(OptionsTest, TheExitPictureAfterTheLargeSizeReturnsToTheNormalWindow)
{
    start();
    open();
    o().cmdlargescreen.click();
    host.log.clear();
    // Exiting after the large size restores the normal window before closing.
    g().c.Image2.click();
    EXPECT_EQ(host.log, (Log{"restore", "close"}));
}

TEST_F(OptionsTest, TheCloseEventAfterTheLargeSizeReturnsToTheNormalWindow)
{
    start();
    open();
    o().cmdlargescreen.click();
    host.log.clear();
    game->lifecycle.queryUnload(); // the close box, the session's end, a termination signal
    EXPECT_EQ(host.log, (Log{"restore", "close"}));
}

TEST_F(OptionsTest, AStoreThatFailsLeavesTheWindowWorking)
{
    start();
    // With the store broken after start-up, slot 1 reads as Vacant and the statistics keep their
    // opening texts, yet naming still updates the slot button and OK still closes the window.
    store.broken = true;
    open();
    EXPECT_TRUE(win().loaded);
    EXPECT_EQ(o().machine(1).text(), "Vacant");
    EXPECT_EQ(o().lblgames.text(), "Games Played      ");
    EXPECT_EQ(enterName("Ann"), 0);
    EXPECT_EQ(o().machine(1).text(), "ANN");
    o().btnokplayer.click();
    EXPECT_FALSE(win().loaded);
    EXPECT_TRUE(g().enabled);
}


TEST_F(OptionsTest, APlayerWithOneGameSeesTheStatistics)
{
    // One game: 10 won from 25 wagered gives 10 * 100 / 25 = 40 percent.
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"currentplayer", "Bo"}, {"games", "1"}, {"wager", "25"}, {"total", "10"}, {"bank", "985"},
             {"amountinvested", "1000"}})
        put("1", key, value);
    start();
    open();
    EXPECT_EQ(o().lblgames.text(), "Games Played            1");
    EXPECT_EQ(o().lblwager.text(), "Total Wagered           25");
    EXPECT_EQ(o().lbltotalwon.text(), "Total Won                   10");
    EXPECT_EQ(o().lblreturned.text(), "Returned To Player     % 40");
}

} // namespace
} // namespace zandor
