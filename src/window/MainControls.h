#pragma once
// Every named control of the main window, created with its designed place and
// look, in drawing order (later controls lie on top). Places of controls lying on
// the window are in its layout units (12300 by 9000 for the 800 by 600 pixel
// design); places inside picture boxes and panels are in twips (15 per pixel).
#include "core/ControlArray.h"
#include "core/ControlTree.h"
#include "Cells.h"
#include "GambleControls.h"

#include <array>

namespace zandor {

struct MainLayout {
    static constexpr int kWidth = 12300; // layout units across the window
    static constexpr int kHeight = 9000;
    static constexpr int kPixelWidth = 800;
    static constexpr int kPixelHeight = 600;
    static constexpr int kTwipsPerPixel = 15;
    static constexpr std::array<int, 6> kReelLeft{0, 1066, 3044, 5043, 7057, 9082};
    static constexpr int kReelTop = 1025;
    static constexpr int kReelWidth = Cells::kTwips;
    static constexpr int kReelHeight = 3 * Cells::kTwips;
    static constexpr int kStripHeight = 29 * Cells::kTwips; // the strip picture's 29 cells
    static constexpr int kPanelTop = 6960;
};

class MainControls {
public:
    explicit MainControls(ControlTree& tree);
    MainControls(const MainControls&) = delete;

    ControlTree& tree;

    // Paylines drawn on the window surface, beneath the reels.
    ControlArray Lineflash;

    // Reels: windows 1..5 with the normal strips, the free strips of reels 1..3
    // over them, and one box over each cell, by cell number.
    std::array<Control*, 6> Picture{};
    std::array<Control*, 6> reel{};     // reel11 .. reel51
    std::array<Control*, 4> reelFree{}; // reel1free1 .. reel3free1
    ControlArray flasher;

    ControlArray lin; // payline markers 1..26

    // Top bar.
    Control& PANELBANK;
    Control& Lblcredit;
    Control& LABWIN;
    Control& lblwin;
    Control& LABLASTBET;
    Control& LABTHISWIN;
    Control& lbllast;
    Control& Lblcurrentwin;
    Control& lblgrand;
    Control& lblmajor;
    Control& lblminor;

    // The mystery jackpot frame over the reels: the ball in its three colours
    // running round the stations, and the won tier's picture.
    Control& jackpotframe;
    Control& jackpotpicture;
    Control& jackpotball11;
    Control& jackpotball21;
    Control& jackpotball31;

    // Lower panel and what lies on it.
    Control& panfreespin;
    ControlArray payline;
    Control& autoplayon;
    Control& autoplayoff;
    Control& doublebutton;
    Control& btnoptions;
    ControlArray pplay;
    Control& coinsin;
    Control& notes;
    Control& dollar1;
    Control& halfcoin1;

    // Free-spin banners where the lower panel stands while the feature runs.
    Control& ctlfrees1;           // free spins awarded
    Control& ctrlfreesleft1;      // free spins remaining =
    Control& freespinscompleted1; // free spins completed
    Control& spinsleft;           // the number of free spins left

    Control& pannomoney;
    Control& takewin;
    Control& Btnreturn2game;
    Control& Image2; // exit picture
    Control& btnopenmenu;

    // The slide-out menu under btnopenmenu, hidden until opened, and its four
    // picture buttons.
    Control& menupic;
    Control& about;
    Control& mnuviewpaytable;
    Control& viewpaylines;
    Control& xit;

    // Program-only spin buttons.
    ControlArray play;

    // The gamble screen over the reels (on top of everything above).
    GambleControls gamble;

    // Strip picture of reel r (1..5): the free strip for reels 1..3 when free.
    Control& strip(int r, bool free) const { return free && r <= 3 ? *reelFree[r] : *reel[r]; }
};

} // namespace zandor
