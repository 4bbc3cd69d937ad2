/*
 * Keeps the six player slots in step with the stored records; the current slot is the text in
 * w.mod.PlayerSlot. select saves the slot being left before loading the new one into the module
 * values. It then redraws the statistics, settings and slot caption, and the main window's credit
 * and caption. nameKeyPress checks a typed name before making it the current player's and saving
 * it under the current slot.
 */
#include "PlayerSlots.h"

#include "OptionValues.h"
#include "OptionsStatistics.h"
#include "OptionsWindow.h"
#include "PlayerName.h"
#include "core/Attempt.h"
#include "core/Translation.h"
#include "features/Credits.h"
#include "window/MainWindow.h"

namespace zandor {

namespace {
constexpr const char* kTitle = "Slots_zandor";
//: A player slot without a player.
constexpr const char* kVacant = ZT_NOOP("Options", "Vacant");
} // namespace

PlayerSlots::PlayerSlots(MainWindow& window, OptionsWindow& options, Credits& credits, OptionValues& values,
                         OptionsStatistics& statistics)
    : w(window), o(options), credits(credits), values(values), statistics(statistics),
      record(window.svc.store, window.mod)
{
}

int PlayerSlots::currentSlot() const
{
    const std::string& s = w.mod.PlayerSlot;
    // Only a single digit from 1 to 6 counts: "3" gives 3, while "", "0", "7" or "12" give 0.
    return s.size() == 1 && s[0] >= '1' && s[0] <= '6' ? s[0] - '0' : 0;
}

void PlayerSlots::showSlotName(int k, const std::string& name)
{
    // Only a slot whose button machine has gets a caption; an empty name shows the translated
    // kVacant.
    if (o.c.machine.has(k))
        o.c.machine(k).setText(name.empty() ? Translation::text("Options", kVacant) : PlayerName::upper(name));
}

void PlayerSlots::showSlotNames()
{
    for (int k = 1; k <= 6; ++k)
        attempt([&] { showSlotName(k, record.playerName(std::to_string(k))); });
}

void PlayerSlots::showOnMainWindow()
{
    credits.refreshCredit();
    w.caption = MainWindow::playerCaption(PlayerName::upper(w.mod.currentplayer));
}

void PlayerSlots::select(int k)
{
    Modzandor& m = w.mod;
    const std::string slot = std::to_string(k);
    // Saved before PlayerSlot changes, so it goes under the slot being left. It is skipped when
    // the same slot is chosen again or PlayerSlot holds no valid slot.
    if (slot != m.PlayerSlot && currentSlot() != 0)
        attempt([&] { record.savePlayerRecord(m.PlayerSlot); });
    m.PlayerSlot = slot;
    attempt([&] { record.loadPlayerRecord(slot, PlayerRecord::LoadMode::SlotSelection); });
    o.setFocus(o.c.player1);
    w.doEvents();
    statistics.showCurrentPlayer(OptionsStatistics::kPlayer);
    showOnMainWindow();
    showSlotName(k, m.currentplayer);
    // write sets lblcurrentplayer once more, using the wide prefix when the loaded player has no
    // games.
    statistics.write(OptionsStatistics::Moment::SlotSelection);
    values.showSettings();
}

void PlayerSlots::refuse(const std::string& message)
{
    attempt([&] { w.svc.dialogs.message(message, kTitle, MessageIcon::Information); });
    o.c.player1.setText("");
    statistics.showCurrentPlayer(OptionsStatistics::kPlayerNarrow);
}

void PlayerSlots::nameKeyPress(int& keyCode)
{
    if (keyCode != kEnter)
        return;
    keyCode = 0; // Enter is not typed into the box
    const std::string typed = o.c.player1.text();
    if (typed.empty())
        //: A message when Enter is pressed on an empty name.
        return refuse(ZT("Options", "Nothing Entered"));
    // Counts characters, not bytes: a name of 12 two-byte letters (24 bytes) passes, while 13 of
    // them are refused.
    if (PlayerName::length(typed) > PlayerName::kMaxLength)
        return refuse(ZT("Options", "Name Too Long"));
    w.mod.currentplayer = typed;
    o.c.player1.setText("");
    statistics.showCurrentPlayer(OptionsStatistics::kPlayerNarrow);
    showOnMainWindow();
    showSlotName(currentSlot(), typed);
    attempt([&] { record.savePlayerRecord(w.mod.PlayerSlot); });
}

} // namespace zandor
