#!/usr/bin/env python3
"""Kills the headless game at random moments while match after match ends and saves its replay,
and checks after each kill that last_match.replay is whole: absent, or a header, frames and an end
line that `parvello --replay` plays back to the same hash."""
import json
import os
import random
import subprocess
import sys
import tempfile

from killing import run_and_kill

ROUNDS = int(os.environ.get("PARVELLO_CRASH_ROUNDS", "60"))


def matches_script(count):
    lines = [{"cmd": "dev_keys", "value": True}, {"cmd": "file_set", "name": "zk7_da", "content": "900,0"},
             {"cmd": "pref_set", "key": "nametogo", "text": "zezaduduvo"}, {"cmd": "pref_set", "key": "gametype", "int": 2}]
    for i in range(count):
        lines += [{"cmd": "open", "screen": "zezaduduvo_game"},
                  {"cmd": "down", "object": "g_12/g_0/b_fire"},
                  {"cmd": "frames", "n": 20 + i % 40},
                  {"cmd": "key", "key": "a"},
                  {"cmd": "frames", "n": 3}]
    return "\n".join(json.dumps(c) for c in lines) + "\n"


def check_whole(game, path):
    if not os.path.exists(path):
        return []
    lines = open(path, encoding="utf-8").read().splitlines()
    try:
        end = json.loads(lines[-1])["end"]
    except (IndexError, ValueError, KeyError, TypeError):
        return [f"last_match.replay torn: ends {lines[-1][:60] if lines else ''!r}"]
    played = subprocess.run([game, "--replay", path, "--headless"], capture_output=True, text=True)
    if played.returncode != 0 or json.loads(played.stdout) != end:
        return [f"last_match.replay does not play back: {played.stdout.strip()} {played.stderr.strip()}"]
    return []


def main():
    game = sys.argv[1]
    random.seed(int(os.environ.get("PARVELLO_CRASH_SEED", "1")))
    script = matches_script(40)
    with tempfile.TemporaryDirectory(prefix="parvello-replay-crash-") as folder:
        path = os.path.join(folder, "last_match.replay")
        saved = 0
        for n in range(ROUNDS):
            run_and_kill(game, folder, script, 0.05, 0.6)
            problems = check_whole(game, path)
            if problems:
                print(f"round {n}: " + "; ".join(problems))
                return 1
            saved += os.path.exists(path)
        if not saved:
            print("no replay was ever saved: the kills came too early")
            return 1
    print(f"{ROUNDS} kills while matches ended, the replay always whole")
    return 0


if __name__ == "__main__":
    sys.exit(main())
