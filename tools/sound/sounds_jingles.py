"""Win jingles, the gamble's loss and the jackpot: all in C major, growing
with the size of the win from a three-note celesta to a brass fanfare with
bells and a shower of coins."""
import math

from synth import (bass, bell, brass, celesta, coin, glock, hz, marimba, pad, pluck, reverb, thump, tick)


def chord(tr, t, names, fn, gain, spread=0.0):
    for k, name in enumerate(names):
        tr.add(t + spread * k, fn(hz(name)), gain)


def coins(tr, rng, start, end, count, level=0.35):
    """A shower of coins between start and end, thinning out."""
    for k in range(count):
        u = (k + rng.random()) / count
        t = start + (end - start) * u ** 1.6
        tr.add(t, coin(tr.rate, rng, freq=rng.uniform(2100.0, 3100.0), seconds=0.2,
                       level=level * (1.0 - 0.5 * u) * rng.uniform(0.6, 1.0)))


def sparkle(tr, rng, start, end, names, level=0.18):
    """High glockenspiel notes of the chord, twinkling at random."""
    t = start
    while t < end:
        tr.add(t, glock(tr.rate, hz(rng.choice(names)), 0.5), level * rng.uniform(0.5, 1.0))
        t += rng.uniform(0.05, 0.11)


def small_win(tr, rng):
    """105: three rising celesta notes and a bright ring."""
    r = tr.rate
    for k, name in enumerate(("C5", "E5", "G5")):
        tr.add(0.07 * k, celesta(r, hz(name), 0.8), 0.8)
    tr.add(0.21, glock(r, hz("C6"), 0.9), 0.7)
    tr.add(0.21, celesta(r, hz("C5"), 0.9), 0.3)
    tr.x = reverb(tr.x, r, wet=0.22)
    return {"fade_in": 2, "fade_out": 200}


def gamble_lost(tr, rng):
    """106: the card goes the other way: a soft falling minor arpeggio that
    settles low."""
    r = tr.rate
    for k, name in enumerate(("A4", "F4", "D4")):
        tr.add(0.13 * k, marimba(r, hz(name), 0.6, rng), 0.9)
    tr.add(0.42, marimba(r, hz("D3"), 0.74, rng), 0.8)
    tr.add(0.42, marimba(r, hz("A3"), 0.74), 0.45)
    tr.add(0.42, pad(r, hz("D3"), 0.7, attack=0.05, release=0.3), 0.18)
    tr.x = reverb(tr.x, r, wet=0.2)
    return {"fade_in": 2, "fade_out": 220}


def twin_ding(tr, rng):
    """112: ding-ding."""
    r = tr.rate
    tr.add(0.0, glock(r, hz("G5"), 0.33), 0.8)
    tr.add(0.08, glock(r, hz("C6"), 0.26), 0.9)
    tr.add(0.08, celesta(r, hz("E5"), 0.26), 0.3)
    tr.x = reverb(tr.x, r, wet=0.2)
    return {"fade_in": 1.5, "fade_out": 90}


def four_up(tr, rng):
    """114: a plucked arpeggio up the C major chord with the bell on top."""
    r = tr.rate
    for k, name in enumerate(("C4", "E4", "G4", "C5")):
        tr.add(0.06 * k, pluck(r, hz(name), 0.7), 0.6)
        tr.add(0.06 * k, glock(r, hz(name) * 2, 0.6), 0.35)
    chord(tr, 0.26, ("C5", "E5", "G5"), lambda f: celesta(r, f, 0.45), 0.3, spread=0.012)
    tr.add(0.26, glock(r, hz("C6"), 0.45), 0.4)
    tr.x = reverb(tr.x, r, wet=0.22)
    return {"fade_in": 2, "fade_out": 150}


