#include "Announcements.h"

#include "Money.h"

namespace zandor {

namespace {
void say(std::string& out, const std::string& sentence)
{
    out += (out.empty() ? "" : " ") + sentence;
}

std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first, s.find_last_not_of(' ') - first + 1);
}
} // namespace

Announcements::Announcements(const MainWindow& w) : w_(w), last_(look()) {}

Announcements::Look Announcements::look() const
{
    const MainControls& c = w_.c;
    Look l;
    l.settled = w_.t.tmrtick.enabled();
    l.freeSpins = w_.st.FreeSpinMode == -1 && w_.st.FreeSpinsAwarded > 0;
    l.jackpotRun = c.jackpotframe.shown();
    l.jackpotWon = c.jackpotpicture.shown();
    l.cards = w_.st.GambleCardCount;
    l.gambleResult = c.gamble.gamblewin.shown() || c.gamble.gamblelose.shown();
    l.noMoney = c.pannomoney.shown();
    return l;
}

std::string Announcements::jackpotTier() const
{
    // Four sparkle frames per tier: minor 1-4, major 5-8, grand 9-12.
    const int frame = w_.c.jackpotpicture.picture().index;
    if (frame >= 9)
        return "Grand";
    return frame >= 5 ? "Major" : "Minor";
}

std::string Announcements::check()
{
    const Look now = look();
    const Look was = last_;
    std::string out;
    if (now.settled && !was.settled && w_.st.SpinWin > 0)
        say(out, "Win " + Money::coins(w_.st.SpinWin) + ".");
    if (now.freeSpins && !was.freeSpins)
        say(out, "Free spins: " + std::to_string(w_.st.FreeSpinsAwarded) + ".");
    if (!now.freeSpins && was.freeSpins)
        say(out, "Free spins over, feature win " + Money::coins(w_.st.FeatureWin) + ".");
    if (now.jackpotRun && !was.jackpotRun)
        say(out, "Mystery jackpot.");
    if (now.jackpotWon && !was.jackpotWon)
        say(out, jackpotTier() + " jackpot won.");
    if (now.cards != was.cards && now.gambleResult) {
        if (w_.c.gamble.gamblewin.shown())
            say(out, "Gamble won. " + trimmed(w_.c.gamble.risklab.text()) + ".");
        else
            say(out, "Gamble lost.");
    }
    if (now.noMoney && !was.noMoney)
        say(out, "Not enough credit for this bet.");
    last_ = now;
    // A card drawn whose result is not on screen yet is told once it is.
    if (now.cards != was.cards && !now.gambleResult)
        last_.cards = was.cards;
    return out;
}

} // namespace zandor
