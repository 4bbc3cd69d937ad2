/*
 * Keeps each slot's newest text in a map under one mutex, while a single thread started by the
 * constructor takes slots out one at a time and writes them through the wrapped store with the
 * lock released. The wake condition rouses that thread. The done condition lets flush, and through
 * it read, remove and setAside, wait until the map is empty and no write is under way. A second
 * write to a slot still waiting replaces its text, so only the newest is written.
 */
#include "HistoryWriter.h"

namespace zandor {

// thread_ is the last member declared, so the mutex, conditions and map are built before run
// starts using them.
HistoryWriter::HistoryWriter(HistoryStore& files) : files_(files), thread_([this] { run(); }) {}

HistoryWriter::~HistoryWriter()
{
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void HistoryWriter::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
        if (waiting_.empty()) // stopping, and all written
            return;
        // The node is taken out before unlocking, so a write handed over during the disk write
        // makes a fresh entry instead of being lost.
        auto next = waiting_.extract(waiting_.begin());
        // Without this flag, flush would see an empty map and return while the last text is still
        // going to disk.
        writing_ = true;
        lock.unlock();
        const bool ok = files_.write(next.key(), next.mapped());
        lock.lock();
        writing_ = false;
        if (!ok)
            ++failures_;
        done_.notify_all();
    }
}

std::optional<std::string> HistoryWriter::read(int slot)
{
    {
        std::lock_guard lock(mutex_);
        if (const auto it = waiting_.find(slot); it != waiting_.end())
            return it->second;
    }
    flush(); // a write of it may be under way
    return files_.read(slot);
}

bool HistoryWriter::write(int slot, const std::string& text)
{
    {
        std::lock_guard lock(mutex_);
        waiting_[slot] = text;
    }
    wake_.notify_one();
    return true;
}

void HistoryWriter::flush()
{
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

void HistoryWriter::remove(int slot)
{
    {
        std::lock_guard lock(mutex_);
        waiting_.erase(slot);
    }
    flush();
    files_.remove(slot);
}

void HistoryWriter::setAside(int slot)
{
    {
        std::lock_guard lock(mutex_);
        waiting_.erase(slot);
    }
    flush();
    files_.setAside(slot);
}

int HistoryWriter::failures() const
{
    std::lock_guard lock(mutex_);
    return failures_;
}

} // namespace zandor
