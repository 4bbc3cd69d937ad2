#pragma once
// Random draws for tests: the values given, in order. Running out of them is a
// test error, unless a test gives the draws that follow (whenEmpty).
#include "core/RandomSource.h"

#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace zandor::test {

class ScriptedRandom : public RandomSource {
public:
    void push(int value) { values_.push_back(value); }
    void push(std::initializer_list<int> values)
    {
        for (int v : values)
            values_.push_back(v);
    }
    // Queues the draws of one outcome: reels 1 and 2, the reel-3 coin, reels 3 to 5,
    // then the payout control's draw.
    void outcome(std::initializer_list<int> stops, int bellCoin = 2, int payout = 1)
    {
        auto s = stops.begin();
        push(s[0]);
        push(s[1]);
        push(bellCoin);
        push(s[2]);
        push(s[3]);
        push(s[4]);
        push(payout);
    }
    // The draws of a free spin whose wild draws a multiplier (1..25) before the
    // payout control's draw.
    void freeOutcomeWithMultiplier(std::initializer_list<int> stops, int multiplier, int bellCoin = 2, int payout = 1)
    {
        auto s = stops.begin();
        push({s[0], s[1], bellCoin, s[2], s[3], s[4], multiplier, payout});
    }
    int draw(int n) override
    {
        ++draws_;
        if (values_.empty() && whenEmpty)
            return whenEmpty(n);
        if (values_.empty())
            throw std::logic_error("no scripted draw left (asked for 1.." + std::to_string(n) + ")");
        const int v = values_.front();
        values_.pop_front();
        if (v < 1 || v > n)
            throw std::logic_error("scripted draw " + std::to_string(v) + " outside 1.." + std::to_string(n));
        return v;
    }
    std::size_t left() const { return values_.size(); }
    int draws() const { return draws_; }
    // Gives the draws once the scripted ones are used up (a draw from 1 to n).
    std::function<int(int n)> whenEmpty;

private:
    std::deque<int> values_;
    int draws_ = 0;
};

} // namespace zandor::test
