#pragma once
// Every stop combination of one strip set at one line setting, sorted into win
// classes.
#include "WinClass.h"

#include <cstdint>
#include <vector>

namespace zandor::paysheet {

struct OutcomeDistribution {
    int lines = 0;
    bool freeStrips = false;
    std::uint64_t outcomes = 0; // stop combinations: 22^5
    std::vector<WinClass> classes;

    std::uint64_t count(bool (*keep)(const WinClass&)) const
    {
        std::uint64_t n = 0;
        for (const auto& c : classes)
            if (keep(c))
                n += c.count;
        return n;
    }
    std::uint64_t bigOutcomes() const { return count([](const WinClass& c) { return c.big; }); }
};

} // namespace zandor::paysheet
