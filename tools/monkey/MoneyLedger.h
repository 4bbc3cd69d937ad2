#pragma once
// The monkey's own books of the player's money, kept apart from the game's money
// code: it watches what a player sees happen and writes down, per player slot,
// every coin put in, every bet the reels spin for, every win the meters announce,
// every gamble won or lost and every jackpot paid. Between inputs it balances
//     credit + stake at risk + uncollected feature total
//         = coins inserted + everything won - everything bet - gambles lost
// against the game's own fields, and checks the slot's statistics (coins
// inserted, wagered, won, games) against the same books.
//
// What it watches:
//   - a coin going in: the tilted coin picture of the coins button's animation
//     appears (25 coins each time);
//   - a notes press that reaches the notes button outside free spins, with no
//     message that the credit is full (5000 coins);
//   - a spin: reel 1's strip leaves its resting place. A paid spin bets the total
//     bet shown under "last bet"; every spin wins what its win meter announces;
//   - the gamble screen: the stake shown "At Risk", what each right guess adds
//     to it, and the stake lost when "No Win" shows;
//   - a jackpot: the jackpot frame going away pays the award it showed;
//   - a slot chosen in the options window, and a player deleted there.
#include "game/Zandor.h"

#include <cstdint>
#include <map>
#include <string>

namespace zandor::monkey {

class MonkeyDialogs;

class MoneyLedger {
public:
    MoneyLedger(Zandor& game, MonkeyDialogs& dialogs);
    MoneyLedger(const MoneyLedger&) = delete;

    // Opens the books of the slot the game has loaded.
    void start();
    // Balances the books against the game; an empty text when they agree, else
    // what disagrees.
    std::string check();
    // The first fault seen while the game was running (empty when none).
    const std::string& fault() const { return fault_; }

    // Figures of the whole run.
    struct Figures {
        long coinsSteps = 0, notes = 0, paidSpins = 0, freeSpins = 0, gambles = 0, gamblesLost = 0, jackpots = 0,
             slotChanges = 0, deletes = 0;
    };
    const Figures& figures() const { return figures_; }

private:
    struct Account {
        bool open = false;
        // The slot's record when the books were opened.
        std::int64_t bank0 = 0, invested0 = 0, wager0 = 0, total0 = 0, games0 = 0;
        std::int64_t inserted = 0, bet = 0, spins = 0, spinWins = 0, gambleGains = 0, collectedGains = 0,
                     jackpots = 0, lost = 0;
    };
    Account& account() { return accounts_[slot_]; }
    void openBooks();
    void changed(const Control& c);
    void stripMoved(const Control& strip);
    void gambleShown(bool shown);
    void riskShown(const std::string& text);
    void enterSlot();
    void note(const std::string& what);
    // Money of the player in the window and not in the credit.
    std::int64_t outsideCredit() const;

    Zandor& game_;
    MonkeyDialogs& dialogs_;
    std::map<std::string, Account> accounts_;
    std::string slot_;
    std::string fault_;
    Figures figures_;

    std::map<const Control*, int> lastTop_;
    // The gamble as the screen shows it.
    bool gambleOpen_ = false;
    std::int64_t stake_ = -1; // -1 until the screen shows the first stake
    std::int64_t gains_ = 0;
    bool halfcoinShown_ = false;
    bool jackpotShown_ = false;
};

} // namespace zandor::monkey
