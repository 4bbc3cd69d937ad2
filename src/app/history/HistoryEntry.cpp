// The history module's entry point: the game loads this library the first time
// the player opens the game history, so the chart libraries never delay the start.
#include "HistoryWindow.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT QDialog* zandorMakeHistoryWindow(const zandor::HistoryWindowInput& input)
{
    return new zandor::HistoryWindow(input);
}
