#pragma once
// How each of the 25 paylines is drawn on the window: the rows it takes on reels
// 1 to 5, its number markers, its colour, and the chain of up to six straight
// segments of the Lineflash lines, end points in the window's layout units. The
// winning-line flash and the payline viewer both draw from this table.
#include "core/ControlArray.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zandor {

struct PaylineDrawing {
    static constexpr int kLines = 25;
    static constexpr int kMaxSegments = 6;

    struct Segment {
        int x1, y1, x2, y2;
    };
    struct Line {
        std::string_view rows;      // "TMBMT": top, middle or bottom row on reels 1..5
        std::array<int, 2> markers; // lin() indexes; 0 for none
        std::uint32_t colour;       // #RRGGBB
        int segmentCount;
        std::array<Segment, kMaxSegments> segments;
    };

    // Payline n (1..25).
    static const Line& line(int n);
    // Row (1 top, 2 middle, 3 bottom) of payline n on reel (1..5).
    static int row(int n, int reel);
    // Cell number of payline n on reel (1..5).
    static int cell(int n, int reel);

    // Puts payline n's segments on the first Lineflash lines (end points and
    // colour) and shows or hides them; the lines above its segment count are left
    // as they are. Returns the segment count.
    static int placeSegments(const ControlArray& lineflash, int n, bool visible);
};

} // namespace zandor
