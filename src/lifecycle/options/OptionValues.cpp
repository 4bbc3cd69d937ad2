/*
 * Maps option-button indexes to the module's stored values through two fixed tables, and maps
 * stored values back to indexes with a linear search. The same table therefore drives both a click
 * and the selection shown when the window opens. The sound and win counter choices are plain
 * on/off values, set directly by index.
 */
#include "OptionValues.h"

#include "core/Translation.h"
#include "OptionsWindow.h"
#include "window/MainWindow.h"

#include <array>
#include <string>

namespace zandor {

namespace {
constexpr std::array<std::int16_t, 3> kPayout{5, 3, 2};
constexpr std::array<std::int16_t, 5> kSpeed{1, 2, 4, 8, 10};

// Returns the first matching index. A stored value missing from the table, such as a reelspeed of
// 0 or 3, gives -1.
template <class Array>
int indexOf(const Array& values, int value)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == value)
            return static_cast<int>(i);
    return -1;
}
} // namespace

int OptionValues::speedIndex(int reelspeed) { return indexOf(kSpeed, reelspeed); }

int OptionValues::payoutIndex(int machinepay) { return indexOf(kPayout, machinepay); }

// at throws std::out_of_range for an index outside the table; it does not read past the end.
void OptionValues::payoutClick(int index) { w.mod.machinepay = kPayout.at(static_cast<std::size_t>(index)); }

void OptionValues::speedClick(int index)
{
    // The label shows index + 1. Button 0 (reelspeed 1) reads "Current Speed =   1", and button 4
    // (reelspeed 10) reads 5.
    w.mod.reelspeed = kSpeed.at(static_cast<std::size_t>(index));
    //: The reel speed chosen, 1 (fastest) to 5.
    o.c.speedlab.setText(ZT("Options", "Current Speed =") + "   " + std::to_string(index + 1));
}

// Button 1 stores -1 for sound on; any other index stores 0.
void OptionValues::soundsClick(int index) { w.mod.soundonoff = index == 1 ? -1 : 0; }

void OptionValues::winCounterClick(int index)
{
    auto& c = o.c;
    if (index == 1) {
        w.mod.winroll = 1;
        //: The win counter on.
        c.wincounter(1).setText(" " + ZT("Options", "ON"));
        c.wincounter(2).setText("");
    } else {
        w.mod.winroll = 0;
        c.wincounter(2).setText(" " + ZT("Options", "OFF"));
        c.wincounter(1).setText("");
    }
}

void OptionValues::showSettings()
{
    auto& c = o.c;
    if (w.mod.winroll == 1) {
        c.wincounter(1).setText(" " + ZT("Options", "ON") + " ");
        c.wincounter(1).setValue(true);
    } else {
        c.wincounter(2).setText(" " + ZT("Options", "OFF"));
        c.wincounter(2).setValue(true);
    }
    // A reelspeed of 8 finds index 3 and selects setspeed(3).
    if (const int k = speedIndex(w.mod.reelspeed); k >= 0)
        c.setspeed(k).setValue(true);
    if (const int k = payoutIndex(w.mod.machinepay); k >= 0)
        c.Amtpayout(k).setValue(true);
}

void OptionValues::showSound()
{
    // A soundonoff other than -1 or 0 selects neither sound button.
    if (w.mod.soundonoff == -1)
        o.c.sounds(1).setValue(true);
    else if (w.mod.soundonoff == 0)
        o.c.sounds(2).setValue(true);
}

} // namespace zandor
