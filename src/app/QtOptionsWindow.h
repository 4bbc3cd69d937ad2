#pragma once
// The options window on screen: the model's controls as the window system's own
// (frames, option buttons, labels, text boxes, push buttons), placed as designed
// and scaled with the game window, over which it lies. It forwards the player's
// clicks, typing and close requests to the model and shows what the model then
// holds; it holds no rule of the game. While it is open the game window takes no
// input.
#include "lifecycle/options/OptionsWindow.h"

#include <QDialog>
#include <QFont>
#include <QTimer>

#include <functional>
#include <unordered_map>
#include <vector>

namespace zandor {

class GameWindow;
class SettingsStore;

class QtOptionsWindow : public QDialog {
public:
    // With a store, a row under the window chooses the game's language (kept there).
    QtOptionsWindow(OptionsWindow& model, GameWindow& main, SettingsStore* languageStore = nullptr);
    ~QtOptionsWindow() override;

    // Shows the model as it stands.
    void sync();
    // The widget that shows a control of the model.
    QWidget* widgetOf(const Control& control) const;
    // Pixels of the screen per pixel of the design.
    double scale() const { return scale_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // the Esc key
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* make(Control& control, QWidget* parent);
    // Runs a call into the model, then shows its outcome here and on the game window.
    void forward(const std::function<void()>& call);
    QRect pixels(const Place& twips) const;
    QFont fontOf(const TextStyle& style) const;
    void syncOne(const Control& control, QWidget* widget);

    OptionsWindow& model_;
    GameWindow& main_;
    double scale_ = 1;
    std::vector<std::pair<Control*, QWidget*>> widgets_;
    std::unordered_map<const Control*, QWidget*> byControl_;
    int focusSeen_ = 0;
    QTimer syncLater_;
};

} // namespace zandor
