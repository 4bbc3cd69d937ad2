// Zandor Slots: the game window.
#include "AppClock.h"
#include "GameWindow.h"
#include "QtDialogs.h"
#include "QtWindowHost.h"
#include "StartupTrace.h"
#include "core/SeededRandom.h"
#include "features/Money.h"
#include "lifecycle/GameLifecycle.h"
#include "lifecycle/IniSettingsStore.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv)
{
    using namespace zandor;
    StartupTrace::begin();
    QApplication app(argc, argv);
    StartupTrace::mark("application");

    AppClock clock;
    Scheduler scheduler(clock);
    SeededRandom random;
    SilentOutput sound;
    QtDialogs dialogs;
    IniSettingsStore store; // the player records, in the per-user configuration folder
    Money::setDecimalSeparator(QLocale().decimalPoint().toStdString());

    Modzandor mod;
    mod.machinepay = 5;
    mod.reelspeed = 1;
    Zandor game({scheduler, random, sound, dialogs, store}, mod);

    GameWindow window(game);
    dialogs.setParent(&window);
    clock.paintNow = [&window] { window.repaint(); };
    window.onPainted = [](long n) { StartupTrace::mark("painted", n); };
    window.move(0, 0);
    window.show();
    StartupTrace::mark("shown");
    // Start-up loads player slot 1; every way out (close box, exit picture,
    // session end, termination signals) saves it again through EndGame.
    QtWindowHost host(window);
    GameLifecycle lifecycle(game, host);
    host.connect(lifecycle);
    lifecycle.load();
    window.setWindowTitle(QString::fromStdString(game.caption));
    StartupTrace::mark("loaded");
    window.renderAhead();
    return app.exec();
}
