// The game in the player's language: the desktop's language (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG) or the one chosen in the options; every text of the game
// window in it, numbers in its forms; English exactly the texts of the code.
#include "AppTestSupport.h"
#include "GameFixture.h"
#include "app/AppLanguage.h"
#include "app/GameWindow.h"
#include "app/LanguageChooser.h"
#include "app/history/HistoryText.h"
#include "app/QtOptionsWindow.h"
#include "app/QtWindowHost.h"
#include "core/MemorySettingsStore.h"
#include "core/Translation.h"
#include "window/Money.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTemporaryDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

using namespace zandor;

namespace {

// The Qt application is made once for the whole suite. Each test ends by switching back to
// English, so the next test starts there, whatever language this one left in use.
class LanguageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::ensureQtApp(); }
    void TearDown() override { AppLanguage::use(QStringLiteral("en")); }
};

// What the game window shows and says, built while a language is in use.
struct Shown {
    // The texts are held as std::string so that failing comparisons print readable values.
    std::string goodLuck, autoplayTip, gambleStake, noMoney, coins, dollars, historyDollars;
};

// The language is switched before the world is built, so every text the world makes is made while
// that language is in use.
Shown shownIn(const QString& code)
{
    AppLanguage::use(code);
    test::GameWorld world;
    world.game->lifecycle.load();
    world.g().st.GambleStake = 1234;
    Shown s;
    s.autoplayTip = world.g().c.autoplayon.tooltip();
    s.noMoney = world.g().c.pannomoney.text();
    s.goodLuck = ZT("MainWindow", "Good Luck");
    // %1 is filled with the language's form of 1234: "1234" in English, "1.234" in German.
    s.gambleStake = Translation::fill(ZT("Gamble", "At Risk  %1"), {Money::coins(1234)});
    s.coins = Money::coins(-1234567);
    // Dollars are given in cents: 12345678 becomes "$ 123456.78" in English. The history's own
    // formatter is read as well, to check that it agrees.
    s.dollars = Money::dollars(12345678);
    s.historyDollars = history::dollars(12345678).toStdString();
    return s;
}

TEST_F(LanguageTest, EachShippedLanguageIsCarriedAndNamedInItself)
{
    const QStringList codes = AppLanguage::shipped();
    // English comes first; the options chooser lists the languages in this same order, after its
    // desktop entry.
    EXPECT_EQ(codes, (QStringList{"en", "de", "es", "fr"}));
    EXPECT_EQ(AppLanguage::nativeName("de"), "Deutsch");
    EXPECT_EQ(AppLanguage::nativeName("fr"), "Français");
    EXPECT_EQ(AppLanguage::nativeName("es"), "Español");
}

TEST_F(LanguageTest, EnglishIsTheTextsOfTheCodeAndTheirNumbers)
{
    // After another language, English comes back whole.
    shownIn("de");
    const Shown en = shownIn("en");
    EXPECT_EQ(AppLanguage::current(), "en");
    EXPECT_EQ(en.autoplayTip, "Turn autoplay ON");
    EXPECT_EQ(en.noMoney, "Not enough credit for this bet !, reduce your bet or click the \"Coins  or Notes Button \" "
                          "for more credit.");
    EXPECT_EQ(en.goodLuck, "Good Luck");
    EXPECT_EQ(en.gambleStake, "At Risk  1234");
    EXPECT_EQ(en.coins, "-1234567");
    EXPECT_EQ(en.dollars, "$ 123456.78");
    EXPECT_EQ(en.historyDollars, "$ 123456.78");
}