def tune(tr, rng):
    """115: a little tune over a warm chord: up the arpeggio and a turn home."""
    r = tr.rate
    notes = [(0.0, "G4", 0.1), (0.09, "C5", 0.1), (0.18, "E5", 0.1), (0.27, "G5", 0.16), (0.45, "E5", 0.1),
             (0.54, "G5", 0.1), (0.63, "C6", 0.8)]
    for t, name, _ in notes:
        tr.add(t, glock(r, hz(name), 0.8), 0.55)
        tr.add(t, pluck(r, hz(name) / 2, 0.8), 0.35)
    tr.add(0.0, bass(r, hz("C3"), 0.6), 0.45)
    tr.add(0.63, bass(r, hz("C3"), 0.8), 0.5)
    chord(tr, 0.0, ("E4", "G4", "C5"), lambda f: pad(r, f, 1.3, attack=0.08, release=0.5), 0.14)
    chord(tr, 0.63, ("E5", "G5"), lambda f: celesta(r, f, 0.8), 0.25)
    tr.x = reverb(tr.x, r, wet=0.22)
    return {"fade_in": 2, "fade_out": 250}


def welcome(tr, rng):
    """117: the game's signature: a harp sweeps up a bright, magical scale
    and a bell chord answers with a sparkle."""
    r = tr.rate
    scale = ["C", "D", "E", "F#", "G", "A", "B"]
    names = [f"{scale[k % 7]}{4 + k // 7}" for k in range(15)]
    for k, name in enumerate(names):
        tr.add(0.028 * k, pluck(r, hz(name), 0.9, bright=0.9), 0.35 + 0.015 * k)
    t = 0.028 * len(names)
    tr.add(t, bell(r, hz("C6"), 1.1), 0.35)
    chord(tr, t, ("C5", "E5", "G5", "B5"), lambda f: celesta(r, f, 1.0), 0.3, spread=0.015)
    tr.add(t, bass(r, hz("C3"), 0.9), 0.35)
    sparkle(tr, rng, t + 0.1, t + 0.6, ("C7", "E7", "G7", "B6"), level=0.12)
    tr.x = reverb(tr.x, r, room=0.8, wet=0.25)
    return {"fade_in": 2, "fade_out": 250}


def fanfare_small(tr, rng):
    """118: a brass call, bells doubling it, a kettle drum underneath."""
    r = tr.rate
    calls = [(0.0, "G4", 0.15), (0.16, "C5", 0.15), (0.32, "E5", 0.15), (0.48, "G5", 0.55), (1.08, "E5", 0.15),
             (1.24, "G5", 0.95)]
    for t, name, d in calls:
        tr.add(t, brass(r, hz(name), d), 0.35)
        tr.add(t, glock(r, hz(name) * 2, 0.7), 0.2)
    for t in (0.0, 0.48, 1.24):
        tr.add(t, thump(r, 110.0, 65.0, 0.5, decay=6.0), 0.5)
    chord(tr, 0.48, ("C4", "E4", "G4"), lambda f: brass(r, f, 0.55, level=0.8), 0.12)
    chord(tr, 1.24, ("C4", "E4", "G4", "C5"), lambda f: brass(r, f, 0.95, level=0.8), 0.11)
    tr.add(1.24, bell(r, hz("C6"), 1.3), 0.25)
    sparkle(tr, rng, 1.3, 2.0, ("C7", "E7", "G7"), level=0.1)
    tr.x = reverb(tr.x, r, room=0.8, wet=0.25)
    return {"fade_in": 2, "fade_out": 300}


def collect(tr, rng):
    """119: the win pours into the credit: a stream of coins and a celesta
    run that lands on a bright chord."""
    r = tr.rate
    coins(tr, rng, 0.0, 1.7, 26, level=0.35)
    run = ["C5", "E5", "G5", "C6", "E6", "G6", "C7"]
    for k, name in enumerate(run):
        tr.add(0.1 * k, celesta(r, hz(name), 0.6), 0.45)
    t = 0.1 * len(run)
    chord(tr, t, ("C5", "E5", "G5", "C6"), lambda f: celesta(r, f, 1.4), 0.3, spread=0.02)
    tr.add(t, bell(r, hz("G5"), 1.6), 0.22)
    tr.add(0.0, bass(r, hz("C3"), 0.6), 0.4)
    tr.add(t, bass(r, hz("C3"), 1.2), 0.4)
    tr.x = reverb(tr.x, r, wet=0.2)
    return {"fade_in": 2, "fade_out": 350}


