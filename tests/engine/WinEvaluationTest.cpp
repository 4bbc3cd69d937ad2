// What forced outcomes pay: line wins read from reel 1 with wilds on reels 2-4,
// the Symbol3 pair, scatter pays on the total bet, and only the played lines.
#include "SpinFixture.h"

#include <map>
#include <string>
#include <ostream>

using namespace zandor;
using namespace zandor::test;

namespace {

struct WinCase {
    const char* name;
    Stops stops;
    int lines;
    int betPicture; // 1..6: 1, 2, 3, 5, 10 or 20 coins per line
    std::int32_t spinWin;
    std::map<int, int> wins; // winning line -> number of symbols
};
void PrintTo(const WinCase& c, std::ostream* os) { *os << c.name; }

class WinEvaluationTest : public SpinFixture, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinEvaluationTest, Pays)
{
    const WinCase& c = GetParam();
    mod.bank = 10000;
    spinAt(c.stops, c.lines, c.betPicture);
    EXPECT_EQ(st().SpinWin, c.spinWin);
    for (int line = 1; line <= 25; ++line) {
        const auto w = c.wins.find(line);
        const bool won = w != c.wins.end();
        EXPECT_EQ(st().LineWin[line], won ? line : 0) << "line " << line;
        EXPECT_EQ(st().LineWinLength[line], won ? w->second : 0) << "line " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, WinEvaluationTest,
    ::testing::Values(
        // Line 1 is the middle row. Symbol8 on reel 1, wilds on reels 2-4: four of a
        // kind (600), and the three wilds scatter (5 x the total bet of 1).
        WinCase{"WildsExtendSymbol8ToFour", {21, 1, 10, 10, 1}, 1, 1, 605, {{1, 4}}},
        // Symbol4 on reels 1, 2, 3 and 5, Symbol9 on reel 4: code 41 pays as three.
        WinCase{"Code41PaysAsThree", {17, 10, 22, 2, 4}, 1, 1, 100, {{1, 3}}},
        // Symbol3 on reels 1 and 2, Symbol6 on reel 3: the pair pays 2 per coin.
        WinCase{"Symbol3Pair", {3, 4, 2, 1, 1}, 1, 3, 6, {{1, 2}}},
        WinCase{"Symbol3AndWildOnReel2", {3, 1, 2, 1, 1}, 1, 3, 6, {{1, 2}}},
        // A scatter or a bell on reel 1 before three wilds: no line pay, only the
        // scatter pay of the wilds (and the scatter).
        WinCase{"ScatterOnReel1", {11, 1, 10, 10, 1}, 1, 1, 10, {}},
        WinCase{"BellOnReel1", {7, 1, 10, 10, 1}, 1, 1, 5, {}},
        // 25 lines at 2 coins (total bet 50) with 0 to 5 scatters and no line win.
        WinCase{"NoScatter", {1, 3, 2, 1, 1}, 25, 2, 0, {}},
        WinCase{"OneScatter", {1, 3, 1, 1, 1}, 25, 2, 0, {}},
        WinCase{"TwoScatters", {1, 3, 1, 1, 7}, 25, 2, 50, {}},
        WinCase{"ThreeScatters", {1, 3, 1, 5, 7}, 25, 2, 250, {}},
        WinCase{"FourScatters", {1, 7, 1, 5, 7}, 25, 2, 500, {}},
        WinCase{"FiveScatters", {10, 7, 1, 5, 7}, 25, 2, 1000, {}},
        // One outcome, played on 1 to 25 lines: only lines 1..LinesPlayed pay.
        WinCase{"OneLine", {3, 1, 8, 4, 16}, 1, 1, 2, {{1, 2}}},
        WinCase{"FiveLines", {3, 1, 8, 4, 16}, 5, 1, 52, {{1, 2}, {5, 3}}},
        WinCase{"TenLines", {3, 1, 8, 4, 16}, 10, 1, 56, {{1, 2}, {5, 3}, {8, 2}, {10, 2}}},
        WinCase{"FifteenLines", {3, 1, 8, 4, 16}, 15, 1, 60, {{1, 2}, {5, 3}, {8, 2}, {10, 2}, {11, 2}, {15, 2}}},
        WinCase{"AllLines", {3, 1, 8, 4, 16}, 25, 1, 64,
                {{1, 2}, {5, 3}, {8, 2}, {10, 2}, {11, 2}, {15, 2}, {20, 2}, {22, 2}}},
        // Three Symbol10 on line 7 only, 5 coins per line: LineWin(7) holds 7.
        WinCase{"Line7", {14, 12, 17, 21, 6}, 10, 4, 500, {{7, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
