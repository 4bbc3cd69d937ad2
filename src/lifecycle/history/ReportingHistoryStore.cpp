#include "ReportingHistoryStore.h"
#include "core/Translation.h"

#include "lifecycle/store/ReportingSettingsStore.h"

namespace zandor {

ReportingHistoryStore::ReportingHistoryStore(HistoryStore& store, Dialogs& dialogs, std::string location)
    : store_(store), dialogs_(dialogs), location_(std::move(location))
{
}

std::string ReportingHistoryStore::cannotSaveText() const
{
    //: %1 is the folder of the game history.
    return Translation::fill(ZT("Messages", "Your game history cannot be saved in %1.\nThe folder cannot be written "
                                            "to, so the games you play now will not be kept in the game history."),
                             {location_});
}

void ReportingHistoryStore::tell()
{
    if (told_)
        return;
    told_ = true;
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
    if (!kept)
        tell();
    return kept;
}

} // namespace zandor
