/*
 * Wraps another settings store and passes every read and write straight on to it, adding warning
 * boxes through Dialogs for what would otherwise be lost silently. The write methods and flush
 * send their result through tellUnlessKept, which shows the cannot-save box at most once per
 * object. The read methods first read, then run checkBeforeFirstRead, which asks canWrite once per
 * application. unreadableFile sets the same once-only flag, so after it the cannot-save box never
 * appears. damagedFileSetAside has no flag and shows its box on every call.
 */
#include "ReportingSettingsStore.h"

#include "core/Translation.h"
#include <cerrno>

namespace zandor {

ReportingSettingsStore::ReportingSettingsStore(SettingsStore& store, Dialogs& dialogs, std::string location)
    : store_(store), dialogs_(dialogs), location_(std::move(location))
{
}

std::string ReportingSettingsStore::cannotSaveText() const
{
    // lastError is read when the text is built, not when the failure happened. ENOSPC picks the
    // disk-full wording; any other number, 0 included, gets the general wording.
    if (store_.lastError() == ENOSPC)
        //: %1 is the folder of the game's records.
        return Translation::fill(ZT("Messages", "Your game cannot be saved in %1.\nThe disk is full, so the credit "
                                                "and statistics of this game will not be kept while it stays full."),
                                 {location_});
    //: %1 is the folder of the game's records.
    return Translation::fill(ZT("Messages", "Your game cannot be saved in %1.\nThe folder cannot be written to, or "
                                            "another program is holding its files, so the credit and statistics of "
                                            "this game will not be kept."),
                             {location_});
}

std::string ReportingSettingsStore::damagedText(const std::string& file, const std::string& keptAs)
{
    //: %1 is the damaged file, %2 the name it was kept under.
    return Translation::fill(ZT("Messages", "The settings file %1 was damaged and could not be read.\nIt has been "
                                            "kept as %2, and the game goes on without it."),
                             {file, keptAs});
}

std::string ReportingSettingsStore::unreadableText(const std::string& file)
{
    //: %1 is the settings file.
    return Translation::fill(ZT("Messages", "The settings file %1 cannot be read: its owner or its permissions do not "
                                            "allow this user to read it.\nIt has been left as it is and will not be "
                                            "saved over, so the credit and statistics of this game will not be kept."),
                             {file});
}

void ReportingSettingsStore::unreadableFile(const std::string& file)
{
    // Because the flag is set here, a later failed write or canWrite check shows nothing more.
    // toldDiskFull_ stays false, whatever the cause.
    toldCannotSave_ = true; // said by this message
    dialogs_.message(unreadableText(file), kTitle, MessageIcon::Warning);
}

void ReportingSettingsStore::checkBeforeFirstRead(const std::string& application)
{
    // set::insert gives second == false when the name is already there. So each application is
    // checked once for the life of this object, whether or not its read found anything.
    if (!checked_.insert(application).second)
        return;
    // A place that canWrite reports as unwritable is treated like a failed write: the same single
    // box, before any write is tried.
    tellUnlessKept(store_.canWrite(application));
}

bool ReportingSettingsStore::tellUnlessKept(bool kept)
{
    // A second failure, or one after unreadableFile, passes through silently and still returns
    // false.
    if (!kept && !toldCannotSave_) {
        toldCannotSave_ = true;
        // The cause is recorded only at this one telling. A later failure from a full disk leaves
        // toldDiskFull_ false if the first telling had another cause.
        toldDiskFull_ = store_.lastError() == ENOSPC;
        dialogs_.message(cannotSaveText(), kTitle, MessageIcon::Warning);
    }
    return kept;
}

void ReportingSettingsStore::damagedFileSetAside(const std::string& file, const std::string& keptAs)
{
    // There is no once-only flag here. Two calls for the same file show two boxes.
    dialogs_.message(damagedText(file, keptAs), kTitle, MessageIcon::Warning);
}

std::string ReportingSettingsStore::readSetting(const std::string& application, const std::string& section,
                                                const std::string& key)
{
    // Read first: a file that cannot be read is told by its name, and then the
    // check does not tell it again in other words.
    std::string text = store_.readSetting(application, section, key);
    checkBeforeFirstRead(application);
    // The store's text is returned unchanged; the check only decides whether to show a box.
    return text;
}

std::vector<std::string> ReportingSettingsStore::readSettings(const std::string& application,
                                                              const std::string& section,
                                                              const std::vector<std::string>& keys)
{
    std::vector<std::string> texts = store_.readSettings(application, section, keys);
    // As in readSetting, the read comes first, so a file already reported by name is not reported
    // again as cannot-save.
    checkBeforeFirstRead(application);
    return texts;
}

bool ReportingSettingsStore::writeSetting(const std::string& application, const std::string& section,
                                          const std::string& key, const std::string& value)
{
    // The store's result is passed back as it is, even after the box has been shown.
    return tellUnlessKept(store_.writeSetting(application, section, key, value));
}

bool ReportingSettingsStore::writeSettings(const std::string& application, const std::string& section,
                                           const Values& values)
{
    return tellUnlessKept(store_.writeSettings(application, section, values));
}

bool ReportingSettingsStore::updateSettings(const std::string& application, const std::string& section,
                                            const std::vector<std::string>& keys, const Change& change)
{
    // The change runs inside the store's update; only the overall result is checked here.
    return tellUnlessKept(store_.updateSettings(application, section, keys, change));
}

} // namespace zandor
