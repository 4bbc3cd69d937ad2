#pragma once
// Points the per-user folders the game reads and writes ($XDG_CONFIG_HOME for the
// settings, $XDG_STATE_HOME for the game histories, and $XDG_DATA_HOME and
// $XDG_CACHE_HOME, which Qt may use) at fresh temporary folders while it lives;
// child processes started meanwhile inherit them. Nothing a test does reaches
// the player's own files.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <array>
#include <utility>

namespace zandor::test {

class TempConfig {
public:
    TempConfig()
    {
        for (std::size_t i = 0; i < kFolders.size(); ++i) {
            const auto& [name, folder] = kFolders[i];
            saved_[i].had = qEnvironmentVariableIsSet(name);
            saved_[i].value = qgetenv(name);
            // The settings at the folder's top, as the tests have always found them.
            const QString path = folder[0] ? dir.path() + QStringLiteral("/.") + QLatin1String(folder) : dir.path();
            QDir().mkpath(path);
            qputenv(name, QFile::encodeName(path));
        }
    }
    ~TempConfig()
    {
        for (std::size_t i = 0; i < kFolders.size(); ++i) {
            if (saved_[i].had)
                qputenv(kFolders[i].first, saved_[i].value);
            else
                qunsetenv(kFolders[i].first);
        }
    }
    TempConfig(const TempConfig&) = delete;

    QString file(const QString& application) const
    {
        return dir.path() + '/' + application + '/' + application + ".ini";
    }
    QByteArray contents(const QString& application) const
    {
        QFile f(file(application));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Where the game histories are kept ($XDG_STATE_HOME/zandorslot).
    QString historyFolder() const { return dir.path() + QStringLiteral("/.state/zandorslot"); }

    QTemporaryDir dir;

private:
    static constexpr std::array<std::pair<const char*, const char*>, 4> kFolders{{
        {"XDG_CONFIG_HOME", ""}, {"XDG_STATE_HOME", "state"}, {"XDG_DATA_HOME", "data"}, {"XDG_CACHE_HOME", "cache"}}};
    struct Saved {
        bool had = false;
        QByteArray value;
    };
    std::array<Saved, 4> saved_;
};

} // namespace zandor::test
