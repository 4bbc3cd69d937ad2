#pragma once
// A memory store whose writes can be made to throw, as a store on a disk that
// has gone away.
#include "core/MemorySettingsStore.h"

#include <stdexcept>
#include <string>

namespace zandor::test {

class BreakableStore : public MemorySettingsStore {
public:
    bool writeSetting(const std::string& a, const std::string& s, const std::string& k, const std::string& v) override
    {
        if (broken)
            throw std::runtime_error("disk gone");
        return MemorySettingsStore::writeSetting(a, s, k, v);
    }
    bool broken = false;
};

} // namespace zandor::test
