#pragma once
// The per-user store of text values, addressed by application, section and key.
#include <string>

namespace zandor {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or the empty text when the key (or its section) is absent.
    virtual std::string readSetting(const std::string& application, const std::string& section,
                                    const std::string& key) = 0;
    // Stores the text, creating application, section and key as needed; false
    // when the write failed.
    virtual bool writeSetting(const std::string& application, const std::string& section, const std::string& key,
                              const std::string& value) = 0;
};

} // namespace zandor
