#pragma once
// A chance source that leans towards 1: one draw in `every` gives 1, the others
// come from a fair generator. The statistical tests must reject it.
#include "core/RandomSource.h"
#include "core/SeededRandom.h"

#include <cstdint>

namespace zandor::test {

class LeaningRandom : public RandomSource {
public:
    LeaningRandom(int every, std::uint64_t seed) : every_(every), fair_(seed) {}
    int draw(int n) override { return ++count_ % every_ == 0 ? 1 : fair_.draw(n); }

private:
    int every_;
    long count_ = 0;
    SeededRandom fair_;
};

} // namespace zandor::test
