#!/usr/bin/env python3
"""Writes the Zeriv Ivavavur game screen assets/screens/jewel_game.json.

World: the boards lie on the floor (y = 0) and the cameras look straight down. In modes 0 and
1 the camera controller moves "Main Camera" to (0, 535, -250) over board 0 and gives it the
lower half of the screen; "Main Camera1" shows the same board turned half a turn in the upper
half for player 2. In mode 2 "Main Camera1" goes and "Main Camera", placed here at
(0, 1000, 0) over the whole screen, shows board 0 below the middle and board 1 above it.

Canvas: each player's half (720 x 640) is "g_0" centred at (360, 320) and "g_1" centred at
(360, 960) turned 180 degrees, with the same children. Nothing stands across the middle of
the screen, where the two boards meet in mode 2: the time and combo gauges run along the
player's edge, the goal gauge up the left side with the item slots beside it, the heart
letters down the right side, the play time in the top right corner and the zoom slider
upright at the right edge of player 1's half (tests/games/jewel_layout_test.cpp checks that
every cell of every stage is seen clear of them).
"""
from screen_parts import (board_cameras, player_half, WHITE, heart_tokens, hud_gauge, image, item_button, label, message, solo_cover, text, widget,
                          write, zoom_icon)

NIGHT = [0.1, 0.08, 0.16, 1]
ITEM_PICTURES = ["item/jewel/item%d" % n for n in range(8)]
SLOTS = 6


def slot(owner, k):
    y = 150 - 60 * k
    marker = image("i_buy_b_%d" % k, [0, 0], [56, 56], "icon/check", [1, 1, 1, 0.8], scale=[0, 1, 1])
    return widget("i_buy_s_%d" % k, [0, y], "button", [56, 56], picture="rect", color=WHITE,
                  on_press={"target": owner, "handler": "f_press_buy_%d" % k}, children=[marker])


def half(p):
    """The children of one player's controller, in the half's own coordinates (centre 0, 0)."""
    me = "g_%d" % p
    return [
        image("i_strip_bottom", [0, -292], [720, 56], "hud/band"),
        # The time and combo gauges empty towards their left end, where they are pinned.
        *hud_gauge("i_time", me, [-312, -302], [636, 16], "ui/gauge_time", [0, 1, 0.5, 1],
                   icon="hud/clock", icon_at=[-340, -302], icon_size=28),
        *hud_gauge("i_timecombo", me, [-312, -279], [636, 8], "ui/gauge_combo", [1, 0.8, 0.2, 1], scale=[0, 1, 1],
                   pad=4, icon="hud/combo", icon_at=[-340, -278], icon_size=22),
        # The goal gauge grows upwards from its foot; the goal is its top, under the flag.
        *hud_gauge("i_score", me, [-334, -220], [24, 440], "ui/gauge_score", [1, 0, 0, 1], vertical=True,
                   scale=[1, 0, 1], pad=4, icon="hud/goal", icon_at=[-330, 246], icon_size=34),
        image("i_goal_line", [-334, 220], [34, 4], "white", [1, 0.82, 0.2, 1]),
        text("Text_goal", [-326, 280], [64, 30], "GOAL", 20),
        image("i_heart_panel", [334, 0], [44, 214], "hud/vtrough"),
        {"name": "g_hearttext", "position": [334, 0, 0], "behaviours": [{"class": "c_hud_tokens"}],
         "children": heart_tokens([[0, 80 - 40 * k] for k in range(5)], 36, 24)},
        {"name": "g_playtime", "position": [255, 283, 0],
         "children": [text("t_playtime", [0, 0], [190, 36], "00:00:00", 26)]},
        {"name": "g_buy", "position": [-282, 0, 0],
         "children": [image("i_strip_items", [0, 0], [68, 380], "hud/vtrough")] + [slot(me, k) for k in range(SLOTS)]},
        item_button(me, [-282, 0], [58, 58], scale=[1, 0, 1]),
        message([0, 0], [700, 130], 84),
    ]


def screen():
    return {"objects": [
        *board_cameras("c_cam_jewel", 1000, 64, NIGHT),
        {"name": "g_point0", "position": [0, 0, 0]},
        {"name": "g_point1", "position": [0, 0, 0], "rotation": [0, 180, 0]},
        {"name": "cfile", "behaviours": [{"class": "c_file"}]},
        {"name": "as0", "sound": {"clip": "", "volume": 1}},
        {"name": "as1", "sound": {"clip": "", "volume": 0.8}},
        image("i_rect", [40, 40], [56, 56], "rect", active=False),
        *[player_half(p, "c_game_jewel", {"s_items": ITEM_PICTURES}, half(p)) for p in (0, 1)],
        widget("s_zoom", [640, 505], "slider", [130, 28], value=0.5, min=0, max=1, color=[1, 1, 1, 0.8],
               on_change={"target": "Main Camera", "handler": "f_change_zoom"}, rotation=[0, 0, 90],
               children=[zoom_icon(-84, -90)]),
        solo_cover("jewel", ("Zeriv Ivavavur", "보석맞추기"), 1, ["texture/jewel/card/jewel_%d" % k for k in (0, 3, 5, 6)]),
        {"template": "prefab/shell/back"},
    ]}


def main():
    write("screens/jewel_game.json", screen())


if __name__ == "__main__":
    main()
