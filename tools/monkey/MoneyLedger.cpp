/*
 * Keeps separate books for each player slot of the money that goes in and out. It learns of
 * changes by watching the game window's controls change (reel strips, the half coin, the gamble
 * screen and its risk label, the jackpot frame) and by wrapping the notes, slot-choice and
 * delete-details handlers. start() opens the books for the current slot. check() then compares the
 * game's own figures against each slot's starting snapshot plus what was counted since. Only the
 * first problem seen while playing is kept, and check() reports it ahead of any figure comparison.
 */
#include "MoneyLedger.h"

#include "MonkeyDialogs.h"

#include <sstream>

namespace zandor::monkey {

namespace {
// Each time the half coin appears, 25 coins are counted as inserted. Each accepted notes press
// counts 5000.
constexpr std::int64_t kCoinStep = 25;
constexpr std::int64_t kNote = 5000;
// A strip is at rest when its top is a whole multiple of this. For example, 3750 is at rest and
// 3751 is moving.
constexpr int kCellTwips = 1875;
// The risk label's texts are matched exactly, spaces included.
constexpr const char* kAtRisk = "At Risk  ";
constexpr const char* kLost = "    No Win  ";

bool atRest(int top) { return top % kCellTwips == 0; }
} // namespace

MoneyLedger::MoneyLedger(Zandor& game, MonkeyDialogs& dialogs) : game_(game), dialogs_(dialogs)
{
    MainControls& c = game.window.c;
    // The tree's change handler is replaced by the ledger's. The current tops and visibilities are
    // recorded so the first change is compared with the real starting state.
    game.window.tree.onChange = [this](const Control& changed) { this->changed(changed); };
    for (int r = 1; r <= 3; ++r)
        lastTop_[c.reelFree[r]] = c.reelFree[r]->place().top;
    for (int r = 1; r <= 5; ++r)
        lastTop_[c.reel[r]] = c.reel[r]->place().top;
    halfcoinShown_ = c.halfcoin1.visible();
    jackpotShown_ = c.jackpotframe.visible();

    // A notes press that the notes button takes.
    auto notes = std::move(c.notes.onMouseDown);
    // A press counts as an insert only outside free spins, and only if the original handler showed
    // no new message during it.
    c.notes.onMouseDown = [this, notes](int button) {
        if (game_.window.mod.PlayerSlot != slot_)
            enterSlot();
        const bool freeSpins = game_.window.st.FreeSpinMode == -1;
        const long messages = dialogs_.messages;
        if (notes)
            notes(button);
        if (!freeSpins && dialogs_.messages == messages) {
            account().inserted += kNote;
            ++figures_.notes;
        }
    };
    // A slot chosen in the options window (also the current one, when it opens).
    OptionsControls& o = game.options.c;
    for (int k = 1; k <= 6; ++k) {
        auto select = std::move(o.machine(k).onClick);
        // The original handler runs first, so enterSlot sees the newly chosen PlayerSlot.
        o.machine(k).onClick = [this, select] {
            if (select)
                select();
            enterSlot();
        };
    }
    auto erase = std::move(o.Btndeletedetails.onClick);
    o.Btndeletedetails.onClick = [this, erase] {
        const long yeses = dialogs_.yeses;
        // The slot is read before the erase, so the closed books are the ones that were being
        // kept. A delete is counted only if the dialog was answered yes. The books are then
        // reopened from the game's figures after the erase.
        enterSlot(); // the slot being chosen, when this comes while it loads
        const std::string slot = slot_;
        if (erase)
            erase();
        if (dialogs_.yeses != yeses) {
            // The player's details are gone: the books start again from nothing.
            accounts_[slot].open = false;
            ++figures_.deletes;
            enterSlot();
        }
    };
}

void MoneyLedger::start()
{
    // Must run before check(), so the current slot has open books.
    slot_ = game_.window.mod.PlayerSlot;
    openBooks();
}

void MoneyLedger::openBooks()
{
    const Modzandor& m = game_.window.mod;
    // A snapshot of the game's figures at opening. check() compares the game against this snapshot
    // plus what was counted since.
    Account a;
    a.open = true;
    a.bank0 = m.bank;
    a.invested0 = m.amountinvested;
    a.wager0 = m.wager;
    a.total0 = m.total;
    a.games0 = m.games;
    accounts_[slot_] = a;
}

void MoneyLedger::enterSlot()
{
    const std::string slot = game_.window.mod.PlayerSlot;
    if (slot != slot_) {
        ++figures_.slotChanges;
        // Whatever the window still holds of the player's money belongs to the
        // player who was playing; another player's record must not take it.
        if (const std::int64_t held = outsideCredit())
            note("slot " + slot_ + " left for slot " + slot + " with " + std::to_string(held) +
                 " coins of its player still in the window");
        if (game_.jackpots.running())
            note("slot " + slot_ + " left for slot " + slot + " while its jackpot was still to be paid");
        if (game_.window.t.tmrcoins.enabled())
            note("slot " + slot_ + " left for slot " + slot + " while its coins were still going in");
    }
    slot_ = slot;
    // A slot whose books are already open keeps them, so coming back to it continues the same
    // account.
    if (!accounts_[slot_].open)
        openBooks();
}

void MoneyLedger::note(const std::string& what)
{
    // Only the first problem is kept. Later ones are dropped.
    if (fault_.empty())
        fault_ = what;
}

std::int64_t MoneyLedger::outsideCredit() const
{
    const WindowState& st = game_.window.st;
    // The stake counts only while the gamble is open and positive. It is -1 before the first stake
    // shows and 0 after a loss.
    const std::int64_t atRisk = gambleOpen_ && stake_ > 0 ? stake_ : 0;
    return atRisk + st.FeatureWin + st.WinOwed;
}

void MoneyLedger::changed(const Control& c)
{
    MainControls& mc = game_.window.c;
    if (game_.window.mod.PlayerSlot != slot_)
        enterSlot();
    if (lastTop_.count(&c)) {
        stripMoved(c);
    } else if (&c == &mc.halfcoin1) {
        if (c.visible() && !halfcoinShown_) {
            account().inserted += kCoinStep;
            ++figures_.coinsSteps;
        }
        halfcoinShown_ = c.visible();
    } else if (&c == &mc.gamble.pandouble) {
        gambleShown(c.visible());
    } else if (&c == &mc.gamble.risklab) {
        riskShown(c.text());
    } else if (&c == &mc.jackpotframe) {
        if (jackpotShown_ && !c.visible()) {
            account().jackpots += game_.window.mod.JackpotAward;
            ++figures_.jackpots;
        }
        jackpotShown_ = c.visible();
    }
}

void MoneyLedger::stripMoved(const Control& strip)
{
    const int top = strip.place().top;
    const int before = lastTop_[&strip];
    lastTop_[&strip] = top;
    MainControls& mc = game_.window.c;
    // Only reel 1, of either set, counts a spin, and only when it leaves a resting place. A move
    // from 1875 to 1900 counts once, while a move from 1900 to 1950 does not. Other strips only
    // update their last top.
    if (&strip != mc.reel[1] && &strip != mc.reelFree[1])
        return;
    if (!atRest(before) || atRest(top))
        return;
    // Reel 1 leaves its resting place: the reels spin for an outcome that stands.
    const WindowState& st = game_.window.st;
    Account& a = account();
    // A paid spin adds its total bet and checks it against the last-bet label. A free spin adds no
    // bet.
    if (st.FreeSpinMode == 0) {
        const std::int64_t bet = st.totalBet();
        if (mc.lbllast.text() != std::to_string(bet))
            note("a paid spin of " + std::to_string(bet) + " coins shows a last bet of \"" + mc.lbllast.text() + "\"");
        a.bet += bet;
        ++a.spins;
        ++figures_.paidSpins;
    } else {
        ++figures_.freeSpins;
    }
    // The spin's win is added when the reels start, since the outcome already stands then.
    a.spinWins += st.SpinWin;
}

void MoneyLedger::gambleShown(bool shown)
{
    if (shown && !gambleOpen_) {
        gambleOpen_ = true;
        // A stake of -1 means the first "At Risk" text is still to come.
        stake_ = -1;
        gains_ = 0;
        ++figures_.gambles;
        return;
    }
    if (!shown && gambleOpen_) {
        gambleOpen_ = false;
        // Gains are collected only if the stake is still positive when the screen closes, meaning
        // the win was taken rather than lost.
        if (stake_ > 0) // taken: what the guesses made of the stake is won
            account().collectedGains += gains_;
        stake_ = -1;
        // The next gamble's first stake shows as a change even when it is the
        // same amount as this one's.
        game_.window.c.gamble.risklab.setText("");
    }
}

void MoneyLedger::riskShown(const std::string& text)
{
    if (!gambleOpen_)
        return;
    if (text == kLost) {
        if (stake_ > 0) {
            account().lost += stake_;
            ++figures_.gamblesLost;
        }
        stake_ = 0;
        return;
    }
    if (text.rfind(kAtRisk, 0) != 0)
        return;
    // The number after the prefix is the stake now at risk. For example, a stake of 64 that
    // becomes 128 adds 64 to the gamble gains.
    const std::int64_t shown = std::stoll(text.substr(std::string(kAtRisk).size()));
    if (stake_ < 0) {
        stake_ = shown; // the stake the gamble starts with
        return;
    }
    if (stake_ == 0) {
        note("the gamble screen shows a stake of " + std::to_string(shown) + " after the stake was lost");
        return;
    }
    if (shown < stake_)
        note("the stake at risk fell from " + std::to_string(stake_) + " to " + std::to_string(shown));
    account().gambleGains += shown - stake_;
    gains_ += shown - stake_;
    stake_ = shown;
}

std::string MoneyLedger::check()
{
    if (!fault_.empty())
        return fault_;
    if (game_.window.mod.PlayerSlot != slot_)
        enterSlot();
    const Modzandor& m = game_.window.mod;
    const WindowState& st = game_.window.st;
    const Account& a = account();
    std::ostringstream out;
    const std::int64_t held = std::int64_t{m.bank} + outsideCredit();
    // Held money is the bank plus credit outside it. Owed money is the start, plus inserts, spin
    // wins, gamble gains and jackpots, minus bets and lost stakes.
    const std::int64_t owed = a.bank0 + a.inserted + a.spinWins + a.gambleGains + a.jackpots - a.bet - a.lost;
    if (held != owed)
        out << "money: credit " << m.bank << " + at risk " << (gambleOpen_ && stake_ > 0 ? stake_ : 0)
            << " + feature total " << st.FeatureWin << " + owed " << st.WinOwed << " = " << held
            << ", but the books say " << owed << " (start " << a.bank0 << ", inserted " << a.inserted
            << ", spin wins " << a.spinWins << ", gamble gains " << a.gambleGains << ", jackpots " << a.jackpots
            << ", bet " << a.bet << ", gambles lost " << a.lost << "); ";
    if (m.amountinvested != a.invested0 + a.inserted)
        out << "amountinvested " << m.amountinvested << " but " << a.invested0 + a.inserted << " inserted; ";
    if (m.wager != a.wager0 + a.bet)
        out << "wager " << m.wager << " but " << a.wager0 + a.bet << " bet; ";
    if (m.games != a.games0 + a.spins)
        out << "games " << m.games << " but " << a.games0 + a.spins << " paid spins; ";
    // Jackpots are left out of total, while taken gamble gains are counted in it.
    if (m.total != a.total0 + a.spinWins + a.collectedGains)
        out << "total " << m.total << " but " << a.total0 + a.spinWins + a.collectedGains
            << " won (jackpots excluded); ";
    if (gambleOpen_ && stake_ < 0)
        out << "the gamble screen shows no stake; ";
    // An empty string means every figure agrees.
    return out.str();
}

} // namespace zandor::monkey
