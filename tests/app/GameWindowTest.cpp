#include "AppTestSupport.h"
#include "app/AppClock.h"
#include "GameFixture.h"
#include "app/GameWindow.h"
#include "app/Placement.h"
#include "app/ViewFit.h"
#include "engine/rules/ReelStrips.h"

#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <tuple>

using namespace zandor;

namespace {

// Artwork where every picture is one flat colour: the window background and the
// reel symbols; everything else is missing and must draw nothing.
const std::map<std::string, QRgb> kArt = {
    {"background", 0xff102030}, {"filler", 0xff808080}, {"symbol_1", 0xffff0000}, {"symbol_2", 0xff00ff00},
    {"symbol_3", 0xff0000ff},   {"symbol_4", 0xffffff00}, {"symbol_5", 0xffff00ff}, {"symbol_6", 0xff00ffff},
    {"symbol_7", 0xff800000},   {"symbol_8", 0xff008000}, {"symbol_9", 0xff000080}, {"symbol_10", 0xff808000},
    {"wild", 0xff800080},       {"scatter", 0xff008080},  {"bell", 0xffc0c0c0},
    // Cell boxes and markers, for the win presentation.
    {"ImageList2_1", 0xffe0a000}, {"ImageList2_2", 0xffe0c000}, {"ImageList2_19", 0xffa08040},
    {"ImageList2_20", 0xffa08050}, {"ImageList2_21", 0xffa08060}, {"linepics_3", 0xff40c040},
    {"linepics_7", 0xffc04040},   {"linepics_28", 0xff606060},
};

class GameWindowTest : public test::GameFixture {
protected:
    GameWindowTest()
    {
        test::ensureQtApp();
        QString svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2000\" height=\"20\">";
        int x = 0;
        for (const auto& [id, rgb] : kArt)
            svg += QString("<g id=\"%1\"><rect x=\"%2\" y=\"0\" width=\"10\" height=\"10\" fill=\"%3\"/></g>")
                       .arg(QString::fromStdString(id))
                       .arg(x += 20)
                       .arg(QColor(rgb).name());
        QFile file(art.filePath("test.svg"));
        file.open(QIODevice::WriteOnly);
        file.write((svg + "</svg>").toUtf8());
        file.close();
        window = std::make_unique<GameWindow>(g(), art.path());
    }
    static QRgb symbolColour(int reel, int stop, int row)
    {
        switch (ReelStrips::atStop(reel, stop, row, false).symbol) {
        case Wild:
            return kArt.at("wild");
        case Scatter:
            return kArt.at("scatter");
        case Bell:
            return kArt.at("bell");
        default:
            return kArt.at("symbol_" + std::to_string(ReelStrips::atStop(reel, stop, row, false).symbol));
        }
    }
    void key(int qtKey, const QString& text)
    {
        QKeyEvent e(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QCoreApplication::sendEvent(window.get(), &e);
        finishHandler();
    }
    void click(QPointF at)
    {
        QMouseEvent down(QEvent::MouseButtonPress, at, window->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, window->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &up);
        finishHandler();
    }
    // Runs the Qt event loop until done() or a few seconds have passed.
    static bool processUntil(const std::function<bool()>& done, int ms = 3000)
    {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }

    QTemporaryDir art;
    std::unique_ptr<GameWindow> window;
};

} // namespace

TEST_F(GameWindowTest, ReelsShowTheirStopsAtEveryScale)
{
    const int stops[6] = {0, 1, 9, 14, 20, 22};
    for (int r = 1; r <= 5; ++r)
        g().c.strip(r, false).move(0, -1875 * stops[r]);
    for (const double ratio : {1.0, 2.0}) {
        const QImage image = window->grabDesign(ratio);
        for (int r = 1; r <= 5; ++r) {
            const QRectF reel = Placement::rect(*g().c.Picture[r]);
            for (int row = 1; row <= 3; ++row) {
                const QPointF cell(reel.left() + 60, reel.top() + 125 * row - 62.5);
                EXPECT_EQ(image.pixel((cell * ratio).toPoint()), symbolColour(r, stops[r], row))
                    << "reel " << r << " row " << row << " at " << ratio << "x";
            }
        }
        // Between the reels, and where the panel has no picture, the background shows:
        // strips are clipped to their reel windows, and missing pictures draw nothing.
        EXPECT_EQ(image.pixel((QPointF(Placement::rect(*g().c.Picture[1]).right() + 1.5, 200) * ratio).toPoint()),
                  kArt.at("background"));
        EXPECT_EQ(image.pixel((QPointF(400, 590) * ratio).toPoint()), kArt.at("background"));
    }
}

TEST_F(GameWindowTest, AStripBetweenStopsShowsTheCellAboveAndTheFillerAboveTheFirst)
{
    g().c.strip(1, false).move(0, -1875 * 5 + 937); // half a cell down from stop 5
    g().c.strip(2, false).move(0, 600);              // below the top of the strip
    const QImage image = window->grabDesign(1.0);
    const QRectF reel1 = Placement::rect(*g().c.Picture[1]);
    const QRectF reel2 = Placement::rect(*g().c.Picture[2]);
    EXPECT_EQ(image.pixel((reel1.topLeft() + QPointF(60, 30)).toPoint()), symbolColour(1, 4, 1));
    EXPECT_EQ(image.pixel((reel1.topLeft() + QPointF(60, 90)).toPoint()), symbolColour(1, 5, 1));
    EXPECT_EQ(image.pixel((reel2.topLeft() + QPointF(60, 20)).toPoint()), kArt.at("background"));
    EXPECT_EQ(image.pixel((reel2.topLeft() + QPointF(60, 80)).toPoint()), kArt.at("filler"));
    EXPECT_EQ(image.pixel((reel2.topLeft() + QPointF(60, 200)).toPoint()), symbolColour(2, 1, 1));
}

TEST_F(GameWindowTest, SpaceSpinsWhileTheWindowPreviewsKeys)
{
    mod.bank = 100;
    key(Qt::Key_Shift, ""); // no character: the game sees nothing
    g().keyPreview = false;
    key(Qt::Key_Space, " ");
    EXPECT_EQ(mod.games, 0);

    g().keyPreview = true;
    random.outcome({3, 4, 5, 6, 7}, 2, 1);
    key(Qt::Key_Space, " ");
    EXPECT_EQ(mod.games, 1);
    EXPECT_EQ(st().StopNumber[1], 3);
    EXPECT_EQ(st().ReelStop[5], -1875 * 7);
}

TEST_F(GameWindowTest, AnyCharacterShowsTheShortCreditPanel)
{
    key(Qt::Key_Shift, "");
    EXPECT_FALSE(g().c.pannomoney.visible());
    key(Qt::Key_A, "a");
    EXPECT_TRUE(g().c.pannomoney.visible());
}

TEST_F(GameWindowTest, ClicksLandOnTheDesignInALetterboxedWindow)
{
    // (The test screen is 800 x 600, and the window is kept within it.)
    window->resize(800, 500); // scaled to 5/6, centred with 66.7 pixels on either side
    const double k = 5.0 / 6;
    click(QPointF(800.0 / 2 - 400 * k + 538 * k, 540 * k));
    EXPECT_EQ(mod.bank, 5000);
    click(QPointF(538 * k, 540 * k)); // 66.7 pixels further left: the gap between the coins and notes
    EXPECT_EQ(mod.bank, 5000);
    window->resize(400, 300);
    click(QPointF(538 / 2.0, 540 / 2.0));
    EXPECT_EQ(mod.bank, 10000);
}

TEST_F(GameWindowTest, APressThatOpensAnotherWindowEndsThere)
{
    // The options button opens its window on the press; the release then goes
    // to that window, never to this one. Afterwards the pointer must reach the
    // controls under it again: the menu opens on hovering its button.
    const QPointF options(522, 497), menu(750, 30);
    QMouseEvent down(QEvent::MouseButtonPress, options, window->mapToGlobal(options), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &down);
    finishHandler();
    ASSERT_FALSE(g().enabled) << "the options window is open";
    QEvent blocked(QEvent::WindowBlocked), unblocked(QEvent::WindowUnblocked);
    QCoreApplication::sendEvent(window.get(), &blocked);
    g().enabled = true; // the options window closed
    QCoreApplication::sendEvent(window.get(), &unblocked);
    QMouseEvent move(QEvent::MouseMove, menu, window->mapToGlobal(menu), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &move);
    finishHandler();
    EXPECT_TRUE(g().c.menupic.shown());
    run(200); // the pressed look ends with the button-picture tick
    EXPECT_TRUE(g().c.btnoptions.shown());
}

TEST_F(GameWindowTest, AWindowMadeLargerThanTheScreenIsKeptWithinItAndPaintsNoLarger)
{
    window->show();
    const QSize screen = window->screen()->virtualSize();
    window->resize(65535, 65535);
    EXPECT_EQ(window->size(), screen);

    // Painted onto a surface of that size all the same, the design fits the
    // screen in the top-left corner; beyond it are bars. (Rendering its pictures
    // for 65535 pixels would take gigabytes.)
    const QSize limit = window->viewLimit();
    ASSERT_EQ(limit, screen * window->devicePixelRatioF());
    QImage image(limit + QSize(200, 200), QImage::Format_RGB32);
    QPainter p(&image);
    window->paintSurface(p, QSize(65535, 65535), limit);
    p.end();
    const ViewFit fit(QSize(65535, 65535), limit);
    EXPECT_LE(fit.designRect().right(), limit.width());
    EXPECT_LE(fit.designRect().bottom(), limit.height());
    EXPECT_EQ(image.pixel(fit.toDevice(QPointF(400, 590)).toPoint()), kArt.at("background"));
    EXPECT_EQ(image.pixel(limit.width() + 100, 10), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(10, limit.height() + 100), qRgb(0, 0, 0));

    // Clicks land on the design where the window paints it.
    click(ViewFit(window->size() * window->devicePixelRatioF(), limit).toDevice(QPointF(538, 540)) /
          window->devicePixelRatioF());
    EXPECT_EQ(mod.bank, 5000);
}

TEST_F(GameWindowTest, RepaintsOnlyWhenSomethingVisibleChanged)
{
    long paints = 0;
    window->onPainted = [&](long n) { paints = n; };
    window->show();
    ASSERT_TRUE(processUntil([&] { return paints > 0; }));
    processUntil([] { return false; }, 100);
    const long settled = paints;
    for (int i = 1; i <= 5; ++i)
        g().c.LABWIN.setText(std::to_string(i)); // several changes, one repaint
    ASSERT_TRUE(processUntil([&] { return paints > settled; }));
    processUntil([] { return false; }, 200);
    EXPECT_EQ(paints, settled + 1);
    g().c.LABWIN.setText("5"); // the same text: nothing changed
    processUntil([] { return false; }, 100);
    EXPECT_EQ(paints, settled + 1);
}

TEST_F(GameWindowTest, TheLargestCreditFitsItsReadOutBesideItsDollars)
{
    const int dollarsLeft = int(Placement::rect(g().c.Lblcredit).left());
    const int boxRight = int(Placement::rect(g().c.Lblcredit).right());
    auto creditShown = [&](std::int32_t bank) {
        mod.bank = bank;
        game->credits.refreshCredit();
        return window->grabDesign(1.0).copy(0, 0, 400, 40);
    };
    const QImage largest = creditShown(2147483647);
    const QImage oneLess = creditShown(2147483646);
    int yellowRight = -1, whiteLeft = 800, whiteRight = -1;
    bool coinsDiffer = false, dollarsDiffer = false;
    for (int y = 0; y < largest.height(); ++y)
        for (int x = 100; x < largest.width(); ++x) {
            const QColor c = largest.pixelColor(x, y);
            if (c.red() > 150 && c.green() > 150 && c.blue() < 100)
                yellowRight = std::max(yellowRight, x);
            else if (c.red() > 150 && c.green() > 150 && c.blue() > 150) {
                whiteLeft = std::min(whiteLeft, x);
                whiteRight = std::max(whiteRight, x);
            }
            if (largest.pixel(x, y) != oneLess.pixel(x, y))
                (x < dollarsLeft ? coinsDiffer : dollarsDiffer) = true;
        }
    EXPECT_LT(yellowRight, dollarsLeft); // the coins end where the dollars begin
    EXPECT_GE(whiteLeft, dollarsLeft);
    EXPECT_LE(whiteRight, boxRight);     // the dollars stay in the read-out
    // The last digit of each is drawn: nothing is cut off.
    EXPECT_TRUE(coinsDiffer);
    EXPECT_TRUE(dollarsDiffer);
    EXPECT_EQ(g().c.Lblcredit.text(), "$ 21474836.46");
}

// Painting only the places of what changed leaves the same picture as painting
// everything, at any size, and after a win it is a small part of the window.
TEST_F(GameWindowTest, PaintingWhatChangedMatchesAFullPaint)
{
    mod.bank = 10000;
    // Sizes the test screen holds (the window is never larger than the screens):
    // the design size, smaller scales with fractions, and bars above and below.
    for (const QSize size : {QSize(800, 600), QSize(640, 480), QSize(533, 400), QSize(800, 500)}) {
        SCOPED_TRACE(size.width());
        window->resize(size);
        QImage partial(size, QImage::Format_RGB32);
        {
            QPainter p(&partial);
            window->paintSurface(p, size);
        }
        window->takeChanges();
        auto step = [&](const char* what, double mostOfSurface) {
            const QRegion changes = window->takeChanges();
            {
                QPainter p(&partial);
                window->paintSurface(p, size, {}, changes);
            }
            EXPECT_LE(window->lastPaintArea(), mostOfSurface * size.width() * size.height()) << what;
            const QImage full = window->grabDesign(1.0);
            EXPECT_TRUE(partial == full) << what;
        };
        // A spin on 10 lines: lines 3 and 7 win.
        playLines(10);
        random.outcome({2, 3, 1, 1, 1}, 2, 1);
        bet(1);
        step("the spin", 1.0);
        for (int tick = 0; tick < 12; ++tick) {
            run(150);
            step("the flash", 0.25);
        }
        g().c.payline(2).mouseDown(); // five lines: markers change
        step("a line button", 0.25);
        g().c.payline(2).mouseUp();
        g().c.LABWIN.setText("a much longer text than before");
        g().c.Picture[3]->hide();
        step("a label and a reel window", 0.5);
        g().c.Picture[3]->show();
        g().c.LABWIN.setText("short");
        step("back again", 0.5);
    }
}

// Pictures rendered ahead without alpha (the background and the reel windows):
// the background is not drawn under the reel windows, and what a spin, the flash
// and the line buttons repaint still matches a full paint.
TEST_F(GameWindowTest, PaintingOverOpaquePicturesMatchesAFullPaint)
{
    QTemporaryDir ahead;
    QFile raw(ahead.filePath("first-test.raw"));
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    QFile index(ahead.filePath("first-test.idx"));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly | QIODevice::Text));
    qint64 offset = 0;
    for (const auto& [id, size, rgb] : {std::tuple{"background", QSize(800, 600), QRgb(0xff204060)},
                                        std::tuple{"reelwindow", QSize(122, 375), QRgb(0xff605040)}}) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(rgb);
        raw.write(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
        index.write(QStringLiteral("%1 %2 %3 %4 1\n").arg(id).arg(size.width()).arg(size.height()).arg(offset).toUtf8());
        offset += picture.sizeInBytes();
    }
    raw.close();
    index.close();
    window = std::make_unique<GameWindow>(g(), art.path(), ahead.path());
    window->resize(800, 600);
    mod.bank = 10000;
    const QSize size(800, 600);
    QImage partial(size, QImage::Format_RGB32);
    partial.fill(Qt::white); // what a part left unpainted would show
    {
        QPainter p(&partial);
        window->paintSurface(p, size);
    }
    window->takeChanges();
    // The reel window's own colour where no symbol lies on it, the background's beside it.
    const QRect reel = Placement::rect(*g().c.Picture[1]).toRect();
    EXPECT_EQ(partial.pixel(reel.left() - 3, reel.center().y()), 0xff204060u);
    auto step = [&](const char* what) {
        const QRegion changes = window->takeChanges();
        {
            QPainter p(&partial);
            window->paintSurface(p, size, {}, changes);
        }
        QImage full(size, QImage::Format_RGB32);
        full.fill(Qt::white);
        {
            QPainter p(&full);
            window->paintSurface(p, size);
        }
        EXPECT_TRUE(partial == full) << what;
        EXPECT_FALSE(full.pixel(reel.center()) == qRgb(255, 255, 255)) << what;
    };
    st().LinesPlayed = 10;
    random.outcome({2, 3, 1, 1, 1}, 2, 1);
    bet(1);
    step("the spin");
    for (int tick = 0; tick < 12; ++tick) {
        run(150);
        step("the flash");
    }
    g().c.payline(2).mouseDown();
    step("a line button");
    g().c.payline(2).mouseUp();
    g().c.Picture[3]->hide();
    step("a reel window hidden");
    g().c.Picture[3]->show();
    step("shown again");
}

