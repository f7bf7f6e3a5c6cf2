#!/usr/bin/env python3
"""Writes the Zeza Duduvo game screen assets/screens/zezaduduvo_game.json.

The match controller sits on "Main Camera" (looking down at 64.5 degrees). Two
control groups: "g_12" (two players, each with a whole edge: pad, item bar of ten slots, fire
button) and "g_34" (four players, each with half an edge: pad and fire; players 1 and 3 at the
bottom, players 2 and 4, whose directions are reversed, at the top, turned half a turn).
"""
import json, os
COLOURS = [(0.3, 0.6, 1, 1), (1, 0.35, 0.3, 1), (0.35, 0.9, 0.35, 1), (1, 0.8, 0.2, 1)]
BAND = (0.07, 0.08, 0.11, 1)  # the opaque bands the controls and counters stand on
PICS = [f"item/zezaduduvo/item{n}" for n in range(8)]
def button(name, pos, size, picture, colour, on_down=None, on_up=None, on_press=None):
    w = {"kind": "button", "size": list(size), "picture": picture, "color": list(colour)}
    if on_down: w["on_down"] = on_down
    if on_up: w["on_up"] = on_up
    if on_press: w["on_press"] = on_press
    return {"name": name, "position": list(pos), "widget": w}
def text(name, pos, size, t, fs, colour=(1, 1, 1, 1), align="center", font=""):
    w = {"kind": "text", "size": list(size), "text": t, "font_size": fs, "align": align, "color": list(colour)}
    if font: w["font"] = font
    return {"name": name, "position": list(pos), "widget": w}
def image(name, pos, size, picture, colour, raycast=False):
    return {"name": name, "position": list(pos), "widget": {"kind": "image", "size": list(size), "picture": picture, "color": list(colour), "raycast": raycast}}
def controls(group, p, at, rot, cell, pad_x, pad_y, fire_x, fire_y, fire, label_y, width, items):
    c = COLOURS[p]
    pad = [("b_up", (0, cell), 0, "f_down_up"), ("b_down", (0, -cell), 1, "f_down_down"),
           ("b_right", (cell, 0), 2, "f_down_right"), ("b_left", (-cell, 0), 3, "f_down_left")]
    # The player's own opaque band: the pad never lies over the arena.
    band = (label_y + 24) // 4 * 4  # a whole number of pixels at every quarter of the canvas
    kids = [image("i_strip", (0, band / 2, 0), (width, band), "white", BAND)]
    for name, (dx, dy), n, h in pad:
        kids.append(button(name, (pad_x + dx, pad_y + dy, 0), (cell - 6, cell - 6), f"texture/zezaduduvo/pad_{n}", c,
                           on_down={"target": f"{group}/g_{p}", "handler": h}, on_up={"target": f"{group}/g_{p}", "handler": "f_up"}))
    kids.append(button("b_fire", (fire_x, fire_y, 0), (fire, fire), "texture/zezaduduvo/fire_pad", c,
                       on_down={"target": f"{group}/g_{p}", "handler": "f_down_fire"}, on_up={"target": f"{group}/g_{p}", "handler": "f_up_fire"}))
    # the middle of the band's top line; in the missions the score and kill counter take its ends
    kids.append(text("t_player", (0, label_y, 0), (min(width - 20, 400), 30), f"{p + 1}Player", 22, (0.8, 1, 0.9, 1)))
    if items:
        slots = []
        for k in range(10):
            col, row = k % 5, k // 5
            slots.append(button(f"i_buy_s_{k}", (-62 + col * 56, 152 - row * 56, 0), (52, 52), "rect", (1, 1, 1, 1),
                                on_press={"target": f"{group}/g_{p}", "handler": f"f_press_buy_{k}"}))
        kids.append({"name": "g_buy", "children": slots})
    fields = {"s_missile%d" % n: PICS[n] for n in range(8)}
    fields["t_player"] = f"{group}/g_{p}/t_player"
    fields["i_rect"] = "i_rect"
    return {"name": f"g_{p}", "position": list(at), "rotation": [0, 0, rot],
            "behaviours": [{"class": "c_game_zezaduduvo", "fields": fields}], "children": kids}
