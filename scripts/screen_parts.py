"""Pieces the screen generators share: canvas widgets and writing an asset as JSON."""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
WHITE = [1, 1, 1, 1]


def widget(name, pos, kind, size, **extra):
    w = {"kind": kind, "size": size}
    w.update({k: v for k, v in extra.items() if k not in ("children", "active", "scale", "rotation")})
    o = {"name": name, "position": [pos[0], pos[1], 0], "widget": w}
    for k in ("active", "scale", "rotation", "children"):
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
