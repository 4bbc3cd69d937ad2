#include "SoundChannel.h"

#include "SoundWorker.h"

#include <QThread>

#include <utility>
#include <vector>

namespace zandor {

SoundChannel::SoundChannel(SoundBank& bank, PlayerMaker makePlayer)
    : mailbox_(std::make_shared<SoundMailbox>()), thread_(new QThread),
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
    if (!stop && onFirstSound_ && !started_)
        start();
    SoundRequest r;
    r.stop = stop;
    r.looped = looped;
    r.sound = sound;
    r.at = SoundRequest::Clock::now();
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

void SoundChannel::bankFrom(std::unique_ptr<ResourceReader> resources) { bankSource_ = std::move(resources); }

void SoundChannel::startOnFirstSound()
{
    bool waiting = false;
    {
        std::lock_guard g(mailbox_->lock);
        waiting = mailbox_->waiting && !mailbox_->waiting->stop;
    }
    onFirstSound_ = true;
    if (waiting)
        start();
}

void SoundChannel::start()
{
    if (started_ || !thread_)
        return;
    started_ = true;
    if (bankSource_)
        loadBank(std::move(bankSource_));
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
    } else {
        // The thread is stuck in the device: it and its worker are left as
        // they are, and nothing here touches them again. They are kept in a
        // list that is never freed, so that they stay reachable for as long as
        // the thread may use them (and a leak check does not count them).
        static auto* const abandoned = new std::vector<std::pair<QThread*, QObject*>>;
        abandoned->emplace_back(thread_, worker_);
    }
    worker_ = nullptr;
    thread_ = nullptr;
    return ended;
}

} // namespace zandor
