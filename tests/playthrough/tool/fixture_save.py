#!/usr/bin/env python3
"""Writes one fixture save: reads a description (tests/playthrough/fixtures/NAME.yaml) and plays
it into a save folder with the game's own fixture player (idlemall_fixture).

    fixture_save.py DESCRIPTION.yaml SAVE_DIR --tool PATH/idlemall_fixture --data-dir PATH/data
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

import yaml

KEYS = {"shops", "extras", "managers", "build", "lessons", "gold", "min_stars", "play", "chapter2"}
# The second mall's part: unlocked on the chapter map, its introduction had, then built the same way.
CHAPTER2_KEYS = {"shops", "extras", "build", "gold", "min_stars"}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("description")
    ap.add_argument("save_dir")
    ap.add_argument("--tool", required=True)
    ap.add_argument("--data-dir", required=True)
    a = ap.parse_args()
    with open(a.description, encoding="utf-8") as f:
        desc = yaml.safe_load(f) or {}
    unknown = set(desc) - KEYS
    if unknown:
        sys.exit(f"{a.description}: unknown keys {sorted(unknown)} (known: {sorted(KEYS)})")
    second = desc.get("chapter2")
    if second is not None:
        unknown = set(second) - CHAPTER2_KEYS
        if unknown:
            sys.exit(f"{a.description}: unknown chapter2 keys {sorted(unknown)} (known: {sorted(CHAPTER2_KEYS)})")
    # Amounts of gold are big integers: written as text so that no float rounds them.
    for part in (desc, second or {}):
        if "gold" in part:
            part["gold"] = str(part["gold"])
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as j:
        json.dump(desc, j)
    try:
        r = subprocess.run([a.tool, "--data-dir", a.data_dir, j.name, a.save_dir],
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    finally:
        os.unlink(j.name)
    if r.returncode != 0:
        # The game's log of the run, for the reason; the tool's own line is last.
        sys.stderr.write(r.stdout[-6000:])
        sys.exit(f"{a.description}: the fixture could not be written")
    print(r.stdout.strip().splitlines()[-1])


if __name__ == "__main__":
    main()
