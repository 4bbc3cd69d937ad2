#pragma once
// Prints the pay sheet: the exact figures of every setting, and a simulation set
// beside the exact figures of its setting.
#include "GameSimulation.h"
#include "PaySheet.h"

#include <array>
#include <cstdio>

namespace zandor::paysheet {

class SheetPrinter {
public:
    explicit SheetPrinter(std::FILE* out) : out_(out) {}

    // seconds: time the exact sheet took on `threads` threads.
    void exact(const PaySheet& sheet, double seconds, int threads);
    // featureChecks: features played by the game after paid spins made to show 3,
    // 4, 5 scatters and wilds (entries 3..5), in coins per coin bet per line.
    void simulation(const GameSimulation::Result& sim, const SettingSheet& exact,
                    const std::array<Estimate, 6>& featureChecks);

private:
    void settingBlock(const PaySheet& sheet, int lines);
    void row(const char* label, const std::array<const SettingSheet*, 3>& s, double (*value)(const SettingSheet&),
             const char* format);
    // Prints an exact figure beside its estimate; the estimate is of exact / scale.
    void compare(const char* label, double exact, const Estimate& sim, double scale, const char* unit);

    std::FILE* out_;
    int agreeing_ = 0, compared_ = 0;
};

} // namespace zandor::paysheet
