#pragma once
// What a game killed while saving can leave behind, put right at the next start
// (the game holds its running lock by then, so none of its own saves is under
// way):
//
// - the temporary files of saves that were cut off: only the names that the
//   game's writer gives them (".<file>.zandor-tmp-XXXXXX", WholeFile) beside the
//   settings files and the histories, never a file of any other name (a
//   player's "zandorslot.ini.backup" stays);
// - a history that went further than the player's record. The game writes a
//   slot's history before the record that counts the same games; killed
//   between the two, the history holds one step the record never saw. When the
//   last entry of a history ends on another credit than the record's and taking
//   one step back explains the record's credit, that step is taken back: a game
//   just begun (only its paid spin noted) or an insert is taken off, as never
//   played; otherwise the last step of the game that moved money (a gamble
//   closed, a jackpot paid, a feature collected) is taken off it. The files'
//   times are not asked (a clock set back makes them lie). A history that no
//   such step explains (a record restored from an older copy, a history the
//   record went past) is left as it is: the repair writes no credit that the
//   history and the record do not both hold.
#include <string>

namespace zandor {

class HistoryFiles;
class IniSettingsStore;

class StartRepair {
public:
    // The temporary files removed.
    static int removeCutOffSaves(IniSettingsStore& store, HistoryFiles& histories);
    // The histories put back in line with the records.
    static int alignHistories(IniSettingsStore& store, HistoryFiles& histories);
};

} // namespace zandor
