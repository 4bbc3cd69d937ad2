#pragma once
// OpenLink: hands an address (a web page or a file) to the desktop's default
// handler while the pointer shows the hourglass. When the handler cannot be
// reached the player is told which address could not be opened, and the
// system's error number.
#include "core/Translation.h"
#include "window/Services.h"

#include <string>

namespace zandor {

class LinkOpener {
public:
    //: A message when the browser cannot be started; the address and an error number follow.
    static constexpr const char* kFailure = ZT_NOOP("About", "error Opening Link to ");
    static constexpr const char* kFailureTitle = "ExecuteLink";
    // The whole message: kFailure, the address, two line breaks and the error number.
    static std::string failureText(const std::string& address, int error);

    explicit LinkOpener(Services services) : svc(services) {}

    // Returns whether the address was handed over. The pointer is the default
    // arrow again afterwards, whatever happened.
    bool openLink(const std::string& address);

private:
    Services svc;
};

} // namespace zandor
