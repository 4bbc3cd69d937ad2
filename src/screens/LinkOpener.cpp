#include "LinkOpener.h"

#include "core/Attempt.h"

namespace zandor {

bool LinkOpener::openLink(const std::string& address)
{
    bool opened = false;
    attempt([&] { svc.host.setBusyPointer(); });
    attempt([&] { opened = svc.links.open(address); });
    if (!opened) {
        // The arrow comes back before the message, so the player is not left
        // looking at an hourglass over it.
        attempt([&] { svc.host.setDefaultPointer(); });
        attempt([&] { svc.dialogs.message(kFailure + address, kFailureTitle, MessageIcon::None); });
    }
    attempt([&] { svc.host.setDefaultPointer(); });
    return opened;
}

} // namespace zandor
