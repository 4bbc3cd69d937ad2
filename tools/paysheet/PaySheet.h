#pragma once
// The exact pay sheet of every line setting and payout setting: one enumeration of
// both strip sets, then the sheet of each setting.
#include "OutcomeEnumeration.h"
#include "SettingSheet.h"

#include <vector>

namespace zandor::paysheet {

struct PaySheet {
    OutcomeEnumeration::Result outcomes;
    std::vector<SettingSheet> settings; // by line setting, then payout setting

    static PaySheet exact(int threads = 2, int bandBet = 1);
    const SettingSheet& at(int lines, int machinepay) const;
};

} // namespace zandor::paysheet
