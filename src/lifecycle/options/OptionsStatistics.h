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
    // lblcurrentplayer: the prefix and the current player's name upper-cased.
    void showCurrentPlayer(const std::string& prefix);

    // The share of the wagers that was won back, in whole percent rounded down;
    // nothing when nothing was wagered.
    static std::optional<std::int64_t> returnedPercent(std::int32_t total, std::int32_t wager);

    // lblcurrentplayer's prefixes.
    static const std::string kPlayerWide;   // four spaces
    static const std::string kPlayer;       // three spaces
    static const std::string kPlayerNarrow; // two spaces

private:
    void writeNumbered(Moment moment);
    void writeAlone(Moment moment);

    MainWindow& w;
    OptionsWindow& o;
};

} // namespace zandor
