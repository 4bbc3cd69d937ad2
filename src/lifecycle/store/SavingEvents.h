#pragma once
// What happens in a game, told to the game history first and then, where it
// settles money for good in the middle of a handler, to the record's saver at
// once: a card that lost the gamble's stake is saved as lost as soon as it is
// drawn, before its reveal and the LOSE banner play, so that a game killed
// meanwhile keeps the loss the history already holds. Every other settlement
// is saved when the handler that made it returns.
#include "SettlementSaver.h"
#include "window/GameEvents.h"

namespace zandor {

class SavingEvents : public GameEvents {
public:
    SavingEvents(GameEvents& history, SettlementSaver& saver) : history_(history), saver_(saver) {}

    void spinSettled(const PaidSpin& s) override { history_.spinSettled(s); }
    void spinPaid() override { history_.spinPaid(); }
    void freeSpinPlayed(const SpinRecord& s) override { history_.freeSpinPlayed(s); }
    void featureCollected(std::int32_t amount) override { history_.featureCollected(amount); }
    void jackpotPaid(int tier, std::int32_t amount) override { history_.jackpotPaid(tier, amount); }
    void gambleStarted(std::int32_t stake) override { history_.gambleStarted(stake); }
    void gambleCard(const GambleCard& card) override
    {
        history_.gambleCard(card);
        if (!card.won)
            saver_.settleNow();
    }
    void gambleEnded(std::int32_t collected, bool atExit) override { history_.gambleEnded(collected, atExit); }
    void coinsInserted(std::int32_t coins, bool newPress) override { history_.coinsInserted(coins, newPress); }

private:
    GameEvents& history_;
    SettlementSaver& saver_;
};

} // namespace zandor
