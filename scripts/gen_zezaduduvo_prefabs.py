#!/usr/bin/env python3
"""Writes the Zeza Duduvo templates under assets/prefab/zezaduduvo/: floors, plain and item
blocks, barriers, player tanks (four looks), computer tanks, ladybugs, markers per player and
for computer units, bullets 0-4, pickups 0-7 and the wreck.

Bodies: tanks and units mass 10, gravity scale 200, rotation frozen, driven at their speed;
bullets mass 0.5 (a push of 40000 gives 1333 units/s), no gravity, swept (ccd), sphere
triggers of radius 12 (24 for the laser) flying at y = 40-50, clear of the floor.
"""
import json, os
root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'assets', 'prefab', 'zezaduduvo')
def w(rel, obj):
    path = os.path.join(root, rel + '.json')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        json.dump(obj, f)
        f.write('\n')
def box(name, pos, size, tex=None, color=(1,1,1,1), rot=None):
    o = {"name": name, "position": list(pos), "shape": {"kind": "box", "size": list(size)}, "material": {"color": list(color)}}
    if tex: o["material"]["texture"] = tex
    if rot: o["rotation"] = list(rot)
    return o
# floors
for n in range(4):
    w(f'background/pan{n}', {"name": f"pan{n}", "collider": {"kind": "box", "size": [2500, 20, 2500], "center": [0, -10, 0]},
      "children": [box("ground", (0, -10, 0), (2500, 20, 2500), f"texture/zezaduduvo/pan_{n}")]})
# blocks
for n in range(2):
    w(f'cube/cube{n}', {"name": f"cube{n}", "shape": {"kind": "box", "size": [98, 100, 98]},
      "material": {"color": [1, 1, 0.5, 1], "texture": f"texture/zezaduduvo/cube_{n}"},
      "collider": {"kind": "box", "size": [100, 100, 100]}, "behaviours": [{"class": "c_game_zezaduduvo_cube"}]})
# barriers: water, hazard deck, lava
bari_h = [4, 30, 12]
for n in range(3):
    w(f'bari/bari{n}', {"name": f"bari{n}", "collider": {"kind": "box", "size": [300, 100, 300]},
      "children": [box("look", (0, bari_h[n] / 2, 0), (296, bari_h[n], 296), f"texture/zezaduduvo/bari_{n}")]})
# tanks: light, heavy, long gun, twin guns. The looks spread WIDE times the body on the floor
# (and TALL times upwards) so that even the far tank of a two-player match reads at 48 px on a
# phone; the collider keeps the body's size, under a cell, so a tank still drives through a gap
# of one cell. The gun ends a little past the hull's front; the muzzle stays 84 ahead, under
# the look, so a shot fired against a block or tank still starts inside it.
WIDE, TALL = 2.6, 1.6
def tank(name, tag, hull, turret, guns, tone, behaviours=None, extra=None):
    hx, hy, hz = hull
    ty = (hy + turret[1] / 2) * TALL
    front = hz * WIDE / 2
    kids = [box("hull", (0, hy * TALL / 2, 0), (hx * WIDE, hy * TALL, hz * WIDE), f"texture/zezaduduvo/tread_{tone}"),
            box("turret", (0, ty, -4 * WIDE), (turret[0] * WIDE, turret[1] * TALL, turret[2] * WIDE), f"texture/zezaduduvo/turret_{tone}")]
    for i, (gx, glen, gw) in enumerate(guns):
        start, tip = 14 * WIDE, front + glen / 2
        kids.append(box("gun" if i == 0 else f"gun{i}", (gx * WIDE, ty, (start + tip) / 2), (gw * TALL, gw * TALL, tip - start), None, (0.22, 0.22, 0.25, 1)))
    # the muzzle keeps the body's height, so shots still meet the low ladybugs
    kids.append({"name": "fire", "position": [0, hy + turret[1] / 2, 84]})
    o = {"name": name, "tag": tag, "collider": {"kind": "box", "size": list(hull), "center": [0, hy / 2, 0]},
         "body": {"mass": 10, "drag": 0, "gravity": True, "gravity_scale": 200, "freeze_rotation": True}, "children": kids}
    if behaviours: o["behaviours"] = behaviours
    return o
looks = [((70, 32, 80), (40, 16, 40), [(0, 50, 10)]),
         ((80, 36, 86), (50, 18, 48), [(0, 42, 16)]),
         ((68, 30, 82), (36, 14, 36), [(0, 62, 9)]),
         ((76, 32, 84), (48, 16, 40), [(-9, 52, 9), (9, 52, 9)])]
for n, (hull, turret, guns) in enumerate(looks):
    w(f'tank/tank2_{n}', tank(f"tank2_{n}", "my_0", hull, turret, guns, n))
