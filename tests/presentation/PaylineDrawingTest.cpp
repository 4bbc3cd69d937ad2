// The payline drawing table against the paylines the evaluation pays: each drawn
// line takes the same row on every reel, crosses each reel in that row, runs in
// one chain from marker to marker, and has its own colour and markers.
#include "engine/rules/Paylines.h"
#include "presentation/PaylineDrawing.h"
#include "window/MainControls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>

using namespace zandor;

namespace {

// Where a chain of segments crosses the vertical x, if it does.
std::optional<double> crossing(const PaylineDrawing::Line& l, double x)
{
    for (int k = 0; k < l.segmentCount; ++k) {
        const auto& s = l.segments[k];
        const double lo = std::min(s.x1, s.x2), hi = std::max(s.x1, s.x2);
        if (x >= lo && x <= hi && s.x1 != s.x2)
            return s.y1 + (x - s.x1) * double(s.y2 - s.y1) / (s.x2 - s.x1);
    }
    return std::nullopt;
}

TEST(PaylineDrawingTest, EveryLineIsDrawnThroughTheRowsTheEvaluationPays)
{
    for (int n = 1; n <= 25; ++n) {
        const auto& l = PaylineDrawing::line(n);
        ASSERT_EQ(l.rows.size(), 5u) << "line " << n;
        for (int reel = 1; reel <= 5; ++reel) {
            EXPECT_EQ(PaylineDrawing::row(n, reel), Paylines::row(n, reel)) << "line " << n << " reel " << reel;
            EXPECT_EQ(PaylineDrawing::cell(n, reel), Paylines::cell(n, reel)) << "line " << n << " reel " << reel;
            // The drawn line crosses the middle of the reel inside that row's cell.
            const double centre = MainLayout::kReelLeft[reel] + MainLayout::kReelWidth / 2.0;
            const auto y = crossing(l, centre);
            ASSERT_TRUE(y) << "line " << n << " does not cross reel " << reel;
            const double rowTop = MainLayout::kReelTop + (Paylines::row(n, reel) - 1) * 1875.0;
            EXPECT_GE(*y, rowTop) << "line " << n << " reel " << reel;
            EXPECT_LE(*y, rowTop + 1875) << "line " << n << " reel " << reel;
        }
    }
}

TEST(PaylineDrawingTest, SegmentsRunInOneChainFromTheLeftMarkersToTheRightOnes)
{
    for (int n = 1; n <= 25; ++n) {
        const auto& l = PaylineDrawing::line(n);
        ASSERT_GE(l.segmentCount, 1);
        ASSERT_LE(l.segmentCount, PaylineDrawing::kMaxSegments);
        int left = 99999, right = 0;
        for (int k = 0; k < l.segmentCount; ++k) {
            const auto& s = l.segments[k];
            left = std::min({left, s.x1, s.x2});
            right = std::max({right, s.x1, s.x2});
            if (k == 0)
                continue;
            // Consecutive segments meet (some are listed end first), but for the
            // small steps of lines 23 and 24.
            const auto& p = l.segments[k - 1];
            double gap = 1e9;
            for (auto [ax, ay] : {std::pair{p.x1, p.y1}, std::pair{p.x2, p.y2}})
                for (auto [bx, by] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}})
                    gap = std::min(gap, std::hypot(ax - bx, ay - by));
            EXPECT_LE(gap, 30) << "line " << n << " segment " << k + 1;
        }
        EXPECT_LE(left, 870) << "line " << n;
        EXPECT_EQ(right, 11160) << "line " << n;
    }
    // The steps drawn as they stand.
    EXPECT_EQ(PaylineDrawing::line(23).segments[1].y2, 5755);
    EXPECT_EQ(PaylineDrawing::line(23).segments[2].y1, 5750);
    EXPECT_EQ(PaylineDrawing::line(24).segments[0].y2, 1920);
    EXPECT_EQ(PaylineDrawing::line(24).segments[1].y1, 1890);
}

TEST(PaylineDrawingTest, ColoursAndMarkers)
{
    // The colours as the window's 0x00BBGGRR values.
    constexpr std::uint32_t kBgr[26] = {0,        0xFFFF00, 0x00FF00, 0xC0C0FF, 0xC000C0, 0xFF0000, 0x0040C0,
                                        0x0000FF, 0xFFC0C0, 0xC00000, 0xC0E0FF, 0xFF00FF, 0x808000, 0x00C0C0,
                                        0xFFC0FF, 0x404080, 0x000080, 0xC0C000, 0x0080FF, 0x00FFFF, 0xC000C0,
                                        0xC000C0, 0xC000C0, 0xC000C0, 0xC000C0, 0xC000C0};
    for (int n = 1; n <= 25; ++n) {
        const auto& l = PaylineDrawing::line(n);
        const std::uint32_t bgr = kBgr[n];
        EXPECT_EQ(l.colour, ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | (bgr >> 16)) << "line " << n;
        EXPECT_EQ(l.markers[0], n);
        EXPECT_EQ(l.markers[1], n == 1 ? 26 : 0);
    }
    EXPECT_EQ(PaylineDrawing::line(14).segmentCount, 6);
    EXPECT_EQ(PaylineDrawing::line(2).segmentCount, 1);
}

} // namespace
