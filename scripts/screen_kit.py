"""Canvas widgets as the screen generators write them: an object with a widget part, its
position in reference pixels relative to its parent, and the object keys (active, scale,
rotation, children) kept apart from the widget's own."""

WHITE = [1, 1, 1, 1]
OBJECT_KEYS = ("active", "scale", "rotation", "children")


def widget(name, pos, kind, size, **extra):
    w = {"kind": kind, "size": size}
    w.update({k: v for k, v in extra.items() if k not in OBJECT_KEYS})
    o = {"name": name, "position": [pos[0], pos[1], 0], "widget": w}
    for k in OBJECT_KEYS:
        if k in extra:
            o[k] = extra[k]
    return o


def text(name, pos, size, value, px, color=WHITE, align="center", **extra):
    return widget(name, pos, "text", size, text=value, font_size=px, color=color, align=align, **extra)


def image(name, pos, size, picture, color=WHITE, **extra):
    return widget(name, pos, "image", size, picture=picture, color=color, raycast=False, **extra)
