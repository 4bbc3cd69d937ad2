#pragma once

namespace zandor {

// The game's one source of chance. draw(n) gives a whole number from 1 to n, each
// equally likely.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int draw(int n) = 0;
};

} // namespace zandor
