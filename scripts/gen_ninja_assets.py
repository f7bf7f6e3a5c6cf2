#!/usr/bin/env python3
"""Writes the Rozev Azodaver screen assets/screens/ninja_game.json and its templates under
assets/prefab/ninja/ (shurikens, enemies, heart letters, burst patterns, the energy label and
the ten bosses).

World: each player stands at z = 0 of a field 1200 units deep, enemies start at z = 1200 and fly
toward -z; y is up. Player 2's field in the match is the same 2000 units along x. Each camera
looks down the field from behind the throwing point; "Main Camera1" shows the upper half of the
screen rolled half a turn, for the player sitting on the other side.

Canvas: each player's half (720 x 640) is "g_0" centred at (360, 320) and "g_1" centred at
(360, 960) turned 180 degrees, with the same children: the stage text, the score, the heart
letters, the energy bar, the ten item slots with their timer bars, and the red edge.
"""
from screen_parts import WHITE, heart_tokens, hud_gauge, image, solo_cover, text, widget, write

SKY = [0.05, 0.06, 0.12, 1]
SLOTS = 10
ITEMS = ["item/ninja/item%d" % n for n in range(8)]
CAMERA_AT = [0, 110, -160]
CAMERA_PITCH = 16
SOUNDS = {
    "as_swing": "wav/ninja_swing", "as_gain_energy": "wav/gain_energy", "as_shield": "wav/ninja_shield",
    "as_gain_heart": "wav/gain_heart", "as_gain_heart_part": "wav/gain_heart_part", "as_exp0": "wav/ninja_exp0",
    "as_exp1": "wav/ninja_exp1", "as_slam": "wav/ninja_slam", "as_target0": "wav/ninja_target_hit",
    "as_duck0": "wav/duck_hit0", "as_duck1": "wav/duck_hit1",
}

