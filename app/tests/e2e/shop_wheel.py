#!/usr/bin/env python3
"""Through the shop with a console script: from the game to the shop, the free-credit wheel
spun (seed 9 stops it on 200 credits), the credit shown in the shop and taken off the day's
allowance, and back in the game the same credit on the meter, in the store and after a restart.
Usage: shop_wheel.py BRIGHTVAULT WORK_DIR"""
import json
import os
import shutil
import subprocess
import sys

SCRIPT = """seconds 7
state
tap Button_GetCredit
seconds 2
state
tap FreeCreditButton
frames 2
tap SpinButton
seconds 19
state
tap BackButton
seconds 3
state
"""


def fail(message, state=None):
    sys.exit(message + ("\nstate: " + json.dumps(state) if state else ""))


def run(exe, data, script):
    done = subprocess.run([exe, "--headless", "--data-dir", data, "--seed", "9"], input=script,
                          capture_output=True, text=True, timeout=120)
    lines = [json.loads(l) for l in done.stdout.splitlines()]
    if done.returncode != 0 or any("error" in l for l in lines):
        fail(f"exit {done.returncode}: {lines}\n{done.stderr[-2000:]}")
    return lines


def main():
    exe, work = sys.argv[1:3]
    shutil.rmtree(work, ignore_errors=True)
    data = os.path.join(work, "data")
    game, shop, spun, back = run(exe, data, SCRIPT)
    if game["credit"] != 1000 or game["scene"] != "GameScene":
        fail("a new player starts in the game with 1000", game)
    if shop["scene"] != "ShopScene" or not shop["shop"]["free_credit_button"]:
        fail("the shop offers the wheel", shop)
    if spun["shop"]["wheel"]["state"] != 5 or spun["credit"] != 1200:
        fail("the wheel stopped on 200 credits and paid them", spun)
    if spun["shop"]["credit_label"] != "1200" or spun["free_credit"]["allowance"] != 200:
        fail("the shop shows 1200 and 200 of the allowance are left", spun)
    if back["scene"] != "GameScene" or back["credit"] != 1200:
        fail("the game shows the credit won", back)
    again = run(exe, data, "seconds 7\nstate\n")[0]
    if again["credit"] != 1200:
        fail("the restart has the credit won", again)
    print("the wheel paid 200; the game shows 1200")


if __name__ == "__main__":
    main()
