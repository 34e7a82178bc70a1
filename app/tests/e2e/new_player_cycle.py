#!/usr/bin/env python3
"""End to end through the headless console: a new player starts, presses Start, the credit drops
by the stake, the reels spin and stop; games go on until one wins, the win is collected into
the bank, and Payout counts the bank into the credit with credit + bank kept at every step.
Usage: new_player_cycle.py BRIGHTVAULT WORK_DIR"""
import json
import os
import shutil
import subprocess
import sys

GAMES = 12           # Start presses; with twenty lines some of them win
POLLS_PER_GAME = 60  # half-second looks at the state after each press
PAYOUT_POLLS = 40


def script():
    lines = ["seconds 5", "state"]
    for _ in range(GAMES):
        lines += ["tap Button_Start", "state"]
        lines += ["seconds 0.5", "state"] * POLLS_PER_GAME
    lines += ["tap Button_Payout", "state"]
    lines += ["seconds 0.5", "state"] * PAYOUT_POLLS
    return "\n".join(lines) + "\n"


def fail(message, state=None):
    sys.exit(message + ("\nstate: " + json.dumps(state) if state else ""))


def check_game_started(before, after):
    if after["credit"] != before["credit"] - before["total_bet"]:
        fail(f"the stake of {before['total_bet']} was not taken from {before['credit']}", after)
    if after["flow"] not in ("SPINNING", "REELWIN"):
        fail("the reels did not start", after)


def check_settled(polls):
    """The reels stop, the wins are shown, and the game waits: for a new game or the collect."""
    last = polls[-1]
    if last["flow"] not in ("WAITSTART", "GAMBLEORNOT"):
        fail("the game did not come to rest", last)
    if any(p["flow"] == "SPINNING" for p in polls[-5:]):
        fail("the reels never stopped", last)
    if last["flow"] == "GAMBLEORNOT":
        if last["win"] <= 0 or not any(last["lines_won"]):
            fail("the gamble offer came without a win", last)
        if last["lamps"]["Start"] != "FLASH":
            fail("Start does not flash to collect", last)
    return last


def check_collected(before, after):
    if after["bank"] != before["bank"] + before["win"]:
        fail(f"the win of {before['win']} was not banked onto {before['bank']}", after)
    if after["credit"] != before["credit"]:
        fail("collecting changed the credit", after)


def check_payout(before, polls):
    total = before["credit"] + before["bank"]
    for p in polls:
        if p.get("credit", 0) + p.get("bank", 0) != total and p["scene"] == "GameScene":
            fail(f"credit + bank left {total} during the payout", p)
    done = [p for p in polls if p["scene"] == "GameScene" and p["bank"] == 0]
    if not done or done[-1]["credit"] != total:
        fail("the bank was not counted into the credit", polls[-1])


def main():
    exe, work = sys.argv[1:3]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    script_file = os.path.join(work, "cycle.txt")
    with open(script_file, "w") as f:
        f.write(script())
    run = subprocess.run([exe, "--headless", "--script", script_file, "--data-dir",
                          os.path.join(work, "data"), "--seed", "3"],
                         capture_output=True, text=True, timeout=300)
    states = [json.loads(line) for line in run.stdout.splitlines()]
    errors = [s for s in states if "error" in s]
    if errors:
        fail(f"script lines failed: {errors}\nstderr:\n{run.stderr[-2000:]}")
    if run.returncode != 0:
        fail(f"the game exited {run.returncode}\nstderr:\n{run.stderr[-2000:]}")
    first = states.pop(0)
    if first["scene"] != "GameScene" or first["flow"] != "WAITSTART":
        fail("the game did not come up waiting for Start", first)
    if first["credit"] != 1000 or first["bank"] != 0:
        fail("a new player starts with the gift of 1000 and an empty bank", first)
    current, collected = first, 0
    for _ in range(GAMES):
        after_tap = states.pop(0)
        polls = [states.pop(0) for _ in range(POLLS_PER_GAME)]
        if current["flow"] == "WAITSTART":
            check_game_started(current, after_tap)
        else:
            check_collected(current, after_tap)
            collected += 1
        current = check_settled(polls)
    if collected == 0:
        fail("no game won in the run, so nothing was collected")
    if current["flow"] != "WAITSTART" or current["bank"] <= 0:
        fail("the payout needs a waiting game and a bank", current)
    states.pop(0)  # the frame of the press
    check_payout(current, states)
    print(f"{GAMES} presses, {collected} wins collected, payout of {current['bank']} counted")


if __name__ == "__main__":
    main()
