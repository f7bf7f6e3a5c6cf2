#!/usr/bin/env python3
"""Writes the Dedi Duvuzev game screen assets/screens/dediduvuzev_game.json and its templates
under assets/prefab/dediduvuzev/: three tanks, three battlefields, the normal and the eight
special missiles, the split carriers g_fire3 and g_fire5, the laser beam and the tank's
explosion.

World: the battlefield is the y-z plane (z across, y up, x the cameras' depth). The ground's
top is y = 0 from z = -1700 to 1700, with a hill in the middle; player 1's tank starts at
z = -900, player 2's at z = 900, and "range0" at z = -1300 bounds the drive. Both cameras stand
at x = 1100 looking along -x; player 1's fills the lower half of the screen, player 2's the
upper half, rolled half a turn so it reads from the other side of the phone.

Canvas: each player's half (720 x 640) is "g_0" centred at (360, 320) and "g_1" centred at
(360, 960) turned 180 degrees, with the same children: the drive, barrel and fire buttons and
the power bar along the player's edge, the item slots above them, the life, time and wind bars
and the zoom slider along the middle line, and the turn messages in between.

Masses, drags and gravity scales are written down in docs/dediduvuzev.md.
"""
from screen_parts import WHITE, image, text, widget, write

PREFAB = "prefab/dediduvuzev"

INK = [0.1, 0.12, 0.16, 1]
SKY = [0.55, 0.78, 0.95, 1]
SLOTS = 10
ITEM_PICTURES = ["item/dediduvuzev/item%d" % n for n in range(8)]
# mass and gravity suit the computer's fixed aiming rule (docs/dediduvuzev.md)
MISSILE_MASS = 1.3
MISSILE_GRAVITY = 21.5   # 9.81 x 21.5 = 211 units/s^2
TANK_GRAVITY = 40

# Kind: (colour, core colour, radius). Each kind reads apart in flight by its colour and its
# size; its path is drawn in the shooter's colour.
MISSILES = {
    "missile_r": ([0.25, 0.25, 0.28, 1], [1, 0.85, 0.3, 1], 12),
    "missile0": ([0.2, 0.45, 0.85, 1], [0.7, 0.9, 1, 1], 22),
    "missile1": ([0.2, 0.7, 0.35, 1], [0.8, 1, 0.6, 1], 13),
    "missile2": ([0.1, 0.55, 0.45, 1], [0.6, 1, 0.9, 1], 14),
    "missile3": ([0.9, 0.6, 0.15, 1], [1, 0.95, 0.5, 1], 13),
    "missile4": ([0.95, 0.42, 0.1, 1], [1, 0.8, 0.4, 1], 14),
    "missile5": ([0.85, 0.15, 0.1, 1], [1, 0.6, 0.3, 1], 15),
    "missile6": ([0.6, 0.2, 0.85, 1], [0.95, 0.7, 1, 1], 13),
    "missile7": ([0.15, 0.1, 0.1, 1], [1, 0.25, 0.25, 1], 16),
}

TANKS = [
    ([0.35, 0.55, 0.25, 1], [0.45, 0.65, 0.3, 1]),   # olive
    ([0.3, 0.42, 0.62, 1], [0.42, 0.55, 0.75, 1]),   # steel blue
    ([0.72, 0.6, 0.35, 1], [0.82, 0.7, 0.45, 1]),    # desert
]

FIELDS = [  # ground texture, hill texture, sky texture, clear colour
    ("texture/dediduvuzev/ground0", "texture/dediduvuzev/ground0", "texture/dediduvuzev/sky0"),
    ("texture/dediduvuzev/ground1", "texture/dediduvuzev/ground1", "texture/dediduvuzev/sky1"),
    ("texture/dediduvuzev/ground2", "texture/dediduvuzev/ground2", "texture/dediduvuzev/sky2"),
]


def box(name, pos, size, color, texture=None, collider=None, **extra):
    o = {"name": name, "position": pos, "shape": {"kind": "box", "size": size},
         "material": {"color": color}}
    if texture:
        o["material"]["texture"] = texture
    if collider:
        o["collider"] = dict(collider, size=collider.get("size", size))
    o.update(extra)
    return o


def sphere(name, pos, diameter, color, **extra):
    o = {"name": name, "position": pos, "shape": {"kind": "sphere", "size": [diameter, diameter, diameter]},
         "material": {"color": color}}
    o.update(extra)
    return o


