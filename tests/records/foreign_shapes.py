#!/usr/bin/env python3
"""Records that the hosted database's JavaScript client left in other shapes, on the test server:
an account without "pw" refuses a creation, coins held at 2,147,483,647 and read from a number,
a win record that is a number reads "0/0" and the slot logs out again, and a ranking list with
a number and a text that is no entry keeps both when a phone enters its result."""
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "support"))
import run_script  # noqa: E402
from phone import Phone  # noqa: E402

SETTINGS = os.path.join(REPO, "tests", "fixtures", "accounts", "settings.json")
NODE_ENV = dict(os.environ, NODE_PATH=os.path.join(REPO, "tests", "online", "server", "node_modules"))


def js_client(mode, url):
    done = subprocess.run(["node", os.path.join(HERE, "js_client.js"), mode, url.replace("http://", "ws://")],
                          env=NODE_ENV, capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        sys.exit(f"the JavaScript client failed: {done.stderr[-2000:]}")
    return json.loads(done.stdout) if mode == "read" else None


def shop_login(phone, n, account, password):
    panel = f"g_player_login{n}"
    if not phone.cmd("object", name=f"{panel}/b_id").get("active"):
        phone.press(f"{panel}/b_account")
    for button, text in (("b_id", account), ("b_pw", password)):
        phone.press(f"{panel}/{button}")
        phone.frames(2)
        phone.type_keys(text, f"{panel}/key0/")
    phone.press(f"{panel}/b_login")
    phone.frames(12)


def main():
    binary = sys.argv[1]
    failures = []

    def expect(what, got, wanted):
        if got != wanted:
            failures.append(f"{what}: expected {wanted!r}, got {got!r}")

    with run_script.FirebaseServer(REPO) as url, tempfile.TemporaryDirectory() as data:
        if not url:
            print("firebase-server is not installed (npm ci in tests/online/server): skipped")
            return run_script.SKIPPED
        js_client("write", url)
        phone = Phone(binary, data, env=dict(os.environ, PARVELLO_DB_URL=url), settings=SETTINGS)
        phone.cmd("pref_set", key="lang", text="eng")
        phone.cmd("date", value="20261225")

        phone.cmd("open", screen="login")
        phone.frames(2)
        phone.start_creation("qwe", "qw12")
        phone.frames(12)
        expect("creating over a record without \"pw\"", phone.text("g_info/t_info"), "Exist ID")

        for key, value in (("nametogo", "jewel"), ("coin0", "5"), ("coin1", "30"), ("win0", ""), ("win1", "")):
            phone.cmd("pref_set", key=key, text=value)
        phone.cmd("pref_set", key="gametype", int=2)
        phone.cmd("open", screen="shop")
        phone.frames(2)
        shop_login(phone, 1, "wer", "qw12")
        expect("slot 1's coins", phone.cmd("pref_get", key="coin1")["value"], "2147483647")
        expect("slot 1's win record", phone.cmd("pref_get", key="win1")["value"], "0/0")
        phone.press("g_player_login1/g_info/b_info_ok")
        phone.press("g_player_login1/b_logout")
        expect("slot 1 logged out", phone.text("g_player_login1/t_id_info"), "Log Out Successful")
        shop_login(phone, 0, "ert", "qw12")
        expect("slot 0's coins", phone.cmd("pref_get", key="coin0")["value"], "75")

        phone.cmd("set_device_id", value="phone-one")
        for key, value in (("nametogo", "duck"),):
            phone.cmd("pref_set", key=key, text=value)
        phone.cmd("pref_set", key="tryrank", int=1)
        phone.cmd("pref_set", key="playtime", int=400)
        phone.cmd("open", screen="ranking")
        phone.frames(9)
        phone.cmd("input", object="g_inputnick/in_nick", text="Web")
        phone.press("g_inputnick/b_enter")
        phone.frames(2)
        phone.close()

        after = js_client("read", url)
        users = after["quorvel_user"]
        expect("the record without \"pw\"", users.get("qwe"), {"coin": 999})
        expect("the huge balance as saved", users["wer"].get("coin"), "2147483647")
        expect("the win record another client wrote", users["wer"].get("win"), 3)
        expect("the balance read from a number", users["ert"].get("coin"), "75")
        ranking = after["quorvel_rank/duck"]["z_rank"]["rank"]
        expect("the ranking list", ranking,
               ["400;400;Web;20261225;20261201;phone-one", 5, "garbage", "300;300;kim;20261203;20261201;dev-a"])
    for f in failures:
        print(f)
    print(f"{len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
