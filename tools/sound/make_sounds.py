#!/usr/bin/python3
"""Regenerate the game's sounds in assets/sounds/ (RESOURCE_ID_nnn.wav).

Pure Python 3 (standard library only). Every sound renders the same each time
(noise is seeded), so a run without changes to the recipes rewrites the files
byte for byte. Run from anywhere:

    /usr/bin/python3 tools/sound/make_sounds.py            # all 27
    /usr/bin/python3 tools/sound/make_sounds.py 104 127    # some of them (numbers or names)

Mastering, the same for every sound: a low cut against any DC, one common
loudness (the loudest 0.4 s, K-weighted), a peak limiter under the ceiling,
fades at both ends, then quantisation with a little dither where the sound
is playing (silence stays exact silence).
"""
import os
import random
import struct
import sys
import wave

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bank  # noqa: E402
import measure  # noqa: E402
import sounds_effects  # noqa: E402
import sounds_feature  # noqa: E402
import sounds_jingles  # noqa: E402
from synth import Track, db, fade_in, fade_out, highpass, rng_for  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "sounds")

RECIPES = {**sounds_effects.RECIPES, **sounds_jingles.RECIPES, **sounds_feature.RECIPES}

TARGET_LUFS = -15.0   # every sound's loudest 0.4 s
CEILING_DBFS = -1.6   # the limiter's ceiling, under the check's -1 dBFS


def limit(x, rate, ceiling):
    """Peak limiter: the gain each sample needs, held as the minimum over
    +-3 ms and smoothed over 3 ms, so no sample ends above the ceiling and
    the gain never steps."""
    need = [min(1.0, ceiling / abs(v)) if v else 1.0 for v in x]
    if min(need) >= 1.0:
        return x
    w = max(1, int(0.003 * rate))
    n = len(x)
    held = [min(need[max(0, i - w):i + w + 1]) for i in range(n)]
    smooth, acc = [0.0] * n, 0.0
    half = w // 2
    for i in range(n):  # centred moving average of width w
        lo, hi = max(0, i - half), min(n, i + half + 1)
        smooth[i] = sum(held[lo:hi]) / (hi - lo)
    return [v * g for v, g in zip(x, smooth)]


def level(x, rate, gain_db):
    """Brings the sound to the common loudness (plus its own offset), limited."""
    ceiling = db(CEILING_DBFS)
    y = x
    for _ in range(3):
        g = db(TARGET_LUFS + gain_db - measure.loudness(y, rate))
        y = limit([v * g for v in y], rate, ceiling)
    return y


def quantise(x, bits, seed):
    """Samples as WAVE bytes; triangular dither scaled by how loud the sound
    is around that point, so silence stays silence."""
    rng = random.Random(seed)
    scale = 128.0 if bits == 8 else 32768.0
    lo, hi = (-128, 127) if bits == 8 else (-32768, 32767)
    follow, k = 0.0, 0.999
    values = []
    for v in x:
        follow = max(abs(v), follow * k)
        d = (rng.random() - rng.random()) * min(1.0, follow * scale / 4.0) if bits == 8 else 0.0
        q = int(round(v * scale + d))
        values.append(min(hi, max(lo, q)))
    if not values:
        return b""
    if bits == 8:
        values[0] = values[-1] = 0  # faded to silence at both ends
        return bytes(q + 128 for q in values)
    values[0] = values[-1] = 0
    return struct.pack("<%dh" % len(values), *values)


def render(sound):
    rate, n = sound.rate, bank.frames(sound)
    tr = Track(rate, n)
    hints = RECIPES[sound.name](tr, rng_for(sound.id)) or {}
    x = tr.x[:n] + [0.0] * max(0, n - len(tr.x))
    x = highpass(x, rate, 25.0)
    x = level(x, rate, hints.get("gain", 0.0))
    fade_in(x, rate, max(3.0, hints.get("fade_in", 3.0)))
    fade_out(x, rate, max(30.0, hints.get("fade_out", 30.0)))
    return quantise(x, sound.bits, sound.id)


def write(sound, data):
    path = os.path.join(OUT, bank.file_name(sound.id))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(sound.bits // 8)
        w.setframerate(sound.rate)
        w.writeframes(data)
    return path


def main(only):
    os.makedirs(OUT, exist_ok=True)
    for sound in bank.SOUNDS:
        if only and str(sound.id) not in only and sound.name not in only:
            continue
        path = write(sound, render(sound))
        print(f"{os.path.basename(path)}: {os.path.getsize(path)} bytes, {sound.role}")


if __name__ == "__main__":
    main(sys.argv[1:])
