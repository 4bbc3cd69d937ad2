/*
 * Runs the options window's life. A press on the options button disables the main window and loads
 * the dialog; OK and delete end in unload, which hands over to the options window's queryUnload.
 * The loaded flag on OptionsWindow keeps load and this queryUnload from running twice in a row.
 * The player's record is saved on opening, on OK, after a delete and again on unload, each time
 * inside attempt.
 */
#include "OptionsDialog.h"

#include "core/Translation.h"
#include "OptionValues.h"
#include "OptionsStatistics.h"
#include "OptionsWindow.h"
#include "PlayerSlots.h"
#include "core/Attempt.h"
#include "window/MainWindow.h"
#include "window/PlayDefaults.h"

namespace zandor {

namespace {
constexpr SoundId kOpenSound = SoundId::Click;
constexpr const char* kTitle = "Slots_zandor";
//: Asked before the current player's slot is emptied (answered Yes or No).
constexpr const char* kDeleteQuestion =
    ZT_NOOP("Options", "Are you sure you want to Delete Current Player's Details ?");
} // namespace

OptionsDialog::OptionsDialog(MainWindow& window, OptionsWindow& options, PlayerSlots& playerSlots, OptionValues& values,
                             OptionsStatistics& statistics)
    : w(window), o(options), playerSlots(playerSlots), values(values), statistics(statistics),
      record(window.svc.store, window.mod)
{
}

void OptionsDialog::optionsMouseDown()
{
    w.c.btnoptions.hide();
    // The options button is hidden on every press, even when opening is refused; mouse up shows it
    // again.
    if (!w.can.mayOpenOptions())
        return;
    w.sound(kOpenSound);
    w.c.doublebutton.setEnabled(false);
    w.enabled = false;
    load();
}

void OptionsDialog::optionsMouseUp() { w.c.btnoptions.show(); }

void OptionsDialog::load()
{
    // A press while the window is open does nothing, so the controls are not reset under the
    // player.
    if (o.loaded)
        return;
    // reset clears every selection before the slot and values are shown, so the buttons selected
    // below are the only ones on.
    o.c.reset();
    o.loaded = true;
    Modzandor& m = w.mod;
    attempt([&] { w.svc.host.showDialog(OptionsWindow::kName); });
    attempt([&] { record.savePlayerRecord(m.PlayerSlot); });
    playerSlots.showSlotNames();
    // A current slot of 0 selects no machine button.
    if (const int k = playerSlots.currentSlot())
        o.c.machine(k).setValue(true); // its click loads the slot's record back
    values.showSettings();
    values.showSound();
    statistics.write(OptionsStatistics::Moment::Opening);
}

void OptionsDialog::hideCellFrames()
{
    w.c.flasher.each([](Control& cell) { cell.hide(); });
}

void OptionsDialog::atLeastSlowestSpeed()
{
    // A reelspeed of 0 matches no speed button and is replaced by PlayDefaults::kReelSpeed. Any
    // other value is kept as it is.
    if (w.mod.reelspeed == 0)
        w.mod.reelspeed = PlayDefaults::kReelSpeed;
}

void OptionsDialog::giveBackMainWindow()
{
    o.c.player1.setText("");
    w.enabled = true;
    attempt([&] { w.svc.host.showWindow(); });
    hideCellFrames();
}

void OptionsDialog::okClick()
{
    // OK saves the record with the name first; queryUnload, reached through unload, then saves it
    // again without the name.
    attempt([&] { record.savePlayerRecord(w.mod.PlayerSlot); });
    giveBackMainWindow();
    atLeastSlowestSpeed();
    unload();
}

void OptionsDialog::unload() { o.queryUnload(); }

void OptionsDialog::queryUnload()
{
    // When the window is not loaded this returns at once, so a second unload changes nothing.
    if (!o.loaded)
        return;
    w.enabled = true;
    hideCellFrames();
    w.c.doublebutton.setEnabled(false);
    atLeastSlowestSpeed();
    attempt([&] { record.savePlayerRecordWithoutName(w.mod.PlayerSlot); });
    giveBackMainWindow();
    atLeastSlowestSpeed();
    o.loaded = false;
    attempt([&] { w.svc.host.hideDialog(OptionsWindow::kName); });
}

void OptionsDialog::deleteClick()
{
    bool yes = false;
    // yes starts false, so the details are cleared only when askYesNo returns true inside attempt.
    attempt([&] { yes = w.svc.dialogs.askYesNo(Translation::text("Options", kDeleteQuestion), kTitle); });
    if (yes) {
        Modzandor& m = w.mod;
        // Fields not set here, such as PlayerSlot, reelspeed, soundonoff and winroll, keep their
        // values.
        m.machinepay = PlayDefaults::kMachinePay;
        m.amountinvested = 0;
        m.games = 0;
        m.wager = 0;
        m.total = 0;
        m.bank = 0;
        m.howmanyspins = 0;
        m.grandwon = 0;
        m.majorwon = 0;
        m.minorwon = 0;
        attempt([&] { record.savePlayerRecord(m.PlayerSlot); });
        statistics.write(OptionsStatistics::Moment::Deleted);
        w.c.Lblcredit.setText("");
        w.c.PANELBANK.setText("");
        // The callback is optional and receives the slot just emptied.
        if (onDetailsDeleted)
            onDetailsDeleted(m.PlayerSlot);
    }
    // The window unloads whether the answer was Yes or No.
    unload();
}

} // namespace zandor
