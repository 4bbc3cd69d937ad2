/*
 * Shortens a failing input trace by replaying candidates, each in a fresh world built from the
 * same seed, and keeping any that fail with the same kind of failure. Two passes run under one
 * time budget: first every input of one kind and nesting level is dropped at once, then runs of
 * inputs of halving length are cut out. report turns the result into printable text.
 */
#include "TraceShrinker.h"

#include "MonkeyWorld.h"

#include <chrono>
#include <sstream>

namespace zandor::monkey {

std::string TraceShrinker::kind(const std::string& failure)
{
    const auto colon = failure.find(':');
    // With no colon the whole text is the kind: "hang: no input" gives "hang", "money" gives
    // "money".
    return failure.substr(0, colon == std::string::npos ? failure.size() : colon);
}

TraceShrinker::Shrunk TraceShrinker::shrink(std::uint64_t seed, std::vector<Input> trace, const std::string& failure,
                                             double seconds, const std::function<void(MonkeyWorld&)>& prepare)
{
    const auto start = std::chrono::steady_clock::now();
    auto late = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds;
    };
    const std::string wanted = kind(failure);
    Shrunk out{std::move(trace), failure, 0};
    // Replays a candidate; on the same kind of failure keeps it, cut after the
    // input that failed.
    auto tryTrace = [&](const std::vector<Input>& candidate) {
        MonkeyWorld world(seed);
        if (prepare)
            prepare(world);
        const auto r = world.replay(candidate);
        ++out.replays;
        if (r.failure.empty() || kind(r.failure) != wanted)
            return false;
        // A kept candidate is cut after the input that failed, so the trace never keeps inputs
        // past the failure and only ever gets shorter.
        out.trace.assign(candidate.begin(), candidate.begin() + static_cast<long>(r.failedAfter));
        out.failure = r.failure;
        return true;
    };
    // The untouched trace is replayed first, which trims it to where it fails and takes the
    // failure text this replay gives.
    tryTrace(out.trace);
    // First whole kinds of input at once (every pointer move, every key, ...),
    // then ever smaller runs of inputs.
    for (int k = 0; k <= static_cast<int>(Input::Kind::PayClose) && !late(); ++k)
        for (int nested = 0; nested < 2; ++nested) {
            std::vector<Input> candidate;
            for (const Input& in : out.trace)
                if (static_cast<int>(in.kind) != k || in.nested != (nested == 1))
                    candidate.push_back(in);
            // Candidates that are empty or drop nothing are not worth a replay.
            if (!candidate.empty() && candidate.size() < out.trace.size())
                tryTrace(candidate);
        }
    // The chunk size is fixed from the length at the start of each round: 10 inputs give runs of
    // 5, 2, then 1; a trace of one input skips this pass.
    for (std::size_t chunk = out.trace.size() / 2; chunk >= 1 && !late(); chunk /= 2) {
        for (std::size_t i = 0; i < out.trace.size() && !late();) {
            std::vector<Input> candidate(out.trace.begin(), out.trace.begin() + static_cast<long>(i));
            if (i + chunk < out.trace.size())
                candidate.insert(candidate.end(), out.trace.begin() + static_cast<long>(i + chunk), out.trace.end());
            // When a cut is kept, i stays put, because the inputs after the removed run now start
            // at i.
            if (candidate.empty() || !tryTrace(candidate))
                i += chunk;
        }
    }
    return out;
}

std::string TraceShrinker::report(std::uint64_t seed, const std::string& failure, const std::vector<Input>& trace)
{
    std::ostringstream out;
    out << "monkey seed " << seed << " failed after " << trace.size() << " inputs:\n  " << failure << "\n"
        << "trace (replay with: zandor-monkey --seed " << seed << " --replay <file with these lines>):\n";
    for (const Input& in : trace)
        out << in.text() << "\n";
    return out.str();
}

} // namespace zandor::monkey
