#!/usr/bin/env python3
"""Kills at random moments: the game is played through the headless console (Start pressed every
few frames: spins, counts, collects) and killed with SIGKILL at a random moment, then launched
again on the same data folder, over and over. From the console's `state` lines it checks that

  - a game keeps the outcome it was drawn with (its stake, stops and what it pays) across every
    kill: the same serial never shows another outcome;
  - an interrupted game completes after the restart (it is seen again and then ends);
  - whenever the machine waits for a start with no game in progress, credit + bank + win equal
    the ledger: the first-run gift, less every stake taken, plus every win banked (the machine's
    accounting meters, which move in the save of their money); every stake the harness saw
    taken is in it, and the reel wins a game pays are exactly the win it was drawn with;
    a bonus feature's win, stored before it is counted, is paid once even across kills:
    nothing lost, nothing paid twice;
  - the machine's own meter audit (credit + bank against the same ledger, after every game and
    every money move) never trips: every state line says it passes;
  - the recall of the last ten games holds each finished game once, in order, with the outcome
    it was drawn with: a kill neither loses a finished game's record nor doubles it.

A folder is played until its credit no longer covers a stake, then a fresh one is taken.
Lanes run in parallel, each on its own folders and seeds.
Usage: kill_test.py BRIGHTVAULT WORK_DIR [--kills N] [--jobs J] [--seed S]"""
import argparse
import concurrent.futures
import json
import os
import random
import shutil
import subprocess
import sys
import time

GIFT = 1000
KILLS_PER_FOLDER = 40
# Start pressed every few frames, far longer than any run lives before its kill; a feature's
# spin, its first box and its take-it buttons too, so a bonus ends as a player would end it (a press of a
# button not in view is refused, which the checks ignore).
# From the first frame a state line every 5 frames: free games start by themselves, and one that
# started and ended unseen would look lost.
WATCH = "frames 5\nstate\n"
PLAY = WATCH * 20 + (
    "tap Button_Start\ntap Button_Spin\ntap FeatureBox0\ntap Button_TakeIt\ntap Button_KOTakeIt\nframes 5\nstate\n"
    * 4000)


# The last launch on a folder: the ledger's look, and the recall of the last ten games.
LAST = WATCH * 48 + "".join(f"recall {n}\n" for n in range(1, 11))
# The presses every half second, watched throughout, so a game resumed and completed here is
# seen too.
FINISH = WATCH * 12 + (
    "tap Button_Spin\ntap FeatureBox0\ntap Button_TakeIt\ntap Button_KOTakeIt\n" + WATCH * 6) * 60


class Fault(Exception):
    pass


class Folder:
    """One data folder's games as the state lines have shown them."""

    def __init__(self, path):
        self.path = path
        self.drawn = {}  # serial -> (stake, stops, drawn win)
        self.feature_wins = {}  # serial -> what its bonus feature paid (stored before the count)
        self.open_game = None  # serial of the game in progress at the last kill
        self.resumed = 0
        self.checks = 0
        self.audited = 0
        self.low_credit = False

    def staked(self):
        return sum(stake for stake, _, _ in self.drawn.values())

    def see(self, s):
        if "meter_audit" not in s or s["meter_audit"] is not None:
            raise Fault(f"the meter audit stopped play: {s.get('meter_audit', 'no audit field')}")
        self.audited += 1
        record = s.get("game_in_progress") or {}
        serial = record.get("game", 0)
        if serial <= 0:
            return  # before the game scene has read the store
        if record["phase"] != "ZCAINIT":
            drawn = (record["stake"], record["stops"], record["drawn_win"])
            if self.drawn.setdefault(serial, drawn) != drawn:
                raise Fault(f"game {serial} drawn again: {self.drawn[serial]} then {drawn}")
            feature_paid = 0
            for step in record.get("steps", []):
                if step["name"] == "feature_win":
                    feature_paid = step["values"][0]
                    if self.feature_wins.setdefault(serial, feature_paid) != feature_paid:
                        raise Fault(f"game {serial}'s feature paid {self.feature_wins[serial]}, "
                                    f"then {feature_paid}")
            # Past the reels the pending win is the drawn win and what a bonus feature paid.
            reels_paid = record["win"] - feature_paid
            if record["phase"] in ("DOFEATURE1", "DOFEATURE2") and reels_paid != drawn[2]:
                raise Fault(f"game {serial} paid {reels_paid} on the reels, drawn {drawn[2]}")
        if self.open_game is not None and (serial > self.open_game or record["phase"] == "ZCAINIT"):
            self.resumed += 1
            self.open_game = None
        if s["flow"] == "WAITSTART" and record["phase"] == "ZCAINIT":
            missing = set(range(1, serial + 1)) - set(self.drawn)
            if missing:
                raise Fault(f"games {sorted(missing)} were never seen")
            money = s["credit"] + s["bank"] + s["win"]
            ledger = GIFT + record["banked"] - record["staked"]
            if money != ledger:
                raise Fault(f"credit {s['credit']} + bank {s['bank']} + win {s['win']} = {money}, "
                            f"the ledger says {ledger} after {serial} games")
            if record["staked"] != self.staked():
                raise Fault(f"stakes of {self.staked()} taken, the ledger says {record['staked']}")
            self.checks += 1
        if s["flow"] in ("WAITSTART", "ZCA") and record["phase"] == "ZCAINIT":
            self.low_credit = s["credit"] < s["total_bet"]

    def check_recall(self, recalls, serial):
        """The last ten finished games, latest first, each as it was drawn."""
        serials = [r["record"]["game"] for r in recalls]
        expected = list(range(serial, max(serial - 10, 0), -1))
        if serials != expected:
            raise Fault(f"{self.path}: recalled games {serials}, finished {expected}")
        for r in recalls:
            g = r["record"]
            if (g["stake"], g["stops"], g["drawn_win"]) != self.drawn[g["game"]]:
                raise Fault(f"game {g['game']} recalled as {g}, drawn {self.drawn[g['game']]}")

    def after_run(self, states):
        for s in states:
            self.see(s)
        last = next((s["game_in_progress"] for s in reversed(states)
                     if s.get("game_in_progress", {}).get("game", 0) > 0), None)
        if last and last["phase"] != "ZCAINIT":
            self.open_game = last["game"]


