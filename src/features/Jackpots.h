#pragma once
// The mystery jackpots' places in a spin's settlement. The pools' growth and the
// ball run are not built yet.

namespace zandor {

class Zandor;

class Jackpots {
public:
    explicit Jackpots(Zandor& game) : z(game) {}

    // Three counting bells on a paid spin.
    void start() {}
    // Every paid spin settled outside free spins.
    void growPools() {}

private:
    [[maybe_unused]] Zandor& z;
};

} // namespace zandor
