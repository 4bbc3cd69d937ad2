// The options window on screen (offscreen platform): the model's controls as
// native widgets, scaled with the game window; clicks, typing, Enter and Esc
// forwarded to the model; the game window taking no input meanwhile; and the
// program still able to end while it is open.
#include "AppTestSupport.h"
#include "GameFixture.h"
#include "app/GameWindow.h"
#include "app/QtOptionsWindow.h"
#include "app/QtWindowHost.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <set>

using namespace zandor;

namespace {

class OptionsWindowTest : public test::BasicGameFixture<VirtualClock, QtWindowHost> {
protected:
    static void SetUpTestSuite() { test::ensureQtApp(); }
    OptionsWindowTest()
    {
        store.values[{"zandorslot", "player1", "currentplayer"}] = "Ann Lee";
        store.values[{"zandorslot", "player1", "games"}] = "40";
        store.values[{"zandorslot", "player1", "wager"}] = "10000";
        store.values[{"zandorslot", "player1", "total"}] = "9650";
        store.values[{"zandorslot", "player1", "bank"}] = "1500";
        window = std::make_unique<GameWindow>(game->window, art.path()); // no artwork: nothing to render
        host.setWindow(*window);
        host.setModel(game->window);
        host.addDialog(OptionsWindow::kName, [this] { return new QtOptionsWindow(game->options, *window); });
        host.connect(game->lifecycle);
        game->lifecycle.load();
    }
    ~OptionsWindowTest() override
    {
        window.reset(); // its child windows with it, before the game they show
    }

    // The options button of the game window, pressed and released by the mouse.
    void pressOptions()
    {
        const QPointF at = window->designArea().topLeft() + QPointF(522, 497) * scaleOfWindow();
        QMouseEvent down(QEvent::MouseButtonPress, at, window->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, window->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &up);
        finishHandler();
    }
    double scaleOfWindow() const { return window->designArea().width() / 800.0; }
    // Opens the options window and waits until it shows.
    QtOptionsWindow* open()
    {
        pressOptions();
        processUntil([this] { return shown() && shown()->isVisible(); });
        return shown();
    }
    QtOptionsWindow* shown() { return static_cast<QtOptionsWindow*>(host.dialog(OptionsWindow::kName)); }
    template <class W>
    W* widget(QtOptionsWindow* dialog, const Control& c)
    {
        return qobject_cast<W*>(dialog->widgetOf(c));
    }
    void type(QWidget* to, int qtKey, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QCoreApplication::sendEvent(to, &press);
        finishHandler();
    }
    // Runs the Qt event loop, and the game's handlers on the virtual clock, until
    // done() or a few seconds have passed.
    bool processUntil(const std::function<bool()>& done, int ms = 3000)
    {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            finishHandler();
        }
        return done();
    }
    OptionsControls& o() { return game->options.c; }

    QTemporaryDir art;
    std::unique_ptr<GameWindow> window;
};

