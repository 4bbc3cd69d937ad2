#include "GameHistory.h"

#include "engine/rules/LineEvaluation.h"
#include "engine/rules/PayTable.h"
#include "engine/rules/ReelStrips.h"
#include "features/BallRun.h"
#include "features/rules/FreeSpinRules.h"
#include "window/MainWindow.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <climits>

namespace zandor {

namespace {

constexpr const char* kHeader = "zandor-history 1";

// Runs a handler with a flag raised, lowered again however the handler ends.
struct Raised {
    bool& flag;
    explicit Raised(bool& f) : flag(f) { flag = true; }
    ~Raised() { flag = false; }
};

int slotNumber(const std::string& slot)
{
    return slot.size() == 1 && slot[0] >= '1' && slot[0] <= '6' ? slot[0] - '0' : 0;
}

} // namespace

GameHistory::GameHistory(MainWindow& window, BallRun& ball, Gamble& gamble)
    : wallClock([] {
          using namespace std::chrono;
          return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
      }),
      w(window), ball(ball), gamble_(gamble)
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
    games_.clear();
    lines_.clear();
    ++cleared_;
    invested_ = w.mod.amountinvested;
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
    for (GameRecord& g : games_)
        if (!g.isInsert())
            return &g;
    return nullptr;
}

void GameHistory::noteCredit()
{
    // A stake on the gamble screen is out of the credit until it is collected:
    // while the gamble is open the credit is the one it would have without it,
    // as the player's record keeps it (a gamble in flight is as if not played).
    // Coins inserted after the game are their own entries' credit, not the game's.
    std::int64_t credit = std::int64_t{w.mod.bank} + (gamble_.open() ? gamble_.firstStake() : 0);
    for (GameRecord& g : games_) {
        if (g.isInsert()) {
            credit -= g.coinsIn;
            continue;
        }
        g.creditAfter = static_cast<std::int32_t>(std::clamp<std::int64_t>(credit, INT32_MIN, INT32_MAX));
        return;
    }
}

