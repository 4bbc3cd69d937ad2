#pragma once
// The sound device as the sound thread drives it. Made, called and destroyed
// on that one thread; it may wait for the sound server, the game never does.
#include "lifecycle/sound/WaveImage.h"

namespace zandor {

class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
    // Ends whatever plays and starts the sound, over and over when looped. The
    // samples stay where they are for as long as they play. A sound the device
    // cannot take stays silent.
    virtual void play(const WaveImage& sound, bool looped) = 0;
    // Ends whatever plays.
    virtual void stop() = 0;
    // Milliseconds until what plays has been heard to its end: 0 when nothing
    // plays, -1 for a loop.
    virtual int remainingMs() const = 0;
};

// The exported maker of the audio module (a plugin of the game, so that the
// audio libraries load after the window is up, not before it).
// Its one entry point, extern "C" AudioPlayer* zandorMakeAudioPlayer(), gives
// a new player (owned by the caller) or null when there is no audio at all.
using MakeAudioPlayer = AudioPlayer* (*)();
inline constexpr const char* kMakeAudioPlayer = "zandorMakeAudioPlayer";

} // namespace zandor
