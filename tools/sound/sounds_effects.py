"""Short effects: coins, reel stops, the spin, clicks and the bell symbol.

Each recipe fills a Track (fixed rate and length) and may return mastering
hints: fade_in and fade_out in ms, gain in dB against the common loudness.
"""
import math

from synth import (bandpass, coin, glock, celesta, handbell, hz, marimba, modal, noise, sweep, thump, tick,
                   decay_env, fade_out, reverb)


def coin_drop(tr, rng):
    """102: a coin lands on coins and settles: one clink and two bounces."""
    for t, level, f in ((0.0, 1.0, 2350.0), (0.055, 0.5, 2520.0), (0.098, 0.25, 2440.0)):
        tr.add(t, coin(tr.rate, rng, freq=f, seconds=0.2, level=level))
    return {"fade_in": 1.5, "fade_out": 30}


def no_credit(tr, rng):
    """103: a polite 'uh-oh': two soft wooden notes falling a major third."""
    r = tr.rate
    tr.add(0.0, marimba(r, hz("E4"), 0.45, rng), 0.9)
    tr.add(0.0, marimba(r, hz("E3"), 0.45), 0.35)
    tr.add(0.16, marimba(r, hz("C4"), 0.46, rng), 1.0)
    tr.add(0.16, marimba(r, hz("C3"), 0.46), 0.4)
    return {"fade_in": 2, "fade_out": 60}


def reel_stop(tr, rng):
    """104: a reel locks into place: a low thud, a wooden knock, a latch tick."""
    r = tr.rate
    tr.add(0.0, thump(r, 190.0, 72.0, 0.16, decay=24.0), 1.0)
    knock = modal(r, 540.0, [(1.0, 1.0, 45.0), (2.31, 0.35, 70.0), (3.9, 0.12, 110.0)], 0.12, attack_ms=0.8)
    tr.add(0.002, knock, 0.45)
    tr.add(0.0, tick(r, rng, freq=2600.0, seconds=0.02, decay=260.0, q=1.5), 0.35)
    return {"fade_in": 1.5, "fade_out": 30, "gain": 1.0}


# The reels' scatter and wild chimes climb a whole-tone ladder, so each
# further reel that lands a special symbol raises the suspense.
LADDER = {"ScatterReel1": "E5", "ChimeReel2": "F#5", "ChimeReel3": "G#5", "ChimeReel4": "A#5", "ScatterReel5": "C6"}


def special_stop(name):
    def recipe(tr, rng):
        r = tr.rate
        base = hz(LADDER[name])
        tr.add(0.0, thump(r, 170.0, 70.0, 0.12, decay=28.0), 0.45)
        # an augmented chord rolled upwards, then a sparkle above it
        for k, ratio in enumerate((1.0, 2 ** (4 / 12), 2 ** (8 / 12), 2.0)):
            tr.add(0.012 + 0.018 * k, glock(r, base * ratio, 0.6), 0.5 - 0.06 * k)
            tr.add(0.012 + 0.018 * k, celesta(r, base * ratio / 2, 0.6), 0.25)
        for k, ratio in enumerate((2 ** (10 / 12), 2 ** (14 / 12), 2 ** (18 / 12), 2 ** (22 / 12))):
            tr.add(0.09 + 0.03 * k, glock(r, base * 2 * ratio, 0.3), 0.16)
        tr.x = reverb(tr.x, r, room=0.7, wet=0.25)
        return {"fade_in": 2, "fade_out": 60}
    return recipe


def spin_start(tr, rng):
    """113: the reels are set going: a latch, a whirr of ratchet ticks that
    speeds up, and air moving past the strips."""
    r = tr.rate
    tr.add(0.0, thump(r, 140.0, 60.0, 0.18, decay=20.0, rng=rng, click=0.3), 0.7)
    end = tr.seconds() - 0.05
    t, gap = 0.06, 0.07
    while t < end:
        swell = min(1.0, (t + 0.1) / 0.3) * min(1.0, (end - t) / 0.3)
        tr.add(t, tick(r, rng, freq=1900.0 + 500.0 * rng.random(), seconds=0.025, decay=220.0, q=3.0),
               0.6 * swell)
        t += gap
        gap = max(0.034, gap * 0.88)
    air = bandpass(noise(len(tr), rng), r, 900.0, 0.6)
    n = len(air)
    for i in range(n):
        air[i] *= 0.16 * math.sin(math.pi * min(1.0, i / n * 1.25)) ** 2
    tr.add(0.0, air)
    tr.add(0.05, sweep(r, 220.0, 420.0, 0.7, amp=0.06, curve=0.7))
    return {"fade_in": 2, "fade_out": 80}


def screen_open(tr, rng):
    """128: a page of information slides in: a soft rising blip with a ding."""
    r = tr.rate
    tr.add(0.0, sweep(r, 420.0, 1100.0, 0.11, amp=0.7, curve=0.6))
    tr.add(0.035, celesta(r, hz("G5"), 0.1), 0.5)
    return {"fade_in": 2, "fade_out": 30}


def click(tr, rng):
    """130: a button pressed in: a crisp tick on a small hollow body."""
    r = tr.rate
    tr.add(0.0, tick(r, rng, freq=3400.0, seconds=0.015, decay=420.0, q=1.4), 0.8)
    tr.add(0.0, modal(r, 1350.0, [(1.0, 1.0, 70.0), (2.3, 0.35, 110.0)], 0.09, attack_ms=0.5), 0.45)
    tr.add(0.0, thump(r, 320.0, 180.0, 0.08, decay=70.0), 0.35)
    return {"fade_in": 1.0, "fade_out": 30}


def bell_symbol(tr, rng):
    """131: the bell on the reels swings and rings: a hand bell struck on each
    swing, the clapper alternating sides, the last ring dying away."""
    r = tr.rate
    t, k = 0.0, 0
    while t < 1.05:
        f = hz("A5") if k % 2 == 0 else hz("A5") * 1.003
        level = (1.0 if k % 2 == 0 else 0.75) * (0.85 + 0.15 * math.cos(k))
        tr.add(t, handbell(r, f, 0.7), level)
        tr.add(t, handbell(r, hz("E6"), 0.4), 0.15 * level)
        t += 0.09
        k += 1
    tr.add(1.12, handbell(r, hz("A5"), 0.34), 0.9)
    tr.x = reverb(tr.x, r, room=0.72, wet=0.2)
    return {"fade_in": 1.0, "fade_out": 120}


RECIPES = {
    "CoinDrop": coin_drop,
    "NoCredit": no_credit,
    "ReelStop": reel_stop,
    "ScatterReel1": special_stop("ScatterReel1"),
    "ChimeReel2": special_stop("ChimeReel2"),
    "ChimeReel3": special_stop("ChimeReel3"),
    "ChimeReel4": special_stop("ChimeReel4"),
    "ScatterReel5": special_stop("ScatterReel5"),
    "ReelsStart": spin_start,
    "ScreenOpens": screen_open,
    "Click": click,
    "BellSymbol": bell_symbol,
}
