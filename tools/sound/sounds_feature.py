"""The free-spin feature: its fanfare (121) and the music that loops while
the free spins play (127). Both are in D with the flat second and the raised
third of the scale (D Eb F# G A Bb C), the colour of a conjuror's show."""
from synth import (bass, bell, brass, glock, highpass, hz, noise, pad, pluck, reverb, thump, tick, decay_env,
                   fade_out)


def doum(rate, rng):
    """Low hand-drum stroke."""
    return thump(rate, 120.0, 62.0, 0.35, decay=11.0, rng=rng, click=0.15)


def tek(rate, rng, level=1.0):
    """Rim stroke: a bright tick on a short ringing skin."""
    x = tick(rate, rng, freq=3600.0, seconds=0.05, decay=90.0, q=1.6)
    body = thump(rate, 720.0, 560.0, 0.05, decay=70.0)
    return [level * (a + 0.35 * b) for a, b in zip(x, body)]


def shaker(rate, rng):
    x = highpass(noise(int(0.06 * rate), rng), rate, 5500.0)
    decay_env(x, rate, 70.0, attack_ms=3.0)
    return fade_out(x, rate, 8.0)


def feature_fanfare(tr, rng):
    """121: a harp sweep and a drum roll rise into a brass call; an answer
    turns through the flat second and everything lands on D major with the
    bell."""
    r = tr.rate
    scale = ["D", "Eb", "F#", "G", "A", "Bb", "C"]
    for k in range(15):
        name = f"{scale[k % 7]}{4 + k // 7}"
        tr.add(0.06 * k, pluck(r, hz(name), 1.0, bright=0.9), 0.25 + 0.012 * k)
    for j in range(16):  # kettle drums, D and A, rolling louder
        tr.add(0.06 * j, thump(r, 100.0 if j % 2 else 75.0, 55.0, 0.25, decay=10.0), 0.1 + 0.025 * j)
    swell = highpass(noise(int(1.0 * r), rng), r, 2500.0)
    for i in range(len(swell)):
        swell[i] *= 0.08 * (i / len(swell)) ** 2
    tr.add(0.0, fade_out(swell, r, 20.0))

    call = [(1.0, "D5", 0.11), (1.13, "D5", 0.11), (1.26, "D5", 0.11), (1.4, "A5", 0.45), (1.9, "F#5", 0.18),
            (2.1, "G5", 0.18), (2.3, "A5", 0.22), (2.55, "D6", 0.8)]
    for t, name, d in call:
        tr.add(t, brass(r, hz(name), d), 0.3)
    tr.add(1.0, thump(r, 110.0, 55.0, 0.8, decay=5.0), 0.6)
    for name in ("D4", "F#4", "A4"):
        tr.add(1.4, brass(r, hz(name), 2.15, level=0.7, attack=0.08, release=0.3), 0.1)
    tr.add(1.0, bass(r, hz("D3"), 2.5), 0.4)
    for j in range(6):  # a short roll carries over into the answer
        tr.add(3.2 + 0.05 * j, thump(r, 100.0 if j % 2 else 75.0, 55.0, 0.25, decay=10.0), 0.15 + 0.04 * j)

    answer = [(3.5, "G5", 0.18), (3.7, "F#5", 0.18), (3.9, "Eb5", 0.18), (4.1, "D5", 0.25)]
    for t, name, d in answer:
        tr.add(t, brass(r, hz(name), d), 0.28)
    for name in ("Eb4", "G4", "Bb4"):
        tr.add(3.5, brass(r, hz(name), 0.85, level=0.7, attack=0.06), 0.1)
    tr.add(3.5, bass(r, hz("Eb3"), 0.85), 0.4)

    tr.add(4.4, thump(r, 110.0, 50.0, 1.5, decay=3.0), 0.7)
    for name in ("D4", "A4", "D5", "F#5", "A5"):
        tr.add(4.4, brass(r, hz(name), 2.1, level=0.85, attack=0.05, release=0.8), 0.1)
    tr.add(4.4, brass(r, hz("D6"), 2.1, attack=0.05, release=0.8), 0.2)
    tr.add(4.4, bell(r, hz("D5"), 2.6), 0.35)
    tr.add(4.4, bass(r, hz("D2"), 2.2), 0.45)
    for k, name in enumerate(("D6", "F#6", "A6", "D7", "A6", "F#6", "D6")):
        tr.add(4.5 + 0.12 * k, glock(r, hz(name), 0.8), 0.12)
    tr.x = reverb(tr.x, r, room=0.84, wet=0.28)
    return {"fade_in": 3, "fade_out": 500}


