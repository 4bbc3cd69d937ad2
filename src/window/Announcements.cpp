#include "Announcements.h"

#include "core/Translation.h"
#include "Money.h"
#include "ReadOuts.h"

namespace zandor {

namespace {
//: A spin or a free spin won this many coins.
const char* const kWin = ZT_NOOP("Announcements", "Win %1.");
//: A paid spin won nothing.
const char* const kNoWin = ZT_NOOP("Announcements", "No win.");
//: The credit in coins, told after it changed (coins in, a spin, the gamble).
const char* const kCredit = ZT_NOOP("Announcements", "Credit %1.");
//: The free-spin feature starts with this many free spins.
const char* const kFreeSpins = ZT_NOOP("Announcements", "Free spins: %1.");
//: Scatters during the free spins added this many free spins.
const char* const kRetrigger = ZT_NOOP("Announcements", "%1 more free spins.");
//: The free spins are over; %1 is what the feature won in total, waiting for TAKE WIN.
const char* const kFeatureOver = ZT_NOOP("Announcements", "Free spins over, feature win %1.");
//: The mystery jackpot's ball starts to run.
const char* const kMystery = ZT_NOOP("Announcements", "Mystery jackpot.");
//: The minor jackpot was won; %1 is its amount in coins.
const char* const kMinor = ZT_NOOP("Announcements", "Minor jackpot won: %1.");
//: The major jackpot was won; %1 is its amount in coins.
const char* const kMajor = ZT_NOOP("Announcements", "Major jackpot won: %1.");
//: The grand jackpot was won; %1 is its amount in coins.
const char* const kGrand = ZT_NOOP("Announcements", "Grand jackpot won: %1.");
//: The gamble screen opened; %1 is the stake at risk in coins.
const char* const kGambleOpen = ZT_NOOP("Announcements", "Gamble. Stake %1.");
//: The card the gamble drew (a suit).
const char* const kHearts = ZT_NOOP("Announcements", "Hearts.");
//: The card the gamble drew (a suit).
const char* const kClubs = ZT_NOOP("Announcements", "Clubs.");
//: The card the gamble drew (a suit).
const char* const kDiamonds = ZT_NOOP("Announcements", "Diamonds.");
//: The card the gamble drew (a suit).
const char* const kSpades = ZT_NOOP("Announcements", "Spades.");
//: The guess won; %1 is the new stake at risk in coins.
const char* const kGuessWon = ZT_NOOP("Announcements", "Won. Stake %1.");
//: The guess lost: the stake is gone and the gamble closes.
const char* const kGuessLost = ZT_NOOP("Announcements", "Lost.");
//: The stake was taken from the gamble into the credit; %1 is the amount.
const char* const kCollected = ZT_NOOP("Announcements", "Collected %1.");
//: A bet was refused: the credit is less than the total bet (the window shows a longer message).
const char* const kNoMoney = ZT_NOOP("Announcements", "Not enough credit for this bet.");

//: The game's menu slid open (the focus or the pointer reached MENU); its buttons come next.
const char* const kMenuOpen = ZT_NOOP("Announcements", "Menu open.");

const char* suitSentence(const std::string& suit)
{
    if (suit == "Hearts")
        return kHearts;
    if (suit == "Clubs")
        return kClubs;
    if (suit == "Diamonds")
        return kDiamonds;
    return suit == "Spades" ? kSpades : nullptr;
}
} // namespace

Announcements::Announcements(const MainWindow& w) : w_(w), last_(look()) {}

Announcements::Look Announcements::look() const
{
    const MainControls& c = w_.c;
    Look l;
    l.settled = w_.t.tmrtick.enabled();
    l.freeSpins = w_.st.FreeSpinMode == -1 && w_.st.FreeSpinsAwarded > 0;
    l.awarded = w_.st.FreeSpinsAwarded;
    l.jackpotRun = c.jackpotframe.shown();
    l.jackpotWon = c.jackpotpicture.shown();
    l.cards = w_.st.GambleCardCount;
    l.gambleResult = c.gamble.gamblewin.shown() || c.gamble.gamblelose.shown();
    l.gambling = c.gamble.pandouble.shown();
    l.noMoney = c.pannomoney.shown();
    l.coinsRunning = w_.t.tmrcoins.enabled();
    l.invested = w_.mod.amountinvested;
    l.takeWin = c.takewin.shown();
    l.menuOpen = c.menupic.shown();
    return l;
}

bool Announcements::rolling() const { return w_.t.Timerwincounter.enabled(); }

const char* Announcements::jackpotTier() const
{
    // Four sparkle frames per tier: minor 1-4, major 5-8, grand 9-12.
    const int frame = w_.c.jackpotpicture.picture().index;
    if (frame >= 9)
        return kGrand;
    return frame >= 5 ? kMajor : kMinor;
}

std::string Announcements::newestCard() const
{
    const std::string all = ReadOuts::cards(w_.c.gamble.historypic);
    const auto comma = all.rfind(", ");
    return comma == std::string::npos ? all : all.substr(comma + 2);
}

Announcements::News Announcements::check(bool idle)
{
    const Look now = look();
    const Look was = last_;
    News out;
    // What must be read once the handler at work has finished (a stake, a
    // credit) waits, and so does what comes after it, to keep the order.
    const auto say = [&](Sentence s) {
        if (later_.empty())
            out.push_back(std::move(s));
        else
            later_.push_back([s] { return s; });
    };
    const auto sayLater = [&](std::function<Sentence()> f) { later_.push_back(std::move(f)); };
    const auto coins = [](std::int64_t n) { return Money::coins(n); };

    if (now.invested != was.invested && !now.coinsRunning)
        creditOwed_ = true;
    if (now.settled && !was.settled) {
        const bool free = now.freeSpins || was.freeSpins;
        if (free) {
            // A free spin's win waits in the feature's total, not in the credit.
            if (w_.st.SpinWin > 0)
                say({kWin, {coins(w_.st.SpinWin)}});
        } else {
            const std::int64_t win = w_.st.SpinWin;
            sayLater([win, coins] { return win > 0 ? Sentence{kWin, {coins(win)}} : Sentence{kNoWin, {}}; });
            creditOwed_ = true;
        }
    }
    if (now.freeSpins && !was.freeSpins)
        say({kFreeSpins, {std::to_string(w_.st.FreeSpinsAwarded)}});
    else if (now.freeSpins && now.awarded > was.awarded)
        say({kRetrigger, {std::to_string(now.awarded - was.awarded)}});
    if (!now.freeSpins && was.freeSpins)
        say({kFeatureOver, {coins(w_.st.FeatureWin)}});
    if (!now.takeWin && was.takeWin)
        creditOwed_ = true;
    if (now.jackpotRun && !was.jackpotRun)
        say({kMystery, {}});
    if (now.jackpotWon && !was.jackpotWon)
        say({jackpotTier(), {coins(w_.mod.JackpotAward)}});
    if (!now.jackpotWon && was.jackpotWon)
        creditOwed_ = true; // paid as the sparkle goes
    if (now.gambling && !was.gambling) {
        bankAtGamble_ = -1;
        sayLater([this, coins] {
            bankAtGamble_ = w_.mod.bank;
            return Sentence{kGambleOpen, {coins(w_.st.GambleStake)}};
        });
    }
    if (now.cards != was.cards && now.gambleResult) {
        if (const char* suit = suitSentence(newestCard()))
            say({suit, {}});
        if (w_.c.gamble.gamblewin.shown())
            say({kGuessWon, {coins(w_.st.GambleStake)}});
        else
            say({kGuessLost, {}});
    }
    if (!now.gambling && was.gambling) {
        sayLater([this, coins] {
            const std::int64_t back = std::int64_t{w_.mod.bank} - bankAtGamble_;
            return bankAtGamble_ >= 0 && back > 0 ? Sentence{kCollected, {coins(back)}} : Sentence{};
        });
        creditOwed_ = true;
    }
    if (now.noMoney && !was.noMoney)
        say({kNoMoney, {}});
    if (now.menuOpen && !was.menuOpen)
        say({kMenuOpen, {}});
    if (idle && !rolling() && !now.coinsRunning && (creditOwed_ || !later_.empty())) {
        for (const auto& f : later_)
            if (Sentence s = f(); s.text)
                out.push_back(std::move(s));
        later_.clear();
        if (creditOwed_)
            out.push_back({kCredit, {coins(w_.mod.bank)}});
        creditOwed_ = false;
    }
    last_ = now;
    // A card drawn whose result is not on screen yet is told once it is; coins
    // still running in are told once they all are.
    if (now.cards != was.cards && !now.gambleResult)
        last_.cards = was.cards;
    if (now.coinsRunning)
        last_.invested = was.invested;
    return out;
}

std::string Announcements::fill(const std::string& text, const std::vector<std::string>& args)
{
    std::string out = text;
    for (std::size_t i = args.size(); i-- > 0;) {
        const std::string mark = "%" + std::to_string(i + 1);
        for (auto at = out.find(mark); at != std::string::npos; at = out.find(mark, at + args[i].size()))
            out.replace(at, mark.size(), args[i]);
    }
    return out;
}

std::string Announcements::english(const News& news)
{
    std::string out;
    for (const Sentence& s : news)
        out += (out.empty() ? "" : " ") + fill(s.text, s.args);
    return out;
}

} // namespace zandor
