#!/usr/bin/env python3
"""Takes the Ru-Dide-Daze screenshots docs/screens/sachunsung_mode0.png and sachunsung_mode2.png
in the middle of play, through the headless driver: the hint item finds pairs, taps take them,
and the picture is taken just after a match whose line is still on the board (in mode 0 with
one more card selected).

    scripts/gen_sachunsung_screenshots.py build/parvello docs/screens
"""
import json, subprocess, sys, tempfile
exe = sys.argv[1]
def session(seed):
    d = tempfile.mkdtemp()
    p = subprocess.Popen([exe, "--headless", "--data-dir", d, "--seed", str(seed)], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    def c(**k):
        p.stdin.write(json.dumps(k) + "\n"); p.stdin.flush()
        return json.loads(p.stdout.readline())
    return p, c
def tap(c, x, y, i=0):
    c(cmd="touch", id=i, phase="began", x=x, y=y); c(cmd="frames", n=1)
    c(cmd="touch", id=i, phase="ended", x=x, y=y); c(cmd="frames", n=1)
def hinted(c, p):
    cards = c(cmd="inspect", object="g_%d" % p)["components"]["c_game_sachunsung"]["g_cards"]
    return [n for n in cards if c(cmd="inspect", object=n)["components"]["c_game_sachunsung_card"]["ani"]]
used = {0: 0, 1: 0}
def play_hint_pair(c, p, i):
    c(cmd="press", object="g_%d/g_buy/i_buy_s_%d" % (p, used[p])); used[p] += 1
    c(cmd="frames", n=11)
    pair = hinted(c, p)
    for n in pair:
        pr = c(cmd="project", object=n); tap(c, pr["x"], pr["y"], i)
    return pair

# mode 0, stage 10: a few matches with the hint, a selection, then the picture
p, c = session(4)
for k, v in (("gametype", 0), ("sachunsung_single_stage", 10)): c(cmd="pref_set", key=k, int=v)
c(cmd="pref_set", key="item0", text="000000"); c(cmd="pref_set", key="nametogo", text="sachunsung")
c(cmd="pref_set", key="sachunsung_heart_1", int=1); c(cmd="pref_set", key="sachunsung_heart_3", int=1)
c(cmd="open", screen="sachunsung_game"); c(cmd="frames", n=12); tap(c, 700, 20); c(cmd="frames", n=60)
c(cmd="set_field", object="g_0", component="c_game_sachunsung", field="in_items_show", value=100000)
for _ in range(5):
    play_hint_pair(c, 0, 0)
    if c(cmd="find", prefix="line0")["names"]: break
    c(cmd="frames", n=20)
print(c(cmd="inspect", object="g_0")["components"]["c_game_sachunsung"]["score"])
# and a card selected, standing in its glow
card = c(cmd="inspect", object="g_0")["components"]["c_game_sachunsung"]["g_cards"][-1]
pr = c(cmd="project", object=card); tap(c, pr["x"], pr["y"])
print(c(cmd="screenshot", path=sys.argv[2] + "/sachunsung_mode0.png"))
c(cmd="quit")

# mode 2, stage 27 (disrupters): both players play
p, c = session(7)
for k, v in (("gametype", 2), ("sachunsung_single_stage", 27)): c(cmd="pref_set", key=k, int=v)
c(cmd="pref_set", key="item0", text="000000"); c(cmd="pref_set", key="item1", text="000000")
c(cmd="open", screen="sachunsung_game"); c(cmd="frames", n=12); tap(c, 700, 20, 0); tap(c, 20, 1260, 1)
for g in ("g_0", "g_1"): c(cmd="set_field", object=g, component="c_game_sachunsung", field="in_items_show", value=100000)
c(cmd="frames", n=380)
used[0] = used[1] = 0
for _ in range(5):
    play_hint_pair(c, 0, 0); play_hint_pair(c, 1, 1)
    if len(c(cmd="find", prefix="line0")["names"]) > 1: break
print(c(cmd="inspect", object="g_1")["components"]["c_game_sachunsung"]["score"])
print(c(cmd="screenshot", path=sys.argv[2] + "/sachunsung_mode2.png"))
c(cmd="quit")
