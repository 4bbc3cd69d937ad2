// The pay-table window: what opening it does to the main window, the ways it
// closes, and its figures, which must be exactly what the game pays.
#include "GameFixture.h"
#include "RecordingHost.h"
#include "engine/rules/PayTable.h"
#include "features/rules/FreeSpinRules.h"
#include "screens/PayFigures.h"

#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace zandor::test {
namespace {

class PayTableTest : public BasicGameFixture<VirtualClock, RecordingHost> {
protected:
    PayTableWindow& pays() { return game->payTable; }
    void openFromMenu()
    {
        g().c.btnopenmenu.mouseMove();
        g().c.mnuviewpaytable.click();
    }
};

TEST_F(PayTableTest, OpensAtTheScreensCornerOverADisabledMainWindow)
{
    mod.soundonoff = -1;
    g().c.pannomoney.show(); // the not-enough-credit panel was up
    openFromMenu();

    EXPECT_TRUE(pays().loaded);
    EXPECT_FALSE(g().enabled);
    EXPECT_EQ(host.log, std::vector<std::string>{"show zandorpays"});
    EXPECT_EQ(sound.log, std::vector<std::string>{"ScreenOpens"});
    EXPECT_FALSE(g().c.pannomoney.visible());
    EXPECT_FALSE(g().c.menupic.visible());
    EXPECT_EQ(pays().caption, "ZANDOR PAYTABLE");
    EXPECT_EQ(pays().place, (Place{0, 0, 7470, 7500}));
    EXPECT_EQ(pays().btnunloadpays.text(), "CLOSE");
    EXPECT_TRUE(pays().btnunloadpays.reachable());
}

TEST_F(PayTableTest, OpensSilentlyWithSoundOff)
{
    openFromMenu();
    EXPECT_TRUE(pays().loaded);
    EXPECT_TRUE(sound.log.empty());
}

TEST_F(PayTableTest, DoesNotOpenDuringFreeSpins)
{
    mod.bank = 1000;
    g().c.btnopenmenu.mouseMove();
    enterFeature(); // the menu left open
    host.log.clear();
    g().c.mnuviewpaytable.click();

    EXPECT_FALSE(pays().loaded);
    EXPECT_TRUE(g().enabled);
    EXPECT_TRUE(host.log.empty());
    EXPECT_TRUE(g().c.menupic.visible());
}

TEST_F(PayTableTest, EveryWayOfClosingGivesTheMainWindowBack)
{
    const std::map<std::string, std::function<void(PayTableWindow&)>> ways = {
        {"CLOSE button", [](PayTableWindow& p) { p.btnunloadpays.click(); }},
        {"close box", [](PayTableWindow& p) { p.queryUnload(); }},
        {"Esc", [](PayTableWindow& p) {
             p.keyPress(13); // Enter is not one of its keys
             ASSERT_TRUE(p.loaded);
             p.keyPress(PayTableWindow::kEscape);
         }},
    };
    for (const auto& [way, close] : ways) {
        host.log.clear();
        openFromMenu();
        close(pays());
        EXPECT_TRUE(g().enabled) << way;
        EXPECT_FALSE(pays().loaded) << way;
        EXPECT_EQ(host.log, (std::vector<std::string>{"show zandorpays", "hide zandorpays"})) << way;
    }
}

TEST_F(PayTableTest, AClosedTableLeavesTheMainWindowAlone)
{
    // Another window has the main window disabled; a stray close of the pay
    // table (not open) must not enable it behind that window's back.
    g().enabled = false;
    pays().queryUnload();
    EXPECT_FALSE(g().enabled);
    EXPECT_TRUE(host.log.empty());
}

// Reads "5 - 1500" / "5 - 20x" / "3 SCATTERS - 10 GAMES" lines into count -> figure.
std::map<int, int> readPlate(const std::string& text)
{
    std::map<int, int> figures;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        int count = 0, value = 0;
        std::string word;
        words >> count;
        while (words >> word && word != "-") {
        }
        words >> value;
        EXPECT_TRUE(count > 0 && value > 0) << "unreadable line: " << line;
        EXPECT_FALSE(figures.count(count)) << "count twice: " << line;
        figures[count] = value;
    }
    return figures;
}

TEST_F(PayTableTest, EveryFigureIsWhatTheGamePays)
{
    openFromMenu();
    const std::vector<PayPlate> plates = PayFigures::plates();
    ASSERT_EQ(pays().payfigures.size(), 12);
    ASSERT_EQ(plates.size(), 12u);

    std::set<int> symbols;
    for (int i = 1; i <= 12; ++i) {
        const PayPlate& plate = plates[i - 1];
        const std::map<int, int> shown = readPlate(pays().payfigures(i).text());
        std::map<int, int> paid;
        for (int n = 1; n <= 6; ++n) {
            int value = 0;
            switch (plate.kind) {
            case PayPlate::Kind::Line:
                value = PayTable::linePay(plate.symbol, n);
                break;
            case PayPlate::Kind::Scatter:
                value = PayTable::scatterMultiple(n);
                break;
            case PayPlate::Kind::FreeGames:
                value = n <= 5 && FreeSpinRules::award(n) > 0 ? FreeSpinRules::award(n) - 1 : 0;
                break;
            }
            if (value > 0)
                paid[n] = value;
        }
        EXPECT_EQ(shown, paid) << "plate " << i;
        if (plate.kind == PayPlate::Kind::Line)
            symbols.insert(plate.symbol);
        // The figures stand on their plate.
        const Place& at = pays().payfigures(i).place();
        EXPECT_EQ(at, (Place{plate.left * 15, plate.top * 15, plate.width * 15, plate.height * 15})) << i;
    }
    EXPECT_EQ(symbols, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(PayTableTest, ThePlatesReadAsThePaySchedule)
{
    openFromMenu();
    // Symbols in the picture's order: crest, crystal ball, lamp, ruby, scarab;
    // emerald, sapphire, K, Q, A; then the scatter pays and the free games.
    const std::vector<std::string> schedule = {
        "5 - 1500\n4 - 600\n3 - 300",
        "5 - 800\n4 - 250\n3 - 100",
        "5 - 800\n4 - 250\n3 - 100",
        "5 - 150\n4 - 75\n3 - 50",
        "5 - 175\n4 - 50\n3 - 15",
        "5 - 150\n4 - 50\n3 - 20",
        "5 - 125\n4 - 40\n3 - 20",
        "5 - 100\n4 - 20\n3 - 10\n2 - 2",
        "5 - 100\n4 - 20\n3 - 10",
        "5 - 100\n4 - 20\n3 - 5",
        "5 - 20x\n4 - 10x\n3 - 5x\n2 - 1x",
        "3 SCATTERS - 10 GAMES\n4 SCATTERS - 15 GAMES\n5 SCATTERS - 20 GAMES",
    };
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(pays().payfigures(i).text(), schedule[i - 1]) << "plate " << i;
}

} // namespace
} // namespace zandor::test
