// The pay table and the about window on screen: opened from the menu of the
// real game window, drawn over it at the screen's corner while the game window
// takes no input, closed by their buttons, keys and close boxes; and the pay
// table's picture showing each symbol over the figures the game pays for it.
#include "AppTestSupport.h"
#include "GameFixture.h"
#include "app/ArtLibrary.h"
#include "app/DesktopLinks.h"
#include "app/GameDialogs.h"
#include "app/GameWindow.h"
#include "screens/PayFigures.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cerrno>
#include <cmath>
#include <functional>
#include <map>

namespace zandor::test {
namespace {

class GameDialogsTest : public BasicGameFixture<VirtualClock, QtWindowHost> {
protected:
    GameDialogsTest()
    {
        ensureQtApp();
        window = std::make_unique<GameWindow>(g());
        host.setWindow(*window);
        dialogs = std::make_unique<GameDialogs>(*game, host, *window);
        window->resize(800, 600);
    }
    ~GameDialogsTest() override
    {
        window.reset(); // with the windows over it
        dialogs.reset();
    }

    // The window of that name once the event loop has shown it, or null.
    DialogWindow* shown(const char* name)
    {
        QCoreApplication::processEvents();
        auto* w = static_cast<DialogWindow*>(host.dialog(name));
        return w && w->isVisible() ? w : nullptr;
    }
    DialogWindow* payTable() { return shown(PayTableWindow::kName); }
    DialogWindow* about() { return shown(AboutWindow::kName); }

