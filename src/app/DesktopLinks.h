#pragma once
// Opens an address with the desktop's default handler for it (through
// QDesktopServices, which runs xdg-open or asks the desktop portal), the
// address passed as data and never through a shell. A local file that is not
// there is not handed over: the open fails.
#include "core/LinkService.h"

namespace zandor {

class DesktopLinks : public LinkService {
public:
    bool open(const std::string& address) override;
};

} // namespace zandor
