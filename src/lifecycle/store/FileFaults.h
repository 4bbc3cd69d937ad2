#pragma once
// Errors of the file system that a test makes the stores meet where it cannot
// make the real thing (a full disk; a file that cannot be read, for a test that
// runs as root and may read everything). Each, when set, gives the error number
// to fail with for a path, or 0 to go on to the file system.
#include <QString>

#include <functional>

namespace zandor {

struct FileFaults {
    std::function<int(const QString& path)> reading; // opening a file to read it
    std::function<int(const QString& path)> writing; // writing a file's new contents

    int readingError(const QString& path) const { return reading ? reading(path) : 0; }
    int writingError(const QString& path) const { return writing ? writing(path) : 0; }
};

} // namespace zandor
