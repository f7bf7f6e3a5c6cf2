#!/usr/bin/env python3
"""Writes the Ru-Dide-Daze game screen assets/screens/sachunsung_game.json and its templates
assets/prefab/sachunsung/card02.json, line0.json and disrupter.json.

World: the boards lie on the floor (y = 0) and the cameras look straight down. In modes 0 and
1 the camera controller moves "Main Camera" to (0, 535, -250) over board 0 and gives it the
lower half of the screen; "Main Camera1" shows the same board turned half a turn in the upper
half for player 2. In mode 2 "Main Camera1" goes and "Main Camera", placed here at (0, 1020, 0)
over the whole screen, shows board 0 below the middle and board 1 above it.

Canvas: each player's half (720 x 640) is "g_0" centred at (360, 320) and "g_1" centred at
(360, 960) turned 180 degrees, with the same children: a band along the player's edge holding
the time and combo gauges, the score, the item button and slots, and the heart letters; the
message in the middle; the play time near the middle line.
"""
from screen_parts import (board_cameras, player_half, MESSAGE_FONT, WHITE, heart_tokens, hud_gauge, image, item_button, label, message, solo_cover,
                          text, widget, write, zoom_icon)

FELT = [0.07, 0.26, 0.18, 1]
ITEM_PICTURES = ["item/sachunsung/s_item%d" % n for n in range(8)]
SLOTS = 6


def button(name, pos, size, picture, handler, target, label=None, color=WHITE, **extra):
    children = [text("t" + name[1:], [0, 0], [size[0] - 8, size[1] - 8], label, 22, [0.12, 0.14, 0.2, 1])] if label else []
    return widget(name, pos, "button", size, picture=picture, color=color,
                  on_press={"target": target, "handler": handler}, children=children, **extra)


def half(p):
    """The children of one player's controller, in the half's own coordinates (centre 0, 0)."""
    me = "g_%d" % p
    slots = [button("i_buy_s_%d" % k, [-165 + 66 * k, 0], [60, 60], "rect", "f_press_buy_%d" % k, me)
             for k in range(SLOTS)]
    markers = [image("i_buy_b_%d" % k, [-165 + 66 * k, 0], [60, 60], "icon/check", [1, 0.82, 0.2, 1], scale=[0, 1, 1])
               for k in range(SLOTS)]
    letters = heart_tokens([[-76 + 38 * k, 0] for k in range(5)], 34, 24)
    return [
        image("i_band", [0, -255], [720, 130], "hud/band"),
        # The gauges empty towards their left end, where they are pinned.
        *hud_gauge("i_time", me, [-310, -207], [400, 16], "ui/gauge_time", [0, 1, 0.5, 1],
                   icon="hud/clock", icon_at=[-337, -207], icon_size=30),
        *hud_gauge("i_timecombo", me, [-310, -233], [400, 8], "ui/gauge_combo", [1, 0.62, 0.1, 1], scale=[0, 1, 1],
                   pad=4, icon="hud/combo", icon_at=[-337, -234], icon_size=24),
        label("t_score_label", [150, -198], [110, 20], "SCORE", "점수", 16, [1, 0.82, 0.3, 1]),
        text("t_score", [150, -224], [110, 40], "0", 34, font=MESSAGE_FONT),
        item_button(me, [-325, -280], [58, 58], scale=[1, 0, 1]),
        widget("g_buy", [-100, -280], "image", [404, 68], picture="hud/trough", color=WHITE, raycast=False,
               children=slots + markers),
        widget("g_hearttext", [230, -280], "image", [200, 54], picture="hud/trough", color=WHITE, raycast=False,
               children=letters, behaviours=[{"class": "c_hud_tokens"}]),
        message([0, 40], [700, 150], 96),
        widget("g_playtime", [0, 285], "image", [220, 44], picture="white", color=[0, 0, 0, 0.5], raycast=False,
               children=[text("t_playtime", [0, 0], [210, 40], "00:00:00", 30)]),
    ]


def screen():
    return {"objects": [
        *board_cameras("c_cam_sachunsung", 1020, 60, FELT, near=1),
        {"name": "g_point0", "position": [0, 0, 0], "rotation": [0, 0, 0]},
        {"name": "g_point1", "position": [0, 0, 0], "rotation": [0, 180, 0]},
        {"name": "cfile", "behaviours": ["c_file"]},
        {"name": "as", "sound": {"clip": "", "volume": 1}},
        *[player_half(p, "c_game_sachunsung", {"s_items": ITEM_PICTURES}, half(p)) for p in (0, 1)],
        image("i_rect", [-200, -200], [60, 60], "rect", active=False),
        widget("s_zoom", [662, 105], "slider", [96, 30], value=0.5, min=0, max=1, color=[0.55, 0.85, 1, 1],
               on_change={"target": "Main Camera", "handler": "f_change_zoom"}, children=[zoom_icon(-68)]),
        solo_cover("sachunsung", ("Ru-Dide-Daze", "사천성"), 0,
                   ["texture/sachunsung/card/b_%d" % k for k in (3, 86, 12, 40)]),
        {"template": "prefab/shell/back"},
    ]}


def card():
    size = [9.2, 0.6, 9.6]
    return {"name": "card02", "shape": {"kind": "box", "size": size},
            "material": {"color": WHITE, "texture": "texture/sachunsung/card/b_0"},
            "collider": {"kind": "box", "size": size}, "behaviours": ["c_game_sachunsung_card"],
            "children": [glow("g_glow", [size[0] / 0.74, size[2] / 0.74], "fx/glow", [1, 0.95, 0.4, 1], 0.4)]}


def glow(name, size, picture, color, height):
    """A flat picture over (or under) a card, shown while it is selected."""
    return {"name": name, "active": False, "position": [0, height, 0], "rotation": [90, 0, 0],
            "shape": {"kind": "quad", "size": [round(size[0], 2), round(size[1], 2), 1]},
            "material": {"color": color, "texture": picture}}


def line():
    # Flat: the sides of a box, however thin, show as hairlines where two pieces meet.
    return {"name": "line0", "shape": {"kind": "box", "size": [10, 0, 10]},
            "material": {"color": [1, 0.8, 0.1, 1], "texture": "texture/sachunsung/line_0"},
            "behaviours": ["c_game_sachunsung_card"]}


def disrupter():
    size = [8, 1, 8]
    return {"name": "disrupter", "shape": {"kind": "box", "size": size},
            "material": {"color": WHITE, "texture": "texture/sachunsung/disrupter/disrupter1_12"},
            "collider": {"kind": "box", "size": size}, "behaviours": ["c_game_sachunsung_disrupter"]}


def main():
    write("screens/sachunsung_game.json", screen())
    write("prefab/sachunsung/card02.json", card())
    write("prefab/sachunsung/line0.json", line())
    write("prefab/sachunsung/disrupter.json", disrupter())


if __name__ == "__main__":
    main()
