#pragma once
// The about window, aboutzandor: the program's icon, its name and version, an
// OK button and the link to the game's help page. The menu's ABOUT button
// opens it at the screen's top-left corner, showing only its top part; while
// it is open the main window is disabled. OK (or Enter or Esc, which press it)
// and the close box unload it and give the main window back.
#include "core/Translation.h"
#include "core/ControlTree.h"

#include <string>

namespace zandor {

class LinkOpener;
class MainWindow;

class AboutWindow {
public:
    // The name the window system knows the window by.
    static constexpr const char* kName = "aboutzandor";
    static constexpr const char* kAppTitle = "slots_zandor";
    //: The about window's line under the game's name.
    static constexpr const char* kVersion = ZT_NOOP("About", "Version 1.0");
    //: The about window's link to the game's help page.
    static constexpr const char* kLinkCaption = ZT_NOOP("About", "Zandor Slots Help");
    // The inside of the window in twips: as designed, and its top part, which
    // is all the window shows once opened (its outer height of 1845 less the
    // caption bar).
    static constexpr int kWidth = 5730, kDesignedHeight = 3390, kShortHeight = 1500;
    // Keys that press the OK button: it is the default and the cancel button.
    static constexpr int kEnter = 13, kEscape = 27;

    AboutWindow(MainWindow& main, LinkOpener& link);
    AboutWindow(const AboutWindow&) = delete;
    AboutWindow& operator=(const AboutWindow&) = delete;

    ControlTree tree;
    Control& background; // the window's top part: paper, name plate, rule
    Control& picIcon;
    Control& lblTitle;   // the version, under the name on the plate
    Control& cmdOK;
    Control& Label2;     // "See More Slots At :-"
    Control& cmdweblink; // opens linkAddress

    std::string caption;
    // The window's top-left corner on the screen and the size of its inside, in twips.
    Place place{0, 0, kWidth, kDesignedHeight};
    bool loaded = false;
    // What the link button opens: the game's help page (set where the program
    // knows where it is installed).
    std::string linkAddress;

    // Click of the menu's about button: nothing while free spins run.
    void open();
    // The window's Load event.
    void load();
    // Click of cmdOK.
    void okClick() { queryUnload(); }
    // Click of the link button.
    void linkClick();
    // A key typed in the window: Enter and Esc press OK.
    void keyPress(int keyCode);
    // The close event (QueryUnload: the close box, or OK): unloads the window
    // and enables the main window again.
    void queryUnload();

private:
    // Places the window at the screen's top-left corner.
    void centreform();

    MainWindow& w;
    LinkOpener& link;
};

} // namespace zandor
