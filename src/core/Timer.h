#pragma once
// A named window timer: an interval in milliseconds, on or off, and the handler
// its ticks run. The Scheduler fires it.
#include <cstdint>
#include <functional>
#include <string>

namespace zandor {

class Scheduler;

class Timer {
public:
    Timer(Scheduler& scheduler, std::string name, int intervalMs);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    int interval() const { return interval_; }
    bool enabled() const { return enabled_; }
    std::int64_t due() const { return due_; }
    // True while the handler of a tick runs (it may let pending events run).
    bool running() const { return running_; }

    // Switching on a timer that is off starts a fresh interval; switching on one
    // that is already on changes nothing.
    void setEnabled(bool on);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }
    // A new interval starts counting afresh.
    void setInterval(int ms);

    std::function<void()> onTick;
    long ticks() const { return ticks_; }

private:
    friend class Scheduler;
    void fire();

    Scheduler& scheduler_;
    std::string name_;
    int interval_;
    bool enabled_ = false;
    bool running_ = false;
    std::int64_t due_ = 0;
    long ticks_ = 0;
};

} // namespace zandor
