#pragma once
// The figures the main window shows, as a player reads them: each under a name
// ("Credit", "Win", "Grand jackpot" ...) with its value made of the labels that
// show it, while they are on screen. Assistive tools read them as labels whose
// values change with the window.
#include "MainControls.h"

#include <functional>
#include <string>
#include <vector>

namespace zandor {

class ReadOuts {
public:
    struct ReadOut {
        std::string name;
        std::vector<const Control*> sources; // the labels (or pictures) it reads
        std::function<std::string()> value;
        std::function<bool()> shown;
    };

    explicit ReadOuts(const MainControls& c);

    const std::vector<ReadOut>& all() const { return list_; }
    // The read-out that shows the control, or null.
    const ReadOut* showing(const Control& control) const;
    // "Credit: 1000, $ 10" (the name alone while the value is empty).
    static std::string spoken(const ReadOut& r);
    // The cards of the gamble history as they lie, oldest first: "Hearts, Spades".
    static std::string cards(const ControlArray& history);

private:
    std::vector<ReadOut> list_;
};

} // namespace zandor
