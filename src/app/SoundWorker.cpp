#include "SoundWorker.h"

#include "ProgramPages.h"

#include <QThread>
#include <QTimer>

#include <exception>

namespace zandor {

namespace {

// How long the sound thread lets a short sound play out when the program ends.
constexpr int kLastSoundMs = 300;

} // namespace

SoundWorker::SoundWorker(SoundBank& bank, std::shared_ptr<SoundMailbox> mailbox, PlayerMaker makePlayer)
    : bank_(bank), mailbox_(std::move(mailbox)), makePlayer_(std::move(makePlayer))
{
}

void SoundWorker::loadBank(ResourceReader& resources)
{
    try {
        bank_.load(resources);
    } catch (const std::exception&) {
    }
}

void SoundWorker::begin()
{
    try {
        player_ = makePlayer_();
    } catch (const std::exception&) {
        player_.reset();
    }
    ready_ = true;
    take();
}

// Should the player let pending events of this thread run while it works, a
// take() they call only marks that there is more: the loop takes the newer
// request, in order, and an end asked for meanwhile waits for the loop.
void SoundWorker::take()
{
    if (!ready_) {
        std::lock_guard g(mailbox_->lock);
        mailbox_->wakePosted = false; // the request waits for the player
        return;
    }
    if (busy_) {
        again_ = true;
        return;
    }
    busy_ = true;
    do {
        again_ = false;
        std::optional<SoundRequest> r;
        {
            std::lock_guard g(mailbox_->lock);
            r.swap(mailbox_->waiting);
            mailbox_->wakePosted = false;
        }
        if (r)
            apply(*r);
    } while (again_);
    busy_ = false;
    if (finishing_) {
        finishing_ = false;
        finish();
    }
}

void SoundWorker::finish()
{
    if (busy_) { // asked from inside a request that is being played
        finishing_ = true;
        return;
    }
    take();
    int ms = 0;
    try {
        ms = player_ ? player_->remainingMs() : 0;
    } catch (const std::exception&) {
    }
    if (ms > 0 && ms <= kLastSoundMs)
        QTimer::singleShot(ms, this, [this] { end(); });
    else
        end();
}

void SoundWorker::apply(const SoundRequest& r)
{
    if (!player_)
        return;
    try {
        // A sound the bank cannot give (unreadable, no such number) ends what
        // plays and stays silent, as does one that would be over already.
        const std::span<const std::uint8_t> bytes = r.stop ? std::span<const std::uint8_t>() : bank_.wave(r.sound);
        const auto sound = r.stop ? std::nullopt : WaveImage::read(bytes);
        const auto late = SoundRequest::Clock::now() - r.at;
        if (!sound || (!r.looped && late > std::chrono::duration<double>(sound->seconds())))
            player_->stop();
        else
            player_->play(*sound, r.looped);
        // The sound played before is over: its pages in the program go back to
        // the system (read in again, from its cache, when it plays next).
        if (played_.data() && played_.data() != bytes.data() && ProgramPages::inside(played_.data()))
            ProgramPages::release(played_.data(), played_.size());
        played_ = sound ? bytes : std::span<const std::uint8_t>();
    } catch (const std::exception&) {
    }
}

void SoundWorker::end()
{
    player_.reset();
    QThread::currentThread()->quit();
}

} // namespace zandor
