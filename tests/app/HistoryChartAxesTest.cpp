// The credit chart's scales: a tick on whole games only, never two for one game;
// a credit scale around the range the credit moved in, whatever its size; and
// labels that show the largest credits as they are.
#include "app/history/ChartAxes.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace zandor::history;

namespace {

// The labels of the ticks of a game scale, as the chart places them (on the
// multiples of the step inside the range).
std::vector<QString> gameLabels(const AxisScale& a)
{
    std::vector<QString> labels;
    for (double v = std::ceil(a.low / a.step) * a.step; v <= a.high + 1e-9; v += a.step)
        labels.push_back(QString::asprintf(kAxisLabelFormat, v));
    return labels;
}

TEST(HistoryChartAxesTest, GameTicksAreWholeGamesWithoutRepeats)
{
    for (int count : {1, 2, 3, 4, 5, 9, 10, 11, 37, 100, 999, 1000}) {
        SCOPED_TRACE(count);
        const AxisScale a = gameScale(count);
        EXPECT_LE(a.low, 1);
        EXPECT_GE(a.high, count);
        EXPECT_EQ(a.step, std::floor(a.step));
        const auto labels = gameLabels(a);
        EXPECT_EQ(int(labels.size()), a.ticks);
        EXPECT_GE(labels.size(), 1u);
        EXPECT_LE(labels.size(), 10u);
        EXPECT_EQ(std::set<QString>(labels.begin(), labels.end()).size(), labels.size()); // no repeats
        for (const QString& l : labels) {
            const int game = l.toInt();
            EXPECT_GE(game, 1);
            EXPECT_LE(game, count);
        }
    }
    // A few games: one tick for each.
    EXPECT_EQ(gameLabels(gameScale(4)), (std::vector<QString>{"1", "2", "3", "4"}));
    EXPECT_EQ(gameLabels(gameScale(1)), (std::vector<QString>{"1"}));
}

TEST(HistoryChartAxesTest, TheCreditScaleFitsTheRangeTheCreditMovedIn)
{
    struct Case {
        double lowest, highest;
    };
    const Case cases[] = {{99'950, 100'075}, {0, 10}, {5, 5}, {-50, 30}, {2'099'999'000, 2'099'999'975},
                          {0, 2'099'999'975}, {1'000, 1'000'000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lowest) + ".." + std::to_string(c.highest));
        const AxisScale a = creditScale(c.lowest, c.highest);
        EXPECT_LE(a.low, c.lowest);
        EXPECT_GE(a.high, c.highest);
        EXPECT_GE(a.ticks, 2);
        EXPECT_LE(a.ticks, 6);
        EXPECT_DOUBLE_EQ(a.low + (a.ticks - 1) * a.step, a.high); // ticks on round steps
        // The movement fills a good part of the height: no more than a few
        // empty steps around it.
        EXPECT_LE(a.high - a.low, std::max(c.highest - c.lowest, 1.0) * 5 + 1);
    }
    // Around 100,000 with small moves: the scale starts near them, not at 0.
    EXPECT_GT(creditScale(99'950, 100'075).low, 99'000);
}

TEST(HistoryChartAxesTest, LabelsShowTheLargestCreditsAsTheyAre)
{
    const AxisScale a = creditScale(2'099'000'000, 2'099'999'975);
    EXPECT_EQ(QString::asprintf(kAxisLabelFormat, a.high), QStringLiteral("2100000000"));
    EXPECT_EQ(QString::asprintf(kAxisLabelFormat, 4'294'967'296.0 * 3), QStringLiteral("12884901888"));
    EXPECT_EQ(QString::asprintf(kAxisLabelFormat, -2'000'000'000.0), QStringLiteral("-2000000000"));
}

} // namespace
