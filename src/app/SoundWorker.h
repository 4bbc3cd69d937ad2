#pragma once
// The sound thread's side of the sound channel: fills the bank, makes the
// player and plays the latest request on it. Lives on the sound thread; all
// its calls come through that thread's event loop.
#include "AudioPlayer.h"
#include "SoundMailbox.h"
#include "core/ResourceReader.h"
#include "lifecycle/sound/SoundBank.h"

#include <QObject>

#include <functional>
#include <memory>
#include <span>

namespace zandor {

class SoundWorker : public QObject {
public:
    using PlayerMaker = std::function<std::unique_ptr<AudioPlayer>()>;

    SoundWorker(SoundBank& bank, std::shared_ptr<SoundMailbox> mailbox, PlayerMaker makePlayer);

    void loadBank(ResourceReader& resources);
    // Makes the player (null: silent), then takes a request already waiting.
    void begin();
    // Plays the latest request, unless a one-off sound would already be over.
    // Before the player is made the request stays in the mailbox.
    void take();
    // Takes a request still waiting, lets a short sound that plays finish,
    // then ends the player and the thread.
    void finish();

private:
    void apply(const SoundRequest& r);
    void end();

    SoundBank& bank_;
    std::shared_ptr<SoundMailbox> mailbox_;
    PlayerMaker makePlayer_;
    std::unique_ptr<AudioPlayer> player_;
    std::span<const std::uint8_t> played_; // the bank's bytes of the sound played last
    bool ready_ = false;
    bool busy_ = false;
    bool again_ = false;
    bool finishing_ = false;
};

} // namespace zandor
