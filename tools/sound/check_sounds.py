#!/usr/bin/python3
"""Check the game's sounds: the exact file, format and length of each of the
27, and the quality a player notices: no sample at or above -1 dBFS, no DC
offset, a faded start and end (no click), and loudness within a few dB
across all of them.

    /usr/bin/python3 tools/sound/check_sounds.py [FOLDER]   (default: assets/sounds)

Prints one line per sound and exits with 1 when anything is wrong.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bank  # noqa: E402
import measure as m  # noqa: E402


def game_sound_numbers(root):
    """The game's sounds (src/core/SoundId.h): [(name, number)]."""
    return bank.game_sounds(root)


def check(folder, root):
    faults, loud = [], {}
    game = game_sound_numbers(root)
    if game != [(s.name, s.id) for s in bank.SOUNDS]:
        faults.append(f"bank.py lists other sounds than the game's bank: {game}")
    expected = {bank.file_name(s.id) for s in bank.SOUNDS}
    present = {f for f in os.listdir(folder) if f.lower().endswith(".wav")}
    for extra in sorted(present - expected):
        faults.append(f"{extra}: not one of the game's sounds")
    print(f"{'sound':<20}{'rate':>6}{'bits':>5}{'secs':>7}{'peak dB':>9}{'DC':>8}{'LUFS':>7}  edges")
    for s in bank.SOUNDS:
        name = bank.file_name(s.id)
        path = os.path.join(folder, name)
        if not os.path.isfile(path):
            faults.append(f"{name}: missing")
            continue
        rate, bits, channels, x, count = m.read(path)
        size = os.path.getsize(path)
        secs = count / rate
        problems = []
        if (rate, bits, channels) != (s.rate, s.bits, 1):
            problems.append(f"format {rate} Hz {bits}-bit {channels} ch, wanted {s.rate} Hz {s.bits}-bit mono")
        if size != s.size:
            problems.append(f"{size} bytes, wanted {s.size}")
        if round(secs, 2) != s.seconds:
            problems.append(f"{secs:.3f} s, wanted {s.seconds:.2f}")
        if not x:
            faults.append(f"{name}: no samples")
            continue
        pk = m.to_db(m.peak(x))
        if pk >= m.PEAK_LIMIT_DBFS:
            problems.append(f"peak {pk:.2f} dBFS")
        offset = m.dc(x)
        if abs(offset) > m.DC_LIMIT:
            problems.append(f"DC offset {offset:.4f}")
        first, last, onset, ending = m.edges(x, rate, bits)
        if first > m.EDGE_SILENCE_LSB or last > m.EDGE_SILENCE_LSB:
            problems.append(f"does not start and end in silence ({first}, {last} steps)")
        if onset > m.ONSET_LIMIT:
            problems.append(f"hard start: {m.to_db(onset):.1f} dBFS within {m.ONSET_MS:g} ms")
        if ending > m.ENDING_LIMIT:
            problems.append(f"cut off: {m.to_db(ending):.1f} dBFS in the last {m.ENDING_MS:g} ms")
        lufs = m.loudness(x, rate)
        loud[name] = lufs
        print(f"{name:<20}{rate:>6}{bits:>5}{secs:>7.3f}{pk:>9.2f}{offset:>8.4f}{lufs:>7.1f}  "
              f"{m.to_db(onset):.0f}/{m.to_db(ending):.0f} dB")
        faults += [f"{name}: {p}" for p in problems]
    if loud:
        quiet, noisy = min(loud, key=loud.get), max(loud, key=loud.get)
        spread = loud[noisy] - loud[quiet]
        print(f"loudness spread {spread:.1f} LU ({quiet} {loud[quiet]:.1f} to {noisy} {loud[noisy]:.1f})")
        if spread > m.LOUDNESS_SPREAD_LU:
            faults.append(f"loudness spread {spread:.1f} LU, more than {m.LOUDNESS_SPREAD_LU:g}")
    return faults


def main(argv):
    root = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    folder = argv[1] if len(argv) > 1 else os.path.join(root, "assets", "sounds")
    faults = check(folder, root)
    for f in faults:
        print("FAULT", f)
    print("all sounds pass" if not faults else f"{len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
