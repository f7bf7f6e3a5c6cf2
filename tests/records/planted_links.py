#!/usr/bin/env python3
"""Symbolic links planted in the data folder in place of every file the game keeps there, each
pointing at a file outside: the game plays on, saves, quits, starts again, and every file outside
keeps its content and its mode."""
import json
import os
import stat
import subprocess
import sys
import tempfile

NAMES = ["database.json", "prefs.sqlite", "credentials.json", "settings.json", "device_id", "zk7_da.qdx",
         "zk7_no.qdx"]
SCRIPT = [
    {"cmd": "launch"},
    {"cmd": "frames", "n": 5},
    {"cmd": "pref_set", "key": "lang", "text": "eng"},
    {"cmd": "file_set", "name": "zk7_da", "content": "3,10"},
    {"cmd": "db_put", "path": "quorvel_rank/jewel/max", "value": "1"},
    {"cmd": "device_id"},
    {"cmd": "open", "screen": "main"},
    {"cmd": "frames", "n": 10},
]


def main():
    game = sys.argv[1]
    with tempfile.TemporaryDirectory() as outside, tempfile.TemporaryDirectory() as data:
        before = {}
        for name in NAMES:
            target = os.path.join(outside, name)
            with open(target, "w") as f:
                f.write("not the game's: " + name)
            os.chmod(target, 0o644)
            os.symlink(target, os.path.join(data, name))
            before[name] = (open(target).read(), stat.S_IMODE(os.stat(target).st_mode))
        for _ in range(2):  # the second start finds what the first left
            run = subprocess.run([game, "--headless", "--data-dir", data],
                                 input="\n".join(json.dumps(c) for c in SCRIPT) + "\n",
                                 capture_output=True, text=True, timeout=120)
            if run.returncode != 0:
                print(f"the game exited with {run.returncode}: {run.stderr[-2000:]}")
                return 1
        changed = []
        for name in NAMES:
            target = os.path.join(outside, name)
            now = (open(target).read(), stat.S_IMODE(os.stat(target).st_mode))
            if now != before[name]:
                changed.append(f"{name}: {before[name]} became {now}")
        for c in changed:
            print(c)
        print(f"{len(NAMES)} links planted, {len(changed)} files outside changed")
        return 1 if changed else 0


if __name__ == "__main__":
    sys.exit(main())
