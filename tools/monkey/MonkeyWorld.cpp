/*
 * Runs the game headless under a virtual clock and feeds it random or recorded inputs. The clock
 * counts every pause, frame and event-loop pass of one input and throws Hang once it passes its
 * budget. Each such pass may also call delivered(), which lets in a nested input while a handler
 * is still running. run() draws inputs with generate(), records each in the trace, and checks the
 * state, the money books and the spin watch after every top-level input. replay() feeds a recorded
 * trace the same way, so a failing seed can be followed step by step.
 */
#include "MonkeyWorld.h"

#include "Placement.h"
#include "StateInvariants.h"

namespace zandor::monkey {

namespace {
// How far one input may go before it counts as a hang.
constexpr long kPointBudget = 2'000'000;
// The end of this budget is set per input as now plus that input's own wait, so a long Wait never
// eats into it.
constexpr std::int64_t kTimeBudgetMs = 10 * 60 * 1000;
// Inputs let in inside inputs, at most this deep.
constexpr int kMaxDepth = 4;
// Chance that the next input, drawn as soon as the current one is taken, is delivered nested at a
// pump point instead of at the top level.
constexpr double kNestedChance = 0.25;
// After a game settles: how often the next input is a quick player's, and how
// often its click lands inside whatever handler lets pending events run first.
constexpr int kQuickPlayerPercent = 50;
// Higher than kNestedChance, so a quick player's click often arrives while the wait's pending
// events are still running.
constexpr double kQuickClickNestedChance = 0.5;

// Maps an option-click number to a control: 0-5 machines 1-6, 6-8 payout, 9-13 speed, 14-17 sounds
// and win counter alternating, 18-21 the four buttons. Any other number gives nullptr, and the
// click is dropped.
Control* optionTarget(Zandor& game, int a)
{
    OptionsControls& o = game.options.c;
    std::vector<Control*> all;
    for (int k = 1; k <= 6; ++k)
        all.push_back(&o.machine(k));
    for (int i = 0; i <= 2; ++i)
        all.push_back(&o.Amtpayout(i));
    for (int i = 0; i <= 4; ++i)
        all.push_back(&o.setspeed(i));
    for (int i = 1; i <= 2; ++i) {
        all.push_back(&o.sounds(i));
        all.push_back(&o.wincounter(i));
    }
    for (Control* c : {&o.btnokplayer, &o.Btndeletedetails, &o.cmdlargescreen, &o.cmdorigonal})
        all.push_back(c);
    return a >= 0 && a < static_cast<int>(all.size()) ? all[a] : nullptr;
}
// Must equal the count pushed in optionTarget (22). Otherwise generated numbers either never reach
// some controls or give nullptr.
constexpr int kOptionTargets = 6 + 3 + 5 + 4 + 4;

// Clicks and presses over these two controls are dropped in executeMain, so no click or press
// reaches them.
bool isExit(const Zandor& game, const Control* c) { return c == &game.window.c.Image2 || c == &game.window.c.xit; }
} // namespace

// A budget of 0 turns that check off. The budgets are reset before each top-level input, so nested
// inputs share the budget of the input they run inside.
void MonkeyClock::point()
{
    if (++points > pointBudget && pointBudget > 0)
        throw Hang{"one input ran through more than " + std::to_string(pointBudget) + " pauses, frames and event loops"};
    if (timeBudgetEnd > 0 && now() > timeBudgetEnd)
        throw Hang{"one input took more than " + std::to_string(kTimeBudgetMs / 1000) + " s of game time"};
}

// The base clock holds first and the count comes after, so the time check sees the time at the end
// of the pause.
void MonkeyClock::pause(int ms)
{
    VirtualClock::pause(ms);
    point();
}

void MonkeyClock::frame()
{
    VirtualClock::frame();
    point();
}

// Counts before pumping, so a loop that only looks for input still runs into the point budget.
void MonkeyClock::deliverInput()
{
    point();
    deliverAndPump();
}

// One seed fixes all three generators: the game's and the dialogs' seeds differ by one, and the
// picker uses the seed itself.
MonkeyWorld::MonkeyWorld(std::uint64_t seed)
    : seed_(seed), random_(seed * 0x9E3779B97F4A7C15ULL + 1), dialogs_(seed * 0x9E3779B97F4A7C15ULL + 2), pick_(seed)
{
    game_ = std::make_unique<Zandor>(Services{scheduler_, random_, sound_, dialogs_, store_, host_, noLinks(), history_}, mod_);
    ledger_ = std::make_unique<MoneyLedger>(*game_, dialogs_);
    router_ = std::make_unique<PointerRouter>(game_->window.tree);
    // Loaded before the ledger starts, because start() opens the books of the slot the game has
    // loaded.
    game_->lifecycle.load();
    ledger_->start();
    // From here on, any point where the game pumps events may hand it a nested input.
    clock_.onInput = [this] { return delivered(); };
    clock_.scheduler = &scheduler_;

    // The picker draws an index into targets_, so changing this list or its order changes what
    // each seed generates.
    MainControls& c = game_->window.c;
    GambleControls& g = c.gamble;
    for (int k = 1; k <= 6; ++k)
        targets_.push_back(&c.pplay(k));
    for (int k = 1; k <= 5; ++k)
        targets_.push_back(&c.payline(k));
    for (Control* t : {&c.coinsin, &c.notes, &c.autoplayon, &c.autoplayoff, &c.doublebutton, &c.btnoptions,
                       &c.takewin, &c.Btnreturn2game, &g.betred, &g.betblack, &g.cancelbet, &c.about,
                       &c.mnuviewpaytable, &c.viewpaylines})
        targets_.push_back(t);
    for (int k = 1; k <= 4; ++k)
        targets_.push_back(&g.suitbet(k));
    // Only Move inputs aim at hovers_.
    hovers_.push_back(&c.btnopenmenu);
    for (int n = 1; n <= 26; ++n)
        hovers_.push_back(&c.lin(n));
}

Input MonkeyWorld::pointAt(Input::Kind kind, const Control& target)
{
    // Draws a point inside the control's rect. Using width - 1 keeps it off the far edge: left 100
    // and width 50 gives x from 100 to 148, and a rect one pixel or less wide gives its left edge.
    const QRectF r = Placement::rect(target);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    Input in;
    in.kind = kind;
    in.x = static_cast<int>(r.left() + u(pick_) * std::max(0.0, r.width() - 1));
    in.y = static_cast<int>(r.top() + u(pick_) * std::max(0.0, r.height() - 1));
    return in;
}

long MonkeyWorld::settledGames() const
{
    // Spins the ledger has seen. run compares this before and after an input to tell whether a
    // game settled.
    const auto f = ledger_->figures();
    return f.paidSpins + f.freeSpins;
}

// Returns a wait of 0-400 ms and queues the click that follows it in followUp_: TAKE WIN when
// reachable, else a random bet picture. The next generate call hands out that click, either nested
// during the wait or as the next top-level input.
Input MonkeyWorld::quickPlayer()
{
    MainControls& c = game_->window.c;
    Input wait;
    wait.kind = Input::Kind::Wait;
    wait.a = std::uniform_int_distribution<int>(0, 400)(pick_);
    Control& next = c.takewin.reachable() ? c.takewin : c.pplay(std::uniform_int_distribution<int>(1, 6)(pick_));
    followUp_ = pointAt(Input::Kind::Click, next);
    return wait;
}

// Picks in this order: a queued follow-up; a quick player right after a settled game (top level
// only, half the time); an open options, about or pay table window (70, 50 and 50 percent); else
// the main window. nested is written last, so a follow-up takes the nesting of the moment it is
// delivered.
Input MonkeyWorld::generate(bool nested)
{
    std::uniform_int_distribution<int> percent(0, 99);
    Zandor& g = *game_;
    Input in;
    if (followUp_) {
        in = *followUp_;
        followUp_.reset();
    } else if (!nested && justSettled_ && percent(pick_) < kQuickPlayerPercent) {
        in = quickPlayer();
    } else if (g.options.loaded && percent(pick_) < 70) {
        const int p = percent(pick_);
        if (p < 60) {
            in.kind = Input::Kind::OptionClick;
            in.a = std::uniform_int_distribution<int>(0, kOptionTargets - 1)(pick_);
        } else if (p < 88) {
            in.kind = Input::Kind::OptionType;
            const int q = percent(pick_);
            // 20 percent Enter (13), 10 percent space, 70 percent a lowercase letter.
            in.a = q < 20 ? 13 : q < 30 ? ' ' : 'a' + std::uniform_int_distribution<int>(0, 25)(pick_);
        } else {
            in.kind = Input::Kind::OptionClose;
        }
    } else if (g.aboutWindow.loaded && percent(pick_) < 50) {
        in.kind = Input::Kind::AboutClick;
        in.a = std::uniform_int_distribution<int>(0, 4)(pick_);
    } else if (g.payTable.loaded && percent(pick_) < 50) {
        in.kind = Input::Kind::PayClose;
        in.a = std::uniform_int_distribution<int>(0, 1)(pick_);
    } else {
        in = generateMain(nested);
    }
    in.nested = nested;
    return in;
}

// Splits 100 draws as 45 clicks, 8 presses or releases, 8 moves, 9 keys and 30 waits. A nested
// call turns the wait share into keys, so nested inputs never wait.
Input MonkeyWorld::generateMain(bool nested)
{
    std::uniform_int_distribution<int> percent(0, 99);
    const int p = percent(pick_);
    // Prefers reachable controls. When none in the list is reachable it aims at any of them, so
    // the list must not be empty.
    auto anyOf = [this](const std::vector<Control*>& list) -> Control& {
        std::vector<Control*> reachable;
        for (Control* c : list)
            if (c->reachable())
                reachable.push_back(c);
        const auto& from = reachable.empty() ? list : reachable;
        return *from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(pick_)];
    };
    // Draws again until it finds a control that is shown and is neither hidden nor a line.
    auto anyShown = [this]() -> Control& {
        auto& all = game_->window.tree.controls();
        for (;;) {
            Control& c = all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(pick_)];
            if (c.shown() && c.kind() != ControlKind::Hidden && c.kind() != ControlKind::Line)
                return c;
        }
    };
    Input in;
    if (p < 45) {
        const int q = percent(pick_);
        // 5 percent anywhere in 800 by 600, 70 percent on a target, 25 percent on any shown
        // control.
        if (q < 5) {
            in.kind = Input::Kind::Click;
            in.x = std::uniform_int_distribution<int>(0, 799)(pick_);
            in.y = std::uniform_int_distribution<int>(0, 599)(pick_);
        } else {
            in = pointAt(Input::Kind::Click, q < 75 ? anyOf(targets_) : anyShown());
        }
    } else if (p < 53) {
        const bool down = percent(pick_) < 50;
        in = pointAt(down ? Input::Kind::Press : Input::Kind::Release, percent(pick_) < 70 ? anyOf(targets_) : anyShown());
        const int b = percent(pick_);
        // 80 percent left (1), 10 percent right (2), 10 percent middle (4).
        in.a = b < 80 ? 1 : b < 90 ? 2 : 4;
    } else if (p < 61) {
        if (percent(pick_) < 70) {
            in = pointAt(Input::Kind::Move, anyOf(hovers_));
        } else {
            in.kind = Input::Kind::Move;
            in.x = std::uniform_int_distribution<int>(0, 799)(pick_);
            in.y = std::uniform_int_distribution<int>(0, 599)(pick_);
        }
    } else if (p < 70 || nested) {
        in.kind = Input::Kind::Key;
        // 75 percent space, else a printable character from 33 to 126.
        in.a = percent(pick_) < 75 ? 32 : std::uniform_int_distribution<int>(33, 126)(pick_);
    } else {
        in.kind = Input::Kind::Wait;
        const int q = percent(pick_);
        // 60 percent up to 300 ms, 30 percent up to 3 s, 10 percent 3 to 15 s.
        in.a = q < 60 ? std::uniform_int_distribution<int>(1, 300)(pick_)
             : q < 90 ? std::uniform_int_distribution<int>(300, 3000)(pick_)
                      : std::uniform_int_distribution<int>(3000, 15000)(pick_);
    }
    return in;
}