TEST_F(OptionsWindowTest, TheOptionsButtonShowsTheModelWithNativeControlsScaledWithTheGameWindow)
{
    for (const QSize size : {QSize(800, 600), QSize(640, 480)}) {
        window->resize(size);
        window->show();
        QtOptionsWindow* dialog = open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowTitle(), "Zandor Options");
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        const double k = size.width() / 800.0;
        EXPECT_DOUBLE_EQ(dialog->scale(), k);
        EXPECT_EQ(dialog->size(), QSize(qRound(573 * k), qRound(369 * k)));
        EXPECT_EQ(dialog->pos(), window->mapToGlobal(QPoint(qRound(62 * k), qRound(87 * k))));

        auto* slot1 = widget<QRadioButton>(dialog, o().machine(1));
        ASSERT_NE(slot1, nullptr);
        EXPECT_EQ(slot1->text(), "ANN LEE");
        EXPECT_TRUE(slot1->isChecked());
        EXPECT_EQ(widget<QRadioButton>(dialog, o().machine(2))->text(), "Vacant");
        // The statistics: their words, and their numbers in one column at the labels' right edge.
        EXPECT_EQ(widget<QLabel>(dialog, o().lblgames)->text(), "Games Played");
        EXPECT_EQ(widget<QLabel>(dialog, o().lblreturned)->text(), "Returned To Player     %");
        std::set<int> numbersEnd;
        for (const Control* c : {&o().lblgames, &o().lblwager, &o().lbltotalwon, &o().lblwinlose, &o().lblreturned,
                                 &o().lblinvested}) {
            auto* number = dialog->widgetOf(*c)->findChild<QLabel*>(QStringLiteral("number"));
            ASSERT_NE(number, nullptr) << c->name();
            EXPECT_TRUE(number->isVisibleTo(dialog)) << c->name();
            EXPECT_TRUE(number->alignment() & Qt::AlignRight) << c->name();
            numbersEnd.insert(number->mapTo(dialog, QPoint(number->width(), 0)).x());
        }
        EXPECT_EQ(numbersEnd.size(), 1u);
        auto numberOf = [&](const Control& c) { return dialog->widgetOf(c)->findChild<QLabel*>("number")->text(); };
        EXPECT_EQ(numberOf(o().lblgames), "40");
        EXPECT_EQ(numberOf(o().lblwager), "10000");
        EXPECT_EQ(numberOf(o().lblreturned), "96");
        EXPECT_EQ(numberOf(o().lblwinlose), "1500");
        EXPECT_EQ(widget<QGroupBox>(dialog, o().payout)->title(), "Payout %");
        EXPECT_EQ(widget<QPushButton>(dialog, o().cmdorigonal)->text(), "Origonal Screen Size");
        EXPECT_EQ(widget<QRadioButton>(dialog, o().Amtpayout(0))->parentWidget(), dialog->widgetOf(o().payout));
        EXPECT_EQ(dialog->widgetOf(o().setspeed(4))->geometry(),
                  QRect(qRound((120 + 600 * 4) / 15.0 * k), qRound(360 / 15.0 * k), qRound(25 * k), qRound(20 * k)));
        EXPECT_EQ(window->windowTitle(), "Current Player       ANN LEE");
        EXPECT_FALSE(game->window.enabled);

        type(dialog, Qt::Key_Escape, QString()); // closes like the close box
        EXPECT_FALSE(game->options.loaded);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(game->window.enabled);
        EXPECT_TRUE(processUntil([this] { return shown() == nullptr; }));
    }
}

TEST_F(OptionsWindowTest, ClicksAndTheNameBoxReachTheModel)
{
    window->show();
    QtOptionsWindow* dialog = open();
    ASSERT_NE(dialog, nullptr);

    widget<QRadioButton>(dialog, o().Amtpayout(2))->click();
    EXPECT_EQ(mod.machinepay, 2);
    widget<QRadioButton>(dialog, o().wincounter(1))->click();
    EXPECT_EQ(widget<QRadioButton>(dialog, o().wincounter(1))->text(), " ON");
    EXPECT_EQ(widget<QRadioButton>(dialog, o().wincounter(2))->text(), "");

    auto* name = widget<QLineEdit>(dialog, o().player1);
    ASSERT_NE(name, nullptr);
    for (const QChar ch : QStringLiteral("Zoë"))
        type(name, Qt::Key_unknown, QString(ch));
    EXPECT_EQ(name->text(), "Zoë");
    EXPECT_EQ(o().player1.text(), "Zoë");
    type(name, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(mod.currentplayer, "Zoë");
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "currentplayer"), "Zoë");
    EXPECT_EQ(widget<QLabel>(dialog, o().lblcurrentplayer)->text(), "Current Player  ZOË");
    EXPECT_EQ(window->windowTitle(), "Current Player       ZOË");

    type(name, Qt::Key_Return, QStringLiteral("\r")); // nothing typed
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Nothing Entered");

    widget<QRadioButton>(dialog, o().machine(3))->click();
    finishHandler(); // switching the slot lets pending events run
    EXPECT_EQ(mod.PlayerSlot, "3");
    EXPECT_EQ(widget<QRadioButton>(dialog, o().machine(3))->text(), "Vacant");
    EXPECT_TRUE(widget<QRadioButton>(dialog, o().machine(3))->isChecked());
    EXPECT_FALSE(widget<QRadioButton>(dialog, o().machine(1))->isChecked());

    auto* ok = widget<QPushButton>(dialog, o().btnokplayer);
    ok->setFocus();
    type(ok, Qt::Key_Return, QStringLiteral("\r")); // Enter presses the button that has the focus
    EXPECT_FALSE(game->options.loaded);
    EXPECT_TRUE(game->window.enabled);
}

