#include "SoundChannel.h"

#include <QThread>
#include <QTimer>

#include <chrono>
#include <exception>
#include <mutex>
#include <optional>

namespace zandor {

namespace {

using Clock = std::chrono::steady_clock;

// How long the sound thread lets a short sound play out when the program ends.
constexpr int kLastSoundMs = 300;

struct Request {
    bool stop = true;
    bool looped = false;
    int sound = 0;
    Clock::time_point at;
};

} // namespace

struct SoundChannel::Mailbox {
    std::mutex lock;
    std::optional<Request> waiting;
    bool wakePosted = false;
    bool closing = false;
};

// Lives on the sound thread and owns the player there.
class SoundWorker : public QObject {
public:
    SoundWorker(SoundBank& bank, std::shared_ptr<SoundChannel::Mailbox> mailbox,
                SoundChannel::PlayerMaker makePlayer)
        : bank_(bank), mailbox_(std::move(mailbox)), makePlayer_(std::move(makePlayer))
    {
    }

    void loadBank(ResourceReader& resources)
    {
        try {
            bank_.load(resources);
        } catch (const std::exception&) {
        }
    }

    void begin()
    {
        try {
            player_ = makePlayer_();
        } catch (const std::exception&) {
            player_.reset();
        }
        ready_ = true;
        take();
    }

    // Plays the latest request. The player may let pending events of this
    // thread run while it works, which can call take() again: the newer
    // request is then taken by the loop below, in order.
    void take()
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
            std::optional<Request> r;
            {
                std::lock_guard g(mailbox_->lock);
                r.swap(mailbox_->waiting);
                mailbox_->wakePosted = false;
            }
            if (r)
                apply(*r);
        } while (again_);
        busy_ = false;
    }

    void finish()
    {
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

private:
    void apply(const Request& r)
    {
        if (!player_)
            return;
        try {
            // A sound the bank cannot give (unreadable, no such number) ends
            // what plays and stays silent, as does one that would be over.
            const auto sound = r.stop ? std::nullopt : WaveImage::read(bank_.wave(r.sound));
            const auto late = Clock::now() - r.at;
            if (!sound || (!r.looped && late > std::chrono::duration<double>(sound->seconds())))
                player_->stop();
            else
                player_->play(*sound, r.looped);
        } catch (const std::exception&) {
        }
    }

    void end()
    {
        player_.reset();
        QThread::currentThread()->quit();
    }

    SoundBank& bank_;
    std::shared_ptr<SoundChannel::Mailbox> mailbox_;
    SoundChannel::PlayerMaker makePlayer_;
    std::unique_ptr<AudioPlayer> player_;
    bool ready_ = false;
    bool busy_ = false;
    bool again_ = false;
};

SoundChannel::SoundChannel(SoundBank& bank, PlayerMaker makePlayer)
    : mailbox_(std::make_shared<Mailbox>()), thread_(new QThread),
      worker_(new SoundWorker(bank, mailbox_, std::move(makePlayer)))
{
    thread_->setObjectName(QStringLiteral("sound"));
    worker_->moveToThread(thread_);
}

SoundChannel::~SoundChannel() { shutdown(); }

void SoundChannel::play(int sound) { post(false, sound, false); }

void SoundChannel::playLooped(int sound) { post(false, sound, true); }

void SoundChannel::stop() { post(true, 0, false); }

void SoundChannel::post(bool stop, int sound, bool looped)
{
    Request r;
    r.stop = stop;
    r.looped = looped;
    r.sound = sound;
    r.at = Clock::now();
    bool wake = false;
    {
        std::lock_guard g(mailbox_->lock);
        if (mailbox_->closing)
            return; // the program is ending: the last request has been made
        mailbox_->waiting = r;
        wake = !mailbox_->wakePosted && worker_;
        if (wake)
            mailbox_->wakePosted = true;
    }
    if (wake)
        QMetaObject::invokeMethod(worker_, [w = worker_] { w->take(); }, Qt::QueuedConnection);
}

void SoundChannel::loadBank(std::unique_ptr<ResourceReader> resources)
{
    if (!thread_ || !resources)
        return;
    if (!running_) {
        running_ = true;
        thread_->start();
    }
    QMetaObject::invokeMethod(
        worker_, [w = worker_, r = std::shared_ptr<ResourceReader>(std::move(resources))] { w->loadBank(*r); },
        Qt::QueuedConnection);
}

void SoundChannel::start()
{
    if (started_ || !thread_)
        return;
    started_ = true;
    if (!running_) {
        running_ = true;
        thread_->start();
    }
    QMetaObject::invokeMethod(worker_, [w = worker_] { w->begin(); }, Qt::QueuedConnection);
}

bool SoundChannel::shutdown(int waitMs)
{
    if (!thread_)
        return true;
    {
        std::lock_guard g(mailbox_->lock);
        mailbox_->closing = true;
    }
    bool ended = true;
    if (running_) {
        QMetaObject::invokeMethod(worker_, [w = worker_] { w->finish(); }, Qt::QueuedConnection);
        ended = thread_->wait(QDeadlineTimer(waitMs));
    }
    if (ended) {
        delete worker_;
        delete thread_;
    }
    // Otherwise the thread is stuck in the device: it and its worker are left
    // as they are, and nothing here touches them again.
    worker_ = nullptr;
    thread_ = nullptr;
    return ended;
}

} // namespace zandor
