#!/usr/bin/env python3
"""End to end through the headless console, driven line by line: from a fresh save, the test
placement lines up feature symbols on the first three reels, Start spins them in (a placed reel
travels exactly one turn), and the player picks the first box and takes what each feature offers.
Each of the three features is played once, in the opening order, and paid: the win meter rises
by what the banner says was won, the credit only by the stake, and the collect banks it all.
Usage: features_played.py BRIGHTVAULT WORK_DIR"""
import json
import os
import shutil
import subprocess
import sys

ORDER = ["Pickawin", "JewelTrain", "Knockouts"]
MAX_STEPS = 600  # half-second looks while one feature plays


def fail(message, state=None):
    sys.exit(message + ("\nstate: " + json.dumps(state) if state else ""))


class Game:
    def __init__(self, exe, work):
        self.proc = subprocess.Popen(
            [exe, "--headless", "--data-dir", os.path.join(work, "data"), "--seed", "5",
             "--set", "frig=true"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def do(self, command):
        """Runs a command and returns the state after it (a hidden button's tap is no error)."""
        self.proc.stdin.write(command + "\nstate\n")
        self.proc.stdin.flush()
        while True:
            line = self.proc.stdout.readline()
            if not line:
                fail(f"the game ended during {command!r}")
            reply = json.loads(line)
            if "error" in reply and "does not take presses" not in reply["error"]:
                fail(f"{command!r} failed: {reply['error']}")
            if "flow" in reply:
                return reply

    def close(self):
        self.proc.stdin.write("quit\n")
        self.proc.stdin.close()
        self.proc.wait(timeout=60)


def settle(game, state):
    """Waits for the game to rest: a new game or the collect offer, no feature playing."""
    for _ in range(60):
        if state["flow"] in ("WAITSTART", "GAMBLEORNOT") and not state["pause_flow"]:
            return state
        state = game.do("seconds 0.5")
    fail("the game did not come to rest", state)


def line_up_feature_symbols(game, state):
    """Every reel is nudged at least once: only placed reels make the next spin one exact turn."""
    for reel in range(3):
        for nudge in range(41):
            if nudge > 0 and "FEAT" in state["window"][reel][1:]:
                break
            game.do(f"frig {reel} 2")
            state = game.do("seconds 0.6")
        else:
            fail(f"no feature symbol came into view on reel {reel + 1}", state)
    return state


def answer(game, state):
    """What a player does at this moment of a feature, or a look half a second later."""
    f = state["feature"]
    if f["boxes_showing"] and not f["box_picked"] and state["banner"]["text"] == "Pick a box":
        return game.do("tap FeatureBox0")
    if f.get("deciding") and f["feature"] == "Knockouts":
        return game.do("tap Button_KOTakeIt")
    if f.get("deciding") or (f["feature"] == "JewelTrain" and f.get("phase") == "running"):
        return game.do("tap Button_TakeIt")
    return game.do("seconds 0.5")


def play_feature(game, state, expected):
    for _ in range(10):  # the last feature's object goes a second after it has paid
        if state["feature"]["feature"] is None:
            break
        state = game.do("seconds 0.5")
    before = state
    state = game.do("tap Button_Start")
    if state["credit"] != before["credit"] - before["total_bet"]:
        fail("the stake was not taken", state)
    seen, won, win_before = None, None, None
    for _ in range(MAX_STEPS):
        f = state["feature"]
        if f["feature"] and seen is None:
            seen, win_before = f["feature"], state["win"]
        if state["banner"]["text"].startswith("Won ") and seen:
            won = int(state["banner"]["text"][4:])
        if seen and not f["playing"]:
            break
        state = answer(game, state)
    else:
        fail(f"the {expected} feature never ended", state)
    if seen != expected:
        fail(f"the feature was {seen}, not {expected}", state)
    state = settle(game, state)
    if won is None or won <= 0:
        fail(f"{seen} showed no win", state)
    if state["win"] != win_before + won:
        fail(f"{seen} showed {won} but the win meter went from {win_before} to {state['win']}",
             state)
    if state["credit"] != before["credit"] - before["total_bet"] or state["bank"] != before["bank"]:
        fail(f"{seen} changed the credit or the bank", state)
    if state["flow"] != "GAMBLEORNOT":
        fail("a paid feature leads to the gamble offer", state)
    collected = settle(game, game.do("tap Button_Start"))
    if collected["bank"] != state["bank"] + state["win"] or collected["credit"] != state["credit"]:
        fail("the collect did not bank the feature's win", collected)
    return collected, seen, won


def main():
    exe, work = sys.argv[1:3]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    game = Game(exe, work)
    state = settle(game, game.do("seconds 5"))
    if state["credit"] != 1000:
        fail("a new player starts with the gift of 1000", state)
    report = []
    for expected in ORDER:
        state = line_up_feature_symbols(game, settle(game, state))
        state, seen, won = play_feature(game, state, expected)
        report.append(f"{seen} paid {won}")
    game.close()
    print("; ".join(report))


if __name__ == "__main__":
    main()
