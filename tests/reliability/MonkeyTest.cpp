// The monkey: a million random inputs of every kind through the whole game, in
// four runs on seeds of their own (run side by side by ctest -j), with the money
// balanced against books of the monkey's own and the state checked after every
// input. A failure prints its seed and a shortened trace that replays it.
#include "MonkeyWorld.h"
#include "TraceShrinker.h"

#include <gtest/gtest.h>

#include <string>

using namespace zandor;
using namespace zandor::monkey;

namespace {

constexpr long kInputsPerRun = 250'000;
constexpr double kShrinkSeconds = 60;

class MonkeyRun : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeyRun, NoInputSequenceChangesTheMoneyOrBreaksTheGame)
{
    const std::uint64_t seed = GetParam();
    MonkeyWorld world(seed);
    const auto r = world.run(kInputsPerRun);
    if (!r.failure.empty()) {
        const auto shrunk = TraceShrinker::shrink(seed, r.trace, r.failure, kShrinkSeconds);
        FAIL() << TraceShrinker::report(seed, shrunk.failure, shrunk.trace);
    }
    EXPECT_EQ(r.failedAfter, static_cast<std::size_t>(kInputsPerRun));
    // The run reached the parts of the game where money moves.
    const auto& f = r.figures;
    EXPECT_GT(f.paidSpins, 100);
    EXPECT_GT(f.coinsSteps + f.notes, 10);
    EXPECT_GT(f.slotChanges, 10);
    EXPECT_GT(f.freeSpins + f.gambles + f.jackpots, 10);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, ::testing::Values(1, 2, 3, 4));

// The checks can fail: money taken or added behind the game's back, a statistic
// that drifts and a broken state are each reported.
TEST(MonkeyChecks, MoneyAndStateFaultsAreSeen)
{
    MonkeyWorld world(7);
    ASSERT_EQ(world.run(3000).failure, "");
    ASSERT_EQ(world.check(), "");
    Modzandor& m = world.game().window.mod;
    WindowState& st = world.game().window.st;

    m.bank += 1;
    EXPECT_EQ(world.check().rfind("money:", 0), 0u) << world.check();
    m.bank -= 1;
    m.wager += 25;
    EXPECT_NE(world.check().find("wager"), std::string::npos) << world.check();
    m.wager -= 25;
    st.FeatureWin += 10; // a feature total out of nowhere
    EXPECT_EQ(world.check().rfind("money:", 0), 0u) << world.check();
    st.FeatureWin -= 10;
    st.LineWin[3] = 4;
    EXPECT_EQ(world.check().rfind("state:", 0), 0u) << world.check();
    st.LineWin[3] = 0;
    EXPECT_EQ(world.check(), "");
}

// The same seed gives the same inputs, and its trace replays to the same game.
TEST(MonkeyChecks, ARunReplaysFromItsTrace)
{
    MonkeyWorld first(11), second(11), replayed(11);
    const auto a = first.run(20000);
    const auto b = second.run(20000);
    ASSERT_EQ(a.trace.size(), b.trace.size());
    for (std::size_t i = 0; i < a.trace.size(); ++i)
        ASSERT_EQ(a.trace[i].text(), b.trace[i].text()) << i;
    const auto c = replayed.replay(a.trace);
    EXPECT_EQ(c.failure, a.failure);
    EXPECT_EQ(c.gameMs, a.gameMs);
    EXPECT_EQ(replayed.status(), first.status());
    EXPECT_EQ(c.figures.paidSpins, a.figures.paidSpins);
    // Traces read back from their text.
    for (const Input& in : a.trace) {
        const auto back = Input::parse(in.text());
        ASSERT_TRUE(back.has_value()) << in.text();
        ASSERT_EQ(back->text(), in.text());
    }
}

// A planted fault (the gamble screen must never hold 100 coins or more) is found,
// and its trace shrinks to a few inputs that still show it when replayed.
TEST(MonkeyChecks, AFailureShrinksToAShortTraceThatReplaysIt)
{
    auto plant = [](MonkeyWorld& world) {
        world.extraCheck = [](Zandor& game) -> std::string {
            const auto& g = game.window.c.gamble;
            return g.pandouble.visible() && game.window.st.GambleStake >= 100 ? "planted: a large stake" : "";
        };
    };
    std::uint64_t seed = 1;
    MonkeyWorld::Result r;
    for (; seed < 40; ++seed) {
        MonkeyWorld world(seed);
        plant(world);
        r = world.run(100000);
        if (!r.failure.empty())
            break;
    }
    ASSERT_EQ(r.failure, "planted: a large stake");
    const auto shrunk = TraceShrinker::shrink(seed, r.trace, r.failure, 60, plant);
    EXPECT_EQ(shrunk.failure, "planted: a large stake");
    EXPECT_LT(shrunk.trace.size(), r.failedAfter);
    EXPECT_LE(shrunk.trace.size(), 60u) << TraceShrinker::report(seed, shrunk.failure, shrunk.trace);

    MonkeyWorld again(seed);
    plant(again);
    EXPECT_EQ(again.replay(shrunk.trace).failure, "planted: a large stake");
    const std::string report = TraceShrinker::report(seed, shrunk.failure, shrunk.trace);
    EXPECT_NE(report.find("seed " + std::to_string(seed)), std::string::npos);
    EXPECT_NE(report.find(shrunk.trace.back().text()), std::string::npos);
}

} // namespace
