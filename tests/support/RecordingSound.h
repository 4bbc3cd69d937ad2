#pragma once
#include "core/SoundId.h"
#include "core/SoundOutput.h"

#include <string>
#include <vector>

namespace zandor::test {

// Remembers every request by the sound's name: "CoinDrop", "loop FeatureMusic",
// "stop" (a number that is no sound of the game as its digits).
class RecordingSound : public SoundOutput {
public:
    static std::string name(int sound)
    {
        const std::string_view n = soundName(sound);
        return n.empty() ? std::to_string(sound) : std::string(n);
    }
    void play(int sound) override { log.push_back(name(sound)); }
    void playLooped(int sound) override { log.push_back("loop " + name(sound)); }
    void stop() override { log.push_back("stop"); }
    std::vector<std::string> log;
};

} // namespace zandor::test
