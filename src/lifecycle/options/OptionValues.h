#pragma once
// The option buttons of the options window: payout, reel speed, sound and win
// counter. A click sets its module value at once; nothing waits for the OK
// button. Showing the values selects the buttons that match them, which raises
// their clicks as a player's would.
namespace zandor {

class MainWindow;
class OptionsWindow;

class OptionValues {
public:
    OptionValues(MainWindow& window, OptionsWindow& options) : w(window), o(options) {}

    void payoutClick(int index);     // Amtpayout 0..2: machinepay 5, 3, 2
    void speedClick(int index);      // setspeed 0..4: reelspeed 1, 2, 4, 8, 10
    void soundsClick(int index);     // sounds 1 on, 2 off
    void winCounterClick(int index); // wincounter 1 on, 2 off

    // Selects the win counter, reel speed and payout buttons of the current
    // values. A value no button stands for leaves that frame as it is.
    void showSettings();
    // Selects the sound button of the current value.
    void showSound();

    // The button index of a stored value, or -1 when no button stands for it.
    static int speedIndex(int reelspeed);
    static int payoutIndex(int machinepay);

private:
    MainWindow& w;
    OptionsWindow& o;
};

} // namespace zandor
