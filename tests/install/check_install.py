#!/usr/bin/env python3
"""Installs the build into a staging folder as `cmake --install` does and checks it like a
desktop user would: the menu entry and the AppStream metadata pass their validators, the icons
are in the hicolor theme, and the installed program answers --version and --help and plays
from `/` with the assets it was installed with (not the source tree's).

usage: check_install.py BUILD_DIR [deb]   ("deb": packs with cpack and checks the package)"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

APP_ID = "org.parvello.Parvello"


def run(cmd, **kw):
    r = subprocess.run(cmd, capture_output=True, text=True, **kw)
    if r.returncode != 0:
        sys.exit(f"{' '.join(cmd)} failed ({r.returncode}):\n{r.stdout}\n{r.stderr}")
    return r.stdout


def check_files(root):
    share = os.path.join(root, "share")
    desktop = os.path.join(share, "applications", APP_ID + ".desktop")
    metainfo = os.path.join(share, "metainfo", APP_ID + ".metainfo.xml")
    run(["desktop-file-validate", desktop])
    run(["appstreamcli", "validate", "--no-net", metainfo])
    for size in ("48x48", "64x64", "128x128", "256x256"):
        icon = os.path.join(share, "icons", "hicolor", size, "apps", APP_ID + ".png")
        with open(icon, "rb") as f:
            if f.read(8) != b"\x89PNG\r\n\x1a\n":
                sys.exit(f"{icon} is not a PNG")
    if not os.path.isfile(os.path.join(share, "icons", "hicolor", "scalable", "apps", APP_ID + ".svg")):
        sys.exit("no scalable icon")


def play_from_root(program, data):
    commands = "\n".join(json.dumps(c) for c in [
        {"cmd": "launch"}, {"cmd": "frames", "n": 3}, {"cmd": "open", "screen": "main"}, {"cmd": "quit"}]) + "\n"
    out = subprocess.run([program, "--headless", "--data-dir", data], input=commands, capture_output=True,
                         text=True, cwd="/", timeout=120)
    if out.returncode != 0:
        sys.exit(f"the installed program exited {out.returncode}: {out.stderr}")
    return [json.loads(line) for line in out.stdout.splitlines()]


def check_program(root, tmp):
    program = os.path.join(root, "bin", "parvello")
    version = run([program, "--version"], cwd="/")
    if not version.startswith("parvello ") or len(version.split()) != 2:
        sys.exit(f"--version answered {version!r}")
    if "--headless" not in run([program, "--help"], cwd="/"):
        sys.exit("--help does not list the arguments")
    answers = play_from_root(program, os.path.join(tmp, "data"))
    if not answers[0]["ok"] or not answers[2]["ok"]:
        sys.exit(f"the installed program could not open its screens: {answers}")
    # With a screen taken out of the installed copy, the program misses it: it reads the install.
    os.remove(os.path.join(root, "share", "parvello", "screens", "main.json"))
    answers = play_from_root(program, os.path.join(tmp, "data"))
    if answers[2]["ok"]:
        sys.exit("the installed program read its screens from somewhere else than its install")


def main():
    build = os.path.abspath(sys.argv[1])
    with tempfile.TemporaryDirectory() as tmp:
        if len(sys.argv) > 2 and sys.argv[2] == "deb":
            run(["cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", tmp])
            deb = next(os.path.join(tmp, f) for f in os.listdir(tmp) if f.endswith(".deb"))
            depends = run(["dpkg-deb", "-f", deb, "Depends"])
            for lib in ("libsdl2-2.0-0", "libbullet", "libsqlite3", "libsodium", "libcurl", "fonts-nanum"):
                if lib not in depends:
                    sys.exit(f"the package does not depend on {lib}: {depends}")
            root = os.path.join(tmp, "unpacked")
            run(["dpkg-deb", "-x", deb, root])
            root = os.path.join(root, "usr")
        else:
            root = os.path.join(tmp, "staging")
            run(["cmake", "--install", build, "--prefix", root])
        check_files(root)
        check_program(root, tmp)
    print("ok")


if __name__ == "__main__":
    main()
