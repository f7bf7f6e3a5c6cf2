#!/usr/bin/env python3
"""Plays a driver script against the headless game and checks the answers.

A script is one driver command per line. A line "# expect {json}" after a command checks that
its answer holds those keys with those values (objects compare key by key, everything else
exactly). Every answer must be "ok": true unless its expectation says otherwise. A line
"# args: ..." adds command-line arguments; "{repo}" in them stands for the repository root.
Each run gets a fresh data folder.
"""
import json
import os
import shlex
import subprocess
import sys
import tempfile


def contains(answer, expected):
    if isinstance(expected, dict):
        return isinstance(answer, dict) and all(k in answer and contains(answer[k], v) for k, v in expected.items())
    if isinstance(expected, float) or isinstance(answer, float):
        try:
            return abs(float(answer) - float(expected)) < 1e-4
        except (TypeError, ValueError):
            return False
    return answer == expected


def main():
    binary, script = sys.argv[1], sys.argv[2]
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    commands, expects, args = [], {}, []
    with open(script, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.strip()
            if line.startswith("# args:"):
                args += shlex.split(line[len("# args:"):].replace("{repo}", repo))
            elif line.startswith("# expect"):
                if not commands:
                    sys.exit(f"{script}:{number}: expectation before any command")
                expects[len(commands) - 1] = (number, json.loads(line[len("# expect"):]))
            elif line and not line.startswith("#"):
                commands.append((number, line))
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run([binary, "--headless", "--data-dir", data] + args,
                             input="\n".join(c for _, c in commands) + "\n",
                             capture_output=True, text=True, timeout=600)
    answers = [json.loads(l) for l in run.stdout.splitlines() if l.strip()]
    failures = []
    if run.returncode != 0:
        failures.append(f"exit code {run.returncode}: {run.stderr[-2000:]}")
    if len(answers) != len(commands) and not any('"quit"' in c for _, c in commands):
        failures.append(f"{len(commands)} commands but {len(answers)} answers")
    for i, (number, command) in enumerate(commands):
        if i >= len(answers):
            break
        answer = answers[i]
        line, expected = expects.get(i, (number, {}))
        if "ok" not in expected and answer.get("ok") is not True:
            failures.append(f"{script}:{number}: {command}\n    failed: {answer}")
        elif not contains(answer, expected):
            failures.append(f"{script}:{line}: {command}\n    expected {expected}\n    got      {answer}")
    for f in failures:
        print(f)
    print(f"{len(commands) - len(failures)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