TEST_F(LanguageTest, EachLanguageHasItsWordsAndItsNumbers)
{
    struct Case {
        QString code;
        std::string autoplayTip, goodLuck, gambleStake, coins, dollars;
    };
    const Case cases[] = {
        {"de", "Automatik EINschalten", "Viel Glück", "Im Risiko  1.234", "-1.234.567", "$ 123.456,78"},
        {"fr", "Activer le jeu AUTOMATIQUE", "Bonne chance", "En jeu  1\u202f234", "-1\u202f234\u202f567",
         "$ 123\u202f456,78"},
        {"es", "ACTIVAR el juego automático", "Buena suerte", "En juego  1.234", "-1.234.567", "$ 123.456,78"},
    };
    for (const Case& c : cases) {
        const Shown s = shownIn(c.code);
        EXPECT_EQ(AppLanguage::current(), c.code);
        EXPECT_EQ(s.autoplayTip, c.autoplayTip) << c.code.toStdString();
        EXPECT_EQ(s.goodLuck, c.goodLuck) << c.code.toStdString();
        EXPECT_EQ(s.gambleStake, c.gambleStake) << c.code.toStdString();
        EXPECT_EQ(s.coins, c.coins) << c.code.toStdString();
        EXPECT_EQ(s.dollars, c.dollars) << c.code.toStdString();
        EXPECT_EQ(s.historyDollars, c.dollars) << c.code.toStdString(); // cents in two digits here too
        // The check uses only a fragment of the text: "rédit" matches both the French "crédit" and
        // the Spanish "crédito".
        EXPECT_NE(s.noMoney.find(c.code == "de" ? "Guthaben" : "rédit"), std::string::npos) << s.noMoney;
    }
    // A language the game is not shipped in is English.
    EXPECT_EQ(shownIn("it").goodLuck, "Good Luck");
    EXPECT_EQ(AppLanguage::current(), "en");
}

TEST_F(LanguageTest, TheChoiceIsKeptUnderItsOwnKeyAndAnUnknownOneFollowsTheDesktop)
{
    MemorySettingsStore store;
    // A store without the language key yields an empty code, which means the desktop's language is
    // followed.
    EXPECT_TRUE(AppLanguage::stored(store).isEmpty()); // older files have no such key
    ASSERT_TRUE(AppLanguage::store(store, "fr"));
    EXPECT_EQ(store.readSetting("zandorslot", "options", "language"), "fr");
    EXPECT_EQ(AppLanguage::stored(store), "fr");
    // A code that is not shipped reads back as empty, so the desktop's language is followed as if
    // nothing were stored.
    store.writeSetting("zandorslot", "options", "language", "klingon");
    EXPECT_TRUE(AppLanguage::stored(store).isEmpty());
}

TEST_F(LanguageTest, TheOptionsChooserListsTheLanguagesAndStoresThePick)
{
    MemorySettingsStore store;
    AppLanguage::store(store, "es");
    LanguageChooser chooser(store, QFont(), nullptr);
    QComboBox* box = chooser.box();
    // Entry 0 carries empty data and stands for the desktop's language.
    ASSERT_EQ(box->count(), 5); // the desktop's, then en, de, es, fr
    EXPECT_TRUE(box->itemData(0).toString().isEmpty());
    EXPECT_EQ(box->currentData().toString(), "es");
    // Changing the selection writes to the store at once, with no confirming step.
    box->setCurrentIndex(box->findData("de"));
    EXPECT_EQ(store.readSetting("zandorslot", "options", "language"), "de");
    box->setCurrentIndex(0);
    // Going back to the desktop entry stores an empty string instead of removing the key.
    EXPECT_EQ(store.readSetting("zandorslot", "options", "language"), "");
    EXPECT_TRUE(AppLanguage::stored(store).isEmpty());
}

// The program's --help in the environment given (no display needed).
std::string helpIn(const std::map<QString, QString>& env)
{
    // All four locale variables are cleared from the inherited environment first. Only the case's
    // own variables are then set, so the machine's settings cannot leak into a case.
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        e.remove(QString::fromLatin1(name));
    for (const auto& [k, v] : env)
        e.insert(k, v);
    QProcess p;
    p.setProcessEnvironment(e);
    p.start(QStringLiteral(ZANDOR_APP), {QStringLiteral("--help")});
    // After 20 seconds without an answer, "(no answer)" is returned. It matches no expected
    // beginning, so the case fails instead of hanging.
    if (!p.waitForFinished(20000))
        return "(no answer)";
    return p.readAllStandardOutput().toStdString();
}

TEST_F(LanguageTest, TheDesktopsLanguageIsFollowedInItsOrder)
{
    struct Case {
        std::map<QString, QString> env;
        std::string starts;
    };
    // The cases show the order of precedence: LANGUAGE first, then LC_ALL, then LC_MESSAGES, then
    // LANG. "C" and an English locale give English, and French puts a space before the colon.
    const Case cases[] = {
        {{}, "Usage: zandor"},
        {{{"LANG", "C"}}, "Usage: zandor"},
        {{{"LANG", "de_DE.UTF-8"}}, "Aufruf: zandor"},
        {{{"LANG", "en_GB.UTF-8"}}, "Usage: zandor"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}}, "Uso: zandor"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}}, "Usage : zandor"},
        // LANGUAGE is a list: the first language the game speaks wins.
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "it:fr:de"}}, "Usage : zandor"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_US:de"}}, "Usage: zandor"},
    };
    for (const Case& c : cases) {
        const std::string help = helpIn(c.env);
        // rfind with position 0 only finds a match at the start, so this checks that the help
        // begins with the expected text.
        EXPECT_EQ(help.rfind(c.starts, 0), 0u) << help.substr(0, 40);
    }
}

