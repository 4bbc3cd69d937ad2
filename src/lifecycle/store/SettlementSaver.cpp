/*
 * Builds the record as it stands with nothing in flight, from a copy of the window's record
 * adjusted by the gamble, feature and ball states. It counts handler nesting in depth_ and saves
 * only after the outermost handler, and only when sameRecord says the record differs from the last
 * one handed over.
 */
#include "SettlementSaver.h"

#include "features/BallRun.h"
#include "features/Gamble.h"
#include "window/MainWindow.h"

#include <algorithm>
#include <climits>
#include <limits>

namespace zandor {

namespace {

template <class Int>
Int clamped(std::int64_t v)
{
    // Keeps the result between 0 and Int's maximum. For Int = int16_t, -1 gives 0 and 40000 gives
    // 32767.
    return static_cast<Int>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<Int>::max()));
}

} // namespace

SettlementSaver::SettlementSaver(MainWindow& window, Gamble& gambleScreen, BallRun& ballRun)
    : w(window), gamble(gambleScreen), ball(ballRun)
{
}

Modzandor SettlementSaver::settled() const
{
    Modzandor m = w.mod;
    const WindowState& st = w.st;
    if (gamble.open() && !gamble.stakeLost())
        m.bank = clamped<std::int32_t>(std::int64_t{m.bank} + gamble.firstStake());
    // A spin's win counts in the total when the spin settles; a feature's reaches
    // the credit only when it is collected.
    m.total = clamped<std::int32_t>(std::int64_t{m.total} - st.FeatureWin - st.WinOwed);
    if (ball.stage() == BallRun::Stage::Stopped) {
        std::int16_t& won = ball.tier() == JackpotRules::Tier::Grand   ? m.grandwon
                            : ball.tier() == JackpotRules::Tier::Major ? m.majorwon
                                                                       : m.minorwon;
        won = clamped<std::int16_t>(std::int64_t{won} - 1);
    }
    return m;
}

void SettlementSaver::around(const std::function<void()>& handler)
{
    ++depth_;
    // The destructor lowers depth_ even when the handler throws; the save after it is then
    // skipped.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};
    handler();
    // A nested handler finds depth_ above 1 here and leaves the save to the outermost one.
    if (depth_ != 1)
        return;
    settle();
}

void SettlementSaver::settle()
{
    if (depth_ <= 1)
        settleNow();
}

void SettlementSaver::settleNow()
{
    if (stopped_)
        return;
    Modzandor now = settled();
    // An unchanged record is not saved again, so saves_ counts only real changes.
    if (have_ && PlayerRecord::sameRecord(now, last_))
        return;
    PlayerRecord(w.svc.store, now).savePlayerRecord(now.PlayerSlot);
    last_ = std::move(now);
    have_ = true;
    ++saves_;
}

void SettlementSaver::noteSaved()
{
    last_ = settled();
    have_ = true;
}

} // namespace zandor
