// Kills the game while it plays, over and over, as a crash, an out-of-memory
// kill or a power cut would: the real game program runs without a screen
// (offscreen) with autoplay from its start, and is killed (SIGKILL) at a random
// moment; then the next start is made ready as the game makes it (its cut-off
// saves removed, a history that went further than the record taken back) and
// checked:
//   - both settings files read whole (nothing set aside as damaged) and every
//     key of the record reads;
//   - the history reads whole, and the credit the next start shows (the
//     record's) is the credit after the last game of the history;
//   - the record balances: credit = coins inserted - bet + won + jackpots paid
//     - gamble stakes lost (the last two from the history, which holds every
//     game of the run while it holds fewer than 1000).
// The next game plays on from there.
//
//   zandor-kill-stress [KILLS] [--seed N] [--max-delay MS] [--game PATH]
//       KILLS (200 unless given) kills, each a random 0..MS ms (4000 unless
//       given) after the game has loaded. Prints the figures; exits 1 at the
//       first check that fails, 2 when the game could not be run.
#include "lifecycle/history/GameHistory.h"
#include "lifecycle/history/HistoryFiles.h"
#include "lifecycle/store/IniSettingsStore.h"
#include "lifecycle/store/PlayerRecord.h"
#include "lifecycle/StartRepair.h"
#include "lifecycle/store/StoredNumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {
using namespace zandor;

constexpr int kWaitMs = 30000; // a limit for a stuck program only
constexpr std::int32_t kStartCredit = 100000;

const std::vector<std::string> kNumberKeys{"howmanyspins", "soundonoff", "machinepay", "winroll", "reelspeed",
                                           "amountinvested", "wager", "total", "bank", "games",
                                           "grandwon", "majorwon", "minorwon"};

struct Figures {
    int kills = 0, repaired = 0, cutOff = 0;
    std::size_t games = 0;
};

bool fail(const std::string& what)
{
    std::fprintf(stderr, "FAILED: %s\n", what.c_str());
    return false;
}

std::int64_t number(IniSettingsStore& store, const char* app, const std::string& key)
{
    return StoredNumber::parse(store.readSetting(app, "player1", key), INT64_MIN, INT64_MAX).value_or(-1);
}

