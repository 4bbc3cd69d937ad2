// Cuts the power on the game while it saves, over and over: a program saves
// player slot 1 through the game's own store without a pause, each save with
// new values, and is killed (SIGKILL) at a random moment; then both store files
// are read with the game's own reader, and each of the 17 keys must hold the
// value of the last save that finished or of the one that was cut off. The
// next program starts from what it finds, as the game would.
//
//   zandor-save-stress [KILLS] [--seed N] [--max-delay MS] [--folder DIR]
//       KILLS (1000 unless given) kills, each a random 0..MS ms (150 unless
//       given) after the saving program has loaded the record. The store lives
//       in DIR (a new temporary folder unless given, removed afterwards).
//       Prints the figures; exits 1 when any key was lost or wrong.
//   zandor-save-stress saver
//       the saving program, on the store of $XDG_CONFIG_HOME: prints "ready N"
//       once it has loaded the record (N the games it holds), then saves round
//       N+1, N+2, ... and prints "round R" after each.
#include "lifecycle/store/IniSettingsStore.h"
#include "lifecycle/store/PlayerRecord.h"
#include "window/Modzandor.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
using namespace zandor;
using Clock = std::chrono::steady_clock;

// The record of round r: every value one the game itself writes, and every
// key different from the round before.
Modzandor roundValues(std::int32_t r)
{
    static constexpr std::array<std::int16_t, 3> kPays = {5, 3, 2};
    static constexpr std::array<std::int16_t, 5> kSpeeds = {1, 2, 4, 8, 10};
    Modzandor m;
    const auto count = static_cast<std::int16_t>(r % 32000);
    m.howmanyspins = m.grandwon = m.majorwon = m.minorwon = count;
    m.soundonoff = r % 2 == 0 ? -1 : 0;
    m.machinepay = kPays[std::size_t(r % 3)];
    m.winroll = static_cast<std::int16_t>(r % 2);
    m.reelspeed = kSpeeds[std::size_t(r % 5)];
    m.amountinvested = m.wager = m.total = m.bank = m.games = r;
    m.grand = m.major = m.minor = r;
    m.currentplayer = "P" + std::to_string(r);
    return m;
}

int saver()
{
    IniSettingsStore store;
    Modzandor mod;
    PlayerRecord record(store, mod);
    record.loadPlayerRecord("1", PlayerRecord::LoadMode::StartUp);
    std::printf("ready %d\n", static_cast<int>(mod.games));
    std::fflush(stdout);
    for (std::int32_t r = mod.games + 1;; ++r) {
        mod = roundValues(r);
        if (!record.savePlayerRecord("1"))
            return 1;
        std::printf("round %d\n", static_cast<int>(r));
        std::fflush(stdout);
    }
}

// One key as the game reads it, with the value each round gives it.
struct Key {
    const char* name;
    bool pool; // in the shared file
    std::string (*of)(const Modzandor&);
};

std::string text(std::int32_t v) { return std::to_string(v); }
std::string text(const std::string& v) { return v; }

#define ZANDOR_KEY(field, pool) Key{#field, pool, [](const Modzandor& m) { return text(m.field); }}

const std::vector<Key>& keys()
{
    static const std::vector<Key> all = {
        ZANDOR_KEY(howmanyspins, false), ZANDOR_KEY(soundonoff, false),  ZANDOR_KEY(machinepay, false),
        ZANDOR_KEY(winroll, false),      ZANDOR_KEY(reelspeed, false),   ZANDOR_KEY(amountinvested, false),
        ZANDOR_KEY(wager, false),        ZANDOR_KEY(total, false),       ZANDOR_KEY(bank, false),
        ZANDOR_KEY(games, false),        ZANDOR_KEY(currentplayer, false), ZANDOR_KEY(grandwon, false),
        ZANDOR_KEY(majorwon, false),     ZANDOR_KEY(minorwon, false),    ZANDOR_KEY(grand, true),
        ZANDOR_KEY(major, true),         ZANDOR_KEY(minor, true),
    };
    return all;
}

// What one file held after a kill.
enum class Held { Old, New, Mixed, Wrong };

struct Tally {
    int kills = 0, failures = 0, cutBetweenFiles = 0, killedBeforeAnySave = 0;
    int fileOld[2] = {0, 0}, fileNew[2] = {0, 0};
    int savesFinished = 0;
};

