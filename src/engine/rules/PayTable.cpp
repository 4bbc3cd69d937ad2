/*
 * Picks the win sound by the first threshold, checked in ascending order, that the settled win
 * does not exceed. A win of 25 passes 10 and 21 and gets Signature, as do wins of 51..100 and
 * 201..300.
 */
#include "PayTable.h"

namespace zandor {

std::optional<SoundId> PayTable::winSound(std::int32_t w)
{
    if (w <= 0) return std::nullopt;
    if (w <= 10) return SoundId::Celesta;
    if (w <= 21) return SoundId::DingDing;
    if (w <= 30) return SoundId::Signature;
    if (w <= 40) return SoundId::Arpeggio;
    if (w <= 50) return SoundId::LittleTune;
    if (w <= 100) return SoundId::Signature;
    if (w <= 120) return SoundId::BrassCall;
    if (w <= 150) return SoundId::CoinsPour;
    if (w <= 200) return SoundId::Marimba;
    if (w <= 300) return SoundId::Signature;
    if (w <= 600) return SoundId::BrassChords;
    if (w <= 750) return SoundId::BallRattle;
    return SoundId::BiggestWin;
}

} // namespace zandor
