"""Writes the login screen (assets/screens/login.json) and the shop's two login panels
(the "g_player_login" + n objects of assets/screens/shop.json), each with its on-screen
keyboard. Run again after changing the layout; the rest of the shop screen is kept."""
import json
import os

from screen_parts import ROOT, WHITE, image, text, widget, write

INK = [0.16, 0.18, 0.26, 1]
FIELD = [1, 1, 1, 1]
KEY = [0.93, 0.95, 1, 1]
SPECIAL_KEY = [0.78, 0.84, 0.95, 1]
GREEN = [0.55, 0.85, 0.6, 1]
BLUE = [0.6, 0.78, 0.98, 1]

ROW1 = "qwertyuiop"
ROW2 = "asdfghjkl"
ROW3 = "zxcvbnm"
PITCH = 69


def panel(name, pos, size, picture, color, **extra):
    """An image that catches taps, so what lies under it cannot be pressed."""
    return widget(name, pos, "image", size, picture=picture, color=color, **extra)


def button(name, pos, size, label, on_press, color=KEY, font_size=30, picture="ui/button", label_align="center",
           inset=8):
    return widget(name, pos, "button", size, picture=picture, color=color, on_press=on_press,
                  children=[text("t_" + name, (0, 0), [size[0] - 2 * inset, size[1] - 8], label, font_size,
                                 INK, align=label_align)])


def keyboard(scope):
    """The keyboard panel "key0": the preview and close key, three rows of letters with shift,
    the digits switch and delete. `scope` is the path that makes its names unique."""
    pad = scope + "key0"

    def key(name, pos, label, typ, size=(64, 58), color=KEY):
        o = button(name, pos, list(size), label, {"target": pad + "/" + name, "handler": "f_press"},
                   color=color, font_size=30)
        o["behaviours"] = [{"class": "c_keyboard", "fields": {"g": pad, "typ": typ}}]
        return o

    keys = []
    letters = list(ROW1) + list(ROW2) + list(ROW3)
    for i, c in enumerate(ROW1):
        keys.append(key("k_%d" % i, (-310.5 + PITCH * i, 40), c, 0))
    for i, c in enumerate(ROW2):
        keys.append(key("k_%d" % (10 + i), (-276 + PITCH * i, -25), c, 0))
    keys.append(key("k_shift", (-310.5, -90), "Shift", 2, color=SPECIAL_KEY))
    for i, c in enumerate(ROW3):
        keys.append(key("k_%d" % (19 + i), (-241.5 + PITCH * i, -90), c, 0))
    keys.append(key("k_123", (241.5, -90), "123", 3, color=SPECIAL_KEY))
    keys.append(key("k_del", (310.5, -90), "Del", 1, color=SPECIAL_KEY))
    assert len(letters) == 26
    for k in keys:
        k["children"][0]["widget"]["font_size"] = 22 if len(k["children"][0]["widget"]["text"]) > 1 else 30
    children = [
        panel("i_key_back", (0, 0), [704, 290], "ui/popup", [0.86, 0.89, 0.96, 1]),
        widget("i_preview_back", (-35, 105), "image", [600, 56], picture="field", color=FIELD),
        text("t_preview", (-35, 105), [548, 52], "", 30, INK, align="left"),  # clear of the frame
        button("i_x", (310, 105), [64, 56], "X", {"target": pad, "handler": "f_press_i_x"}, color=SPECIAL_KEY),
    ] + keys
    return {"name": "key0", "position": [0, 0, 0], "scale": [1, 0, 1],
            "behaviours": [{"class": "c_keyboard_con", "unscaled": True}], "children": children}


def field_button(name, pos, size, on_press):
    # the text starts clear of the field's frame
    return button(name, pos, size, "", on_press, color=FIELD, picture="field", label_align="left", inset=26)


def popup(target, size, font_size):
    """The message popup "g_info": its text "t_info" under "i_info_image" and an OK button."""
    return {"name": "g_info", "active": False, "position": [0, 0, 0], "children": [
        panel("i_info_black", (0, 0), [720, 1280], "white", [0, 0, 0, 0.6]),
        panel("i_info_image", (0, 0), size, "ui/popup", [0.96, 0.97, 1, 1], children=[
            text("t_info", (0, 30), [size[0] - 40, size[1] - 110], "", font_size, INK)]),
        button("b_info_ok", (0, -size[1] / 2 + 55), [200, 76], "OK", {"target": target, "handler": "f_press_b_info_ok"},
               color=GREEN),
    ]}


