// Zandor Slots: the game window.
#include "AppClock.h"
#include "GameWindow.h"
#include "QtDialogs.h"
#include "QtOptionsWindow.h"
#include "QtWindowHost.h"
#include "StartupTrace.h"
#include "core/SeededRandom.h"
#include "window/Money.h"
#include "game/Zandor.h"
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
    // Start-up loads player slot 1; every way out (close box, exit picture,
    // session end, termination signals) saves it again through EndGame.
    QtWindowHost host;
    Zandor game({scheduler, random, sound, dialogs, store, host}, mod);

    GameWindow window(game.window);
    host.setWindow(window);
    host.setModel(game.window);
    host.addDialog(OptionsWindow::kName, [&] { return new QtOptionsWindow(game.options, window); });
    dialogs.setParent(&window);
    clock.paintNow = [&window] { window.repaintChanges(); };
    window.onPainted = [](long n) { StartupTrace::mark("painted", n); };
    window.move(0, 0);
    window.show();
    StartupTrace::mark("shown");
    host.connect(game.lifecycle);
    game.lifecycle.load();
    window.setWindowTitle(QString::fromStdString(game.window.caption));
    StartupTrace::mark("loaded");
    window.renderAhead();
    return app.exec();
}
