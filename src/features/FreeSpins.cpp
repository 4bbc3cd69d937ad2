/*
 * Runs the free-spin feature on the window's state. applyMultiplier, voidSpin, outcomeKept,
 * trigger and settleFreeSpin are the per-spin settlement steps; respinTick presses the next free
 * spin and endFeature hands over to the take-win button. pending_ follows one spin from its kept
 * outcome to the end of its settlement so spinsOwed can count it. settleAtExit plays what remains
 * on a copy of WindowState through playAtOnce, credits FeatureWin to the bank and sets
 * settledAtExit_, after which nothing is owed.
 */
#include "FreeSpins.h"

#include "FreeSpinBanners.h"
#include "Jackpots.h"
#include "core/Checked.h"
#include "engine/rules/BetButtons.h"
#include "engine/rules/LineEvaluation.h"
#include "engine/rules/OutcomeRecorder.h"
#include "engine/rules/PayoutRule.h"
#include "engine/rules/SpinFacts.h"
#include "features/rules/FreeSpinRules.h"
#include "window/MainWindow.h"
#include "window/Money.h"

#include <algorithm>
#include <vector>

namespace zandor {

namespace {
constexpr SoundId kTriggerSound = SoundId::FeatureFanfare;
constexpr SoundId kFeatureMusic = SoundId::FeatureMusic;
constexpr SoundId kEndSound = SoundId::JackpotBell;
constexpr int kTriggerPauseMs = 5000;
} // namespace

void FreeSpins::freespinbusiness() { freespinbusiness(w.st); }

void FreeSpins::freespinbusiness(WindowState& st)
{
    // The multiplier and its badge frame come from the same draw, so the picture matches the
    // value.
    const int r = w.svc.random.draw(FreeSpinRules::kDrawRange);
    st.FreeSpinMultiplier = static_cast<std::int16_t>(FreeSpinRules::multiplierForDraw(r));
    st.MultiplierFrame = static_cast<std::int16_t>(FreeSpinRules::multiplierFrameForDraw(r));
}

void FreeSpins::applyMultiplier() { applyMultiplier(w.st); }

void FreeSpins::applyMultiplier(WindowState& st)
{
    const auto first = st.LineWinLength.begin() + 1;
    const int longest = *std::max_element(first, first + std::clamp<int>(st.LinesPlayed, 1, 25));
    if (FreeSpinRules::drawsMultiplier(st.WildCell[2] != 0, st.WildCell[3] != 0, st.WildCell[4] != 0,
                                       st.ScatterCount, longest))
        freespinbusiness(st);
    // Widened to 64 bits before storing; a SpinWin of 150 under x3 stores 450, and that multiplied
    // win is what total receives.
    store(st.SpinWin, static_cast<std::int64_t>(st.SpinWin) * st.FreeSpinMultiplier);
    add(w.mod.total, st.SpinWin);
}

void FreeSpins::voidSpin() { voidSpin(w.st); }

void FreeSpins::voidSpin(WindowState& st)
{
    // Takes back what applyMultiplier added to total for this thrown-away spin.
    add(w.mod.total, -st.SpinWin);
    st.SpinWin = 0;
    st.ScatterCount = 0;
    st.FreeSpinMultiplier = 1;
}

void FreeSpins::outcomeKept()
{
    const auto& st = w.st;
    // While the feature runs every kept outcome is pending, awarding spins or not; a paid spin
    // becomes pending only when it triggers.
    if (st.FreeSpinMode == -1 || FreeSpinRules::triggers(st.ScatterCount))
        pending_ = {true, FreeSpinRules::award(st.ScatterCount), false};
}

void FreeSpins::trigger()
{
    auto& st = w.st;
    auto& c = w.c;
    auto& t = w.t;
    if (add(st.FeatureWin, st.WinOwed)) // once, whether a first trigger or a retrigger
        st.WinOwed = 0;
    // triggerCounted keeps settleAtExit from counting this trigger in howmanyspins a second time.
    if (!pending_.triggerCounted) {
        add(w.mod.howmanyspins, 1);
        pending_.triggerCounted = true;
    }
    t.Timerrespin.start();
    // FreeSpinMode is still 0 only on a first trigger, so retriggers play no fanfare here or
    // below.
    if (st.FreeSpinMode == 0)
        w.sound(kTriggerSound);
    w.doEvents();
    w.svc.scheduler.pause(kTriggerPauseMs);

    t.Timerwincounter.stop();
    c.ctrlfreesleft1.hide();
    banners.hideSpinsLeft();
    c.panfreespin.hide();
    banners.slideIn();
    w.doEvents();
    if (st.FreeSpinMode == 0)
        w.sound(kTriggerSound);
    t.tmrfrees.start();

    w.can.takeSpinControls();
    for (Control* b : {&c.doublebutton, &c.autoplayoff, &c.autoplayon})
        b->setEnabled(false);
    st.FreeSpinMode = -1;
    t.tmrautospin.stop();

    c.LABLASTBET.hide();
    c.lbllast.hide();
    c.LABTHISWIN.show();
    c.Lblcurrentwin.show();
    c.LABWIN.setText(Money::coins(st.FeatureWin));
    c.lblwin.setText(Money::dollars(st.SpinWin));
    c.Lblcurrentwin.setText(Money::coins(st.SpinWin));
    c.btnoptions.setEnabled(false);
    w.keyPreview = false;
    w.doEvents();

    add(st.FreeSpinsAwarded, FreeSpinRules::award(st.ScatterCount));
    // Clearing the pending award once it is in FreeSpinsAwarded keeps spinsOwed from counting it
    // twice.
    pending_.award = 0;
    if (st.FreeSpinsPlayed == 0)
        w.soundLooped(kFeatureMusic);
}

void FreeSpins::settleFreeSpin()
{
    auto& st = w.st;
    auto& c = w.c;
    const bool retrigger = FreeSpinRules::triggers(st.ScatterCount);
    c.Lblcurrentwin.setText(Money::coins(st.SpinWin));
    if (!retrigger && add(st.FeatureWin, st.WinOwed)) // a triggering spin's win entered with its trigger
        st.WinOwed = 0;
    c.LABWIN.setText(Money::coins(st.FeatureWin));
    c.lblwin.setText(Money::dollars(st.SpinWin));
    // The spin is counted only further down, hence the -1: with 10 awarded and 3 played this shows
    // 6.
    if (st.FreeSpinsPlayed > 0 && !retrigger) {
        w.t.Timerrespin.start();
        banners.showSpinsLeft(st.FreeSpinsAwarded - st.FreeSpinsPlayed - 1);
    }
    add(st.FreeSpinsPlayed, 1);
    pending_.uncounted = false;
    // A retriggering spin does not end the feature; with 10 awarded and 9 played before, this spin
    // makes 10 and ends it.
    if (!retrigger && st.FreeSpinsPlayed == st.FreeSpinsAwarded) {
        endFeature();
        return;
    }
    w.t.Timerwincounter.start();
    // respinTick waits until IdleTicks reaches kIdleTicksBetweenSpins again.
    st.IdleTicks = 0;
}

void FreeSpins::endFeature()
{
    auto& st = w.st;
    auto& c = w.c;
    w.sound(kEndSound);
    w.doEvents();
    w.t.Timerrespin.stop();
    banners.showCompleted();
    st.FreeSpinMode = 0;
    c.btnoptions.setEnabled(true);
    if (w.can.autoplayOn()) {
        // Autoplay collects at once; the win meter keeps the collected total.
        w.t.tmrautospin.start();
        c.takewin.press();
        return;
    }
    c.LABWIN.setText(Money::coins(st.FeatureWin));
    c.lblwin.setText(Money::dollars(st.FeatureWin));
    c.Lblcurrentwin.setText(Money::coins(st.SpinWin));
    c.takewin.setEnabled(true);
    c.takewin.show();
    st.IdleTicks = 0;
}

void FreeSpins::respinTick()
{
    auto& st = w.st;
    w.doEvents();
    // A button number of 0 means no press is made below.
    const int button = BetButtons::buttonForCoins(st.CoinsPerLine);
    // A jackpot won by the triggering spin is decided and paid first.
    if (st.IdleTicks < FreeSpinRules::kIdleTicksBetweenSpins || jackpots.running())
        return;
    banners.setSpinsLeft(st.FreeSpinsAwarded - st.FreeSpinsPlayed - 1);
    w.c.Lblcurrentwin.setText("");
    st.IdleTicks = 0;
    if (button != 0)
        w.c.play(button).press();
    w.keyPreview = false;
}

int FreeSpins::spinsOwed() const
{
    const auto& st = w.st;
    if (settledAtExit_)
        return 0;
    // With 15 awarded, 4 played, the pending spin not yet counted and no pending award, this gives
    // 15 - 4 - 1 + 0 = 10.
    return st.FreeSpinsAwarded - st.FreeSpinsPlayed - (pending_.uncounted ? 1 : 0) + pending_.award;
}

std::int32_t FreeSpins::playAtOnce(WindowState& s)
{
    // Draws again until the payout control keeps an outcome; each thrown-away draw is undone by
    // voidSpin, which also resets the multiplier to 1.
    for (;;) {
        OutcomeRecorder::reset(s);
        OutcomeRecorder::drawOutcome(s, w.svc.random);
        std::vector<SpinRecord::Line> paid;
        s.SpinWin = LineEvaluation::evaluate(s, &paid);
        applyMultiplier(s);
        if (PayoutRule::keepsOutcome(w.svc.random, w.mod.machinepay, s)) {
            w.events().freeSpinPlayed(SpinFacts::of(s, std::move(paid), FreeSpinRules::award(s.ScatterCount)));
            return s.SpinWin;
        }
        voidSpin(s);
    }
}

void FreeSpins::settleAtExit()
{
    auto& st = w.st;
    const bool inFeature = st.FreeSpinsAwarded > 0 || pending_.uncounted;
    if (!inFeature || settledAtExit_)
        return;
    // No free spin starts after this: the end lets pending events run before the
    // window closes.
    w.t.Timerrespin.stop();
    w.t.tmrfrees.stop();
    // Taken before anything below changes the counts.
    int owed = spinsOwed();
    if (pending_.award > 0 && !pending_.triggerCounted) {
        add(w.mod.howmanyspins, 1);
        pending_.triggerCounted = true;
    }
    // A kept spin not yet settled belongs to the feature total.
    if (add(st.FeatureWin, st.WinOwed))
        st.WinOwed = 0;

    // The rest is played on a copy of the window's state, from the multiplier in
    // force, so that a handler this interrupted finds its own state as it was and
    // ends its spin as a free spin.
    WindowState s = st;
    s.FreeSpinMode = -1;
    // Gives the copy at least one awarded spin.
    s.FreeSpinsAwarded = std::max<std::int16_t>(s.FreeSpinsAwarded, 1);
    for (; owed > 0; --owed) {
        add(st.FeatureWin, playAtOnce(s));
        // A retrigger on the copy extends the loop by its award and counts in howmanyspins like a
        // shown trigger.
        if (FreeSpinRules::triggers(s.ScatterCount)) {
            owed += FreeSpinRules::award(s.ScatterCount);
            add(w.mod.howmanyspins, 1);
        }
    }
    // FeatureWin moves to CollectedWin and is cleared only when add on the bank returns true.
    if (add(w.mod.bank, st.FeatureWin)) {
        st.CollectedWin = st.FeatureWin;
        st.FeatureWin = 0;
    }
    // Settled once: whatever that handler still adds to the total after this is
    // credited by the end's own step, and no spin is owed twice.
    settledAtExit_ = true;
}

} // namespace zandor
