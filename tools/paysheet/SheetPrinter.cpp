/*
 * Writes the pay sheet as plain text to the stream given at construction. exact() prints a header
 * and a reading guide, then one block per line setting through settingBlock(), which sets the
 * three payout settings side by side in 22-character columns; row() fills one such line from a
 * per-setting accessor. simulation() sets one setting's simulated estimates beside its exact
 * figures through compare(), which also counts how many estimate intervals cover the exact value.
 * simulation() resets those counters before its first comparison, so its closing tally counts only
 * that call.
 */
#include "SheetPrinter.h"

#include "features/rules/FreeSpinRules.h"
#include "features/rules/JackpotRules.h"
#include "SheetSettings.h"
#include "WinBands.h"

#include <cmath>
#include <string>

namespace zandor::paysheet {

namespace {
// Indexed by tier: 0 minor, 1 major, 2 grand, the same order as JackpotRules::kSeed and the
// jackpotTier entries. settingBlock walks it from 2 down to 0, so grand prints first.
constexpr const char* kTierNames[3] = {"minor", "major", "grand"};

// Rounds 1/p to the nearest whole number, so p = 0.0004 prints "1 in 2500". A chance of zero or
// below prints "never", which also keeps 1/p from dividing by zero.
std::string oneIn(double p) { return p > 0 ? "1 in " + std::to_string(static_cast<long long>(std::llround(1.0 / p))) : "never"; }
} // namespace

// The outcome count is printed once, taken from the first setting.
void SheetPrinter::exact(const PaySheet& sheet, double seconds, int threads)
{
    // front() on an empty settings list is undefined behaviour, so the sheet must hold at least
    // one setting.
    const auto& first = sheet.settings.front();
    std::fprintf(out_, "Zandor Slots pay sheet: exact figures\n");
    std::fprintf(out_,
                 "Every one of the %llu stop combinations of the normal strips and of the free strips, each with\n"
                 "both sides of the reel-3 coin, evaluated by the engine's outcome records and line evaluation;\n"
                 "big outcomes as the game's payout control judges them. Worked out in %.3f s on %d thread%s.\n",
                 static_cast<unsigned long long>(first.outcomes), seconds, threads, threads == 1 ? "" : "s");
    std::fprintf(out_,
                 "\nHow to read it. A paid spin is settled on outcome o with chance P(o) a(o) / K: a = 1 for a small\n"
                 "outcome, 1/machinepay for a big one (pays more than twice the total bet, or 3+ scatters and wilds),\n"
                 "K = 1 - P(big) (1 - 1/machinepay). Returns are shares of the total bet. Line, scatter and\n"
                 "free-spin pays grow with the bet per line, so their return is the same at every bet; the jackpots\n"
                 "pay from pools that do not grow with the bet.\n"
                 "Free-spin feature (a Markov chain over the multiplier and the spins left, checked by simulation):\n"
                 "free strips on reels 1-3, bells not counted; a multiplier (x2 11/25, x3 9/25, x5 4/25, x10 1/25)\n"
                 "is drawn when a wild shows on reel 2 or 3, or on reel 4 with 2+ scatters and wilds or a played\n"
                 "line paying for 4+ symbols, and it stays for later free spins; the payout control judges the\n"
                 "multiplied win and a thrown-away free spin is drawn again at multiplier 1; 3, 4, 5 scatters and\n"
                 "wilds give 10, 15, 20 free spins, and 11, 16, 21 more during the feature. The triggering spin's\n"
                 "own win counts once, in the base game return.\n"
                 "Mystery jackpot: bells on reels 1, 2 and 3 of a paid spin with the reel-3 coin on 1; the ball\n"
                 "picks minor 12/16, major 3/16, grand 1/16; pools at their seeds (%lld, %lld, %lld coins).\n",
                 JackpotRules::kSeed[0], JackpotRules::kSeed[1], JackpotRules::kSeed[2]);
    // One block per line setting, in kLines order: 1, 5, 10, 15, 25.
    for (int lines : SheetSettings::kLines)
        settingBlock(sheet, lines);
    // The pool growth is printed apart because none of the returns in the blocks includes it.
    std::fprintf(out_,
                 "\nNot counted above: every paid spin that starts no feature also adds %lld coins to the pools\n"
                 "(whatever the bet); a player who plays long enough to win the pools back wins that too.\n",
                 JackpotRules::growthPerSpin());
}

// Prints the label left-aligned in 44 characters, then one cell per payout setting. The value is a
// plain function pointer, so callers pass captureless lambdas. The format must take exactly one
// double. snprintf cuts off any cell longer than 63 characters instead of overrunning the buffer.
void SheetPrinter::row(const char* label, const std::array<const SettingSheet*, 3>& s,
                       double (*value)(const SettingSheet&), const char* format)
{
    std::fprintf(out_, "  %-44s", label);
    for (const SettingSheet* x : s) {
        char cell[64];
        std::snprintf(cell, sizeof cell, format, value(*x));
        std::fprintf(out_, " %22s", cell);
    }
    std::fprintf(out_, "\n");
}

void SheetPrinter::settingBlock(const PaySheet& sheet, int lines)
{
    // Pointers into the sheet, in kMachinePays order (5, 3, 2). This is the column order of every
    // row below.
    std::array<const SettingSheet*, 3> s{};
    for (int i = 0; i < 3; ++i)
        s[i] = &sheet.at(lines, SheetSettings::kMachinePays[i]);
    // Figures printed only once per block are read from the first column. These are the
    // big-outcome count, the tier shares in the labels and the band bet.
    const SettingSheet& a = *s[0];

    // At one coin per line the total bet equals the line count, so lines fills both numbers.
    std::fprintf(out_, "\n=== %d line%s (total bet %d coin%s at 1 coin per line) ===\n", lines, lines == 1 ? "" : "s",
                 lines, lines == 1 ? "" : "s");
    std::fprintf(out_, "  Big outcomes before the payout control: %llu of %llu = %.4f %%\n",
                 static_cast<unsigned long long>(a.bigOutcomes), static_cast<unsigned long long>(a.outcomes),
                 100.0 * a.bigShare);
    // The machinepay row is built by hand because its cells are strings, not doubles that row()
    // could format.
    std::fprintf(out_, "  %-44s", "machinepay");
    for (const SettingSheet* x : s)
        std::fprintf(out_, " %22s", (std::to_string(x->machinepay) + " " + std::string(SheetSettings::payoutName(x->machinepay))).c_str());
    std::fprintf(out_, "\n");
    row("Draw kept by the payout control", s, [](const SettingSheet& x) { return 100 * x.keptChance; }, "%.3f %%");
    row("Hit frequency", s, [](const SettingSheet& x) { return 100 * x.hitFrequency; }, "%.3f %%");
    row("Base game return (lines + scatters)", s, [](const SettingSheet& x) { return 100 * x.baseReturn; }, "%.3f %%");
    row("3 scatters and wilds", s, [](const SettingSheet& x) { return 100 * x.scatterChance[3]; }, "%.4f %%");
    row("4 scatters and wilds", s, [](const SettingSheet& x) { return 100 * x.scatterChance[4]; }, "%.4f %%");
    row("5 scatters and wilds", s, [](const SettingSheet& x) { return 100 * x.scatterChance[5]; }, "%.5f %%");
    // featureWin is divided by the line count to turn coins per coin per line into multiples of
    // the total bet. For example, 250 at 25 lines prints 10.000.
    for (int k = 3; k <= 5; ++k) {
        char label[80];
        std::snprintf(label, sizeof label, "Feature after %d: win x total bet", k);
        std::fprintf(out_, "  %-44s", label);
        for (const SettingSheet* x : s) {
            char cell[64];
            std::snprintf(cell, sizeof cell, "%.3f", x->featureWin[k] / x->lines);
            std::fprintf(out_, " %22s", cell);
        }
        std::fprintf(out_, "\n");
        std::snprintf(label, sizeof label, "Feature after %d: free spins played", k);
        std::fprintf(out_, "  %-44s", label);
        for (const SettingSheet* x : s) {
            char cell[64];
            std::snprintf(cell, sizeof cell, "%.3f", x->featureSpins[k]);
            std::fprintf(out_, " %22s", cell);
        }
        std::fprintf(out_, "\n");
    }
    // A feature end chance below 1 by more than 1e-9 is flagged under the table, one line per
    // payout setting.
    for (const SettingSheet* x : s)
        if (x->featureEndChance < 1 - 1e-9)
            std::fprintf(out_, "  WARNING: at machinepay %d a feature ends only with chance %.12f\n", x->machinepay,
                         x->featureEndChance);
    row("Free-spin feature return", s, [](const SettingSheet& x) { return 100 * x.featureReturn; }, "%.3f %%");
    row("Return without jackpots (any bet)", s,
        [](const SettingSheet& x) { return 100 * (x.baseReturn + x.featureReturn); }, "%.3f %%");
    row("Mystery jackpot per paid spin", s, [](const SettingSheet& x) { return 100 * x.jackpotChance; }, "%.4f %%");
    // The cells are strings from oneIn(), so this line is printed by hand rather than through
    // row().
    std::fprintf(out_, "  %-44s", "  that is");
    for (const SettingSheet* x : s)
        std::fprintf(out_, " %22s", oneIn(x->jackpotChance).c_str());
    std::fprintf(out_, "\n");
    // Each cell is the jackpot chance times the tier's share. For example, a 0.1 % jackpot chance
    // with grand's 1/16 share prints 0.00625 %.
    for (int t = 2; t >= 0; --t) {
        char label[80];
        std::snprintf(label, sizeof label, "  %s (%g %% of jackpots)", kTierNames[t], 100 * a.jackpotTier[t]);
        std::fprintf(out_, "  %-44s", label);
        for (const SettingSheet* x : s) {
            char cell[64];
            std::snprintf(cell, sizeof cell, "%.5f %%", 100 * x->jackpotChance * x->jackpotTier[t]);
            std::fprintf(out_, " %22s", cell);
        }
        std::fprintf(out_, "\n");
    }
    // Average coins awarded per paid spin with every pool at its seed.
    row("Jackpot award per paid spin (coins, seeds)", s, [](const SettingSheet& x) { return x.jackpotCoins; }, "%.2f");

    std::fprintf(out_, "  Total return by bet per line (jackpot part in brackets):\n");
    // One line per bet in kBets. Each cell holds the total return and, in brackets, its jackpot
    // part, both as percentages of the total bet.
    for (int bet : SheetSettings::kBets) {
        // At one coin the word is padded with a space, so singular and plural lines have the same
        // width.
        std::fprintf(out_, "    %2d coin%s = total bet %-4d %20s", bet, bet == 1 ? " " : "s", bet * lines, "");
        for (const SettingSheet* x : s) {
            char cell[64];
            std::snprintf(cell, sizeof cell, "%.1f %% (%.1f)", 100 * x->totalReturn(bet), 100 * x->jackpotReturn(bet));
            std::fprintf(out_, " %22s", cell);
        }
        std::fprintf(out_, "\n");
    }

    // Band chances are for the bet recorded in the first setting's bandBet.
    std::fprintf(out_, "  Win sizes of paid spins at %d coin%s per line (bands of the win-sound table):\n", a.bandBet,
                 a.bandBet == 1 ? "" : "s");
    const auto& bands = WinBands::bands();
    // bandChance is indexed like WinBands::bands(). A band's sound number is added to its label
    // when it is nonzero.
    for (std::size_t b = 0; b < bands.size(); ++b) {
        char label[80];
        std::snprintf(label, sizeof label, "  %s coins%s", WinBands::label(bands[b]).c_str(),
                      bands[b].sound ? (" (sound " + std::to_string(bands[b].sound) + ")").c_str() : "");
        std::fprintf(out_, "  %-44s", label);
        for (const SettingSheet* x : s) {
            char cell[64];
            std::snprintf(cell, sizeof cell, "%.4f %%", 100 * x->bandChance[b]);
            std::fprintf(out_, " %22s", cell);
        }
        std::fprintf(out_, "\n");
    }
}

void SheetPrinter::compare(const char* label, double exact, const Estimate& sim, double scale, const char* unit)
{
    const bool agrees = sim.covers(exact / scale);
    ++compared_;
    agreeing_ += agrees ? 1 : 0;
    char interval[64];
    std::snprintf(interval, sizeof interval, "%.5f .. %.5f", scale * sim.low(), scale * sim.high());
    std::fprintf(out_, "  %-40s %12.5f %12.5f  %-28s %-2s %s\n", label, exact, scale * sim.mean(), interval, unit,
                 agrees ? "yes" : "NO");
}

void SheetPrinter::simulation(const GameSimulation::Result& sim, const SettingSheet& exact,
                              const std::array<Estimate, 6>& featureChecks)
{
    const auto& o = sim.options;
    // Both counters are reset here, so the closing "x of y" line counts only this call's
    // comparisons.
    agreeing_ = compared_ = 0;
    std::fprintf(out_, "Zandor Slots pay sheet: simulation\n");
    // The spins-per-second figure prints 0 when the measured time is zero, instead of dividing by
    // zero.
    std::fprintf(out_,
                 "%lld paid spins through the whole game model (bet pictures pressed, reels animated on a virtual\n"
                 "clock, %d ms of game time between spins), %d line%s, %d coin%s per line, machinepay %d (%s), seed %llu.\n"
                 "%lld outcomes drawn; %.2f s, %.0f paid spins per second.\n",
                 static_cast<long long>(o.spins), o.gapMs, o.lines, o.lines == 1 ? "" : "s", o.bet,
                 o.bet == 1 ? "" : "s", o.machinepay, std::string(SheetSettings::payoutName(o.machinepay)).c_str(),
                 static_cast<unsigned long long>(o.seed), static_cast<long long>(sim.draws), sim.seconds,
                 sim.seconds > 0 ? static_cast<double>(o.spins) / sim.seconds : 0.0);
    std::fprintf(out_, "\n  %-40s %12s %12s  %-28s %-2s %s\n", "figure", "exact", "simulated", "99 % interval", "",
                 "agrees");
    // The big-outcome estimate is brought to the exact figure's percent scale through
    // sim.bigShareScale(), not by a plain 100.
    compare("Big outcomes before the control", 100 * exact.bigShare, sim.rejected, 100 * sim.bigShareScale(), "%");
    compare("Hit frequency", 100 * exact.hitFrequency, sim.hit, 100, "%");
    compare("Base game return (lines + scatters)", 100 * exact.baseReturn, sim.baseReturn, 100, "%");
    for (int k = 3; k <= 5; ++k) {
        char label[64];
        std::snprintf(label, sizeof label, "%d scatters and wilds", k);
        compare(label, 100 * exact.scatterChance[k], sim.scatters[k], 100, "%");
    }
    const auto& bands = WinBands::bands();
    for (std::size_t b = 0; b < bands.size(); ++b) {
        const std::string label = "Win " + WinBands::label(bands[b]) + " coins";
        compare(label.c_str(), 100 * exact.bandChance[b], sim.bands[b], 100, "%");
    }
    std::fprintf(out_, "\n  Free spins won by the paid spins above (%lld features, %lld free spins, played and collected\n"
                       "  by the game):\n",
                 static_cast<long long>(sim.features), static_cast<long long>(sim.freeSpins));
    compare("Free-spin feature return", 100 * exact.featureReturn, sim.featureReturn, 100, "%");
    for (int k = 3; k <= 5; ++k) {
        // Features started fewer than twice print no line and add nothing to the tally.
        if (sim.featureWin[k].count() < 2)
            continue;
        char label[64];
        std::snprintf(label, sizeof label, "Feature after %d (x total bet, %lld)", k,
                      static_cast<long long>(sim.featureWin[k].count()));
        // With scale 1 / lines, coverage is tested on exact.featureWin[k] itself, in coins per
        // coin bet per line, while the printed values are in multiples of the total bet.
        compare(label, exact.featureWin[k] / o.lines, sim.featureWin[k], 1.0 / o.lines, "");
    }
    std::fprintf(out_, "\n  Features started by paid spins made to show 3, 4 and 5 scatters and wilds, played by the game:\n");
    for (int k = 3; k <= 5; ++k) {
        if (featureChecks[k].count() < 2)
            continue;
        char label[64];
        std::snprintf(label, sizeof label, "Feature after %d (x total bet, %lld)", k,
                      static_cast<long long>(featureChecks[k].count()));
        // Same units as the line above, but for the separate feature runs passed in as
        // featureChecks (entries 3 to 5).
        compare(label, exact.featureWin[k] / o.lines, featureChecks[k], 1.0 / o.lines, "");
    }
    std::fprintf(out_, "\n  Mystery jackpots won by the paid spins above, decided by the ball and paid from pools at their\n"
                       "  seeds:\n");
    compare("Mystery jackpot per paid spin", 100 * exact.jackpotChance, sim.jackpot, 100, "%");
    for (int t = 0; t < 3; ++t) {
        char label[64];
        std::snprintf(label, sizeof label, "  %s, of jackpots", kTierNames[t]);
        // Tier shares are compared in index order: minor, major, grand.
        compare(label, 100 * exact.jackpotTier[t], sim.jackpotTier[t], 100, "%");
    }
    std::fprintf(out_, "\n");
    // The exact total return is taken at the simulated bet, because the jackpot part depends on
    // the bet.
    compare("Total return", 100 * exact.totalReturn(o.bet), sim.totalReturn, 100, "%");
    // Reports how many of all comparisons above fell within their interval.
    std::fprintf(out_, "\n  %d of %d figures within their 99 %% interval.\n", agreeing_, compared_);
}

} // namespace zandor::paysheet
