// The help page made at build time: every figure it shows is what the game's
// own tables say, every picture it shows was made, and nothing of its template
// is left unfilled.
#include "engine/rules/PayTable.h"
#include "engine/rules/Paylines.h"
#include "features/rules/FreeSpinRules.h"
#include "features/rules/JackpotRules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace zandor {
namespace {

// Reads the page once for the whole suite and keeps it in one shared string, so every test below
// searches the same text.
class HelpPageTest : public ::testing::Test {
protected:
    // Runs once before the first test; if HELP_PAGE cannot be opened, nothing is streamed, the
    // page stays empty and the size check in IsMadeAndFilledIn fails, naming the path.
    static void SetUpTestSuite()
    {
        std::ifstream in(HELP_PAGE);
        std::ostringstream text;
        text << in.rdbuf();
        page() = text.str();
    }
    // A function-local static gives the static SetUpTestSuite and the tests one string with no
    // definition outside the class.
    static std::string& page()
    {
        static std::string text;
        return text;
    }
    // The text of the first element carrying the attribute, up to its end tag.
    static std::string cell(const std::string& attribute)
    {
        // The attribute must close its tag: cell("data-free=\"3\"") finds data-free="3"> and
        // returns what follows.
        const std::string key = attribute + ">";
        const auto at = page().find(key);
        // The returned text matches no expected figure, so a failing EXPECT_EQ shows which
        // attribute was absent.
        if (at == std::string::npos)
            return "(missing " + attribute + ")";
        const auto start = at + key.size();
        // Stops at the next '<' of any tag, so only the text before any inner markup is compared;
        // with no '<' after it, the rest of the page is taken.
        return page().substr(start, page().find('<', start) - start);
    }
};

TEST_F(HelpPageTest, IsMadeAndFilledIn)
{
    // ASSERT ends the test here, so an empty page cannot pass the placeholder search below with
    // nothing to find.
    ASSERT_GT(page().size(), 1000u) << HELP_PAGE;
    // A placeholder is an '@', capitals or underscores, then ':' or '@'; "@PAY@" matches, while a
    // lone "@" in the text does not.
    EXPECT_FALSE(std::regex_search(page(), std::regex("@[A-Z_]+[:@]"))) << "a placeholder is left";
}

TEST_F(HelpPageTest, EveryPictureItShowsIsThere)
{
    const std::regex picture("src=\"(pictures/[^\"]+)\"");
    int count = 0;
    for (auto it = std::sregex_iterator(page().begin(), page().end(), picture); it != std::sregex_iterator(); ++it) {
        // Picture paths are relative to the page's own folder.
        const std::filesystem::path file = std::filesystem::path(HELP_PAGE).parent_path() / (*it)[1].str();
        // Over 100 bytes, so an empty or cut-off picture also fails.
        EXPECT_TRUE(std::filesystem::is_regular_file(file) && std::filesystem::file_size(file) > 100) << file;
        ++count;
    }
    // Guards against the pattern matching nothing, which would let the loop pass without checking
    // a single picture.
    EXPECT_GT(count, 40);
}

TEST_F(HelpPageTest, LinePaysAreTheGamesPays)
{
    for (int symbol = 1; symbol <= 10; ++symbol)
        for (int n = 2; n <= 5; ++n) {
            const int pay = PayTable::linePay(symbol, n);
            // A pay of zero must show as the "&ndash;" entity, as raw page text.
            EXPECT_EQ(cell("data-pay=\"" + std::to_string(symbol) + "-" + std::to_string(n) + "\""),
                      pay ? std::to_string(pay) : "&ndash;")
                << "symbol " << symbol << ", " << n << " in a row";
        }
}

TEST_F(HelpPageTest, ScatterPaysFreeGamesAndJackpotsAreTheGamesFigures)
{
    for (int n = 2; n <= 5; ++n)
        EXPECT_EQ(cell("data-scatter=\"" + std::to_string(n) + "\""),
                  std::to_string(PayTable::scatterMultiple(n)) + " &times; total bet");
    for (int n = 3; n <= 5; ++n)
        EXPECT_EQ(cell("data-free=\"" + std::to_string(n) + "\""), std::to_string(FreeSpinRules::award(n) - 1));
    // In the tier order of kStationsPerTier, index 0 to 2.
    const char* pools[3] = {"minor", "major", "grand"};
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(cell(std::string("data-stations=\"") + pools[t] + "\""),
                  std::to_string(JackpotRules::kStationsPerTier[t]) + " of " + std::to_string(JackpotRules::kStations));
    // Starts at index 1, so kMultipliers[0] is never looked up on the page.
    for (std::size_t i = 1; i < FreeSpinRules::kMultipliers.size(); ++i) {
        const std::string chance = cell("data-multiplier=\"" + std::to_string(FreeSpinRules::kMultipliers[i]) + "\"");
        const std::string weight = std::to_string(FreeSpinRules::kDrawWeights[i]);
        // Only the prefix "weight in range (" is compared; what follows the parenthesis is not
        // checked.
        EXPECT_TRUE(chance.starts_with(weight + " in " + std::to_string(FreeSpinRules::kDrawRange) + " ("))
            << "x" << FreeSpinRules::kMultipliers[i] << ": " << chance;
    }
}

TEST_F(HelpPageTest, EachPaylinePictureRunsWhereThePaylineRuns)
{
    for (int line = 1; line <= Paylines::kLines; ++line) {
        const auto at = page().find("data-line=\"" + std::to_string(line) + "\"");
        ASSERT_NE(at, std::string::npos) << "line " << line;
        // The grid runs from the line's attribute to the next end of a table.
        const std::string grid = page().substr(at, page().find("</table>", at) - at);
        // Rows top to bottom, five cells each, lit where the line runs.
        std::vector<std::string> rows;
        for (std::size_t r = grid.find("<tr>"); r != std::string::npos; r = grid.find("<tr>", r + 1))
            rows.push_back(grid.substr(r, grid.find("</tr>", r) - r));
        ASSERT_EQ(rows.size(), 3u) << "line " << line;
        for (int row = 1; row <= 3; ++row) {
            std::string lit;
            for (std::size_t c = rows[row - 1].find("<td"); c != std::string::npos; c = rows[row - 1].find("<td", c + 1))
                lit += rows[row - 1].compare(c, 14, "<td class=\"on\"") == 0 ? '#' : '.';
            std::string runs;
            for (int reel = 1; reel <= 5; ++reel)
                runs += Paylines::row(line, reel) == row ? '#' : '.';
            // For a line that runs through row 2 on every reel, row 2 must read "#####" and rows 1
            // and 3 ".....".
            EXPECT_EQ(lit, runs) << "line " << line << ", row " << row;
        }
    }
}

} // namespace
} // namespace zandor