// A record that reads as no round: every number -9 (no round writes it) and
// the name "?"; before the first save the files hold nothing, so the game's
// reader leaves all of it as it was but the name, which reads as empty.
Modzandor noRound(const std::string& name)
{
    Modzandor m;
    m.howmanyspins = m.grandwon = m.majorwon = m.minorwon = -9;
    m.soundonoff = m.machinepay = m.winroll = m.reelspeed = -9;
    m.amountinvested = m.wager = m.total = m.bank = m.games = -9;
    m.grand = m.major = m.minor = -9;
    m.currentplayer = name;
    return m;
}

// Reads slot 1 with the game's reader (start-up mode) and judges each file
// (0 zandorslot, 1 zidazud) against the round it held before the cut (0 for
// none) and the round that was being saved.
std::array<Held, 2> check(IniSettingsStore& store, const std::array<std::int32_t, 2>& oldRound,
                          std::int32_t newRound, std::string& report)
{
    Modzandor read = noRound("?");
    PlayerRecord(store, read).loadPlayerRecord("1", PlayerRecord::LoadMode::StartUp);

    const Modzandor newValues = roundValues(newRound);
    std::array<int, 2> olds{}, news{}, wrong{};
    for (const Key& k : keys()) {
        const int file = k.pool ? 1 : 0;
        const Modzandor oldValues = oldRound[file] == 0 ? noRound("") : roundValues(oldRound[file]);
        const std::string got = k.of(read);
        const bool isOld = got == k.of(oldValues), isNew = got == k.of(newValues);
        olds[file] += isOld;
        news[file] += isNew;
        if (!isOld && !isNew) {
            ++wrong[file];
            report += std::string(" ") + k.name + "=" + got + " (old " + k.of(oldValues) + ", new " +
                      k.of(newValues) + ")";
        }
    }
    std::array<Held, 2> held{};
    for (int f = 0; f < 2; ++f) {
        const int total = f == 0 ? 14 : 3;
        held[f] = wrong[f] ? Held::Wrong : olds[f] == total ? Held::Old : news[f] == total ? Held::New : Held::Mixed;
    }
    return held;
}

struct Child {
    pid_t pid = -1;
    int out = -1;
    std::string buffer;
};

Child start(const char* self, const std::string& folder)
{
    int fds[2];
    if (::pipe(fds) != 0)
        std::exit(2);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        ::execl(self, self, "saver", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    return Child{pid, fds[0], {}};
}

// Reads what the child printed until the deadline (or its end); false at its end.
bool readUntil(Child& child, Clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd p{child.out, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(std::max<long long>(left, 0)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return true;
        char chunk[4096];
        const ssize_t n = ::read(child.out, chunk, sizeof chunk);
        if (n <= 0)
            return false;
        child.buffer.append(chunk, std::size_t(n));
    }
}

// The number after the last complete line starting with the word, or nothing.
std::optional<std::int32_t> lastNumber(const std::string& text, const std::string& word)
{
    std::optional<std::int32_t> found;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            break;
        if (text.compare(at, word.size() + 1, word + " ") == 0)
            found = std::int32_t(std::atol(text.c_str() + at + word.size() + 1));
        at = end + 1;
    }
    return found;
}

// The files beside the two store files: those set aside as damaged, and any
// other but the lock and QLockFile's helper (left by a cut save).
struct Beside {
    int damaged = 0;
    QStringList others;
};

Beside filesBeside(const std::string& folder)
{
    Beside found;
    for (const char* app : {PlayerRecord::kGame, PlayerRecord::kPools}) {
        const QString file = QString::fromLatin1(app) + ".ini";
        const QDir dir(QString::fromStdString(folder + "/" + app));
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
            if (name.startsWith(file + ".damaged"))
                ++found.damaged;
            else if (name != file && name != file + ".lock" && name != file + ".lock.rmlock")
                found.others.append(name);
        }
    }
    return found;
}

