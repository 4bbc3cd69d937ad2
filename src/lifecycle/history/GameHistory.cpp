#include "GameHistory.h"

#include "window/MainWindow.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <climits>

namespace zandor {

namespace {

constexpr const char* kHeader = "zandor-history 1";

int slotNumber(const std::string& slot)
{
    return slot.size() == 1 && slot[0] >= '1' && slot[0] <= '6' ? slot[0] - '0' : 0;
}

std::int32_t clamp32(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

} // namespace

GameHistory::GameHistory(MainWindow& window)
    : wallClock([] {
          using namespace std::chrono;
          return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
      }),
      w(window)
{
}

std::string GameHistory::toText(const std::deque<GameRecord>& newestFirst)
{
    std::string text = std::string(kHeader) + '\n';
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it)
        text += it->toLine() + '\n';
    return text;
}

bool GameHistory::fromText(const std::string& text, std::deque<GameRecord>& newestFirst)
{
    newestFirst.clear();
    // A line may end in a carriage return too (a file edited elsewhere).
    auto line = [&text](std::size_t from, std::size_t end) {
        if (end > from && text[end - 1] == '\r')
            --end;
        return std::string_view(text).substr(from, end - from);
    };
    std::size_t at = text.find('\n');
    if (at == std::string::npos || line(0, at) != kHeader)
        return false;
    for (std::size_t from = at + 1; from < text.size(); from = at + 1) {
        at = text.find('\n', from);
        if (at == std::string::npos)
            return false; // every game ends its line
        auto game = GameRecord::fromLine(std::string(line(from, at)));
        if (!game)
            return false;
        newestFirst.push_front(std::move(*game));
    }
    if (newestFirst.size() > kKept)
        newestFirst.resize(kKept);
    return true;
}

void GameHistory::syncSlot()
{
    const int n = slotNumber(w.mod.PlayerSlot);
    if (n == slot_)
        return;
    slot_ = n;
    added_ = 0;
    games_.clear();
    lines_.clear();
    if (n == 0)
        return;
    const auto text = w.svc.history.read(n);
    if (text && !fromText(*text, games_)) {
        // Damaged: kept aside for a look, and the slot's history starts afresh.
        games_.clear();
        w.svc.history.setAside(n);
    }
    for (const GameRecord& g : games_)
        lines_.push_back(g.toLine());
}

const std::deque<GameRecord>& GameHistory::games()
{
    syncSlot();
    return games_;
}

std::vector<GameRecord> GameHistory::recent()
{
    const auto& all = games();
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), kRecalled))};
}

GameRecord* GameHistory::current()
{
    syncSlot();
    for (GameRecord& g : games_)
        if (!g.isInsert())
            return &g;
    return nullptr;
}

GameRecord& GameHistory::begin()
{
    GameRecord g;
    g.time = wallClock ? wallClock() : 0;
    ++added_;
    games_.push_front(std::move(g));
    lines_.emplace_front();
    while (games_.size() > kKept) {
        games_.pop_back();
        lines_.pop_back();
    }
    return games_.front();
}

void GameHistory::noteCredit()
{
    // A stake on the gamble screen is out of the credit until it is collected:
    // while the gamble is open the credit is the one it would have without it,
    // as the player's record keeps it (a gamble in flight is as if not played).
    // Coins inserted after the game (also while its spin or its gamble still
    // ran) are their own entries' credit, not the game's: each insert ends where
    // the next entry begins, so every line adds up whatever settled meanwhile.
    // Only what this run recorded: an entry read from the disk keeps the credits
    // it was written with.
    std::int64_t credit = std::int64_t{w.mod.bank} + staked_;
    for (std::size_t i = 0; i < games_.size() && i < added_; ++i) {
        GameRecord& g = games_[i];
        g.creditAfter = clamp32(credit);
        if (!g.isInsert())
            return;
        credit -= g.coinsIn;
        g.creditBefore = clamp32(credit);
    }
}

void GameHistory::save()
{
    if (slot_ == 0 || games_.empty())
        return;
    noteCredit();
    // The records that can still change: the inserts at the front and the newest game.
    for (std::size_t i = 0; i < games_.size(); ++i) {
        lines_[i] = games_[i].toLine();
        if (!games_[i].isInsert())
            break;
    }
    std::size_t size = 32;
    for (const std::string& l : lines_)
        size += l.size() + 1;
    std::string text;
    text.reserve(size);
    text += kHeader;
    text += '\n';
    for (auto it = lines_.rbegin(); it != lines_.rend(); ++it) {
        text += *it;
        text += '\n';
    }
    w.svc.history.write(slot_, text);
}

void GameHistory::spinSettled(const PaidSpin& paid)
{
    syncSlot();
    if (slot_ == 0)
        return;
    GameRecord& g = begin();
    g.lines = paid.lines;
    g.coinsPerLine = paid.coinsPerLine;
    g.creditBefore = paid.creditBefore;
    g.spin = paid.spin;
    save();
}

void GameHistory::spinPaid()
{
    if (current())
        save();
}

void GameHistory::freeSpinPlayed(const SpinRecord& spin)
{
    if (GameRecord* g = current()) {
        g->freeSpins.push_back(spin);
        save();
    }
}

void GameHistory::featureCollected(std::int32_t amount)
{
    if (GameRecord* g = current()) {
        g->takeWin = amount;
        save();
    }
}

void GameHistory::jackpotPaid(int tier, std::int32_t amount)
{
    if (GameRecord* g = current()) {
        g->jackpotTier = static_cast<std::int8_t>(tier);
        g->jackpot = amount;
        save();
    }
}

void GameHistory::gambleStarted(std::int32_t stake)
{
    staked_ = stake;
    if (GameRecord* g = current()) {
        g->gambleStake = stake;
        g->gamble.clear();
        g->gambleCollected = -1;
        g->collectedAtExit = false;
        save();
    }
}

void GameHistory::gambleCard(const GambleCard& card)
{
    if (!card.won)
        staked_ = 0; // the card took the stake for good, before its reveal has ended
    if (GameRecord* g = current()) {
        g->gamble.push_back(card);
        save();
    }
}

void GameHistory::gambleEnded(std::int32_t collected, bool atExit)
{
    staked_ = 0;
    if (GameRecord* g = current()) {
        g->gambleCollected = collected;
        g->collectedAtExit = atExit;
        save();
    }
}

void GameHistory::coinsInserted(std::int32_t coins, bool newPress)
{
    syncSlot(); // the coins count for the slot they go into
    if (slot_ == 0)
        return;
    if (newPress || games_.empty() || !games_.front().isInsert())
        begin().creditBefore = clamp32(std::int64_t{w.mod.bank} - coins);
    GameRecord& g = games_.front();
    g.coinsIn = clamp32(std::int64_t{g.coinsIn} + coins);
    g.creditAfter = w.mod.bank;
    save();
}

void GameHistory::ended()
{
    // Nothing recorded in this run: the history is not even read (the end asks
    // nothing of a store that may have to tell the player something).
    if (added_ == 0)
        return;
    syncSlot(); // a slot chosen since starts with nothing recorded
    if (added_ > 0)
        save();
}

void GameHistory::detailsDeleted(const std::string& slot)
{
    const int n = slotNumber(slot);
    if (n == 0)
        return;
    w.svc.history.remove(n);
    if (n == slot_) {
        games_.clear();
        lines_.clear();
        added_ = 0;
    }
}

} // namespace zandor
