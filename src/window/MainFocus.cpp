#include "MainFocus.h"

#include "MainWindow.h"

namespace zandor {

namespace {
bool inMenu(const MainControls& c, const Control* control)
{
    return control == &c.btnopenmenu || (control && control->parent() == &c.menupic);
}
} // namespace

void MainFocus::arrange(MainWindow& w, FocusChain& chain)
{
    MainControls& c = w.c;
    chain.add(c.Image2);
    chain.add(c.btnopenmenu);
    for (Control* item : {&c.about, &c.mnuviewpaytable, &c.viewpaylines, &c.xit})
        chain.add(*item);
    // The markers follow the pointer at any time; they take the focus only in
    // the payline viewer, where looking at them is what the player does.
    const auto viewing = [&c] { return c.Btnreturn2game.shown(); };
    c.lin.each([&](Control& marker) { chain.add(marker, viewing); });
    chain.add(c.Btnreturn2game);

    GambleControls& g = c.gamble;
    g.suitbet.each([&](Control& suit) { chain.add(suit); });
    for (Control* button : {&g.betred, &g.cancelbet, &g.betblack})
        chain.add(*button);

    // While the gamble screen is open the lines, autoplay, options, gamble and
    // bet buttons do nothing: the ring passes over them.
    const auto notGambling = [&g] { return !g.pandouble.shown(); };
    c.payline.each([&](Control& b) { chain.add(b, notGambling); });
    for (Control* button : {&c.autoplayon, &c.autoplayoff, &c.btnoptions, &c.doublebutton})
        chain.add(*button, notGambling);
    c.pplay.each([&](Control& b) { chain.add(b, notGambling); });
    chain.add(c.coinsin);
    chain.add(c.notes);
    chain.add(c.takewin);

    chain.onMove = [&w, &chain](Control* from) {
        Control* to = chain.current();
        if (to && FocusChain::hoverOnly(*to))
            to->mouseMove();
        else if (inMenu(w.c, from) && !inMenu(w.c, to))
            w.mouseMove();
    };
}

} // namespace zandor
