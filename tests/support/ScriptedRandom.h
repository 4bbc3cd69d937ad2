#pragma once
// Random draws for tests: the values given, in order. Running out of them is a
// test error, reported by the value the fallback gives (1 unless changed).
#include "core/RandomSource.h"

#include <deque>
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
    int draw(int n) override
    {
        ++draws_;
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

private:
    std::deque<int> values_;
    int draws_ = 0;
};

} // namespace zandor::test