void MonkeyWorld::executeMain(const Input& in)
{
    MainWindow& w = game_->window;
    // Aims at the middle of the design pixel.
    const QPointF at(in.x + 0.5, in.y + 0.5);
    switch (in.kind) {
    case Input::Kind::Click:
        // Dropped while the window is disabled or the pointer is over an exit control; the input
        // stays in the trace and does nothing.
        if (!w.enabled || isExit(*game_, router_->controlAt(at)))
            return;
        router_->press(at, 1);
        router_->release(at, 1);
        return;
    case Input::Kind::Press:
        if (!w.enabled || isExit(*game_, router_->controlAt(at)))
            return;
        router_->press(at, in.a);
        return;
    // Passed even to a disabled window, so a button pressed before the window was disabled still
    // comes up.
    case Input::Kind::Release:
        router_->release(at, in.a);
        return;
    case Input::Kind::Move:
        if (!w.enabled)
            return;
        // When the router does not take the move, the window's own mouse-move handler runs.
        if (!router_->move(at))
            w.mouseMove();
        return;
    case Input::Kind::Key: {
        int code = in.a;
        w.keyPress(code);
        return;
    }
    default:
        return;
    }
}

void MonkeyWorld::execute(const Input& in)
{
    Zandor& g = *game_;
    switch (in.kind) {
    case Input::Kind::Wait:
        // Runs due timers for a ms of game time, moving the clock to each time the scheduler
        // reaches.
        scheduler_.runFor(in.a, [this](std::int64_t t) { clock_.set(t); });
        return;
    case Input::Kind::OptionClick:
        if (g.options.loaded)
            if (Control* c = optionTarget(g, in.a))
                c->click();
        return;
    case Input::Kind::OptionType:
        // The key handler runs first. The character is then appended unless the code is 0 after
        // the handler or is Enter (13).
        if (g.options.loaded) {
            Control& box = g.options.c.player1;
            int code = in.a;
            box.keyPress(code);
            if (code != 0 && code != 13)
                box.setText(box.text() + static_cast<char>(code));
        }
        return;
    case Input::Kind::OptionClose:
        g.options.queryUnload();
        return;
    case Input::Kind::AboutClick:
        if (!g.aboutWindow.loaded)
            return;
        // 3 gives Enter (13); 4 or any other number gives Esc (27).
        if (in.a == 0)
            g.aboutWindow.cmdOK.click();
        else if (in.a == 1)
            g.aboutWindow.cmdweblink.click();
        else if (in.a == 2)
            g.aboutWindow.queryUnload();
        else
            g.aboutWindow.keyPress(in.a == 3 ? 13 : 27);
        return;
    case Input::Kind::PayClose:
        if (!g.payTable.loaded)
            return;
        if (in.a == 0)
            g.payTable.btnunloadpays.click();
        else
            g.payTable.queryUnload();
        return;
    default:
        executeMain(in);
    }
}