// The next start made ready and checked; false (with the reason printed) when a check fails.
bool check(const QString& config, const QString& state, Figures& f)
{
    IniSettingsStore store(config.toStdString());
    HistoryFiles histories(state + QStringLiteral("/zandorslot"));
    bool damaged = false;
    store.onDamagedFile = [&damaged](const std::string&, const std::string&) { damaged = true; };
    f.cutOff += StartRepair::removeCutOffSaves(store, histories);
    f.repaired += StartRepair::alignHistories(store, histories);

    for (const std::string& key : kNumberKeys)
        if (number(store, PlayerRecord::kGame, key) < 0)
            return fail("the record's " + key + " does not read");
    for (const char* pool : {"grand", "major", "minor"})
        if (number(store, PlayerRecord::kPools, pool) < 0)
            return fail(std::string("the pool ") + pool + " does not read");
    if (damaged || !QDir(config + "/zandorslot").entryList({"*.damaged*"}).isEmpty())
        return fail("a settings file was set aside as damaged");

    const std::int64_t bank = number(store, PlayerRecord::kGame, "bank");
    std::deque<GameRecord> games;
    const auto text = histories.read(1);
    if (text && !GameHistory::fromText(*text, games))
        return fail("the history does not read");
    f.games = games.size();
    const std::int64_t lastCredit = games.empty() ? kStartCredit : games.front().creditAfter;
    if (bank != lastCredit)
        return fail("the next start shows a credit of " + std::to_string(bank) + ", the history's last game ends on " +
                    std::to_string(lastCredit));

    if (games.size() < GameHistory::kKept) {
        std::int64_t jackpots = 0, lost = 0;
        for (const GameRecord& g : games) {
            jackpots += g.jackpot;
            if (g.gambleCollected == 0)
                lost += g.gambleStake;
        }
        const std::int64_t invested = number(store, PlayerRecord::kGame, "amountinvested");
        const std::int64_t wager = number(store, PlayerRecord::kGame, "wager");
        const std::int64_t total = number(store, PlayerRecord::kGame, "total");
        const std::int64_t owed = invested - wager + total + jackpots - lost;
        if (bank != owed)
            return fail("the record does not balance: credit " + std::to_string(bank) + ", but inserted " +
                        std::to_string(invested) + " - bet " + std::to_string(wager) + " + won " +
                        std::to_string(total) + " + jackpots " + std::to_string(jackpots) + " - lost " +
                        std::to_string(lost) + " = " + std::to_string(owed));
        const std::int64_t played = number(store, PlayerRecord::kGame, "games");
        if (played != static_cast<std::int64_t>(games.size()))
            return fail("the record counts " + std::to_string(played) + " games, the history holds " +
                        std::to_string(games.size()));
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int kills = 200;
    int maxDelay = 4000;
    unsigned seed = static_cast<unsigned>(std::random_device{}());
#ifdef ZANDOR_APP
    QString game = QStringLiteral(ZANDOR_APP);
#else
    QString game;
#endif
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--seed" && i + 1 < args.size())
            seed = args[++i].toUInt();
        else if (args[i] == "--max-delay" && i + 1 < args.size())
            maxDelay = args[++i].toInt();
        else if (args[i] == "--game" && i + 1 < args.size())
            game = args[++i];
        else
            kills = args[i].toInt();
    }
    if (game.isEmpty() || kills < 1) {
        std::fprintf(stderr, "usage: zandor-kill-stress [KILLS] [--seed N] [--max-delay MS] [--game PATH]\n");
        return 2;
    }
    std::printf("seed %u\n", seed);
    std::mt19937 random(seed);

    QTemporaryDir config, state;
    {
        IniSettingsStore store(config.path().toStdString());
        const std::string start = std::to_string(kStartCredit);
        store.writeSettings(PlayerRecord::kGame, "player1",
                            {{"howmanyspins", "0"}, {"soundonoff", "0"}, {"machinepay", "5"}, {"winroll", "0"},
                             {"reelspeed", "1"}, {"amountinvested", start}, {"wager", "0"}, {"total", "0"},
                             {"bank", start}, {"games", "0"}, {"currentplayer", "Kill"}, {"grandwon", "0"},
                             {"majorwon", "0"}, {"minorwon", "0"}});
        store.writeSettings(PlayerRecord::kPools, "player1", {{"grand", "0"}, {"major", "0"}, {"minor", "0"}});
        store.writeSetting(PlayerRecord::kGame, "notice", "autoplay", "-1"); // no notice before autoplay
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", config.path());
    env.insert("XDG_STATE_HOME", state.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZANDOR_STARTUP_TRACE", "1");
    env.insert("ZANDOR_AUTOPLAY", "1");
    env.insert("PULSE_SERVER", "unix:/nonexistent/zandor-kill-stress-is-silent");

    Figures f;
    std::uniform_int_distribution<int> delay(0, maxDelay);
    for (int k = 1; k <= kills; ++k) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(game, {});
        QByteArray output;
        while (!output.contains("zandor-trace loaded")) {
            if (!process.waitForReadyRead(kWaitMs)) {
                std::fprintf(stderr, "the game did not start:\n%s\n", output.constData());
                return 2;
            }
            output += process.readAll();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        if (process.state() != QProcess::Running) {
            output += process.readAll();
            std::fprintf(stderr, "the game ended by itself:\n%s\n", output.constData());
            return 2;
        }
        ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
        process.waitForFinished(kWaitMs);
        ++f.kills;
        if (!check(config.path(), state.path(), f)) {
            std::fprintf(stderr, "after kill %d of %d (seed %u)\n", k, kills, seed);
            return 1;
        }
    }
    std::printf("%d kills: every start agreed with the history and the record balanced; %zu games in the history, "
                "%d histories taken back to the record, %d cut-off saves removed\n",
                f.kills, f.games, f.repaired, f.cutOff);
    return 0;
}
