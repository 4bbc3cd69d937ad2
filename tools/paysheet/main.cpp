// zandor-paysheet: the game's pay sheet. Without options it prints the exact
// figures of every line setting and payout setting; with --simulate N it plays N
// paid spins through the whole game model and prints them beside the exact ones.
#include "FeatureSimulation.h"
#include "GameSimulation.h"
#include "PaySheet.h"
#include "SheetPrinter.h"
#include "SheetSettings.h"
#include "Version.h"
#include "core/SeededRandom.h"
#include "engine/SpinRequest.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

using namespace zandor::paysheet;

// Prints to the given stream: stdout for --help, stderr after an unknown option.
void usage(std::FILE* out)
{
    std::fprintf(out,
                 "usage: zandor-paysheet [--bet C] [--threads T]\n"
                 "       zandor-paysheet --help | --version\n"
                 "       zandor-paysheet --simulate N [--lines L] [--machinepay M] [--bet C] [--seed S]\n"
                 "                       [--features F] [--gap MS]\n"
                 "  (no --simulate)  exact pay sheet of every line setting (1, 5, 10, 15, 25) and payout\n"
                 "                   setting (machinepay 5, 3, 2); win sizes at C coins per line (default 1)\n"
                 "  --simulate N     play N paid spins through the game model at L lines (default 25),\n"
                 "                   machinepay M (default 5) and C coins per line (default 1), and print\n"
                 "                   the figures with 99 %% confidence intervals beside the exact ones;\n"
                 "                   F features (default 20000) after each of 3, 4, 5 scatters check the\n"
                 "                   free-spin chain; MS ms of game time pass between spins (default 100)\n");
}

// Parses the whole text as a base-10 integer. Trailing characters ("12x"), a missing value (option
// given last) or a value outside [low, high] throw invalid_argument, and main() turns that into
// exit status 2.
long long number(const char* option, const char* text, long long low, long long high)
{
    char* end = nullptr;
    const long long v = text ? std::strtoll(text, &end, 10) : 0;
    if (!text || *end != '\0' || v < low || v > high)
        throw std::invalid_argument(std::string(option) + " needs a whole number from " + std::to_string(low) +
                                    " to " + std::to_string(high));
    return v;
}

// Checks a parsed value against a settings list. The error names every allowed value, e.g.
// "--lines must be one of 1, 5, 10, 15, 25".
template <std::size_t N>
int oneOf(const char* option, long long v, const std::array<int, N>& allowed)
{
    if (std::find(allowed.begin(), allowed.end(), v) == allowed.end()) {
        std::string list;
        for (int a : allowed)
            list += (list.empty() ? "" : ", ") + std::to_string(a);
        throw std::invalid_argument(std::string(option) + " must be one of " + list);
    }
    return static_cast<int>(v);
}

// Parses the options, then always computes the exact sheet, also when simulating, because the
// simulation printout compares against it. Returns 0 on success and 2 on an unknown option.
int run(int argc, char** argv)
{
    GameSimulation::Options sim;
    bool simulate = false;
    // The thread count is used only by the exact computation.
    int threads = 2;
    long long features = 20000;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // value is null when the option is the last argument, and number() then throws.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        // --help and --version act when they are reached. An invalid option before them throws
        // first.
        if (a == "--help" || a == "-h") {
            usage(stdout);
            return 0;
        }
        if (a == "--version" || a == "-v") {
            std::printf("zandor-paysheet %s\n", zandor::kVersion);
            return 0;
        }
        if (a == "--simulate") {
            simulate = true;
            sim.spins = number("--simulate", value, 1, 1000000000000LL);
        } else if (a == "--lines") {
            sim.lines = oneOf("--lines", number("--lines", value, 1, 25), SheetSettings::kLines);
        } else if (a == "--machinepay") {
            sim.machinepay = oneOf("--machinepay", number("--machinepay", value, 1, 5), SheetSettings::kMachinePays);
        } else if (a == "--bet") {
            sim.bet = oneOf("--bet", number("--bet", value, 1, 20), SheetSettings::kBets);
        } else if (a == "--seed") {
            sim.seed = static_cast<std::uint64_t>(number("--seed", value, 0, 9223372036854775807LL));
        } else if (a == "--features") {
            features = number("--features", value, 0, 100000000);
        } else if (a == "--gap") {
            sim.gapMs = static_cast<int>(number("--gap", value, 0, 60000));
        } else if (a == "--threads") {
            threads = static_cast<int>(number("--threads", value, 1, 64));
        } else {
            std::fprintf(stderr, "zandor-paysheet: unknown option %s\n", a.c_str());
            usage(stderr);
            return 2;
        }
        // Every option other than --help and --version takes a value, so its value argument is
        // skipped here.
        ++i;
    }

    // The timing covers only the exact computation, which exact() prints as its run time.
    const auto start = std::chrono::steady_clock::now();
    // The bet is passed on, and the exact printout reports win bands at C coins per line.
    const PaySheet sheet = PaySheet::exact(threads, sim.bet);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    SheetPrinter printer(stdout);
    if (!simulate) {
        printer.exact(sheet, seconds, threads);
        return 0;
    }

    const GameSimulation::Result result = GameSimulation::run(sim);
    std::array<Estimate, 6> checks{};
    // The feature checks use their own generator, seeded from --seed plus one, so a whole run can
    // be repeated from a single seed.
    zandor::SeededRandom random(sim.seed + 1);
    FeatureSimulation feature(random, sim.lines, sim.machinepay);
    // Entries 3 to 5 each collect `features` plays. With --features 0 they stay empty, and
    // simulation() then prints no line for them.
    for (int k = 3; k <= 5; ++k)
        for (long long f = 0; f < features; ++f)
            checks[k].add(static_cast<double>(feature.play(k)));
    printer.simulation(result, sheet.at(sim.lines, sim.machinepay), checks);
    return 0;
}

} // namespace

// Any std::exception escaping run(), such as a bad option value, is printed and exits with status
// 2, like an unknown option.
int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zandor-paysheet: %s\n", e.what());
        return 2;
    }
}
