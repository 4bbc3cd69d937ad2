#pragma once
// Writes the histories on a thread of its own, so that a settlement never waits
// for the disk: the game hands over a slot's new text and plays on, and the
// thread writes the newest text of each slot through the store it wraps
// (flushed to disk and renamed into place). A program killed at any moment
// leaves the last game written or the one before it. Reads see what was handed
// over; removing or setting aside a slot's history first finishes its writes.
#include "core/HistoryStore.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace zandor {

class HistoryWriter : public HistoryStore {
public:
    explicit HistoryWriter(HistoryStore& files);
    // Writes what is still waiting, then stops the thread.
    ~HistoryWriter() override;
    HistoryWriter(const HistoryWriter&) = delete;
    HistoryWriter& operator=(const HistoryWriter&) = delete;

    std::optional<std::string> read(int slot) override;
    // Always true: the text is kept; a write that fails is counted in failures().
    bool write(int slot, const std::string& text) override;
    void remove(int slot) override;
    void setAside(int slot) override;

    bool canWrite() override { return files_.canWrite(); }
    int failures() const override;

    // Waits until everything handed over has been written.
    void flush();

private:
    void run();

    HistoryStore& files_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::map<int, std::string> waiting_;
    bool writing_ = false;
    bool stop_ = false;
    int failures_ = 0;
    std::thread thread_;
};

} // namespace zandor
