#pragma once
// A whole game for the win presentation: outcomes played on forced stops, or a
// win set straight into the state, and a record of what each tick of the
// winning-line flash leaves on the window.
#include "SpinFixture.h"
#include "engine/rules/Paylines.h"
#include "presentation/PaylineDrawing.h"

#include <algorithm>
#include <cstring>

#include <ostream>
#include <string>
#include <vector>

namespace zandor {
// Pictures in failure messages: "ImageList2_1+3".
inline void PrintTo(const PictureRef& p, std::ostream* os)
{
    *os << p.id() << (p.overlay ? "+" + std::to_string(p.overlay) : "");
}
} // namespace zandor

namespace zandor::test {

// Outcomes (stops of reels 1 to 5) and what they show.
constexpr Stops kLines3And7{2, 3, 1, 1, 1};     // at 10 lines: line 3 (2 in a row), line 7 (3); one scatter
constexpr Stops kWild8Line1{1, 5, 10, 16, 1};   // wild in cell 8; line 1 four in a row; no other win
constexpr Stops kWild5Line4{1, 1, 3, 2, 1};     // wild in cell 5; line 4 three in a row (cells 1, 5, 9)
constexpr Stops kScattersOnly{1, 3, 1, 1, 7};   // scatters in cells 7 and 15; no line wins
constexpr Stops kManyLines{2, 1, 20, 1, 1};     // at 25 lines: lines 5, 9, 11, 12, 13, 16, 19 win
constexpr Stops kNoWinStops{14, 21, 13, 17, 12}; // nothing at all

class PresentationFixture : public SpinFixture {
protected:
    PresentationFixture() { mod.bank = 10000; }

    // What one flash tick left on the window.
    struct Shot {
        int line;     // payline shown
        bool on;      // its segments drawn
        int segments; // Lineflash lines shown
        std::string text() const { return std::to_string(line) + (on ? "+" : "-"); }
    };

    // Records a shot after every tick of the winning-line flash. Between calls of
    // runFlashTicks the flash's ticks are held back (the timer stays on), so each
    // call sees exactly its own ticks: timers that let events run may run a tick
    // inside another.
    void recordFlash()
    {
        Timer& t = g().t.tmrlineflash;
        if (recording_)
            return;
        recording_ = true;
        t.onTick = [this, inner = t.onTick] {
            if (shots.size() >= wanted_)
                return;
            inner();
            int shown = 0;
            g().c.Lineflash.each([&](const Control& l) { shown += l.visible(); });
            shots.push_back({st().LineIndex, g().c.Lineflash(1).visible(), shown});
            afterFlash();
        };
    }
    // Runs the game until n more flash ticks have been recorded (at most 60 s).
    void runFlashTicks(std::size_t n)
    {
        wanted_ = shots.size() + n;
        const std::int64_t end = clock.now() + 60000;
        while (shots.size() < wanted_ && clock.now() < end && g().t.tmrlineflash.enabled())
            run(10);
        ASSERT_EQ(shots.size(), wanted_) << "the flash stopped";
    }
    // The shots as "3- 3+ 7+ ...".
    std::string sequence(std::size_t from = 0) const
    {
        std::string s;
        for (std::size_t i = from; i < shots.size(); ++i)
            s += (s.empty() ? "" : " ") + shots[i].text();
        return s;
    }
    // A settled win set straight into the state: lines (number, length) won, the
    // flash switched on as a settlement does.
    void setWin(std::initializer_list<std::pair<int, int>> lines, int linesPlayed = 25)
    {
        st().LinesPlayed = static_cast<std::int16_t>(linesPlayed);
        st().LineWin = {};
        st().LineWinLength = {};
        for (auto [line, length] : lines) {
            st().LineWin[line] = static_cast<std::int16_t>(line);
            st().LineWinLength[line] = static_cast<std::int16_t>(length);
        }
        st().LineIndex = static_cast<std::int16_t>(linesPlayed + 1);
        st().SpinWin = 10;
        g().t.tmrlineflash.start();
    }
    bool cellShown(int cell) { return g().c.flasher(cell).visible(); }

    std::vector<Shot> shots;
    std::function<void()> afterFlash = [] {};

private:
    bool recording_ = false;
    std::size_t wanted_ = 0;
};

} // namespace zandor::test
