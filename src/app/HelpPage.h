#pragma once
// Where the game's own help page is: beside the program in the build tree, or
// in the shared data folder it is installed to. The about window's link opens it.
#include <QString>

namespace zandor {

class HelpPage {
public:
    // The page as a file:// address: the first copy that exists, beside the
    // program first; the installed place when there is none, so a failure to
    // open it names where it belongs.
    static QString address();
    // The folders looked in, in order.
    static QStringList folders();
};

} // namespace zandor