    static void send(QWidget& w, QEvent::Type type, QPointF at, Qt::MouseButtons held)
    {
        QMouseEvent e(type, at, w.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &e);
    }
    static void move(QWidget& w, QPointF at) { send(w, QEvent::MouseMove, at, Qt::NoButton); }
    static void click(QWidget& w, QPointF at)
    {
        send(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
        send(w, QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    static void key(QWidget& w, int qtKey)
    {
        QKeyEvent e(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &e);
    }

    // Places on the 800 by 600 game window, in its pixels.
    static constexpr QPointF kMenuGem{760, 30}, kPayTableButton{720, 128}, kAboutButton{720, 88};
    static constexpr QPointF kBareSurface{64, 300}, kBet1{61, 533};

    std::unique_ptr<GameWindow> window;
    std::unique_ptr<GameDialogs> dialogs;
};

TEST_F(GameDialogsTest, TheMenuFollowsThePointerOverTheGameWindow)
{
    move(*window, kMenuGem);
    EXPECT_TRUE(g().c.menupic.visible());
    move(*window, kPayTableButton); // straight onto a menu button: it stays open
    EXPECT_TRUE(g().c.menupic.visible());
    move(*window, kBareSurface);
    EXPECT_FALSE(g().c.menupic.visible());
}

TEST_F(GameDialogsTest, ThePayTableOpensOverAGameWindowThatTakesNoInput)
{
    mod.bank = 1000;
    move(*window, kMenuGem);
    click(*window, kPayTableButton);

    ASSERT_TRUE(payTable());
    DialogWindow& pays = *payTable();
    EXPECT_EQ(pays.windowTitle(), "ZANDOR PAYTABLE");
    EXPECT_EQ(pays.pos(), window->screen()->geometry().topLeft());
    EXPECT_EQ(pays.size(), QSize(498, 500));
    EXPECT_TRUE(pays.isModal());
    EXPECT_FALSE(g().enabled);

    // The game window lets a bet picture be neither pressed nor hovered.
    click(*window, kBet1);
    move(*window, kMenuGem);
    EXPECT_EQ(mod.games, 0);
    EXPECT_EQ(mod.bank, 1000);
    EXPECT_FALSE(g().c.menupic.visible());

    // Its CLOSE button (408, 304; 77 by 51) gives the game window back.
    click(pays, QPointF(446, 330));
    EXPECT_FALSE(payTable());
    EXPECT_TRUE(g().enabled);
}

TEST_F(GameDialogsTest, TheOtherWindowsTakeTheGameWindowsScale)
{
    window->resize(1600, 1200);
    g().c.mnuviewpaytable.press();
    ASSERT_TRUE(payTable());
    EXPECT_EQ(payTable()->size(), QSize(996, 1000));
    click(*payTable(), QPointF(446, 330) * 2);
    EXPECT_FALSE(payTable());
}

TEST_F(GameDialogsTest, ThePayTableClosesWithItsCloseBoxAndEsc)
{
    const std::map<std::string, std::function<void(DialogWindow&)>> ways = {
        {"close box", [](DialogWindow& w) { w.close(); }},
        {"Esc", [](DialogWindow& w) { key(w, Qt::Key_Escape); }},
    };
    for (const auto& [way, close] : ways) {
        g().c.mnuviewpaytable.press();
        ASSERT_TRUE(payTable()) << way;
        key(*payTable(), Qt::Key_Space); // not one of its keys
        ASSERT_TRUE(payTable()) << way;
        close(*payTable());
        EXPECT_FALSE(payTable()) << way;
        EXPECT_TRUE(g().enabled) << way;
        EXPECT_FALSE(game->payTable.loaded) << way;
    }
}

TEST_F(GameDialogsTest, TheAboutWindowClosesWithOkEnterEscAndItsCloseBox)
{
    const std::map<std::string, std::function<void(DialogWindow&)>> ways = {
        {"OK", [](DialogWindow& w) { click(w, QPointF(272 + 42, 24 + 11)); }},
        {"Enter", [](DialogWindow& w) { key(w, Qt::Key_Return); }},
        {"keypad Enter", [](DialogWindow& w) { key(w, Qt::Key_Enter); }},
        {"Esc", [](DialogWindow& w) { key(w, Qt::Key_Escape); }},
        {"close box", [](DialogWindow& w) { w.close(); }},
    };
    for (const auto& [way, close] : ways) {
        move(*window, kMenuGem);
        click(*window, kAboutButton);
        ASSERT_TRUE(about()) << way;
        EXPECT_EQ(about()->windowTitle(), "About slots_zandor");
        EXPECT_EQ(about()->size(), QSize(382, 100));
        EXPECT_EQ(about()->pos(), window->screen()->geometry().topLeft());
        EXPECT_FALSE(g().enabled) << way;
        key(*about(), Qt::Key_Space); // not one of its keys
        ASSERT_TRUE(about()) << way;
        close(*about());
        EXPECT_FALSE(about()) << way;
        EXPECT_TRUE(g().enabled) << way;
    }
}

TEST_F(GameDialogsTest, TheAboutLinkOpensItsAddress)
{
    game->aboutWindow.linkAddress = "file:///games/zandor/help/index.html";
    g().c.about.press();
    ASSERT_TRUE(about());
    click(*about(), QPointF(160 + 90, 64 + 11)); // the link button
    EXPECT_EQ(links.opened, std::vector<std::string>{"file:///games/zandor/help/index.html"});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr); // the arrow is back
}

TEST_F(GameDialogsTest, TheKeyboardOpensTheAboutWindowWalksItsButtonsAndComesBackToTheMenuButton)
{
    game->aboutWindow.linkAddress = "file:///games/zandor/help/index.html";
    for (int i = 0; i < 3; ++i) // EXIT, MENU (which opens the menu), ABOUT
        key(*window, Qt::Key_Tab);
    EXPECT_EQ(g().focus.current(), &g().c.about);
    key(*window, Qt::Key_Return);
    ASSERT_TRUE(about());
    DialogWindow& w = *about();
    key(w, Qt::Key_Tab); // OK
    key(w, Qt::Key_Tab); // the link
    key(w, Qt::Key_Return);
    EXPECT_EQ(links.opened, std::vector<std::string>{"file:///games/zandor/help/index.html"});
    ASSERT_TRUE(about()); // the link leaves it open
    key(w, Qt::Key_Tab); // round to OK
    key(w, Qt::Key_Return);
    EXPECT_FALSE(about());
    EXPECT_TRUE(g().enabled);
    EXPECT_EQ(g().focus.current(), &g().c.about);

    // The pay table's one button.
    g().c.mnuviewpaytable.press();
    ASSERT_TRUE(payTable());
    key(*payTable(), Qt::Key_Tab);
    key(*payTable(), Qt::Key_Tab); // it stays on CLOSE, the only button
    key(*payTable(), Qt::Key_Return);
    EXPECT_FALSE(payTable());
    EXPECT_TRUE(g().enabled);
}

// Renders a picture of the program's own artwork.
QImage artPicture(ArtLibrary& art, const std::string& id, QSize size)
{
    const QPixmap* pm = art.pixmap(id, size);
    return pm ? pm->toImage().convertToFormat(QImage::Format_ARGB32) : QImage();
}

TEST(PayTablePicture, EachBoxShowsTheSymbolWhoseFiguresItsPlateHolds)
{
    ensureQtApp();
    ArtLibrary art;
    const QImage table = artPicture(art, "zandorpays", QSize(498, 500));
    ASSERT_FALSE(table.isNull());
    std::map<int, QImage> symbols;
    for (int s = 1; s <= 10; ++s)
        symbols[s] = artPicture(art, "symbol_" + std::to_string(s), QSize(54, 54));

    // How far the picture at (x, y) is from a symbol, where the symbol is opaque.
    auto distance = [&](const QImage& symbol, int x, int y) {
        double sum = 0;
        int count = 0;
        for (int j = 0; j < 54; ++j)
            for (int i = 0; i < 54; ++i) {
                const QRgb s = symbol.pixel(i, j);
                if (qAlpha(s) < 255)
                    continue;
                const QRgb t = table.pixel(x + i, y + j);
                sum += std::abs(qRed(s) - qRed(t)) + std::abs(qGreen(s) - qGreen(t)) + std::abs(qBlue(s) - qBlue(t));
                ++count;
            }
        return count ? sum / count : 1e9;
    };

    for (const PayPlate& plate : PayFigures::plates()) {
        if (plate.kind != PayPlate::Kind::Line)
            continue;
        // The symbol stands in its box above the plate: 54 pixels square, centred.
        const int x = plate.left - 6 + 19, y = plate.top - 58 + 3;
        // Its own picture matches clearly better than any other symbol's.
        const double own = distance(symbols[plate.symbol], x, y);
        for (const auto& [s, picture] : symbols) {
            if (s != plate.symbol) {
                EXPECT_LT(own * 2, distance(picture, x, y))
                    << "the box at " << x << "," << y << " looks more like symbol " << s << " than " << plate.symbol;
            }
        }
    }
}

TEST(DesktopLinks, HandsOverNoAddressThatCannotBeOpened)
{
    DesktopLinks links;
    EXPECT_FALSE(links.open("file:///no/such/folder/index.html"));
    EXPECT_EQ(links.lastError(), ENOENT); // the error number the failure message ends with
    EXPECT_FALSE(links.open("not an address"));
    EXPECT_EQ(links.lastError(), EINVAL);
    EXPECT_FALSE(links.open(""));
    EXPECT_EQ(links.lastError(), EINVAL);
}

} // namespace
} // namespace zandor::test
