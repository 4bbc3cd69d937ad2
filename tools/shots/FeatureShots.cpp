// zandor-feature-shots OUTDIR: the game window at the moments of its features,
// painted as the window paints them, into PNG files: a free-spin feature won by
// three scatters (its awarded banner sliding in and blinking, a free spin with
// the spins-left banner, the completed banner with the take-win button) and a
// mystery jackpot (the bells swinging, the ball running, the won tier). The game
// runs on a virtual clock with chosen outcomes.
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
#include <string>

namespace {
using namespace zandor;

// A clock whose animation frames can be watched.
class WatchedClock : public VirtualClock {
public:
    void frame() override
    {
        VirtualClock::frame();
        if (onFrame)
            onFrame();
    }
    std::function<void()> onFrame;
};

struct Shots {
    explicit Shots(QString folder) : dir(std::move(folder))
    {
        PlayDefaults::start(mod);
        game = std::make_unique<Zandor>(Services{scheduler, random, sound, dialogs, store, host}, mod);
        window = std::make_unique<GameWindow>(game->window);
        window->resize(800, 600);
        game->lifecycle.load();
        mod.grand = 2003150;
        mod.major = 201890;
        mod.minor = 2460;
        game->window.c.notes.mouseDown();
        game->window.c.notes.mouseUp();
    }
    void run(std::int64_t ms)
    {
        scheduler.runFor(ms, [this](std::int64_t t) { clock.set(t); });
    }
    void runUntil(const std::function<bool()>& done, std::int64_t most = 60000)
    {
        for (std::int64_t t = 0; t < most && !done(); t += 20)
            run(20);
    }
    void bet()
    {
        game->window.c.pplay(1).mouseDown();
        game->window.c.pplay(1).mouseUp();
    }
    void shoot(const char* name)
    {
        const QString path = dir + "/" + name + ".png";
        window->grabDesign(1.0).save(path);
        std::printf("%s\n", qPrintable(path));
    }
    MainWindow& w() { return game->window; }

    QString dir;
    WatchedClock clock;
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

void freeSpins(Shots& s)
{
    // Three scatters and wilds; the awarded banner caught half way in.
    int frames = 0;
    s.clock.onFrame = [&] {
        if (s.w().c.ctlfrees1.visible() && ++frames == 12)
            s.shoot("1-free-spins-awarded-sliding");
    };
    s.random.outcome({1, 1, 1, 1, 7});
    s.bet();
    s.clock.onFrame = nullptr;
    s.shoot("2-free-spins-awarded");
    // A free spin with a wild that draws x3, shown once settled.
    s.random.chosen.insert(s.random.chosen.end(), {1, 1, 2, 12, 1, 1, 6, 1});
    s.runUntil([&] { return s.w().st.FreeSpinsPlayed == 2; });
    s.run(300);
    s.shoot("3-free-spins-remaining");
    s.runUntil([&] { return s.w().c.takewin.visible(); }, 200000);
    s.shoot("4-free-spins-completed");
    s.w().c.takewin.click();
    s.run(1000);
}

void jackpot(Shots& s)
{
    // Three counting bells; the ball starts after station 3 and stops on 4 (grand).
    s.random.outcome({6, 14, 4, 1, 1}, 1);
    s.random.chosen.insert(s.random.chosen.end(), {3, 4});
    s.bet();
    s.run(2300);
    s.shoot("5-jackpot-bells");
    s.runUntil([&] { return s.w().st.BallLaps == 1 && s.w().st.BallStation == 9; });
    s.shoot("6-jackpot-ball-run");
    s.runUntil([&] { return s.w().t.tmrshowjackpot.enabled(); });
    s.run(450);
    s.shoot("7-jackpot-grand-won");
    s.runUntil([&] { return !s.game->jackpots.running(); });
    s.run(500);
    s.shoot("8-jackpot-paid");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // In the desktop's language, as the game would be.
    zandor::AppLanguage::use(zandor::AppLanguage::fromDesktop());
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("feature-shots");
    QDir().mkpath(dir);
    Shots shots(dir);
    freeSpins(shots);
    jackpot(shots);
    return 0;
}
