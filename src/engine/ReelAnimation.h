#pragma once
// Shows an outcome that is already decided: the strips spin and stop one after
// the other from left to right, each settling onto its ReelStop, paced by the
// reel speed. Timers and input are held while the reels move.

namespace zandor {

class Credits;
class MainWindow;

class ReelAnimation {
public:
    ReelAnimation(MainWindow& window, Credits& credits) : w(window), credits(credits) {}

    struct Speed {
        int step;   // twips per step
        int passes; // passes per reel phase
        int pause;  // ms after each step of the paced phases
    };
    // The speed entry of a reel speed code (1, 2, 4, 8, 10); another code takes the
    // entry of the nearest slower-or-equal code, and codes below 1 the fastest.
    static Speed speedFor(int reelspeed);

    void spinreels() { spin(false); }
    void spinfreereels() { spin(true); }

private:
    void spin(bool free);
    void move(int reel, int top);
    void stopSounds(int reel);
    // One step of a phase: a shown frame, or the speed's pause for paced phases.
    void step(bool paced);

    MainWindow& w;
    Credits& credits;
    bool free_ = false;
    Speed speed_{};
};

} // namespace zandor
