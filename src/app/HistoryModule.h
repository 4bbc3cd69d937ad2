#pragma once
// The game history window comes in a module beside the program, loaded the first
// time the player asks for it: its chart libraries never delay the start. The
// program hands it the slot's games and a way to the game's artwork.
#include "lifecycle/history/GameRecord.h"

#include <QPixmap>
#include <QString>

#include <deque>
#include <functional>
#include <string>

class QDialog;
class QWidget;

namespace zandor {

struct HistoryWindowInput {
    const std::deque<GameRecord>* games = nullptr; // newest first
    std::string player;                            // the slot's player, for the caption
    // A picture of the game's artwork (a sprite id) at a size in device pixels; null when there is none.
    std::function<const QPixmap*(const std::string& id, QSize size)> picture;
    QWidget* parent = nullptr;
};

using MakeHistoryWindow = QDialog* (*)(const HistoryWindowInput&);
inline constexpr const char* kMakeHistoryWindow = "zandorMakeHistoryWindow";

class HistoryModule {
public:
    // The module's file: beside the running program (the build tree), else in the
    // game's library folder where it is installed.
    static QString besideProgram();
    // Loads the module (once) and gives its window maker, or null.
    static MakeHistoryWindow load(const QString& file);
};

} // namespace zandor
