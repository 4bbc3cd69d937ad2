/*
 * Reports a stall: the game would take a spin, but no bet picture has been reachable for longer
 * than kLimitMs of game time.
 */
#include "SpinWatch.h"

namespace zandor::monkey {

namespace {
bool mayAskForASpin(Zandor& game)
{
    const MainWindow& w = game.window;
    const WindowState& st = w.st;
    // Every condition must hold: window enabled, no free spins, no autoplay, TAKE WIN, gamble
    // panel, jackpot or viewer, and bank not below LinesPlayed.
    return w.enabled && st.FreeSpinMode == 0 && st.AutoplayState == 0 && !w.c.takewin.visible() &&
           !w.c.gamble.pandouble.visible() && !game.jackpots.running() && !game.viewer.isOpen() &&
           w.mod.bank >= st.LinesPlayed;
}

bool aBetPictureInReach(const MainWindow& w)
{
    for (int k = 1; k <= 6; ++k)
        if (w.c.pplay(k).reachable())
            return true;
    return false;
}
} // namespace

std::string SpinWatch::check(Zandor& game, std::int64_t now)
{
    // Any moment when a spin is not expected, or a bet picture is in reach, restarts the count.
    if (!mayAskForASpin(game) || aBetPictureInReach(game.window)) {
        unableSince_ = -1;
        return {};
    }
    if (unableSince_ < 0)
        unableSince_ = now;
    // The stall must last longer than kLimitMs; the seconds in the message are rounded down.
    if (now - unableSince_ <= kLimitMs)
        return {};
    return "stuck: the credit and the state allow a spin, but no bet picture has been in reach for " +
           std::to_string((now - unableSince_) / 1000) + " s";
}

} // namespace zandor::monkey
