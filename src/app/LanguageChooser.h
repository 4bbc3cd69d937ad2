#pragma once
// The options window's choice of the game's language: "Desktop's language" or
// one of the languages the game is shipped in, each by its own name. The choice
// is kept in the store at once (AppLanguage) and is spoken from the game's next
// start, which the line beside it says.
#include <QWidget>

class QComboBox;

namespace zandor {

class SettingsStore;

class LanguageChooser : public QWidget {
public:
    LanguageChooser(SettingsStore& store, const QFont& font, QWidget* parent);

    QComboBox* box() const { return box_; }

private:
    SettingsStore& store_;
    QComboBox* box_;
};

} // namespace zandor
