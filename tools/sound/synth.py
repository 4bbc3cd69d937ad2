"""A small synthesiser: notes built from decaying partials, sustained harmonic
tones, filtered noise, a reverb, and a float track to mix them on.

Every instrument returns a list of floats at the track's rate; partials at or
above 45 % of the sample rate are left out, so nothing folds back at the low
rates. Noise comes from a seeded generator, so a sound renders the same every
time.
"""
import cmath
import math
import random

TWO_PI = 2.0 * math.pi
_STEPS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def hz(name):
    """Frequency of a note name such as 'A4', 'C#5' or 'Eb3' (A4 = 440 Hz)."""
    letter, rest, shift = name[0], name[1:], 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    semis = _STEPS[letter] + shift + (int(rest) - 4) * 12
    return 440.0 * 2.0 ** (semis / 12.0)


def db(gain_db):
    return 10.0 ** (gain_db / 20.0)


class Track:
    """A mono float buffer of a fixed number of samples."""

    def __init__(self, rate, frames):
        self.rate = rate
        self.x = [0.0] * frames

    def __len__(self):
        return len(self.x)

    def add(self, t, samples, gain=1.0):
        """Mixes samples in from time t (seconds); what falls past the end is dropped."""
        x = self.x
        start = int(round(t * self.rate))
        end = min(len(x), start + len(samples))
        for i in range(max(0, start), end):
            x[i] += gain * samples[i - start]

    def seconds(self):
        return len(self.x) / self.rate


# --- envelopes -------------------------------------------------------------

def fade_in(x, rate, ms):
    n = min(len(x), int(rate * ms / 1000.0))
    for i in range(n):
        x[i] *= math.sin(0.5 * math.pi * i / n) ** 2
    return x


def fade_out(x, rate, ms):
    n = min(len(x), int(rate * ms / 1000.0))
    last = len(x) - 1
    for i in range(n):
        x[last - i] *= math.sin(0.5 * math.pi * i / n) ** 2
    return x


def adsr(n, rate, a, d, s, r, hold=None):
    """Attack, decay, sustain level, release (seconds); the release starts at
    hold seconds (default: as late as the length allows)."""
    env = [0.0] * n
    na, nd, nr = max(1, int(a * rate)), max(1, int(d * rate)), max(1, int(r * rate))
    nh = int(hold * rate) if hold is not None else n - nr
    level = 0.0
    for i in range(n):
        if i < na:
            level = math.sin(0.5 * math.pi * i / na) ** 2
        elif i < na + nd:
            level = 1.0 - (1.0 - s) * (i - na) / nd
        else:
            level = s
        if i >= nh:
            k = (i - nh) / nr
            level *= max(0.0, 1.0 - k) ** 2
        env[i] = level
    return env


# --- tones -----------------------------------------------------------------

def modal(rate, freq, modes, seconds, attack_ms=1.5, detune=0.0):
    """A struck or plucked tone: a sum of exponentially decaying sines.
    modes: (frequency ratio, amplitude, decay per second). With detune, each
    mode gets a twin that far above it (a ratio), which makes bells shimmer."""
    n = int(seconds * rate)
    out = [0.0] * n
    limit = 0.45 * rate
    for ratio, amp, decay in modes:
        twins = [(ratio, amp)] if not detune else [(ratio, 0.6 * amp), (ratio * (1.0 + detune), 0.4 * amp)]
        for r, a in twins:
            f = freq * r
            if f >= limit or a == 0.0:
                continue
            step = cmath.exp(complex(-decay / rate, TWO_PI * f / rate))
            z = complex(a, 0.0)
            for i in range(n):
                out[i] += z.imag
                z *= step
                if not i & 1023 and abs(z) < 1e-5:
                    break
    fade_in(out, rate, attack_ms)
    fade_out(out, rate, 8.0)
    return out


