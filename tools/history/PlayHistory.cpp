// zandor-play-history FOLDER [GAMES] [SEED]: plays GAMES games (default 1000)
// through the headless game and keeps slot 1's history in FOLDER, as the game
// does in its state folder (player1.history). The last ten games hold a
// free-spin feature, a jackpot, and a won and a lost gamble.
#include "HistoryPlayer.h"
#include "lifecycle/history/HistoryFiles.h"
#include "core/MemorySettingsStore.h"
#include "lifecycle/store/SaveWriter.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [GAMES] [SEED]\n", argv[0]);
        return 2;
    }
    const int games = argc > 2 ? std::atoi(argv[2]) : 1000;
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 7;
    zandor::HistoryFiles files{QString::fromLocal8Bit(argv[1])};
    zandor::MemorySettingsStore settings; // only the history is kept
    zandor::SaveWriter writer(files, settings);
    zandor::tools::HistoryPlayer player(writer, seed);
    player.playWithFeatures(std::max(0, games - 10), 6);
    writer.wait();
    const auto& kept = player.game->history.games();
    std::printf("%zu games kept in %s\n", kept.size(), qPrintable(files.fileOf(1)));
    return 0;
}
