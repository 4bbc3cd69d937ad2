#include "OptionsStatistics.h"

#include "OptionsWindow.h"
#include "PlayerName.h"
#include "core/Translation.h"
#include "window/MainWindow.h"
#include "window/Money.h"

namespace zandor {

namespace {

std::string spaced(const std::string& text, int spaces) { return text + std::string(spaces, ' '); }

std::string number(std::int64_t n) { return Money::coins(n); }

// The statistics' words; the spaces after them set each number's place in the
// designed font, and differ between the moments.
std::string games() { return ZT("Options", "Games Played"); }
std::string wager() { return ZT("Options", "Total Wagered"); }
std::string totalWon() { return ZT("Options", "Total Won"); }
//: The credit less what the player put in.
std::string winLose() { return ZT("Options", "Winning/Losing"); }
//: The share of the wagers won back; a percent follows.
std::string returned() { return ZT("Options", "Returned To Player"); }
//: What the player has put into the game in coins and notes.
std::string invested() { return ZT("Options", "Total Invested"); }
//: How many free spins the player has won in all.
std::string freeSpins() { return ZT("Options", "Freespins Won"); }
std::string grand() { return ZT("Options", "Grand Jackpots Won"); }
std::string major() { return ZT("Options", "Major jackpots Won"); }
std::string minor() { return ZT("Options", "Minor Jackpots Won"); }
std::string returnedPercentLabel() { return returned() + "     % "; }

// The texts alone of a player who has not played yet: on opening, and after a
// slot selection (the spaces after each word).
struct Alone {
    int games, wager, total, winLose, returned, invested;
};
constexpr Alone kAloneOpening{6, 5, 6, 5, 5, 6};
constexpr Alone kAloneSelection{10, 9, 10, 6, 1, 5};

} // namespace

std::string OptionsStatistics::playerPrefix(int spaces)
{
    //: Before the current player's name in the options window.
    return spaced(ZT("Options", "Current Player"), spaces);
}

std::optional<std::int64_t> OptionsStatistics::returnedPercent(std::int32_t total, std::int32_t wager)
{
    if (wager == 0)
        return std::nullopt;
    // Exact whole-number arithmetic: 9650 of 10000 is 96, 29 of 100 is 29.
    const std::int64_t scaled = std::int64_t(total) * 100;
    std::int64_t q = scaled / wager;
    if (scaled % wager != 0 && ((scaled < 0) != (wager < 0)))
        --q; // rounded down, also below zero
    return q;
}

void OptionsStatistics::showCurrentPlayer(int spaces)
{
    o.c.lblcurrentplayer.setText(playerPrefix(spaces) + PlayerName::upper(w.mod.currentplayer));
}

void OptionsStatistics::write(Moment moment)
{
    if (moment == Moment::Deleted)
        showCurrentPlayer(kPlayer);
    else if (moment == Moment::SlotSelection && w.mod.games > 0)
        showCurrentPlayer(kPlayer);
    else
        showCurrentPlayer(kPlayerWide);

    if (moment == Moment::Deleted || w.mod.games > 0)
        writeNumbered(moment);
    else
        writeAlone(moment);
}

void OptionsStatistics::writeNumbered(Moment moment)
{
    const Modzandor& m = w.mod;
    auto& c = o.c;
    c.lblgames.setText(spaced(games(), 12) + number(m.games));
    c.lblwager.setText(spaced(wager(), 11) + number(m.wager));
    c.lbltotalwon.setText(spaced(totalWon(), 19) + number(m.total));
    c.lblwinlose.setText(spaced(winLose(), 11) + number(std::int64_t(m.bank) - m.amountinvested));
    if (moment == Moment::Deleted)
        c.lblreturned.setText(returnedPercentLabel());
    else if (const auto percent = returnedPercent(m.total, m.wager))
        c.lblreturned.setText(returnedPercentLabel() + number(*percent));
    // else nothing was wagered: the label keeps what it showed
    c.lblinvested.setText(spaced(invested(), 13) + number(m.amountinvested));
    if (moment == Moment::Opening) {
        c.lblfreespins.setText(spaced(freeSpins(), 12) + number(m.howmanyspins));
        c.lblgrandwon.setText(spaced(grand(), 5) + number(m.grandwon));
        c.lblmajorwon.setText(spaced(major(), 5) + number(m.majorwon));
        c.lblminorwon.setText(spaced(minor(), 5) + number(m.minorwon));
    } else {
        c.lblfreespins.setText(spaced(freeSpins(), 5) + number(m.howmanyspins));
        c.lblgrandwon.setText(spaced(grand(), 5));
        c.lblmajorwon.setText(spaced(major(), 5));
        c.lblminorwon.setText(spaced(minor(), 5));
    }
}

void OptionsStatistics::writeAlone(Moment moment)
{
    const Alone& a = moment == Moment::Opening ? kAloneOpening : kAloneSelection;
    auto& c = o.c;
    c.lblgames.setText(spaced(games(), a.games));
    c.lblwager.setText(spaced(wager(), a.wager));
    c.lbltotalwon.setText(spaced(totalWon(), a.total));
    c.lblwinlose.setText(spaced(winLose(), a.winLose));
    c.lblreturned.setText(spaced(returned(), a.returned));
    c.lblinvested.setText(spaced(invested(), a.invested));
    c.lblfreespins.setText(spaced(freeSpins(), 5));
    c.lblgrandwon.setText(spaced(grand(), 5));
    c.lblmajorwon.setText(spaced(major(), 5));
    c.lblminorwon.setText(spaced(minor(), 5));
}

} // namespace zandor
