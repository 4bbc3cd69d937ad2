#pragma once
// Plays the game's sounds on the desktop's sound server (PulseAudio, or
// PipeWire's PulseAudio service) through libpulse's simple streams: one
// connection and stream per sound, opened when the sound starts and closed
// (what it still holds dropped) when the next request comes. Since every sound
// connects anew, a server that went away and came back is heard again from the
// next sound on; while it is away a sound stays silent at once (the connection
// is refused). The sound is handed over a little at a time, a short lead ahead
// of what the server has played, so that a write never waits for the speaker
// and a cut leaves at most that lead to be heard; a loop goes round the same
// way. Runs on the sound thread only, which is the one that waits when the
// server is slow.
#include "AudioPlayer.h"

#include <QTimer>

#include <cstddef>

struct pa_simple;

namespace zandor {

class PulseAudioPlayer : public AudioPlayer {
public:
    PulseAudioPlayer();
    ~PulseAudioPlayer() override;

    void play(const WaveImage& sound, bool looped) override;
    void stop() override;
    int remainingMs() const override;

private:
    // Hands over sound until the lead is with the server; closes a one-off
    // sound's stream once the server has played all of it.
    void feed();
    // Microseconds of sound handed over and not yet heard; -1 when unknown
    // (the server went away).
    long long queuedUs() const;

    pa_simple* stream_ = nullptr;
    WaveImage sound_;
    bool looped_ = false;
    std::size_t at_ = 0;    // the next byte of the sound to hand over
    std::size_t chunk_ = 0; // bytes handed over at a time
    QTimer feedTimer_;
};

} // namespace zandor
