#!/usr/bin/env python3
"""Kills the headless game (kill -9) right after it has acknowledged database writes, hundreds of
times, and counts the acknowledged writes that the data folder no longer holds: the driver's
db_put answers and the login screen's "Create ID" must both mean "on disk"."""
import json
import os
import random
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from phone import Phone  # noqa: E402

KILLS = int(os.environ.get("PARVELLO_ACK_KILLS", "300"))
FRESH_EVERY = 50      # a new data folder now and then keeps every save small
ACCOUNT_EVERY = 25    # one kill in so many comes right after "Create ID"
SETTINGS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures", "accounts", "settings.json")


def saved_tree(folder):
    path = os.path.join(folder, "database.json")
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def node(tree, path):
    for part in path.split("/"):
        if not isinstance(tree, dict) or part not in tree:
            return None
        tree = tree[part]
    return tree


def kill_after_puts(game, folder, round_no):
    """Acknowledged (path, value) pairs of one run killed after a random number of answers."""
    phone = Phone(game, folder)
    wanted = random.randint(1, 40)
    for i in range(wanted + 20):  # more than will be answered: the kill lands mid-stream
        phone.send({"cmd": "db_put", "path": f"crash/r{round_no}/w{i}", "value": f"v{round_no}-{i}"})
    acknowledged = []
    for i in range(wanted):
        if phone.answer().get("ok") is True:
            acknowledged.append((f"crash/r{round_no}/w{i}", f"v{round_no}-{i}"))
    phone.kill()
    return acknowledged


def kill_after_creation(game, folder, round_no):
    """The account the login screen reported created, as (path, None) once "Create ID" shows."""
    phone = Phone(game, folder, settings=SETTINGS)
    account = "q" + "".join(random.choice("wertyuiop") for _ in range(3)) + str(round_no % 10)
    if node(saved_tree(folder), "quorvel_user/" + account) is not None:
        phone.kill()
        return []
    phone.cmd("pref_set", key="lang", text="eng")
    phone.cmd("open", screen="login")
    phone.frames(2)
    phone.start_creation(account, "pw12")
    for _ in range(60):
        phone.frames(1)
        if (phone.text("g_info/t_info") or "").startswith("Create ID"):
            phone.kill()
            return [("quorvel_user/" + account + "/pid", None)]
    phone.kill()
    print(f"round {round_no}: the creation of {account} never showed \"Create ID\"")
    return [("quorvel_user/" + account + "/never-created", None)]


def main():
    game = sys.argv[1]
    random.seed(int(os.environ.get("PARVELLO_CRASH_SEED", "1")))
    lost = acknowledged = 0
    root = tempfile.mkdtemp(prefix="parvello-ack-")
    try:
        folder = root
        for n in range(KILLS):
            if n % FRESH_EVERY == 0:
                folder = os.path.join(root, f"f{n}")
            run = kill_after_creation if n % ACCOUNT_EVERY == ACCOUNT_EVERY - 1 else kill_after_puts
            done = run(game, folder, n)
            tree = saved_tree(folder)
            for path, value in done:
                acknowledged += 1
                found = node(tree, path)
                if found is None or (value is not None and found != value):
                    lost += 1
                    print(f"kill {n}: acknowledged {path} is gone (holds {found!r})")
    finally:
        shutil.rmtree(root, ignore_errors=True)
    print(f"{KILLS} kills, {acknowledged} acknowledged writes, {lost} lost")
    return 1 if lost else 0


if __name__ == "__main__":
    sys.exit(main())
