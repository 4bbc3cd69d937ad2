/*
 * Enumerates both strip sets once and works out a sheet for each line setting and payout setting,
 * line setting outer and payout setting inner. at searches the sheets in order and throws
 * out_of_range when no sheet matches.
 */
#include "PaySheet.h"


#include <stdexcept>

namespace zandor::paysheet {

PaySheet PaySheet::exact(int threads, int bandBet)
{
    PaySheet sheet;
    sheet.outcomes = OutcomeEnumeration::run(threads);
    // The same enumerated distributions serve every payout setting of a line setting.
    for (std::size_t k = 0; k < SheetSettings::kLines.size(); ++k)
        for (int m : SheetSettings::kMachinePays)
            sheet.settings.push_back(
                SettingSheet::compute(sheet.outcomes.paid[k], sheet.outcomes.free[k], m, bandBet));
    return sheet;
}

const SettingSheet& PaySheet::at(int lines, int machinepay) const
{
    for (const auto& s : settings)
        if (s.lines == lines && s.machinepay == machinepay)
            return s;
    throw std::out_of_range("no pay sheet for " + std::to_string(lines) + " lines and payout setting " +
                            std::to_string(machinepay));
}

} // namespace zandor::paysheet