TEST_F(OptionsWindowTest, ByKeysEveryOptionIsReachedAndOnlySpaceOrEnterChoosesOne)
{
    window->show();
    QtOptionsWindow* dialog = open();
    ASSERT_NE(dialog, nullptr);
    auto* slot1 = widget<QRadioButton>(dialog, o().machine(1));
    auto* slot2 = widget<QRadioButton>(dialog, o().machine(2));
    auto* slot3 = widget<QRadioButton>(dialog, o().machine(3));
    // Every option takes the focus by Tab, chosen or not, in every group.
    for (const Control* c : {&o().machine(2), &o().wincounter(2), &o().Amtpayout(2)})
        EXPECT_TRUE(dialog->widgetOf(*c)->focusPolicy() & Qt::TabFocus) << c->name();
    // The arrows move the focus over the player slots and switch none.
    slot1->setFocus();
    type(slot1, Qt::Key_Down, QString());
    EXPECT_EQ(QApplication::focusWidget() == slot1, false);
    type(slot2, Qt::Key_Down, QString());
    EXPECT_EQ(mod.PlayerSlot, "1");
    EXPECT_EQ(mod.bank, 1500);
    EXPECT_TRUE(slot1->isChecked());
    EXPECT_FALSE(slot2->isChecked());
    // Space on a chosen slot keeps it; Enter or Space on another chooses it.
    type(slot1, Qt::Key_Space, QStringLiteral(" "));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(slot1, &release);
    EXPECT_TRUE(slot1->isChecked());
    EXPECT_EQ(mod.PlayerSlot, "1");
    type(slot3, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(mod.PlayerSlot, "3");
    EXPECT_TRUE(slot3->isChecked());
    EXPECT_FALSE(slot1->isChecked());
    // The win counter's options are named for a screen reader even while one shows no word.
    for (int i : {1, 2})
        EXPECT_FALSE(widget<QRadioButton>(dialog, o().wincounter(i))->accessibleName().isEmpty() &&
                     widget<QRadioButton>(dialog, o().wincounter(i))->text().trimmed().isEmpty())
            << i;
}

TEST_F(OptionsWindowTest, TheGameWindowTakesNoInputWhileTheOptionsWindowIsOpen)
{
    window->show();
    ASSERT_NE(open(), nullptr);
    const QPointF coins = window->designArea().topLeft() + QPointF(6540 / 15.0 + 15, 464 + 54 + 20);
    QMouseEvent down(QEvent::MouseButtonPress, coins, window->mapToGlobal(coins), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &down);
    EXPECT_FALSE(game->window.t.tmrcoins.enabled());
    type(window.get(), Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(random.draws(), 0); // no spin
}

TEST_F(OptionsWindowTest, TheProgramStillEndsWhenTheOptionsWindowIsOpen)
{
    window->show();
    ASSERT_NE(open(), nullptr);
    mod.bank = 4321;
    QTimer start, stuck;
    start.setSingleShot(true);
    stuck.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, [] { std::raise(SIGTERM); });
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    start.start(0);
    stuck.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(store.readSetting("zandorslot", "player1", "bank"), "4321");
}

// The options window calls back into the game window as it goes: closing the
// game window with the options open removes it while the game window is still
// whole (a GameWindow, not only its QWidget part).
TEST_F(OptionsWindowTest, AnOpenOptionsWindowGoesBeforeTheGameWindowIsTakenApart)
{
    window->show();
    QtOptionsWindow* dialog = open();
    ASSERT_NE(dialog, nullptr);
    bool gone = false, parentWhole = false;
    QObject::connect(dialog, &QObject::destroyed, [&, parent = static_cast<QWidget*>(window.get())] {
        gone = true;
        parentWhole = dynamic_cast<GameWindow*>(parent) != nullptr;
    });
    window.reset();
    EXPECT_TRUE(gone);
    EXPECT_TRUE(parentWhole);
}

} // namespace
