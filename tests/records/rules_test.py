#!/usr/bin/env python3
"""The operators' rules (deploy/database.rules.json) under the targaryen rules simulator: every
request the game makes in the scripts played against the test server, recorded on the way, is
allowed (the scripts' own db_put seeds stand for the operators and are not checked), and the
hostile requests in rules_check.js are denied."""
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.dirname(HERE))
import run_script  # noqa: E402
from recording_proxy import RecordingProxy  # noqa: E402

SCRIPTS = ["accounts_create_login", "accounts_two_phones", "notices_paid_once", "ranking_attempt",
           "ranking_two_phones"]


def seeds_of(commands):
    """The scripts' own writes and reads, which stand for the operators and the test."""
    puts, gets = [], set()
    for _, line, _ in commands:
        c = json.loads(line)
        if c.get("cmd") == "db_put":
            puts.append({"path": c["path"].strip("/"), "value": c["value"]})
        elif c.get("cmd") == "db_get":
            gets.add(c["path"].strip("/"))
    return puts, gets


def record(binary, name):
    script = os.path.join(REPO, "tests", "scripts", name + ".jsonl")
    commands, expects, args, _, _ = run_script.read_script(script, REPO)
    with run_script.FirebaseServer(REPO) as url:
        if not url:
            return None
        with RecordingProxy(url) as proxy:
            env = dict(os.environ, PARVELLO_DB_URL=proxy.url)
            failures = run_script.play(binary, commands, expects, args, script, env)
            if failures:
                sys.exit(f"{name} did not play through:\n" + "\n".join(failures))
            puts, gets = seeds_of(commands)
            for r in proxy.requests:
                r["seed"] = (r["path"] in gets if r["method"] == "GET"
                             else {"path": r["path"], "value": r["value"]} in puts)
            return proxy.requests


def main():
    binary = sys.argv[1]
    runs = {}
    for name in SCRIPTS:
        requests = record(binary, name)
        if requests is None:
            print("firebase-server is not installed (npm ci in tests/online/server): skipped")
            return run_script.SKIPPED
        runs[name] = requests
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
        json.dump(runs, f)
        recorded = f.name
    try:
        check = subprocess.run(["node", os.path.join(HERE, "rules_check.js"),
                                os.path.join(REPO, "deploy", "database.rules.json"), recorded],
                               env=dict(os.environ, NODE_PATH=os.path.join(REPO, "tests", "online", "server",
                                                                           "node_modules")))
    finally:
        os.unlink(recorded)
    return check.returncode


if __name__ == "__main__":
    sys.exit(main())
