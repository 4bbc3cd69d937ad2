#include "StartRepair.h"

#include "lifecycle/history/GameHistory.h"
#include "lifecycle/history/HistoryFiles.h"
#include "lifecycle/store/IniSettingsStore.h"
#include "lifecycle/store/PlayerRecord.h"
#include "lifecycle/store/StoredNumber.h"
#include "lifecycle/store/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace zandor {

namespace {

constexpr int kSlots = 6;

int removeIn(const QString& folder, const std::string& base)
{
    int removed = 0;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (WholeFile::isTemporaryOf(QFile::encodeName(name).toStdString(), base) &&
            QFile::remove(dir.filePath(name)))
            ++removed;
    return removed;
}

bool freshGame(const GameRecord& g)
{
    return g.freeSpins.empty() && g.takeWin == 0 && g.gambleStake == 0 && g.jackpotTier < 0;
}

// The step of the game that the record never saw (the last one that moved
// money: a gamble closed, a jackpot paid, a feature collected) taken off it,
// when that explains the record's credit; false (the game as it was) when
// nothing does.
bool takeBack(GameRecord& g, std::int32_t credit)
{
    const std::int64_t after = g.creditAfter;
    if (g.gambleStake > 0 && g.gambleCollected >= 0 && after - g.gambleCollected + g.gambleStake == credit) {
        g.gambleStake = 0;
        g.gamble.clear();
        g.gambleCollected = -1;
        g.collectedAtExit = false;
    } else if (g.jackpotTier >= 0 && after - g.jackpot == credit) {
        g.jackpotTier = -1;
        g.jackpot = 0;
    } else if (g.takeWin > 0 && after - g.takeWin == credit) {
        g.takeWin = 0;
    } else {
        return false;
    }
    g.creditAfter = credit;
    return true;
}

} // namespace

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
    int aligned = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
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
        else if (last.isInsert() || !takeBack(last, credit))
            continue; // not one step ahead of the record: left as it is
        if (histories.write(slot, GameHistory::toText(games)))
            ++aligned;
    }
    return aligned;
}

} // namespace zandor
