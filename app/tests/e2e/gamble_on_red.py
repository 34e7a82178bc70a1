#!/usr/bin/env python3
"""End to end through the headless console: a new player plays until a game wins, gambles the
win on red and, when red comes up, collects the doubled stake into the bank; a lost gamble
leaves the bank as it was and play goes on to the next win. The bank, the credit and the amount
at stake are checked at every step, and the run ends once a gamble has been won and collected.
Usage: gamble_on_red.py BRIGHTVAULT WORK_DIR"""
import json
import os
import shutil
import subprocess
import sys

MAX_GAMES = 60
POLL = "seconds 0.25"
SETTLE = "seconds 0.1"  # the panel shows the gamble row once the picks are lit
MAX_POLLS = 200  # 50 s of game time for anything to happen


class Game:
    """The game under a console driven line by line: each look is a `state` line."""

    def __init__(self, exe, work):
        self.proc = subprocess.Popen(
            [exe, "--headless", "--data-dir", os.path.join(work, "data"), "--seed", "3"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=open(os.path.join(work, "log.txt"), "w"),
            text=True, bufsize=1)

    def look(self, *commands):
        for command in commands + ("state",):
            self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        while True:
            line = self.proc.stdout.readline()
            if not line:
                fail("the game ended early")
            state = json.loads(line)
            if "error" in state:
                fail(f"a script line failed: {state}")
            return state

    def poll_until(self, done, what):
        for _ in range(MAX_POLLS):
            state = self.look(POLL)
            check_money_kept(state)
            if done(state):
                return state
        fail(f"{what} did not happen", state)

    def quit(self):
        self.proc.stdin.write("quit\n")
        self.proc.stdin.close()
        if self.proc.wait(timeout=30) != 0:
            fail(f"the game exited {self.proc.returncode}")


def fail(message, state=None):
    sys.exit(message + ("\nstate: " + json.dumps(state) if state else ""))


expected = {}  # the credit, and what bank + stake may be, while a gamble runs


def check_money_kept(state):
    """During a gamble the credit stays, and bank + stake is the bank plus what is at stake:
    the win, what the pick made of it, or nothing after a loss."""
    if not expected:
        return
    g = state["gamble"]
    if state["credit"] != expected["credit"]:
        fail("the gamble changed the credit", state)
    if g["showing"] and state["bank"] + g["stake"] not in expected["totals"]:
        fail(f"bank + stake is not one of {expected['totals']}", state)


def play_to_win(game, state):
    """Games from Start until one ends on the gamble offer."""
    for _ in range(MAX_GAMES):
        before = state
        state = game.look("tap Button_Start")
        if state["credit"] != before["credit"] - before["total_bet"]:
            fail(f"the stake of {before['total_bet']} was not taken", state)
        state = game.poll_until(lambda s: s["flow"] in ("WAITSTART", "GAMBLEORNOT"), "the game's end")
        if state["flow"] == "GAMBLEORNOT":
            if state["win"] <= 0 or state["lamps"]["AutoStart"] != "FLASH":
                fail("the gamble offer came without a win or without its lamp", state)
            return state
    fail(f"no win in {MAX_GAMES} games", state)


def gamble_on_red(game, offer):
    """Takes the gamble, picks red, and collects a win. Returns the state back at Start and
    whether the pick won."""
    bank, win, history = offer["bank"], offer["win"], offer["gamble"]["history"]
    state = game.look("tap Button_AutoStart")
    g = state["gamble"]
    if state["flow"] != "GAMBLING" or not g["showing"] or g["stake"] != win or g["entry"] != win:
        fail(f"the gamble did not open with the win of {win} at stake", state)
    if state["bank"] != bank:
        fail("taking the gamble changed the bank", state)
    expected.update(credit=offer["credit"], totals={bank, bank + win, bank + 2 * win})
    state = game.poll_until(lambda s: s["lamps"]["GamRed"] == "FLASH", "the offer of red")
    if state["lamps"]["GamCollect"] != "LIT":
        fail("Collect is not lit", state)
    state = game.look(SETTLE, "tap Button_GamRed")
    if state["gamble"]["pick"] != "RED":
        fail("red was not taken", state)
    state = game.poll_until(lambda s: len(s["gamble"]["history"]) != len(history)
                            or len(history) == 10 and s["gamble"]["history"] != history,
                            "the card of the pick")
    card = state["gamble"]["history"][-1]
    won = card % 2 == 0
    if not won and state["gamble"]["card"] != card:  # after a win the light runs on at once
        fail("the light left the drawn card", state)
    if state["gamble"]["stake"] != (2 * win if won else 0) or state["bank"] != bank:
        fail(f"card {card} on red should leave {2 * win if won else 0} at stake", state)
    if won:
        expected.update(totals={bank + 2 * win})
        state = game.poll_until(lambda s: s["lamps"]["GamRed"] == "FLASH", "the next turn")
        state = game.look(SETTLE, "tap Button_GamCollect")
        state = game.poll_until(lambda s: s["gamble"]["stake"] == 0, "the collect count")
    state = game.poll_until(lambda s: s["flow"] == "WAITSTART", "the end of the gamble")
    expected.clear()
    if state["bank"] != bank + (2 * win if won else 0):
        fail(f"the bank should hold {bank + (2 * win if won else 0)}", state)
    if state["gamble"]["showing"]:
        fail("the board stayed up", state)
    return state, won


def main():
    exe, work = sys.argv[1:3]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    game = Game(exe, work)
    state = game.look("seconds 5")
    if state["flow"] != "WAITSTART" or state["credit"] != 1000 or state["bank"] != 0:
        fail("a new player starts waiting for Start with 1000 and an empty bank", state)
    lost = 0
    for _ in range(MAX_GAMES):
        offer = play_to_win(game, state)
        state, won = gamble_on_red(game, offer)
        if won:
            game.quit()
            print(f"gambled {offer['win']} on red, lost {lost} times before, "
                  f"collected {2 * offer['win']}; bank {state['bank']}")
            return
        lost += 1
    fail("no gamble on red came up red", state)


if __name__ == "__main__":
    main()
