#pragma once
// Plays the game's sounds through Qt Multimedia: one audio output stream per
// sound, opened when the sound starts and closed (its queued samples dropped)
// when the next request comes. A one-off sound is handed over whole at once,
// so nothing needs feeding while it plays, and its stream is closed once the
// server has played it out; a loop is kept a few seconds ahead of what the
// server has played. Runs on the sound thread only.
#include "AudioPlayer.h"

#include <QTimer>

#include <memory>

class QAudioSink;
class QIODevice;

namespace zandor {

class QtAudioPlayer : public AudioPlayer {
public:
    QtAudioPlayer();
    ~QtAudioPlayer() override;

    void play(const WaveImage& sound, bool looped) override;
    void stop() override;
    int remainingMs() const override;

private:
    // Writes whole turns of the loop until it is far enough ahead.
    void keepLoopAhead();
    // Hands bytes to the stream; false unless it took them all.
    bool write(const std::uint8_t* bytes, std::size_t count);
    double playedSeconds() const;

    std::unique_ptr<QAudioSink> sink_;
    QIODevice* stream_ = nullptr; // owned by sink_
    WaveImage sound_;
    bool looped_ = false;
    double queuedSeconds_ = 0; // of sound handed over since the start
    int streams_ = 0;          // streams opened so far
    QTimer loopTimer_;
    QTimer endTimer_; // closes the stream of a one-off sound if the server never reports it played out
};

} // namespace zandor