// Called at each pump point; returns whether an input ran, and refuses beyond four levels deep.
// While generating, it runs one only when the last draw asked for nesting and the count is not
// reached, then draws whether the next will nest. While replaying, it runs one only when the next
// trace input is marked nested.
bool MonkeyWorld::delivered()
{
    if (depth_ >= kMaxDepth)
        return false;
    Input in;
    if (generating_) {
        if (!nextNested_ || static_cast<long>(trace_.size()) >= budget_)
            return false;
        in = generate(true);
        trace_.push_back(in);
        nextNested_ = std::bernoulli_distribution(kNestedChance)(pick_);
    } else {
        if (!replaying_ || next_ >= replaying_->size() || !(*replaying_)[next_].nested)
            return false;
        in = (*replaying_)[next_++];
        trace_.push_back(in);
    }
    ++depth_;
    // Decrements depth_ however execute leaves, a thrown Hang included.
    struct Leave {
        int& d;
        ~Leave() { --d; }
    } leave{depth_};
    execute(in);
    return true;
}

// Returns the first failing check in this order: state invariants, money books, spin watch, then
// extraCheck.
std::string MonkeyWorld::checkAll()
{
    std::string s = StateInvariants::check(*game_);
    if (!s.empty())
        return "state: " + s;
    s = ledger_->check();
    if (!s.empty())
        return s;
    s = spinWatch_.check(*game_, clock_.now());
    if (!s.empty())
        return s;
    if (extraCheck)
        return extraCheck(*game_);
    return {};
}

