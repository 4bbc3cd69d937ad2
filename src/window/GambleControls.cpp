/*
 * Builds the gamble board: a hidden pandouble picture box with child controls placed in twips
 * relative to it. The children are the stake and suit labels, the card holder, four suit buttons,
 * the red, black and take-win buttons, five hidden history cards and the win and lose pictures.
 * The constructor fills in fixed captions and hides the controls that start out invisible.
 */
#include "GambleControls.h"

#include "core/Translation.h"

#include <string>

namespace zandor {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGold = 0xFFD860;

TextStyle serif(double points, std::uint32_t colour, Align align = Align::Left)
{
    // TextStyle is built positionally, so this depends on its field order: a true field between
    // points and colour, and a false field after align.
    return TextStyle{FontRole::Serif, points, true, colour, align, false};
}

Control& picture(ControlTree& t, const std::string& name, Place p, Control& parent, PictureRef pic,
                 const std::string& tip = {}, int index = 0)
{
    Control& c = t.add(name, index, ControlKind::Image, &parent);
    c.setPlace(p);
    c.setStretch(true);
    c.setPicture(std::move(pic));
    // An empty tip means no tooltip is set at all.
    if (!tip.empty())
        c.setTooltip(tip);
    return c;
}

Control& label(ControlTree& t, const std::string& name, Place p, TextStyle style, Control& parent)
{
    Control& c = t.add(name, 0, ControlKind::Label, &parent);
    c.setPlace(p);
    c.setStyle(style);
    return c;
}

Control& board(ControlTree& t)
{
    Control& c = t.add("pandouble", 0, ControlKind::PictureBox);
    c.setPlace({3600, 960, 4080, 5880});
    c.setPicture(PictureRef{"pandouble", 0, 0});
    // The board starts hidden, and Announcements treats its being shown as the gamble being open.
    c.hide();
    return c;
}

ControlArray suitButtons(ControlTree& t, Control& parent)
{
    // Hearts and clubs sit on the upper row and diamonds and spades on the lower. Their x values
    // of 240 and 2680 put them left and right of the card holder, which spans x 1080 to 2640.
    constexpr std::array<Place, 4> places{{{240, 1080, 810, 810}, {2680, 1080, 810, 810},
                                           {240, 2640, 810, 810}, {2680, 2640, 810, 810}}};
    //: The gamble's suit buttons: the next card's suit pays four times the stake.
    const std::array<std::string, 4> tips{ZT("Gamble", "Bet on Hearts"), ZT("Gamble", "Bet on Clubs"),
                                          ZT("Gamble", "Bet on Diamonds"), ZT("Gamble", "Bet on Spades")};
    ControlArray a;
    for (int i = 1; i <= 4; ++i)
        a.append(picture(t, "suitbet", places[i - 1], parent, PictureRef{"imagelistcards", 5 + i, 0}, tips[i - 1], i));
    return a;
}

ControlArray historyButtons(ControlTree& t, Control& parent)
{
    ControlArray a;
    // The five history cards take their left edges from kHistoryLeft and share one top. They start
    // with no picture and hidden.
    for (int i = 1; i <= 5; ++i) {
        Control& c =
            picture(t, "historypic", {GambleControls::kHistoryLeft[i - 1], GambleControls::kHistoryTop, 495, 495},
                    parent, PictureRef{}, {}, i);
        c.hide();
        a.append(c);
    }
    return a;
}

} // namespace

// Every control after pandouble takes it as parent. Members are initialized in declaration order,
// so pandouble must be declared before all of them.
GambleControls::GambleControls(ControlTree& t)
    : pandouble(board(t)),
      risklab(label(t, "risklab", {480, 45, 3120, 480}, serif(18, kGold, Align::Centre), pandouble)),
      lblsuit(label(t, "lblsuit", {240, 525, 3600, 300}, serif(12, kWhite), pandouble)),
      lblblackred(label(t, "lblblackred", {240, 750, 3600, 300}, serif(12, kWhite), pandouble)),
      piccardholder(
          picture(t, "piccardholder", {1080, 1080, 1560, 2355}, pandouble, PictureRef{"imagelistcards", 5, 0})),
      suitbet(suitButtons(t, pandouble)), betred(picture(t, "betred", {60, 3480, 990, 450}, pandouble,
                                                         PictureRef{"betred", 0, 0}, ZT("Gamble", "Bet on Red"))),
      cancelbet(picture(t, "cancelbet", {1100, 3480, 1530, 450}, pandouble, PictureRef{"cancelbet", 0, 0},
                        //: The gamble's button that stops gambling and keeps the stake.
                        ZT("Gamble", "Chicken out and take win"))),
      betblack(picture(t, "betblack", {2680, 3480, 1260, 450}, pandouble, PictureRef{"betblack", 0, 0},
                       ZT("Gamble", "Bet on Black"))),
      historypic(historyButtons(t, pandouble)),
      Lblpasthistory(label(t, "Lblpasthistory", {600, 4440, 3000, 300}, serif(10, kWhite), pandouble)),
      gamblewin(picture(t, "gamblewin", {705, 5000, 2250, 450}, pandouble, PictureRef{"gamblewin", 0, 0})),
      gamblelose(picture(t, "gamblelose", {720, 5000, 2250, 450}, pandouble, PictureRef{"gamblelose", 0, 0}))
{
    // lblsuit starts hidden, while lblblackred is left visible.
    lblsuit.hide();
    //: The caption under the gamble's last five cards.
    Lblpasthistory.setText(ZT("Gamble", "past history"));
    // Both result pictures start hidden. Announcements reads either one being shown as a card's
    // result being on screen, and gamblewin being shown as a won guess.
    gamblewin.hide();
    gamblelose.hide();
}

} // namespace zandor
