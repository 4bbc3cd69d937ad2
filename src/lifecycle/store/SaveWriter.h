#pragma once
// Writes the game's saves on a thread of its own, so that neither a settlement
// nor a frame waits for the disk: the histories of the player slots and the
// settings store's sections are handed over and the game plays on.
//
// What waits is bounded: the newest text of each slot's history, and for each
// section of the store the newest text of each key (later keys replace earlier
// ones, so a record handed over twice is written once, as it was last). Each
// turn of the thread takes everything that waits and writes the histories
// first, then the store's sections in the order they were first handed over.
// So a game that reaches the store has reached its history before, and a
// program killed at any moment leaves each file as one of its saves.
//
// Keys handed over with a base are shared with other programs (the jackpot
// pools): they are read and written in one locked update of the store, and what
// this game did to the value since the base is applied to what the store holds
// then (PoolMerge).
#include "core/HistoryStore.h"
#include "core/SettingsStore.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zandor {

class SaveWriter : public HistoryStore {
public:
    SaveWriter(HistoryStore& histories, SettingsStore& settings);
    // Writes what still waits, then stops the thread.
    ~SaveWriter() override;
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // The histories. Reads see what was handed over.
    std::optional<std::string> read(int slot) override;
    // Always true: the text waits its turn (a write that fails is counted in
    // failures()).
    bool write(int slot, const std::string& text) override;
    void remove(int slot) override;
    void setAside(int slot) override;
    // Whether the histories' place can be written to, asked of the store underneath.
    bool canWrite() override;
    // The histories' writes that failed so far (the store's are told by takeFailure).
    int failures() const override;
    int lastError() const override { return histories_.lastError(); }

    // Hands over keys of one section. bases: for keys shared with other
    // programs, the value this game last read or wrote there.
    void writeSettings(const std::string& application, const std::string& section,
                       const SettingsStore::Values& values, const std::map<std::string, std::string>& bases = {});

    // Waits until everything handed over has been written.
    void wait();
    // Waits as wait(); false when a write of the store failed since the last
    // time a failure was taken.
    bool flush();
    // True once (then false until the next one) when a write of the store has
    // failed. A history that could not be written is no failure of the store.
    bool takeFailure();
    // Turns of the thread that wrote something.
    long turns() const;

private:
    struct Section {
        std::string application, section;
        SettingsStore::Values values;
        std::map<std::string, std::string> bases;
    };
    void run();
    bool writeSection(const Section& s);

    HistoryStore& histories_;
    SettingsStore& settings_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::map<int, std::string> historiesWaiting_;
    std::vector<Section> sectionsWaiting_;
    bool writing_ = false;
    bool stop_ = false;
    bool settingsFailed_ = false;
    int historyFailures_ = 0;
    long turns_ = 0;
    // Of the merged keys, what the store held right after this game's last
    // write (the writer's thread only).
    std::map<std::string, std::string> written_;
    std::thread thread_;
};

} // namespace zandor
