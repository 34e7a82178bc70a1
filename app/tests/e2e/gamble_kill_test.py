#!/usr/bin/env python3
"""Kills during the gamble: a data folder is played up to a gamble offer and killed there (SIGKILL)
so the game stays in progress; each trial copies it and launches the game on the copy again,
taking the gamble and picking at random, and kills it at one step of the gamble after another
(the offer, the board opening, the board waiting for a pick, the light running to the card, the
result, the collect count). A launch that finds the gamble under way banks what it stood at, so
a trial's later launches find the game ended; the last one reads the recall of it. From the
console's `state` lines and that recall it checks that

  - a pick's card, once stored, never changes: the record's picks only grow across kills;
  - the credit never moves during the gamble, and the meter audit never trips;
  - the bank gains exactly what the stored picks make of the win (doubled or more on a win,
    nothing after a loss, the stake at a collect): paid once, nothing lost;
  - afterwards credit + bank + win equal the machine's ledger;
  - across the trials a kill fell at every step.

Usage: gamble_kill_test.py BRIGHTVAULT WORK_DIR [--trials N] [--jobs J] [--seed S]"""
import argparse
import concurrent.futures
import json
import os
import random
import shutil
import subprocess
import sys

GIFT = 1000
KILLS_PER_TRIAL = (2, 5)
STEPS = ("offer", "opening", "waiting", "running", "result", "collecting")
PICKS = ("GamRed", "GamBlack", "GamJQKA", "GamKA", "GamA")
# option -> (pays, lowest winning card, every second card), as the board's picks pay.
PAYS = {1: (2, 0, True), 2: (2, 1, True), 4: (3, 8, False), 5: (6, 10, False), 6: (12, 11, False)}
COLLECT = 3
MONEY_LIMIT = 2_000_000_000


class Fault(Exception):
    pass


def step_of(s):
    """Where the gamble stands in a state line (None: no gamble)."""
    g, lamps = s["gamble"], s["lamps"]
    if s["flow"] == "GAMBLEORNOT":
        return "offer"
    if s["flow"] != "GAMBLING" or not g["showing"]:
        return None
    if g["pick"] in ("COLLECT", "ENDED"):
        return "collecting"
    if g["pick"] != "NOTPRESSED":
        # The card and what it leaves at stake are stored at the press; the board shows the
        # new stake once the light has reached the card.
        settled = (s.get("game_in_progress") or {}).get("gamble_stake")
        return "result" if g["stake"] == settled else "running"
    return "waiting" if lamps["GamRed"] == "FLASH" else "opening"


def picks_of(s):
    steps = (s.get("game_in_progress") or {}).get("steps", [])
    return next((st["values"] for st in steps if st["name"] == "gamble_picks"), [])