void GameHistory::noteInserts()
{
    const std::int64_t in = std::int64_t{w.mod.amountinvested} - invested_;
    if (slot_ == 0 || in <= 0)
        return;
    invested_ = w.mod.amountinvested;
    const auto clamp32 = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    if (pressed_ || games_.empty() || !games_.front().isInsert()) {
        pressed_ = false;
        GameRecord g;
        g.time = wallClock ? wallClock() : 0;
        g.creditBefore = clamp32(std::int64_t{w.mod.bank} - in);
        games_.push_front(std::move(g));
        lines_.emplace_front();
        while (games_.size() > kKept) {
            games_.pop_back();
            lines_.pop_back();
        }
    }
    GameRecord& g = games_.front();
    g.coinsIn = clamp32(std::int64_t{g.coinsIn} + in);
    g.creditAfter = w.mod.bank;
    save();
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

SpinRecord GameHistory::spinOnReels(bool freeStrips) const
{
    const WindowState& st = w.st;
    SpinRecord s;
    for (int r = 1; r <= 5; ++r) {
        const int stop = std::clamp<int>(st.StopNumber[r], 1, ReelStrips::kStops);
        for (int row = 1; row <= 3; ++row)
            s.symbols[(r - 1) * 3 + row - 1] = ReelStrips::atStop(r, stop, row, freeStrips).symbol;
    }
    s.win = st.SpinWin;
    s.scatters = st.ScatterCount;
    s.awarded = static_cast<std::int16_t>(FreeSpinRules::triggers(st.ScatterCount) ? FreeSpinRules::award(st.ScatterCount) : 0);
    for (int l = 1; l <= std::min<int>(st.LinesPlayed, 25); ++l) {
        if (st.LineWin[l] == 0)
            continue;
        const auto lw = LineEvaluation::lineWin(st, l);
        if (lw.count == 0)
            continue;
        s.lines.push_back({static_cast<std::int16_t>(l), static_cast<std::int16_t>(lw.symbol),
                           static_cast<std::int16_t>(lw.count), st.CoinsPerLine * PayTable::linePay(lw.symbol, lw.count)});
    }
    return s;
}

void GameHistory::spin(const std::function<void()>& handler)
{
    if (inSpin_) { // a spin asked for inside a spin starts nothing
        handler();
        return;
    }
    syncSlot();
    auto& st = w.st;
    auto& mod = w.mod;
    const bool freeSpin = st.FreeSpinMode == -1;
    const bool freeStrips = st.FreeSpinsAwarded >= 1;
    const auto games = mod.games;
    const auto played = st.FreeSpinsPlayed;
    // A paid spin's game is begun before the spin runs: what the spin lets run
    // before it returns (a jackpot's run) belongs to it.
    const bool paid = !freeSpin && slot_ != 0;
    if (paid) {
        noteInserts(); // coins still going in are an entry before the game
        GameRecord g;
        g.time = wallClock ? wallClock() : 0;
        g.creditBefore = mod.bank;
        g.coinsIn = std::max(0, mod.amountinvested - invested_);
        g.creditAfter = mod.bank;
        games_.push_front(std::move(g));
        lines_.emplace_front();
    }
    const auto cleared = cleared_;
    {
        Raised running(inSpin_);
        handler();
    }
    // The player can switch slots or delete this slot's details in the options
    // window while a spin is being asked for: the game begun is gone with its
    // slot's history, and the spin is not this history's.
    if (paid && cleared_ != cleared)
        return;
    if (paid) {
        if (mod.games == games) { // refused: no game was played
            games_.pop_front();
            lines_.pop_front();
            return;
        }
        GameRecord& g = games_.front();
        g.lines = st.LinesPlayed;
        g.coinsPerLine = st.CoinsPerLine;
        g.spin = spinOnReels(freeStrips);
        // The trigger's award counts the triggering spin itself; the player is told the spins to come.
        if (g.spin.awarded > 0)
            --g.spin.awarded;
        invested_ = mod.amountinvested;
        while (games_.size() > kKept) {
            games_.pop_back();
            lines_.pop_back();
        }
        save();
    } else if (freeSpin && st.FreeSpinsPlayed != played && current()) {
        SpinRecord s = spinOnReels(freeStrips);
        s.multiplier = std::max<std::int16_t>(st.FreeSpinMultiplier, 1);
        current()->freeSpins.push_back(std::move(s));
        save();
    }
}

void GameHistory::insert(const std::function<void()>& handler)
{
    syncSlot(); // the coins count for the slot they go into
    noteInserts();
    pressed_ = true;
    handler();
    noteInserts(); // the notes go in at once, the coins with the ticks that follow
}

void GameHistory::coinTick(const std::function<void()>& handler)
{
    handler();
    syncSlot();
    noteInserts();
}

void GameHistory::ended()
{
    GameRecord* g = current();
    if (!g || g->gambleStake == 0 || g->gambleCollected >= 0 || gamble_.open())
        return;
    g->gambleCollected = w.st.GambleStake;
    g->collectedAtExit = true;
    save();
}

void GameHistory::gambleStart(const std::function<void()>& handler)
{
    const bool was = gamble_.open();
    handler();
    GameRecord* g = current();
    if (was || !gamble_.open() || !g)
        return;
    g->gambleStake = w.st.GambleStake;
    g->gamble.clear();
    g->gambleCollected = -1;
    save();
}

void GameHistory::guess(Gamble::Guess kind, int suit, const std::function<void()>& handler)
{
    const auto cards = w.st.GambleCardCount;
    handler();
    GameRecord* g = current();
    if (w.st.GambleCardCount == cards || !g)
        return;
    const int field = kind == Gamble::Guess::Red ? 1 : kind == Gamble::Guess::Black ? 2 : 3;
    GambleCard card;
    card.guess = kind == Gamble::Guess::Red ? 'R' : kind == Gamble::Guess::Black ? 'B' : 'S';
    card.suit = static_cast<std::int16_t>(kind == Gamble::Guess::Suit ? suit : 0);
    card.card = static_cast<std::int16_t>(std::clamp(w.st.GambleCardImage[field] - 5, 1, 4));
    card.won = Gamble::wins(kind, suit, card.card);
    card.stakeAfter = card.won ? w.st.GambleStake : 0;
    g->gamble.push_back(card);
    if (!card.won)
        g->gambleCollected = 0;
    save();
}

void GameHistory::gambleCollect(const std::function<void()>& handler)
{
    const bool was = gamble_.open();
    handler();
    GameRecord* g = current();
    if (!was || gamble_.open() || !g)
        return;
    g->gambleCollected = w.st.GambleStake;
    save();
}

void GameHistory::takeWin(const std::function<void()>& handler)
{
    handler();
    if (GameRecord* g = current()) {
        g->takeWin = w.st.CollectedWin;
        save();
    }
}

void GameHistory::jackpotShow(const std::function<void()>& handler)
{
    const auto before = ball.stage();
    handler();
    GameRecord* g = current();
    if (before != BallRun::Stage::Stopped || ball.stage() != BallRun::Stage::Idle || !g)
        return;
    g->jackpotTier = static_cast<std::int8_t>(ball.tier());
    g->jackpot = w.mod.JackpotAward;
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
        ++cleared_;
        invested_ = w.mod.amountinvested;
    }
}

} // namespace zandor