// failedAfter counts nested inputs too, since they sit in the trace. trace_ is cleared after the
// move, so a later run starts empty.
MonkeyWorld::Result MonkeyWorld::finish(std::string failure)
{
    Result r;
    r.failure = std::move(failure);
    r.failedAfter = trace_.size();
    r.trace = std::move(trace_);
    r.gameMs = clock_.now();
    r.deepestNesting = scheduler_.deepest();
    r.figures = ledger_->figures();
    trace_.clear();
    return r;
}

namespace {
// Turns a Hang or a std::exception from one input into failure text. Hang gets its own catch
// because it is not a std::exception; any other thrown type passes through.
template <class Step>
std::string guarded(Step step)
{
    try {
        step();
    } catch (const Hang& h) {
        return "hang: " + h.what;
    } catch (const std::exception& e) {
        return std::string("exception: ") + e.what();
    }
    return {};
}
} // namespace

// Nested inputs go into the same trace and count toward count, so count bounds all inputs, not
// only top-level ones.
MonkeyWorld::Result MonkeyWorld::run(long count)
{
    generating_ = true;
    budget_ = count;
    nextNested_ = false;
    while (static_cast<long>(trace_.size()) < count) {
        const Input in = generate(nextNested_);
        trace_.push_back(in);
        // Drawn before execute, because delivered() reads it at the pump points of this very
        // input.
        nextNested_ = std::bernoulli_distribution(followUp_ ? kQuickClickNestedChance : kNestedChance)(pick_);
        clock_.points = 0;
        clock_.pointBudget = kPointBudget;
        // For example, a 3000 ms wait at 10000 ms gives an end of 613000 ms.
        clock_.timeBudgetEnd = clock_.now() + (in.kind == Input::Kind::Wait ? in.a : 0) + kTimeBudgetMs;
        const long settledBefore = settledGames();
        std::string failure = guarded([&] { execute(in); });
        // True when any spin was counted during this input, nested ones included. The next
        // top-level draw may then be a quick player.
        justSettled_ = settledGames() != settledBefore;
        if (failure.empty())
            failure = checkAll();
        if (!failure.empty())
            return finish(failure);
    }
    return finish({});
}

