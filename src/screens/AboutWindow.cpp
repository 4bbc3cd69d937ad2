/*
 * Builds the about window's controls and runs its opening and closing. The constructor adds each
 * control to tree through small helpers, so the reference members bind to controls that tree
 * holds; tree is declared before them, so it is built first. open disables the main window, loads,
 * shows the version label, cuts the window to its top part and asks the host to show the dialog.
 * queryUnload, guarded by loaded, hides the dialog and enables the main window again.
 */
#include "AboutWindow.h"

#include "core/Translation.h"
#include "LinkOpener.h"
#include "core/Attempt.h"
#include "window/MainWindow.h"

namespace zandor {

namespace {

constexpr SoundId kOpenSound = SoundId::ScreenOpens;

// Each control is added with index 0, given its place and set to stretch.
Control& add(ControlTree& tree, const std::string& name, ControlKind kind, Place place)
{
    Control& c = tree.add(name, 0, kind, nullptr);
    c.setPlace(place);
    c.setStretch(true);
    return c;
}

Control& picture(ControlTree& tree, const std::string& name, Place place)
{
    Control& c = add(tree, name, ControlKind::Image, place);
    // An image control shows the picture named after itself, so picIcon shows picture picIcon.
    c.setPicture(PictureRef{name, 0, 0});
    return c;
}

Control& label(ControlTree& tree, const std::string& name, Place place, TextStyle style, const std::string& text)
{
    Control& c = add(tree, name, ControlKind::Label, place);
    c.setStyle(style);
    c.setText(text);
    return c;
}

Control& button(ControlTree& tree, const std::string& name, Place place, const std::string& face, TextStyle style,
                const std::string& caption)
{
    Control& c = add(tree, name, ControlKind::Button, place);
    // An empty face leaves the button with no picture, as cmdweblink has.
    if (!face.empty())
        c.setPicture(PictureRef{face, 0, 0});
    c.setStyle(style);
    c.setText(caption);
    return c;
}

} // namespace

AboutWindow::AboutWindow(MainWindow& main, LinkOpener& opener)
    : background(picture(tree, "aboutzandor", {0, 0, kWidth, kShortHeight})),
      picIcon(picture(tree, "picIcon", {60, 120, 720, 720})),
      // The name is lettered on the plate of the window's picture; the title
      // label carries the version on the line under it.
      lblTitle(label(tree, "lblTitle", {840, 675, 2985, 240},
                     TextStyle{.font = FontRole::Sans, .points = 9, .colour = 0x3A1A6A, .align = Align::Centre},
                     Translation::text("About", kVersion))),
      cmdOK(button(tree, "cmdOK", {4080, 360, 1260, 345}, "cmdOK",
                   TextStyle{.font = FontRole::Sans, .points = 9, .colour = 0xFFFFFF, .align = Align::Centre},
                   //: The button that closes the about window.
                   ZT("About", "OK"))),
      Label2(label(tree, "Label2", {180, 960, 2175, 375},
                   TextStyle{.font = FontRole::Serif, .points = 12, .colour = 0x0000FF, .shrinkToFit = true},
                   //: Before the link to the help page.
                   ZT("About", "See More Slots At :-"))),
      cmdweblink(button(tree, "cmdweblink", {2400, 960, 2715, 333}, "",
                        TextStyle{.font = FontRole::Sans, .points = 9, .colour = 0x202020, .align = Align::Centre},
                        Translation::text("About", kLinkCaption))),
      w(main), link(opener)
{
    // Stays hidden until open shows it; load hides it again, so it shows only once open has run
    // load.
    lblTitle.hide();
}

void AboutWindow::load()
{
    loaded = true;
    //: The about window's title; %1 is the game's name.
    caption = Translation::fill(ZT("About", "About %1"), {kAppTitle});
    // load restores the designed height and open then cuts it to kShortHeight, so the resize must
    // come after load.
    place = Place{0, 0, kWidth, kDesignedHeight};
    lblTitle.hide();
}

void AboutWindow::centreform()
{
    // Only the corner moves; the size is left as it is.
    place.left = 0;
    place.top = 0;
}

void AboutWindow::open()
{
    // Returns before any sound or change of state, so the main window stays enabled.
    if (w.can.freeSpinsRunning())
        return;
    attempt([&] { w.sound(kOpenSound); });
    // queryUnload is what enables the main window again.
    w.enabled = false;
    attempt([&] { load(); });
    attempt([&] {
        lblTitle.show();
        place.height = kShortHeight;
    });
    attempt([&] { centreform(); });
    attempt([&] { w.svc.host.showDialog(kName); });
    attempt([&] { w.c.menupic.hide(); });
}

void AboutWindow::linkClick() { link.openLink(linkAddress); }

// Both keys go through cmdOK's click, so they do exactly what OK does.
void AboutWindow::keyPress(int keyCode)
{
    if (keyCode == kEnter || keyCode == kEscape)
        cmdOK.click();
}

void AboutWindow::queryUnload()
{
    // A close while not loaded does nothing, so the main window is enabled once for each open.
    if (!loaded)
        return;
    loaded = false;
    attempt([&] { w.svc.host.hideDialog(kName); });
    w.enabled = true;
}

} // namespace zandor
