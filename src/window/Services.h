#pragma once
// The outside world as the game reaches it.
#include "core/Dialogs.h"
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
};

} // namespace zandor
