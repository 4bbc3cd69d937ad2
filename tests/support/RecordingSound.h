#pragma once
#include "core/SoundOutput.h"

#include <string>
#include <vector>

namespace zandor::test {

// Remembers every request: "102", "loop 127", "stop".
class RecordingSound : public SoundOutput {
public:
    void play(int sound) override { log.push_back(std::to_string(sound)); }
    void playLooped(int sound) override { log.push_back("loop " + std::to_string(sound)); }
    void stop() override { log.push_back("stop"); }
    std::vector<std::string> log;
};

} // namespace zandor::test