# Two players: each has a whole edge; the item bar sits between the pad and the fire button.
g12 = {"name": "g_12", "active": False, "children": [
    controls("g_12", 0, (360, 0, 0), 0, 78, -240, 120, 286, 120, 118, 252, 720, True),
    controls("g_12", 1, (360, 1280, 0), 180, 78, -240, 120, 286, 120, 118, 252, 720, True)]}
# Four players: each has half an edge, players 1 and 3 at the bottom, 2 and 4 (reversed) at the top.
g34 = {"name": "g_34", "active": False, "children": [
    controls("g_34", 0, (180, 0, 0), 0, 72, -64, 118, 114, 112, 96, 244, 358, False),
    controls("g_34", 1, (540, 1280, 0), 180, 72, -64, 118, 114, 112, 96, 244, 358, False),
    controls("g_34", 2, (540, 0, 0), 0, 72, -64, 118, 114, 112, 96, 244, 358, False),
    controls("g_34", 3, (180, 1280, 0), 180, 72, -64, 118, 114, 112, 96, 244, 358, False)]}
sounds = [("as_appear_ladybug", "wav/appear_ladybug"), ("as_appear_aitank", "wav/appear_aitank"), ("as_fire0", "wav/fire0"),
          ("as_exp1", "wav/exp1"), ("as_exp2", "wav/exp2"), ("as_laser", "wav/laser"), ("as_item_gun", "wav/item_gun"),
          ("as_item_energyup", "wav/item_energyup")]
# The camera stands 1170 behind the pair's midpoint (the match's rule); the match sets its height
# and pitch by the number of tanks (fl_cam_y_two, fl_cam_pitch_two, ...), the lowest at which
# every tank stands whole between the bands. The scene holds the two-tank ones.
CAM_Y = 2250
CAM_PITCH = 64.5
cam_fields = {n: n for n in ["t_death", "t_score", "t_score_fx", "text_score", "s_zoom", "g_playtime", "g_12", "g_34"]}
cam_fields["t_playtime"] = "g_playtime/t_playtime"
objects = [
    {"name": "Main Camera", "position": [0, CAM_Y, -1170], "rotation": [CAM_PITCH, 0, 0],
     "camera": {"fov": 60, "near": 10, "far": 9000, "viewport": [0, 0, 1, 1], "depth": 0, "clear_color": [0.08, 0.1, 0.14, 1]},
     "behaviours": [{"class": "c_cam_zezaduduvo", "fields": cam_fields}]},
    {"name": "cfile", "behaviours": [{"class": "c_file"}]},
] + [{"name": n, "sound": {"clip": c, "volume": 0.8}} for n, c in sounds] + [
    image("i_rect", (40, 40, 0), (56, 56), "rect", (1, 1, 1, 1)) | {"active": False},
    g12, g34,
    # The score and the kill counter (missions) at the two ends of the top line of player 1's own
    # band, never over the arena.
    text("text_score", (56, 252, 0), (100, 34), "SCORE", 20, (0.85, 0.9, 1, 1), font="font/MyFont"),
    text("t_score", (150, 252, 0), (90, 34), "0", 28, (1, 1, 1, 1), align="left", font="font/MyFont"),
    text("t_score_fx", (150, 212, 0), (120, 34), "", 30, (0.3, 1, 0.5, 0), align="left", font="font/MyFont"),
    text("t_death", (640, 252, 0), (140, 34), "", 26, (1, 0.9, 0.5, 1), font="font/MyFont"),
    image("i_zoom_band", (360, 1204, 0), (720, 152), "white", BAND),
    {"name": "s_zoom", "position": [360, 1232, 0], "widget": {"kind": "slider", "size": [360, 30], "value": 0.5, "min": 0, "max": 1,
      "color": [1, 1, 1, 0.8], "on_change": {"target": "Main Camera", "handler": "f_change_zoom"}}},
    {"name": "g_playtime", "position": [360, 1166, 0], "active": False, "children": [
        image("i_playtime", (0, 0, 0), (220, 50), "", (0, 0, 0, 0.5)),
        text("t_playtime", (0, 0, 0), (220, 50), "00:00:00", 32, (1, 1, 1, 1), font="font/MyFont")]},
    {"template": "prefab/shell/back"},
]
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets', 'screens', 'zezaduduvo_game.json'), 'w') as f:
    json.dump({"objects": objects}, f, indent=1)
    f.write('\n')