// The winning-line flash holds the game for 150 ms on every tick: no game timer
// runs then, but the window paints what the tick drew.
TEST(FlashPauseTest, TheWindowPaintsWhileAFlashTickHoldsTheGame)
{
    test::ensureQtApp();
    test::BasicGameWorld<AppClock> world; // the game's pauses in real time
    Zandor& game = *world.game;
    Modzandor& mod = world.mod;
    const AppClock& clock = world.clock;
    GameWindow window(game.window);
    long paints = 0;
    window.onPainted = [&](long n) { paints = n; };
    window.show();
    QElapsedTimer waited;
    waited.start();
    while (paints == 0 && waited.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_GT(paints, 0);

    // What a win of three in a row on line 2 leaves for the flash (a spin
    // played in real time would take seconds of reel animation).
    WindowState& st = game.window.st;
    st.LineWin[2] = 2;
    st.LineWinLength[2] = 3;
    st.LineIndex = 26;
    mod.FlashPhase = 0;
    game.window.t.tmrlineflash.start();
    game.window.t.Timer4.start(); // falls due during the pause
    Scheduler& scheduler = world.scheduler;
    long paintedInPause = 0;
    window.onPainted = [&](long n) {
        paints = n;
        paintedInPause += scheduler.holding();
    };
    const std::int64_t start = clock.now();
    bool done = false, lineShown = false;
    long timer4InPause = -1;
    scheduler.run([&] {
        game.flash.tick();
        timer4InPause = game.window.t.Timer4.ticks();
        lineShown = game.window.c.Lineflash(1).visible();
        done = true;
    });
    EXPECT_FALSE(done); // the tick went back to the loop at its waits
    waited.restart();
    while (!done && waited.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_GE(clock.now() - start, 150);
    EXPECT_TRUE(lineShown);
    EXPECT_GT(paintedInPause, 0);                     // painted inside the pause
    EXPECT_LT(window.lastPaintArea(), 800 * 600 / 4); // the line, its marker and three cells
    EXPECT_EQ(timer4InPause, 0);                      // held
    scheduler.halt();
}

TEST_F(GameWindowTest, ARightClickOnTheBareWindowOpensTheMenuAndOnAButtonDoesWhatItAlwaysDid)
{
    std::vector<QPoint> menus;
    window->onContextMenu = [&](QPoint at) { menus.push_back(at); };
    auto rightPress = [&](QPointF at) {
        QMouseEvent down(QEvent::MouseButtonPress, at, window->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, window->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &up);
    };
    const QPointF reel = Placement::rect(*g().c.Picture[3]).center() / 1.0;
    rightPress(window->designArea().topLeft() + reel);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0], window->mapToGlobal(window->designArea().topLeft() + reel).toPoint());

    // The options picture takes the right button as before: it hides while pressed.
    int optionsDown = 0;
    g().c.btnoptions.onMouseDown = [&](int) { ++optionsDown; };
    rightPress(window->designArea().topLeft() + Placement::rect(g().c.btnoptions).center());
    EXPECT_EQ(optionsDown, 1);
    EXPECT_EQ(menus.size(), 1u);

    // Another window of the game over this one: no menu.
    g().enabled = false;
    rightPress(window->designArea().topLeft() + reel);
    EXPECT_EQ(menus.size(), 1u);
}

