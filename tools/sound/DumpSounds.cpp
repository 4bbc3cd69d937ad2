// Writes the 27 sounds as the built program carries them (read back from its
// resources the way the sound bank reads them) into a folder, for the sound
// check:  sound_dump FOLDER && check_sounds.py FOLDER
#include "QtResourceReader.h"
#include "lifecycle/sound/SoundBank.h"

#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace zandor;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder))
        return 1;
    QtResourceReader resources;
    SoundBank bank;
    bank.load(resources);
    int written = 0;
    for (int sound : SoundBank::kSounds) {
        const auto& bytes = bank.wave(sound);
        QFile out(folder + QStringLiteral("/") + QString::fromStdString(SoundBank::resourceName(sound)) + QStringLiteral(".wav"));
        if (bytes.empty() || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            continue;
        if (out.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size()))
            ++written;
    }
    std::printf("%d of %zu sounds written to %s\n", written, SoundBank::kSounds.size(), argv[1]);
    return written == int(SoundBank::kSounds.size()) ? 0 : 1;
}
