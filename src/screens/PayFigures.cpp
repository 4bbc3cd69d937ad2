/*
 * Builds the pay-table figures by asking PayTable and FreeSpinRules about every count from
 * kFewestCount to kMostCount and keeping only the counts that pay. plates() lays out the twelve
 * read-out plates with pixel places: one per symbol, in kSymbolOrder, then a scatter plate and a
 * free-games plate. PayPlate::lines() turns a plate's figures into display text according to its
 * kind.
 */
#include "PayFigures.h"

#include "core/Translation.h"
#include "engine/rules/PayTable.h"
#include "features/rules/FreeSpinRules.h"

namespace zandor {

namespace {

// Where the plates lie on the picture (pixels): the symbol boxes are 92 wide
// with a gap of 5, starting at x 11, on rows at y 50 and 167; each box's plate
// sits under its symbol.
constexpr int kBoxLeft = 11, kBoxStep = 97, kPlateInset = 6, kPlateDrop = 58;
constexpr std::array<int, 2> kRowTop{50, 167};
constexpr int kPlateWidth = 80, kPlateHeight = 48;

// The counts tried are two to five symbols, and a count that pays nothing is left out of every
// list.
constexpr int kFewestCount = 2, kMostCount = 5;

} // namespace

std::vector<std::string> PayPlate::lines() const
{
    std::vector<std::string> out;
    for (const PayFigure& f : figures) {
        switch (kind) {
        case Kind::Line:
            // A Line figure reads as count and value, e.g. "5 - 100", and a Scatter figure adds an
            // x, e.g. "3 - 5x".
            out.push_back(std::to_string(f.count) + " - " + std::to_string(f.value));
            break;
        case Kind::Scatter:
            out.push_back(std::to_string(f.count) + " - " + std::to_string(f.value) + "x");
            break;
        case Kind::FreeGames:
            //: A line of the pay table: %1 scatter symbols award %2 free games.
            out.push_back(Translation::fill(ZT("PayTable", "%1 SCATTERS - %2 GAMES"),
                                            {std::to_string(f.count), std::to_string(f.value)}));
            break;
        }
    }
    return out;
}

std::vector<PayFigure> PayFigures::linePays(int symbol)
{
    std::vector<PayFigure> out;
    // A zero pay fails the if, so that count is skipped; a symbol that pays only from three
    // symbols up gets three figures.
    for (int n = kMostCount; n >= kFewestCount; --n)
        if (const int pay = PayTable::linePay(symbol, n))
            out.push_back({n, pay});
    return out;
}

std::vector<PayFigure> PayFigures::scatterPays()
{
    std::vector<PayFigure> out;
    for (int n = kMostCount; n >= kFewestCount; --n)
        if (const int multiple = PayTable::scatterMultiple(n))
            out.push_back({n, multiple});
    return out;
}

std::vector<PayFigure> PayFigures::freeGames()
{
    std::vector<PayFigure> out;
    // Unlike the pays, this list runs fewest first. A count is kept when award(n) is positive, but
    // the figure stored is spinsAfterTrigger(n).
    for (int n = kFewestCount; n <= kMostCount; ++n)
        if (FreeSpinRules::award(n) > 0)
            out.push_back({n, FreeSpinRules::spinsAfterTrigger(n)});
    return out;
}

std::vector<PayPlate> PayFigures::plates()
{
    std::vector<PayPlate> out;
    for (std::size_t i = 0; i < kSymbolOrder.size(); ++i) {
        // There are five boxes per row, so i 0..4 lie on the upper row and 5..9 on the lower. For
        // example, i 7 gives col 2, row 1, so left = 11 + 2*97 + 6 = 211 and top = 167 + 58 = 225.
        const int col = static_cast<int>(i % 5), row = static_cast<int>(i / 5);
        PayPlate p;
        p.kind = PayPlate::Kind::Line;
        p.symbol = kSymbolOrder[i];
        p.left = kBoxLeft + col * kBoxStep + kPlateInset;
        p.top = kRowTop[row] + kPlateDrop;
        p.width = kPlateWidth;
        p.height = kPlateHeight;
        p.figures = linePays(p.symbol);
        out.push_back(std::move(p));
    }
    // The fields are in PayPlate order: kind, symbol 0, left, top, width, height, figures. These
    // two plates have fixed places below the symbol rows.
    out.push_back({PayPlate::Kind::Scatter, 0, 92, 309, 96, 60, scatterPays()});
    out.push_back({PayPlate::Kind::FreeGames, 0, 212, 309, 179, 60, freeGames()});
    return out;
}

} // namespace zandor
