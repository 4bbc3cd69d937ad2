#pragma once
// The five line buttons of the panel choose how many paylines are played: 1, 5,
// 10, 15 or 25. The payline markers beside the reels then show the played lines
// in their colours and the others in grey. A press does not stop the winning-line
// flash, which goes on with the new number of lines.

namespace zandor {

class MainWindow;

class LineSelection {
public:
    explicit LineSelection(MainWindow& window) : w(window) {}

    // Lines played for line button index (1..5); 0 for another index.
    static int linesForButton(int index);

    // MouseDown of payline(index): sets the lines played, shows the button pressed
    // (hidden, the panel behind it shows), updates the markers and uncovers the
    // symbols.
    void press(int index);
    // MouseUp of payline(index): the button shows again.
    void release(int index);
    // Marker pictures: played lines in colour, the others grey; marker 26 always
    // shows payline 1 in colour.
    void showMarkers();

private:
    MainWindow& w;
};

} // namespace zandor
