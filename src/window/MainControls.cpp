/*
 * Builds every named control of the main window into the ControlTree, each with its designed
 * place, picture, text style, tooltip and first visibility. The MainControls constructor does the
 * work in its member initializers, which run in member declaration order, so that order is the
 * order of creation; a child is added only after the picture box or panel that is passed to the
 * helper as its parent. Small helpers add one kind of control each, and the make functions build
 * arrays whose first element is index 1. The constructor body then sets what the initializers
 * cannot: the other tooltips, the disabled and hidden controls, and the no-money message.
 */
#include "MainControls.h"

#include "Cells.h"
#include "core/Translation.h"

#include <string>

namespace zandor {

namespace {

// kYellow colours PANELBANK, LABWIN, lbllast, Lblcurrentwin and spinsleft; kWhite colours the two
// 9.75-point labels Lblcredit and lblwin; kGold colours the three jackpot labels.
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGold = 0xFFD860;

// Adds an Image control under name and index, stretched over its place and showing the picture
// stored under the same name and index; it is not hidden. Without a parent it lies on the window,
// so p is in layout units; with a parent, p is in that parent's twips.
Control& image(ControlTree& t, const std::string& name, Place p, Control* parent = nullptr, int index = 0)
{
    Control& c = t.add(name, index, ControlKind::Image, parent);
    c.setPlace(p);
    c.setStretch(true);
    c.setPicture(PictureRef{name, index, 0});
    return c;
}

// An instance of a picture control: its own name, its picture the control's.
Control& instance(ControlTree& t, const std::string& name, const std::string& picture, Place p,
                  Control* parent = nullptr)
{
    // Unlike image, the picture comes from another name and the control starts hidden, so the
    // banners, balls and jackpot picture appear only when the game shows them.
    Control& c = t.add(name, 0, ControlKind::Image, parent);
    c.setPlace(p);
    c.setStretch(true);
    c.setPicture(PictureRef{picture, 0, 0});
    c.hide();
    return c;
}

Control& label(ControlTree& t, const std::string& name, Place p, TextStyle style, Control* parent = nullptr)
{
    Control& c = t.add(name, 0, ControlKind::Label, parent);
    c.setPlace(p);
    c.setStyle(style);
    return c;
}

TextStyle sans(double points, std::uint32_t colour, Align align = Align::Left, bool autoSize = false)
{
    return TextStyle{FontRole::Sans, points, true, colour, align, autoSize};
}

// The credit read-out holds the coins and the dollars side by side; the largest
// credit (ten digits) still fits, in a smaller font.
TextStyle fitting(TextStyle style)
{
    // Only PANELBANK and Lblcredit get shrinkToFit; the style is taken by value, so the caller's
    // copy is left unchanged.
    style.shrinkToFit = true;
    return style;
}

ControlArray makeLineflash(ControlTree& t)
{
    // Six hidden Line controls; because they are the first controls created, they lie beneath the
    // reel windows.
    ControlArray a(t, "Lineflash", 6, ControlKind::Line);
    a.each([](Control& c) {
        c.hide();
        c.setStyle(TextStyle{FontRole::Sans, 10, true, 0, Align::Left, false}); // 10 pixels thick
    });
    return a;
}

// Reel windows with their strips (the free strips of reels 1-3 over the normal
// ones) and the cell boxes in front of the strips.
ControlArray makeReels(ControlTree& t, std::array<Control*, 6>& windows, std::array<Control*, 6>& strips,
                       std::array<Control*, 4>& freeStrips)
{
    // Holds the cell boxes by cell number, with slot 0 unused, so flasher can be built in cell
    // order even though the boxes are created reel by reel, top row first.
    std::array<Control*, 16> boxes{};
    // Reels 1..5 index windows, strips and kReelLeft directly, so slot 0 of each stays unused.
    for (int r = 1; r <= 5; ++r) {
        Control& w = t.add("Picture" + std::to_string(r), 0, ControlKind::PictureBox);
        w.setPlace({MainLayout::kReelLeft[r], MainLayout::kReelTop, MainLayout::kReelWidth, MainLayout::kReelHeight});
        w.setPicture(PictureRef{"reelwindow", 0, 0});
        windows[r] = &w;
        const std::string name = "reel" + std::to_string(r) + "1";
        // The strip is a child of its window, placed at its top left and 29 cells tall, while the
        // window itself is only three cells tall.
        strips[r] = &t.add(name, 0, ControlKind::Image, &w);
        strips[r]->setPlace({0, 0, Cells::kTwips, MainLayout::kStripHeight});
        strips[r]->setPicture(PictureRef{"strip", r, 0});
        // Only reels 1..3 have a free strip. It is added after the normal strip so it lies over
        // it, and it starts hidden; reelFree slot 0 stays null.
        if (r <= 3) {
            freeStrips[r] = &t.add("reel" + std::to_string(r) + "free1", 0, ControlKind::Image, &w);
            freeStrips[r]->setPlace({0, 0, Cells::kTwips, MainLayout::kStripHeight});
            freeStrips[r]->setPicture(PictureRef{"freestrip", r, 0});
            freeStrips[r]->hide();
        }
        // The cell boxes are added last in each window so they lie in front of both strips. Row 1
        // sits at 0, row 2 one cell down and row 3 two cells down, and each box starts hidden.
        for (int row = 1; row <= 3; ++row) {
            const int cell = Cells::number(r, row);
            Control& box = t.add("flasher", cell, ControlKind::PictureBox, &w);
            box.setPlace({0, (row - 1) * Cells::kTwips, Cells::kTwips, Cells::kTwips});
            box.hide();
            boxes[cell] = &box;
        }
    }
    // Appending in cell order makes the array's position the cell number: the nth box appended is
    // the box of cell n, whichever reel created it.
    ControlArray flasher;
    for (int cell = 1; cell <= 15; ++cell)
        flasher.append(*boxes[cell]);
    return flasher;
}

// Payline markers: 1..13 in the left column, 14..26 in the right; marker 26 is
// the second marker of payline 1.
constexpr std::array<int, 27> kMarkerTop{0,    3620, 1860, 5380, 980,  6260, 1420, 5820, 2740,
                                          4500, 3120, 4060, 2300, 4940, 1420, 2300, 5380, 4940,
                                          1860, 5820, 4060, 3180, 2740, 4500, 6260, 980,  3620};

ControlArray makeMarkers(ControlTree& t)
{
    ControlArray a;
    for (int n = 1; n <= 26; ++n) {
        // Markers 1..13 sit at x 130 and markers 14..26 at x 11150. Marker 26 shows picture 1 and
        // shares marker 1's top of 3620, since both mark payline 1.
        Control& c = t.add("lin", n, ControlKind::Image);
        c.setPlace({n <= 13 ? 130 : 11150, kMarkerTop[n], 780, 405});
        c.setStretch(true);
        c.setPicture("linepics", n <= 25 ? n : 1);
        a.append(c);
    }
    return a;
}

ControlArray makePictures(ControlTree& t, const std::string& name, Control& panel, std::initializer_list<Place> places,
                          std::initializer_list<std::string> tips)
{
    // Indices start at 1 and follow the order of places. Tips pair with places by position, so
    // pictures past the end of tips get no tooltip, and an empty entry is still set as the
    // tooltip, as for the fifth pplay.
    ControlArray a;
    int i = 1;
    auto tip = tips.begin();
    for (const Place& p : places) {
        Control& c = image(t, name, p, &panel, i++);
        if (tip != tips.end())
            c.setTooltip(*tip++);
        a.append(c);
    }
    return a;
}

// A push button showing a picture of the same name.
Control& pictureButton(ControlTree& t, const std::string& name, Place p, Control* parent)
{
    // Unlike image, this adds a Button, so each menu entry is a push button; the entries are not
    // hidden themselves.
    Control& c = t.add(name, 0, ControlKind::Button, parent);
    c.setPlace(p);
    c.setStretch(true);
    c.setPicture(PictureRef{name, 0, 0});
    return c;
}

Control& menu(ControlTree& t)
{
    // The menu box starts hidden; about, mnuviewpaytable, viewpaylines and xit are added as its
    // children in the constructor.
    Control& m = t.add("menupic", 0, ControlKind::PictureBox);
    m.setPlace({10200, 960, 1815, 2655});
    m.setPicture(PictureRef{"menupic", 0, 0});
    m.hide();
    return m;
}

Control& jackpotFrame(ControlTree& t)
{
    // The frame starts hidden and is the parent of the jackpot picture and the three balls, whose
    // places are in twips within it.
    Control& f = t.add("jackpotframe", 0, ControlKind::PictureBox);
    f.setPlace({974, 980, 10095, 5790});
    f.setPicture(PictureRef{"jackpotframe", 0, 0});
    f.hide();
    return f;
}

// The ball's picture, 104 by 108 pixels with its glow; a station's place is the
// picture's top left corner.
constexpr int kBallWidth = 1560, kBallHeight = 1620;

Control& panel(ControlTree& t)
{
    // The panel spans the full window width from kPanelTop to the bottom, so it is 9000 - 6960 =
    // 2040 units high; the lower buttons are its children.
    Control& p = t.add("panfreespin", 0, ControlKind::PictureBox);
    p.setPlace({0, MainLayout::kPanelTop, MainLayout::kWidth, MainLayout::kHeight - MainLayout::kPanelTop});
    p.setPicture(PictureRef{"panel", 0, 0});
    //: The tooltip of the panel of buttons below the reels.
    p.setTooltip(ZT("MainWindow", "For ease  use SPACE BAR to spin reels"));
    return p;
}

} // namespace

// Picture, reel and reelFree are declared before flasher, so their empty initializers have already
// run when makeReels fills them. jackpotframe, panfreespin and menupic are each bound before their
// children are added. gamble is created last, so its screen lies over everything else.
MainControls::MainControls(ControlTree& t)
    : tree(t), Lineflash(makeLineflash(t)), flasher(makeReels(t, Picture, reel, reelFree)), lin(makeMarkers(t)),
      PANELBANK(label(t, "PANELBANK", {2358, 130, 1230, 330}, fitting(sans(12, kYellow, Align::Left, true)))),
      Lblcredit(label(t, "Lblcredit", {3588, 150, 1095, 330}, fitting(sans(9.75, kWhite)))),
      LABWIN(label(t, "LABWIN", {5638, 130, 1400, 330}, sans(12, kYellow, Align::Centre, true))),
      lblwin(label(t, "lblwin", {6458, 150, 975, 330}, sans(9.75, kWhite))),
      LABLASTBET(image(t, "LABLASTBET", {7482, 130, 2306, 330})),
      LABTHISWIN(image(t, "LABTHISWIN", {7482, 130, 2306, 330})),
      lbllast(label(t, "lbllast", {9735, 150, 1200, 330}, sans(12, kYellow))),
      Lblcurrentwin(label(t, "Lblcurrentwin", {9738, 150, 1200, 330}, sans(12, kYellow, Align::Centre))),
      lblgrand(label(t, "lblgrand", {3075, 500, 1500, 330}, sans(12, kGold))),
      lblmajor(label(t, "lblmajor", {6437, 500, 1500, 330}, sans(12, kGold))),
      lblminor(label(t, "lblminor", {9789, 500, 1500, 330}, sans(12, kGold))), jackpotframe(jackpotFrame(t)),
      jackpotpicture(instance(t, "jackpotpicture", "jackpotwin", {1800, 2600, 6300, 1500}, &jackpotframe)),
      jackpotball11(instance(t, "jackpotball11", "jackpotball1", {0, 0, kBallWidth, kBallHeight}, &jackpotframe)),
      jackpotball21(instance(t, "jackpotball21", "jackpotball2", {0, 0, kBallWidth, kBallHeight}, &jackpotframe)),
      jackpotball31(instance(t, "jackpotball31", "jackpotball3", {0, 0, kBallWidth, kBallHeight}, &jackpotframe)),
      panfreespin(panel(t)), payline(makePictures(t, "payline", panfreespin,
                                                  {{620, 180, 915, 615},
                                                   {1575, 180, 900, 630},
                                                   {2520, 180, 885, 615},
                                                   {3490, 180, 840, 630},
                                                   {4455, 180, 840, 630}},
                                                  //: The tooltips of the five line buttons.
                                                  {ZT("MainWindow", "Play 1 line"), ZT("MainWindow", "play 5 lines"),
                                                   ZT("MainWindow", "play 10 lines"), ZT("MainWindow", "play 15 lines"),
                                                   //: The tooltip of the button that plays all 25 lines.
                                                   ZT("MainWindow", "play ALL lines")})),
      autoplayon(image(t, "autoplayon", {5380, 180, 840, 630}, &panfreespin)),
      autoplayoff(image(t, "autoplayoff", {6345, 180, 855, 615}, &panfreespin)),
      doublebutton(image(t, "doublebutton", {8640, 180, 1260, 630}, &panfreespin)),
      btnoptions(image(t, "btnoptions", {7380, 180, 900, 630}, &panfreespin)),
      pplay(makePictures(t, "pplay", panfreespin,
                         {{465, 810, 900, 660},
                          {1460, 810, 900, 660},
                          {2440, 810, 900, 660},
                          {3430, 810, 900, 660},
                          {4440, 810, 900, 660},
                          {5400, 810, 900, 660}},
                         //: The tooltips of the six bet buttons, each of which also spins.
                         {ZT("MainWindow", "Bet 1 coin per line"), ZT("MainWindow", "Bet 2 coins per line"),
                          ZT("MainWindow", "Bet 3 coins per line"), ZT("MainWindow", "Bet 5 coins per line"),
                          std::string(), ZT("MainWindow", "Bet 20 coins per line")})),
      coinsin(image(t, "coinsin", {6540, 810, 900, 660}, &panfreespin)),
      notes(image(t, "notes", {7530, 810, 1080, 660}, &panfreespin)),
      dollar1(image(t, "dollar", {10680, 0, 1320, 1320}, &panfreespin)),
      halfcoin1(image(t, "halfcoin", {10605, 550, 1395, 660}, &panfreespin)),
      ctlfrees1(instance(t, "ctlfrees1", "ctlfrees", {1600, 7400, 7095, 975})),
      ctrlfreesleft1(instance(t, "ctrlfreesleft1", "ctrlfreesleft", {360, 7400, 8535, 1200})),
      freespinscompleted1(instance(t, "freespinscompleted1", "freespinscompleted", {500, 7400, 8655, 1095})),
      spinsleft(label(t, "spinsleft", {9000, 7785, 1500, 700},
                      TextStyle{FontRole::Fat, 27.75, true, kYellow, Align::Left, true})),
      pannomoney(t.add("pannomoney", 0, ControlKind::Panel)), takewin(image(t, "takewin", {9942, 7440, 1575, 735})),
      Btnreturn2game(image(t, "Btnreturn2game", {1200, 7250, 9060, 1260})),
      Image2(image(t, "Image2", {0, 0, 953, 930})), btnopenmenu(image(t, "btnopenmenu", {11039, 0, 964, 980})),
      menupic(menu(t)), about(pictureButton(t, "about", {120, 120, 1560, 510}, &menupic)),
      mnuviewpaytable(pictureButton(t, "mnuviewpaytable", {120, 720, 1560, 510}, &menupic)),
      viewpaylines(pictureButton(t, "viewpaylines", {120, 1320, 1560, 510}, &menupic)),
      xit(pictureButton(t, "xit", {120, 1920, 1560, 510}, &menupic)), play(t, "play", 6, ControlKind::Hidden), gamble(t)
{
    //: The name the screen reader gives the bet button of 10 coins (it has no tooltip).
    pplay(5).setTag(ZT("MainWindow", "Bet 10 coins per line"));
    // image() takes no tooltip, so the single picture controls get theirs here. pplay(5), whose
    // tip entry was empty, gets a screen-reader tag just above instead.
    Image2.setTooltip(ZT("MainWindow", "EXIT GAME"));
    autoplayon.setTooltip(ZT("MainWindow", "Turn autoplay ON"));
    autoplayoff.setTooltip(ZT("MainWindow", "Turn autoplay OFF"));
    //: The button that adds coins to the credit.
    coinsin.setTooltip(ZT("MainWindow", "Insert COINS"));
    //: The button that adds bank notes to the credit.
    notes.setTooltip(ZT("MainWindow", "Insert NOTES"));
    //: The button that opens the gamble on the last win.
    doublebutton.setTooltip(ZT("MainWindow", "Gamble your win"));
    // The gamble button starts disabled. The dollar and half-coin pictures, LABTHISWIN,
    // Lblcurrentwin, takewin and Btnreturn2game start hidden, and takewin is also disabled.
    doublebutton.setEnabled(false);
    dollar1.hide();
    halfcoin1.hide();
    LABTHISWIN.hide();
    Lblcurrentwin.hide();
    takewin.hide();
    takewin.setEnabled(false);
    Btnreturn2game.hide();
    // pannomoney was added in the initializers with no place or picture, so its place, picture,
    // centred Comic text and message are all set here before it is hidden.
    pannomoney.setPlace({1440, 2880, 9405, 2220});
    pannomoney.setPicture(PictureRef{"pannomoney", 0, 0});
    pannomoney.setStyle(TextStyle{FontRole::Comic, 14, true, 0xFFFFFF, Align::Centre, false});
    //: The message over the reels when the credit is below the bet.
    pannomoney.setText(ZT("MainWindow", "Not enough credit for this bet !, reduce your bet or click the \"Coins  or "
                                        "Notes Button \" for more credit."));
    pannomoney.hide();
    // instance() gave jackpotpicture index 0 of jackpotwin; here it is switched to index 1.
    jackpotpicture.setPicture("jackpotwin", 1);
    spinsleft.hide();
}

} // namespace zandor
