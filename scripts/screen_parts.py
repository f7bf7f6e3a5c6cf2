"""Pieces the screen generators share: canvas widgets and writing an asset as JSON."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
WHITE = [1, 1, 1, 1]


def widget(name, pos, kind, size, **extra):
    w = {"kind": kind, "size": size}
    lifted = ("active", "scale", "rotation", "children", "behaviours")
    w.update({k: v for k, v in extra.items() if k not in lifted})
    o = {"name": name, "position": [pos[0], pos[1], 0], "widget": w}
    for k in lifted:
        if k in extra:
            o[k] = extra[k]
    return o


def text(name, pos, size, value, font_size, color=WHITE, align="center", **extra):
    return widget(name, pos, "text", size, text=value, font_size=font_size, color=color, align=align, **extra)


def image(name, pos, size, picture, color=WHITE, **extra):
    return widget(name, pos, "image", size, picture=picture, color=color, raycast=False, **extra)


def write(relative, data):
    """Writes assets/RELATIVE as indented JSON, making its folders."""
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


# --- the games' head-up display ------------------------------------------------------------
# A gauge the logic fills is kept as a value holder under the gauge's name and drawn under its
# opaque frame; the bar a player sees ("NAME_bar", c_hud_gauge) follows it and runs up when it
# jumps. Icons, tokens and badges are looks of the "hud/" family (docs/looks.md).
MESSAGE_FONT = "font/MyFont"
TOKEN_UNLIT = [0.36, 0.38, 0.44, 1]


def hud_gauge(name, owner, pos, size, picture, color, vertical=False, scale=None, pad=5, icon=None, icon_at=None,
              icon_size=30):
    """Value holder, frame, drawn bar and icon of a gauge whose pivot end stands at `pos`; `owner`
    is the controller object the holder is found under ("g_0")."""
    w, h = size
    pivot = [0.5, 0] if vertical else [0, 0.5]
    centre = [pos[0], pos[1] + h / 2] if vertical else [pos[0] + w / 2, pos[1]]
    extra = {"scale": scale} if scale else {}
    hidden = color[:3] + [0]
    frame_size = [w + 2 * pad, h + 2 * pad]
    parts = [
        image(name, pos, size, picture, hidden, pivot=pivot, **extra),
        image(name + "_frame", centre, frame_size, "hud/vtrough" if vertical else "hud/trough"),
        dict(image(name + "_bar", pos, size, picture, color, pivot=pivot, **extra),
             behaviours=[{"class": "c_hud_gauge", "fields": {"g_source": owner + "/" + name, "bo_vertical": vertical}}]),
    ]
    if icon:
        parts.append(image(name + "_icon", icon_at, [icon_size, icon_size], icon))
    return parts


def label(name, pos, size, english, korean, font_size, color=WHITE, align="center"):
    """A text in the player's language (c_hud_label)."""
    return dict(text(name, pos, size, english, font_size, color, align),
                behaviours=[{"class": "c_hud_label", "fields": {"st_english": english, "st_korean": korean}}])


def heart_tokens(offsets, token, font_size):
    """The children of "g_hearttext": per letter a halo, a token and the letter "t_h"+k."""
    glows = [image("i_hglow_%d" % k, at, [token * 1.7, token * 1.7], "hud/glow", [1, 1, 1, 0]) for k, at in enumerate(offsets)]
    tokens = []
    for k, at in enumerate(offsets):
        tokens.append(image("i_htoken_%d" % k, at, [token, token], "hud/token", TOKEN_UNLIT))
        tokens.append(text("t_h%d" % k, at, [token, token], "HEART"[k], font_size, [0, 0, 0, 1], font=MESSAGE_FONT))
    return glows + tokens


def item_button(owner, pos, size, scale=None):
    """The button the item panel folds into: a bag with a badge that counts the items left."""
    badge = image("i_items_badge", [size[0] / 2 - 8, size[1] / 2 - 8], [28, 28], "hud/badge",
                  children=[text("t_items_count", [0, 0], [28, 28], "0", 17, font=MESSAGE_FONT)])
    extra = {"scale": scale} if scale else {}
    return widget("i_items", pos, "button", size, picture="hud/bag", color=WHITE,
                  on_press={"target": owner, "handler": "f_press_items"}, children=[badge], **extra)


