// Zandor Slots: the game window.
#include "AppClock.h"
#include "CommandLine.h"
#include "Version.h"
#include "AudioModule.h"
#include "DesktopLinks.h"
#include "GameDialogs.h"
#include "GameMenu.h"
#include "GameWindow.h"
#include "HistoryOpener.h"
#include "HelpPage.h"
#include "QtDialogs.h"
#include "QtOptionsWindow.h"
#include "QtResourceReader.h"
#include "QtWindowHost.h"
#include "ShutdownSignals.h"
#include "SoundChannel.h"
#include "StartupTrace.h"
#include "core/SeededRandom.h"
#include "window/Money.h"
#include "game/Zandor.h"
#include "lifecycle/HistoryFiles.h"
#include "lifecycle/HistoryWriter.h"
#include "lifecycle/IniSettingsStore.h"
#include "lifecycle/InstanceLock.h"
#include "lifecycle/ReportingSettingsStore.h"
#include "window/PlayDefaults.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

#include <cstdio>
#include <string>
#include <vector>
#include <QTimer>

#include <cstdlib>

namespace {
constexpr const char* kAlreadyRunning = "Zandor Slots is already running.\nOnly one game can be played at a time.";
} // namespace

int main(int argc, char** argv)
{
    using namespace zandor;
    StartupTrace::begin();
    // The command line is read before any window exists, so --help and
    // --version answer on a terminal without a display.
    const std::string program = "zandor";
    const CommandLine line = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(CommandLine::helpText(program).c_str(), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(CommandLine::versionText(program).c_str(), stdout);
        return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", program.c_str(), line.error.c_str(),
                     program.c_str());
        return 2;
    case CommandLine::Action::Play:
        break;
    }

    QApplication app(argc, argv);
    // The desktop's names for the game: its window class and its launcher.
    QApplication::setApplicationName(QStringLiteral("zandor"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zandor-slots.svg")));
    StartupTrace::mark("application");

    QtDialogs dialogs;
    // The player records, in the per-user configuration folder. Only one game
    // runs on them at a time: a second one would save over what the first played.
    IniSettingsStore files;
    InstanceLock running(files.folder() + "/" + PlayerRecord::kGame);
    if (running.state() == InstanceLock::State::HeldElsewhere) {
        ShutdownSignals stop([](int) { QCoreApplication::exit(1); }); // also ends the message
        dialogs.message(kAlreadyRunning, ReportingSettingsStore::kTitle, MessageIcon::Information);
        return 1;
    }
    // The player hears when the game cannot be saved, or a damaged settings file
    // had to be set aside.
    ReportingSettingsStore store(files, dialogs, files.folder());
    files.onDamagedFile = [&store](const std::string& file, const std::string& keptAs) {
        store.damagedFileSetAside(file, keptAs);
    };

    AppClock clock;
    Scheduler scheduler(clock);
    SeededRandom random;
    // The sounds play on a thread of their own, which fills the bank during
    // start-up and loads the audio module once the window has painted.
    SoundBank bank;
    SoundChannel sound(bank, [] { return AudioModule::makePlayer(AudioModule::besideProgram()); });
    Money::setDecimalSeparator(QLocale().decimalPoint().toStdString());

    Modzandor mod;
    PlayDefaults::start(mod);
    // Start-up loads player slot 1; every way out (close box, exit picture,
    // session end, termination signals) saves it again through EndGame.
    QtWindowHost host;
    DesktopLinks links;
    // Each player slot's last games, in the per-user state folder, written on a
    // thread of their own so that no settlement waits for the disk.
    HistoryFiles historyFiles;
    historyFiles.onDamagedFile = [&dialogs](const QString& file, const QString& keptAs) {
        dialogs.message("The game history " + file.toStdString() + " was damaged and could not be read.\nIt has been kept as " +
                            keptAs.toStdString() + ", and a new history begins.",
                        ReportingSettingsStore::kTitle, MessageIcon::Warning);
    };
    HistoryWriter historyWriter(historyFiles);
    Zandor game({scheduler, random, sound, dialogs, store, host, links, historyWriter}, mod);
    // The about window's link opens the game's own help page.
    game.aboutWindow.linkAddress = HelpPage::address().toStdString();

    GameWindow window(game.window);
    host.setWindow(window);
    host.setModel(game.window);
    host.addDialog(OptionsWindow::kName, [&] { return new QtOptionsWindow(game.options, window); });
    dialogs.setParent(&window);
    // The pay table and the about window, built over the game window when shown.
    GameDialogs gameDialogs(game, host, window);
    // The context menu (a right-click on the window), its game history, and the
    // full window's keys.
    HistoryOpener history(game, window);
    history.onClosed = [&window] { window.modelChanged(); };
    game.contextMenu.openHistory = [&history] { history.open(); };
    window.onContextMenu = [&game, &window](QPoint at) { GameMenu::exec(game.contextMenu, &window, at); };
    window.onWindowKey = [&game](int key) {
        if (key == Qt::Key_F11) {
            game.contextMenu.fullWindowKey();
            return true;
        }
        return key == Qt::Key_Escape && game.contextMenu.escapeKey();
    };
    clock.paintNow = [&window] { window.repaintChanges(); };
    window.onPainted = [&sound](long n) {
        StartupTrace::mark("painted", n);
        if (n == 1)
            QTimer::singleShot(0, [&sound] { sound.start(); });
    };
    window.move(0, 0);
    window.show();
    StartupTrace::mark("shown");
    host.connect(game.lifecycle);
    game.lifecycle.loadSoundBank = [&sound] { sound.loadBank(std::make_unique<QtResourceReader>()); };
    game.lifecycle.load();
    game.history.games(); // the slot's history read now: a damaged one is told of at the start
    // Asked to end while start-up showed a message: the game has been saved and
    // closed already, before the event loop ran.
    if (game.lifecycle.ending())
        return 0;
    window.setWindowTitle(QString::fromStdString(game.window.caption));
    StartupTrace::mark("loaded");
    window.renderAhead();
    const int code = app.exec();
    historyWriter.flush();
    StartupTrace::mark("ended");
    // The exit click may finish; a sound device that hangs does not hold the
    // program up (its thread is left behind, so nothing is unwound).
    if (!sound.shutdown())
        std::quick_exit(code);
    return code;
}
