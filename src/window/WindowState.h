#pragma once
// The state of the main game window. Per-reel arrays are indexed 1..5 and
// per-line arrays 1..25; element 0 is never read.
#include <array>
#include <cstdint>

namespace zandor {

struct WindowState {
    // Jackpot ball.
    std::int16_t BallLeft = 0, BallTop = 0, BallLaps = 0, BallStation = 0, BallDelay = 0;
    std::int16_t TargetStation = 0, BallPhase = 0;

    std::int16_t MultiplierFrame = 0;
    std::int16_t FreeSpinMode = 0;   // -1 while the free-spin feature runs
    std::int16_t AutospinDelay = 0;  // idle ticks autoplay waits after a settlement
    std::int16_t AutoplayState = 0;  // 10 while autoplay is on
    std::int16_t GambleCardCount = 0;
    std::int16_t LineIndex = 0;      // evaluation loop index; the payline shown by the flash cycle
    int MultiplierLastFrame = 0;
    int WildFrame = 0;
    int AnimFrame = 0;
    std::int16_t WildBlinkFrame = 0;
    std::int16_t KeyPressCount = 0;
    std::int16_t FreeSpinsPlayed = 0;
    std::int16_t BellCoin = 0;       // the reel-3 coin: 1 its bell counts, 2 not; 0 until drawn
    std::int16_t FreeSpinMultiplier = 0;
    std::int32_t CollectedWin = 0;
    std::int16_t WinRollStep = 0;
    std::int32_t WinRollValue = 0;
    std::int32_t GambleStake = 0;
    std::int32_t SpinWin = 0;
    std::int32_t FeatureWin = 0;
    // The win of an accepted outcome that has not reached its place yet: the
    // credit for a paid spin, the feature total in free spins. Whatever moves it
    // sets it back to 0, so a coin counts once even when the game ends while a
    // spin is still on the reels.
    std::int32_t WinOwed = 0;
    std::int16_t IdleTicks = 0;
    std::int16_t TickCycle = 0;

    std::array<std::int16_t, 6> WildCell{};
    std::int16_t FreeSpinsAwarded = 0;
    std::array<std::int32_t, 6> ReelStop{};
    std::array<std::int16_t, 6> ScatterCell{};
    std::array<std::int16_t, 6> BellCell{};
    std::array<std::int16_t, 26> LineWinLength{};
    std::int16_t LinesPlayed = 0;
    std::int16_t CoinsPerLine = 0;
    std::int16_t ScatterCount = 0;
    std::int16_t BellCount = 0;
    // LineCode[X][L]: sum of the reel codes of the reels showing line symbol X
    // (1..10) or a wild on payline L.
    std::array<std::array<std::int16_t, 26>, 11> LineCode{};
    std::array<std::int16_t, 26> LineWin{};
    std::int16_t FlashTick = 0;
    std::int16_t AutoplayNoticeSeen = 0;
    std::array<std::int16_t, 4> GambleCardImage{}; // one per bet handler (1..3)
    std::array<std::int16_t, 6> StopNumber{};

    std::int16_t CoinPhase = 0, CoinTicks = 0, BannerTicks = 0, BannerPhase = 0;
    std::int16_t JackpotFrame = 0, BallBlink = 0, ShowTicks = 0;

    // A finished free-spin feature whose total waits for the take-win button
    // (also while the payline viewer hides the button).
    bool featureTotalWaiting() const { return FreeSpinMode == 0 && FreeSpinsAwarded > 0; }

    // The total bet of a spin.
    std::int32_t totalBet() const { return static_cast<std::int32_t>(CoinsPerLine) * LinesPlayed; }
};

} // namespace zandor
