// The audio module's entry point: the game loads this library on its sound
// thread once the window is up, so the audio libraries never delay the start.
#include "PulseAudioPlayer.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT zandor::AudioPlayer* zandorMakeAudioPlayer()
{
    return new zandor::PulseAudioPlayer;
}
