#!/usr/bin/env python3
"""Takes the Zeriv Ivavavur screenshots docs/screens/jewel_mode0.png, jewel_mode1.png and
jewel_mode2.png in the middle of play, through the headless driver: swipes by screen position
until one is refused (the picture shows it on its way back, glowing red) and, in mode 2, one
on the other board that stands (its run bursts, the combo shows).

    scripts/gen_jewel_screenshots.py build/parvello docs/screens
"""
import json, subprocess, sys, tempfile
exe, out = sys.argv[1], sys.argv[2]


def session(seed):
    d = tempfile.mkdtemp()
    p = subprocess.Popen([exe, "--headless", "--data-dir", d, "--seed", str(seed)], stdin=subprocess.PIPE,
                         stdout=subprocess.PIPE, text=True)

    def c(**k):
        p.stdin.write(json.dumps(k) + "\n")
        p.stdin.flush()
        return json.loads(p.stdout.readline())
    return c


def jewel(c, name):
    """The jewel's record, or none once the jewel is gone (its run was taken)."""
    return c(cmd="inspect", object=name).get("components", {}).get("c_game_jewel_card")


def swipe(c, name, dx, dy, finger=0):
    at = c(cmd="project", object=name)
    if not at.get("visible"):
        return False
    x, y = at["x"], at["y"]
    c(cmd="touch", id=finger, phase="began", x=x, y=y); c(cmd="frames", n=1)
    c(cmd="touch", id=finger, phase="moved", x=x + dx / 2, y=y + dy / 2); c(cmd="frames", n=1)
    c(cmd="touch", id=finger, phase="ended", x=x + dx, y=y + dy); c(cmd="frames", n=1)
    return True


def find_swipe(c, p, refused, finger=0, dx=40):
    """Swipes jewels of board p to the right until one is refused (or stands); returns its name."""
    for z in range(2, 8):
        for x in range(0, 6):
            name = "card_%d_%d_%d" % (p, x, z)
            if not c(cmd="object", name=name)["exists"] or not swipe(c, name, dx, 0, finger):
                continue
            c(cmd="frames", n=9)
            j = jewel(c, name)
            if (j is not None and j["bo_return"] and j["in_pos_target"] != 0) == refused:
                return name
            c(cmd="frames", n=90)
    return None


def start(seed, mode, stage):
    c = session(seed)
    for k, v in (("gametype", mode), ("jewel_single_stage", stage)):
        c(cmd="pref_set", key=k, int=v)
    c(cmd="pref_set", key="item0", text="035"); c(cmd="pref_set", key="item1", text="046")
    c(cmd="pref_set", key="jewel_heart_0", int=1); c(cmd="pref_set", key="jewel_heart_2", int=1)
    c(cmd="open", screen="jewel_game"); c(cmd="frames", n=11)
    c(cmd="touch", id=0, phase="began", x=700, y=20); c(cmd="frames", n=1)
    c(cmd="touch", id=0, phase="ended", x=700, y=20)
    if mode == 2:
        c(cmd="touch", id=1, phase="began", x=20, y=1260); c(cmd="frames", n=1)
        c(cmd="touch", id=1, phase="ended", x=20, y=1260)
    c(cmd="frames", n=200)
    return c


# mode 0, stage 6: a refused swap on its way back
c = start(3, 0, 5)
print("mode 0", find_swipe(c, 0, True))
print(c(cmd="screenshot", path=out + "/jewel_mode0.png"))
c(cmd="quit")

# mode 1, stage 20 (blocks): player 2 swipes from the upper half and is refused
c = start(5, 1, 19)
print("mode 1", find_swipe(c, 0, True, finger=1, dx=-40))
print(c(cmd="screenshot", path=out + "/jewel_mode1.png"))
c(cmd="quit")

# mode 2, stage 33 (disrupters): player 1's swap stands while player 2's is refused
c = start(7, 2, 32)
stood = find_swipe(c, 0, False)
c(cmd="frames", n=60)
stood = find_swipe(c, 0, False) or stood
print("mode 2", stood, find_swipe(c, 1, True, finger=1, dx=-40))
print(c(cmd="screenshot", path=out + "/jewel_mode2.png"))
c(cmd="quit")
