#pragma once
// The figures of the pay table, made from the game's own tables so that what
// the player reads can never disagree with what the game pays: each line
// symbol's pay for every count that pays (per coin bet on the line), the
// scatter pays as multiples of the total bet, and the free games a trigger
// brings. The pay-table window writes them into the read-out plates of its
// picture, and the help page is made from the same figures.
#include <array>
#include <string>
#include <vector>

namespace zandor {

// One figure: count symbols (or scatters) pay value.
struct PayFigure {
    int count = 0;
    int value = 0;
    bool operator==(const PayFigure&) const = default;
};

// A read-out plate of the pay-table picture and the figures it shows.
struct PayPlate {
    enum class Kind { Line, Scatter, FreeGames };
    Kind kind = Kind::Line;
    int symbol = 0; // line symbol 1..10 of a Line plate
    int left = 0, top = 0, width = 0, height = 0; // pixels of the picture
    std::vector<PayFigure> figures;
    // The figures as the plate shows them, one line each.
    std::vector<std::string> lines() const;
};

class PayFigures {
public:
    // The line symbols in the order the picture shows them, best first: five
    // boxes on the upper row, five on the lower.
    static constexpr std::array<int, 10> kSymbolOrder{8, 4, 10, 7, 2, 9, 5, 3, 6, 1};

    // What count symbol pays per coin bet on the line, for every count that
    // pays, five first.
    static std::vector<PayFigure> linePays(int symbol);
    // Multiples of the total bet paid for scatters and wilds, five first.
    static std::vector<PayFigure> scatterPays();
    // Free games that follow a first trigger by count scatters and wilds,
    // fewest first.
    static std::vector<PayFigure> freeGames();

    // The twelve plates of the picture: the ten symbols in the picture's order,
    // then the scatter pays and the free games.
    static std::vector<PayPlate> plates();
};

} // namespace zandor
