// The about window: what opening it shows and does to the main window, the
// ways it closes (OK, Enter, Esc, the close box), and its link, which opens
// the help page with the busy pointer and tells the player when it cannot.
#include "GameFixture.h"
#include "RecordingHost.h"
#include "screens/LinkOpener.h"

#include <functional>
#include <map>
#include <stdexcept>

namespace zandor::test {
namespace {

// The address the link tests put on the about window; the failure test expects to find it inside
// the message text.
constexpr const char* kHelp = "file:///usr/share/zandor-slots/help/index.html";

// Uses a host that records each request, so the tests can compare the show, hide, pointer and busy
// requests in the order they were made.
class AboutWindowTest : public BasicGameFixture<VirtualClock, RecordingHost> {
protected:
    AboutWindow& about() { return game->aboutWindow; }
    // The about item can only be reached with the menu out, so the pointer first passes over the
    // MENU picture, which slides the menu open.
    void openFromMenu()
    {
        g().c.btnopenmenu.mouseMove();
        g().c.about.click();
    }
};

TEST_F(AboutWindowTest, OpensShowingItsTopPartOverADisabledMainWindow)
{
    // Sets the sound setting so that the window's opening sound is expected in the sound log.
    mod.soundonoff = -1;
    openFromMenu();

    EXPECT_TRUE(about().loaded);
    EXPECT_FALSE(g().enabled);
    EXPECT_EQ(host.log, std::vector<std::string>{"show aboutzandor"});
    EXPECT_EQ(sound.log, std::vector<std::string>{"ScreenOpens"});
    EXPECT_FALSE(g().c.menupic.visible());
    EXPECT_EQ(about().caption, "About slots_zandor");
    // Only the top part shows, at the screen's corner.
    EXPECT_EQ(about().place, (Place{0, 0, 5730, 1500}));
    EXPECT_TRUE(about().lblTitle.visible());
    EXPECT_EQ(about().lblTitle.text(), "Version 1.0");
    EXPECT_EQ(about().cmdOK.text(), "OK");
    EXPECT_EQ(about().Label2.text(), "See More Slots At :-");
    EXPECT_TRUE(about().cmdweblink.reachable());
    // Each control's bottom edge (top plus height) must lie within the window's 1500 height, or
    // part of it would be hidden.
    for (const Control* c : {&about().picIcon, &about().lblTitle, &about().cmdOK, &about().Label2, &about().cmdweblink})
        EXPECT_LE(c->place().top + c->place().height, about().place.height) << c->name() << " is cut off";
}

TEST_F(AboutWindowTest, DoesNotOpenDuringFreeSpins)
{
    // Gives enough credit for the paid 25-line spin that enterFeature plays to start the free
    // spins.
    mod.bank = 1000;
    g().c.btnopenmenu.mouseMove();
    enterFeature(); // the menu left open
    // Drops what opening the menu and starting the feature logged, so the empty-log check covers
    // only the about click.
    host.log.clear();
    g().c.about.click();
    EXPECT_FALSE(about().loaded);
    EXPECT_TRUE(g().enabled);
    EXPECT_TRUE(host.log.empty());
}

TEST_F(AboutWindowTest, EveryWayOfClosingGivesTheMainWindowBack)
{
    // A map keyed by name, so the ways are tried in name order and each failure message names its
    // way; 13 and 27 are the key codes of Enter and Esc.
    const std::map<std::string, std::function<void(AboutWindow&)>> ways = {
        {"OK", [](AboutWindow& a) { a.cmdOK.click(); }},
        {"Enter", [](AboutWindow& a) { a.keyPress(13); }},
        {"Esc", [](AboutWindow& a) { a.keyPress(27); }},
        {"close box", [](AboutWindow& a) { a.queryUnload(); }},
    };
    for (const auto& [way, close] : ways) {
        // Cleared on each pass so every pass must log exactly one show and one hide; reopening
        // also proves the previous way really unloaded the window.
        host.log.clear();
        openFromMenu();
        close(about());
        EXPECT_TRUE(g().enabled) << way;
        EXPECT_FALSE(about().loaded) << way;
        EXPECT_EQ(host.log, (std::vector<std::string>{"show aboutzandor", "hide aboutzandor"})) << way;
    }
}

TEST_F(AboutWindowTest, OtherKeysLeaveItOpen)
{
    openFromMenu();
    // Space, 'a', line feed and tab: none of them is 13 or 27, so none closes the window.
    for (int key : {32, int('a'), 10, 9})
        about().keyPress(key);
    EXPECT_TRUE(about().loaded);
    EXPECT_FALSE(g().enabled);
}

TEST_F(AboutWindowTest, TheLinkOpensTheHelpPage)
{
    about().linkAddress = kHelp;
    openFromMenu();
    about().cmdweblink.click();
    EXPECT_EQ(links.opened, std::vector<std::string>{kHelp});
    EXPECT_TRUE(dialogs.shown.empty());
    // The last request is the arrow, so it returns after the open.
    EXPECT_EQ(host.log.back(), "pointer");
    EXPECT_TRUE(about().loaded); // the window stays open
}

TEST_F(AboutWindowTest, AFailedLinkTellsThePlayerWhichAddress)
{
    about().linkAddress = kHelp;
    links.works = false;
    openFromMenu();
    about().cmdweblink.click();
    // Stops the test here when no message was shown, before shown[0] is read.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // The address, two line breaks (each a carriage return and a line feed) and the error number.
    EXPECT_EQ(dialogs.shown[0].text, std::string("error Opening Link to ") + kHelp + "\r\n\r\n2");
    EXPECT_EQ(dialogs.shown[0].title, "ExecuteLink");
    EXPECT_EQ(host.log.back(), "pointer");
    EXPECT_TRUE(about().loaded);
}

// OpenLink on its own: the order of the pointer, the open and the message.
class OrderedDialogs : public Dialogs {
public:
    // Writes each message into the host's log, so its place among the busy, open and pointer
    // requests can be checked.
    explicit OrderedDialogs(std::vector<std::string>& log) : log_(log) {}
    void message(const std::string& text, const std::string& title, MessageIcon) override
    {
        log_.push_back("message " + title + ": " + text);
    }
    // Answers no to any question.
    bool askYesNo(const std::string&, const std::string&) override { return false; }

private:
    std::vector<std::string>& log_;
};

class ThrowingLinks : public LinkService {
public:
    // Throws instead of returning, so openLink must treat an exception from the service as a
    // failed open.
    bool open(const std::string&) override { throw std::runtime_error("no desktop"); }
};

struct LinkWorld {
    VirtualClock clock;
    Scheduler scheduler{clock};
    ScriptedRandom random;
    RecordingSound sound;
    RecordingHost host;
    OrderedDialogs dialogs{host.log};
    MemorySettingsStore store;
    FakeLinks links;
    // The links write into the host's log as well, so one vector holds the whole sequence of
    // pointer, open and message requests.
    LinkWorld() { links.log = &host.log; }
    LinkOpener opener(LinkService& service)
    {
        // Builds an opener over this world's services, with the given link service taking the
        // place of the links.
        return LinkOpener(Services{scheduler, random, sound, dialogs, store, host, service});
    }
};

TEST(OpenLink, BusyWhileOpeningThenTheArrow)
{
    LinkWorld world;
    EXPECT_TRUE(world.opener(world.links).openLink("https://example.org/"));
    // The busy pointer goes up before the open, and the arrow comes back once the open returns.
    EXPECT_EQ(world.host.log, (std::vector<std::string>{"busy", "open https://example.org/", "pointer"}));
}

TEST(OpenLink, TheArrowComesBackBeforeTheFailureMessage)
{
    LinkWorld world;
    world.links.works = false;
    EXPECT_FALSE(world.opener(world.links).openLink("file:///nowhere/index.html"));
    // On failure the arrow comes back before the message and is set once more after it; the 2 is
    // the error number FakeLinks reports by default.
    EXPECT_EQ(world.host.log,
              (std::vector<std::string>{"busy", "open file:///nowhere/index.html", "pointer",
                                        "message ExecuteLink: error Opening Link to file:///nowhere/index.html\r\n\r\n2",
                                        "pointer"}));
}

TEST(OpenLink, AnOpenThatBreaksDownIsAFailureAndLeavesTheArrow)
{
    LinkWorld world;
    ThrowingLinks broken;
    EXPECT_FALSE(world.opener(broken).openLink("x:y"));
    // No open line appears because the service throws without logging, and the expected error
    // number is 0.
    EXPECT_EQ(world.host.log, (std::vector<std::string>{"busy", "pointer",
                                                        "message ExecuteLink: error Opening Link to x:y\r\n\r\n0",
                                                        "pointer"}));
}

} // namespace
} // namespace zandor::test
