#include "QtAudioPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace zandor {

namespace {

// A loop is kept this far ahead of what the server has played, checked this
// often.
constexpr double kLoopAheadSeconds = 2.0;
constexpr int kLoopCheckMs = 250;
// The stream's target buffer: how far ahead of the speaker the server keeps
// the sound. It is also the most a sound waits before it starts.
constexpr double kTargetSeconds = 0.05;
// A one-off sound's stream is closed once the server has played it out; if
// the server never says so, this long after the sound should have ended.
constexpr double kCloseAnywayFactor = 3.0;
constexpr int kCloseAnywayMs = 1000;

QAudioFormat formatOf(const WaveImage& w)
{
    QAudioFormat f;
    f.setSampleRate(w.sampleRate);
    f.setChannelCount(w.channels);
    f.setSampleFormat(w.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return f;
}

} // namespace

QtAudioPlayer::QtAudioPlayer()
{
    loopTimer_.setInterval(kLoopCheckMs);
    QObject::connect(&loopTimer_, &QTimer::timeout, [this] { keepLoopAhead(); });
    endTimer_.setSingleShot(true);
    QObject::connect(&endTimer_, &QTimer::timeout, [this] { stop(); });
}

QtAudioPlayer::~QtAudioPlayer() { stop(); }

void QtAudioPlayer::stop()
{
    loopTimer_.stop();
    endTimer_.stop();
    stream_ = nullptr;
    if (sink_) {
        sink_->stop(); // drops whatever is still queued
        // The sink's destructor lets pending events of this thread run; it is
        // left to the event loop, so that nothing runs inside a call of ours.
        sink_.release()->deleteLater();
    }
    queuedSeconds_ = 0;
}

void QtAudioPlayer::play(const WaveImage& sound, bool looped)
{
    stop();
    if (!sound.samples || sound.frames() == 0)
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return; // no sound server or no output: silent
    const QAudioFormat format = formatOf(sound);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->setBufferSize(qsizetype(format.bytesForDuration(qint64(kTargetSeconds * 1e6))));
    stream_ = sink_->start();
    if (!stream_ || sink_->error() != QAudio::NoError) {
        stop();
        return;
    }
    // The server has played everything handed over: a one-off sound is over.
    // (The sink reports from the server's thread; this runs on ours.)
    // A report may arrive after the next sound has started: it is only taken
    // for the stream it came from.
    const int stream = ++streams_;
    QObject::connect(sink_.get(), &QAudioSink::stateChanged, &endTimer_, [this, stream](QAudio::State state) {
        if (state == QAudio::IdleState && stream == streams_ && sink_ && !looped_ && queuedSeconds_ > 0)
            stop();
    }, Qt::QueuedConnection);
    sound_ = sound;
    looped_ = looped;
    if (!looped) {
        if (!write(sound.samples, sound.sampleBytes)) {
            stop();
            return;
        }
        queuedSeconds_ = sound.seconds();
        endTimer_.start(int(sound.seconds() * kCloseAnywayFactor * 1000.0) + kCloseAnywayMs);
        return;
    }
    keepLoopAhead();
    if (sink_)
        loopTimer_.start();
}

void QtAudioPlayer::keepLoopAhead()
{
    while (sink_ && queuedSeconds_ - playedSeconds() < kLoopAheadSeconds) {
        if (!write(sound_.samples, sound_.sampleBytes)) {
            stop();
            return;
        }
        queuedSeconds_ += sound_.seconds();
    }
}

bool QtAudioPlayer::write(const std::uint8_t* bytes, std::size_t count)
{
    if (!stream_ || sink_->state() == QAudio::StoppedState)
        return false;
    return stream_->write(reinterpret_cast<const char*>(bytes), qint64(count)) == qint64(count);
}

int QtAudioPlayer::remainingMs() const
{
    if (!sink_)
        return 0;
    if (looped_)
        return -1;
    const double left = queuedSeconds_ + kTargetSeconds - playedSeconds();
    return left > 0 ? int(left * 1000.0) + 1 : 0;
}

double QtAudioPlayer::playedSeconds() const
{
    // As the server reports it: a busy server plays slower than the clock.
    return sink_ ? double(sink_->processedUSecs()) / 1e6 : 0.0;
}

} // namespace zandor
