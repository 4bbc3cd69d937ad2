#pragma once
// The options window's life: the options button of the main window loads it,
// and OK, a delete, a screen-size button or its close box unload it. While it
// is loaded the main window is disabled. Opening saves the current player's
// record and shows it; closing saves it again (all but the name).
#include "lifecycle/store/PlayerRecord.h"

#include <functional>
#include <string>

namespace zandor {

class MainWindow;
class OptionValues;
class OptionsStatistics;
class OptionsWindow;
class PlayerSlots;

class OptionsDialog {
public:
    OptionsDialog(MainWindow& window, OptionsWindow& options, PlayerSlots& playerSlots, OptionValues& values,
                  OptionsStatistics& statistics);

    // MouseDown of btnoptions: the pressed look, then the window when the player
    // may open it (PlayerActions::mayOpenOptions): money of the current player
    // still on its way to the credit would otherwise go to another player's
    // record the window could load.
    void optionsMouseDown();
    void optionsMouseUp();

    // The window's Load event: shows it, saves the current record and fills the
    // window from it. Does nothing while the window is already loaded.
    void load();
    // Click of btnokplayer: saves the whole record and unloads the window.
    void okClick();
    // Click of Btndeletedetails: after a Yes, the current player's statistics,
    // credit and jackpot counts start again from 0 (the name and settings stay).
    // The window unloads either way.
    void deleteClick();
    // Told the slot ("1" to "6") whose details were deleted, after the record is saved.
    std::function<void(const std::string& slot)> onDetailsDeleted;
    // Unloads the window: its close event runs the closing steps.
    void unload();
    // The close event (QueryUnload; the close box, Esc, or unload()): never
    // refused. Saves the record but the name and gives the main window back.
    void queryUnload();

private:
    void giveBackMainWindow();
    void hideCellFrames();
    void atLeastSlowestSpeed();

    MainWindow& w;
    OptionsWindow& o;
    PlayerSlots& playerSlots;
    OptionValues& values;
    OptionsStatistics& statistics;
    PlayerRecord record;
};

} // namespace zandor
