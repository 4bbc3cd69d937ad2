#pragma once
// The gamble (double up). After a winning paid spin, or after a collected
// free-spin feature, the player may put the win at risk on the card screen over
// the reels: the win leaves the credit and the player guesses the next card, one
// of four aces drawn with equal chances. Red or black pays double, a suit four
// times; a right guess multiplies the stake and the player guesses again or
// takes the win, a wrong one loses the stake. The last five cards stay on show
// from one gamble to the next.
//
// Nothing is lost at the credit's limit: a guess whose win the stake or the
// credit could not hold is not offered, only TAKE WIN is. While a card is being
// revealed no guess and no collect can start. When the game ends with a stake
// out of the credit, the stake comes back as a collect before the record is saved.
#include "core/SoundId.h"

#include <cstdint>

namespace zandor {

class Control;
class Credits;
class Jackpots;
class MainWindow;

class Gamble {
public:
    Gamble(MainWindow& window, Credits& credits, Jackpots& jackpots) : w(window), credits(credits), jackpots(jackpots)
    {
    }

    enum class Guess { Red, Black, Suit };

    // MouseDown of doublebutton. While a jackpot of the same spin runs, the press
    // waits for its payment (the button stays in reach).
    void start();
    void guessRed() { guess(Guess::Red, 0); }     // Click of betred
    void guessBlack() { guess(Guess::Black, 0); } // Click of betblack
    void guessSuit(int suit) { guess(Guess::Suit, suit); } // Click of suitbet(suit), 1..4
    void collect();           // Click of cancelbet

    // The game is ending: a stake out of the credit is collected. A card already
    // drawn has decided its guess, even when its reveal has not finished: a won
    // guess is collected at its new stake, a lost one is lost.
    void collectAtEnd();

    // True from the start of a gamble until its stake is collected or lost.
    bool open() const { return open_; }
    // A card drawn has lost the stake; its reveal is still under way.
    bool stakeLost() const { return open_ && reveal_.running && !reveal_.won; }
    // The win staked when the gamble opened (taken out of the credit then).
    std::int32_t firstStake() const { return firstStake_; }

    // Cards: 1 Hearts, 2 Clubs, 3 Diamonds, 4 Spades; 1 and 3 are red.
    static bool wins(Guess guess, int suit, int card);
    static int times(Guess guess) { return guess == Guess::Suit ? 4 : 2; }
    static SoundId winSound(Guess guess, int suit);

private:
    void guess(Guess kind, int suit);
    // Whether a guess paying `times` the stake is offered at the credit's limit.
    bool offered(int times) const;
    // The stake and what each guess would make of it; the guesses the limit
    // allows in reach, and TAKE WIN.
    void showStake();
    void setGuessesEnabled(bool on);
    void updateHistory(std::int16_t picture);
    // Lays the reveal frames over the drawn card; false when the game ended
    // during the reveal (the guess is then settled).
    bool reveal(int card);
    void slide(Control& banner);
    // Tells the card drawn for a guess, which the reveal under way has decided.
    void tellCard(Guess kind, int suit, int card);
    void winGuess(Guess kind, int suit);
    void loseGuess();
    // The stake back into the credit; atExit: collected by the end of the game.
    void payStake(bool atExit);
    // The gamble screen is closed: bets, lines, coins and options in reach again.
    void backToGame();

    MainWindow& w;
    Credits& credits;
    Jackpots& jackpots;
    bool open_ = false;
    // What the gamble started with: a collect counts what it adds to that in `total`.
    std::int32_t firstStake_ = 0;
    // A card drawn whose reveal is under way: whether it won, and the stake it
    // makes (0 when lost).
    struct Reveal {
        bool running = false;
        bool won = false;
        std::int64_t stakeAfter = 0;
    } reveal_;
};

} // namespace zandor
