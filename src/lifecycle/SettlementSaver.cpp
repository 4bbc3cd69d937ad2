/*
 * Saves the player record after each outermost event handler, with the money still held on screen
 * treated as settled. A gamble stake goes back to the bank, uncollected wins come out of the
 * total, and a stopped ball run's tier count is lowered by one. A save happens only when this
 * record differs from the last one saved or noted. Nothing is saved once stopped_ is set.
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

// Clamps into the range from 0 to the type's maximum: a total of 10 with 30 owed saves as 0, not
// as a negative number.
template <class Int>
Int clamped(std::int64_t v)
{
    return static_cast<Int>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<Int>::max()));
}

bool sameRecord(const Modzandor& a, const Modzandor& b)
{
    return a.PlayerSlot == b.PlayerSlot && a.bank == b.bank && a.games == b.games && a.wager == b.wager &&
           a.total == b.total && a.amountinvested == b.amountinvested && a.howmanyspins == b.howmanyspins &&
           a.soundonoff == b.soundonoff && a.machinepay == b.machinepay && a.winroll == b.winroll &&
           a.reelspeed == b.reelspeed && a.currentplayer == b.currentplayer && a.grand == b.grand &&
           a.major == b.major && a.minor == b.minor && a.grandwon == b.grandwon && a.majorwon == b.majorwon &&
           a.minorwon == b.minorwon;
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
    if (gamble.open())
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
    // Restores depth_ on every way out, an exception from handler included, so a handler that
    // throws does not block later saves.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};
    handler();
    // Only the outermost handler settles; a handler run from inside another leaves the save to the
    // outer one.
    if (depth_ != 1)
        return;
    if (onReturned)
        onReturned();
    settle();
}

void SettlementSaver::settle()
{
    if (stopped_ || depth_ > 1)
        return;
    Modzandor now = settled();
    if (have_ && sameRecord(now, last_))
        return;
    // Saves the adjusted copy; the window's own variables are not changed.
    PlayerRecord(w.svc.store, now).savePlayerRecord(now.PlayerSlot);
    last_ = std::move(now);
    have_ = true;
    ++saves_;
}

void SettlementSaver::noteSaved()
{
    // Takes the record as it now stands as the baseline, so settle skips an unchanged record
    // instead of writing it again.
    last_ = settled();
    have_ = true;
}

} // namespace zandor
