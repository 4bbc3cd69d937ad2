// zandor-presentation-shots OUTDIR: the game window presenting a win, painted as
// the window paints it, into PNG files: a win on seven lines while the flash
// draws one of them and while it rests, the line buttons pressed and set to five
// lines, the payline viewer with two paylines and the game given back, and a free
// spin's wild wearing its multiplier's badge. The game runs on a virtual clock
// with chosen outcomes.
#include "app/AppLanguage.h"
#include "app/GameWindow.h"
#include "core/MemorySettingsStore.h"
#include "core/ChosenRandom.h"
#include "core/VirtualClock.h"
#include "game/Zandor.h"
#include "window/PlayDefaults.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>

namespace {
using namespace zandor;

struct Shots {
    explicit Shots(QString folder) : dir(std::move(folder))
    {
        PlayDefaults::start(mod);
        game = std::make_unique<Zandor>(Services{scheduler, random, sound, dialogs, store, host}, mod);
        window = std::make_unique<GameWindow>(game->window);
        window->resize(800, 600);
        game->lifecycle.load();
        w().c.notes.mouseDown();
        w().c.notes.mouseUp();
    }
    void run(std::int64_t ms)
    {
        scheduler.runFor(ms, [this](std::int64_t t) { clock.set(t); });
    }
    void runUntil(const std::function<bool()>& done, std::int64_t most = 60000)
    {
        for (std::int64_t t = 0; t < most && !done(); t += 10)
            run(10);
    }
    // Until the flash has drawn its next tick in the given phase.
    void nextFlash(bool drawn)
    {
        Timer& flash = w().t.tmrlineflash;
        for (int i = 0; i < 50 && flash.enabled(); ++i) {
            const long ticks = flash.ticks();
            runUntil([&] { return flash.ticks() != ticks; });
            if (w().c.Lineflash(1).visible() == drawn)
                return;
        }
    }
    void bet()
    {
        w().c.pplay(1).mouseDown();
        w().c.pplay(1).mouseUp();
    }
    void shoot(const char* name, double ratio = 1.0)
    {
        const QString path = dir + "/" + name + ".png";
        window->grabDesign(ratio).save(path);
        std::printf("%s\n", qPrintable(path));
    }
    MainWindow& w() { return game->window; }

    QString dir;
    VirtualClock clock;
    Scheduler scheduler{clock};
    ChosenRandom random;
    SilentOutput sound;
    SilentDialogs dialogs;
    MemorySettingsStore store;
    NoWindowHost host;
    Modzandor mod;
    std::unique_ptr<Zandor> game;
    std::unique_ptr<GameWindow> window;
};

void lines(Shots& s)
{
    // 25 lines at one coin: lines 5, 9, 11, 12, 13, 16 and 19 win, a wild in cell 5.
    s.random.outcome({2, 1, 20, 1, 1});
    s.bet();
    s.run(2000);
    s.nextFlash(true);
    s.nextFlash(true);
    s.shoot("1-flash-line-drawn");
    s.shoot("1-flash-line-drawn-2x", 2.0);
    s.nextFlash(false);
    s.shoot("2-flash-line-resting");
    s.w().c.payline(2).mouseDown();
    s.shoot("3-five-lines-pressed");
    s.w().c.payline(2).mouseUp();
    s.nextFlash(true);
    s.shoot("4-five-lines");
}

void viewer(Shots& s)
{
    s.game->viewer.open();
    s.w().c.lin(14).mouseMove();
    s.shoot("5-viewer-line-14");
    s.w().c.lin(24).mouseMove();
    s.shoot("6-viewer-line-24");
    s.w().c.Btnreturn2game.click();
    s.nextFlash(true);
    s.shoot("7-back-to-the-game");
}

void badge(Shots& s)
{
    // Back to 25 lines; three scatters and wilds win the free spins, then a free
    // spin with a wild that draws x3 and wins.
    s.w().c.payline(5).mouseDown();
    s.w().c.payline(5).mouseUp();
    s.random.outcome({1, 1, 1, 1, 7});
    s.bet();
    s.random.chosen.insert(s.random.chosen.end(), {1, 1, 2, 12, 1, 1, 6, 1});
    s.runUntil([&] { return s.w().st.FreeSpinsPlayed == 2; });
    s.runUntil([&] {
        for (int cell = 1; cell <= 15; ++cell)
            if (s.w().c.flasher(cell).picture().overlay > 0 && s.w().c.flasher(cell).visible())
                return true;
        return false;
    }, 3000);
    s.shoot("8-free-spin-wild-badge");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // In the desktop's language, as the game would be.
    zandor::AppLanguage::use(zandor::AppLanguage::fromDesktop());
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("presentation-shots");
    QDir().mkpath(dir);
    Shots shots(dir);
    lines(shots);
    viewer(shots);
    badge(shots);
    return 0;
}
