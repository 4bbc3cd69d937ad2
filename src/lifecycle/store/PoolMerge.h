#pragma once
// The jackpot pools are shared with the family's other games, which may grow
// (or win) a pool while this game runs. A pool is saved as what this game did
// to it applied to what the store holds now, so that a pool another program
// grew meanwhile is never written back with an older value:
// - grown here (value at or above the base this game last read or wrote): the
//   stored pool grows by as much;
// - won here (value below the base: it went back to its seed): the seed, plus
//   what another program added since this game last wrote it (or read it, when
//   this game has not written it yet).
// A stored pool that cannot be read (none yet, or not a number) takes the value.
#include <cstdint>
#include <optional>
#include <string>

namespace zandor {

struct PoolMerge {
    // stored: what the store holds now; base: the value this game last read or
    // wrote; value: this game's value now; written: what the store held right
    // after this game's last write of it (nothing when it has not written it).
    static std::int32_t merged(std::optional<std::int32_t> stored, std::int32_t base, std::int32_t value,
                               std::optional<std::int32_t> written = std::nullopt);
    // The same on stored texts; the result as the text to store.
    static std::string mergedText(const std::string& stored, const std::string& base, const std::string& value,
                                  const std::string& written = {});
};

} // namespace zandor
