#pragma once
// The options window, frmzandoroptions, as a passive model: its named controls,
// its caption and place, whether it is loaded, where the keyboard focus is
// asked to go, and its close event. It holds no rule: the options handlers act
// on it and the composition root wires its controls to them. The Qt front end
// shows it with the window system's own controls and forwards input to it.
#include "core/Translation.h"
#include "OptionsControls.h"

#include <functional>
#include <string>

namespace zandor {

class OptionsWindow {
public:
    // The name the window system knows the window by.
    static constexpr const char* kName = "frmzandoroptions";

    OptionsWindow() : c(tree) {}
    OptionsWindow(const OptionsWindow&) = delete;
    OptionsWindow& operator=(const OptionsWindow&) = delete;

    ControlTree tree;
    OptionsControls c;

    std::string caption = ZT("Options", "Zandor Options");
    // The window's top-left corner on the screen, in twips, and the size of its
    // inside (it holds Framemain whole).
    Place place{930, 1305, 8595, 5535};
    // True from loading the window until it is unloaded.
    bool loaded = false;

    // The control the program last gave the keyboard focus to, and how many
    // times it asked.
    Control* focus = nullptr;
    int focusRequests = 0;
    void setFocus(Control& control)
    {
        focus = &control;
        ++focusRequests;
    }

    // The window is asked to close (its close box, the Esc key, or the program
    // unloading it): the handler wired here decides what happens.
    std::function<void()> onQueryUnload;
    void queryUnload()
    {
        if (loaded && onQueryUnload)
            onQueryUnload();
    }
};

} // namespace zandor
