"""Starts the headless game on a data folder, feeds it a script and kills it with SIGKILL after
a random while: the crash tests' one way of dying at the wrong moment."""
import random
import signal
import subprocess
import time


def run_and_kill(game, folder, script, shortest, longest):
    proc = subprocess.Popen([game, "--headless", "--data-dir", folder], stdin=subprocess.PIPE,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, text=True)
    try:
        proc.stdin.write(script)
        proc.stdin.flush()
    except BrokenPipeError:
        pass
    time.sleep(random.uniform(shortest, longest))
    proc.send_signal(signal.SIGKILL)
    proc.wait()
