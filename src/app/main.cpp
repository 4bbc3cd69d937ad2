// Zandor Slots: the game window.
#include "AppClock.h"
#include "AudioModule.h"
#include "GameWindow.h"
#include "QtDialogs.h"
#include "QtResourceReader.h"
#include "QtWindowHost.h"
#include "SoundChannel.h"
#include "StartupTrace.h"
#include "core/SeededRandom.h"
#include "features/Money.h"
#include "lifecycle/GameLifecycle.h"
#include "lifecycle/IniSettingsStore.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

#include <cstdlib>

int main(int argc, char** argv)
{
    using namespace zandor;
    StartupTrace::begin();
    QApplication app(argc, argv);
    StartupTrace::mark("application");

    AppClock clock;
    Scheduler scheduler(clock);
    SeededRandom random;
    // The sounds play on a thread of their own, which fills the bank during
    // start-up and loads the audio module once the window has painted.
    SoundBank bank;
    SoundChannel sound(bank, [] { return AudioModule::makePlayer(AudioModule::besideProgram()); });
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
    window.onPainted = [&sound](long n) {
        StartupTrace::mark("painted", n);
        if (n == 1)
            QTimer::singleShot(0, [&sound] { sound.start(); });
    };
    window.move(0, 0);
    window.show();
    StartupTrace::mark("shown");
    // Start-up loads player slot 1; every way out (close box, exit picture,
    // session end, termination signals) saves it again through EndGame.
    QtWindowHost host(window);
    GameLifecycle lifecycle(game, host);
    host.connect(lifecycle);
    lifecycle.loadSoundBank = [&sound] { sound.loadBank(std::make_unique<QtResourceReader>()); };
    lifecycle.load();
    window.setWindowTitle(QString::fromStdString(game.caption));
    StartupTrace::mark("loaded");
    window.renderAhead();
    const int code = app.exec();
    // The exit click may finish; a sound device that hangs does not hold the
    // program up (its thread is left behind, so nothing is unwound).
    if (!sound.shutdown())
        std::quick_exit(code);
    return code;
}
