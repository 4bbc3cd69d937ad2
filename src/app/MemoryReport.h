#pragma once
// For measuring where the game's memory goes: when ZANDOR_MEMORY_REPORT names
// a file, the game writes there, every second, what it holds itself (pictures
// of its own and pictures used in place, the sound bank's copies, the games of
// the history, the heap as the allocator sees it), for
// tools/bench-app/memory-breakdown.py. It touches none of the program's
// resources (asking Qt where one lies reads pages of it).
#include <QTimer>

#include <functional>
#include <string>

namespace zandor {

class ArtLibrary;
class GameHistory;
class SoundBank;

class MemoryReport {
public:
    MemoryReport(const ArtLibrary& art, const SoundBank& bank, GameHistory& history);
    // The report as it stands, one "name value" a line.
    std::string text() const;

private:
    void write() const;

    const ArtLibrary& art_;
    const SoundBank& bank_;
    GameHistory& history_;
    std::string file_;
    QTimer timer_;
};

} // namespace zandor
