#include "StartRepair.h"

#include "lifecycle/history/GameHistory.h"
#include "lifecycle/history/HistoryFiles.h"
#include "lifecycle/store/IniSettingsStore.h"
#include "lifecycle/store/PlayerRecord.h"
#include "lifecycle/store/StoredNumber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <sys/stat.h>

namespace zandor {

namespace {

constexpr int kSlots = 6;
constexpr std::size_t kRandomPart = 6; // the XXXXXX of a temporary file's name

bool randomChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Modification time in nanoseconds, or -1 when there is no such file.
long long modified(const QString& path)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
}

int removeIn(const QString& folder, const std::string& base)
{
    int removed = 0;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (StartRepair::isCutOffSave(QFile::encodeName(name).toStdString(), base) &&
            QFile::remove(dir.filePath(name)))
            ++removed;
    return removed;
}

bool freshGame(const GameRecord& g)
{
    return g.freeSpins.empty() && g.takeWin == 0 && g.gambleStake == 0 && g.jackpotTier < 0;
}

// The step of the game that the record never saw (the last one that moved
// money: a gamble closed, a jackpot paid, a feature collected) is taken off it,
// and its credit becomes the record's.
void takeBack(GameRecord& g, std::int32_t credit)
{
    const std::int64_t after = g.creditAfter;
    if (g.gambleStake > 0 && g.gambleCollected >= 0 && after - g.gambleCollected + g.gambleStake == credit) {
        g.gambleStake = 0;
        g.gamble.clear();
        g.gambleCollected = -1;
    } else if (g.jackpotTier >= 0 && after - g.jackpot == credit) {
        g.jackpotTier = -1;
        g.jackpot = 0;
    } else if (g.takeWin > 0 && after - g.takeWin == credit) {
        g.takeWin = 0;
    }
    g.creditAfter = credit;
}

} // namespace

bool StartRepair::isCutOffSave(const std::string& name, const std::string& base)
{
    if (name.size() != base.size() + 1 + kRandomPart || name.compare(0, base.size(), base) != 0 ||
        name[base.size()] != '.')
        return false;
    for (std::size_t i = base.size() + 1; i < name.size(); ++i)
        if (!randomChar(name[i]))
            return false;
    return true;
}

int StartRepair::removeCutOffSaves(IniSettingsStore& store, HistoryFiles& histories)
{
    int removed = 0;
    for (const char* application : {PlayerRecord::kGame, PlayerRecord::kPools}) {
        const QString file = QString::fromStdString(store.filePath(application));
        const QFileInfo info(file);
        if (!info.dir().exists())
            continue;
        // Another program saving this file holds its lock while its own
        // temporary file exists.
        QLockFile lock(file + QStringLiteral(".lock"));
        lock.setStaleLockTime(IniSettingsStore::kStaleLockMs);
        if (!lock.tryLock(IniSettingsStore::kLockWaitMs))
            continue;
        removed += removeIn(info.path(), QFile::encodeName(info.fileName()).toStdString());
    }
    for (int slot = 1; slot <= kSlots; ++slot) {
        const QFileInfo info(histories.fileOf(slot));
        removed += removeIn(info.path(), QFile::encodeName(info.fileName()).toStdString());
    }
    return removed;
}

int StartRepair::alignHistories(IniSettingsStore& store, HistoryFiles& histories)
{
    const long long recordWritten = modified(QString::fromStdString(store.filePath(PlayerRecord::kGame)));
    if (recordWritten < 0)
        return 0;
    int aligned = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (modified(histories.fileOf(slot)) < recordWritten)
            continue; // written before the record: the record counts all of it
        const auto bank = StoredNumber::parseAs<std::int32_t>(
            store.readSetting(PlayerRecord::kGame, PlayerRecord::section(std::to_string(slot)), "bank"));
        const auto text = histories.read(slot);
        std::deque<GameRecord> games;
        if (!bank || !text || !GameHistory::fromText(*text, games) || games.empty())
            continue;
        const std::int32_t credit = std::max<std::int32_t>(*bank, 0);
        GameRecord& last = games.front();
        if (last.creditAfter == credit)
            continue;
        if (freshGame(last) && last.creditBefore == credit)
            games.pop_front();
        else
            takeBack(last, credit);
        if (histories.write(slot, GameHistory::toText(games)))
            ++aligned;
    }
    return aligned;
}

} // namespace zandor
