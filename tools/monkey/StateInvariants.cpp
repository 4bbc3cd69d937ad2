/*
 * Checks the main window's state against fixed value sets, ranges and relations, and gathers every
 * broken one into one text, so an empty result means all held. Each check appends its own "name
 * value; " piece and none stops the others, so one call reports every fault at once. The last two
 * checks ask whether input or a running timer can still move the game on.
 */
#include "StateInvariants.h"

#include <sstream>

namespace zandor::monkey {

namespace {
// Linear search over the listed values; an empty list matches nothing.
bool oneOf(int v, std::initializer_list<int> values)
{
    for (int x : values)
        if (v == x)
            return true;
    return false;
}
} // namespace

std::string StateInvariants::check(Zandor& game)
{
    const MainWindow& w = game.window;
    const WindowState& st = w.st;
    const Modzandor& m = w.mod;
    std::ostringstream out;

    if (!oneOf(st.FreeSpinMode, {0, -1}))
        out << "FreeSpinMode " << st.FreeSpinMode << "; ";
    if (!oneOf(st.AutoplayState, {0, 10}))
        out << "AutoplayState " << st.AutoplayState << "; ";
    // An award is either none or at least 11: 0 and 16 pass, 5 is reported.
    if (st.FreeSpinsAwarded != 0 && st.FreeSpinsAwarded < 11)
        out << "FreeSpinsAwarded " << st.FreeSpinsAwarded << "; ";
    if (st.FreeSpinsPlayed < 0 || st.FreeSpinsPlayed > st.FreeSpinsAwarded)
        out << "FreeSpinsPlayed " << st.FreeSpinsPlayed << " of " << st.FreeSpinsAwarded << " awarded; ";
    // FreeSpinMode -1 is what this and the timer check below take as free spins running.
    if (st.FreeSpinMode == -1 && st.FreeSpinsAwarded == 0)
        out << "free spins running with none awarded; ";
    // Paylines are indexed 1..25; a set win entry must hold its own line number.
    for (int l = 1; l <= 25; ++l) {
        if (st.LineWin[l] != 0 && st.LineWin[l] != l)
            out << "LineWin(" << l << ") " << st.LineWin[l] << "; ";
        if (!oneOf(st.LineWinLength[l], {0, 2, 3, 4, 5}))
            out << "LineWinLength(" << l << ") " << st.LineWinLength[l] << "; ";
    }
    // Reel r owns cells 3r-2..3r: on reel 2 that is 4..6, so a cell 7 recorded there is reported.
    for (int r = 1; r <= 5; ++r) {
        for (int cell : {st.ScatterCell[r], st.BellCell[r], st.WildCell[r]})
            if (cell != 0 && (cell < 3 * r - 2 || cell > 3 * r))
                out << "cell " << cell << " recorded on reel " << r << "; ";
        // A stopped reel's position is -1875 times its stop number: stop 4 must give -7500.
        if (st.StopNumber[r] != 0 && st.ReelStop[r] != -1875 * st.StopNumber[r])
            out << "ReelStop(" << r << ") " << st.ReelStop[r] << " at stop " << st.StopNumber[r] << "; ";
    }
    if (!oneOf(st.CoinsPerLine, {1, 2, 3, 5, 10, 20}))
        out << "CoinsPerLine " << st.CoinsPerLine << "; ";
    if (!oneOf(st.LinesPlayed, {1, 5, 10, 15, 25}))
        out << "LinesPlayed " << st.LinesPlayed << "; ";
    if (!oneOf(st.FreeSpinMultiplier, {0, 1, 2, 3, 5, 10}))
        out << "FreeSpinMultiplier " << st.FreeSpinMultiplier << "; ";
    if (m.bank < 0 || st.FeatureWin < 0 || st.GambleStake < 0)
        out << "negative money: bank " << m.bank << ", FeatureWin " << st.FeatureWin << ", GambleStake "
            << st.GambleStake << "; ";
    // Checks run between spins, when no win may still be waiting to be paid.
    if (st.WinOwed != 0)
        out << "a win of " << st.WinOwed << " owed between spins; ";
    if (!oneOf(m.machinepay, {5, 3, 2}))
        out << "machinepay " << m.machinepay << "; ";
    if (!oneOf(m.reelspeed, {1, 2, 4, 8, 10}))
        out << "reelspeed " << m.reelspeed << "; ";

    // Nobody is stuck: the main window takes input unless another window of the
    // game is open over it, and a running feature has a timer that plays it on.
    const bool otherWindow = game.options.loaded || game.aboutWindow.loaded || game.payTable.loaded;
    // Any one of the three other windows being loaded is enough to excuse a disabled main window.
    if (!w.enabled && !otherWindow)
        out << "the main window is disabled with no other window open; ";
    if (st.FreeSpinMode == -1 && !w.t.Timerrespin.enabled() && !w.t.Timerwincounter.enabled())
        out << "free spins running with nothing to start the next one; ";
    return out.str();
}

} // namespace zandor::monkey
