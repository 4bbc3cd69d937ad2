#pragma once
// The win sizes of the win-sound table: consecutive ranges of SpinWin in coins
// that greet a paid win with different sounds, read off the engine's own table.
#include <cstdint>
#include <string>
#include <vector>

namespace zandor::paysheet {

class WinBands {
public:
    struct Band {
        std::int64_t low = 0;
        std::int64_t high = -1; // -1: no upper end
        int sound = 0;          // 0 for none
    };
    static const std::vector<Band>& bands();
    // Index in bands() of a win in coins.
    static int bandOf(std::int64_t win);
    // "0", "1-10", ..., "751+".
    static std::string label(const Band& band);
};

} // namespace zandor::paysheet
