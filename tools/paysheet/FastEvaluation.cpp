#include "FastEvaluation.h"

#include "engine/rules/LineEvaluation.h"
#include "engine/rules/Paylines.h"
#include "engine/rules/PayTable.h"
#include "engine/rules/Symbol.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zandor::paysheet {

namespace {
// What a line pays once reels 1 and 2 show its symbol (or a wild on reel 2), by
// symbol and by which of reels 3, 4 and 5 show it too (bit 0 reel 3, bit 1 reel 4,
// bit 2 reel 5).
struct PayAfterTwo {
    std::uint8_t count = 0;
    std::int16_t pay = 0;
};
using PayAfterTwoTable = std::array<std::array<PayAfterTwo, 8>, 11>;

constexpr int codeOfReels(unsigned reels) // bit r - 1 for reel r
{
    int code = 0;
    for (int r = 1; r <= 5; ++r)
        if (reels & (1u << (r - 1)))
            code += Paylines::reelCode(r);
    return code;
}

constexpr PayAfterTwoTable kPayAfterTwo = [] {
    PayAfterTwoTable table{};
    for (int x = Symbol1; x <= Symbol10; ++x)
        for (unsigned m = 0; m < 8; ++m) {
            const LineEvaluation::LineWin w = LineEvaluation::lineWin(x, codeOfReels(0b11u | (m << 2)));
            if (w.count > 0)
                table[x][m] = {static_cast<std::uint8_t>(w.count),
                               static_cast<std::int16_t>(PayTable::linePay(x, w.count))};
        }
    return table;
}();

// The fast evaluation looks only at lines where reels 1 and 2 agree: no set of
// reels with reel 1 but without reel 2 may pay.
constexpr bool onlyWithReelTwo()
{
    for (int x = Symbol1; x <= Symbol10; ++x)
        for (unsigned m = 0; m < 8; ++m)
            if (LineEvaluation::lineWin(x, codeOfReels(0b1u | (m << 2))).count > 0)
                return false;
    return true;
}
static_assert(onlyWithReelTwo(), "a line code without reel 2 pays");

// Bit L set when reels 1 and 2 have a line symbol in common on payline L.
std::uint32_t linesMatchingTwo(const OutcomeRecorder::ReelRecord& a, const OutcomeRecorder::ReelRecord& b)
{
#if defined(__SSE2__)
    const auto* pa = reinterpret_cast<const __m128i*>(a.lineSymbols.data());
    const auto* pb = reinterpret_cast<const __m128i*>(b.lineSymbols.data());
    const __m128i zero = _mm_setzero_si128();
    const __m128i none0 = _mm_cmpeq_epi16(_mm_and_si128(_mm_load_si128(pa), _mm_load_si128(pb)), zero);
    const __m128i none1 = _mm_cmpeq_epi16(_mm_and_si128(_mm_load_si128(pa + 1), _mm_load_si128(pb + 1)), zero);
    const __m128i none2 = _mm_cmpeq_epi16(_mm_and_si128(_mm_load_si128(pa + 2), _mm_load_si128(pb + 2)), zero);
    const __m128i none3 = _mm_cmpeq_epi16(_mm_and_si128(_mm_load_si128(pa + 3), _mm_load_si128(pb + 3)), zero);
    const auto low = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(none0, none1)));
    const auto high = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(none2, none3)));
    return ~(low | (high << 16));
#else
    std::uint32_t lines = 0;
    for (int l = 0; l < 32; ++l)
        if (a.lineSymbols[l] & b.lineSymbols[l])
            lines |= 1u << l;
    return lines;
#endif
}
} // namespace

void FastEvaluation::evaluate(const std::array<const OutcomeRecorder::ReelRecord*, 6>& reels, OutcomeWins& wins)
{
    const auto& r1 = reels[1]->lineSymbols;
    const auto& r3 = reels[3]->lineSymbols;
    const auto& r4 = reels[4]->lineSymbols;
    const auto& r5 = reels[5]->lineSymbols;
    std::uint32_t paying = 0;
    // Reel 1 shows one symbol per line, so a common symbol of reels 1 and 2 is it.
    for (std::uint32_t lines = linesMatchingTwo(*reels[1], *reels[2]); lines != 0; lines &= lines - 1) {
        const int l = std::countr_zero(lines);
        const unsigned x = r1[l];
        const unsigned more = ((r3[l] & x) ? 1u : 0u) | ((r4[l] & x) ? 2u : 0u) | ((r5[l] & x) ? 4u : 0u);
        const int symbol = std::countr_zero(x);
        const PayAfterTwo p = kPayAfterTwo[symbol][more];
        // Written whether the line pays or not: no branch to mispredict.
        paying |= static_cast<std::uint32_t>(p.count != 0) << l;
        wins.symbol[l] = static_cast<std::uint8_t>(symbol);
        wins.count[l] = p.count;
        wins.pay[l] = p.pay;
    }
    wins.payingLines = paying;
    wins.scatterCount = static_cast<std::int16_t>(reels[1]->scatters + reels[2]->scatters + reels[3]->scatters +
                                                  reels[4]->scatters + reels[5]->scatters);
}

} // namespace zandor::paysheet
