#pragma once
// The per-user store of text values, addressed by application, section and key.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zandor {

class SettingsStore {
public:
    // Keys and their texts, in order.
    using Values = std::vector<std::pair<std::string, std::string>>;

    virtual ~SettingsStore() = default;
    // The stored text, or the empty text when the key (or its section) is absent.
    virtual std::string readSetting(const std::string& application, const std::string& section,
                                    const std::string& key) = 0;
    // Stores the text, creating application, section and key as needed; false
    // when the write failed.
    virtual bool writeSetting(const std::string& application, const std::string& section, const std::string& key,
                              const std::string& value) = 0;

    // The texts of several keys of one section, in the order asked, each as
    // readSetting gives it. A store that keeps an application in one file reads
    // it once for all of them.
    virtual std::vector<std::string> readSettings(const std::string& application, const std::string& section,
                                                  const std::vector<std::string>& keys)
    {
        std::vector<std::string> texts;
        texts.reserve(keys.size());
        for (const std::string& key : keys)
            texts.push_back(readSetting(application, section, key));
        return texts;
    }
    // Stores several keys of one section in the order given; false when any of
    // them failed. Here each key is written on its own and a failed one does not
    // stop the others; a store that keeps an application in one file writes them
    // all with one update of it, so they are kept together or not at all.
    virtual bool writeSettings(const std::string& application, const std::string& section, const Values& values)
    {
        bool all = true;
        for (const auto& [key, value] : values)
            all = writeSetting(application, section, key, value) && all;
        return all;
    }

    // What an update makes of the keys' present texts (each as readSetting gives
    // it, in the order asked): the keys and texts to store.
    using Change = std::function<Values(const std::vector<std::string>& present)>;
    // Reads the keys and stores what change makes of them. A store that keeps an
    // application in one file does both under the file's lock, so that no other
    // program writes in between; here it is a read followed by a write.
    virtual bool updateSettings(const std::string& application, const std::string& section,
                                const std::vector<std::string>& keys, const Change& change)
    {
        return writeSettings(application, section, change(readSettings(application, section, keys)));
    }

    // Waits until everything written so far is kept (a store that writes later,
    // on a thread of its own); false when any of it could not be.
    virtual bool flush() { return true; }

    // False when it is already clear that what is written for the application
    // cannot be kept (its place cannot be written to); true when it may be.
    virtual bool canWrite(const std::string& /*application*/) { return true; }
    // Why the last write that failed (or the last canWrite that said no) did:
    // its error number (ENOSPC for a full disk), 0 when not known.
    virtual int lastError() const { return 0; }
};

} // namespace zandor
