/*
 * Builds the main window and implements its sound, key-preview and mouse-move entry points, each
 * of which acts only when its switch allows.
 */
#include "MainWindow.h"

#include "MainFocus.h"
#include "PlayDefaults.h"
#include "core/Translation.h"

namespace zandor {

std::string MainWindow::playerCaption(const std::string& name)
{
    //: The main window's title before the current player's name.
    return ZT("MainWindow", "Current Player") + "       " + name;
}

// Members are built in declaration order, so c gets the finished tree. The body then sets the
// default bet, orders the focus ring, and routes every control handler through the scheduler.
MainWindow::MainWindow(Services services, Modzandor& module) : svc(services), mod(module), c(tree), t(svc.scheduler)
{
    PlayDefaults::bet(st);
    MainFocus::arrange(*this, focus);
    tree.dispatch = [this](const std::function<void()>& handler) { svc.scheduler.run(handler); };
}

void MainWindow::sound(SoundId id)
{
    if (mod.soundonoff == -1)
        svc.sound.play(number(id));
}

void MainWindow::soundLooped(SoundId id)
{
    if (mod.soundonoff == -1)
        svc.sound.playLooped(number(id));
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