class Launch:
    """One launch on a folder, driven line by line through the console's standard input."""

    def __init__(self, game, folder, seed):
        self.proc = subprocess.Popen(
            [game, "--headless", "--data-dir", folder, "--seed", str(seed), "--set", "audio=false"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def look(self, *commands):
        self.proc.stdin.write("".join(c + "\n" for c in commands + ("frames 5", "state")))
        self.proc.stdin.flush()
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise Fault("the game ended early")
            if line.startswith('{"scene"'):
                return json.loads(line)

    def recall(self):
        self.proc.stdin.write("recall 1\n")
        self.proc.stdin.flush()
        while True:
            line = self.proc.stdout.readline()
            if not line:
                raise Fault("the game ended before its recall")
            if line.startswith('{"recall"'):
                return json.loads(line)

    def kill(self):
        self.proc.kill()  # SIGKILL: no quit hook, no last save
        self.proc.wait(timeout=60)

    def quit(self):
        self.proc.stdin.write("quit\n")
        self.proc.stdin.close()
        self.proc.wait(timeout=60)


class Trial:
    def __init__(self, folder, offer):
        self.folder = folder
        self.offer = offer
        self.serial = offer["game_in_progress"]["game"]
        self.picks = []
        self.killed_at = []

    def see(self, s):
        if s.get("meter_audit") is not None:
            raise Fault(f"{self.folder}: the meter audit stopped play: {s['meter_audit']}")
        record = s.get("game_in_progress") or {}
        if record.get("game") != self.serial or record.get("phase") == "ZCAINIT":
            return  # another game, or this one ended (its record is in the recall)
        if s["credit"] != self.offer["credit"]:
            raise Fault(f"{self.folder}: the credit moved to {s['credit']} during the gamble")
        picks = picks_of(s)
        if picks[:len(self.picks)] != self.picks:
            raise Fault(f"{self.folder}: the stored picks {self.picks} became {picks}")
        self.picks = picks

    def press(self, s, rng, collect):
        """What a player might press now: the gamble or a pick at random, or Collect to end."""
        lamps = s["lamps"]
        if s["flow"] == "GAMBLEORNOT" and lamps["Start"] == "FLASH":
            if collect:
                return ["tap Button_Start"]
            return ["tap Button_AutoStart"] if rng.random() < 0.3 else []
        if step_of(s) == "waiting" and (collect or rng.random() < 0.3):
            if collect or rng.random() < 0.2:
                return ["tap Button_GamCollect"]
            return ["tap Button_" + rng.choice(PICKS)]
        return []

    def run(self, game, rng, target=None):
        """A launch pressing at random; killed a few looks into the step `target` (None: it
        collects, waits for the end of the game and returns the recall of it)."""
        launch = Launch(game, self.folder, rng.randrange(1 << 30))
        delay, commands = rng.randrange(0, 6), []
        try:
            for _ in range(1500):
                s = launch.look(*commands)
                self.see(s)
                if target and step_of(s) == target:
                    if delay == 0:
                        self.killed_at.append(target)
                        launch.kill()
                        return None
                    delay -= 1
                ended = (s.get("game_in_progress") or {}).get("phase") == "ZCAINIT"
                if s["flow"] == "WAITSTART" and ended:
                    if target:
                        launch.kill()  # the gamble ended before the step came: nothing to aim at
                        return None
                    recall = launch.recall()
                    launch.quit()
                    return s, recall
                commands = self.press(s, rng, collect=target is None)
            raise Fault(f"{self.folder}: the gamble did not end")
        finally:
            if launch.proc.poll() is None:
                launch.kill()

    def check_paid(self, final, recall):
        record = recall["record"]
        if record["game"] != self.serial:
            raise Fault(f"{self.folder}: the recall shows game {record['game']}, not {self.serial}")
        picks = next((st["values"] for st in record["steps"] if st["name"] == "gamble_picks"), [])
        stake = self.offer["win"]
        for option, card in zip(picks[::2], picks[1::2]):
            if option == COLLECT or stake == 0:
                break
            pays, lowest, every_second = PAYS[option]
            wins = card % 2 == lowest if every_second else card >= lowest
            stake = min(stake * pays, MONEY_LIMIT) if wins else 0
        gained = final["bank"] - self.offer["bank"]
        if gained != stake:
            raise Fault(f"{self.folder}: the bank gained {gained}; the picks {picks} on a win of "
                        f"{self.offer['win']} pay {stake}")
        ledger = GIFT + record["banked"] - record["staked"]
        money = final["credit"] + final["bank"] + final["win"]
        if money != ledger:
            raise Fault(f"{self.folder}: credit + bank + win = {money}, the ledger says {ledger}")


def prepare(game, work, seed):
    """A folder killed at its first gamble offer, and the offer's state; None when this seed
    meets a feature or runs out of credit first."""
    folder = os.path.join(work, f"prepared{seed}")
    shutil.rmtree(folder, ignore_errors=True)
    launch = Launch(game, folder, seed)
    try:
        s = launch.look("seconds 3")
        for _ in range(300):
            if s["flow"] == "GAMBLEORNOT" and s["lamps"]["AutoStart"] == "FLASH":
                launch.kill()
                return folder, s
            if s["presenting"] not in (None, "line_wins", "line1_win", "gc_reseed", "free_credit"):
                return None
            s = launch.look("tap Button_Start", "seconds 0.25")
    finally:
        if launch.proc.poll() is None:
            launch.kill()
    return None


def trial(game, work, prepared, offer, index, seed):
    rng = random.Random(seed)
    folder = os.path.join(work, f"trial{index}")
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(prepared, folder)
    t = Trial(folder, offer)
    for k in range(rng.randrange(*KILLS_PER_TRIAL)):
        t.run(game, rng, STEPS[(index + k) % len(STEPS)])
    final, recall = t.run(game, rng)
    t.check_paid(final, recall)
    shutil.rmtree(folder, ignore_errors=True)
    return t.killed_at


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("work")
    parser.add_argument("--trials", type=int, default=12)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=1)
    a = parser.parse_args()
    shutil.rmtree(a.work, ignore_errors=True)
    os.makedirs(a.work)
    prepared = next((p for p in (prepare(a.game, a.work, s) for s in range(3, 60)) if p), None)
    if not prepared:
        sys.exit("FAULT: no seed reached a gamble offer")
    folder, offer = prepared
    rng = random.Random(a.seed)
    seeds = [rng.randrange(1 << 30) for _ in range(a.trials)]
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        runs = [pool.submit(trial, a.game, a.work, folder, offer, i, s) for i, s in enumerate(seeds)]
        try:
            killed = [step for r in runs for step in r.result()]
        except Fault as fault:
            sys.exit(f"FAULT: {fault}")
    missed = [step for step in STEPS if step not in killed]
    if missed:
        sys.exit(f"FAULT: no kill fell at {missed}")
    counts = ", ".join(f"{step} {killed.count(step)}" for step in STEPS)
    print(f"ok: {a.trials} gambles on a win of {offer['win']}, {len(killed)} kills ({counts}): "
          f"each pick kept its card and the bank gained what the picks pay, once")


if __name__ == "__main__":
    main()
