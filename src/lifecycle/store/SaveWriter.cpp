/*
 * Queues history texts and settings sections under one mutex, and a single thread started in the
 * constructor writes them in turns. Each turn swaps out everything waiting, releases the lock,
 * writes the histories in slot order and then the sections, and finally counts failures and
 * signals done_. read, remove, setAside, wait and flush block on done_ until nothing waits and no
 * turn is in progress. Sections with bases go through one locked updateSettings call that merges
 * with PoolMerge. written_ remembers what was stored so the next merge can use it.
 */
#include "SaveWriter.h"

#include "PoolMerge.h"

namespace zandor {

// thread_ is the last member declared, so it starts only after the mutex, the queues and the flags
// exist; run may take the lock at once.
SaveWriter::SaveWriter(HistoryStore& histories, SettingsStore& settings)
    : histories_(histories), settings_(settings), thread_([this] { run(); })
{
}

SaveWriter::~SaveWriter()
{
    {
        std::lock_guard lock(mutex_);
        // stop_ alone does not end run. run returns only when both queues are empty, so everything
        // still waiting is written before the join.
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

bool SaveWriter::writeSection(const Section& s)
{
    // With no bases this is a plain write. Nothing is merged and written_ is left alone.
    if (s.bases.empty())
        return settings_.writeSettings(s.application, s.section, s.values);
    std::vector<std::string> keys;
    for (const auto& value : s.values)
        keys.push_back(value.first);
    // This prefixes written_'s keys. For example, application "a", section "s" and key "k" give
    // "a\ns\nk".
    const std::string place = s.application + '\n' + s.section + '\n';
    SettingsStore::Values out;
    // keys were built from s.values in the same order that out copies, so present[i] is the stored
    // text of out[i]'s key. The loop stops at the shorter of the two lists.
    const bool ok = settings_.updateSettings(
        s.application, s.section, keys, [&](const std::vector<std::string>& present) {
            out = s.values;
            for (std::size_t i = 0; i < out.size() && i < present.size(); ++i)
                if (const auto base = s.bases.find(out[i].first); base != s.bases.end()) {
                    // With no earlier write of this key, mergedText gets an empty string as that
                    // argument.
                    const auto written = written_.find(place + out[i].first);
                    out[i].second = PoolMerge::mergedText(present[i], base->second, out[i].second,
                                                          written == written_.end() ? std::string() : written->second);
                }
            return out;
        });
    // Only a successful update changes written_. After a failure, the next merge still starts from
    // the earlier stored value.
    if (ok)
        for (const auto& [key, value] : out)
            written_[place + key] = value;
    return ok;
}

void SaveWriter::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !historiesWaiting_.empty() || !sectionsWaiting_.empty(); });
        // Reached when stop_ woke the thread and nothing waits; any work still waiting is taken
        // first.
        if (historiesWaiting_.empty() && sectionsWaiting_.empty()) // stopping, and all written
            return;
        std::map<int, std::string> histories;
        std::vector<Section> sections;
        // Swapping leaves the queues empty, so new texts can be handed over while this turn writes
        // without the lock.
        histories.swap(historiesWaiting_);
        sections.swap(sectionsWaiting_);
        // While the queues look empty but writes are under way, writing_ keeps wait() from
        // returning too early.
        writing_ = true;
        lock.unlock();
        int historiesFailed = 0;
        bool settingsFailed = false;
        // The histories first: nothing reaches the store before the games it counts.
        for (const auto& [slot, text] : histories)
            historiesFailed += histories_.write(slot, text) ? 0 : 1;
        for (const Section& s : sections)
            settingsFailed = !writeSection(s) || settingsFailed;
        lock.lock();
        writing_ = false;
        ++turns_;
        historyFailures_ += historiesFailed;
        // The failure flag stays set until takeFailure clears it, even across later successful
        // turns.
        settingsFailed_ = settingsFailed_ || settingsFailed;
        done_.notify_all();
    }
}

std::optional<std::string> SaveWriter::read(int slot)
{
    {
        std::lock_guard lock(mutex_);
        // A waiting text is newer than anything on disk, so it is returned without waiting.
        if (const auto it = historiesWaiting_.find(slot); it != historiesWaiting_.end())
            return it->second;
    }
    // This waits for every queued item, not only this slot's.
    wait(); // a write of it may be under way
    return histories_.read(slot);
}

bool SaveWriter::write(int slot, const std::string& text)
{
    {
        std::lock_guard lock(mutex_);
        // A second text for the same slot replaces the first before it is written, so only the
        // last is stored.
        historiesWaiting_[slot] = text;
    }
    wake_.notify_one();
    return true;
}

void SaveWriter::remove(int slot)
{
    {
        std::lock_guard lock(mutex_);
        // The waiting text is dropped so the thread cannot write the history again after it is
        // removed.
        historiesWaiting_.erase(slot);
    }
    wait();
    histories_.remove(slot);
}

void SaveWriter::setAside(int slot)
{
    {
        std::lock_guard lock(mutex_);
        historiesWaiting_.erase(slot);
    }
    wait();
    histories_.setAside(slot);
}

void SaveWriter::writeSettings(const std::string& application, const std::string& section,
                               const SettingsStore::Values& values, const std::map<std::string, std::string>& bases)
{
    {
        std::lock_guard lock(mutex_);
        Section* into = nullptr;
        for (Section& s : sectionsWaiting_)
            if (s.application == application && s.section == section)
                into = &s;
        if (!into) {
            // New sections are appended, so sections are written in the order they were first
            // handed over.
            sectionsWaiting_.push_back({application, section, {}, {}});
            into = &sectionsWaiting_.back();
        }
        for (const auto& [key, value] : values) {
            auto it = into->values.begin();
            while (it != into->values.end() && it->first != key)
                ++it;
            if (it == into->values.end())
                into->values.emplace_back(key, value);
            else
                it->second = value;
            // The base of the first change that waits: the later ones build on it.
            if (const auto base = bases.find(key); base != bases.end())
                into->bases.emplace(key, base->second);
        }
    }
    wake_.notify_one();
}

void SaveWriter::wait()
{
    std::unique_lock lock(mutex_);
    // The condition is checked under the lock, so a notify_all sent before this call is not
    // missed.
    done_.wait(lock, [this] { return historiesWaiting_.empty() && sectionsWaiting_.empty() && !writing_; });
}

bool SaveWriter::flush()
{
    wait();
    return !takeFailure();
}

bool SaveWriter::takeFailure()
{
    std::lock_guard lock(mutex_);
    const bool failed = settingsFailed_;
    // Reading clears the flag, so each failure is reported once.
    settingsFailed_ = false;
    return failed;
}

bool SaveWriter::canWrite()
{
    return histories_.canWrite();
}

int SaveWriter::failures() const
{
    std::lock_guard lock(mutex_);
    return historyFailures_;
}

long SaveWriter::turns() const
{
    std::lock_guard lock(mutex_);
    return turns_;
}

} // namespace zandor
