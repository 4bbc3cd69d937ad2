#pragma once
// The game's sounds, one name each. The number is the sound's resource number
// (RESOURCE_ID_<number>), which the sound output and the sound bank take; the
// sound generator (tools/sound) reads the names and numbers from the list below.
#include <array>
#include <string_view>

namespace zandor {

// X(name, number): every sound, in ascending order.
#define ZANDOR_SOUNDS(X)                                                                                              \
    X(CoinDrop, 102)       /* a coin drops into the machine */                                                        \
    X(NoCredit, 103)       /* not enough credit for the bet */                                                        \
    X(ReelStop, 104)       /* a reel comes to rest */                                                                 \
    X(Celesta, 105)        /* win of 1 to 10 coins */                                                                 \
    X(GambleLost, 106)     /* a gamble is lost */                                                                     \
    X(ScatterReel1, 107)   /* reel 1 stops on a scatter */                                                            \
    X(ChimeReel2, 108)     /* reel 2 stops on a scatter or wild */                                                    \
    X(ChimeReel3, 109)     /* reel 3 stops on a scatter or wild */                                                    \
    X(ChimeReel4, 110)     /* reel 4 stops on a scatter or wild */                                                    \
    X(ScatterReel5, 111)   /* reel 5 stops on a scatter */                                                            \
    X(DingDing, 112)       /* win of 11 to 21 coins */                                                                \
    X(ReelsStart, 113)     /* the reels start to spin */                                                              \
    X(Arpeggio, 114)       /* win of 31 to 40 coins; gamble on red won */                                             \
    X(LittleTune, 115)     /* win of 41 to 50 coins; gamble win taken; spades won */                                  \
    X(Signature, 117)      /* start-up; wins of 22-30, 51-100, 201-300; gamble won */                                 \
    X(BrassCall, 118)      /* win of 101 to 120 coins */                                                              \
    X(CoinsPour, 119)      /* win of 121 to 150 coins; a win is collected */                                          \
    X(Marimba, 120)        /* win of 151 to 200 coins; gamble on diamonds won */                                      \
    X(FeatureFanfare, 121) /* free spins won */                                                                       \
    X(BrassChords, 122)    /* win of 301 to 600 coins */                                                              \
    X(BallRattle, 123)     /* win of 601 to 750 coins; the jackpot ball runs */                                       \
    X(JackpotBell, 125)    /* a jackpot is awarded; the free spins are over */                                        \
    X(BiggestWin, 126)     /* win of 751 coins or more */                                                             \
    X(FeatureMusic, 127)   /* free-spin music, played in a loop */                                                    \
    X(ScreenOpens, 128)    /* an information screen opens */                                                          \
    X(Click, 130)          /* button click */                                                                         \
    X(BellSymbol, 131)     /* the jackpot bell symbol rings */

enum class SoundId : int {
#define ZANDOR_SOUND_ENUMERATOR(name, number) name = number,
    ZANDOR_SOUNDS(ZANDOR_SOUND_ENUMERATOR)
#undef ZANDOR_SOUND_ENUMERATOR
};

// Every sound, in ascending order of number.
inline constexpr std::array kAllSounds{
#define ZANDOR_SOUND_ITEM(name, number) SoundId::name,
    ZANDOR_SOUNDS(ZANDOR_SOUND_ITEM)
#undef ZANDOR_SOUND_ITEM
};

// The sound's resource number.
constexpr int number(SoundId s) { return static_cast<int>(s); }

// The sound's name ("CoinDrop"); empty for a number that is no sound.
constexpr std::string_view soundName(int number)
{
    switch (number) {
#define ZANDOR_SOUND_CASE(name, n)                                                                                    \
    case n:                                                                                                           \
        return #name;
        ZANDOR_SOUNDS(ZANDOR_SOUND_CASE)
#undef ZANDOR_SOUND_CASE
    }
    return {};
}
constexpr std::string_view soundName(SoundId s) { return soundName(number(s)); }

static_assert(kAllSounds.size() == 27);

} // namespace zandor
