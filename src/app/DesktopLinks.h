#pragma once
// Opens an address with the desktop's default handler for it (through
// QDesktopServices, which runs xdg-open or asks the desktop portal), the
// address passed as data and never through a shell. A local file that is not
// there is not handed over: the open fails. A failure keeps its error number:
// EINVAL for an address that is not one, ENOENT for a missing file, else what
// the system said (ENOENT when it said nothing: no handler could be started).
#include "core/LinkService.h"

namespace zandor {

class DesktopLinks : public LinkService {
public:
    bool open(const std::string& address) override;
    int lastError() const override { return error_; }

private:
    int error_ = 0;
};

} // namespace zandor