def harmonic(rate, freq, seconds, env, harmonics=10, tilt=1.0, bright=0.35, vibrato=(0.0, 5.5, 0.25),
             glide=None):
    """A sustained tone (brass, reed, pad): harmonics with amplitude 1/n^tilt,
    upper ones opening as the envelope rises (env^(1 + bright (n-1))).
    vibrato: (depth in semitones, rate in Hz, delay in seconds). glide: a
    function of time in seconds giving a pitch factor."""
    n = len(env)
    depth, vrate, vdelay = vibrato
    phase, ph = 0.0, [0.0] * n
    for i in range(n):
        t = i / rate
        f = freq
        if depth and t > vdelay:
            ramp = min(1.0, (t - vdelay) / 0.2)
            f *= 2.0 ** (ramp * depth * math.sin(TWO_PI * vrate * t) / 12.0)
        if glide:
            f *= glide(t)
        ph[i] = phase
        phase += TWO_PI * f / rate
    out = [0.0] * n
    top = max(1, min(harmonics, int(0.45 * rate / (freq * 1.06))))
    sin = math.sin
    for h in range(1, top + 1):
        a = 1.0 / h ** tilt
        power = 1.0 + bright * (h - 1)
        for i in range(n):
            e = env[i]
            if e > 1e-4:
                out[i] += a * e ** power * sin(h * ph[i])
    return out


def sweep(rate, f0, f1, seconds, amp=1.0, curve=1.0):
    """A sine gliding from f0 to f1 (exponentially), with a smooth envelope."""
    n = int(seconds * rate)
    out, phase = [0.0] * n, 0.0
    for i in range(n):
        k = i / max(1, n - 1)
        f = f0 * (f1 / f0) ** (k ** curve)
        out[i] = amp * math.sin(phase) * math.sin(math.pi * k) ** 1.5
        phase += TWO_PI * f / rate
    return out


# --- instruments -----------------------------------------------------------

def glock(rate, freq, seconds=1.2, soft=1.0):
    """Glockenspiel bar: bright, clear, long ring."""
    return modal(rate, freq, [(1.0, 1.0, 2.2 / soft), (2.756, 0.28 * soft, 7.0), (5.404, 0.09 * soft, 15.0),
                              (8.933, 0.03 * soft, 30.0)], seconds, attack_ms=1.0)


def celesta(rate, freq, seconds=1.0):
    """Celesta: a sweet, soft bell-like tone with nearly harmonic overtones."""
    return modal(rate, freq, [(1.0, 1.0, 3.0), (2.0, 0.22, 6.0), (3.0, 0.07, 10.0), (4.01, 0.04, 16.0)],
                 seconds, attack_ms=2.0)


def bell(rate, freq, seconds=2.5, shimmer=0.0015):
    """Tuned bell: hum, prime, minor-third tierce, quint and nominal."""
    return modal(rate, freq, [(0.5, 0.35, 0.9), (1.0, 1.0, 1.4), (1.19, 0.45, 1.9), (1.5, 0.25, 2.3),
                              (2.0, 0.55, 2.6), (2.5, 0.18, 3.5), (3.0, 0.14, 4.5), (4.16, 0.07, 6.5)],
                 seconds, attack_ms=1.0, detune=shimmer)


def handbell(rate, freq, seconds=1.0):
    """Small hand bell: strong fundamental, an octave and a twelfth, bright."""
    return modal(rate, freq, [(1.0, 1.0, 3.0), (2.01, 0.35, 5.0), (3.0, 0.3, 6.0), (4.2, 0.12, 10.0),
                              (5.43, 0.06, 14.0)], seconds, attack_ms=0.8, detune=0.002)


def marimba(rate, freq, seconds=0.8, rng=None):
    """Marimba bar: warm fundamental, the fourth harmonic-ish overtone, a
    soft mallet tap."""
    out = modal(rate, freq, [(1.0, 1.0, 5.0), (3.93, 0.25, 22.0), (9.2, 0.06, 55.0)], seconds, attack_ms=2.0)
    if rng:
        tap = bandpass(noise(int(0.006 * rate), rng), rate, min(2500.0, 0.4 * rate), 1.2)
        fade_out(tap, rate, 6.0)
        for i, v in enumerate(tap):
            out[i] += 0.12 * v
    return out


