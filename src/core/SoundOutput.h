#pragma once

namespace zandor {

// One sound channel. Every request ends whatever was playing. Sounds are named by
// their resource number (102 to 131).
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(int sound) = 0;
    virtual void playLooped(int sound) = 0;
    virtual void stop() = 0;
};

class SilentOutput : public SoundOutput {
public:
    void play(int) override {}
    void playLooped(int) override {}
    void stop() override {}
};

} // namespace zandor