def quad(name, pos, size, texture, color=WHITE, **extra):
    o = {"name": name, "position": pos, "shape": {"kind": "quad", "size": [size[0], size[1], 1]},
         "material": {"color": color, "texture": texture}}
    o.update(extra)
    return o


# --- templates ----------------------------------------------------------------------------

def tank(i):
    body, top = TANKS[i]
    dark = [0.18, 0.18, 0.2, 1]
    head = sphere("head", [0, 62, -8], 52, top, rotation=[0, -90, 225], children=[
        box("barrel", [-44, 0, 0], [72, 12, 12], dark),
        {"name": "po", "position": [-86, 0, 0], "children": [{"name": "fire", "rotation": [0, -90, 0]}]},
        quad("eye", [0, 4, -27], [40, 20], "texture/dediduvuzev/tank0_eye_normal", rotation=[0, 0, 180]),
    ])
    return {
        "tag": "my_0",
        "collider": {"kind": "box", "size": [80, 80, 136], "center": [0, 40, 0], "trigger": True},
        "body": {"mass": 0.15, "drag": 3, "angular_drag": 8, "kinematic": True, "gravity_scale": TANK_GRAVITY},
        "children": [
            box("track", [0, 10, 0], [76, 20, 136], dark),
            box("hull", [0, 30, 0], [70, 40, 124], body,
                collider={"kind": "box", "size": [70, 60, 124]}),
            box("stripe", [36, 34, 0], [2, 8, 110], top),
            head,
        ],
    }


EARTH = [[0.5, 0.33, 0.18, 1], [0.55, 0.36, 0.22, 1], [0.45, 0.45, 0.52, 1]]


def shade(c, f=0.7):
    return [c[0] * f, c[1] * f, c[2] * f, c[3]]


def background(i):
    ground, hill, sky = FIELDS[i]
    solid = {"kind": "box"}
    hill_tint = [[0.9, 1, 0.9, 1], [1, 0.95, 0.85, 1], [0.95, 0.95, 1, 1]][i]
    return {"children": [
        quad("sky", [-900, 600, 0], [7000, 3200], sky, rotation=[0, 90, 0]),
        quad("mountains", [-600, 260, 0], [5200, 700], "texture/dediduvuzev/mountains%d" % i, rotation=[0, 90, 0]),
        quad("clouds", [-500, 900, 400], [2600, 500], "texture/dediduvuzev/clouds0", rotation=[0, 90, 0]),
        box("tank_bg_ground", [0, -450, 0], [300, 500, 3400], shade(EARTH[i]), None, solid),
    ] + [
        box("tank_bg_top%d" % k, [0, -100, -1700 + 100 + 200 * k], [300, 200, 200], WHITE, ground, solid)
        for k in range(17)
    ] + [
        box("tank_bg_hill", [0, -80, 0], [300, 420, 420], hill_tint, hill, solid, rotation=[45, 0, 0]),
    ]}


def missile(name):
    color, core, radius = MISSILES[name]
    return {
        "shape": {"kind": "sphere", "size": [3 * radius] * 3},  # drawn larger than it hits, to be seen
        "material": {"color": color},
        "collider": {"kind": "sphere", "radius": radius, "trigger": True},
        "body": {"mass": MISSILE_MASS, "drag": 0, "angular_drag": 1, "gravity_scale": MISSILE_GRAVITY, "ccd": True,
                 "max_angular_speed": 20},
        "behaviours": ["c_missile"],
        "children": [
            sphere("core", [0, 0, 0], 1.6 * radius, core),
        ],
    }


def carrier(name, count):
    return {"behaviours": [{"class": "c_autodestroy", "fields": {"max": 2}}],
            "children": [{"name": "%s_%d" % (name, i), "position": [0, 10 * (i % 2), (i - (count - 1) / 2) * 80]}
                         for i in range(count)]}