def pluck(rate, freq, seconds=1.0, bright=1.0, decay=2.2, position=0.18):
    """Plucked string (harp, oud): harmonics shaped by the plucking point,
    upper ones dying sooner."""
    modes = []
    for h in range(1, 24):
        amp = abs(math.sin(math.pi * h * position)) / h ** 1.4
        modes.append((h * (1.0 + 0.0004 * h * h), amp * bright ** (h - 1), decay * (1.0 + 0.45 * (h - 1) ** 1.2)))
    return modal(rate, freq, modes, seconds, attack_ms=1.2)


def bass(rate, freq, seconds, release=0.06):
    """Round plucked bass."""
    n = int(seconds * rate)
    out = modal(rate, freq, [(1.0, 1.0, 2.5), (2.0, 0.35, 5.0), (3.0, 0.12, 8.0), (4.0, 0.05, 12.0)],
                seconds, attack_ms=4.0)
    return fade_out(out[:n], rate, release * 1000.0)


def brass(rate, freq, seconds, level=1.0, attack=0.04, release=0.12, vibrato=0.12):
    """A bright brass note that swells into its overtones."""
    n = int(seconds * rate)
    env = adsr(n, rate, attack, 0.12, 0.75, release)
    env = [level * e for e in env]
    return harmonic(rate, freq, seconds, env, harmonics=12, tilt=1.0, bright=0.45,
                    vibrato=(vibrato, 5.2, 0.18))


def pad(rate, freq, seconds, attack=0.25, release=0.4):
    """A soft sustained chord tone: two slightly detuned voices."""
    n = int(seconds * rate)
    env = adsr(n, rate, attack, 0.3, 0.8, release)
    a = harmonic(rate, freq * 0.998, seconds, env, harmonics=6, tilt=1.6, bright=0.1, vibrato=(0.0, 0, 0))
    b = harmonic(rate, freq * 1.002, seconds, env, harmonics=6, tilt=1.6, bright=0.1, vibrato=(0.0, 0, 0))
    return [0.5 * (p + q) for p, q in zip(a, b)]


# --- noise, drums and filters ----------------------------------------------