def login_screen():
    def to_login(handler):
        return {"target": "clogin", "handler": handler}

    def toggle(name, label_name, pos):
        return widget(name, pos, "toggle", [300, 60], color=WHITE, on_change=to_login("f_press_to"),
                      children=[text(label_name, (0, 0), [290, 56], "            Auto login", 28, INK, align="left")])

    def labelled(label, pos):
        return text("t_text_" + label[0], (110, pos), [160, 60], label[1], 30, INK, align="left")

    centre = [360, 640]
    g_info = popup("ctext", [580, 340], 32)
    g_info["position"] = [centre[0], centre[1], 0]
    objects = [
        {"name": "Main Camera", "position": [0, 0, -10]},
        image("i_back", (360, 640), [720, 1280], "ui/back_menu3"),
        button("b_back", (70, 1195), [100, 76], "<", to_login("f_press_back"), color=BLUE, font_size=40),
        text("t_title", (360, 1195), [440, 90], " Login ", 56, INK),
        image("i_exist_panel", (360, 955), [700, 330], "ui/popup", [1, 1, 1, 0.85]),
        text("t_existid", (360, 1075), [600, 60], "Existing ID", 36, INK),
        text("t_text_existid", (95, 1005), [130, 60], "ID", 30, INK, align="left"),
        field_button("b_existid", (420, 1005), [500, 70], to_login("f_press_b_existid")),
        text("t_text_existpw", (95, 925), [130, 60], "Password", 26, INK, align="left"),
        field_button("b_existpw", (420, 925), [500, 70], to_login("f_press_b_existpw")),
        toggle("to_exist", "label_exist", (190, 840)),
        button("b_login", (565, 840), [230, 76], "Log in", to_login("f_press_login"), color=GREEN),
        # tall enough to hold the Create button and the toggle inside its frame
        image("i_new_panel", (360, 595), [700, 370], "ui/popup", [1, 1, 1, 0.85]),
        text("t_newid", (360, 730), [600, 60], "New ID", 36, INK),
        text("t_text_newid", (95, 665), [130, 60], "ID", 30, INK, align="left"),
        field_button("b_newid", (420, 665), [500, 66], to_login("f_press_b_newid")),
        text("t_text_newpw0", (95, 590), [130, 60], "Password", 26, INK, align="left"),
        field_button("b_newpw0", (420, 590), [500, 66], to_login("f_press_b_newpw0")),
        text("t_text_newpw1", (95, 515), [130, 60], "Again", 26, INK, align="left"),
        field_button("b_newpw1", (420, 515), [500, 66], to_login("f_press_b_newpw1")),
        toggle("to_new", "label_new", (190, 455)),
        button("b_create", (565, 455), [230, 70], "Create", to_login("f_press_create"), color=GREEN),
        text("t_info", (360, 375), [680, 80], "Register an ID to use your coins on other phones too", 26, INK),
    ]
    key = keyboard("")
    key["position"] = [360, 185, 0]
    objects += [
        key,
        g_info,
        {"name": "ctext", "behaviours": [{"class": "c_text", "fields": {"st_scene": "login"}},
                                         {"class": "c_database_id", "fields": {"g_info": "g_info"}}]},
        {"name": "clogin", "behaviours": [{"class": "c_login", "fields": {"c_baseid": "ctext", "c_key": "key0"}}]},
    ]
    return {"objects": objects}


def shop_panel(n):
    """The login panel of player n, inside the shop panel "g_shop" + n: an "ID" button on the
    panel's top row opens the form over the panel."""
    me = "g_player_login%d" % n

    def to_panel(handler):
        return {"target": me, "handler": handler}

    g_info = popup(me, [560, 300], 30)
    g_info["children"][0]["widget"]["size"] = [710, 630]
    key = keyboard(me + "/")
    key["position"] = [0, -150, 0]
    form = {"name": "g_form", "active": False, "position": [0, 0, 0], "children": [
        panel("i_form_back", (0, 0), [710, 630], "ui/popup", [0.95, 0.96, 1, 1]),
        text("t_id_info", (-30, 265), [600, 56], "Login is required", 26, INK),
        button("b_form_close", (300, 265), [64, 56], "X", to_panel("f_press_b_account"), color=BLUE),
        text("t_text_id", (-255, 195), [150, 56], "ID", 30, INK, align="left"),
        field_button("b_id", (85, 195), [470, 64], to_panel("f_press_b_id")),
        text("t_text_pw", (-255, 120), [150, 56], "Password", 26, INK, align="left"),
        field_button("b_pw", (85, 120), [470, 64], to_panel("f_press_b_pw")),
        button("b_login", (-130, 42), [230, 68], "Log in", to_panel("f_press_b_login"), color=GREEN),
        button("b_logout", (130, 42), [230, 68], "Log out", to_panel("f_press_b_logout"), color=BLUE),
        key,
    ]}
    return {"name": me, "position": [0, 0, 0],
            "behaviours": [{"class": "c_game_shop_login", "fields": {
                "c_key": me + "/key0", "t_id": me + "/b_id", "t_pw": me + "/b_pw",
                "t_id_info": me + "/t_id_info", "g_info": me + "/g_info", "g_form": me + "/g_form"}}],
            "children": [button("b_account", (200, 270), [110, 56], "ID", to_panel("f_press_b_account"), color=BLUE),
                         form, g_info]}


def update_shop():
    path = os.path.join(ROOT, "screens", "shop.json")
    with open(path, encoding="utf-8") as f:
        shop = json.load(f)
    for o in shop["objects"]:
        for n in (0, 1):
            if o.get("name") == "g_shop%d" % n:
                o["children"] = [shop_panel(n) if c.get("name") == "g_player_login%d" % n else c
                                 for c in o["children"]]
    write("screens/shop.json", shop)


if __name__ == "__main__":
    write("screens/login.json", login_screen())
    update_shop()
