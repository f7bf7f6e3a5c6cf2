#!/usr/bin/env python3
"""Writes the Zevudo Dera game screen assets/screens/duck_game.json and its templates under
assets/prefab/duck/ (block, the three shots, the dash and shield effects) and the feather
effects assets/prefab/particle/p_feather0.json and p_feather1.json.

World: a side view, x along the flight, y up, the cameras looking along +z. Blocks appear at
x = 500 in rows y = 0 .. 650 and scroll left with their world "g_move"+p; the duck flies at
x = -200 between the ground (y = -140) and the sky (y = 600). Player 2's world in the match
lies 5000 units further along x. Each camera shows its player's world in that player's half
of the screen, player 2's turned half a turn so it reads from the other side of the phone.

Canvas: each player's half (720 x 640) is "g_0" centred at (360, 320) and "g_1" centred at
(360, 960) turned 180 degrees, with the same children: along the player's own edge the ten
item slots and their timer bars; along the middle of the screen the energy bar, the heart
letters and the score; the stage text in the middle; a red edge flash over the whole half.
"""
from screen_parts import WHITE, heart_tokens, hud_gauge, image, solo_cover, text, widget, write

INK = [0.1, 0.12, 0.18, 1]
BAND = [0.05, 0.08, 0.14, 0.55]
ITEM_PICTURES = ["item/duck/" + n for n in
                 ("s_item0", "s_item1", "missilb5", "item7", "missilb7", "s_item5", "s_item6", "s_item7")]
SLOTS = 10
SKY = [0.42, 0.7, 0.95, 1]


def group(name, pos, children):
    return {"name": name, "position": [pos[0], pos[1], 0], "children": children}


def half(p):
    """The children of one player's controller, in the half's own coordinates (centre 0, 0)."""
    me = "g_%d" % p
    x0, step = -306, 68
    slots = [widget("i_buy_s_%d" % k, [x0 + step * k, 0], "button", [58, 58], picture="rect", color=WHITE,
                    on_press={"target": me, "handler": "f_press_buy_%d" % k},
                    on_up={"target": me, "handler": "f_up_buy"})
             for k in range(SLOTS)]
    # Timer bars: a strip under each slot that runs out towards its left end.
    bars = [image("i_buy_b_%d" % k, [x0 + step * k - 29, -36], [58, 7], "gauge", [1, 0.8, 0.2, 1],
                  pivot=[0, 0.5], scale=[0, 1, 1])
            for k in range(SLOTS)]
    letters = heart_tokens([[-76 + 38 * k, 0] for k in range(5)], 34, 24)
    return [
        image("i_edge", [0, 0], [720, 640], "white", [0.75, 0, 0, 0]),
        image("i_band", [0, -280], [720, 86], "white", BAND),
        widget("g_buy", [0, -276], "image", [10, 10], picture="", color=[0, 0, 0, 0], raycast=False,
               children=[group("i_buy_s", [0, 0], slots), group("i_buy_b", [0, 0], bars)]),
        image("i_top", [0, 291], [720, 58], "white", BAND),
        # The energy bar empties towards its left end, where it is pinned.
        *hud_gauge("i_energy", me, [-306, 290], [270, 16], "gauge_energy", [0, 1, 0.5, 1],
                   icon="icon/heart", icon_at=[-336, 290], icon_size=32),
        widget("g_hearttext", [95, 290], "image", [200, 54], picture="hud/trough", color=WHITE, raycast=False,
               children=letters, behaviours=[{"class": "c_hud_tokens"}]),
        text("t_score", [270, 290], [140, 48], "0", 38, align="right", font="font/display"),
        text("t_text", [0, 60], [640, 110], "", 76, [0.8, 1, 0.9, 0], font="font/display"),
    ]


def controller(p):
    return {
        "name": "g_%d" % p,
        "position": [360, 320 + 640 * p, 0],
        "rotation": [0, 0, 180 * p],
        "behaviours": [{"class": "c_game_duck", "fields": {"s_missiles": ITEM_PICTURES}}],
        "children": half(p),
    }


def camera(p):
    x = 0
    # The view holds the duck resting on the ground above the item slots and the top row of
    # blocks below the head-up band.
    return {"name": "Main Camera%d" % p, "position": [x, 230, -900], "rotation": [0, 0, 180 * p],
            "camera": {"fov": 63, "near": 10, "far": 4000, "viewport": [0, 0.5 * p, 1, 0.5], "depth": p,
                       "clear_color": SKY},
            "behaviours": ["c_game_duck_main"]}


def duck(p, x):
    n = str(p)
    return {
        "name": "duck_" + n, "position": [x, 300, 0],
        "body": {"mass": 1.9, "drag": 1.2, "gravity": True, "gravity_scale": 55, "freeze_rotation": True},
        "collider": {"kind": "sphere", "radius": 24, "trigger": True},
        "behaviours": ["c_game_duck_duck"],
        "children": [
            {"name": "duck0", "shape": {"kind": "quad", "size": [100, 86, 1]},
             "material": {"color": WHITE, "texture": "texture/duck/duck" + n},
             "animator": {"animation": "idle", "speed": 1}, "behaviours": ["c_animation"]},
            {"name": "jumpbar", "position": [0, 50, -2], "scale": [0, 1, 1],
             "shape": {"kind": "quad", "size": [64, 8, 1]}, "material": {"color": [1, 0.85, 0.15, 1]}},
            {"name": "fire", "position": [34, -4, 0], "rotation": [0, 90, 0]},
            {"name": "itemcoll0", "collider": {"kind": "sphere", "radius": 70, "trigger": True},
             "behaviours": ["c_game_duck_itemcoll"]},
        ],
    }


