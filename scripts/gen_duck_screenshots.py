#!/usr/bin/env python3
"""Takes the Zevudo Dera screenshots docs/screens/duck_mode0.png (one player in stage 3;
duck_mode0_korean.png the same in Korean) and
duck_mode2.png (the match in stage 2) in the middle of play, through the headless driver: an
autopilot charges a jump whenever a duck sinks below the middle of its world.

    scripts/gen_duck_screenshots.py build/parvello docs/screens
"""
import json, subprocess, sys, tempfile
exe = sys.argv[1]


def session(seed):
    d = tempfile.mkdtemp()
    p = subprocess.Popen([exe, "--headless", "--data-dir", d, "--seed", str(seed)], stdin=subprocess.PIPE,
                         stdout=subprocess.PIPE, text=True)

    def c(**k):
        p.stdin.write(json.dumps(k) + "\n"); p.stdin.flush()
        return json.loads(p.stdout.readline())
    return c


def fly(c, players, frames, low=220):
    """Every 12 frames each low duck gets a jump charged for 10 frames."""
    halves = {0: 300, 1: 980}
    for _ in range(frames // 12):
        down = [p for p in players if c(cmd="object", name="duck_%d" % p)["position"][1] < low]
        for p in down:
            c(cmd="touch", id=p, phase="began", x=360, y=halves[p])
        c(cmd="frames", n=10)
        for p in down:
            c(cmd="touch", id=p, phase="ended", x=360, y=halves[p])
        c(cmd="frames", n=2)


def stage(c, p, n):
    """Skips to stage n through the fade."""
    c(cmd="set_field", object="g_%d" % p, component="c_game_duck", field="in_stage", value=n - 1)
    c(cmd="set_field", object="g_%d" % p, component="c_game_duck", field="phase_back", value="fadeout")


for lang, name in (("English", "duck_mode0"), ("Korean", "duck_mode0_korean")):
    c = session(3)
    c(cmd="pref_set", key="lang", text=lang)
    c(cmd="pref_set", key="gametype", int=0)
    c(cmd="pref_set", key="item0", text="2345")
    c(cmd="open", screen="duck_game")
    c(cmd="set_field", object="g_0", component="c_game_duck", field="in_shield", value=100000)
    stage(c, 0, 3)
    fly(c, [0], 1000)
    c(cmd="set_field", object="g_0", component="c_game_duck", field="in_shield", value=1)
    fly(c, [0], 700)
    print(c(cmd="inspect", object="g_0")["components"]["c_game_duck"]["score"])
    print(c(cmd="screenshot", path=sys.argv[2] + "/%s.png" % name))
    c(cmd="quit")

c = session(5)
c(cmd="pref_set", key="gametype", int=2)
c(cmd="pref_set", key="item0", text="0123")
c(cmd="pref_set", key="item1", text="4567")
c(cmd="open", screen="duck_game")
for p in (0, 1):
    stage(c, p, 2)
fly(c, [0, 1], 1000)
fly(c, [0, 1], 500)
print(c(cmd="screenshot", path=sys.argv[2] + "/duck_mode2.png"))
c(cmd="quit")
