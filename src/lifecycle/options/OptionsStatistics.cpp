#include "OptionsStatistics.h"

#include "OptionsWindow.h"
#include "PlayerName.h"
#include "window/MainWindow.h"

namespace zandor {

namespace {

std::string spaced(const char* text, int spaces) { return text + std::string(spaces, ' '); }

std::string number(std::int64_t n) { return std::to_string(n); }

// The labels' own texts when the player has played (a number follows each).
const std::string kGames = spaced("Games Played", 12);
const std::string kWager = spaced("Total Wagered", 11);
const std::string kTotal = spaced("Total Won", 19);
const std::string kWinLose = spaced("Winning/Losing", 11);
const std::string kReturned = "Returned To Player     % ";
const std::string kInvested = spaced("Total Invested", 13);
const std::string kFreeSpinsOpening = spaced("Freespins Won", 12);
const std::string kFreeSpins = spaced("Freespins Won", 5);
const std::string kGrand = spaced("Grand Jackpots Won", 5);
const std::string kMajor = spaced("Major jackpots Won", 5);
const std::string kMinor = spaced("Minor Jackpots Won", 5);

// The texts alone of a player who has not played yet: on opening, and after a
// slot selection.
struct Alone {
    std::string games, wager, total, winLose, returned, invested;
};
const Alone kAloneOpening{spaced("Games Played", 6),   spaced("Total Wagered", 5),       spaced("Total Won", 6),
                          spaced("Winning/Losing", 5), spaced("Returned To Player", 5), spaced("Total Invested", 6)};
const Alone kAloneSelection{spaced("Games Played", 10),  spaced("Total Wagered", 9),       spaced("Total Won", 10),
                            spaced("Winning/Losing", 6), spaced("Returned To Player", 1), spaced("Total Invested", 5)};

} // namespace

const std::string OptionsStatistics::kPlayerWide = spaced("Current Player", 4);
const std::string OptionsStatistics::kPlayer = spaced("Current Player", 3);
const std::string OptionsStatistics::kPlayerNarrow = spaced("Current Player", 2);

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

void OptionsStatistics::showCurrentPlayer(const std::string& prefix)
{
    o.c.lblcurrentplayer.setText(prefix + PlayerName::upper(w.mod.currentplayer));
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
    c.lblgames.setText(kGames + number(m.games));
    c.lblwager.setText(kWager + number(m.wager));
    c.lbltotalwon.setText(kTotal + number(m.total));
    c.lblwinlose.setText(kWinLose + number(std::int64_t(m.bank) - m.amountinvested));
    if (moment == Moment::Deleted)
        c.lblreturned.setText(kReturned);
    else if (const auto percent = returnedPercent(m.total, m.wager))
        c.lblreturned.setText(kReturned + number(*percent));
    // else nothing was wagered: the label keeps what it showed
    c.lblinvested.setText(kInvested + number(m.amountinvested));
    if (moment == Moment::Opening) {
        c.lblfreespins.setText(kFreeSpinsOpening + number(m.howmanyspins));
        c.lblgrandwon.setText(kGrand + number(m.grandwon));
        c.lblmajorwon.setText(kMajor + number(m.majorwon));
        c.lblminorwon.setText(kMinor + number(m.minorwon));
    } else {
        c.lblfreespins.setText(kFreeSpins + number(m.howmanyspins));
        c.lblgrandwon.setText(kGrand);
        c.lblmajorwon.setText(kMajor);
        c.lblminorwon.setText(kMinor);
    }
}

void OptionsStatistics::writeAlone(Moment moment)
{
    const Alone& a = moment == Moment::Opening ? kAloneOpening : kAloneSelection;
    auto& c = o.c;
    c.lblgames.setText(a.games);
    c.lblwager.setText(a.wager);
    c.lbltotalwon.setText(a.total);
    c.lblwinlose.setText(a.winLose);
    c.lblreturned.setText(a.returned);
    c.lblinvested.setText(a.invested);
    c.lblfreespins.setText(kFreeSpins);
    c.lblgrandwon.setText(kGrand);
    c.lblmajorwon.setText(kMajor);
    c.lblminorwon.setText(kMinor);
}

} // namespace zandor