def noise(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


class Biquad:
    """Second-order filter after the well-known audio-EQ cookbook formulas."""

    def __init__(self, kind, rate, freq, q=0.7071, gain_db=0.0):
        w = TWO_PI * min(freq, 0.49 * rate) / rate
        cw, sw = math.cos(w), math.sin(w)
        alpha = sw / (2.0 * q)
        a_gain = 10.0 ** (gain_db / 40.0)
        if kind == "lowpass":
            b = [(1 - cw) / 2, 1 - cw, (1 - cw) / 2]
            a = [1 + alpha, -2 * cw, 1 - alpha]
        elif kind == "highpass":
            b = [(1 + cw) / 2, -(1 + cw), (1 + cw) / 2]
            a = [1 + alpha, -2 * cw, 1 - alpha]
        elif kind == "bandpass":
            b = [alpha, 0.0, -alpha]
            a = [1 + alpha, -2 * cw, 1 - alpha]
        elif kind == "highshelf":
            sq = 2.0 * math.sqrt(a_gain) * alpha
            b = [a_gain * ((a_gain + 1) + (a_gain - 1) * cw + sq),
                 -2 * a_gain * ((a_gain - 1) + (a_gain + 1) * cw),
                 a_gain * ((a_gain + 1) + (a_gain - 1) * cw - sq)]
            a = [(a_gain + 1) - (a_gain - 1) * cw + sq,
                 2 * ((a_gain - 1) - (a_gain + 1) * cw),
                 (a_gain + 1) - (a_gain - 1) * cw - sq]
        elif kind == "peaking":
            b = [1 + alpha * a_gain, -2 * cw, 1 - alpha * a_gain]
            a = [1 + alpha / a_gain, -2 * cw, 1 - alpha / a_gain]
        else:
            raise ValueError(kind)
        self.b = [v / a[0] for v in b]
        self.a = [v / a[0] for v in a]

    def run(self, x):
        b0, b1, b2 = self.b
        _, a1, a2 = self.a
        x1 = x2 = y1 = y2 = 0.0
        out = [0.0] * len(x)
        for i, v in enumerate(x):
            y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1, y2, y1 = x1, v, y1, y
            out[i] = y
        return out


def lowpass(x, rate, freq, q=0.7071):
    return Biquad("lowpass", rate, freq, q).run(x)


def highpass(x, rate, freq, q=0.7071):
    return Biquad("highpass", rate, freq, q).run(x)


def bandpass(x, rate, freq, q=1.0):
    return Biquad("bandpass", rate, freq, q).run(x)


def decay_env(x, rate, per_second, attack_ms=0.5):
    k = math.exp(-per_second / rate)
    g = 1.0
    for i in range(len(x)):
        x[i] *= g
        g *= k
    return fade_in(x, rate, attack_ms)


def thump(rate, f0, f1, seconds, decay=18.0, rng=None, click=0.0):
    """A drum-like thud: a sine falling from f0 to f1, with an optional click."""
    n = int(seconds * rate)
    out, phase = [0.0] * n, 0.0
    for i in range(n):
        t = i / rate
        f = f1 + (f0 - f1) * math.exp(-t * 30.0)
        out[i] = math.sin(phase) * math.exp(-decay * t)
        phase += TWO_PI * f / rate
    if rng and click:
        c = bandpass(noise(int(0.01 * rate), rng), rate, min(3000.0, 0.4 * rate), 0.9)
        decay_env(c, rate, 400.0)
        for i, v in enumerate(c):
            out[i] += click * v
    fade_in(out, rate, 1.0)
    return fade_out(out, rate, 5.0)


def tick(rate, rng, freq=3000.0, seconds=0.03, decay=180.0, q=2.0):
    """A short bright click: band-limited noise that dies within milliseconds."""
    x = bandpass(noise(int(seconds * rate), rng), rate, min(freq, 0.42 * rate), q)
    decay_env(x, rate, decay, attack_ms=0.4)
    return fade_out(x, rate, 3.0)


def coin(rate, rng, freq=2400.0, seconds=0.25, level=1.0):
    """A coin striking other coins: close inharmonic metal modes and a tick."""
    spread = rng.uniform(0.97, 1.03)
    modes = [(1.0, 1.0, 16.0), (1.59, 0.7, 20.0), (2.14, 0.45, 26.0), (2.78, 0.3, 32.0), (3.47, 0.18, 40.0)]
    out = modal(rate, freq * spread, modes, seconds, attack_ms=0.5, detune=0.004)
    t = tick(rate, rng, freq=min(6000.0, 0.4 * rate), seconds=0.01, decay=500.0)
    for i, v in enumerate(t):
        out[i] += 0.6 * v
    return [level * v for v in out]


# --- space -----------------------------------------------------------------

def reverb(x, rate, room=0.78, damp=0.35, wet=0.2, tail=None):
    """A small mono room (parallel damped combs into all-passes). tail: a
    number of extra seconds to keep (default: none, the length stays)."""
    scale = rate / 44100.0
    combs = [int(d * scale) for d in (1116, 1188, 1277, 1356, 1422, 1491)]
    alls = [int(d * scale) for d in (556, 441, 341)]
    n = len(x) + (int(tail * rate) if tail else 0)
    src = x + [0.0] * (n - len(x))
    acc = [0.0] * n
    for d in combs:
        buf, pos, store = [0.0] * d, 0, 0.0
        for i in range(n):
            y = buf[pos]
            store = y * (1.0 - damp) + store * damp
            buf[pos] = src[i] * 0.015 + store * room
            pos = pos + 1 if pos + 1 < d else 0
            acc[i] += y
    for d in alls:
        buf, pos = [0.0] * d, 0
        for i in range(n):
            b = buf[pos]
            v = acc[i]
            buf[pos] = v + b * 0.5
            acc[i] = b - v
            pos = pos + 1 if pos + 1 < d else 0
    return [src[i] + wet * acc[i] for i in range(n)]


def rng_for(sound_id):
    return random.Random(1000 + sound_id)
