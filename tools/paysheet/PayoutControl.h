#pragma once
// Asks the game's own settlement which outcomes its payout control may throw
// away: a headless game whose payout draw never keeps a big outcome.
#include <cstdint>
#include <memory>

namespace zandor::paysheet {

class PayoutControl {
public:
    PayoutControl();
    ~PayoutControl();
    PayoutControl(const PayoutControl&) = delete;
    PayoutControl& operator=(const PayoutControl&) = delete;

    // Whether a paid spin on `lines` lines at one coin per line that won `win`
    // with `scatters` scatters and wilds is big.
    bool isBig(int lines, std::int32_t win, int scatters);

private:
    struct Game;
    std::unique_ptr<Game> game_;
};

} // namespace zandor::paysheet
