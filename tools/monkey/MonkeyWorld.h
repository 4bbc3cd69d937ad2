#pragma once
// A whole game driven by the monkey: no display, a virtual clock, the game's own
// seeded generator for its draws, a settings store in memory, message boxes that
// answer themselves, and the pointer handed to the controls the way the app's
// window hands it (the topmost control under the pointer takes it). Inputs come
// from a generator or from a trace; after each input at the top level the state
// of the game and the money books are checked.
#include "MoneyLedger.h"
#include "MonkeyDialogs.h"
#include "MonkeyInput.h"
#include "PointerRouter.h"
#include "SpinWatch.h"
#include "core/MemoryHistoryStore.h"
#include "core/MemorySettingsStore.h"
#include "core/SeededRandom.h"
#include "core/PumpedClock.h"
#include "game/Zandor.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace zandor::monkey {

// Thrown (past the game's own error handling) when one input runs far longer
// than any input can.
struct Hang {
    std::string what;
};

// Game time as the app's event loop makes it (a pause holds for its length, a
// frame waits for the next refresh, input and the timer pump wherever the game
// lets pending events run), with a budget on what one input may take.
class MonkeyClock : public PumpedClock {
public:
    void pause(int ms) override;
    void frame() override;
    void deliverInput() override;

    // Points (pauses, frames, looks for input) one input may take, and the game
    // time it may take beyond its own waiting.
    long pointBudget = 0;
    std::int64_t timeBudgetEnd = 0;
    long points = 0;

private:
    void point();
};

class MonkeyWorld {
public:
    explicit MonkeyWorld(std::uint64_t seed);
    MonkeyWorld(const MonkeyWorld&) = delete;

    struct Result {
        std::string failure;          // empty: every check held
        std::size_t failedAfter = 0;  // inputs of the trace run when it failed
        std::vector<Input> trace;     // every input given, in order
        std::int64_t gameMs = 0;      // game time that passed
        int deepestNesting = 0;       // most points where pending events ran, one inside another
        MoneyLedger::Figures figures;
    };

    // Gives `count` inputs drawn at random (the seed decides them).
    Result run(long count);
    // Gives the inputs of a trace; with `explain`, a line on the game after
    // each input at the top level.
    Result replay(const std::vector<Input>& trace, std::function<void(const std::string&)> explain = {});
    // The money and the modes of the game, in a line.
    std::string status();
    // Every check that runs after an input at the top level (empty: all held).
    std::string check() { return checkAll(); }
    // A check of its own run after the others (tests plant a fault this way).
    std::function<std::string(Zandor&)> extraCheck;
    Zandor& game() { return *game_; }

private:
    Input generate(bool nested);
    Input generateMain(bool nested);
    // A quick player: a moment after a game settles, the next bet (or TAKE WIN).
    Input quickPlayer();
    long settledGames() const;
    Input pointAt(Input::Kind kind, const Control& target);
    void execute(const Input& in);
    void executeMain(const Input& in);
    bool delivered();
    std::string checkAll();
    Result finish(std::string failure);

    std::uint64_t seed_;
    MonkeyClock clock_;
    Scheduler scheduler_{clock_};
    SeededRandom random_;
    SilentOutput sound_;
    MonkeyDialogs dialogs_;
    MemorySettingsStore store_;
    MemoryHistoryStore history_; // the game history is recorded as in the game
    NoWindowHost host_;
    Modzandor mod_;
    std::unique_ptr<Zandor> game_;
    std::unique_ptr<MoneyLedger> ledger_;
    std::unique_ptr<PointerRouter> router_;
    SpinWatch spinWatch_;
    std::mt19937_64 pick_;

    bool generating_ = false;
    long budget_ = 0;
    const std::vector<Input>* replaying_ = nullptr;
    std::size_t next_ = 0;
    bool nextNested_ = false;
    bool justSettled_ = false;
    std::optional<Input> followUp_;
    int depth_ = 0;
    std::vector<Input> trace_;
    std::vector<Control*> targets_;  // the main window's buttons a player aims at
    std::vector<Control*> hovers_;   // controls with a pointer-move handler
};

} // namespace zandor::monkey
