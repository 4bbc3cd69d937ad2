/*
 * Looks for the audio plugin beside the executable and makes a player through the one function it
 * exports; a file that does not load, or lacks that function, gives null.
 */
#include "AudioModule.h"

#include <QCoreApplication>
#include <QLibrary>

namespace zandor {

QString AudioModule::besideProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/libzandor-audio.so");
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
