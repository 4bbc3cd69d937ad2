#include "PayoutControl.h"

#include "HeadlessGame.h"

namespace zandor::paysheet {

namespace {
// The payout draw that keeps an outcome only when it is small.
class NeverOne : public RandomSource {
public:
    int draw(int n) override { return n >= 2 ? 2 : 1; }
};
} // namespace

struct PayoutControl::Game {
    NeverOne random;
    HeadlessGame headless{random, 2};
};

PayoutControl::PayoutControl() : game_(std::make_unique<Game>()) {}
PayoutControl::~PayoutControl() = default;

bool PayoutControl::isBig(int lines, std::int32_t win, int scatters)
{
    Zandor& z = *game_->headless.game;
    z.st.LinesPlayed = static_cast<std::int16_t>(lines);
    z.st.CoinsPerLine = 1;
    z.st.SpinWin = win;
    z.st.ScatterCount = static_cast<std::int16_t>(scatters);
    return !z.settle.keepOutcome();
}

} // namespace zandor::paysheet
