#pragma once
// The settings store as the game's window thread uses it while a SaveWriter
// writes: a write is handed to the writer and returns at once; a read first
// waits for the writes handed over before it, then reads the store itself.
//
// The keys of a shared application (the jackpot pools under "zidazud") are
// written as changes: the writer applies what this game did to a key since it
// last read or wrote it to what the store holds then, so another program's
// growth of a pool is kept.
//
// A write that failed on the writer's thread is told by the next write (which
// returns false) or by flush, so the player hears of it on the window's thread.
#include "SaveWriter.h"
#include "core/SettingsStore.h"

#include <map>
#include <set>
#include <string>

namespace zandor {

class WriterSettingsStore : public SettingsStore {
public:
    // store: the store the writer writes to, read here once the writes waiting
    // are done. shared: the applications whose keys are merged.
    WriterSettingsStore(SaveWriter& writer, SettingsStore& store, std::set<std::string> shared = {});

    std::string readSetting(const std::string& application, const std::string& section,
                            const std::string& key) override;
    bool writeSetting(const std::string& application, const std::string& section, const std::string& key,
                      const std::string& value) override;
    std::vector<std::string> readSettings(const std::string& application, const std::string& section,
                                          const std::vector<std::string>& keys) override;
    bool writeSettings(const std::string& application, const std::string& section, const Values& values) override;
    bool flush() override { return writer_.flush(); }
    bool canWrite(const std::string& application) override { return store_.canWrite(application); }
    int lastError() const override { return store_.lastError(); }

private:
    SaveWriter& writer_;
    SettingsStore& store_;
    std::set<std::string> shared_;
    // Of the shared keys: the text last read or written, by application, section and key.
    std::map<std::string, std::string> bases_;
};

} // namespace zandor
