#include "Zandor.h"

namespace zandor {

Zandor::Zandor(Services services, Modzandor& module)
    : svc(services), mod(module), c(tree), t(svc.scheduler), spin(*this), draw(*this), settle(*this),
      reels(*this), presentation(*this), freeSpins(*this), jackpots(*this), credits(*this)
{
    wireHandlers();
    st.LinesPlayed = 25;
    st.CoinsPerLine = 1;
    t.tmrshowbuttons.start();
}

void Zandor::sound(int id)
{
    if (mod.soundonoff == -1)
        svc.sound.play(id);
}

void Zandor::keyPress(int& keyCode)
{
    if (keyPreview)
        spin.keyPress(keyCode);
}

void Zandor::wireHandlers()
{
    for (int k = 1; k <= 6; ++k) {
        c.play(k).onClick = [this, k] { spin.click(k); };
        c.pplay(k).onMouseDown = [this, k](int) {
            c.pplay(k).hide();
            c.play(k).press();
        };
        c.pplay(k).onMouseUp = [this, k](int) { c.pplay(k).show(); };
    }
    c.coinsin.onMouseDown = [this](int) { credits.coinsMouseDown(); };
    c.coinsin.onMouseUp = [this](int) { credits.coinsMouseUp(); };
    c.notes.onMouseDown = [this](int) { credits.notesMouseDown(); };
    c.notes.onMouseUp = [this](int) { credits.notesMouseUp(); };
    c.takewin.onClick = [this] { credits.takeWin(); };

    t.tmrcoins.onTick = [this] { credits.coinTick(); };
    t.Timerwincounter.onTick = [this] { credits.winCounterTick(); };
    t.tmrshowbuttons.onTick = [this] { credits.showButtonsTick(); };
    t.tmrtick.onTick = [this] { jackpots.tick(); };
}

} // namespace zandor