def effects():
    return {
        "laser_beam": box("laser_beam", [0, 0, 0], [30, 1, 30], [0.85, 0.5, 1, 0.85],
                          behaviours=[{"class": "c_autodestroy", "fields": {"max": 24}}]),
        "tank0_exp": {"particles": {"count": 40, "lifetime": 1.2, "speed": 14, "size": 2.2,
                                    "color": [1, 0.5, 0.15, 1]}, "scale": [16, 16, 16],
                      "behaviours": ["c_particle_burst"],
                      "children": [{"name": "smoke", "particles": {"count": 20, "lifetime": 1.6, "speed": 6,
                                                                   "size": 3, "color": [0.3, 0.3, 0.32, 0.8]},
                                    "behaviours": ["c_particle_burst"]}]},
        # a piece of a shot's path (stretched and painted in the shooter's colour when laid)
        "trail_piece": box("trail_piece", [0, 0, 0], [12, 12, 1], [1, 1, 1, 0.9],
                           behaviours=[{"class": "c_autodestroy", "fields": {"max": 150}}]),
        # where a player's last shot came down: a diamond on a short post, in the shooter's colour
        "landing": {"children": [box("post", [0, 40, 0], [8, 80, 8], [0.15, 0.15, 0.18, 1]),
                                 box("mark", [0, 96, 0], [34, 34, 34], [1, 1, 1, 1], rotation=[45, 0, 0])]},
        # the blast: a glow past a tank's size, a burst of fire and a puff of smoke
        "blast": {"particles": {"count": 1, "lifetime": 0.6, "speed": 0, "size": 150,
                                "color": [1, 0.72, 0.28, 1], "style": "flash"},
                  "behaviours": ["c_particle_burst"],
                  "children": [{"name": "fire", "particles": {"count": 22, "lifetime": 0.7, "speed": 520,
                                                              "size": 40, "color": [1, 0.4, 0.08, 1]},
                                "behaviours": ["c_particle_burst"]},
                               {"name": "smoke", "particles": {"count": 10, "lifetime": 1.1, "speed": 150,
                                                               "size": 64, "color": [0.3, 0.28, 0.27, 0.75]},
                                "behaviours": ["c_particle_burst"]}]},
    }


# --- the screen -----------------------------------------------------------------------------


def hold(name, pos, size, picture, action, me, color=WHITE, label=None):
    children = [text("t" + name[1:], [0, 0], [size[0] - 6, 30], label, 26, INK)] if label else []
    return widget(name, pos, "button", size, picture=picture, color=color,
                  on_down={"target": me, "handler": "f_down_" + action},
                  on_up={"target": me, "handler": "f_up_" + action}, children=children)


def half(p):
    me = "g_%d" % p
    slots = []
    for k in range(SLOTS):
        x = -279 + 62 * k
        slots.append(image("i_buy_f_%d" % k, [x, 0], [58, 58], "white", [0, 0, 0, 1]))
        slots.append(widget("i_buy_s_%d" % k, [x, 0], "button", [50, 50], picture="rect", color=WHITE,
                            on_press={"target": me, "handler": "f_press_buy_%d" % k}))
    return [
        image("i_band", [0, -232], [720, 176], "white", [0.05, 0.07, 0.1, 0.55]),
        hold("i_left", [-300, -262], [96, 96], "dediduvuzev/drive_left", "left", me, [0.85, 0.9, 1, 1]),
        hold("i_right", [-192, -262], [96, 96], "dediduvuzev/drive_right", "right", me, [0.85, 0.9, 1, 1]),
        hold("i_ru", [-70, -196], [88, 62], "dediduvuzev/barrel_up", "ru", me, [1, 0.95, 0.8, 1]),
        hold("i_rd", [-70, -264], [88, 62], "dediduvuzev/barrel_down", "rd", me, [1, 0.95, 0.8, 1]),
        widget("i_road", [62, -262], "button", [84, 84], picture="missile_r", color=WHITE,
               on_press={"target": me, "handler": "f_press_road"}),
        text("Text_road", [62, -200], [120, 30], "Load", 24),
        image("i_power_frame", [172, -317], [34, 144], "white", [0, 0, 0, 0.6], pivot=[0.5, 0]),
        image("i_power", [172, -315], [26, 140], "dediduvuzev/power_bar", [0, 0, 0.5, 1], pivot=[0.5, 0],
              scale=[1, 0, 1]),
        hold("i_fire", [280, -246], [136, 136], "dediduvuzev/fire_button", "power", me, WHITE),
        widget("g_buy", [0, -114], "image", [640, 66], picture="white", color=[0, 0, 0, 0.3], raycast=False,
               children=slots),
        image("i_life_frame", [-212, 292], [276, 30], "white", [0, 0, 0, 0.6]),
        image("i_life", [-346, 292], [268, 22], "gauge_life", [0, 1, 0.5, 1], pivot=[0, 0.5]),
        text("Text_life", [-212, 292], [120, 26], "HP", 22, WHITE),
        image("i_time_frame", [-212, 262], [276, 16], "white", [0, 0, 0, 0.6]),
        image("i_time", [-346, 262], [268, 10], "gauge_time", [1, 1, 0.5, 1], pivot=[0, 0.5]),
        # the wind's and the zoom's plates hold their labels too: white letters over clouds are lost
        image("i_wind_frame", [110, 271], [220, 62], "white", [0, 0, 0, 0.45]),
        image("i_zoom_frame", [290, 271], [136, 62], "white", [0, 0, 0, 0.45]),
        image("i_wind", [110, 284], [100, 26], "dediduvuzev/wind_arrow", [0.7, 0.95, 1, 1], pivot=[0, 0.5],
              scale=[0, 1, 1]),
        text("Text_wind", [110, 254], [140, 26], "Wind", 22),
        widget("s_zoom", [290, 284], "slider", [120, 30], value=0.5, min=0, max=1, color=[0.55, 0.85, 1, 1],
               on_change={"target": me, "handler": "f_change_zoom"}),
        text("Text_zoom", [290, 254], [120, 26], "Zoom", 22),
        text("t_info", [0, 70], [700, 110], "", 84, [1, 1, 1, 0], font="font/MyFont"),
        text("t_info_turn", [0, 160], [460, 70], "", 52, [1, 1, 1, 0], font="font/MyFont"),
        # the seconds left of the turn, beside its bar
        image("i_turn_clock", [-56, 262], [26, 26], "hud/clock"),
        text("t_turn_time", [-22, 262], [44, 30], "", 26, [1, 1, 0.6, 1], font="font/MyFont"),
        text("t_info_mis", [0, -60], [680, 70], "", 24, WHITE),
    ]