def marimba_song(tr, rng):
    """120: a bouncy marimba tune with a brass answer."""
    r = tr.rate
    melody = [(0.0, "E5"), (0.15, "G5"), (0.3, "C6"), (0.6, "B5"), (0.75, "C6"), (0.9, "D6"), (1.05, "E6")]
    for t, name in melody:
        tr.add(t, marimba(r, hz(name), 0.5, rng), 0.6)
    for t, name in ((0.0, "C3"), (0.3, "G3"), (0.6, "G2"), (0.9, "G3"), (1.2, "C3")):
        tr.add(t, bass(r, hz(name), 0.3), 0.45)
    tr.add(1.2, brass(r, hz("G4"), 0.2), 0.3)
    tr.add(1.4, brass(r, hz("C5"), 1.0), 0.35)
    chord(tr, 1.4, ("E4", "G4"), lambda f: brass(r, f, 1.0, level=0.8), 0.15)
    chord(tr, 1.4, ("C5", "E5", "G5"), lambda f: marimba(r, f, 0.8, rng), 0.3, spread=0.03)
    tr.add(1.4, bass(r, hz("C3"), 1.2), 0.45)
    tr.x = reverb(tr.x, r, wet=0.2)
    return {"fade_in": 2, "fade_out": 400}


def fanfare_rising(tr, rng):
    """122: brass chords climbing C, F, G and home to C, with glockenspiel
    runs and coins."""
    r = tr.rate
    steps = [(0.0, ("C4", "E4", "G4", "C5")), (0.33, ("C4", "F4", "A4", "C5")), (0.66, ("D4", "G4", "B4", "D5")),
             (0.99, ("E4", "G4", "C5", "E5"))]
    for t, names in steps:
        last = t >= 0.99
        chord(tr, t, names, lambda f, d=(1.1 if last else 0.3): brass(r, f, d), 0.12)
        tr.add(t, thump(r, 110.0, 62.0, 0.5, decay=6.0), 0.45)
        tr.add(t, bass(r, hz(names[0]) / 2, 0.32 if not last else 1.1), 0.35)
        for k in range(4):
            tr.add(t + 0.06 * k, glock(r, hz(names[k]) * 2, 0.5), 0.16)
    tr.add(0.99, bell(r, hz("C6"), 1.4), 0.22)
    coins(tr, rng, 1.0, 2.0, 14, level=0.2)
    tr.x = reverb(tr.x, r, room=0.8, wet=0.25)
    return {"fade_in": 2, "fade_out": 300}


def ball_run(tr, rng):
    """123: a ball rattles round its track (a tick every 55 ms) while a glockenspiel
    climbs two octaves and lands on a chord. Restarted over and over while
    the jackpot ball runs, its first tenth of a second is a tick and a ting."""
    r = tr.rate
    t = 0.0
    while t < 1.9:
        tr.add(t, tick(r, rng, freq=2800.0 + 400.0 * rng.random(), seconds=0.02, decay=300.0, q=2.5), 0.55)
        tr.add(t, thump(r, 420.0, 300.0, 0.03, decay=120.0), 0.12)
        t += 0.055
    climb = ["C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6", "G6", "A6", "C7"]
    for k, name in enumerate(climb):
        tr.add(0.005 + 0.165 * k, glock(r, hz(name), 0.45), 0.4)
    t = 0.005 + 0.165 * len(climb)
    chord(tr, t, ("C5", "E5", "G5", "C6"), lambda f: celesta(r, f, 0.8), 0.25, spread=0.015)
    tr.add(t, bell(r, hz("C6"), 0.75), 0.2)
    tr.x = reverb(tr.x, r, wet=0.18)
    return {"fade_in": 1.5, "fade_out": 200}


