"""The game's 27 sounds: resource number, file size, format, length and role.

Every file is a canonical RIFF WAVE (a 44-byte header: RIFF, fmt and data
chunks) holding uncompressed mono PCM, so the file size fixes the number of
samples: (size - 44) / bytes per sample. 8-bit samples are unsigned with 128
as silence, 16-bit samples are signed little-endian.
"""
from collections import namedtuple

Sound = namedtuple("Sound", "id size rate bits seconds role")

HEADER_BYTES = 44

SOUNDS = [
    Sound(102, 5180, 22050, 8, 0.23, "coin drops into the machine"),
    Sound(103, 6892, 11025, 8, 0.62, "not enough credit for the bet"),
    Sound(104, 7196, 22050, 16, 0.16, "a reel comes to rest"),
    Sound(105, 12572, 11025, 8, 1.14, "win of 1 to 10 coins"),
    Sound(106, 12856, 11025, 8, 1.16, "a gamble is lost"),
    Sound(107, 21988, 44100, 8, 0.50, "reel 1 stops on a scatter"),
    Sound(108, 22308, 44100, 8, 0.50, "reel 2 stops on a scatter or wild"),
    Sound(109, 21956, 44100, 8, 0.50, "reel 3 stops on a scatter or wild"),
    Sound(110, 22068, 44100, 8, 0.50, "reel 4 stops on a scatter or wild"),
    Sound(111, 15036, 44100, 8, 0.34, "reel 5 stops on a scatter"),
    Sound(112, 14688, 44100, 8, 0.33, "win of 11 to 21 coins"),
    Sound(113, 35292, 44100, 8, 0.80, "the reels start to spin"),
    Sound(114, 31860, 44100, 8, 0.72, "win of 31 to 40 coins; gamble on red won"),
    Sound(115, 63820, 44100, 8, 1.45, "win of 41 to 50 coins; gamble win taken; spades won"),
    Sound(117, 65784, 44100, 8, 1.49, "start-up; wins of 22-30, 51-100, 201-300; gamble won"),
    Sound(118, 111428, 44100, 8, 2.53, "win of 101 to 120 coins"),
    Sound(119, 111352, 44100, 8, 2.52, "win of 121 to 150 coins; a win is collected"),
    Sound(120, 31364, 11025, 8, 2.84, "win of 151 to 200 coins; gamble on diamonds won"),
    Sound(121, 78128, 11025, 8, 7.08, "free spins won: the feature fanfare"),
    Sound(122, 105884, 44100, 8, 2.40, "win of 301 to 600 coins"),
    Sound(123, 113156, 44100, 8, 2.56, "win of 601 to 750 coins; the jackpot ball runs"),
    Sound(125, 64808, 11025, 8, 5.87, "a jackpot is awarded; the free spins are over"),
    Sound(126, 111420, 44100, 8, 2.53, "win of 751 coins or more"),
    Sound(127, 769840, 44100, 8, 17.46, "free-spin music, played in a loop"),
    Sound(128, 1596, 11025, 8, 0.14, "an information screen opens"),
    Sound(130, 2184, 22050, 8, 0.10, "button click"),
    Sound(131, 32204, 22050, 8, 1.46, "the jackpot bell symbol rings"),
]

LOOPED = {123, 127}


def file_name(sound_id):
    return f"RESOURCE_ID_{sound_id}.wav"


def frames(sound):
    """Number of samples that give the file its exact size."""
    return (sound.size - HEADER_BYTES) // (sound.bits // 8)
