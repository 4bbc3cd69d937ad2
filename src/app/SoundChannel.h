#pragma once
// The game's one sound channel on the desktop. Every request returns at once:
// it replaces the request waiting in a one-place mailbox and wakes the sound
// thread, which plays the latest request on the sound device. Requests made
// in a quick series leave only the last one to be heard, as one channel does.
// Nothing the sound device or the sound server does (missing, gone, stuck)
// reaches the game: the game is then silent and goes on.
//
// The sound thread also fills the sound bank, so that copying the sounds
// never holds up the window's first paint; from then on only that thread
// reads the bank.
#include "AudioPlayer.h"
#include "SoundMailbox.h"
#include "core/ResourceReader.h"
#include "core/SoundOutput.h"
#include "lifecycle/sound/SoundBank.h"

#include <functional>
#include <memory>

class QThread;

namespace zandor {

class SoundWorker;

class SoundChannel : public SoundOutput {
public:
    // Makes the player on the sound thread; may give null (no audio: silent).
    using PlayerMaker = std::function<std::unique_ptr<AudioPlayer>()>;

    SoundChannel(SoundBank& bank, PlayerMaker makePlayer);
    SoundChannel(const SoundChannel&) = delete;
    // Ends the sound thread (shutdown with the default wait).
    ~SoundChannel() override;

    void play(int sound) override;
    void playLooped(int sound) override;
    void stop() override;

    // Starts the sound thread and loads the bank there from those resources;
    // requests made meanwhile wait for it. The bank is not touched from any
    // other thread afterwards.
    void loadBank(std::unique_ptr<ResourceReader> resources);
    // Keeps where the bank is to be loaded from, for start(): the bank and the
    // player then come together, only once sound is wanted.
    void bankFrom(std::unique_ptr<ResourceReader> resources);
    // Makes the player on the sound thread (starting it if need be, and
    // loading the bank kept by bankFrom), which then plays the latest request,
    // unless that sound would already have ended.
    void start();
    // Starts now when a sound is asked for already, else at the first sound
    // asked for from now on (the player switches sound on): while the game is
    // silent, neither the audio module nor the bank is loaded. A request to stop
    // starts nothing, as nothing plays.
    void startOnFirstSound();
    bool started() const { return started_; }
    // Ends the sound thread: a request still waiting is played, and a short
    // sound that is playing (the exit click) is let finish. Waits at most
    // waitMs; false when the thread did not end by then (the device is stuck):
    // it is then left behind and the program should end without unwinding.
    bool shutdown(int waitMs = 600);

private:
    void post(bool stop, int sound, bool looped);

    std::shared_ptr<SoundMailbox> mailbox_;
    QThread* thread_ = nullptr;
    SoundWorker* worker_ = nullptr;
    bool running_ = false; // the thread
    bool started_ = false; // the player
    bool onFirstSound_ = false;
    std::unique_ptr<ResourceReader> bankSource_;
};

} // namespace zandor
