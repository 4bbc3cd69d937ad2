// The game history window on screen (offscreen): opened over the game window
// from the game's own history, the last ten games newest first, the arrow keys
// stepping through them, and the game window out of reach until it closes.
#include "AppTestSupport.h"
#include "GameFixture.h"
#include "app/HistoryOpener.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QKeyEvent>
#include <QListWidget>
#include <QtGlobal>

#include <memory>

using namespace zandor;

namespace {

// Before each test, plays twelve finished games into the game's history and makes an owner widget.
// Each test then builds its own HistoryOpener from the game, that owner and a module path, and the
// history window opens over the owner.
class HistoryWindowTest : public test::GameFixture {
protected:
    HistoryWindowTest()
    {
        test::ensureQtApp();
        // The credit is set before the spins, so the twelve games below are played from a known
        // bank.
        mod.bank = 1000;
        // Twelve games at the 25 lines the game starts with: games 1, 4, 7 and 10 win 64, the others nothing.
        for (int i = 0; i < 12; ++i) {
            // i = 0, 3, 6 and 9 are games 1, 4, 7 and 10, which get the winning stops. For
            // example, i = 9 is game 10, which the list later shows as "won 64"; i = 11 is game
            // 12, which shows "won 0".
            if (i % 3 == 0)
                spin({3, 1, 8, 4, 16});
            else
                spin({14, 21, 13, 17, 12});
            // The game runs on after each spin before the next one is set. This way the history
            // holds the twelve games one after another, in order.
            run(1000);
        }
        // The owner is the window the history opens over. Its 800 by 600 size gives the window
        // something to place itself against.
        owner = std::make_unique<QWidget>();
        owner->resize(800, 600);
    }
    // sendEvent delivers the press at once, without the event loop. So the list's current row can
    // be checked on the very next line.
    void key(QWidget* w, int qtKey)
    {
        QKeyEvent e(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }

    std::unique_ptr<QWidget> owner;
};

TEST_F(HistoryWindowTest, TheLastTenGamesNewestFirstSteppedThroughWithTheArrowKeys)
{
    // The opener loads the history module from this path. window() stays null when the module
    // cannot be loaded, as the last test shows.
    HistoryOpener opener(*game, *owner, QStringLiteral(ZANDOR_HISTORY_MODULE));
    int closed = 0;
    opener.onClosed = [&] { ++closed; };
    // Wiring the context menu to the opener means choosing History takes the same path as the
    // player's choice.
    game->contextMenu.openHistory = [&] { opener.open(); };
    game->contextMenu.choose(ContextMenu::Item::History);
    QDialog* window = opener.window();
    ASSERT_NE(window, nullptr) << "the history module did not load";
    EXPECT_TRUE(window->isVisible());
    // While the history is open, the game window and its History item are both disabled. This
    // means a second history window cannot be asked for.
    EXPECT_FALSE(g().enabled);
    EXPECT_FALSE(game->contextMenu.enabled(ContextMenu::Item::History));

    auto* list = window->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    // Only the last ten of the twelve games are listed: rows 0 to 9 hold Games 12 down to 3.
    ASSERT_EQ(list->count(), 10);
    EXPECT_TRUE(list->item(0)->text().contains("Game 12"));
    EXPECT_TRUE(list->item(0)->text().contains("won 0"));
    EXPECT_TRUE(list->item(2)->text().contains("Game 10"));
    EXPECT_TRUE(list->item(2)->text().contains("won 64"));
    EXPECT_TRUE(list->item(1)->text().contains("Game 11"));
    EXPECT_TRUE(list->item(9)->text().contains("Game 3"));
    EXPECT_EQ(list->currentRow(), 0);

    // Down and Right step to an older game, Up and Left to a newer one. Each step moves the
    // current row by one.
    key(window, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 1);
    key(window, Qt::Key_Right);
    EXPECT_EQ(list->currentRow(), 2);
    key(window, Qt::Key_Left);
    key(window, Qt::Key_Up);
    EXPECT_EQ(list->currentRow(), 0);
    key(window, Qt::Key_Up); // nothing newer
    EXPECT_EQ(list->currentRow(), 0);
    // Twelve presses from row 0 are more than enough to reach the end. The row stops at 9 instead
    // of going past the last game shown.
    for (int i = 0; i < 12; ++i)
        key(window, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 9); // nothing older shown

    // The window deletes itself later, not at once. Sending the posted DeferredDelete events
    // completes the deletion, after which window() is null, onClosed has run exactly once and the
    // game is enabled again.
    window->close(); // deletes itself
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(opener.window(), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(g().enabled);
    EXPECT_TRUE(game->contextMenu.enabled(ContextMenu::Item::History));
}

TEST_F(HistoryWindowTest, TheWindowFitsTheScreenItOpensOnAndItsCloseButtonStaysInView)
{
    HistoryOpener opener(*game, *owner, QStringLiteral(ZANDOR_HISTORY_MODULE));
    opener.open();
    QDialog* window = opener.window();
    ASSERT_NE(window, nullptr) << "the history module did not load";
    const QRect room = window->screen()->availableGeometry();
    // The fitting is only tested where the screen is narrower than the window's designed width of
    // 900. On a larger screen there would be nothing to shrink.
    ASSERT_LT(room.width(), 900) << "a screen too large to show the fitting"; // 900 wide as designed
    EXPECT_TRUE(room.contains(window->geometry())) << "window " << window->geometry().width() << "x"
                                                   << window->geometry().height();
    EXPECT_LT(window->minimumSize().height(), room.height());
    EXPECT_LT(window->minimumSize().width(), room.width());
    EXPECT_TRUE(window->isSizeGripEnabled()); // the player can make it smaller or larger

    // Shrunk further, the games and the chart scroll; the Close button stays whole in view.
    window->resize(window->minimumSize());
    // Events are processed after the resize so the layout settles before geometry is read.
    QCoreApplication::processEvents();
    auto* close = window->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close);
    EXPECT_TRUE(close->focusPolicy() & Qt::TabFocus); // reached by keys too
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->isVisible());
    // The button's own rectangle is mapped into window coordinates. It must lie wholly inside the
    // window, not just partly.
    EXPECT_TRUE(window->rect().contains(QRect(close->mapTo(window, QPoint(0, 0)), close->size())));
    auto* pane = window->findChild<QScrollArea*>(QStringLiteral("historyPane"));
    ASSERT_NE(pane, nullptr);
    // At the minimum size, the scroll area named historyPane has a range on at least one scroll
    // bar. This shows the content scrolls instead of being squeezed.
    EXPECT_TRUE(pane->verticalScrollBar()->maximum() > 0 || pane->horizontalScrollBar()->maximum() > 0);
    close->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(opener.window(), nullptr);
    EXPECT_TRUE(g().enabled);
}

TEST_F(HistoryWindowTest, AnInsertIsAnEntryOfItsOwnAndTheGamesKeepTheirNumbers)
{
    // A press and release on the notes button adds an insert to the history. It takes the top row
    // and pushes Game 3 out of the ten shown, while the games keep their own numbers.
    g().c.notes.mouseDown();
    g().c.notes.mouseUp();
    HistoryOpener opener(*game, *owner, QStringLiteral(ZANDOR_HISTORY_MODULE));
    opener.open();
    QDialog* window = opener.window();
    ASSERT_NE(window, nullptr) << "the history module did not load";
    auto* list = window->findChild<QListWidget*>();
    ASSERT_EQ(list->count(), 10);
    EXPECT_TRUE(list->item(0)->text().contains("Inserted")) << list->item(0)->text().toStdString();
    EXPECT_TRUE(list->item(1)->text().contains("Game 12"));
    EXPECT_TRUE(list->item(9)->text().contains("Game 4"));
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(HistoryWindowTest, WithoutItsModuleTheGameSaysSoAndPlaysOn)
{
    // With a path that cannot load, no window is made. The player gets the kMissing message
    // through the dialogs, and the game stays enabled.
    HistoryOpener opener(*game, *owner, QStringLiteral("/nonexistent/libzandor-history.so"));
    opener.open();
    EXPECT_EQ(opener.window(), nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, HistoryOpener::kMissing);
    EXPECT_TRUE(g().enabled);
}

} // namespace
