#pragma once
// Points the per-user configuration folder ($XDG_CONFIG_HOME) at a fresh
// temporary folder while it lives; child processes started meanwhile inherit it.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace zandor::test {

class TempConfig {
public:
    TempConfig()
        : hadOld_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")), old_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    }
    ~TempConfig()
    {
        if (hadOld_)
            qputenv("XDG_CONFIG_HOME", old_);
        else
            qunsetenv("XDG_CONFIG_HOME");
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

    QTemporaryDir dir;

private:
    bool hadOld_;
    QByteArray old_;
};

} // namespace zandor::test
