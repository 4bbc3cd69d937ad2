#!/usr/bin/env python3
"""Fails when a shipped language lacks the translation of a text of the game.

usage: check_translations.py LUPDATE SRC_DIR TS_FILE... -- LUPDATE_OPTION...

The texts are the ones lupdate finds in the sources now (so a text added
without updating the .ts files counts as missing). In every .ts file each of
them must be there and translated (not marked unfinished), no text may be
there that the sources no longer have (vanished or obsolete), and each
translation must keep the placeholders (%1, %2 ...) of its source.
"""
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def messages(ts_path):
    # lupdate writes a carriage return as <byte value="xd"/>: read it as the character.
    text = Path(ts_path).read_text(encoding="utf-8").replace('<byte value="xd"/>', "&#13;")
    root = ET.fromstring(text)
    out = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for m in context.iter("message"):
            out[(name, m.findtext("source") or "")] = m.find("translation")
    return out


def placeholders(text):
    return sorted(set(re.findall(r"%[1-9]", text)))


def main(argv):
    sep = argv.index("--")
    lupdate, src, *ts_files = argv[1:sep]
    options = argv[sep + 1:]
    with tempfile.TemporaryDirectory() as tmp:
        current = Path(tmp) / "current.ts"
        subprocess.run([lupdate, *options, "-silent", src, "-ts", str(current)], check=True)
        wanted = set(messages(current))
    faults = []
    if len(wanted) < 50:
        faults.append(f"lupdate found only {len(wanted)} texts in {src}")
    for ts in ts_files:
        have = messages(ts)
        lang = Path(ts).stem
        for key in sorted(wanted - set(have)):
            faults.append(f"{lang}: no translation of {key[0]} {key[1]!r} (run the update_translations target)")
        for key, tr in sorted(have.items(), key=lambda kv: kv[0]):
            if key not in wanted:
                faults.append(f"{lang}: {key[0]} {key[1]!r} is no longer in the sources")
                continue
            kind = tr.get("type") if tr is not None else "missing"
            words = (tr.text or "") if tr is not None else ""
            if kind in ("unfinished", "vanished", "obsolete", "missing") or not words.strip():
                faults.append(f"{lang}: {key[0]} {key[1]!r} is not translated ({kind or 'empty'})")
            elif placeholders(words) != placeholders(key[1]):
                faults.append(f"{lang}: {key[0]} {key[1]!r} has placeholders {placeholders(words)}")
    for f in faults:
        print(f)
    print(f"{len(wanted)} texts, {len(ts_files)} languages, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
