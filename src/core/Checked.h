#pragma once
// Arithmetic on the game's fixed-width fields. A statement whose result does not
// fit its target is abandoned: the target keeps its old value and the caller
// carries on with the next statement.
#include <cstdint>
#include <limits>

namespace zandor {

template <class T>
constexpr bool fits(std::int64_t value)
{
    return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
}

// Stores value into target when it fits; returns whether it did.
template <class T>
constexpr bool store(T& target, std::int64_t value)
{
    if (!fits<T>(value))
        return false;
    target = static_cast<T>(value);
    return true;
}

// target += delta, abandoned on overflow.
template <class T>
constexpr bool add(T& target, std::int64_t delta)
{
    return store(target, static_cast<std::int64_t>(target) + delta);
}

} // namespace zandor