std::string MonkeyWorld::status()
{
    const WindowState& st = game_->window.st;
    const Modzandor& m = game_->window.mod;
    const MainControls& c = game_->window.c;
    std::string s = "bank " + std::to_string(m.bank) + " invested " + std::to_string(m.amountinvested) + " wager " +
                    std::to_string(m.wager) + " total " + std::to_string(m.total) + " | SpinWin " +
                    std::to_string(st.SpinWin) + " FeatureWin " + std::to_string(st.FeatureWin) + " stake " +
                    std::to_string(st.GambleStake) + " | free " + std::to_string(st.FreeSpinMode) + " " +
                    std::to_string(st.FreeSpinsPlayed) + "/" + std::to_string(st.FreeSpinsAwarded) + " auto " +
                    std::to_string(st.AutoplayState) + " bet " + std::to_string(st.CoinsPerLine) + "x" +
                    std::to_string(st.LinesPlayed) + " slot " + m.PlayerSlot;
    if (c.takewin.visible())
        s += " takewin";
    if (c.Btnreturn2game.visible())
        s += " viewer";
    if (c.gamble.pandouble.visible())
        s += " gamble";
    if (game_->jackpots.running())
        s += " jackpot";
    if (game_->options.loaded)
        s += " options";
    return s;
}

// The loop takes the next input whatever its nested flag, so a nested input that no pump point
// took runs at the top level. explain runs before the checks, so its line shows the state that
// failed.
MonkeyWorld::Result MonkeyWorld::replay(const std::vector<Input>& trace, std::function<void(const std::string&)> explain)
{
    generating_ = false;
    replaying_ = &trace;
    next_ = 0;
    while (next_ < trace.size()) {
        const Input in = trace[next_++];
        trace_.push_back(in);
        clock_.points = 0;
        clock_.pointBudget = kPointBudget;
        clock_.timeBudgetEnd = clock_.now() + (in.kind == Input::Kind::Wait ? in.a : 0) + kTimeBudgetMs;
        std::string failure = guarded([&] { execute(in); });
        if (explain)
            explain(in.text() + "  ->  " + status());
        if (failure.empty())
            failure = checkAll();
        if (!failure.empty()) {
            // Cleared so pump points in a later run do not read this trace.
            replaying_ = nullptr;
            return finish(failure);
        }
    }
    replaying_ = nullptr;
    return finish({});
}

} // namespace zandor::monkey