# computer tanks: the same bodies in black steel with a red warning lamp on the turret, so no
# one takes one for a player's coloured tank
for n, (hull, turret, guns) in enumerate(looks):
    o = tank(f"tank_ai{n}", "my_1", hull, turret, guns, n, [{"class": "c_game_zezaduduvo"}])
    for k in o["children"]:
        if k["name"] in ("hull", "turret"): k["material"]["color"] = [0.2, 0.2, 0.23, 1]
    top = (hull[1] + turret[1]) * TALL
    o["children"].append(box("lamp", (0, top + 7, -4 * WIDE), (36, 14, 36), None, (1, 0.12, 0.1, 1)))
    w(f'tank_ai/tank_ai{n}', o)
# ladybugs
for n in range(3):
    w(f'ladybug/ladybug{n}', {"name": f"ladybug{n}", "tag": "my_1",
      "collider": {"kind": "box", "size": [66, 30, 72], "center": [0, 15, 0]},
      "body": {"mass": 10, "drag": 0, "gravity": True, "gravity_scale": 200, "freeze_rotation": True},
      "children": [box("shell", (0, 28, 0), (150, 56, 164), f"texture/zezaduduvo/ladybug_{n}"), {"name": "fire", "position": [0, 30, 84]}],
      "behaviours": [{"class": "c_game_zezaduduvo"}]})
# markers: a ground plate in the player's (or team's) colour and the energy bar over the tank
colours = [(0.3, 0.6, 1, 1), (1, 0.35, 0.3, 1), (0.35, 0.9, 0.35, 1), (1, 0.8, 0.2, 1)]
def mark(name, tex, colour):
    return {"name": name, "children": [
        {"name": "plate", "position": [0, -8, 0], "rotation": [90, 0, 0], "shape": {"kind": "quad", "size": [250, 250, 1]},
         "material": {"color": list(colour), "texture": tex}},
        box("frame", (0, 130, 0), (190, 10, 26), None, (0.1, 0.1, 0.12, 1)),
        dict(box("energy", (0, 134, -1), (18, 11, 24), None, (0, 1, 0.5, 1)), scale=[10, 1, 1])]}
for n in range(4):
    w(f'mark/mark{n}', mark(f"mark{n}", f"texture/zezaduduvo/mark_{n}", colours[n]))
w('mark/mark_ai', mark("mark_ai", "texture/zezaduduvo/mark_ai", (0.3, 0.3, 0.32, 1)))
# bullets 0..4: normal, paralysis, block, clearing, laser. The ball reads at least 10 px on a
# phone; its short trail (and a normal ball itself) is painted in the shooter's colour when fired.
def bullet(n, shape, colour, radius, trail=True):
    kids = [box("trail", (0, 0, -62), (26, 14, 90), None, (1, 1, 1, 0.55))] if trail else []
    return {"name": f"bullet{n}", "shape": shape, "material": {"color": list(colour)}, "children": kids,
            "collider": {"kind": "sphere", "radius": radius, "trigger": True},
            "body": {"mass": 0.5, "drag": 0, "gravity": False, "freeze_rotation": True, "ccd": True}, "behaviours": [{"class": "c_bullet"}]}
w('bullet/bullet0', bullet(0, {"kind": "sphere", "size": [66, 66, 66]}, (1, 0.9, 0.3, 1), 12))
w('bullet/bullet1', bullet(1, {"kind": "sphere", "size": [68, 68, 68]}, (0.4, 0.95, 1, 1), 12))
w('bullet/bullet2', bullet(2, {"kind": "box", "size": [66, 50, 72]}, (0.8, 0.35, 0.2, 1), 12))
w('bullet/bullet3', bullet(3, {"kind": "sphere", "size": [70, 70, 70]}, (0.4, 1, 0.45, 1), 12))
w('bullet/bullet4', bullet(4, {"kind": "box", "size": [66, 50, 180]}, (1, 0.15, 0.25, 1), 24, trail=False))
# pickups 0..7
for n in range(8):
    w(f'item/item{n}', {"name": f"item{n}", "collider": {"kind": "box", "size": [60, 80, 60], "trigger": True},
      "animator": {"animation": "pulse", "speed": 1},
      "children": [box("look", (0, 12, 0), (54, 14, 54), f"texture/zezaduduvo/pickup_{n}")],
      "behaviours": [{"class": "c_game_zezaduduvo_item"}, {"class": "c_animation"}]})
w('tank2_exp', {"name": "tank2_exp", "children": [box("look", (0, 14, 0), (160, 28, 190), "texture/zezaduduvo/wreck")]})