def sound(name, clip):
    return {"name": name, "sound": {"clip": "wav/" + clip, "volume": 1}}


def screen():
    cam = lambda p, rot, vp, z: {
        "name": "cam%d" % p, "position": [1100, 60, z], "rotation": rot,
        "camera": {"fov": 60, "near": 5, "far": 6000, "viewport": vp, "depth": p, "clear_color": SKY},
        "behaviours": ["c_cam_dediduvuzev"]}
    hand = lambda p: quad("hand%d" % p, [60, 210, -900 if p == 0 else 900], [56, 56], "dediduvuzev/hand",
                          [1, 0.85, 0.2, 0], rotation=[0, 90, 0])
    controller = lambda p: {"name": "g_%d" % p, "position": [360, 320 + 640 * p, 0], "rotation": [0, 0, 180 * p],
                            "behaviours": [{"class": "c_game_dediduvuzev",
                                            "fields": {"s_missiles": ITEM_PICTURES}}],
                            "children": half(p)}
    return {"objects": [
        cam(0, [0, -90, 0], [0, 0, 1, 0.5], -900),
        cam(1, [0, -90, 180], [0, 0.5, 1, 0.5], 900),
        {"name": "spawn0", "position": [0, 0, -900]},
        {"name": "spawn1", "position": [0, 0, 900]},
        {"name": "range0", "position": [0, 0, -1300]},
        hand(0), hand(1),
        {"name": "cfile", "behaviours": ["c_file"]},
        {"name": "ctext", "behaviours": ["c_text"]},
        sound("as_fire0", "fire0"), sound("as_fire_power1", "fire_power1"), sound("as_fire_power2", "fire_power2"),
        sound("as_exp0", "exp0"), sound("as_exp1", "exp1"), sound("as_exp3", "exp3"),
        sound("as_item_select", "item_select"),
        controller(0), controller(1),
        image("i_midline", [360, 640], [720, 4], "white", [0, 0, 0, 0.8]),
        text("t_mission", [360, 540], [680, 40], "", 28),
        widget("g_playtime", [360, 600], "image", [220, 44], picture="white", color=[0, 0, 0, 0.5], raycast=False,
               children=[text("t_playtime", [0, 0], [210, 40], "00:00:00", 30)]),
        {"template": "prefab/shell/back"},
    ]}


def main():
    for i in range(len(TANKS)):
        write("%s/tank/tank%d.json" % (PREFAB, i), tank(i))
    for i in range(len(FIELDS)):
        write("%s/background/g_tank_bg%d.json" % (PREFAB, i), background(i))
    for name in MISSILES:
        write("%s/%s.json" % (PREFAB, name), missile(name))
    write(PREFAB + "/g_fire3.json", carrier("g_fire3", 3))
    write(PREFAB + "/g_fire5.json", carrier("g_fire5", 5))
    for name, data in effects().items():
        write("%s/%s.json" % (PREFAB, name), data)
    write("screens/dediduvuzev_game.json", screen())


if __name__ == "__main__":
    main()
