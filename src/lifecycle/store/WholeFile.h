#pragma once
// Replaces a file's contents as a whole, so that a program killed at any moment
// or a disk that fills up leaves the old file or the new one, never a mix or a
// cut-off file: the bytes go to a temporary file beside it, are written
// unbuffered and checked in full, flushed to disk, given the old file's mode,
// and the temporary file is renamed over the file. A file that cannot be
// written to (read-only) is not replaced. A symbolic link in the file's place is
// either followed (the file it points to is replaced, beside it) or itself
// replaced by the file.
//
// The temporary file is named ".<file name>.zandor-tmp-XXXXXX" (six letters or
// digits): a name no player and no other program gives a file, so the clean-up
// at the next start can remove what a kill left behind without touching
// anything else.
#include "FileFaults.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace zandor {

class WholeFile {
public:
    static constexpr const char* kTemporaryMark = ".zandor-tmp-";
    static constexpr std::size_t kRandomPart = 6;

    // 0 when the file holds bytes, else the error number of what failed (the
    // file is then as it was).
    enum class Link { Follow, Replace };
    static int replace(const QString& path, const QByteArray& bytes, Link link, const FileFaults& faults = {});
    // Whether a name in a folder is that of a temporary file of the file named base.
    static bool isTemporaryOf(const std::string& name, const std::string& base);
    // No room left in the folder's file system for a file's new contents (no
    // block or no file entry free to this user).
    static bool diskFull(const QString& folder);
};

} // namespace zandor
