/*
 * Passes every call to the wrapped store and shows the player at most one warning per object
 * through the dialogs. Before the first read or write, canWrite is asked once. After that, a write
 * that is not kept gives the same warning. The told_ flag is shared by the general warning and the
 * unreadable-file message, so whichever is shown first keeps the other from appearing.
 */
#include "ReportingHistoryStore.h"
#include "core/Translation.h"

#include "lifecycle/store/ReportingSettingsStore.h"

#include <cerrno>

namespace zandor {

ReportingHistoryStore::ReportingHistoryStore(HistoryStore& store, Dialogs& dialogs, std::string location)
    : store_(store), dialogs_(dialogs), location_(std::move(location))
{
}

std::string ReportingHistoryStore::cannotSaveText() const
{
    // Only ENOSPC as the store's last error picks the disk-full wording. Any other error, or none,
    // gives the folder-cannot-be-written text.
    if (store_.lastError() == ENOSPC)
        //: %1 is the folder of the game history.
        return Translation::fill(ZT("Messages", "Your game history cannot be saved in %1.\nThe disk is full, so the "
                                                "games you play now will not be kept in the game history while it "
                                                "stays full."),
                                 {location_});
    //: %1 is the folder of the game history.
    return Translation::fill(ZT("Messages", "Your game history cannot be saved in %1.\nThe folder cannot be written "
                                            "to, so the games you play now will not be kept in the game history."),
                             {location_});
}

std::string ReportingHistoryStore::unreadableText(const std::string& file)
{
    //: %1 is the game history's file.
    return Translation::fill(ZT("Messages", "The game history %1 cannot be read: its owner or its permissions do not "
                                            "allow this user to read it.\nIt has been left as it is and will not be "
                                            "saved over, so the games you play now will not be kept in the game "
                                            "history."),
                             {file});
}

void ReportingHistoryStore::unreadableFile(const std::string& file)
{
    told_ = true; // said by this message
    dialogs_.message(unreadableText(file), ReportingSettingsStore::kTitle, MessageIcon::Warning);
}

void ReportingHistoryStore::tell()
{
    if (told_)
        return;
    told_ = true;
    // told_ is already set, so a full disk that the settings have reported stays silent for the
    // rest of the run. An unset toldDiskFull counts as not told.
    if (store_.lastError() == ENOSPC && toldDiskFull && toldDiskFull())
        return; // said once for the whole game
    dialogs_.message(cannotSaveText(), ReportingSettingsStore::kTitle, MessageIcon::Warning);
}

void ReportingHistoryStore::checkOnce()
{
    if (checked_)
        return;
    checked_ = true;
    if (!store_.canWrite())
        tell();
}

std::optional<std::string> ReportingHistoryStore::read(int slot)
{
    checkOnce();
    return store_.read(slot);
}

bool ReportingHistoryStore::write(int slot, const std::string& text)
{
    checkOnce();
    // A store that writes later reports a failed write at the next one.
    const bool kept = store_.write(slot, text) && store_.failures() == 0;
    // A queueing store returns true from write and shows a failed disk write only in failures().
    // So once any write has failed, every later write counts as not kept, and tell still speaks
    // only the first time.
    if (!kept)
        tell();
    return kept;
}

} // namespace zandor
