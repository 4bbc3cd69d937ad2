#include "Announcements.h"

#include "core/Translation.h"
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

namespace {
// The sentence of a jackpot won, by its tier's name.
std::string jackpotWon(const std::string& tier)
{
    if (tier == "Grand")
        return ZT("Announcements", "Grand jackpot won.");
    if (tier == "Major")
        return ZT("Announcements", "Major jackpot won.");
    return ZT("Announcements", "Minor jackpot won.");
}
} // namespace

std::string Announcements::check()
{
    const Look now = look();
    const Look was = last_;
    std::string out;
    if (now.settled && !was.settled && w_.st.SpinWin > 0)
        //: Spoken by the screen reader after a winning spin; %1 is a number of coins.
        say(out, Translation::fill(ZT("Announcements", "Win %1."), {Money::coins(w_.st.SpinWin)}));
    if (now.freeSpins && !was.freeSpins)
        //: Spoken when free spins are won; %1 is how many.
        say(out, Translation::fill(ZT("Announcements", "Free spins: %1."), {std::to_string(w_.st.FreeSpinsAwarded)}));
    if (!now.freeSpins && was.freeSpins)
        //: Spoken when the free spins end; %1 is what they won in coins.
        say(out, Translation::fill(ZT("Announcements", "Free spins over, feature win %1."),
                                   {Money::coins(w_.st.FeatureWin)}));
    if (now.jackpotRun && !was.jackpotRun)
        say(out, ZT("Announcements", "Mystery jackpot."));
    if (now.jackpotWon && !was.jackpotWon)
        say(out, jackpotWon(jackpotTier()));
    if (now.cards != was.cards && now.gambleResult) {
        if (w_.c.gamble.gamblewin.shown())
            //: Spoken after a right guess; %1 is the gamble's stake as shown ("At Risk  100").
            say(out, Translation::fill(ZT("Announcements", "Gamble won. %1."), {trimmed(w_.c.gamble.risklab.text())}));
        else
            say(out, ZT("Announcements", "Gamble lost."));
    }
    if (now.noMoney && !was.noMoney)
        say(out, ZT("Announcements", "Not enough credit for this bet."));
    last_ = now;
    // A card drawn whose result is not on screen yet is told once it is.
    if (now.cards != was.cards && !now.gambleResult)
        last_.cards = was.cards;
    return out;
}

} // namespace zandor
