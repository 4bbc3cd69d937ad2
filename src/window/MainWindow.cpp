#include "MainWindow.h"

#include "MainFocus.h"

namespace zandor {

MainWindow::MainWindow(Services services, Modzandor& module) : svc(services), mod(module), c(tree), t(svc.scheduler)
{
    st.LinesPlayed = 25;
    st.CoinsPerLine = 1;
    MainFocus::arrange(*this, focus);
}

void MainWindow::sound(int id)
{
    if (mod.soundonoff == -1)
        svc.sound.play(id);
}

void MainWindow::soundLooped(int id)
{
    if (mod.soundonoff == -1)
        svc.sound.playLooped(id);
}

void MainWindow::keyPress(int& keyCode)
{
    if (enabled && keyPreview && onKeyPreview)
        onKeyPreview(keyCode);
}

void MainWindow::mouseMove()
{
    if (enabled && onMouseMove)
        onMouseMove();
}

} // namespace zandor
