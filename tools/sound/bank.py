"""The game's 27 sounds: name, resource number, file size, format, length and role.

The names and numbers are the game's own (src/core/SoundId.h), read from there.

Every file is a canonical RIFF WAVE (a 44-byte header: RIFF, fmt and data
chunks) holding uncompressed mono PCM, so the file size fixes the number of
samples: (size - 44) / bytes per sample. 8-bit samples are unsigned with 128
as silence, 16-bit samples are signed little-endian.
"""
import os
import re
from collections import namedtuple

Sound = namedtuple("Sound", "name id size rate bits seconds role")

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def game_sounds(root=ROOT):
    """The game's sound names and numbers, in its order: [(name, number)]."""
    with open(os.path.join(root, "src", "core", "SoundId.h"), encoding="utf-8") as f:
        text = f.read()
    return [(name, int(number)) for name, number in re.findall(r"X\((\w+), (\d+)\)", text)]


ID = dict(game_sounds())


def _sound(name, size, rate, bits, seconds, role):
    return Sound(name, ID[name], size, rate, bits, seconds, role)


HEADER_BYTES = 44

SOUNDS = [
    _sound("CoinDrop", 5180, 22050, 8, 0.23, "coin drops into the machine"),
    _sound("NoCredit", 6892, 11025, 8, 0.62, "not enough credit for the bet"),
    _sound("ReelStop", 7196, 22050, 16, 0.16, "a reel comes to rest"),
    _sound("Celesta", 12572, 11025, 8, 1.14, "win of 1 to 10 coins"),
    _sound("GambleLost", 12856, 11025, 8, 1.16, "a gamble is lost"),
    _sound("ScatterReel1", 21988, 44100, 8, 0.50, "reel 1 stops on a scatter"),
    _sound("ChimeReel2", 22308, 44100, 8, 0.50, "reel 2 stops on a scatter or wild"),
    _sound("ChimeReel3", 21956, 44100, 8, 0.50, "reel 3 stops on a scatter or wild"),
    _sound("ChimeReel4", 22068, 44100, 8, 0.50, "reel 4 stops on a scatter or wild"),
    _sound("ScatterReel5", 15036, 44100, 8, 0.34, "reel 5 stops on a scatter"),
    _sound("DingDing", 14688, 44100, 8, 0.33, "win of 11 to 21 coins"),
    _sound("ReelsStart", 35292, 44100, 8, 0.80, "the reels start to spin"),
    _sound("Arpeggio", 31860, 44100, 8, 0.72, "win of 31 to 40 coins; gamble on red won"),
    _sound("LittleTune", 63820, 44100, 8, 1.45, "win of 41 to 50 coins; gamble win taken; spades won"),
    _sound("Signature", 65784, 44100, 8, 1.49, "start-up; wins of 22-30, 51-100, 201-300; gamble won"),
    _sound("BrassCall", 111428, 44100, 8, 2.53, "win of 101 to 120 coins"),
    _sound("CoinsPour", 111352, 44100, 8, 2.52, "win of 121 to 150 coins; a win is collected"),
    _sound("Marimba", 31364, 11025, 8, 2.84, "win of 151 to 200 coins; gamble on diamonds won"),
    _sound("FeatureFanfare", 78128, 11025, 8, 7.08, "free spins won: the feature fanfare"),
    _sound("BrassChords", 105884, 44100, 8, 2.40, "win of 301 to 600 coins"),
    _sound("BallRattle", 113156, 44100, 8, 2.56, "win of 601 to 750 coins; the jackpot ball runs"),
    _sound("JackpotBell", 64808, 11025, 8, 5.87, "a jackpot is awarded; the free spins are over"),
    _sound("BiggestWin", 111420, 44100, 8, 2.53, "win of 751 coins or more"),
    _sound("FeatureMusic", 769840, 44100, 8, 17.46, "free-spin music, played in a loop"),
    _sound("ScreenOpens", 1596, 11025, 8, 0.14, "an information screen opens"),
    _sound("Click", 2184, 22050, 8, 0.10, "button click"),
    _sound("BellSymbol", 32204, 22050, 8, 1.46, "the jackpot bell symbol rings"),
]

LOOPED = {ID["BallRattle"], ID["FeatureMusic"]}


def file_name(sound_id):
    return f"RESOURCE_ID_{sound_id}.wav"


def frames(sound):
    """Number of samples that give the file its exact size."""
    return (sound.size - HEADER_BYTES) // (sound.bits // 8)
