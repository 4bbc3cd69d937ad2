#pragma once
#include "core/LinkService.h"

#include <string>
#include <vector>

namespace zandor::test {

// Remembers every address it is asked to open and answers `works`. With a log
// given, it also writes "open <address>" there, among what else goes on.
class FakeLinks : public LinkService {
public:
    bool open(const std::string& address) override
    {
        opened.push_back(address);
        if (log)
            log->push_back("open " + address);
        return works;
    }
    std::vector<std::string> opened;
    bool works = true;
    std::vector<std::string>* log = nullptr;
};

} // namespace zandor::test
