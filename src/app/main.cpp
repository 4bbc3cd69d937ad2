// Zandor Slots: the game window.
#include "AppClock.h"
#include "AppLanguage.h"
#include "CommandLine.h"
#include "Version.h"
#include "AudioModule.h"
#include "DesktopLinks.h"
#include "DisplayLoss.h"
#include "GameDialogs.h"
#include "GameMenu.h"
#include "GameWindow.h"
#include "HistoryOpener.h"
#include "HelpPage.h"
#include "MemoryReport.h"
#include "QtDialogs.h"
#include "QtOptionsWindow.h"
#include "QtResourceReader.h"
#include "QtWindowHost.h"
#include "ShutdownSignals.h"
#include "SoundChannel.h"
#include "StartupTrace.h"
#include "WindowIcon.h"
#include "WindowSystemFailure.h"
#include "access/BusJoin.h"
#include "core/SeededRandom.h"
#include "core/Translation.h"
#include "window/Money.h"
#include "game/Zandor.h"
#include "lifecycle/history/HistoryFiles.h"
#include "lifecycle/store/IniSettingsStore.h"
#include "lifecycle/store/InstanceLock.h"
#include "lifecycle/history/ReportingHistoryStore.h"
#include "lifecycle/store/ReportingSettingsStore.h"
#include "lifecycle/store/SaveWriter.h"
#include "lifecycle/StartRepair.h"
#include "lifecycle/store/WriterSettingsStore.h"
#include "window/PlayDefaults.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QThread>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <malloc.h>

namespace {
//: A message at start when another game is open.
constexpr const char* kAlreadyRunning =
    ZT_NOOP("Messages", "Zandor Slots is already running.\nOnly one game can be played at a time.");

// What an end of the program that bypasses the window's shut-down (the display
// connection lost, which DisplayLoss catches before Qt ends the program; an
// exit() from elsewhere) still does: save the game. On the window's thread only.
std::function<void()> gSaveAtExit;
void saveAtExit()
{
    std::function<void()> save;
    save.swap(gSaveAtExit);
    if (save)
        save();
}

// Runs f on the window's thread: at once when called there, else queued.
void onWindowThread(std::function<void()> f)
{
    if (QThread::currentThread() == qApp->thread())
        f();
    else
        QMetaObject::invokeMethod(qApp, std::move(f), Qt::QueuedConnection);
}
} // namespace

