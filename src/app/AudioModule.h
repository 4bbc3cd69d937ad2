#pragma once
// Loads the audio module (the sound server through libpulse) and makes
// its player. The module lies beside the program; without it, or when it does
// not load, the game is silent.
#include "AudioPlayer.h"

#include <QString>

#include <memory>

namespace zandor {

class AudioModule {
public:
    // The module's file: beside the running program (the build tree), else in
    // the game's library folder where it is installed.
    static QString besideProgram();
    // Loads the module (once; it stays loaded until the program ends) and makes
    // a player, or gives null.
    static std::unique_ptr<AudioPlayer> makePlayer(const QString& file);
};

} // namespace zandor