# Eight bars of four beats; the last bar, on the flat second, leads back to
# the first, so the loop turns without a seam.
CHORDS = [("D3", "F#3", "A3"), ("Eb3", "G3", "Bb3"), ("D3", "F#3", "A3"), ("G3", "Bb3", "D4"),
          ("C3", "Eb3", "G3"), ("Eb3", "G3", "Bb3"), ("D3", "F#3", "A3"), ("Eb3", "G3", "Bb3")]
MELODY = [
    (0, "D5", 1), (1, "Eb5", .5), (1.5, "F#5", .5), (2, "G5", .5), (2.5, "F#5", .5), (3, "Eb5", .5), (3.5, "D5", .5),
    (4, "Eb5", 1.5), (5.5, "G5", .5), (6, "Bb5", 1), (7, "A5", .5), (7.5, "G5", .5),
    (8, "A5", 1), (9, "F#5", .5), (9.5, "G5", .5), (10, "A5", 1), (11, "D5", 1),
    (12, "Bb5", 1), (13, "A5", .5), (13.5, "G5", .5), (14, "D5", 1.5), (15.5, "D5", .5),
    (16, "C6", 1), (17, "Bb5", .5), (17.5, "A5", .5), (18, "G5", 1), (19, "Eb5", 1),
    (20, "G5", .5), (20.5, "Bb5", .5), (21, "Eb6", 1), (22, "D6", .5), (22.5, "C6", .5), (23, "Bb5", 1),
    (24, "A5", .5), (24.5, "Bb5", .5), (25, "A5", .5), (25.5, "G5", .5), (26, "F#5", 1), (27, "D5", 1),
    (28, "Eb5", .5), (28.5, "F#5", .5), (29, "G5", .5), (29.5, "F#5", .5), (30, "Eb5", 1), (31, "D5", .5),
]
# the hand-drum pattern of one bar, in eighths: doum, tek, -, tek, doum, -, tek, -
DRUMS = {0: "doum", 1: "tek", 3: "tek", 4: "doum", 6: "tek"}
BEATS = 32


def feature_loop(tr, rng):
    """127: a light, bouncing tune for the free spins: plucked melody with a
    glockenspiel shadow, soft chords, bass and hand drums."""
    r = tr.rate
    n = len(tr)
    beat = n / BEATS  # in samples; the loop is exactly 32 beats long

    def at(b):
        return round(b * beat) / r

    b_sec = beat / r
    for bar, names in enumerate(CHORDS):
        start = 4 * bar
        last = bar == len(CHORDS) - 1
        length = 4 * b_sec if not last else 3.4 * b_sec
        for name in names:
            tr.add(at(start), pad(r, hz(name), length + (0.0 if last else 0.12), attack=0.12,
                                  release=0.35 if last else 0.25), 0.08)
        root = hz(names[0]) / 2
        tr.add(at(start), bass(r, root, 1.4 * b_sec), 0.4)
        tr.add(at(start + 2), bass(r, root, 0.9 * b_sec), 0.3)
        tr.add(at(start + 2.5), bass(r, root * 1.5, 0.45 * b_sec), 0.22)
        if not last:
            tr.add(at(start + 3.5), bass(r, root * 2, 0.45 * b_sec), 0.18)
        tr.add(at(start), glock(r, hz(names[0]) * 4, 1.2), 0.08)
        for eighth, stroke in DRUMS.items():
            t = at(start + eighth / 2)
            tr.add(t, doum(r, rng) if stroke == "doum" else tek(r, rng), 0.42 if stroke == "doum" else 0.22)
        for s in range(16):
            if last and s >= 15:
                break
            tr.add(at(start + s / 4), shaker(r, rng), 0.05 if s % 2 else 0.08)
    for b, name, length in MELODY:
        d = min(length * b_sec + 0.25, (BEATS - b) * b_sec - 0.02)
        tr.add(at(b), pluck(r, hz(name), d, bright=0.85, decay=2.0 + 1.0 / length), 0.42)
        tr.add(at(b), glock(r, hz(name) * 2, min(d, 0.6), soft=0.8), 0.07)
    tr.x = reverb(tr.x, r, room=0.7, wet=0.16)
    return {"fade_in": 3, "fade_out": 30}


RECIPES = {
    "FeatureFanfare": feature_fanfare,
    "FeatureMusic": feature_loop,
}
