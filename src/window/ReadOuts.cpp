/*
 * Builds the list of named figures for the screen reader once. Each entry ties a name to the
 * controls it reads, plus callbacks that compose its current text and say whether it is on screen.
 * The callbacks hold references into the MainControls passed to the constructor, so that object
 * must outlive the ReadOuts. showing maps a control back to its entry, and cards turns the gamble
 * history pictures into suit names.
 */
#include "ReadOuts.h"

#include "core/Translation.h"

#include <algorithm>

namespace zandor {

namespace {
// Strips leading and trailing spaces only, not tabs: "  50 " gives "50", and a string of only
// spaces gives "".
std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Two labels side by side read as one value: "50, $ 0.5".
std::string pair(const Control& a, const Control& b)
{
    const std::string x = trimmed(a.text()), y = trimmed(b.text());
    // When either side is empty, the other stands alone with no comma: "50" and "" give "50".
    return x.empty() || y.empty() ? x + y : x + ", " + y;
}

std::string textOf(const Control& c) { return trimmed(c.text()); }

// The suit icons of the card pictures, by picture number (5 + the card).
constexpr const char* kSuits[] = {ZT_NOOP("ReadOuts", "Hearts"), ZT_NOOP("ReadOuts", "Clubs"),
                                  ZT_NOOP("ReadOuts", "Diamonds"), ZT_NOOP("ReadOuts", "Spades")};
constexpr int kFirstSuitPicture = 6;
} // namespace

ReadOuts::ReadOuts(const MainControls& c)
{
    // The names the screen reader gives the figures of the main window.
    const auto always = [] { return true; };
    // Both helpers return callbacks that read the control each time they are called, so a read-out
    // follows the label's current text and visibility instead of a copy taken here.
    const auto label = [](const Control& l) { return [&l] { return textOf(l); }; };
    const auto whileShown = [](const Control& l) { return [&l] { return l.shown(); }; };
    list_.push_back({ZT("ReadOuts", "Credit"),
                     {&c.PANELBANK, &c.Lblcredit},
                     [&c] { return pair(c.PANELBANK, c.Lblcredit); },
                     always});
    list_.push_back({ZT("ReadOuts", "Win"), {&c.LABWIN, &c.lblwin}, [&c] { return pair(c.LABWIN, c.lblwin); }, always});
    // The value comes from lbllast, while visibility follows LABLASTBET; listing both as sources
    // lets showing find this entry from either label.
    list_.push_back(
        {ZT("ReadOuts", "Last bet"), {&c.lbllast, &c.LABLASTBET}, label(c.lbllast), whileShown(c.LABLASTBET)});
    list_.push_back({ZT("ReadOuts", "This win"),
                     {&c.Lblcurrentwin, &c.LABTHISWIN},
                     label(c.Lblcurrentwin),
                     whileShown(c.LABTHISWIN)});
    list_.push_back({ZT("ReadOuts", "Grand jackpot"), {&c.lblgrand}, label(c.lblgrand), always});
    list_.push_back({ZT("ReadOuts", "Major jackpot"), {&c.lblmajor}, label(c.lblmajor), always});
    list_.push_back({ZT("ReadOuts", "Minor jackpot"), {&c.lblminor}, label(c.lblminor), always});
    list_.push_back({ZT("ReadOuts", "Free spins left"), {&c.spinsleft}, label(c.spinsleft), whileShown(c.spinsleft)});
    list_.push_back({ZT("ReadOuts", "Message"), {&c.pannomoney}, label(c.pannomoney), whileShown(c.pannomoney)});

    const GambleControls& g = c.gamble;
    // One predicate on the gamble panel gates both the stake and the card history, so they appear
    // and vanish together.
    const auto gambling = whileShown(g.pandouble);
    list_.push_back({ZT("ReadOuts", "Gamble stake"), {&g.risklab}, label(g.risklab), gambling});
    list_.push_back(
        {ZT("ReadOuts", "Black or red pays"), {&g.lblblackred}, label(g.lblblackred), whileShown(g.lblblackred)});
    list_.push_back({ZT("ReadOuts", "Suit pays"), {&g.lblsuit}, label(g.lblsuit), whileShown(g.lblsuit)});
    std::vector<const Control*> history;
    g.historypic.each([&](Control& h) { history.push_back(&h); });
    list_.push_back({ZT("ReadOuts", "Card history"), history, [&g] { return cards(g.historypic); }, gambling});
}

const ReadOuts::ReadOut* ReadOuts::showing(const Control& control) const
{
    // Searches in list order, and the first entry that lists the control wins.
    for (const ReadOut& r : list_)
        if (std::find(r.sources.begin(), r.sources.end(), &control) != r.sources.end())
            return &r;
    return nullptr;
}

std::string ReadOuts::spoken(const ReadOut& r)
{
    const std::string v = r.value();
    return v.empty() ? r.name : r.name + ": " + v;
}

std::string ReadOuts::cards(const ControlArray& history)
{
    std::vector<const Control*> shown;
    // Only visible pictures count, ordered by their left edge, so the spoken order follows the
    // screen and not the array.
    history.each([&](Control& h) {
        if (h.visible())
            shown.push_back(&h);
    });
    std::sort(shown.begin(), shown.end(),
              [](const Control* a, const Control* b) { return a->place().left < b->place().left; });
    std::string out;
    for (const Control* h : shown) {
        // The picture index minus 6 picks the suit: index 8 gives 2, "Diamonds". Indices outside 6
        // to 9 are skipped.
        const int suit = h->picture().index - kFirstSuitPicture;
        if (suit < 0 || suit > 3)
            continue;
        // Each name is translated when read, and a comma goes only between names.
        out += (out.empty() ? "" : ", ") + Translation::text("ReadOuts", kSuits[suit]);
    }
    //: The gamble's card history when no card has been drawn yet.
    return out.empty() ? ZT("ReadOuts", "none") : out;
}

} // namespace zandor
