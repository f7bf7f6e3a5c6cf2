#!/usr/bin/env python3
"""Plays a driver script against the headless game and checks the answers.

A script is one driver command per line. A line "# expect {json}" after a command checks that
its answer holds those keys with those values (objects compare key by key, everything else
exactly). Every answer must be "ok": true unless its expectation says otherwise. A line
"# args: ..." adds command-line arguments; "{repo}" in them stands for the repository root.
A line "# also: firebase-server" plays the script a second time against a local
firebase-server (the REST backend); without the server installed that run is skipped.
"# only: firebase-server" plays it against the server alone. Each run gets a fresh data folder.
A line "# phone: N" plays the commands after it as a new launch of phone N, whose data folder
lasts the whole run (phone 1 until the first such line): two phones share one server.
"""
import json
import os
import shlex
import socket
import subprocess
import sys
import tempfile
import time

SKIPPED = 77  # ctest reads this exit code as a skipped test


def contains(answer, expected):
    if isinstance(expected, dict):
        return isinstance(answer, dict) and all(k in answer and contains(answer[k], v) for k, v in expected.items())
    if isinstance(expected, float) or isinstance(answer, float):
        try:
            return abs(float(answer) - float(expected)) < 1e-4
        except (TypeError, ValueError):
            return False
    return answer == expected


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class FirebaseServer:
    """firebase-server with its REST interface on a loopback port, for one run."""

    def __init__(self, repo):
        self.script = os.path.join(repo, "tests", "online", "server", "node_modules", ".bin", "firebase-server")
        self.process = None

    def __enter__(self):
        if not os.path.exists(self.script):
            return None
        port = free_port()
        self.process = subprocess.Popen(["node", self.script, "-p", str(port), "-a", "127.0.0.1", "-e"],
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        for _ in range(100):
            try:
                socket.create_connection(("127.0.0.1", port), timeout=0.2).close()
                return f"http://127.0.0.1:{port}"
            except OSError:
                time.sleep(0.1)
        return None

    def __exit__(self, *exc):
        if self.process:
            self.process.kill()
            self.process.wait()


def launches(commands):
    """The commands cut into runs of one phone each: (phone, [commands])."""
    runs = []
    for number, command, phone in commands:
        if not runs or runs[-1][0] != phone:
            runs.append((phone, []))
        runs[-1][1].append(command)
    return runs


def play(binary, commands, expects, args, script, env=None):
    answers, failures = [], []
    with tempfile.TemporaryDirectory() as root:
        for phone, lines in launches(commands):
            data = os.path.join(root, f"phone{phone}")
            os.makedirs(data, exist_ok=True)
            run = subprocess.run([binary, "--headless", "--data-dir", data] + args,
                                 input="\n".join(lines) + "\n",
                                 capture_output=True, text=True, timeout=600, env=env)
            answers += [json.loads(l) for l in run.stdout.splitlines() if l.strip()]
            if run.returncode != 0:
                failures.append(f"phone {phone}: exit code {run.returncode}: {run.stderr[-2000:]}")
    if len(answers) != len(commands) and not any('"quit"' in c for _, c, _ in commands):
        failures.append(f"{len(commands)} commands but {len(answers)} answers")
    for i, (number, command, _) in enumerate(commands):
        if i >= len(answers):
            break
        answer = answers[i]
        line, expected = expects.get(i, (number, {}))
        if "ok" not in expected and answer.get("ok") is not True:
            failures.append(f"{script}:{number}: {command}\n    failed: {answer}")
        elif not contains(answer, expected):
            failures.append(f"{script}:{line}: {command}\n    expected {expected}\n    got      {answer}")
    return failures


def read_script(script, repo):
    """The script's commands (line number, command, phone), expectations by command index,
    extra arguments, and whether it is played against firebase-server too, or only."""
    commands, expects, args, also_rest, only_rest, phone = [], {}, [], False, False, 1
    with open(script, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if line.startswith("# also: firebase-server"):
                also_rest = True
            elif line.startswith("# only: firebase-server"):
                also_rest = only_rest = True
            elif line.startswith("# phone:"):
                phone = int(line[len("# phone:"):])
            elif line.startswith("# args:"):
                args += shlex.split(line[len("# args:"):].replace("{repo}", repo))
            elif line.startswith("# expect"):
                if not commands:
                    sys.exit(f"{script}:{number}: expectation before any command")
                expects[len(commands) - 1] = (number, json.loads(line[len("# expect"):]))
            elif line and not line.startswith("#"):
                commands.append((number, line, phone))
    return commands, expects, args, also_rest, only_rest


def main():
    binary, script = sys.argv[1], sys.argv[2]
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    commands, expects, args, also_rest, only_rest = read_script(script, repo)
    failures = [] if only_rest else play(binary, commands, expects, args, script)
    skipped = False
    if also_rest:
        with FirebaseServer(repo) as url:
            if url:
                env = dict(os.environ, PARVELLO_DB_URL=url)
                failures += [f"[firebase-server] {f}" for f in play(binary, commands, expects, args, script, env)]
            else:
                print("firebase-server is not installed (npm ci in tests/online/server): REST run skipped")
                skipped = True
    for f in failures:
        print(f)
    print(f"{len(commands) - len(failures)} passed, {len(failures)} failed")
    if failures:
        sys.exit(1)
    sys.exit(SKIPPED if skipped else 0)


if __name__ == "__main__":
    main()