# Enemy templates by number: (type, energy, score, tag, look, mass). Type 0 plain, 1 spinning,
# 2 duck, 4 bursting, 5 bomb, 6 apple or banana; the numbers a stage draws from grow with it.
ENEMIES = {
    0: (0, 1, 10, "", "ninja_red", 0.7),
    1: (1, 1, 15, "", "star_blue", 0.7),
    2: (2, 1, 0, "", "duck", 0.8),
    3: (6, 1, 1, "my_1", "apple", 0.7),
    4: (0, 1, 5, "", "shuriken", 0.7),
    5: (5, 1, 20, "", "bomb", 0.75),
    6: (6, 1, 2, "my_1", "banana", 0.7),
    7: (4, 2, 25, "", "burst_orange", 0.8),
    8: (0, 3, 30, "", "ninja_green", 0.75),
    9: (1, 2, 25, "", "star_purple", 0.7),
    10: (4, 3, 35, "", "burst_red", 0.8),
    11: (5, 2, 30, "", "bomb", 0.75),
    12: (0, 4, 40, "", "ninja_black", 0.8),
    13: (1, 3, 35, "", "star_gold", 0.7),
    15: (2, 1, 0, "", "duck_big", 0.9),
    16: (0, 5, 50, "", "ninja_gold", 0.85),
}
# Burst patterns by the bursting enemy's number: the pieces' x offsets and turns.
BURSTS = {7: 3, 10: 5}
BOSS_FIRE_POINTS = {k: 1 + (k + 1) // 3 for k in range(1, 11)}


def half(p):
    """The children of one player's controller, in the half's own coordinates (centre 0, 0)."""
    me = "g_%d" % p
    step = 64
    first = -step * (SLOTS - 1) / 2
    slots = [widget("i_buy_s_%d" % k, [first + step * k, 0], "button", [58, 58], picture="rect", color=WHITE,
                    on_down={"target": me, "handler": "f_press_buy_%d" % k},
                    on_up={"target": me, "handler": "f_up_buy"}) for k in range(SLOTS)]
    # The timer bars run down toward their left end, under their slot.
    bars = [image("i_buy_b_%d" % k, [first + step * k - 27, -36], [54, 7], "bar", [1, 0.8, 0.2, 1],
                  pivot=[0, 0.5]) for k in range(SLOTS)]
    letters = heart_tokens([[-76 + 38 * k, 0] for k in range(5)], 34, 24)
    return [
        image("i_edge", [0, 0], [720, 640], "ui/edge_frame", [0.75, 0, 0, 0]),
        image("i_band", [0, -276], [720, 88], "white", [0.02, 0.03, 0.06, 0.55]),
        widget("g_buy", [0, -262], "image", [10, 10], picture="", color=[0, 0, 0, 0], raycast=False, children=[
            {"name": "i_buy_s", "children": slots},
            {"name": "i_buy_b", "children": bars},
        ]),
        # The energy bar empties toward its left end, where it is pinned.
        *hud_gauge("i_energy", me, [-304, 292], [384, 16], "ui/gauge_energy", [0, 1, 0.5, 1],
                   icon="icon/heart", icon_at=[-334, 292], icon_size=32),
        text("t_score", [260, 292], [180, 44], "0", 36, align="right"),
        widget("g_hearttext", [-242, 246], "image", [200, 54], picture="hud/trough", color=WHITE, raycast=False,
               children=letters, behaviours=[{"class": "c_hud_tokens"}]),
        text("t_player", [0, 120], [600, 90], "", 64, [0.8, 1, 0.9, 0], font="font/display"),
    ]


def controller(p):
    return {
        "name": "g_%d" % p,
        "position": [360, 320 + 640 * p, 0],
        "rotation": [0, 0, 180 * p],
        "behaviours": [{"class": "c_game_ninja", "fields": {"s_missiles": ITEMS}}],
        "children": half(p),
    }


def camera(p):
    return {"name": "Main Camera%d" % p, "position": CAMERA_AT, "rotation": [CAMERA_PITCH, 0, 180 * p],
            "camera": {"fov": 50, "near": 1, "far": 4000, "viewport": [0, 0.5 * p, 1, 0.5], "depth": p,
                       "clear_color": SKY},
            "behaviours": [{"class": "c_game_ninja_main", "fields": {"i_black": "i_black"}}]}


def back(p):
    """The two picture planes of a field: the far scene standing up and the ground lying flat."""
    x = 2000 * p
    return {"name": "back%d" % p, "position": [x, 0, 0], "children": [
        {"name": "back_ninja0", "position": [0, 300, 1500], "shape": {"kind": "quad", "size": [2000, 760, 1]},
         "material": {"color": [1, 1, 1, 0], "texture": "mesh/ninja/Materials/backimage1-0"}},
        {"name": "back_ninja1", "position": [0, 0, 640], "rotation": [90, 0, 0],
         "shape": {"kind": "quad", "size": [2000, 1760, 1]},
         "material": {"color": [1, 1, 1, 0], "texture": "mesh/ninja/Materials/backimage1-1"}},
    ]}


def screen():
    objects = [camera(0), camera(1), back(0), back(1),
               {"name": "g_fire0", "position": [0, 10, 0]},
               {"name": "g_fire1", "position": [0, 10, 0]},
               {"name": "cfile", "behaviours": ["c_file"]}]
    objects += [{"name": n, "sound": {"clip": c, "volume": 1}} for n, c in SOUNDS.items()]
    objects += [
        controller(0),
        controller(1),
        image("i_rect", [-200, -200], [58, 58], "rect", active=False),
        cover(),
        {"template": "prefab/shell/heart_dialog", "name": "g_convert_heart"},
        {"template": "prefab/shell/back"},
    ]
    return {"objects": objects}


def cover():
    """The dusk cover of player 2's half in the one-player game."""
    return solo_cover("ninja", ("Ninja Suricket", "닌자수리검"), 2,
                      ["texture/ninja/enermy/" + n for n in ("ninja_red", "star_blue", "bomb", "ninja_gold")],
                      stage_message="g_0/t_player",
                      goal=("Knock down the enemies and beat the boss at the end of each stage",
                            "적을 쓰러뜨리고 스테이지 끝의 보스를 물리치세요"))


def look(texture, size, color=WHITE):
    return {"name": "look", "shape": {"kind": "quad", "size": [size, size, 1]},
            "material": {"color": color, "texture": texture}}


def dagger(t):
    return {"name": "dagger%d" % t,
            "body": {"mass": 1, "drag": 0.05, "angular_drag": 0.5, "gravity": False, "ccd": True,
                     "max_angular_speed": 30},
            "collider": {"kind": "sphere", "radius": 20, "trigger": True},
            "children": [look("texture/ninja/dagger/dagger%d" % t, 40)]}


def enemy(n, kind, energy, score, tag, picture, mass, letter=None):
    name = "enermy%d" % n if letter is None else "enermy_heart%d" % letter
    fields = {"type": kind, "energy": energy, "score": score}
    o = {"name": name, "body": {"mass": mass, "drag": 0, "angular_drag": 1, "gravity": False, "max_angular_speed": 12},
         "collider": {"kind": "sphere", "radius": 16},
         "behaviours": [{"class": "c_enermy", "fields": fields}],
         "children": [look("texture/ninja/enermy/" + picture, 46 if kind != 2 else 54)]}
    if tag:
        o["tag"] = tag
    return o


def energy_label():
    return {"name": "g_enermy_energy", "children": [
        {"name": "tm_energy", "position": [0, 34, 0], "shape": {"kind": "text", "text": "2", "font_size": 22},
         "material": {"color": [1, 0.95, 0.4, 1]}}]}


def burst(n, pieces):
    spread = 24
    return {"name": "g_enermy_fire%d" % n, "children": [
        {"name": "g_fire_%d" % i, "position": [(i - (pieces - 1) / 2) * spread, 0, 0],
         "rotation": [0, 180 + (i - (pieces - 1) / 2) * 12, 0]} for i in range(pieces)]}


def boss(k):
    points = BOSS_FIRE_POINTS[k]
    fire = [{"name": "fire%d" % i, "position": [(i - (points - 1) / 2) * 30, 24, -20], "rotation": [0, 180, 0]}
            for i in range(points)]
    return {
        "name": "ninja%d" % k, "position": [0, 0, 900],
        "behaviours": ["c_game_ninja_boss"],
        "children": [
            {"name": "ninja_body", "position": [0, 0, 0], "children": fire + [
                {"name": "boss_look", "position": [0, 80, 0], "shape": {"kind": "quad", "size": [120, 170, 1]},
                 "material": {"color": WHITE, "texture": "texture/ninja/boss/ninja%d" % k}}]},
            {"name": "hit", "tag": "my_0", "position": [0, 80, 0],
             "collider": {"kind": "box", "size": [100, 170, 40], "trigger": True}},
            {"name": "ninja_eyes0", "position": [0, 136, -2], "shape": {"kind": "quad", "size": [44, 18, 1]},
             "material": {"color": WHITE, "texture": "texture/ninja/ninja_eyes0"}},
            {"name": "energy_frame", "position": [0, -12, 1], "shape": {"kind": "quad", "size": [104, 12, 1]},
             "material": {"color": [0, 0, 0, 0.7]}},
            {"name": "energy", "position": [0, -12, 0], "shape": {"kind": "quad", "size": [100, 8, 1]},
             "material": {"color": [0, 1, 0.5, 1]}},
        ] + [{"name": "exp%d" % i, "position": [(-30, 30, -20, 25)[i], (40, 70, 120, 150)[i], -10]} for i in range(4)],
    }


def main():
    write("screens/ninja_game.json", screen())
    for t in range(6):
        write("prefab/ninja/dagger/dagger%d.json" % t, dagger(t))
    for n, parts in ENEMIES.items():
        write("prefab/ninja/enermy/enermy%d.json" % n, enemy(n, *parts))
    for i in range(5):
        write("prefab/ninja/enermy/enermy_heart%d.json" % i,
              enemy(0, 3, 1, 0, "my_1", "letter%d" % i, 0.7, letter=i))
    write("prefab/ninja/enermy/g_enermy_energy.json", energy_label())
    for n, pieces in BURSTS.items():
        write("prefab/ninja/enermy/g_enermy_fire%d.json" % n, burst(n, pieces))
    for k in range(1, 11):
        write("prefab/ninja/ninja/ninja%d.json" % k, boss(k))


if __name__ == "__main__":
    main()
