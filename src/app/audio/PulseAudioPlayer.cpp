#include "PulseAudioPlayer.h"

#include <pulse/simple.h>

#include <algorithm>

namespace zandor {

namespace {

// The sound is kept this far ahead of what the server has played, handed over
// in pieces this long, checked this often.
constexpr pa_usec_t kLeadUs = 120'000;
constexpr pa_usec_t kChunkUs = 20'000;
constexpr int kFeedMs = 20;
// The server holds at most this much of a stream: a write of a piece never
// waits while the lead is short of it.
constexpr pa_usec_t kHeldUs = kLeadUs + 4 * kChunkUs;

pa_sample_spec formatOf(const WaveImage& w)
{
    pa_sample_spec format{};
    format.format = w.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    format.rate = static_cast<std::uint32_t>(w.sampleRate);
    format.channels = static_cast<std::uint8_t>(w.channels);
    return format;
}

} // namespace

PulseAudioPlayer::PulseAudioPlayer()
{
    feedTimer_.setInterval(kFeedMs);
    QObject::connect(&feedTimer_, &QTimer::timeout, [this] { feed(); });
}

PulseAudioPlayer::~PulseAudioPlayer() { stop(); }

void PulseAudioPlayer::stop()
{
    feedTimer_.stop();
    if (stream_) {
        // Closing the stream drops whatever the server still holds of it.
        pa_simple_free(stream_);
        stream_ = nullptr;
    }
}

void PulseAudioPlayer::play(const WaveImage& sound, bool looped)
{
    stop();
    if (!sound.samples || sound.frames() == 0)
        return;
    const pa_sample_spec format = formatOf(sound);
    if (!pa_sample_spec_valid(&format))
        return;
    const std::size_t frame = pa_frame_size(&format);
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kHeldUs, &format));
    attr.prebuf = static_cast<std::uint32_t>(std::min<std::size_t>(pa_usec_to_bytes(kChunkUs, &format), sound.sampleBytes));
    attr.minreq = static_cast<std::uint32_t>(-1);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    int error = 0;
    // A server that is not there refuses at once: the sound stays silent.
    stream_ = pa_simple_new(nullptr, "Zandor Slots", PA_STREAM_PLAYBACK, nullptr, "game sound", &format, nullptr, &attr,
                            &error);
    if (!stream_)
        return;
    sound_ = sound;
    looped_ = looped;
    at_ = 0;
    chunk_ = std::max(frame, pa_usec_to_bytes(kChunkUs, &format) / frame * frame);
    feed();
    if (stream_)
        feedTimer_.start();
}

void PulseAudioPlayer::feed()
{
    const long long queued = queuedUs();
    if (queued < 0) { // the server went away
        stop();
        return;
    }
    const std::size_t size = sound_.sampleBytes;
    if (!looped_ && at_ >= size) {
        if (queued == 0) // all of it heard
            stop();
        return;
    }
    // Enough pieces to make up the lead (each write lands within what the server holds).
    long long lead = queued;
    while (lead < static_cast<long long>(kLeadUs) && (looped_ || at_ < size)) {
        if (at_ >= size)
            at_ = 0; // round the loop
        const std::size_t n = std::min(chunk_, size - at_);
        int error = 0;
        if (pa_simple_write(stream_, sound_.samples + at_, n, &error) != 0) {
            stop();
            return;
        }
        at_ += n;
        lead += static_cast<long long>(n * kChunkUs / chunk_);
    }
}

long long PulseAudioPlayer::queuedUs() const
{
    if (!stream_)
        return -1;
    int error = 0;
    const pa_usec_t latency = pa_simple_get_latency(stream_, &error);
    if (latency == static_cast<pa_usec_t>(-1))
        return -1;
    return static_cast<long long>(latency);
}

int PulseAudioPlayer::remainingMs() const
{
    if (!stream_)
        return 0;
    if (looped_)
        return -1;
    const long long queued = queuedUs();
    if (queued < 0)
        return 0;
    // What is with the server, and what is still to be handed over.
    const double left = double(sound_.sampleBytes - std::min(at_, sound_.sampleBytes)) / double(chunk_) * kChunkUs;
    return int((double(queued) + left) / 1000.0) + 1;
}

} // namespace zandor
