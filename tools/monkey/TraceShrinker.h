#pragma once
// Makes a failing trace short: drops inputs, in ever smaller runs, as long as the
// shorter trace still fails the same way when replayed on the same seed.
#include "MonkeyInput.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zandor::monkey {

class MonkeyWorld;

class TraceShrinker {
public:
    // The kind of a failure: its text up to the first colon ("money",
    // "state", "hang", ...).
    static std::string kind(const std::string& failure);

    struct Shrunk {
        std::vector<Input> trace;
        std::string failure; // the failure the shrunk trace gives
        int replays = 0;
    };
    // Shrinks trace (which fails with `failure` on `seed`) for at most `seconds`.
    // `prepare` sets up each world the trace is replayed in as the failing one was.
    static Shrunk shrink(std::uint64_t seed, std::vector<Input> trace, const std::string& failure, double seconds,
                         const std::function<void(MonkeyWorld&)>& prepare = {});

    // What a failure prints: the seed, the failure, the trace that replays it and
    // how to replay it.
    static std::string report(std::uint64_t seed, const std::string& failure, const std::vector<Input>& trace);
};

} // namespace zandor::monkey
