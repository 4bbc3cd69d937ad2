"""Measurements of a mono sound, shared by the generator (which levels every
sound with them) and the check (which holds every file to them).

Samples are floats in [-1, 1): 8-bit (v - 128) / 128, 16-bit v / 32768.
"""
import math
import struct
import wave

from synth import Biquad

# What a player hears as a clean sound.
PEAK_LIMIT_DBFS = -1.0          # every sample stays below this
DC_LIMIT = 0.003                # |mean| of the samples (about -50 dBFS)
EDGE_SILENCE_LSB = 1            # the first and last samples are silence, within this many steps
ONSET_MS, ONSET_LIMIT = 1.0, 0.25   # the first millisecond stays under -12 dBFS: no hard start
ENDING_MS, ENDING_LIMIT = 5.0, 0.1  # the last 5 ms stay under -20 dBFS: faded out, not cut
LOUDNESS_SPREAD_LU = 6.0        # the loudest and the quietest sound differ by at most this
LOUDNESS_WINDOW_S = 0.4         # loudness is the loudest window of this length


def read(path):
    """(rate, bits, channels, samples as floats, raw frame count) of a WAVE file."""
    with wave.open(path, "rb") as w:
        rate, width, channels, count = w.getframerate(), w.getsampwidth(), w.getnchannels(), w.getnframes()
        raw = w.readframes(count)
    if width == 1:
        x = [(b - 128) / 128.0 for b in raw]
    elif width == 2:
        x = [v / 32768.0 for v in struct.unpack("<%dh" % (len(raw) // 2), raw)]
    else:
        raise ValueError(f"{path}: {8 * width}-bit samples")
    return rate, 8 * width, channels, x, count


def to_db(v):
    return 20.0 * math.log10(v) if v > 0 else -200.0


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def dc(x):
    return sum(x) / len(x) if x else 0.0


def edges(x, rate, bits):
    """(first sample, last sample in quantisation steps from silence,
    loudest sample of the first ONSET_MS, loudest of the last ENDING_MS)."""
    step = 1.0 / (128 if bits == 8 else 32768)
    n_on = max(1, int(rate * ONSET_MS / 1000.0))
    n_end = max(1, int(rate * ENDING_MS / 1000.0))
    return (round(abs(x[0]) / step), round(abs(x[-1]) / step), peak(x[:n_on]), peak(x[-n_end:]))


def k_weighted(x, rate):
    """The two-stage loudness weighting: a head-like high shelf and a low cut."""
    shelf = Biquad("highshelf", rate, 1681.97, q=0.7072, gain_db=4.0)
    low_cut = Biquad("highpass", rate, 38.13, q=0.5003)
    return low_cut.run(shelf.run(x))


def loudness(x, rate):
    """Loudness in LUFS of the loudest LOUDNESS_WINDOW_S of the sound (the
    whole sound when shorter), from K-weighted mean squares."""
    y = k_weighted(x, rate)
    sq = [v * v for v in y]
    n = len(sq)
    win = min(n, int(LOUDNESS_WINDOW_S * rate))
    hop = max(1, int(0.01 * rate))
    acc = sum(sq[:win])
    best = acc
    i = 0
    while i + win + hop <= n:
        acc += sum(sq[i + win:i + win + hop]) - sum(sq[i:i + hop])
        i += hop
        best = max(best, acc)
    mean = best / win if win else 0.0
    return -0.691 + 10.0 * math.log10(mean) if mean > 0 else -200.0
