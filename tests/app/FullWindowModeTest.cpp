// The large mode on a 1280 x 1024 screen (offscreen platform): the game window
// fills the screen with its design drawn as large as the screen holds it, and
// "Origonal Screen Size" and every end of the game give the normal window back.
#include "AppTestSupport.h"
#include "GameFixture.h"
#include "app/GameWindow.h"
#include "app/QtWindowHost.h"

#include <QFile>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zandor;

namespace {

class FullWindowModeTest : public test::BasicGameFixture<VirtualClock, QtWindowHost> {
protected:
    static void SetUpTestSuite()
    {
        static QTemporaryDir config;
        QFile json(config.filePath("screen.json"));
        json.open(QIODevice::WriteOnly);
        json.write(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": 1280, "height": 1024,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        json.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + json.fileName()).toUtf8());
        test::ensureQtApp();
    }
    FullWindowModeTest()
    {
        window = std::make_unique<GameWindow>(game->window, art.path());
        host.setWindow(*window);
        host.setModel(game->window);
        host.connect(game->lifecycle);
        game->lifecycle.load();
        window->move(40, 30); // the player moved it
    }
    ~FullWindowModeTest() override { window.reset(); }

    // Opens the options window (its model) and clicks one of its buttons.
    void optionsButton(Control& button)
    {
        game->window.c.btnoptions.mouseDown();
        game->window.c.btnoptions.mouseUp();
        ASSERT_TRUE(game->options.loaded);
        button.click();
        QCoreApplication::processEvents();
    }
    OptionsControls& o() { return game->options.c; }

    QTemporaryDir art;
    std::unique_ptr<GameWindow> window;
};

TEST_F(FullWindowModeTest, TheLargeSizeFillsTheScreenAndTheOriginalSizeGivesTheWindowBackAtTheCorner)
{
    EXPECT_EQ(host.screenSize(), (ScreenSize{1280, 1024}));
    const QRect normal = window->geometry();
    ASSERT_EQ(normal.size(), QSize(800, 600));

    optionsButton(o().cmdlargescreen);
    EXPECT_TRUE(dialogs.shown.empty()); // not a screen of 800 by 600
    EXPECT_TRUE(window->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(window->geometry(), window->screen()->geometry());
    EXPECT_EQ(window->designArea(), QRectF(0, 32, 1280, 960)); // aspect kept, bars above and below
    EXPECT_TRUE(game->window.enabled);

    optionsButton(o().cmdlargescreen); // again: stays large
    EXPECT_EQ(window->geometry(), window->screen()->geometry());

    optionsButton(o().cmdorigonal);
    EXPECT_FALSE(window->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(window->size(), normal.size());
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    EXPECT_EQ(window->designArea(), QRectF(0, 0, 800, 600));

    optionsButton(o().cmdorigonal); // never switched: the window only goes to the corner
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    EXPECT_EQ(window->size(), normal.size());
}

TEST_F(FullWindowModeTest, TheEndOfTheGameInTheLargeModeGivesTheNormalWindowBack)
{
    optionsButton(o().cmdlargescreen);
    ASSERT_TRUE(window->windowState() & Qt::WindowFullScreen);
    game->window.c.Image2.click();
    EXPECT_FALSE(window->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(window->size(), QSize(800, 600));
}

} // namespace
