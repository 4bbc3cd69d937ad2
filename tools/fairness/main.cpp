// Every statistic of the fairness tests, with its p-value, for draws made by the
// game's own paths from the app's generator.
//   zandor-fairness [--seed S] [--draws N] [--cards M]   (N reel stops, M gamble cards; M = N unless given)
#include "DrawSamples.h"
#include "DrawStatistics.h"
#include "core/SeededRandom.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace zandor;
using namespace zandor::fairness;

int main(int argc, char** argv)
{
    std::uint64_t seed = 1;
    long draws = 10'000'000;
    long cardCount = -1;
    // Options come in flag-value pairs; an unknown flag is skipped along with its value, and a
    // flag given last without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (a == "--draws")
            draws = std::atol(argv[i + 1]);
        else if (a == "--cards")
            cardCount = std::atol(argv[i + 1]);
    }
    std::vector<Statistic> all;
    auto start = std::chrono::steady_clock::now();
    SeededRandom random(seed);
    // Reel stops come in outcomes of five, so the count is rounded down to a multiple of five:
    // --draws 12 gives 2 outcomes and 10 stops.
    const auto stops = DrawSamples::reelStops(random, draws / 5);
    const double stopSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Each reel's stops, and then all stops in draw order, are tested as draws on 1..22.
    for (int r = 1; r <= 5; ++r)
        for (const auto& s : DrawStatistics::all("reel " + std::to_string(r) + " stops", stops.byReel[r], 22))
            all.push_back(s);
    for (const auto& s : DrawStatistics::all("all stops in draw order", stops.inOrder, 22))
        all.push_back(s);
    start = std::chrono::steady_clock::now();
    // The cards continue the same generator after the stops; a negative count means as many cards
    // as --draws.
    const auto cards = DrawSamples::cards(random, cardCount < 0 ? draws : cardCount);
    const double cardSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!cards.empty())
        for (const auto& s : DrawStatistics::all("gamble cards", cards, 4))
            all.push_back(s);

    std::printf("seed %llu: %ld reel stops (%.2f s) and %zu gamble cards (%.2f s)\n",
                static_cast<unsigned long long>(seed), 5 * (draws / 5), stopSeconds, cards.size(), cardSeconds);
    int below = 0;
    for (const auto& s : all) {
        const bool low = s.p < 0.01;
        below += low;
        // Chi-squared statistics carry their degrees of freedom and z scores carry 0, which
        // chooses the format of the line.
        if (s.freedom > 0)
            std::printf("%-58s chi2 %12.2f  df %4.0f  p %.4f%s\n", s.name.c_str(), s.value, s.freedom, s.p,
                        low ? "  below 0.01" : "");
        else
            std::printf("%-58s z    %12.4f           p %.4f%s\n", s.name.c_str(), s.value, s.p, low ? "  below 0.01" : "");
    }
    // With cards drawn there are 28 statistics; for fair draws each falls below 0.01 with chance
    // 0.01, so about 0.28 of them are expected below it.
    std::printf("%d of %zu statistics below p = 0.01\n", below, all.size());
    return 0;
}