def jackpot(tr, rng):
    """125: the jackpot bell: a big bell swings ding-dong over a held brass
    chord while coins pour out, then rings away."""
    r = tr.rate
    t, k = 0.0, 0
    while t < 3.4:
        tr.add(t, bell(r, hz("C6") if k % 2 == 0 else hz("G5"), 1.6), 0.3)
        t += 0.3
        k += 1
    tr.add(3.6, bell(r, hz("C6"), 2.2), 0.4)
    tr.add(3.6, bell(r, hz("C5"), 2.2), 0.25)
    chord(tr, 0.0, ("C4", "E4", "G4", "C5"), lambda f: brass(r, f, 3.4, attack=0.3, release=0.6, vibrato=0.08), 0.1)
    chord(tr, 3.6, ("C4", "G4", "C5", "E5"), lambda f: brass(r, f, 2.0, attack=0.05, release=1.0), 0.1)
    tr.add(3.6, thump(r, 110.0, 60.0, 0.9, decay=4.0), 0.5)
    tr.add(0.0, bass(r, hz("C3"), 3.4), 0.35)
    coins(tr, rng, 0.1, 3.2, 40, level=0.3)
    tr.x = reverb(tr.x, r, room=0.82, wet=0.25)
    return {"fade_in": 2, "fade_out": 600}


def fanfare_grand(tr, rng):
    """126: the biggest win: a magic sweep upwards, a brass triplet call, a
    kettle-drum roll and a full chord with bells and coins."""
    r = tr.rate
    for k in range(18):  # whole-tone sweep, the sound of a spell
        tr.add(0.02 * k, pluck(r, hz("C4") * 2 ** (2 * k / 12), 0.6, bright=0.9), 0.2 + 0.01 * k)
    calls = [(0.4, "G4", 0.12), (0.53, "G4", 0.12), (0.66, "G4", 0.12), (0.8, "C5", 0.35), (1.18, "G4", 0.14),
             (1.34, "C5", 1.15)]
    for t, name, d in calls:
        tr.add(t, brass(r, hz(name), d), 0.33)
        tr.add(t, brass(r, hz(name) * 2 ** (4 / 12), d, level=0.8), 0.15)
    for j in range(14):  # roll building into the chord
        tr.add(0.66 + 0.05 * j, thump(r, 105.0, 65.0, 0.2, decay=12.0), 0.12 + 0.02 * j)
    tr.add(1.34, thump(r, 110.0, 55.0, 0.9, decay=4.0), 0.55)
    chord(tr, 1.34, ("C4", "E4", "G4", "C5", "E5"), lambda f: brass(r, f, 1.15), 0.08)
    tr.add(1.34, bell(r, hz("C6"), 1.2), 0.25)
    tr.add(1.34, bass(r, hz("C3"), 1.15), 0.4)
    sparkle(tr, rng, 1.4, 2.2, ("C7", "E7", "G7", "C8"), level=0.1)
    coins(tr, rng, 1.35, 2.3, 16, level=0.22)
    tr.x = reverb(tr.x, r, room=0.82, wet=0.25)
    return {"fade_in": 2, "fade_out": 300}


RECIPES = {
    "Celesta": small_win,
    "GambleLost": gamble_lost,
    "DingDing": twin_ding,
    "Arpeggio": four_up,
    "LittleTune": tune,
    "Signature": welcome,
    "BrassCall": fanfare_small,
    "CoinsPour": collect,
    "Marimba": marimba_song,
    "BrassChords": fanfare_rising,
    "BallRattle": ball_run,
    "JackpotBell": jackpot,
    "BiggestWin": fanfare_grand,
}
