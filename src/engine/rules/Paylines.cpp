/*
 * Maps each payline to its row on each reel, and builds on first use the reverse lists of the
 * paylines crossing each reel row. OutcomeRecorder uses these lists to spread a cell over its
 * lines.
 */
#include "Paylines.h"

namespace zandor {

namespace {
constexpr int T = 1, M = 2, B = 3;
constexpr std::array<std::array<int, 5>, 25> kRows{{
    {M, M, M, M, M}, {T, T, T, T, T}, {B, B, B, B, B}, {T, M, B, M, T}, {B, M, T, M, B},
    {T, T, M, T, T}, {B, B, M, B, B}, {M, T, T, T, M}, {M, B, B, B, M}, {M, M, T, M, M},
    {M, M, B, M, M}, {T, M, M, M, T}, {B, M, M, M, B}, {T, M, T, M, T}, {M, T, M, T, M},
    {B, M, B, M, B}, {M, B, M, B, M}, {T, B, T, B, T}, {B, T, B, T, B}, {M, T, B, T, M},
    {M, B, T, B, M}, {M, T, M, B, M}, {M, B, M, T, M}, {T, T, T, M, B}, {B, B, B, M, T},
}};

// Lines are visited from 1 to 25, so each list ascends; reel 1's middle row, for instance, begins
// 1, 8, 9. Index 0 of reel and of row stays empty.
std::array<std::array<std::vector<int>, 4>, 6> buildRowLines()
{
    std::array<std::array<std::vector<int>, 4>, 6> lists;
    for (int line = 1; line <= 25; ++line)
        for (int reel = 1; reel <= 5; ++reel)
            lists[reel][kRows[line - 1][reel - 1]].push_back(line);
    return lists;
}
} // namespace

int Paylines::row(int line, int reel) { return kRows[line - 1][reel - 1]; }

const std::vector<int>& Paylines::rowLines(int reel, int row)
{
    static const auto lists = buildRowLines();
    return lists[reel][row];
}

} // namespace zandor