def back(p):
    n = str(p)
    return {
        "name": "back" + n, "position": [5000 * p, 250, 500],
        "children": [
            {"name": "back_0", "shape": {"kind": "quad", "size": [2200, 1760, 1]},
             "material": {"color": WHITE, "texture": "texture/duck/back/back0_1"},
             "animator": {"animation": "scroll", "speed": 1}, "behaviours": ["c_animation"]},
            {"name": "back_1", "position": [0, -330, -100], "shape": {"kind": "quad", "size": [2200, 760, 1]},
             "material": {"color": WHITE, "texture": "texture/duck/back/hills"},
             "animator": {"animation": "scroll", "speed": 1}, "behaviours": ["c_animation"]},
            {"name": "ground", "position": [0, -445, -500], "shape": {"kind": "box", "size": [1900, 40, 120]},
             "material": {"color": [0.36, 0.62, 0.25, 1]}},
        ],
    }


def sound(name, volume=1):
    return {"name": name, "sound": {"clip": "wav/" + name[3:], "volume": volume}}


def screen():
    objects = [camera(0), camera(1)]
    objects += [{"name": "g_move0", "position": [0, 0, 0]}, {"name": "g_move1", "position": [0, 0, 0]}]
    objects += [back(0), back(1), duck(0, -200), duck(1, 0)]
    objects += [{"name": "cfile", "behaviours": ["c_file"]},
                {"name": "as0", "sound": {"clip": "", "volume": 1}},
                {"name": "as1", "sound": {"clip": "", "volume": 0.8}}]
    objects += [sound(n) for n in ("as_swing", "as_gain_energy", "as_duck0", "as_duck1", "as_shield",
                                    "as_gain_heart", "as_gain_heart_part")]
    objects += [controller(0), controller(1),
                image("i_rect", [-200, -200], [58, 58], "rect", active=False),
                cover(),
                {"template": "prefab/shell/heart_dialog", "name": "g_convert_heart"},
                {"template": "prefab/shell/back"}]
    return {"objects": objects}


def cover():
    """The sky cover of player 2's half in the one-player game (its camera still looks at player
    1's world)."""
    return solo_cover("duck", ("Zevudo Dera", "오리날다"), 3,
                      ["texture/duck/duck0", "texture/duck/block/block1", "texture/duck/item/coin", "texture/duck/duck1"],
                      stage_message="g_0/t_text",
                      goal=("Keep the duck flying: shoot the blocks or pass through their gaps",
                            "블록을 쏘거나 틈으로 빠져나가며 오리를 계속 날게 하세요"))


def block():
    return {"name": "block", "shape": {"kind": "box", "size": [48, 48, 48]},
            "material": {"color": WHITE, "texture": "texture/duck/block/block1"},
            "collider": {"kind": "box", "size": [46, 46, 46], "trigger": True},
            "behaviours": ["c_game_duck_block"]}


def shot(name, radius, color, power):
    return {"name": name, "shape": {"kind": "sphere", "size": [radius * 2, radius * 2, radius * 2]},
            "material": {"color": color},
            "body": {"mass": 1, "drag": 0, "gravity": False, "freeze_rotation": True},
            "collider": {"kind": "sphere", "radius": radius, "trigger": True},
            "behaviours": [{"class": "c_dagger_duck", "fields": {"fl_power": power}}]}


def effect(name, particles, extra=None):
    o = {"name": name, "particles": particles, "behaviours": ["c_particle_loop"]}
    if extra:
        o.update(extra)
    return o


def main():
    write("screens/duck_game.json", screen())
    write("prefab/duck/block.json", block())
    write("prefab/duck/dagger0.json", shot("dagger0", 9, [1, 0.95, 0.4, 1], 1))
    # The power bullet's strength lies in its template: three times the damage.
    write("prefab/duck/dagger1.json", shot("dagger1", 13, [1, 0.45, 0.1, 1], 3))
    write("prefab/duck/dagger2.json", shot("dagger2", 16, [0.15, 0.15, 0.18, 1], 1))
    write("prefab/duck/fx_turbo.json", effect(
        "fx_turbo", {"count": 14, "lifetime": 0.4, "speed": 160, "size": 16, "color": [1, 0.6, 0.15, 0.9]}))
    write("prefab/duck/fx_shield.json", effect(
        "fx_shield", {"count": 12, "lifetime": 0.7, "speed": 50, "size": 14, "color": [0.7, 0.4, 1, 0.9]},
        {"shape": {"kind": "sphere", "size": [84, 84, 84]}, "material": {"color": [0.7, 0.55, 1, 0.3]}}))
    for p, color in ((0, [1, 0.95, 0.6, 1]), (1, [0.75, 0.9, 1, 1])):
        write("prefab/particle/p_feather%d.json" % p,
              {"particles": {"count": 14, "lifetime": 1.2, "speed": 4, "size": 0.7, "color": color},
               "behaviours": ["c_particle_burst"]})


if __name__ == "__main__":
    main()
