#pragma once
// The statistics of the current player in the options window, and the label of
// the current player's name above them. Their texts differ, down to the
// spacing, between the opening of the window, a slot selection and a delete.
#include <cstdint>
#include <optional>
#include <string>

namespace zandor {

class MainWindow;
class OptionsWindow;

class OptionsStatistics {
public:
    enum class Moment { Opening, SlotSelection, Deleted };

    OptionsStatistics(MainWindow& window, OptionsWindow& options) : w(window), o(options) {}

    // Writes the statistics labels and lblcurrentplayer from the module values.
    void write(Moment moment);
    // lblcurrentplayer: the prefix with its spaces and the current player's name upper-cased.
    void showCurrentPlayer(int spaces);

    // The share of the wagers that was won back, in whole percent rounded down;
    // nothing when nothing was wagered.
    static std::optional<std::int64_t> returnedPercent(std::int32_t total, std::int32_t wager);

    // lblcurrentplayer's prefix: "Current Player" and the spaces before the name.
    static std::string playerPrefix(int spaces);
    static constexpr int kPlayerWide = 4;
    static constexpr int kPlayer = 3;
    static constexpr int kPlayerNarrow = 2;

private:
    void writeNumbered(Moment moment);
    void writeAlone(Moment moment);

    MainWindow& w;
    OptionsWindow& o;
};

} // namespace zandor
