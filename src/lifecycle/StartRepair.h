#pragma once
// What a game killed while saving can leave behind, put right at the next start
// (the game holds its running lock by then, so none of its own saves is under
// way):
//
// - the temporary files of saves that were cut off: "<file>.XXXXXX" beside the
//   settings files and the histories, for the game's own file names only (a
//   settings file's under its lock, since another program may be saving it);
// - a history that went further than the player's record. The game writes a
//   slot's history before the record that counts the same games; killed
//   between the two, the history holds what the record never saw. A history
//   written no earlier than the record file whose last game ends on another
//   credit than the record's is taken back to the record: a game just begun
//   (only its paid spin noted) is taken off, as never played; otherwise the
//   last step of the game that moved money (a gamble closed, a jackpot paid, a
//   feature collected) is taken off it and its credit becomes the record's.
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
    // Whether a file name is that of a cut-off save of the file named base.
    static bool isCutOffSave(const std::string& name, const std::string& base);
};

} // namespace zandor
