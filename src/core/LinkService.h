#pragma once
// Opening an address (a web page or a local file) with the desktop's default
// handler for it. The address is handed over as data, never to a shell.
#include <string>

namespace zandor {

class LinkService {
public:
    virtual ~LinkService() = default;
    // False when the address could not be handed to a handler.
    virtual bool open(const std::string& address) = 0;
    // The system's error number of the last open that failed (0 for none known).
    virtual int lastError() const { return 0; }
};

// Opens nothing: for programs that run the game without a player.
class NoLinks : public LinkService {
public:
    bool open(const std::string&) override { return false; }
};

inline LinkService& noLinks()
{
    static NoLinks none;
    return none;
}

} // namespace zandor
