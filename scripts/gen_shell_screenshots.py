#!/usr/bin/env python3
"""Takes the screenshots of the shop, the result screen and the back dialog in modes 0 to 4 and
both languages, through the headless driver.

    scripts/gen_shell_screenshots.py build/parvello docs/screens [shop|result|back]
"""
import json, subprocess, sys, tempfile, os
exe, out = sys.argv[1], sys.argv[2]
os.makedirs(out, exist_ok=True)
def session(seed=1):
    d = tempfile.mkdtemp()
    p = subprocess.Popen([exe, "--headless", "--data-dir", d, "--seed", str(seed)], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    def c(**k):
        p.stdin.write(json.dumps(k) + "\n"); p.stdin.flush()
        r = json.loads(p.stdout.readline())
        if not r.get("ok"): print("FAIL", k, r)
        return r
    return p, c
def shop(game, mode, lang, name, buys=(), buys1=(), ready0=False, ready1=False, heart=False, login=False):
    p, c = session()
    c(cmd="pref_set", key="lang", text=lang); c(cmd="pref_set", key="nametogo", text=game)
    c(cmd="pref_set", key="gametype", int=mode); c(cmd="file_set", name="zk7_da", content="3,2650")
    c(cmd="open", screen="shop"); c(cmd="frames", n=2)
    for pl, bl in ((0, buys), (1, buys1)):
        for b in bl:
            c(cmd="press", object="g_shop%d/g_sell/i_sell_s_%d" % (pl, b)); c(cmd="press", object="g_shop%d/b_buy" % pl)
    if buys: c(cmd="press", object="g_shop0/g_sell/i_sell_s_%d" % buys[-1])
    if buys1: c(cmd="press", object="g_shop1/g_sell/i_sell_s_%d" % buys1[-1])
    if ready1: c(cmd="press", object="g_shop1/b_ready")
    if ready0: c(cmd="press", object="g_shop0/b_ready")
    if heart: c(cmd="press", object="g_shop%d/i_heart" % (heart - 1))
    if login:
        me = "g_shop0/g_player_login0/"
        c(cmd="press", object=me + "b_account"); c(cmd="press", object=me + "g_form/b_id")
        for k in ("k_8", "k_19"): c(cmd="press", object=me + "g_form/key0/" + k)
    c(cmd="frames", n=10)
    c(cmd="screenshot", path=f"{out}/{name}.png"); c(cmd="quit"); p.wait()
def result(game, mode, lang, win, name, extra={}):
    p, c = session()
    c(cmd="pref_set", key="lang", text=lang); c(cmd="pref_set", key="nametogo", text=game)
    c(cmd="pref_set", key="gametype", int=mode); c(cmd="pref_set", key="winner", int=win)
    for k, v in extra.items():
        if isinstance(v, float): c(cmd="pref_set", key=k, float=v)
        elif isinstance(v, int): c(cmd="pref_set", key=k, int=v)
        else: c(cmd="pref_set", key=k, text=v)
    c(cmd="file_set", name="zk7_da", content="3,100")
    c(cmd="open", screen="result"); c(cmd="frames", n=int(extra.get("_frames", 20)))
    c(cmd="screenshot", path=f"{out}/{name}.png"); c(cmd="quit"); p.wait()
def back(game, mode, lang, name):
    p, c = session()
    c(cmd="pref_set", key="lang", text=lang); c(cmd="pref_set", key="nametogo", text=game)
    c(cmd="pref_set", key="gametype", int=mode); c(cmd="file_set", name="zk7_da", content="3,100")
    c(cmd="open", screen=game + "_game"); c(cmd="frames", n=30)
    c(cmd="key", key="escape"); c(cmd="frames", n=3)
    c(cmd="screenshot", path=f"{out}/{name}.png"); c(cmd="quit"); p.wait()

which = sys.argv[3] if len(sys.argv) > 3 else "all"
if which in ("all", "shop"):
    shop("sachunsung", 0, "Korean", "shop_single_korean", buys=(4,))
    shop("jewel", 1, "eng", "shop_coop_english", buys=(1, 2), buys1=(5,), ready1=True)
    shop("zezaduduvo", 2, "eng", "shop_versus", buys=(0, 1, 3, 3, 4, 0), buys1=(7,), ready0=True)
    shop("zezaduduvo", 0, "Korean", "shop_tank_single_korean", buys=(0, 0, 0, 0, 0, 0, 0, 0, 0, 0))
    shop("duck", 0, "eng", "shop_duck_single", buys=(2, 3))
    shop("sachunsung", 2, "Korean", "shop_heart_dialog", buys=(0,), heart=1)
    shop("jewel", 0, "eng", "shop_login_panel", login=True)
if which in ("all", "result"):
    result("dediduvuzev", 0, "eng", 0, "result_mission_won", {"dediduvuzev_single_reward_coin": 2.0, "dediduvuzev_single_turn": 30, "dediduvuzev_single_turn_last": 10, "result_time": 12345, "result_score0": "", "_frames": 40})
    result("sachunsung", 0, "Korean", 1, "result_mission_lost_korean", {"result_score0": "860", "result_time": 9050, "_frames": 40})
    result("jewel", 1, "Korean", 0, "result_coop_won_korean", {"jewel_single_reward_coin": 1.0, "jewel_single_turn_last": 4800, "result_score0": "700", "result_score1": "500", "result_time": 6512, "_frames": 40})
    result("sachunsung", 2, "eng", 1, "result_versus", {"result_score0": "1200", "result_score1": "1450", "result_time": 7020, "_frames": 40})
    result("zezaduduvo", 4, "Korean", 2, "result_free_for_all_korean", {"result_score0": "", "result_score1": "", "result_time": 15000, "_frames": 40})
    result("ninja", 0, "eng", 0, "result_ninja_single", {"ninja_single_turn_last": 5200, "ninja_single_reward_coin": 0.5, "result_score0": "5200", "result_time": 18000, "_frames": 40})
if which in ("all", "back"):
    back("sachunsung", 2, "eng", "back_versus")
    back("jewel", 0, "Korean", "back_single_korean")
    back("ninja", 2, "Korean", "back_ninja_versus_korean")
