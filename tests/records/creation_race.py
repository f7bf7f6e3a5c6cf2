#!/usr/bin/env python3
"""Two phones create the same ID at the same moment on one hosted database (the test server):
they step frame by frame in turn, so both find the ID free. Exactly one is told "Create ID" and
logged in; the other is told "Exist ID", logs nothing in, and the record is the winner's."""
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "support"))
import run_script  # noqa: E402
from phone import Phone  # noqa: E402

SETTINGS = os.path.join(REPO, "tests", "fixtures", "accounts", "settings.json")


def main():
    binary = sys.argv[1]
    with run_script.FirebaseServer(REPO) as url, tempfile.TemporaryDirectory() as root:
        if not url:
            print("firebase-server is not installed (npm ci in tests/online/server): skipped")
            return run_script.SKIPPED
        env = dict(os.environ, PARVELLO_DB_URL=url)
        phones = {name: Phone(binary, os.path.join(root, name), env=env, settings=SETTINGS)
                  for name in ("phone-one", "phone-two")}
        operator = phones["phone-one"]
        for sentinel in ("ztest0", "ztest1"):
            operator.cmd("db_put", path=f"quorvel_user/{sentinel}/pw", value="sentinel")
        for name, phone in phones.items():
            phone.cmd("set_device_id", value=name)
            phone.cmd("pref_set", key="lang", text="eng")
            phone.cmd("open", screen="login")
            phone.frames(2)
            phone.start_creation("qwe", "qw12")
        # In turn, one frame each: every request of one is answered before the other's next.
        for _ in range(30):
            for phone in phones.values():
                phone.frames(1)
        told = {name: phone.text("g_info/t_info") for name, phone in phones.items()}
        logged_in = {name: phone.cmd("pref_get", key="win0")["value"] for name, phone in phones.items()}
        record = operator.cmd("db_get", path="quorvel_user/qwe")["value"]
        for phone in phones.values():
            phone.close()
    print(f"told {told}, win0 {logged_in}, record of {record.get('pid') if record else None}")
    winners = [name for name, text in told.items() if text == "Create ID : qwe"]
    losers = [name for name, text in told.items() if text == "Exist ID"]
    if len(winners) != 1 or len(losers) != 1:
        print("exactly one phone must create the ID and the other be told it exists")
        return 1
    if record.get("pid") != winners[0] or logged_in[winners[0]] != "0/0" or logged_in[losers[0]] not in ("", None):
        print("the record must be the winner's, and only the winner logged in")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
