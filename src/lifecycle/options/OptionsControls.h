#pragma once
// Every named control of the options window, created with its designed place,
// caption and look, in the order of the Tab key (later controls lie on top).
// Places are in twips (15 to a pixel): the two frames lying on the window from
// its top-left corner, every other control from the top-left corner of the
// frame it lies in.
#include "core/ControlArray.h"
#include "core/ControlTree.h"

#include <string>
#include <vector>

namespace zandor {

class OptionsControls {
public:
    explicit OptionsControls(ControlTree& tree);
    OptionsControls(const OptionsControls&) = delete;

    // Every control back to its designed caption, with no option selected: the
    // window as it is each time it is loaded.
    void reset();

    ControlTree& tree;

    // The frame that holds all but the screen-size buttons.
    Control& Framemain;
    Control& lblplayername;
    Control& player1; // the name is typed here
    Control& lblcurrentplayer;
    ControlArray machine; // the six player slots, 1..6
    Control& lblgames;
    Control& lblwager;
    Control& lbltotalwon;
    Control& lblwinlose;
    Control& lblreturned;
    Control& lblinvested;
    Control& lblfreespins;
    Control& lblgrandwon;
    Control& lblmajorwon;
    Control& lblminorwon;
    Control& Label1;
    Control& Framecounter;
    ControlArray wincounter; // 1 on, 2 off
    Control& soundonof;
    ControlArray sounds; // 1 on, 2 off
    Control& Framespeed;
    ControlArray setspeed; // 0..4, fastest first
    Control& fastslow;
    Control& speedlab;
    Control& payout;
    ControlArray Amtpayout; // 0..2: "Realistic", "Loose", "Dream Machine !!"
    Control& btnokplayer;
    Control& Btndeletedetails;

    // The screen-size frame, on the window above Framemain.
    Control& Framescreen;
    Control& cmdorigonal;
    Control& cmdlargescreen;
    Control& Text1; // the note under the two buttons

private:
    struct Designed {
        Control* control;
        std::string text;
    };
    std::vector<Designed> designed_;
};

} // namespace zandor
