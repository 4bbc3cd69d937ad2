#include "LinkOpener.h"

#include "core/Translation.h"
#include "core/Attempt.h"

namespace zandor {

std::string LinkOpener::failureText(const std::string& address, int error)
{
    return Translation::text("About", kFailure) + address + "\r\n\r\n" + std::to_string(error);
}

bool LinkOpener::openLink(const std::string& address)
{
    bool opened = false;
    attempt([&] { svc.host.setBusyPointer(); });
    attempt([&] { opened = svc.links.open(address); });
    if (!opened) {
        // The arrow comes back before the message, so the player is not left
        // looking at an hourglass over it.
        attempt([&] { svc.host.setDefaultPointer(); });
        int error = 0;
        attempt([&] { error = svc.links.lastError(); });
        attempt([&] { svc.dialogs.message(failureText(address, error), kFailureTitle, MessageIcon::None); });
    }
    attempt([&] { svc.host.setDefaultPointer(); });
    return opened;
}

} // namespace zandor
