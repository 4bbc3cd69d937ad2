#pragma once
#include <cstdint>

namespace zandor {

// Symbol1..Symbol10 are the line symbols (values 1..10).
enum Symbol : std::uint8_t {
    Symbol1 = 1, Symbol2, Symbol3, Symbol4, Symbol5, Symbol6, Symbol7, Symbol8, Symbol9, Symbol10,
    Wild, Scatter, Bell,
};

constexpr bool isLineSymbol(int s) { return s >= Symbol1 && s <= Symbol10; }

// A strip position: the symbol shown, and for a free-strip position that replaces
// a bell, the fact that it stands where the bell stands on the normal strip.
struct StripCell {
    Symbol symbol;
    bool bellPlace = false;
};

} // namespace zandor