def run(game, folder, seed, kill_at, script=PLAY):
    """One launch running `script`, killed once it has printed `kill_at` states (None: it runs
    to its end and the application quits). Its states, the ones printed before the kill
    arrived included."""
    script_path = folder.path + ".script"
    with open(script_path, "w") as f:
        f.write(script)
    proc = subprocess.Popen(
        [game, "--headless", "--data-dir", folder.path, "--seed", str(seed), "--set", "audio=false",
         "--script", script_path],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    lines = []
    for line in proc.stdout:
        lines.append(line)
        if kill_at and line.startswith('{"scene"'):
            kill_at -= 1
            if kill_at == 0:
                proc.kill()  # SIGKILL: no quit hook, no last save
                break
    lines += proc.stdout.read().splitlines(keepends=True)
    proc.wait(timeout=120)
    states, recalls = [], []
    for line in lines:
        if line.endswith("\n") and line.startswith(('{"scene"', '{"recall"')):
            (states if line.startswith('{"scene"') else recalls).append(json.loads(line))
    return states, recalls


def lane(game, work, index, kills, seed):
    rng = random.Random(seed * 7919 + index)
    done = resumed = checks = audited = folders = 0
    while done < kills:
        folders += 1
        folder = Folder(os.path.join(work, f"lane{index}-{folders}"))
        shutil.rmtree(folder.path, ignore_errors=True)
        for _ in range(min(KILLS_PER_FOLDER, kills - done)):
            folder.after_run(run(game, folder, rng.randrange(1 << 30), rng.randrange(1, 400))[0])
            done += 1
            if folder.low_credit:
                break
        # A launch completes what the last kill interrupted (to the gamble offer, which the quit
        # at its end collects; a bonus by its spin, first box and take-it buttons), and one more
        # checks the ledger and the recall.
        for script in (FINISH, LAST):
            states, recalls = run(game, folder, rng.randrange(1 << 30), None, script)
            folder.after_run(states)
        if folder.open_game is not None:
            raise Fault(f"{folder.path}: game {folder.open_game} never completed")
        folder.check_recall(recalls, states[-1]["game_in_progress"]["game"])
        resumed += folder.resumed
        checks += folder.checks
        audited += folder.audited
        shutil.rmtree(folder.path, ignore_errors=True)
    return done, resumed, checks, audited, folders


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("work")
    parser.add_argument("--kills", type=int, default=240)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--seed", type=int, default=1)
    a = parser.parse_args()
    shutil.rmtree(a.work, ignore_errors=True)
    os.makedirs(a.work)
    start = time.monotonic()
    share = [a.kills // a.jobs + (1 if i < a.kills % a.jobs else 0) for i in range(a.jobs)]
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        lanes = [pool.submit(lane, a.game, a.work, i, share[i], a.seed) for i in range(a.jobs)]
        try:
            totals = [f.result() for f in lanes]
        except Fault as fault:
            sys.exit(f"FAULT: {fault}")
    kills, resumed, checks, audited, folders = (sum(t[i] for t in totals) for i in range(5))
    print(f"{kills} kills over {folders} data folders: {resumed} interrupted games resumed and "
          f"completed, {checks} ledger checks equal, the meter audit passing in all {audited} "
          f"states, in {time.monotonic() - start:.1f} s")


if __name__ == "__main__":
    main()
