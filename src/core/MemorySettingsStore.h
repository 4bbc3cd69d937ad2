/*
 * Stores each setting under its application, section and key in one map; every write succeeds.
 */
#pragma once
// A settings store held in memory, for tests and simulations.
#include "SettingsStore.h"

#include <map>
#include <tuple>

namespace zandor {

class MemorySettingsStore : public SettingsStore {
public:
    std::string readSetting(const std::string& a, const std::string& s, const std::string& k) override
    {
        const auto it = values.find({a, s, k});
        // A key never written reads as an empty string, the same as one written empty.
        return it == values.end() ? std::string() : it->second;
    }
    bool writeSetting(const std::string& a, const std::string& s, const std::string& k, const std::string& v) override
    {
        values[{a, s, k}] = v;
        return true;
    }
    std::map<std::tuple<std::string, std::string, std::string>, std::string> values;
};

} // namespace zandor
