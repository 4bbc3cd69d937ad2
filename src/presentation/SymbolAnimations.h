#pragma once
// Animations of single symbol cells after a settled spin, drawn into the cell
// boxes over the reels: the wild in the base game (Timer4), the wild with the
// free-spin multiplier's badge (timerwild) and the scatters (Timerscatters). Each
// tick moves one frame; none of them stops by itself.

namespace zandor {

class MainWindow;

class SymbolAnimations {
public:
    explicit SymbolAnimations(MainWindow& window) : w(window) {}

    // Picture set of the wild frames (1, 2), the badge frames (3..18) and the
    // blank panels (19..21); its white is see-through when laid over another.
    static constexpr const char* kCellPictures = "ImageList2";
    // Picture set of the scatter frames (1..12).
    static constexpr const char* kScatterPictures = "ImageList1";
    static constexpr int kScatterFrames = 12;

    // Last badge frame of a multiplier (x2: 6, x3: 10, x5: 14, x10: 18); 0 for 1,
    // -1 for a value that is no multiplier.
    static int lastBadgeFrame(int multiplier);

    // Timer4: the base game's wild alternates its two frames. With fewer than two
    // scatters it is seen only where the winning-line flash shows its box; with two
    // or more every wild box is shown (not after the second free spin).
    void wildTick();
    // timerwild: during free spins with a win, the wilds on reels 2 and 3 (and on
    // reel 4 when every played line won with three or more, or two or more scatters
    // show) wear the multiplier's badge over their alternating frames.
    void freeSpinWildTick();
    // Timerscatters: every scatter box shows the next of the twelve frames.
    void scatterTick();

private:
    // The wild cell of reel r, or 0 when the record holds none of that reel's cells.
    int wildCell(int reel) const;
    void drawBadgedWild(int cell);

    MainWindow& w;
};

} // namespace zandor
