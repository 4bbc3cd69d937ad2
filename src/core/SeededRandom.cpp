/*
 * Draws whole numbers from 1 to n, each equally likely, on a Mersenne Twister engine.
 */
#include "SeededRandom.h"

namespace zandor {

namespace {
std::uint64_t entropySeed()
{
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}
} // namespace

SeededRandom::SeededRandom() : engine_(entropySeed()) {}

int SeededRandom::draw(int n)
{
    // With n of zero, negative or one, the only draw is 1.
    if (n <= 1)
        return 1;
    return std::uniform_int_distribution<int>(1, n)(engine_);
}

} // namespace zandor
