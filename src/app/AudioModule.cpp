#include "AudioModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace zandor {

QString AudioModule::besideProgram()
{
    const QString dir = QCoreApplication::applicationDirPath();
    const QString beside = dir + QStringLiteral("/libzandor-audio.so");
#ifdef ZANDOR_AUDIO_FROM_BIN
    // Installed: the game's own library folder, found from the program's.
    if (!QFileInfo::exists(beside))
        return QDir::cleanPath(dir + QStringLiteral("/" ZANDOR_AUDIO_FROM_BIN "/libzandor-audio.so"));
#endif
    return beside;
}

std::unique_ptr<AudioPlayer> AudioModule::makePlayer(const QString& file)
{
    QLibrary library(file);
    const auto make = reinterpret_cast<MakeAudioPlayer>(library.resolve(kMakeAudioPlayer));
    if (!make)
        return nullptr;
    return std::unique_ptr<AudioPlayer>(make());
}

} // namespace zandor