TEST_F(GameWindowTest, TheMenuKeyAndShiftF10OpenTheMenuAndTheGameSeesNeither)
{
    std::vector<QPoint> menus;
    window->onContextMenu = [&](QPoint at) { menus.push_back(at); };
    std::vector<int> gameKeys;
    g().onKeyPreview = [&](int& code) { gameKeys.push_back(code); };
    QContextMenuEvent byKey(QContextMenuEvent::Keyboard, QPoint(0, 0), window->mapToGlobal(QPoint(0, 0)));
    QCoreApplication::sendEvent(window.get(), &byKey);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0], window->mapToGlobal(window->rect().center()));
    QKeyEvent f10(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
    QCoreApplication::sendEvent(window.get(), &f10);
    EXPECT_EQ(menus.size(), 2u);
    EXPECT_TRUE(gameKeys.empty());
    // A right-click's own menu event opens nothing more; nor does a key while
    // another window of the game is over this one.
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, QPoint(5, 5), window->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(window.get(), &byMouse);
    g().enabled = false;
    QCoreApplication::sendEvent(window.get(), &byKey);
    EXPECT_EQ(menus.size(), 2u);
}

TEST_F(GameWindowTest, TheWindowsKeysComeBeforeTheGamesAndOthersReachTheGame)
{
    std::vector<int> windowKeys;
    window->onWindowKey = [&](int key) {
        windowKeys.push_back(key);
        return key == Qt::Key_F11;
    };
    std::vector<int> gameKeys;
    g().onKeyPreview = [&](int& code) { gameKeys.push_back(code); };
    key(Qt::Key_F11, QString());
    key(Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(windowKeys, (std::vector<int>{Qt::Key_F11, Qt::Key_Escape}));
    EXPECT_EQ(gameKeys, std::vector<int>{27}); // Esc not taken: the game's key, as before
}

TEST_F(GameWindowTest, TabShowsARingThatEnterPressesAndAClickHidesAndTheGameSeesNeitherKey)
{
    mod.bank = 100;
    std::vector<int> gameKeys;
    auto preview = g().onKeyPreview;
    g().onKeyPreview = [&](int& code) {
        gameKeys.push_back(code);
        preview(code);
    };
    const QPoint aboveNotes(538, 514); // on the ring's bright band once the notes button holds the focus
    const QRgb band = qRgb(255, 236, 64);
    EXPECT_NE(window->grab().toImage().pixel(aboveNotes), band);
    key(Qt::Key_Return, QStringLiteral("\r")); // no ring: Enter goes to the game as it always did
    EXPECT_EQ(gameKeys, std::vector<int>{13});

    QKeyEvent backTab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier, QStringLiteral("\t"));
    QCoreApplication::sendEvent(window.get(), &backTab); // from nowhere to the last button in reach
    EXPECT_EQ(g().focus.current(), &g().c.notes);
    EXPECT_EQ(window->grab().toImage().pixel(aboveNotes), band);
    key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(mod.bank, 5100); // the notes pressed: 5000 coins in
    EXPECT_EQ(gameKeys, std::vector<int>{13});
    EXPECT_TRUE(g().focus.ringShown());

    click(QPointF(400, 300)); // the pointer: the ring goes, the focus stays
    EXPECT_FALSE(g().focus.ringShown());
    EXPECT_EQ(g().focus.current(), &g().c.notes);
    EXPECT_NE(window->grab().toImage().pixel(aboveNotes), band);
    key(Qt::Key_Tab, QStringLiteral("\t"));
    EXPECT_EQ(g().focus.current(), &g().c.Image2); // round from the last to the first
    EXPECT_EQ(gameKeys, std::vector<int>{13});
}
