#include "OptionsControls.h"

#include "core/Translation.h"

#include <algorithm>

namespace zandor {

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kYellow = 0xFFFF00;

// The window's own font: a plain sans of 8.25 points.
TextStyle plain(std::uint32_t colour = kBlack, std::uint32_t background = TextStyle::kNoBackground)
{
    TextStyle s{FontRole::Sans, 8.25, false, colour, Align::Left, false};
    s.background = background;
    return s;
}

// The note's small print.
TextStyle small(std::uint32_t colour, std::uint32_t background)
{
    TextStyle s = plain(colour, background);
    s.points = 7.5;
    return s;
}

Control& make(ControlTree& t, const std::string& name, ControlKind kind, Control* parent, Place place,
              std::string text = {}, TextStyle style = plain())
{
    Control& c = t.add(name, 0, kind, parent);
    c.setPlace(place);
    c.setStyle(style);
    c.setText(std::move(text));
    return c;
}

// The characters of a text (not its bytes).
int length(const std::string& text)
{
    int n = 0;
    for (const char ch : text)
        n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    return n;
}

// Two words of one label with spaces between, as the designed font lays them
// out: `spaces` between the English words, and two more for each letter the
// player's language's words are shorter by (a letter is about two spaces wide),
// so the second one stands where the English one does.
std::string apart(const std::string& left, int spaces, int shorterBy, const std::string& right)
{
    return left + std::string(std::size_t(std::max(1, spaces + 2 * shorterBy)), ' ') + right;
}

// "Input Players Name", the box to type it in, "Then Enter" (the box covers
// the label's middle).
std::string playerNameLabel()
{
    //: Left of the box where the player types a name (short: the box covers what is longer)...
    const std::string left = ZT("Options", "Input Players Name");
    //: ...and right of it: press Enter to take the name.
    return apart(left, 36, 18 - length(left), ZT("Options", "Then Enter"));
}

// "<<<Faster" under speed 1, "Slower>>>" under speed 5.
std::string speedLabel()
{
    //: Under the reel speeds 1 to 5: 1 is the fastest.
    const std::string left = "<<<" + ZT("Options", "Faster");
    const std::string right = ZT("Options", "Slower") + ">>>";
    return apart(left, 23, 18 - length(left) - length(right), right);
}

// The buttons of an option array, placed by index.
template <class PlaceOf>
ControlArray options(ControlTree& t, const std::string& name, int count, int first, Control& frame, PlaceOf placeOf,
                     std::initializer_list<std::string> captions = {})
{
    ControlArray a(t, name, count, ControlKind::Option, &frame, first);
    auto caption = captions.begin();
    for (int i = first; i < first + count; ++i) {
        a(i).setPlace(placeOf(i));
        a(i).setStyle(plain());
        if (caption != captions.end())
            a(i).setText(*caption++);
    }
    return a;
}

// A statistics label in the column at left, row (0 first) from top, 360 twips apart.
Control& statistic(ControlTree& t, const std::string& name, Control& frame, int left, int top, int row)
{
    return make(t, name, ControlKind::Label, &frame, {left, top + 360 * row, 2500, 300});
}

} // namespace

