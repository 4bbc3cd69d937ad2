#pragma once
// The outside world as the game reaches it.
#include "core/Dialogs.h"
#include "core/HistoryStore.h"
#include "core/LinkService.h"
#include "core/RandomSource.h"
#include "core/Scheduler.h"
#include "core/SettingsStore.h"
#include "core/SoundOutput.h"
#include "core/WindowHost.h"

namespace zandor {

struct Services {
    Scheduler& scheduler;
    RandomSource& random;
    SoundOutput& sound;
    Dialogs& dialogs;
    SettingsStore& store;
    WindowHost& host;
    // Opening a link; a program that runs the game without a player need not give one.
    LinkService& links = noLinks();
    // Where each player slot's game history is kept; a program that runs the game
    // without a player need not give one.
    HistoryStore& history = noHistory();
};

} // namespace zandor
