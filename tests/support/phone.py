"""One headless game ("a phone") driven command by command, for tests that need several at once
or that kill one mid-run."""
import json
import os
import subprocess

# The on-screen keyboard: keys k_0 ... k_9 show q w e r t y u i o p, or the digits 1 ... 9, 0
# after k_123.
LETTER_KEYS = {c: i for i, c in enumerate("qwertyuiop")}
DIGIT_KEYS = {str((i + 1) % 10): i for i in range(10)}


def key_presses(text, prefix="key0/"):
    """The key presses that type `text` (letters q-p and digits) on a keyboard showing letters."""
    presses, digits = [], False
    for ch in text:
        want_digits = ch.isdigit()
        if want_digits != digits:
            presses.append(prefix + "k_123")
            digits = want_digits
        presses.append(prefix + f"k_{(DIGIT_KEYS if want_digits else LETTER_KEYS)[ch]}")
    if digits:
        presses.append(prefix + "k_123")
    return presses


class Phone:
    def __init__(self, binary, data_dir, env=None, settings=None):
        os.makedirs(data_dir, exist_ok=True)
        args = [binary, "--headless", "--data-dir", data_dir]
        if settings:
            args += ["--settings", settings]
        self.process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, env=env)

    def send(self, command):
        """Sends one command without waiting for its answer."""
        self.process.stdin.write(json.dumps(command) + "\n")
        self.process.stdin.flush()

    def answer(self):
        return json.loads(self.process.stdout.readline())

    def cmd(self, command, **fields):
        self.send(dict(command, **fields) if isinstance(command, dict) else dict(cmd=command, **fields))
        return self.answer()

    def press(self, name):
        return self.cmd("press", object=name)

    def frames(self, n=1):
        return self.cmd("frames", n=n)

    def text(self, name):
        return self.cmd("object", name=name).get("text")

    def type_keys(self, text, prefix="key0/"):
        for key in key_presses(text, prefix):
            self.press(key)

    def start_creation(self, account, password):
        """On the login screen: fills the new account's form and presses create."""
        for button, value in (("b_newid", account), ("b_newpw0", password), ("b_newpw1", password)):
            self.press(button)
            self.frames(2)
            self.type_keys(value)
        self.press("b_create")

    def close(self):
        if self.process.poll() is None:
            try:
                self.process.stdin.write(json.dumps({"cmd": "quit"}) + "\n")
                self.process.stdin.close()
            except BrokenPipeError:
                pass
            self.process.wait(timeout=30)
        self.process.stdout.close()

    def kill(self):
        self.process.kill()
        self.process.wait()
        for stream in (self.process.stdin, self.process.stdout):
            try:
                stream.close()
            except BrokenPipeError:
                pass