// The options window on screen, opened by its button, with the texts of the
// language in use when it was made.
struct OptionsOnScreen : test::BasicGameWorld<VirtualClock, QtWindowHost> {
    OptionsOnScreen()
    {
        // The statistics are six and seven digits long, so their grouped forms are wide in every
        // language when the fitting is checked.
        store.values[{"zandorslot", "player1", "currentplayer"}] = "Ann Lee";
        store.values[{"zandorslot", "player1", "games"}] = "123456";
        store.values[{"zandorslot", "player1", "wager"}] = "1234567";
        store.values[{"zandorslot", "player1", "total"}] = "1034567";
        store.values[{"zandorslot", "player1", "bank"}] = "1500";
        window = std::make_unique<GameWindow>(game->window, art.path());
        host.setWindow(*window);
        host.setModel(game->window);
        host.addDialog(OptionsWindow::kName, [this] { return new QtOptionsWindow(game->options, *window, &store); });
        host.connect(game->lifecycle);
        game->lifecycle.load();
        window->resize(800, 600);
        window->show();
        // The click lands at the options button's design position, unscaled. The window is sized
        // 800 by 600 just before for that.
        const QPointF at = window->designArea().topLeft() + QPointF(522, 497);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, window->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window.get(), &e);
        }
        // Events are pumped for up to 3 seconds until the dialog shows. The test then asserts that
        // the dialog exists.
        QElapsedTimer t;
        t.start();
        while (!(dialog() && dialog()->isVisible()) && t.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // The game window goes first, taking its child windows with it, before the base world they
    // show is taken apart.
    ~OptionsOnScreen() { window.reset(); }
    QWidget* dialog() { return host.dialog(OptionsWindow::kName); }

    QTemporaryDir art;
    std::unique_ptr<GameWindow> window;
};

// The texts of the window's widgets that do not fit their places: a button's
// or a frame's title wider than it, a label's or a note's lines taller than it.
std::vector<std::string> overflowing(QWidget* top)
{
    std::vector<std::string> out;
    const auto note = [&out](QWidget* w, const QString& text) {
        out.push_back(w->objectName().toStdString() + " \"" + text.toStdString() + "\"");
    };
    for (QWidget* w : top->findChildren<QWidget*>()) {
        // Widgets hidden inside the dialog are skipped; only what the player can see is measured.
        if (!w->isVisibleTo(top))
            continue;
        const QFontMetrics fm(w->font());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // Buttons are measured by their size hint, so the margins and indicator count as well
            // as the text.
            if (!b->text().trimmed().isEmpty() && b->sizeHint().width() > b->width())
                note(w, b->text());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (fm.horizontalAdvance(g->title()) > g->width())
                note(w, g->title());
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            // The text is laid out at the label's width with a very tall rectangle, so the height
            // found is the full wrapped height. It is compared with the label's height only when
            // the label wraps; otherwise one line's width is compared with the label's width.
            const int lines = fm.boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, l->text()).height();
            const int wide = fm.horizontalAdvance(l->text());
            if (l->wordWrap() ? lines > l->height() : wide > l->width())
                note(w, l->text());
        } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
            const int margin = int(e->document()->documentMargin());
            // The room for text is the viewport less the document margin on every side.
            const QRect room = e->viewport()->rect().adjusted(margin, margin, -margin, -margin);
            if (fm.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, e->toPlainText()).height() >
                room.height())
                note(w, e->toPlainText());
        }
    }
    return out;
}

TEST_F(LanguageTest, EveryTextOfTheOptionsWindowFitsItsPlaceInEveryLanguage)
{
    // Each shipped language gets its own freshly built world. ADD_FAILURE reports every
    // overflowing text and goes on, so one run lists every overflow in every language.
    for (const QString& code : AppLanguage::shipped()) {
        AppLanguage::use(code);
        OptionsOnScreen world;
        ASSERT_NE(world.dialog(), nullptr) << code.toStdString();
        for (const std::string& text : overflowing(world.dialog()))
            ADD_FAILURE() << code.toStdString() << ": " << text;
    }
}

} // namespace