int run(const char* self, int kills, unsigned seed, int maxDelayMs, std::string folder)
{
    std::optional<QTemporaryDir> temporary;
    if (folder.empty()) {
        temporary.emplace();
        folder = temporary->path().toStdString();
    }
    QDir().mkpath(QString::fromStdString(folder));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, maxDelayMs);
    IniSettingsStore store(folder);
    Tally tally;
    std::array<std::int32_t, 2> fileRound = {0, 0}; // the round each file holds (0 none)
    const auto began = Clock::now();

    for (int k = 0; k < kills; ++k) {
        Child child = start(self, folder);
        // Up to the load, then a random moment of the saves.
        const auto loadDeadline = Clock::now() + std::chrono::seconds(20);
        while (!lastNumber(child.buffer, "ready") && Clock::now() < loadDeadline &&
               readUntil(child, std::min(loadDeadline, Clock::now() + std::chrono::milliseconds(5)))) {
        }
        const auto ready = lastNumber(child.buffer, "ready");
        if (ready)
            readUntil(child, Clock::now() + std::chrono::milliseconds(delay(random)));
        ::kill(child.pid, SIGKILL);
        int status = 0;
        ::waitpid(child.pid, &status, 0);
        while (readUntil(child, Clock::now() + std::chrono::seconds(5))) {
        }
        ::close(child.out);
        ++tally.kills;

        std::string problem;
        if (!ready)
            problem += " the program did not load the record";
        else if (*ready != fileRound[0])
            problem += " it loaded games " + std::to_string(*ready) + " where round " + std::to_string(fileRound[0]) +
                       " was saved";
        // Its rounds go on from what it loaded; a finished one is in both files.
        const std::int32_t loaded = ready ? *ready : fileRound[0];
        const auto round = lastNumber(child.buffer, "round");
        if (round) {
            tally.savesFinished += *round - loaded;
            fileRound = {*round, *round};
        } else {
            ++tally.killedBeforeAnySave;
        }
        const std::int32_t cut = (round ? *round : loaded) + 1;

        const auto held = check(store, fileRound, cut, problem);
        for (int f = 0; f < 2; ++f) {
            if (held[f] == Held::Old) {
                ++tally.fileOld[f];
            } else if (held[f] == Held::New) {
                ++tally.fileNew[f];
                fileRound[std::size_t(f)] = cut;
            } else if (held[f] == Held::Mixed) {
                problem += f == 0 ? " zandorslot holds keys of two saves" : " zidazud holds keys of two saves";
            }
        }
        if (held[0] == Held::New && held[1] == Held::Old)
            ++tally.cutBetweenFiles;
        if (!problem.empty()) {
            ++tally.failures;
            std::printf("kill %d while saving round %d:%s\n", k + 1, int(cut), problem.c_str());
            if (held[0] == Held::Wrong || held[0] == Held::Mixed)
                break; // what follows would only repeat it
        }
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    const Beside beside = filesBeside(folder);
    std::printf("kills %d, saves finished %d, in %.1f s\n", tally.kills, tally.savesFinished, seconds);
    std::printf("killed before its first save finished %d; cut between the two files %d\n", tally.killedBeforeAnySave,
                tally.cutBetweenFiles);
    std::printf("zandorslot: old %d, new %d; zidazud: old %d, new %d\n", tally.fileOld[0], tally.fileNew[0],
                tally.fileOld[1], tally.fileNew[1]);
    std::printf("files set aside as damaged %d, other files left beside the store %d%s%s\n", beside.damaged,
                int(beside.others.size()), beside.others.isEmpty() ? "" : ": ",
                qPrintable(beside.others.mid(0, 8).join(QStringLiteral(", "))));
    std::printf("keys lost or wrong after %d of %d kills\n", tally.failures, tally.kills);
    return tally.failures == 0 && beside.damaged == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "saver") == 0)
        return saver();
    int kills = 1000, maxDelay = 150;
    unsigned seed = std::random_device{}();
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seed" && i + 1 < argc)
            seed = unsigned(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--max-delay" && i + 1 < argc)
            maxDelay = std::atoi(argv[++i]);
        else if (a == "--folder" && i + 1 < argc)
            folder = argv[++i];
        else if (!a.empty() && a[0] != '-')
            kills = std::atoi(a.c_str());
        else {
            std::fprintf(stderr, "usage: %s [KILLS] [--seed N] [--max-delay MS] [--folder DIR] | saver\n", argv[0]);
            return 2;
        }
    }
    std::printf("seed %u\n", seed);
    // The saving program is this one; /proc/self/exe finds it wherever it was started from.
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return 2;
    self[n] = '\0';
    return run(self, kills, seed, maxDelay, folder);
}
