#pragma once
// The open fonts carried with the program, by the role a text style names:
// Sans (Liberation Sans, in the place of Arial), Serif (Liberation Serif, for
// Times New Roman), Comic (Comic Neue, for Comic Sans MS) and Fat (League
// Spartan Black). A role's font files are registered the first time it is used.
#include "core/Control.h"

#include <QFont>
#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace zandor {

class AppFonts {
public:
    explicit AppFonts(QString folder = QStringLiteral(":/fonts")) : folder_(std::move(folder)) {}

    // The font of a text style, sized in pixels of the design (points at 96 dots an inch).
    QFont font(const TextStyle& style);
    // The family registered for a role (empty when its files could not be read).
    QString family(FontRole role);
    // Gives back to the system the pages of the font files used where they lie
    // in the program; the font engine reads them in again as it needs glyphs.
    void releasePages() const;

private:
    // Registers a font file; returns its id, or -1.
    int add(const QString& path);

    QString folder_;
    std::array<QString, 4> families_;
    std::array<bool, 4> loaded_{};
    bool sansRegular_ = false;
    std::vector<std::pair<const uchar*, std::size_t>> inProgram_; // font files read where they lie
};

} // namespace zandor