int main(int argc, char** argv)
{
    using namespace zandor;
    StartupTrace::begin();
    // Large blocks (pictures, parsed artwork) are mapped on their own and given
    // back whole when freed, and the threads share two heaps: memory let go of
    // does not stay with the program.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    mallopt(M_ARENA_MAX, 2);
    // The command line is read before any window exists, so --help and
    // --version answer on a terminal without a display.
    const std::string program = "zandor";
    AppLanguage::use(AppLanguage::fromDesktop());
    const CommandLine line = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(CommandLine::helpText(program).c_str(), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(CommandLine::versionText(program).c_str(), stdout);
        return 0;
    case CommandLine::Action::Error:
        //: After a command-line error; %1 is the program's name.
        std::fprintf(stderr, "%s: %s\n%s\n", program.c_str(), line.error.c_str(),
                     Translation::fill(ZT("CommandLine", "Try '%1 --help' for more information."), {program}).c_str());
        return 2;
    case CommandLine::Action::Play:
        break;
    }

    // A window system that cannot be started ends the program with a word of
    // what was wrong, not with Qt's abort.
    auto windowSystem = std::make_unique<WindowSystemFailure>(program, line.platform, line.display);
    QApplication app(argc, argv);
    windowSystem.reset();
    // The desktop's names for the game: its window class and its launcher.
    QApplication::setApplicationName(QStringLiteral("zandor"));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    StartupTrace::mark("application");

    QtDialogs dialogs;
    // The player records, in the per-user configuration folder. Only one game
    // runs on them at a time: a second one would save over what the first played.
    IniSettingsStore files;
    // The player's language from the options, else the desktop's: every text
    // the game makes from here on is in it.
    const QString chosenLanguage = AppLanguage::stored(files);
    AppLanguage::use(chosenLanguage.isEmpty() ? AppLanguage::fromDesktop() : chosenLanguage);
    InstanceLock running(files.folder() + "/" + PlayerRecord::kGame);
    if (running.state() == InstanceLock::State::HeldElsewhere) {
        ShutdownSignals stop([](int) { QCoreApplication::exit(1); }); // also ends the message
        QApplication::setWindowIcon(QIcon(WindowIcon::file()));
        // The message closes the program once it is read (it is its last window).
        dialogs.message(Translation::text("Messages", kAlreadyRunning), ReportingSettingsStore::kTitle,
                        MessageIcon::Information);
        if (!QApplication::topLevelWidgets().isEmpty())
            app.exec();
        return 1;
    }
    // Each player slot's last games, in the per-user state folder.
    HistoryFiles historyFiles;
    historyFiles.onDamagedFile = [&dialogs](const QString& file, const QString& keptAs) {
        //: %1 is the damaged file, %2 the name it was kept under.
        const std::string text =
            Translation::fill(ZT("Messages", "The game history %1 was damaged and could not be "
                                             "read.\nIt has been kept as %2, and a new history begins."),
                              {file.toStdString(), keptAs.toStdString()});
        onWindowThread([&dialogs, text] { dialogs.message(text, ReportingSettingsStore::kTitle, MessageIcon::Warning); });
    };
    // A game killed while it saved: its cut-off saves go, and a history that
    // went further than the record is taken back to it.
    StartRepair::removeCutOffSaves(files, historyFiles);
    StartRepair::alignHistories(files, historyFiles);
    // The histories and the player records are written on a thread of their own
    // (histories first), so that no settlement and no frame waits for the disk;
    // the jackpot pools are written as changes to what the other games of the
    // family left there.
    SaveWriter writer(historyFiles, files);
    WriterSettingsStore written(writer, files, {PlayerRecord::kPools});
    // The player hears when the game cannot be saved, or a damaged settings file
    // had to be set aside.
    ReportingSettingsStore store(written, dialogs, files.folder());
    files.onDamagedFile = [&store](const std::string& file, const std::string& keptAs) {
        onWindowThread([&store, file, keptAs] { store.damagedFileSetAside(file, keptAs); });
    };
    // A file this user may not read is told by its name and left as it is.
    files.onUnreadableFile = [&store](const std::string& file, int) {
        onWindowThread([&store, file] { store.unreadableFile(file); });
    };

    AppClock clock;
    Scheduler scheduler(clock);
    dialogs.setScheduler(&scheduler);
    SeededRandom random;
    // The sounds play on a thread of their own, which fills the bank and loads
    // the audio module once the window has painted and a sound is wanted: a
    // silent game loads neither until the player switches sound on.
    SoundBank bank;
    SoundChannel sound(bank, [] { return AudioModule::makePlayer(AudioModule::besideProgram()); });

    Modzandor mod;
    PlayDefaults::start(mod);
    // Start-up loads player slot 1; it is saved whenever money settles, and
    // every way out (close box, exit picture, session end, the signals that end
    // a program, the display lost) saves it once more through EndGame.
    QtWindowHost host;
    DesktopLinks links;
    // The player hears once when the history cannot be kept.
    ReportingHistoryStore historyStore(writer, dialogs, historyFiles.folder().toStdString());
    historyStore.toldDiskFull = [&store] { return store.toldDiskFull(); };
    historyFiles.onUnreadableFile = [&historyStore](const QString& file, int) {
        onWindowThread([&historyStore, file = file.toStdString()] { historyStore.unreadableFile(file); });
    };
    Zandor game({scheduler, random, sound, dialogs, store, host, links, historyStore}, mod);
    // The about window's link opens the game's own help page.
    game.aboutWindow.linkAddress = HelpPage::address().toStdString();

    GameWindow window(game.window);
    QApplication::setWindowIcon(WindowIcon::make(window.art(), qApp->devicePixelRatio()));
    const MemoryReport memoryReport(window.art(), bank, game.history); // with ZANDOR_MEMORY_REPORT set
    host.setWindow(window);
    host.setModel(game.window);
    host.addDialog(OptionsWindow::kName, [&] { return new QtOptionsWindow(game.options, window, &store); });
    dialogs.setParent(&window);
    // The pay table and the about window, built over the game window when shown.
    GameDialogs gameDialogs(game, host, window);
    // The context menu (a right-click on the window), its game history, and the
    // full window's keys.
    HistoryOpener history(game, window);
    history.onClosed = [&window] { window.modelChanged(); };
    game.contextMenu.openHistory = [&history] { history.open(); };
    window.onContextMenu = [&game, &window, &scheduler](QPoint at) {
        GameMenu::popup(game.contextMenu, scheduler, &window, at);
    };
    window.onWindowKey = [&game](int key) {
        if (key == Qt::Key_F11) {
            game.contextMenu.fullWindowKey();
            return true;
        }
        return key == Qt::Key_Escape && game.contextMenu.escapeKey();
    };
    clock.paintNow = [&window] { window.repaintChanges(); };
#ifdef ZANDOR_HAVE_BUS_JOIN
    // A screen reader turned on later is heard of from the first frame on.
    BusJoin busJoin;
#endif
    window.onPainted = [&](long n) {
        StartupTrace::mark("painted", n);
        if (n == 1)
            QTimer::singleShot(0, [&] {
                sound.startOnFirstSound();
#ifdef ZANDOR_HAVE_BUS_JOIN
                busJoin.start();
#endif
            });
    };
    window.move(0, 0);
    // The window appears once its first picture is ready (the player record
    // read, the pictures and fonts at hand) and is painted as it appears; a
    // message at start-up shows it first.
    host.holdShow();
    dialogs.beforeShowing = [&host] { host.showHeld(); };
    host.connect(game.lifecycle);
    game.lifecycle.loadSoundBank = [&sound] { sound.bankFrom(std::make_unique<QtResourceReader>()); };
    gSaveAtExit = [&game, &writer, &dialogs, &running] {
        dialogs.withoutDisplay = true;
        game.lifecycle.saveOnTheWayOut();
        writer.wait();
        running.release();
    };
    std::atexit(saveAtExit);
    // The X server or the Wayland compositor lost: the save runs while Qt is
    // still whole, before it ends the program.
    const DisplayLoss displayLoss(saveAtExit);
    // Start-up is the game's first handler: a message it shows waits for its
    // answer on the event loop, and an end asked for meanwhile stops it there.
    scheduler.run([&] {
        game.lifecycle.load();
        game.saver.noteSaved();
        game.history.games(); // the slot's history read now: a damaged one is told of at the start
        window.setWindowTitle(QString::fromStdString(game.window.caption));
        StartupTrace::mark("loaded");
        window.renderAhead();
        // For the tests that end the game at random moments: autoplay from the start.
        if (qEnvironmentVariableIsSet("ZANDOR_AUTOPLAY"))
            scheduler.post([&game] {
                game.window.c.autoplayon.mouseDown(1);
                game.window.c.autoplayon.mouseUp(1);
            });
        StartupTrace::mark("ready");
        host.showHeld();
        StartupTrace::mark("shown");
    });
    const int code = app.exec();
    // A handler still waiting (the loop was left from outside) stops at its
    // wait while the game it belongs to is whole.
    scheduler.halt();
    gSaveAtExit = nullptr;
    writer.wait();
    StartupTrace::mark("nesting", scheduler.deepest());
    StartupTrace::mark("ended");
    // The exit click may finish; a sound device that hangs does not hold the
    // program up (its thread is left behind, so nothing is unwound).
    if (!sound.shutdown())
        std::quick_exit(code);
    return code;
}
