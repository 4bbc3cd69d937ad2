/*
 * Answers what the player may do by combining window state (AutoplayState, FreeSpinMode, the
 * gamble panel, the take-win button, the coin timer) with the three supplied facts. The permission
 * checks are built from the state checks, so changing one state check changes every guard that
 * uses it.
 */
#include "PlayerActions.h"

#include "MainWindow.h"

namespace zandor {

bool PlayerActions::autoplayOn() const { return w.st.AutoplayState == kAutoplayOn; }

bool PlayerActions::freeSpinsRunning() const { return w.st.FreeSpinMode == -1; }

bool PlayerActions::gambleShowing() const { return w.c.gamble.pandouble.visible(); }

bool PlayerActions::winWaiting() const { return w.c.takewin.visible() || w.st.featureTotalWaiting(); }

bool PlayerActions::busy() const { return spinRunning() || freeSpinsRunning() || jackpotDue(); }

bool PlayerActions::spinHeldBack() const { return winWaiting() || jackpotDue() || gambleShowing(); }

// Unlike maySpinByKey, this ignores free spins and the viewer, but refuses while a spin request is
// under way.
bool PlayerActions::maySpin() const { return !spinHeldBack() && !spinRunning(); }

bool PlayerActions::maySpinByKey() const { return !freeSpinsRunning() && !spinHeldBack() && !viewing(); }

bool PlayerActions::mayOpenOptions() const
{
    return !freeSpinsRunning() && !autoplayOn() && !gambleShowing() && !jackpotDue() && !winWaiting() &&
           !w.t.tmrcoins.enabled();
}

bool PlayerActions::autoplayMayAct() const { return autoplayOn() && !freeSpinsRunning() && !jackpotDue(); }

void PlayerActions::setAutoplay(bool on) { w.st.AutoplayState = on ? kAutoplayOn : 0; }

namespace {
// Enables or disables the three control arrays, coinsin and notes as one set, so giving the
// controls back and taking them away always mirror each other.
void reach(MainControls& c, bool on)
{
    c.play.each([on](Control& b) { b.setEnabled(on); });
    c.pplay.each([on](Control& b) { b.setEnabled(on); });
    c.payline.each([on](Control& b) { b.setEnabled(on); });
    c.coinsin.setEnabled(on);
    c.notes.setEnabled(on);
}
} // namespace

void PlayerActions::giveBackSpinControls() { reach(w.c, true); }

void PlayerActions::takeSpinControls() { reach(w.c, false); }

} // namespace zandor
