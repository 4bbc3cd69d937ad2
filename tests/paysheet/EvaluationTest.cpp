// The pay sheet's fast reading of an outcome against the game's own path:
// recording each reel into the window state and settling its lines.
#include "OutcomeFigures.h"
#include "core/SeededRandom.h"
#include "FastEvaluation.h"
#include "engine/rules/LineEvaluation.h"
#include "engine/rules/OutcomeRecorder.h"
#include "engine/rules/PayTable.h"
#include "window/WindowState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace zandor::paysheet {
namespace {

constexpr int kStops = 22;

void record(WindowState& st, const std::array<int, 6>& stops, bool free, int coin)
{
    OutcomeRecorder::reset(st);
    for (int r = 1; r <= 5; ++r) {
        if (r == 3)
            st.BellCoin = static_cast<std::int16_t>(coin);
        OutcomeRecorder::recordReel(st, r, stops[r], free, free);
    }
}

// On a large random sample of outcomes of both strip sets: each payline's paying
// symbol, count and pay as the game reads them from its line codes, and for each
// line setting the SpinWin, the longest played win, the multiplier draw of a free
// spin and the jackpot bells of settling the recorded outcome at that setting.
TEST(Evaluation, OutcomesReadLikeTheSettledSpin)
{
    SeededRandom random(7);
    WindowState st;
    st.CoinsPerLine = 1;
    int paying = 0, jackpots = 0, draws = 0;
    for (int free = 0; free < 2; ++free)
        for (int i = 0; i < 150000; ++i) {
            std::array<int, 6> s{};
            OutcomeFigures::Reels reels{};
            for (int r = 1; r <= 5; ++r) {
                s[r] = random.draw(kStops);
                reels[r] = &OutcomeRecorder::reelRecord(r, s[r], free == 1);
            }
            const auto where = [&] {
                return testing::Message() << "stops " << s[1] << " " << s[2] << " " << s[3] << " " << s[4] << " "
                                          << s[5] << (free ? " on the free strips" : "");
            };
            FastEvaluation::OutcomeWins wins;
            FastEvaluation::evaluate(reels, wins);
            const OutcomeFigures f = OutcomeFigures::of(reels, free == 1);

            int jackpotCoins = 0;
            for (int coin = 2; coin >= 1; --coin) {
                record(st, s, free == 1, coin);
                jackpotCoins += st.BellCount > 2 ? 1 : 0;
            }
            ASSERT_EQ(f.jackpotCoins, jackpotCoins) << where();
            jackpots += jackpotCoins;
            ASSERT_EQ(wins.scatterCount, st.ScatterCount) << where();
            ASSERT_EQ(f.scatters, st.ScatterCount) << where();

            std::uint32_t lines = 0;
            for (int l = 1; l <= 25; ++l) {
                const auto w = LineEvaluation::lineWin(st, l);
                if (w.count == 0)
                    continue;
                lines |= 1u << l;
                ++paying;
                ASSERT_EQ(wins.symbol[l], w.symbol) << where() << ", line " << l;
                ASSERT_EQ(wins.count[l], w.count) << where() << ", line " << l;
                ASSERT_EQ(wins.pay[l], PayTable::linePay(w.symbol, w.count)) << where() << ", line " << l;
            }
            ASSERT_EQ(wins.payingLines, lines) << where();

            for (std::size_t k = 0; k < SheetSettings::kLines.size(); ++k) {
                st.LinesPlayed = static_cast<std::int16_t>(SheetSettings::kLines[k]);
                const std::int32_t win = LineEvaluation::scatterPay(st) + LineEvaluation::linePays(st);
                const int longest = *std::max_element(st.LineWinLength.begin(), st.LineWinLength.end());
                ASSERT_EQ(f.setting[k].win, win) << where() << ", lines " << st.LinesPlayed;
                ASSERT_EQ(f.setting[k].longestWin, longest) << where() << ", lines " << st.LinesPlayed;
                const bool draw = st.WildCell[2] != 0 || st.WildCell[3] != 0 ||
                                  (st.WildCell[4] != 0 && (st.ScatterCount >= 2 || longest >= 4));
                ASSERT_EQ(f.setting[k].multiplierDraw, draw) << where() << ", lines " << st.LinesPlayed;
                draws += draw ? 1 : 0;
            }
        }
    EXPECT_GT(paying, 0);
    EXPECT_GT(jackpots, 0);
    EXPECT_GT(draws, 0);
}

} // namespace
} // namespace zandor::paysheet