OptionsControls::OptionsControls(ControlTree& t)
    : tree(t), Framemain(make(t, "Framemain", ControlKind::Frame, nullptr, {0, 120, 8595, 5415},
                              ZT("Options", "Zandor Options"))),
      lblplayername(make(t, "lblplayername", ControlKind::Label, &Framemain, {240, 360, 4200, 255},
                         playerNameLabel())),
      player1(make(t, "player1", ControlKind::TextBox, &Framemain, {1900, 240, 1455, 375})),
      lblcurrentplayer(
          make(t, "lblcurrentplayer", ControlKind::Label, &Framemain, {100, 720, 3375, 300}, {}, plain(kRed))),
      machine(options(t, "machine", 6, 1, Framemain,
                      [](int k) {
                          return Place{100, 1200 + 360 * (k - 1), 1500, 300};
                      })),
      lblgames(statistic(t, "lblgames", Framemain, 2000, 1200, 0)),
      lblwager(statistic(t, "lblwager", Framemain, 2000, 1200, 1)),
      lbltotalwon(statistic(t, "lbltotalwon", Framemain, 2000, 1200, 2)),
      lblwinlose(statistic(t, "lblwinlose", Framemain, 2000, 1200, 3)),
      lblreturned(statistic(t, "lblreturned", Framemain, 2000, 1200, 4)),
      lblinvested(statistic(t, "lblinvested", Framemain, 2000, 1200, 5)),
      lblfreespins(statistic(t, "lblfreespins", Framemain, 2010, 3360, 0)),
      lblgrandwon(statistic(t, "lblgrandwon", Framemain, 2010, 3360, 1)),
      lblmajorwon(statistic(t, "lblmajorwon", Framemain, 2010, 3360, 2)),
      lblminorwon(statistic(t, "lblminorwon", Framemain, 2010, 3360, 3)),
      Label1(make(t, "Label1", ControlKind::Label, &Framemain, {120, 3360, 1695, 855},
                  "    " + ZT("Options", "Total won does not include any funds from jackpots."),
                  plain(kBlack, kYellow))),
      Framecounter(make(t, "Framecounter", ControlKind::Frame, &Framemain, {4710, 330, 1600, 930},
                        //: The frame of the choice whether a win is counted up into the credit.
                        ZT("Options", "Win Counter"))),
      wincounter(options(t, "wincounter", 2, 1, Framecounter,
                         [](int k) {
                             return Place{105, k == 1 ? 285 : 600, 1200, 250};
                         })),
      soundonof(make(t, "soundonof", ControlKind::Frame, &Framemain, {4710, 1380, 1600, 1020},
                     ZT("Options", "toggle sound"))),
      sounds(options(t, "sounds", 2, 1, soundonof,
                     [](int k) {
                         return k == 1 ? Place{105, 375, 1200, 300} : Place{120, 630, 1300, 300};
                     },
                     //: Sound on or off.
                     {" " + ZT("Options", "ON"), " " + ZT("Options", "OFF")})),
      Framespeed(
          make(t, "Framespeed", ControlKind::Frame, &Framemain, {4710, 2350, 3690, 1335}, ZT("Options", "Reel Speed"))),
      setspeed(options(t, "setspeed", 5, 0, Framespeed,
                       [](int k) {
                           return Place{120 + 600 * k, 360, 375, 300};
                       },
                       {"1", "2", "3", "4", "5"})),
      fastslow(make(t, "fastslow", ControlKind::Label, &Framespeed, {120, 720, 2895, 255},
                    speedLabel())),
      speedlab(make(t, "speedlab", ControlKind::Label, &Framespeed, {135, 960, 2535, 270})),
      payout(make(t, "payout", ControlKind::Frame, &Framemain, {4740, 3700, 3660, 735},
                  //: The frame of the three payout settings; keep the %.
                  ZT("Options", "Payout %"))),
      Amtpayout(options(
          t, "Amtpayout", 3, 0, payout,
          [](int k) {
              // "Dream Machine !!" a little to the right of its designed 1920, clear of "Loose".
              return k == 0 ? Place{120, 360, 1000, 300} : k == 1 ? Place{1200, 360, 735, 300} : Place{2000, 360, 1555, 300};
          },
          //: The three payout settings, from the tightest to the most generous.
          {ZT("Options", "Realistic"), ZT("Options", "Loose"), ZT("Options", "Dream Machine !!")})),
      btnokplayer(make(t, "btnokplayer", ControlKind::Button, &Framemain, {120, 4800, 4335, 435},
                       ZT("Options", "O.K. Close and save changes"))),
      Btndeletedetails(make(t, "Btndeletedetails", ControlKind::Button, &Framemain, {4680, 4800, 3615, 435},
                            ZT("Options", "Delete Current Player"))),
      Framescreen(
          make(t, "Framescreen", ControlKind::Frame, nullptr, {6400, 455, 1980, 2070}, ZT("Options", "Screen Size"))),
      cmdorigonal(make(t, "cmdorigonal", ControlKind::Button, &Framescreen, {50, 300, 1900, 300},
                       //: The button that gives the screen back its own size (the misspelling is the game's own).
                       ZT("Options", "Origonal Screen Size"))),
      cmdlargescreen(make(t, "cmdlargescreen", ControlKind::Button, &Framescreen, {50, 800, 1900, 300},
                          //: The button that switches the screen to 800 by 600 pixels.
                          ZT("Options", "Large Size 800X600"))),
      Text1(make(t, "Text1", ControlKind::TextBox, &Framescreen, {100, 1200, 1750, 705},
                 //: A small note of three short lines under the screen-size buttons.
                 ZT("Options", "Note :- Some machines \nmay not support this \noption."), small(kRed, kYellow)))
{
    for (Control& c : t.controls())
        designed_.push_back({&c, c.text()});
    // The win counter shows the word of the chosen option only; a screen
    // reader names both.
    wincounter(1).setTag("ON");
    wincounter(2).setTag("OFF");
}

void OptionsControls::reset()
{
    for (const Designed& d : designed_) {
        d.control->setText(d.text);
        d.control->setValue(false);
        d.control->show();
        d.control->setEnabled(true);
    }
}

} // namespace zandor
