#pragma once
// Message boxes answered by the monkey: every box is closed at once, and a
// question gets a yes or a no drawn from a generator of its own, so that a run
// gives the same answers whenever it is replayed.
#include "core/Dialogs.h"

#include <cstdint>
#include <random>
#include <string>

namespace zandor::monkey {

class MonkeyDialogs : public Dialogs {
public:
    explicit MonkeyDialogs(std::uint64_t seed) : engine_(seed) {}
    void message(const std::string& text, const std::string&, MessageIcon) override
    {
        ++messages;
        lastMessage = text;
    }
    bool askYesNo(const std::string&, const std::string&) override
    {
        ++questions;
        lastAnswer = std::bernoulli_distribution(0.5)(engine_);
        yeses += lastAnswer;
        return lastAnswer;
    }
    long messages = 0, questions = 0, yeses = 0;
    bool lastAnswer = false;
    std::string lastMessage;

private:
    std::mt19937_64 engine_;
};

} // namespace zandor::monkey
