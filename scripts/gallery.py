#!/usr/bin/env python3
"""Takes a screenshot of every screen in both languages and every mode a game offers, through the
headless driver, into docs/screens/all/<lang>/. The pictures are for looking at side by side when
the looks change, so every run writes the same set under the same names.

    scripts/gallery.py build/parvello docs/screens/all [eng|kor] [GAME ...]
"""
import json, os, shutil, subprocess, sys, tempfile

EXE, OUT = sys.argv[1], sys.argv[2]
LANGS = ("kor", "eng")
# The game table's modes: 0 one player on a mission, 1 two together, 2 one against one,
# 3 two against two, 4 all against all.
GAMES = {
    "zezaduduvo": (0, 1, 2, 3, 4),
    "dediduvuzev": (0, 2),
    "jewel": (0, 1, 2),
    "sachunsung": (0, 1, 2),
    "ninja": (0, 1, 2),
    "duck": (0, 1, 2),
}


class Driver:
    def __init__(self, lang):
        self.dir = tempfile.mkdtemp()
        self.p = subprocess.Popen([EXE, "--headless", "--data-dir", self.dir, "--seed", "3"],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        # The game reads Korean only from "lang" = "Korean".
        self("pref_set", key="lang", text="Korean" if lang == "kor" else "eng")

    def __call__(self, cmd, **args):
        self.p.stdin.write(json.dumps(dict(cmd=cmd, **args)) + "\n")
        self.p.stdin.flush()
        return json.loads(self.p.stdout.readline())

    def shot(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        answer = self("screenshot", path=path)
        if not answer.get("ok"):
            print("no picture:", path, answer, file=sys.stderr)

    def close(self):
        self("quit")
        self.p.wait()
        shutil.rmtree(self.dir, ignore_errors=True)


def tap(d, x, y, finger=0):
    d("touch", id=finger, phase="began", x=x, y=y)
    d("frames", n=1)
    d("touch", id=finger, phase="ended", x=x, y=y)
    d("frames", n=1)


def shell_screens(lang, out):
    d = Driver(lang)
    d("launch")
    d("frames", n=30)
    d.shot(f"{out}/launch.png")
    for screen in ("main", "login"):
        if d("open", screen=screen).get("ok"):
            d("frames", n=40)
            d.shot(f"{out}/{screen}.png")
    d.close()


def game_screens(lang, out, game, modes):
    for mode in modes:
        d = Driver(lang)
        d("pref_set", key="nametogo", text=game)
        d("pref_set", key="gametype", int=mode)
        d("file_set", name="zk7_da", content="5,2000")
        if mode == modes[0]:
            d("open", screen="game_ready")
            d("frames", n=40)
            d.shot(f"{out}/ready_{game}.png")
        if mode in (0, 1):
            d("open", screen="mission_ready")
            d("frames", n=40)
            d.shot(f"{out}/mission_{game}_mode{mode}.png")
        d("open", screen="shop")
        d("frames", n=40)
        d.shot(f"{out}/shop_{game}_mode{mode}.png")
        d("open", screen=f"{game}_game")
        d("frames", n=20)
        tap(d, 700, 20, 0)  # the start is a tap on each half
        tap(d, 20, 1260, 1)
        d("frames", n=150)
        d.shot(f"{out}/game_{game}_mode{mode}.png")
        # a won stage with a reward, so the panel has something to count up
        d("pref_set", key="winner", int=0)
        d("pref_set", key=f"{game}_single_reward_coin", float=2)
        d("pref_set", key=f"{game}_single_reward_heart", int=1)
        d("pref_set", key=f"{game}_single_turn", int=30)
        d("pref_set", key=f"{game}_single_turn_last", int=10)
        d("open", screen="result")
        d("frames", n=90)
        d.shot(f"{out}/result_{game}_mode{mode}.png")
        d.close()


def main():
    langs = [a for a in sys.argv[3:] if a in LANGS] or LANGS
    games = [a for a in sys.argv[3:] if a in GAMES] or list(GAMES)
    for lang in langs:
        out = os.path.join(OUT, lang)
        shell_screens(lang, out)
        for game in games:
            game_screens(lang, out, game, GAMES[game])


main()
