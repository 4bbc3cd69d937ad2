#pragma once
#include "RandomSource.h"

#include <cstdint>
#include <random>

namespace zandor {

// A 64-bit Mersenne Twister seeded once (from the system's entropy source unless
// a seed is given) and never re-seeded.
class SeededRandom : public RandomSource {
public:
    SeededRandom();
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    int draw(int n) override;

private:
    std::mt19937_64 engine_;
};

} // namespace zandor