def message(pos, size, font_size):
    """The board's message "g_exp": "t_exp", a dark shadow, under "t_exp2", the coloured text."""
    return widget("g_exp", pos, "image", [10, 10], picture="", color=[0, 0, 0, 0], raycast=False, children=[
        text("t_exp", [4, -4], size, "", font_size, [0, 0, 0, 0], font=MESSAGE_FONT),
        text("t_exp2", [0, 0], size, "", font_size, [0.6, 0.8, 1, 0], font=MESSAGE_FONT),
    ])


def zoom_icon(offset, turn=0):
    """A magnifier beside the zoom slider, as its child `offset` pixels along it; `turn` undoes
    the slider's own rotation so it stands upright."""
    return image("i_zoom_icon", [offset, 0], [30, 30], "hud/zoom", rotation=[0, 0, turn])


def solo_cover(game, titles, theme, pieces, goal_label=("GOAL", "목표"), stage_message=None, goal=None):
    """"i_black", the cover of player 2's half in a one-player game: a themed backdrop with the
    game's title, the stage and its mission (c_solo_panel), upright for player 1. A game whose
    stage advances in play names its stage message (`stage_message`, "g_0/t_text") for the stage
    to follow, and a game without stage missions gives its own `goal` (english, korean)."""
    row = [image("i_solo_piece_%d" % k, [-150 + 100 * k, 150], [84, 84], pic) for k, pic in enumerate(pieces)]
    inner = {"name": "g_solo", "position": [0, 0, 0], "rotation": [0, 0, 180], "children": row + [
        text("t_black", [0, 50], [640, 80], titles[0], 56, [1, 0.93, 0.7, 1], font=MESSAGE_FONT),
        text("t_solo_stage", [0, -30], [640, 60], "1 STAGE", 40, WHITE, font=MESSAGE_FONT),
        label("t_solo_goal_label", [0, -100], [640, 36], goal_label[0], goal_label[1], 24, [1, 0.82, 0.3, 1]),
        text("t_solo_goal", [0, -160], [600, 90], "", 26, [0.9, 0.92, 1, 1]),
    ]}
    cover = widget("i_black", [360, 960], "image", [720, 640], picture="hud/cover_%d" % theme, color=WHITE, raycast=True,
                   rotation=[0, 0, 180], active=False, children=[inner])
    fields = {"st_game": game, "st_title_english": titles[0], "st_title_korean": titles[1]}
    if stage_message:
        fields["g_stage"] = stage_message
    if goal:
        fields.update({"st_goal_english": goal[0], "st_goal_korean": goal[1]})
    cover["behaviours"] = [{"class": "c_solo_panel", "fields": fields}]
    return cover


def player_half(p, controller_class, fields, children):
    """Player p's controller object "g_0" / "g_1" on its half of the canvas (720 x 640),
    player 2's turned 180 degrees to read from the other side."""
    return {"name": "g_%d" % p, "position": [360, 320 + 640 * p, 0], "rotation": [0, 0, 180 * p],
            "behaviours": [{"class": controller_class, "fields": fields}], "children": children}


def board_cameras(controller_class, height, fov, clear_color, **camera):
    """"Main Camera" straight down over both boards (with the screen's camera controller) and
    "Main Camera1", player 2's view of the mission modes in the upper half."""
    def one(name, pos, rot, viewport, depth):
        c = {"fov": fov, **camera, "far": 3000, "viewport": viewport, "depth": depth, "clear_color": clear_color}
        return {"name": name, "position": pos, "rotation": rot, "camera": c}
    main = one("Main Camera", [0, height, 0], [90, 0, 0], [0, 0, 1, 1], 0)
    main["behaviours"] = [{"class": controller_class, "fields": {"i_black": "i_black"}}]
    return [main, one("Main Camera1", [0, 535, -250], [90, 180, 0], [0, 0.5, 1, 0.5], 1)]
