/*
 * Runs the gamble screen. start moves the win from the bank into GambleStake, and guess draws a
 * card, reports it, animates the reveal, then wins or loses. collect and collectAtEnd put the
 * stake back through payStake. open_ and reveal_ are shared across these paths: the reveal and the
 * loss pause pump events, so collectAtEnd can run in the middle, and reveal_ holds the already
 * decided result so the guess is settled once. Every guess is offered only when stake times its
 * multiple fits an int32 and the credit limit takes it.
 */
#include "Gamble.h"

#include "core/Translation.h"
#include "Credits.h"
#include "Jackpots.h"
#include "core/Checked.h"
#include "engine/rules/CreditLimit.h"
#include "window/MainWindow.h"
#include "window/Money.h"

#include <algorithm>

namespace zandor {

namespace {
constexpr SoundId kClick = SoundId::Click;
constexpr SoundId kLoseSound = SoundId::GambleLost;
constexpr SoundId kCollectSound = SoundId::LittleTune;
constexpr int kBack = 5;         // the card face down
constexpr int kSuitIcon = 5;     // suit icon of card r: kSuitIcon + r
constexpr int kFirstFrame = 10;  // reveal frames 10..24
constexpr int kLastFrame = 24;
constexpr int kFramePauseMs = 50;
constexpr int kLossPauseMs = 3000;
// The banners slide down from top 10 to 4800 at left 700, 100 twips a shown frame.
constexpr int kBannerLeft = 700;
constexpr int kSlideFrom = 10;
constexpr int kSlideTo = 4800;
constexpr int kSlideStep = 100;
constexpr const char* kCards = "imagelistcards";

std::string atRisk(std::int64_t stake)
{
    //: The gamble's stake; %1 is a number of coins.
    return Translation::fill(ZT("Gamble", "At Risk  %1"), {Money::coins(stake)});
}

// The field of GambleCardImage each guess handler keeps its last card in.
int handlerField(Gamble::Guess kind) { return kind == Gamble::Guess::Red ? 1 : kind == Gamble::Guess::Black ? 2 : 3; }
} // namespace

bool Gamble::wins(Guess guess, int suit, int card)
{
    switch (guess) {
    case Guess::Red:
        return card == 1 || card == 3;
    case Guess::Black:
        return card == 2 || card == 4;
    default:
        return card == suit;
    }
}

SoundId Gamble::winSound(Guess guess, int suit)
{
    if (guess == Guess::Red)
        return SoundId::Arpeggio;
    if (guess == Guess::Black)
        return SoundId::Signature;
    constexpr SoundId bySuit[5] = {SoundId::Signature, SoundId::Signature, SoundId::Signature, SoundId::Marimba,
                                   SoundId::LittleTune};
    // Index 0 and any suit outside 1..4 give Signature.
    return suit >= 1 && suit <= 4 ? bySuit[suit] : SoundId::Signature;
}

bool Gamble::offered(int times) const
{
    // A stake of 600 on a suit guess gives 2400, computed in 64 bits; it is offered only if it
    // fits an int32 and CreditLimit accepts it on top of the bank.
    const std::int64_t win = std::int64_t{w.st.GambleStake} * times;
    return fits<std::int32_t>(win) && CreditLimit::canTake(w.mod.bank, win);
}

void Gamble::showStake()
{
    auto& g = w.c.gamble;
    const std::int64_t stake = w.st.GambleStake;
    g.risklab.setText(atRisk(stake));
    //: What a right guess of the colour pays; %1 is a number of coins.
    g.lblblackred.setText(Translation::fill(ZT("Gamble", "Black/Red Win = %1"), {Money::coins(2 * stake)}));
    //: What a right guess of the suit pays; %1 is a number of coins.
    g.lblsuit.setText(Translation::fill(ZT("Gamble", "Suit Win = %1"), {Money::coins(4 * stake)}));
    g.lblblackred.setVisible(offered(2));
    g.lblsuit.setVisible(offered(4));
    setGuessesEnabled(true);
}

void Gamble::setGuessesEnabled(bool on)
{
    auto& g = w.c.gamble;
    // With on false every guess is disabled; cancelbet follows on whatever the limit allows.
    const bool colour = on && offered(2);
    const bool suit = on && offered(4);
    g.betred.setEnabled(colour);
    g.betblack.setEnabled(colour);
    g.suitbet.each([suit](Control& b) { b.setEnabled(suit); });
    g.cancelbet.setEnabled(on);
}

void Gamble::start()
{
    auto& st = w.st;
    auto& c = w.c;
    auto& g = c.gamble;
    c.doublebutton.hide();
    // A jackpot won by the same spin is paid first; the win can be gambled then.
    if (jackpots.running())
        return;
    // A collected feature total is staked in preference to the last spin's win.
    const std::int32_t stake = st.CollectedWin > 0 ? st.CollectedWin : st.SpinWin;
    // open_ stops a second gamble from starting over one already open.
    if (open_ || stake <= 0) {
        c.doublebutton.setEnabled(false);
        return;
    }
    w.sound(kClick);

    g.piccardholder.setPicture(kCards, kBack);
    for (int i = 1; i <= 4; ++i)
        g.suitbet(i).setPicture(kCards, kSuitIcon + i);

    c.flasher.each([](Control& f) { f.hide(); });
    w.t.tmrlineflash.stop();
    w.t.Timerscatters.stop();
    w.t.Timer4.stop();
    w.t.Timerwincounter.stop();

    c.doublebutton.setEnabled(false);
    c.coinsin.setEnabled(false);
    g.pandouble.show();
    g.gamblewin.hide();
    g.gamblelose.hide();

    c.payline.each([](Control& b) { b.setEnabled(false); });
    c.play.each([](Control& b) { b.setEnabled(false); });
    c.pplay.each([](Control& b) { b.setEnabled(true); });
    // The stake is outside the player's record until the gamble closes.
    c.btnoptions.setEnabled(false);

    st.GambleStake = stake;
    // Cleared so the same collected win cannot be staked again.
    st.CollectedWin = 0;
    firstStake_ = stake;
    c.LABWIN.setText(Money::coins(stake));
    c.lblwin.setText(Money::dollars(stake));

    // The stake leaves the bank here and comes back only through payStake.
    add(w.mod.bank, -stake);
    open_ = true;
    w.events().gambleStarted(stake);
    credits.refreshCredit();
    showStake();

    w.keyPreview = false;
    w.doEvents();
}

void Gamble::guess(Guess kind, int suit)
{
    auto& st = w.st;
    auto& g = w.c.gamble;
    const int n = times(kind);
    // Ignored while closed, during a reveal, when the limit does not offer this guess, or for a
    // suit outside 1..4.
    if (!open_ || reveal_.running || !offered(n) || (kind == Guess::Suit && (suit < 1 || suit > 4)))
        return;
    w.sound(kClick);
    g.gamblewin.hide();
    add(st.GambleCardCount, 1);
    g.risklab.setText(atRisk(st.GambleStake));

    const int card = w.svc.random.draw(4);
    const int field = handlerField(kind);
    st.GambleCardImage[field] = static_cast<std::int16_t>(kSuitIcon + card);
    updateHistory(st.GambleCardImage[field]);

    // The card decides the guess now; the buttons wait for the reveal.
    setGuessesEnabled(false);
    const bool won = wins(kind, suit, card);
    // A won suit guess on a stake of 500 makes 2000; a lost guess makes 0.
    reveal_ = {true, won, won ? std::int64_t{st.GambleStake} * n : 0};
    tellCard(kind, suit, card);
    // False means collectAtEnd ran during the reveal and has already settled this guess.
    if (!reveal(card))
        return;
    reveal_.running = false;
    if (reveal_.won)
        winGuess(kind, suit);
    else
        loseGuess();
}

void Gamble::tellCard(Guess kind, int suit, int card)
{
    GambleCard told;
    told.guess = kind == Guess::Red ? 'R' : kind == Guess::Black ? 'B' : 'S';
    told.suit = static_cast<std::int16_t>(kind == Guess::Suit ? suit : 0);
    told.card = static_cast<std::int16_t>(card);
    told.won = reveal_.won;
    told.stakeAfter = static_cast<std::int32_t>(reveal_.stakeAfter);
    w.events().gambleCard(told);
}

void Gamble::updateHistory(std::int16_t picture)
{
    auto& st = w.st;
    auto& h = w.c.gamble.historypic;
    // The count wraps from 11 to 6, so n below cycles 1..5.
    if (st.GambleCardCount > 10)
        st.GambleCardCount = 6;
    const int count = st.GambleCardCount;
    if (count <= 5) {
        h(count).setPicture(kCards, picture);
        h(count).show();
        return;
    }
    // historypic(n) holds the oldest card: the others move one place left and
    // it takes the newest card at the right.
    const int n = count - 5;
    for (int place = 0; place < 5; ++place)
        h((n + place) % 5 + 1).move(GambleControls::kHistoryLeft[place], GambleControls::kHistoryTop);
    h(n).setPicture(kCards, picture);
}

bool Gamble::reveal(int card)
{
    Control& holder = w.c.gamble.piccardholder;
    for (int frame = kFirstFrame; frame <= kLastFrame; ++frame) {
        holder.setPicture(PictureRef{kCards, card, frame});
        w.doEvents();
        // Checked after every event pump and pause, since either can run collectAtEnd and close
        // the gamble.
        if (!open_)
            return false;
        w.svc.scheduler.pause(kFramePauseMs);
        if (!open_)
            return false;
    }
    holder.setPicture(kCards, card);
    w.doEvents();
    return open_;
}

void Gamble::slide(Control& banner)
{
    // top is clamped to 4800: 10, 110, and so on up to 4710, then 4800, where the loop stops.
    for (int top = kSlideFrom;; top = std::min(top + kSlideStep, kSlideTo)) {
        banner.move(kBannerLeft, top);
        w.svc.scheduler.frame();
        if (top == kSlideTo)
            break;
    }
}

void Gamble::winGuess(Guess kind, int suit)
{
    auto& g = w.c.gamble;
    w.sound(winSound(kind, suit));
    store(w.st.GambleStake, reveal_.stakeAfter);
    showStake();
    g.gamblewin.show();
    slide(g.gamblewin);
}

void Gamble::loseGuess()
{
    auto& c = w.c;
    auto& g = c.gamble;
    // Cleared before the pause, so a collectAtEnd during it finds nothing to pay.
    open_ = false; // the stake left the credit when the gamble started
    w.events().gambleEnded(0, false);
    c.doublebutton.setEnabled(false);
    w.sound(kLoseSound);
    g.gamblelose.show();
    slide(g.gamblelose);
    g.lblblackred.hide();
    g.lblsuit.hide();
    //: The gamble's stake after a wrong guess: nothing is left.
    g.risklab.setText("    " + ZT("MainWindow", "No Win") + "  ");
    setGuessesEnabled(false);
    w.doEvents();
    w.svc.scheduler.pause(kLossPauseMs);
    g.pandouble.hide();
    credits.refreshCredit();
    c.LABWIN.setText("    " + ZT("MainWindow", "No Win"));
    c.lblwin.setText(" ");
    backToGame();
}

void Gamble::payStake(bool atExit)
{
    open_ = false;
    add(w.mod.bank, w.st.GambleStake);
    // total receives only the gain over the first stake: 500 grown to 2000 adds 1500, and an
    // untouched stake adds 0.
    add(w.mod.total, std::int64_t{w.st.GambleStake} - firstStake_);
    w.events().gambleEnded(w.st.GambleStake, atExit);
}

void Gamble::collect()
{
    auto& c = w.c;
    if (!open_ || reveal_.running)
        return;
    c.gamble.pandouble.hide();
    c.doublebutton.setEnabled(false);
    payStake(false);
    w.sound(kCollectSound);
    credits.refreshCredit();
    c.LABWIN.setText(Money::coins(w.st.GambleStake));
    c.lblwin.setText(Money::dollars(w.st.GambleStake));
    backToGame();
}

void Gamble::collectAtEnd()
{
    if (!open_)
        return;
    if (reveal_.running) {
        reveal_.running = false;
        // A card that lost mid-reveal keeps the stake out of the credit; the gamble ends with 0.
        if (!reveal_.won) {
            open_ = false;
            w.events().gambleEnded(0, false);
            return;
        }
        store(w.st.GambleStake, reveal_.stakeAfter);
    }
    payStake(true);
}

void Gamble::backToGame()
{
    w.can.giveBackSpinControls();
    w.c.btnoptions.setEnabled(true);
    ++w.focusRequests;
    w.keyPreview = true;
}

} // namespace zandor
