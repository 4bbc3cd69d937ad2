#pragma once
// What a screen reader says of the game on its own, once each and as it
// happens: the credit after coins or notes went in; each spin's result and,
// for a paid spin, the credit after it once the win counter has finished (never
// its steps); the start of the free-spin feature, a retrigger and its end with
// the feature's total; a mystery jackpot, its tier and amount; the gamble's
// screen opening with the stake, each card and its result, and the credit
// after it closed; the not-enough-credit message; the menu sliding open. check() looks at the window
// as it stands and tells what happened since it last looked; it is meant to
// look after every change of the window, and from the event loop while
// waiting(), and looking often costs little.
//
// The sentences are the program's own English texts with %1, %2 for their
// figures; the app translates them (context "Announcements") before it fills
// them in.
#include "MainWindow.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zandor {

class Announcements {
public:
    struct Sentence {
        const char* text = nullptr; // a source text with %1, %2 ... ("Win %1.")
        std::vector<std::string> args;
        bool operator==(const Sentence& o) const { return std::string(text) == o.text && args == o.args; }
    };
    using News = std::vector<Sentence>;

    explicit Announcements(const MainWindow& w);

    // What happened since the last look (empty when nothing did), in the order
    // it happened in the game. idle: no handler of the game is at work (a look
    // from the event loop itself, not from a change on the window); what must
    // be read once a handler has finished (the credit after a spin, a stake)
    // is told only then, and not while the credit still rolls up.
    News check(bool idle);
    // True while something waits for an idle look.
    bool waiting() const { return creditOwed_ || !later_.empty(); }
    // The news in English, sentences joined by spaces.
    static std::string english(const News& news);
    // One sentence with its figures filled in.
    static std::string fill(const std::string& text, const std::vector<std::string>& args);

private:
    struct Look {
        bool settled = false;
        bool freeSpins = false;
        std::int16_t awarded = 0;
        bool jackpotRun = false;
        bool jackpotWon = false;
        std::int16_t cards = 0;
        bool gambleResult = false;
        bool gambling = false;
        bool noMoney = false;
        bool coinsRunning = false;
        std::int32_t invested = 0;
        bool takeWin = false;
        bool menuOpen = false;
    };
    Look look() const;
    const char* jackpotTier() const;
    std::string newestCard() const;
    bool rolling() const;

    const MainWindow& w_;
    Look last_;
    std::vector<std::function<Sentence()>> later_; // told at the next idle look
    bool creditOwed_ = false;                      // the credit is told then, after them
    std::int64_t bankAtGamble_ = -1;
};

} // namespace zandor
