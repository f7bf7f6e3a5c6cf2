#!/usr/bin/env python3
"""Kills the headless game at random moments while it saves, again and again, and checks after
each kill that every data file is whole: the game data file holds one of the records written,
the embedded database is JSON, the preference database passes SQLite's integrity check, and a
restart finds nothing to move aside and leaves no temporary behind."""
import json
import os
import random
import re
import sqlite3
import subprocess
import sys
import tempfile

from killing import run_and_kill

ROUNDS = int(os.environ.get("PARVELLO_CRASH_ROUNDS", "200"))


def saving_script(rounds):
    lines = []
    for i in range(rounds):
        lines.append({"cmd": "file_set", "name": "zk7_da", "content": f"{i},{i * 7}"})
        lines.append({"cmd": "db_put", "path": f"quorvel_rank/jewel/{i % 40}",
                      "value": {"name": "n" * (i % 50), "score": i, "list": list(range(i % 30))}})
        lines.append({"cmd": "pref_set", "key": f"key{i % 25}", "int": i})
        lines.append({"cmd": "pref_set", "key": "lang", "text": "Korean" if i % 2 else "eng"})
    return "\n".join(json.dumps(c) for c in lines) + "\n"


def check_whole(folder):
    problems = []
    game = os.path.join(folder, "zk7_da.qdx")
    if os.path.exists(game):
        text = open(game, encoding="utf-8", errors="replace").read()
        if not re.fullmatch(r"\d+,\d+", text):
            problems.append(f"zk7_da.qdx torn: {text[:40]!r}")
    database = os.path.join(folder, "database.json")
    if os.path.exists(database):
        try:
            json.load(open(database, encoding="utf-8"))
        except ValueError as e:
            problems.append(f"database.json torn: {e}")
    prefs = os.path.join(folder, "prefs.sqlite")
    if os.path.exists(prefs):
        con = sqlite3.connect(prefs)
        try:
            verdict = con.execute("PRAGMA integrity_check").fetchone()[0]
        finally:
            con.close()
        if verdict != "ok":
            problems.append(f"prefs.sqlite: {verdict}")
    return problems


def main():
    game = sys.argv[1]
    random.seed(int(os.environ.get("PARVELLO_CRASH_SEED", "1")))
    # Every command saves at once (and syncs), so the first fraction of a second is all saving.
    script = saving_script(100)
    with tempfile.TemporaryDirectory(prefix="parvello-crash-") as folder:
        for n in range(ROUNDS):
            run_and_kill(game, folder, script, 0.02, 0.5)
            problems = check_whole(folder)
            if problems:
                print(f"round {n}: " + "; ".join(problems))
                return 1
        # A restart reads everything as it is and clears the unfinished saves.
        subprocess.run([game, "--headless", "--data-dir", folder], input='{"cmd":"frames","n":1}\n',
                       text=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        leftovers = [f for f in os.listdir(folder) if ".corrupt-" in f or ".tmp-" in f]
        if leftovers:
            print("left in the data folder after a restart: " + ", ".join(sorted(leftovers)))
            return 1
    print(f"{ROUNDS} kills mid-save, every file whole")
    return 0


if __name__ == "__main__":
    sys.exit(main())
