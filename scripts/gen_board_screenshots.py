#!/usr/bin/env python3
"""Takes the board games' screenshots in the middle of play, through the headless driver, in
modes 0, 1 and 2: docs/screens/sachunsung_modeM.png (English) and sachunsung_modeM_korean.png,
and jewel_modeM_korean.png (the English ones, which show the swipes, come from
gen_jewel_screenshots.py). Two heart letters are collected before.
Ru-Dide-Daze: the hint item finds pairs, taps take them, and the picture is taken just after a
match whose line is still on the board, with one more card selected. Zeriv Ivavavur: the item that removes a kind of jewel
starts a cascade, and the picture is taken while it scores.

    scripts/gen_board_screenshots.py build/parvello docs/screens
"""
import json
import subprocess
import sys
import tempfile

EXE, OUT = sys.argv[1], sys.argv[2]
MISSIONS = {
    "sachunsung": ("Eliminate all cards. It becomes a little difficult.", "모든카드를 없애라.조금 어려워져요."),
    "jewel": ("There is a part that is blocked.", "가려지는 부분이 생깁니다.."),
}
STAGES = {"sachunsung": (10, 27), "jewel": (20, 22)}  # missions, two players


class Session:
    def __init__(self, seed):
        self.p = subprocess.Popen([EXE, "--headless", "--data-dir", tempfile.mkdtemp(), "--seed", str(seed)],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def __call__(self, **k):
        self.p.stdin.write(json.dumps(k) + "\n")
        self.p.stdin.flush()
        return json.loads(self.p.stdout.readline())

    def tap(self, x, y, finger=0):
        self(cmd="touch", id=finger, phase="began", x=x, y=y)
        self(cmd="frames", n=1)
        self(cmd="touch", id=finger, phase="ended", x=x, y=y)
        self(cmd="frames", n=1)

    def tap_object(self, name, finger=0):
        at = self(cmd="project", object=name)
        self.tap(at["x"], at["y"], finger)

    def fields(self, name, component):
        return self(cmd="inspect", object=name)["components"][component]


def open_game(game, mode, korean, seed):
    c = Session(seed)
    stage = STAGES[game][1 if mode == 2 else 0]
    c(cmd="pref_set", key="gametype", int=mode)
    c(cmd="pref_set", key=game + "_single_stage", int=stage)
    c(cmd="pref_set", key="lang", text="Korean" if korean else "eng")
    c(cmd="pref_set", key="nametogo", text=game)
    c(cmd="pref_set", key=game + "_single_mission", text=MISSIONS[game][1 if korean else 0])
    items = "000000" if game == "sachunsung" else "555555"
    c(cmd="pref_set", key="item0", text=items)
    c(cmd="pref_set", key="item1", text=items)
    for k in (1, 3):
        c(cmd="pref_set", key="%s_heart_%d" % (game, k), int=1)
    c(cmd="open", screen=game + "_game")
    c(cmd="frames", n=12)
    c.tap(700, 20, 0)  # skips the show of board 0
    if mode == 2:
        c.tap(20, 1260, 1)
    for g in ("g_0", "g_1"):
        c(cmd="set_field", object=g, component="c_game_" + game, field="in_items_show", value=100000)
    return c


def sachunsung(c, mode):
    boards = (0, 1) if mode == 2 else (0,)
    used = {0: 0, 1: 0}
    c(cmd="frames", n=60)
    for _ in range(5):
        for p in boards:
            c(cmd="press", object="g_%d/g_buy/i_buy_s_%d" % (p, used[p]))
            used[p] += 1
            c(cmd="frames", n=11)
            cards = c.fields("g_%d" % p, "c_game_sachunsung")["g_cards"]
            for n in [n for n in cards if c.fields(n, "c_game_sachunsung_card")["ani"]]:
                c.tap_object(n, p)
        if len(c(cmd="find", prefix="line0")["names"]) >= len(boards):
            break
    # and a card selected, standing in its glow
    c.tap_object(c.fields("g_0", "c_game_sachunsung")["g_cards"][-1])


def jewel(c, mode):
    boards = (0, 1) if mode == 2 else (0,)
    for _ in range(60):  # until every board has settled into play
        if all(c.fields("g_%d" % p, "c_game_jewel")["phase"] == "play" for p in boards):
            break
        c(cmd="frames", n=5)
    for p in boards:
        c(cmd="press", object="g_%d/g_buy/i_buy_s_0" % p)
    c(cmd="frames", n=11)
    for p in boards:
        # a jewel in the middle that no block covers: the touch removes its kind
        blocked = {n.replace("block_", "card_", 1) for n in c(cmd="find", prefix="block_%d_" % p)["names"]}
        cards = [n for n in c.fields("g_%d" % p, "c_game_jewel")["g_cards"] if n not in blocked]
        at = c(cmd="project", object=cards[len(cards) // 2])
        c(cmd="touch", id=p, phase="began", x=at["x"], y=at["y"])
    c(cmd="frames", n=1)
    for p in boards:
        c(cmd="touch", id=p, phase="ended", x=360, y=30 + 1220 * p)
    c(cmd="frames", n=28)


def main():
    for game, play in (("sachunsung", sachunsung), ("jewel", jewel)):
        for mode in (0, 1, 2):
            for korean in (False, True) if game == "sachunsung" else (True,):
                c = open_game(game, mode, korean, 4 + mode)
                play(c, mode)
                name = "%s/%s_mode%d%s.png" % (OUT, game, mode, "_korean" if korean else "")
                print(name, c(cmd="screenshot", path=name)["ok"])
                c(cmd="quit")
                c.p.wait()


if __name__ == "__main__":
    main()
