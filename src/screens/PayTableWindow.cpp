/*
 * Builds the pay-table window's controls and runs its opening and closing. open() disables the
 * main window, fills each figure label from PayFigures::plates() through load(), places the window
 * and shows it. queryUnload() undoes this, and the loaded flag keeps that from happening twice.
 */
#include "PayTableWindow.h"

#include "core/Translation.h"
#include "PayFigures.h"
#include "core/Attempt.h"
#include "window/MainWindow.h"

namespace zandor {

namespace {

constexpr SoundId kOpenSound = SoundId::ScreenOpens;
// Plates are given in picture pixels, but controls are placed in twips at 15 per pixel, so 498
// pixels become kWidth 7470.
constexpr int kTwipsPerPixel = 15;
constexpr std::uint32_t kFigureInk = 0xFFE46A;

ControlArray makeFigures(ControlTree& tree)
{
    ControlArray figures;
    // Label indices start at 1 and follow the order of plates(). load() counts the same way to
    // find the label for each plate.
    int i = 1;
    for (const PayPlate& plate : PayFigures::plates()) {
        Control& c = tree.add("payfigures", i++, ControlKind::Label);
        // For example, a plate 80 pixels wide becomes a label 1200 twips wide.
        c.setPlace({plate.left * kTwipsPerPixel, plate.top * kTwipsPerPixel, plate.width * kTwipsPerPixel,
                    plate.height * kTwipsPerPixel});
        // Four lines take a smaller type to stay inside their plate.
        const double points = plate.figures.size() > 3 ? 7.5 : 8.25;
        c.setStyle(TextStyle{.font = FontRole::Sans, .points = points, .colour = kFigureInk, .align = Align::Centre});
        figures.append(c);
    }
    return figures;
}

Control& makePicture(ControlTree& tree)
{
    Control& c = tree.add("zandorpays", 0, ControlKind::Image);
    c.setPlace({0, 0, PayTableWindow::kWidth, PayTableWindow::kHeight});
    c.setStretch(true);
    c.setPicture(PictureRef{"zandorpays", 0, 0});
    return c;
}

Control& makeOneCreditNote(ControlTree& tree)
{
    Control& c = tree.add("lblonecredit", 0, ControlKind::Label);
    c.setPlace({1500, 600, 4470, 150});
    c.setStyle(TextStyle{.font = FontRole::Sans, .points = 5.25, .colour = 0xF4E8FF, .align = Align::Centre, .shrinkToFit = true});
    //: Above the pay table's figures: what each symbol pays for one coin bet on a line.
    c.setText(ZT("PayTable", "SYMBOL PAYS FOR 1X CREDIT BET ON THE LINE"));
    return c;
}

Control& makeClose(ControlTree& tree)
{
    Control& c = tree.add("btnunloadpays", 0, ControlKind::Button);
    c.setPlace({6120, 4560, 1155, 765});
    c.setStretch(true);
    c.setPicture(PictureRef{"btnunloadpays", 0, 0});
    c.setStyle(TextStyle{.font = FontRole::Sans, .points = 10.5, .colour = 0xFFFFFF, .align = Align::Centre});
    //: The button that closes the pay table.
    c.setText(ZT("PayTable", "CLOSE"));
    return c;
}

} // namespace

// Members are initialized in declaration order with tree first, so each helper adds its control to
// a tree that already exists.
PayTableWindow::PayTableWindow(MainWindow& main)
    : picture(makePicture(tree)), lblonecredit(makeOneCreditNote(tree)), payfigures(makeFigures(tree)),
      btnunloadpays(makeClose(tree)), w(main)
{
}

void PayTableWindow::load()
{
    loaded = true;
    caption = Translation::text("PayTable", kCaption);
    place = Place{0, 0, kWidth, kHeight};
    // Walks plates() in the same order as makeFigures, so label i gets plate i's text. Lines are
    // joined with newlines, with none before the first.
    int i = 1;
    for (const PayPlate& plate : PayFigures::plates()) {
        std::string text;
        for (const std::string& line : plate.lines())
            text += (text.empty() ? "" : "\n") + line;
        payfigures(i++).setText(text);
    }
}

// Only the corner is set; the size stays as load() left it.
void PayTableWindow::centerForm()
{
    place.left = 0;
    place.top = 0;
}

void PayTableWindow::open()
{
    // While free spins run, nothing is shown and the main window stays enabled.
    if (w.can.freeSpinsRunning())
        return;
    attempt([&] { w.sound(kOpenSound); });
    attempt([&] { w.c.pannomoney.hide(); });
    // The main window is disabled before this window is filled and shown; queryUnload() enables it
    // again.
    w.enabled = false;
    attempt([&] { load(); });
    attempt([&] { centerForm(); });
    attempt([&] { w.svc.host.showDialog(kName); });
    attempt([&] { w.c.menupic.hide(); });
}

void PayTableWindow::keyPress(int keyCode)
{
    // Esc presses the CLOSE button rather than unloading the window here.
    if (keyCode == kEscape)
        btnunloadpays.click();
}

void PayTableWindow::queryUnload()
{
    // A second close event, such as the close box after CLOSE, finds loaded false and does
    // nothing, so the main window is not enabled twice.
    if (!loaded)
        return;
    w.enabled = true;
    loaded = false;
    attempt([&] { w.svc.host.hideDialog(kName); });
}

} // namespace zandor
