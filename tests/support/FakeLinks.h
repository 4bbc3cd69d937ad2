#pragma once
#include "core/LinkService.h"

#include <string>
#include <vector>

namespace zandor::test {

// Remembers every address it is asked to open and answers `works` (a failure with
// the error number `error`). With a log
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
    int lastError() const override { return works ? 0 : error; }
    std::vector<std::string> opened;
    bool works = true;
    int error = 2; // the error number a failed open reports
    std::vector<std::string>* log = nullptr;
};

} // namespace zandor::test
