#pragma once
// What happens in a game, told by the parts of the game at the moment it happens,
// with the facts of it, to whoever keeps a record of the games (the game
// history). Each function does nothing unless a listener overrides it; the window
// tells no one until a listener is given (MainWindow::listen).
#include "GambleCard.h"
#include "SpinRecord.h"

#include <cstdint>

namespace zandor {

class GameEvents {
public:
    virtual ~GameEvents() = default;

    // A paid spin: its bet and the credit before the bet was taken.
    struct PaidSpin {
        std::int16_t lines = 0;
        std::int16_t coinsPerLine = 0;
        std::int32_t creditBefore = 0;
        SpinRecord spin; // awarded: the free spins to come that the player is told of
    };

    // A paid spin's outcome stands: its bet is taken and its win is owed. A
    // refused request, or an outcome the payout control throws away, tells nothing.
    virtual void spinSettled(const PaidSpin&) {}
    // That spin's win (or nothing) has reached the credit.
    virtual void spinPaid() {}
    // A free spin's outcome stands, with the multiplier in force and the spins a
    // retrigger adds; also each free spin that the end of the game plays out unseen.
    virtual void freeSpinPlayed(const SpinRecord&) {}
    // The take-win button collected a free-spin feature's total.
    virtual void featureCollected(std::int32_t /*amount*/) {}
    // A jackpot pool was paid into the credit (tier: 0 minor, 1 major, 2 grand).
    virtual void jackpotPaid(int /*tier*/, std::int32_t /*amount*/) {}
    // The gamble opened with this stake taken out of the credit.
    virtual void gambleStarted(std::int32_t /*stake*/) {}
    // A card was drawn for a guess; it decides the guess at once.
    virtual void gambleCard(const GambleCard&) {}
    // The gamble closed: what came back to the credit (0 when a card lost), and
    // whether the end of the game collected it.
    virtual void gambleEnded(std::int32_t /*collected*/, bool /*atExit*/) {}
    // Coins went into the credit: the first of a press of the coins or notes
    // picture, or more of the press whose coins are running in.
    virtual void coinsInserted(std::int32_t /*coins*/, bool /*newPress*/) {}

    // The listener that hears nothing.
    static GameEvents& none()
    {
        static GameEvents nobody;
        return nobody;
    }
};

} // namespace zandor
