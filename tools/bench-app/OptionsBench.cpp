// The options window and the large mode, timed in the real front end: the game
// window, the options window and the window host, on the platform Qt is given
// (under Xvfb: QT_QPA_PLATFORM=xcb; otherwise offscreen on a 1280 x 1024 screen).
//  - opening: from the press of the options button to the end of the painting
//    of the options window's last control (its first complete picture);
//  - to the large mode: from the click of "Large Size 800X600" to the end of the
//    game window's first paint at the screen's size;
//  - back: from the click of "Origonal Screen Size" to the end of its first
//    paint at 800 x 600.
// Before each click the options window has been open for 1.5 s, as when a player
// reads it: the pictures of the large mode are made meanwhile.
// Each is measured RUNS times (first argument, default 15); the median and the
// best of the elapsed time, and of the processor time used meanwhile (which a
// busy machine does not inflate), are printed. The flush of the painted picture to the screen follows.
#include "app/GameWindow.h"
#include "app/QtOptionsWindow.h"
#include "app/QtWindowHost.h"
#include "core/MemorySettingsStore.h"
#include "core/SeededRandom.h"
#include "core/VirtualClock.h"
#include "game/Zandor.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {
using namespace zandor;

// Sees the first paint of one widget, and ends a waiting loop there.
class PaintWatch : public QObject {
public:
    bool painted = false;
    std::function<void()> onPainted;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !painted) {
            painted = true;
            if (onPainted)
                onPainted();
        }
        return false;
    }
};

// Runs the event loop, asleep while nothing happens, until quit() or ms.
struct Wait {
    QEventLoop loop;
    void run(int ms = 5000)
    {
        QTimer::singleShot(ms, &loop, [this] { loop.quit(); });
        loop.exec();
    }
    void quit() { loop.quit(); }
};

void idleFor(int ms) { Wait().run(ms); }

// Processor time of all the program's threads, in ms.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// A stopwatch of elapsed and processor time.
struct Stopwatch {
    QElapsedTimer wall;
    double cpu0 = cpuMs();
    Stopwatch() { wall.start(); }
};

struct Figures {
    const char* what;
    std::vector<double> ms, cpu;
    void add(const Stopwatch& w)
    {
        ms.push_back(w.wall.nsecsElapsed() / 1e6);
        cpu.push_back(cpuMs() - w.cpu0);
    }
    static double median(std::vector<double> s)
    {
        std::sort(s.begin(), s.end());
        return s.empty() ? 0 : (s.size() % 2 ? s[s.size() / 2] : (s[s.size() / 2 - 1] + s[s.size() / 2]) / 2);
    }
    static double best(const std::vector<double>& s) { return s.empty() ? 0 : *std::min_element(s.begin(), s.end()); }
    void print() const
    {
        std::printf("%-46s median %7.2f ms  best %7.2f ms | CPU median %7.2f ms  best %7.2f ms  (%zu runs)\n", what,
                    median(ms), best(ms), median(cpu), best(cpu), ms.size());
    }
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir config;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        QFile json(config.filePath("screen.json"));
        json.open(QIODevice::WriteOnly);
        json.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1280, "height": 1024,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        json.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + json.fileName()).toUtf8());
    }
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    VirtualClock clock;
    Scheduler scheduler(clock);
    SeededRandom random(7);
    SilentOutput sound;
    SilentDialogs dialogs;
    MemorySettingsStore store;
    QtWindowHost host;
    Modzandor mod;
    Zandor game({scheduler, random, sound, dialogs, store, host}, mod);
    GameWindow window(game.window);
    host.setWindow(window);
    host.setModel(game.window);
    host.addDialog(OptionsWindow::kName, [&] { return new QtOptionsWindow(game.options, window); });
    window.move(0, 0);
    window.show();
    game.lifecycle.load();
    const QSize screen = window.screen()->size();
    std::printf("screen %d x %d, platform %s\n", screen.width(), screen.height(), qPrintable(app.platformName()));

    QSize paintedAt;
    Wait* waiting = nullptr;
    QSize awaited;
    window.onPainted = [&](long) {
        paintedAt = window.size();
        if (waiting && paintedAt == awaited)
            waiting->quit();
    };
    idleFor(1500); // the first paint; the reel symbols are rendered after it

    auto openOptions = [&](Figures* timed) {
        const QPointF at = window.designArea().topLeft() + QPointF(522, 497) * (window.designArea().width() / 800);
        const Stopwatch t;
        QMouseEvent down(QEvent::MouseButtonPress, at, window.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, window.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &up);
        auto* dialog = static_cast<QtOptionsWindow*>(host.dialog(OptionsWindow::kName));
        if (!dialog)
            return static_cast<QtOptionsWindow*>(nullptr);
        // The control painted last: the note, topmost of the last frame (its
        // text is painted in its viewport).
        QWidget* note = dialog->widgetOf(game.options.c.Text1);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(note))
            note = area->viewport();
        PaintWatch last;
        Wait wait;
        last.onPainted = [&] { wait.quit(); };
        note->installEventFilter(&last);
        wait.run();
        if (timed && last.painted)
            timed->add(t);
        note->removeEventFilter(&last);
        return dialog;
    };
    auto clickAndWaitForPaint = [&](const Control& button, QSize size, Figures& timed) {
        auto* dialog = openOptions(nullptr);
        auto* push = dialog ? qobject_cast<QPushButton*>(dialog->widgetOf(button)) : nullptr;
        if (!push)
            return;
        idleFor(1500); // the player reads the window
        paintedAt = QSize();
        Wait wait;
        waiting = &wait;
        awaited = size;
        const Stopwatch t;
        push->click();
        if (paintedAt != size)
            wait.run();
        waiting = nullptr;
        if (paintedAt == size)
            timed.add(t);
        idleFor(300);
    };

    Figures opening{"options window opens, first complete paint", {}, {}};
    Figures toLarge{"to the large mode, first paint at screen size", {}, {}};
    Figures back{"back to the normal window, first paint", {}, {}};
    for (int i = 0; i < runs; ++i) {
        openOptions(&opening);
        game.options.queryUnload();
        idleFor(100);
    }
    for (int i = 0; i < runs; ++i) {
        clickAndWaitForPaint(game.options.c.cmdlargescreen, screen, toLarge);
        clickAndWaitForPaint(game.options.c.cmdorigonal, QSize(800, 600), back);
    }
    opening.print();
    toLarge.print();
    back.print();
    return 0;
}
