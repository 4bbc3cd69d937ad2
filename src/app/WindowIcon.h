#pragma once
// The game's icon on its windows. The window system is handed the icon at the
// sizes below; the program carries it rendered ahead at those sizes (from its
// SVG, by the renderer that would render it at run time), so that showing the
// window parses no SVG. On a screen of another pixel ratio, or without the
// pictures rendered ahead, the icon is the SVG itself.
#include <QIcon>

#include <array>

namespace zandor {

class ArtLibrary;

class WindowIcon {
public:
    // The icon's file among the program's resources.
    static QString file() { return QStringLiteral(":/icons/zandor-slots.svg"); }
    // Its name among the pictures rendered ahead.
    static constexpr const char* kId = "window-icon";
    // The sizes X window managers are given (Qt's own for a scalable icon).
    static constexpr std::array<int, 4> kSizes{16, 32, 64, 128};

    // The icon for windows on screens of that pixel ratio.
    static QIcon make(ArtLibrary& art, double devicePixelRatio);
};

} // namespace zandor
