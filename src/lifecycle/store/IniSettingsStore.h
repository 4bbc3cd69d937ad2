#pragma once
// The settings store on disk: one INI file per application in the per-user
// configuration folder, <folder>/<application>/<application>.ini, where the
// folder is $XDG_CONFIG_HOME, or ~/.config when that is unset or not an absolute
// path. The files are in the INI layout of QSettings, so another program of the
// family finds and reads them by the same rule.
//
// Every write is a whole-file update under the file's lock: the file is read
// afresh, the keys changed, and the result written to a temporary file, flushed
// to disk and renamed over the old one. A write cut off at any point leaves the
// previous file in place, and writers of other programs never lose each other's
// keys (the last writer of a key wins). The lock is the one that QSettings takes,
// <file>.lock, so programs that write through QSettings wait for this one and the
// other way round; the wait is short, and a write that cannot have the lock in
// time fails. Readers need no lock: they always see a complete file.
//
// A file is written as a whole (WholeFile): to a temporary file beside it,
// ".<file>.zandor-tmp-XXXXXX", renamed over it once complete.
//
// A file is read whole, at any size up to kMaxFileSize. A line that cannot be
// read is skipped (IniDocument). A file that this user may not read (its owner
// or its mode forbid it) is left exactly as it is: it reads as empty, every
// write to it fails, and it is reported once through onUnreadableFile. A file
// that cannot be read at all for another reason (an error of the disk, or it is
// larger than the limit) or is not text (it holds zero bytes) is
// never written over: the first read or write that meets it moves it aside to
// <file>.damaged (or <file>.damaged.2 and so on, never over an earlier one) and
// reports it through onDamagedFile. The store goes on with what could be read of
// it (the lines that are text, or nothing), and the next write starts the file
// afresh from that. Something other than a file at the file's place (a folder)
// is left alone: it reads as empty and writes to it fail.
#include "FileFaults.h"
#include "core/SettingsStore.h"

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

class QLockFile;

namespace zandor {

class IniSettingsStore : public SettingsStore {
public:
    // Larger files are not settings files: they count as damaged. (A file of
    // this size reads in well under a second and takes some 150 MB while read.)
    static constexpr long long kMaxFileSize = 16LL << 20;
    // How long a write waits for another program's lock; for this long after a
    // wait ran out, the lock is tried once without waiting.
    static constexpr int kLockWaitMs = 1000;
    static constexpr std::chrono::seconds kNoSecondWait{10};
    // A lock file that names no program (its writer died between creating it
    // and writing its name) is taken over once it is this old. A lock whose
    // program died is taken over at once, and one whose program still runs is
    // never taken (it holds an flock on the file).
    static constexpr int kStaleLockMs = 1000;

    // The per-user configuration folder, as found now.
    IniSettingsStore();
    explicit IniSettingsStore(std::string configFolder);

    std::string readSetting(const std::string& application, const std::string& section,
                            const std::string& key) override;
    bool writeSetting(const std::string& application, const std::string& section, const std::string& key,
                      const std::string& value) override;
    // One read of the file for all the keys, which are picked out as the file is
    // scanned (nothing else of it is kept).
    std::vector<std::string> readSettings(const std::string& application, const std::string& section,
                                          const std::vector<std::string>& keys) override;
    // One locked update of the file for all the keys.
    bool writeSettings(const std::string& application, const std::string& section, const Values& values) override;
    // The keys read and the change written in one locked update of the file.
    bool updateSettings(const std::string& application, const std::string& section,
                        const std::vector<std::string>& keys, const Change& change) override;
    // False when the application's folder (or the folder it would be made in)
    // cannot be written to, its file is read-only or cannot be read, something
    // that is not a file stands where the file or its lock belongs, or the disk
    // is full.
    bool canWrite(const std::string& application) override;
    int lastError() const override { return lastError_; }

    // Told of each damaged file moved aside: the file and where it now is.
    std::function<void(const std::string& file, const std::string& keptAs)> onDamagedFile;
    // Told once of each file that this user may not read (left as it is), with
    // the error number.
    std::function<void(const std::string& file, int error)> onUnreadableFile;
    // Errors to meet instead of the file system's (tests).
    FileFaults faults;

    // $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
    static std::string userConfigFolder();
    const std::string& folder() const { return folder_; }
    // The application's file; empty for a name that cannot be a folder name
    // (empty, ".", "..", or holding '/').
    std::string filePath(const std::string& application) const;

private:
    // The application's file as it reads now; a damaged one is moved aside first
    // (and what could be read of it given).
    QByteArray contents(const std::string& application);
    bool acquire(QLockFile& lock);
    // Remembers why a write failed; returns false.
    bool failedWith(int error);
    void tellUnreadable(const std::string& file, int error);

    std::string folder_;
    // The locks whose last wait ran out, and when.
    std::unordered_map<std::string, std::chrono::steady_clock::time_point> lockRefused_;
    std::atomic<int> lastError_{0};
    std::mutex toldMutex_; // the window's thread reads, the writer's thread writes
    std::set<std::string> toldUnreadable_;
};

} // namespace zandor
