// The monkey from the command line: many random inputs on many seeds, with the
// figures of each run, and the replay of a saved trace.
//   zandor-monkey [--seed S] [--seeds K] [--inputs N] [--shrink-seconds T]
//   zandor-monkey --seed S --replay FILE [--explain]
#include "MonkeyWorld.h"
#include "TraceShrinker.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

using namespace zandor::monkey;

namespace {
// Exit code 2 marks a command-line or file error, apart from 1 for a failed check.
int usage()
{
    std::cerr << "usage: zandor-monkey [--seed S] [--seeds K] [--inputs N] [--shrink-seconds T]\n"
                 "       zandor-monkey --seed S --replay FILE\n";
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    std::uint64_t seed = 1;
    long seeds = 1, inputs = 1'000'000;
    double shrinkSeconds = 120;
    std::string replayFile;
    bool explain = false;
    // Only --explain stands alone; every other option takes the next argument as its value, so a
    // value-taking option given last is a usage error.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--explain") {
            explain = true;
            continue;
        }
        if (i + 1 >= argc)
            return usage();
        const char* v = argv[++i];
        // strtoull, atol and atof give 0 for text that is not a number, with no error reported.
        if (a == "--seed")
            seed = std::strtoull(v, nullptr, 10);
        else if (a == "--seeds")
            seeds = std::atol(v);
        else if (a == "--inputs")
            inputs = std::atol(v);
        else if (a == "--shrink-seconds")
            shrinkSeconds = std::atof(v);
        else if (a == "--replay")
            replayFile = v;
        else
            return usage();
    }

    // Replay mode ignores --seeds, --inputs and --shrink-seconds.
    if (!replayFile.empty()) {
        std::ifstream in(replayFile);
        if (!in) {
            std::cerr << "cannot read " << replayFile << "\n";
            return 2;
        }
        std::vector<Input> trace;
        // Lines for which Input::parse gives nothing are skipped without a message.
        for (std::string line; std::getline(in, line);)
            if (auto input = Input::parse(line))
                trace.push_back(*input);
        MonkeyWorld world(seed);
        // With --explain, each line the replay reports is printed as it comes; without it no
        // callback is passed.
        const auto r = world.replay(trace, explain ? std::function<void(const std::string&)>(
                                                         [](const std::string& line) { std::cout << line << "\n"; })
                                                   : nullptr);
        std::cout << "replayed " << r.failedAfter << " of " << trace.size() << " inputs on seed " << seed << ": "
                  << (r.failure.empty() ? "every check held" : r.failure) << "\n";
        // 0 when every check held, 1 when one failed.
        return r.failure.empty() ? 0 : 1;
    }

    long failures = 0, total = 0;
    double allSeconds = 0;
    // Seeds run consecutively from --seed: --seed 7 --seeds 3 runs 7, 8 and 9.
    for (long k = 0; k < seeds; ++k) {
        const std::uint64_t s = seed + static_cast<std::uint64_t>(k);
        const auto start = std::chrono::steady_clock::now();
        MonkeyWorld world(s);
        const auto r = world.run(inputs);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allSeconds += seconds;
        // failedAfter is the number of inputs played, whether the run failed or not, so total
        // counts all inputs.
        total += static_cast<long>(r.failedAfter);
        const auto& f = r.figures;
        // gameMs divided by 3.6e6 turns milliseconds into hours: 7,200,000 ms prints as 2.0 h.
        std::printf("seed %llu: %zu inputs, %.1f s, %.1f h of game time; %ld paid spins, %ld free spins, %ld gambles "
                    "(%ld lost), %ld jackpots, %ld coin steps, %ld notes, %ld slot changes, %ld deletes; deepest nesting %d: %s\n",
                    static_cast<unsigned long long>(s), r.failedAfter, seconds, r.gameMs / 3.6e6, f.paidSpins,
                    f.freeSpins, f.gambles, f.gamblesLost, f.jackpots, f.coinsSteps, f.notes, f.slotChanges,
                    f.deletes, r.deepestNesting, r.failure.empty() ? "ok" : "FAILED");
        // Flushing here shows each seed's line before a shrink that may take up to shrinkSeconds.
        std::fflush(stdout);
        if (r.failure.empty())
            continue;
        ++failures;
        // No prepare is passed, so each shrink replay starts from MonkeyWorld(s) as this run did.
        const auto shrunk = TraceShrinker::shrink(s, r.trace, r.failure, shrinkSeconds);
        // One file per seed; a later failing run on the same seed overwrites it.
        const std::string file = "monkey-" + std::to_string(s) + ".trace";
        std::ofstream(file) << [&] {
            std::string lines;
            for (const Input& in : shrunk.trace)
                lines += in.text() + "\n";
            return lines;
        }();
        std::cout << TraceShrinker::report(s, shrunk.failure, shrunk.trace) << "(saved in " << file << ", "
                  << shrunk.replays << " replays to shrink " << r.failedAfter << " inputs)\n";
    }
    std::printf("%ld seeds, %ld inputs, %.1f s, %ld failed\n", seeds, total, allSeconds, failures);
    // Exit 1 when any seed failed.
    return failures ? 1 : 0;
}
