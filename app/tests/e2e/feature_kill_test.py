#!/usr/bin/env python3
"""Kills during the bonus features: a fresh data folder is played with feature symbols lined up
(the test placement) until each of the three features' boxes are offered, and a copy of the
folder is kept at each offer. Each trial copies one of them and launches the game on the copy
again and again, picking a box and pressing the feature's buttons at random moments and killing
the game (SIGKILL) at a random moment, until a launch is let run to the end. From the console's
`state` lines it checks that

  - every launch resumes in the same feature;
  - what the feature drew and what the player picked, once stored, never changes: each later
    launch only adds to it;
  - the feature shows its stored draws: a pick-a-win tray's gems, the lit knockouts award and the
    awards left, the jewel train's cargo and no more time than it had;
  - the win is paid exactly once: the bank rises by what the stored draws and picks pay times the
    bet, and credit + bank equal the ledger (the gift, less every stake, plus every win banked).

Usage: feature_kill_test.py BRIGHTVAULT WORK_DIR [--trials N] [--jobs J] [--seed S]"""
import argparse
import concurrent.futures
import os
import random
import shutil
import sys
import time

import features_played
from top_game_kill_test import launch

GIFT = 1000
ORDER = features_played.ORDER
GEM_VALUES = [5, 10, 15, 50, 100]
AWARDS = [10, 15, 20, 25, 50, 100, 150, 200, 250, 500, 750, 1000, 2500, 5000]
CARGO_VALUES = [0, 5, 10, 15, 50, 100]
TRAIN_HEAD, CART_VALUES = 5, 4
KILLS_PER_TRIAL = (1, 7)
STEP_PREFIX = {"Pickawin": "pickawin", "JewelTrain": "jewel_train", "Knockouts": "knockouts"}
# The presses a player may make in each feature, one of them (or none) every sixth of a second.
PRESSES = {"Pickawin": ["Button_TakeIt"], "JewelTrain": ["Button_TakeIt"],
           "Knockouts": ["Button_LeaveIt", "Button_KOTakeIt"]}
LOOKS = 400
FINISH = "seconds 1\n" + (
    "tap FeatureBox0\ntap Button_TakeIt\ntap Button_KOTakeIt\nseconds 0.5\nstate\n" * 120)


class Fault(Exception):
    pass


def play_script(rng, feature):
    """A box picked as soon as it can be, and now and then one of the feature's presses."""
    chance = rng.choice([0.01, 0.03, 0.1])
    lines = ["seconds 1.6"]
    for _ in range(LOOKS):
        lines.append("tap FeatureBox0")
        if rng.random() < chance:
            lines.append("tap " + rng.choice(PRESSES[feature]))
        lines += ["frames 10", "state"]
    return "\n".join(lines) + "\n"


def prepare(game, work):
    """A folder for each feature whose game waits at that feature's boxes, and the state there."""
    folder = os.path.join(work, "prepare")
    os.makedirs(folder)
    player = features_played.Game(game, folder)
    prepared = {}
    state = features_played.settle(player, player.do("seconds 5"))
    for feature in ORDER:
        state = features_played.line_up_feature_symbols(player, features_played.settle(player, state))
        state = player.do("tap Button_Start")
        for _ in range(40):
            if state["banner"]["text"] == "Pick a box":
                break
            state = player.do("seconds 0.5")
        else:
            raise Fault(f"the {feature} boxes were never offered")
        # Between commands the game is still and its saves are on disc.
        copy = os.path.join(work, feature)
        shutil.copytree(os.path.join(folder, "data"), copy)
        prepared[feature] = (copy, state)
        for _ in range(features_played.MAX_STEPS):
            if state["feature"]["feature"] and not state["feature"]["playing"]:
                break
            state = features_played.answer(player, state)
        state = features_played.settle(player, state)
        state = features_played.settle(player, player.do("tap Button_Start"))  # collected
        for _ in range(10):  # the feature's object goes a second after it has paid
            if state["feature"]["feature"] is None:
                break
            state = player.do("seconds 0.5")
    player.close()
    return prepared


def steps_of(state):
    record = state.get("game_in_progress") or {}
    if record.get("phase", "ZCAINIT") == "ZCAINIT":
        return None
    return {step["name"]: step["values"] for step in record.get("steps", [])}


def trays(draws):
    """Pick-a-win's draws as trays of gem kinds."""
    out, i = [], 0
    while i < len(draws):
        out.append(draws[i + 1:i + 1 + draws[i]])
        i += 1 + draws[i]
    return out


def carts(train):
    return [train[TRAIN_HEAD + c * CART_VALUES:TRAIN_HEAD + (c + 1) * CART_VALUES]
            for c in range(3)]


def payout(feature, steps, oak):
    """What the stored draws and picks pay, before the bet."""
    if feature == "Pickawin":
        picks = steps.get("pickawin_picks", [])
        taken = picks.index(1) if 1 in picks else oak + 1
        return sum(GEM_VALUES[k] for k in trays(steps["pickawin_draws"])[taken])
    if feature == "Knockouts":
        return AWARDS[steps["knockouts_draws"][-1]]
    train = steps["jewel_train"]
    if train[1] != 1:
        raise Fault(f"the train paid without a stored stop: {train}")
    return sum(CARGO_VALUES[c[1]] + CARGO_VALUES[c[2]] for c in carts(train))


class Trial:
    def __init__(self, feature, start):
        self.feature = feature
        self.start = start
        self.steps = {}  # the fullest steps seen so far
        self.label = ""
        self.train_stored = None  # the train as the last launch left it stored

    def extend(self, steps):
        for name, values in steps.items():
            if name == "jewel_train":
                continue  # the train as it stands, not a history
            old = self.steps.get(name, [])
            if values[:len(old)] != old:
                raise Fault(f"{self.label}: {name} was {old}, then {values}")
        self.steps = steps

    def check_shown(self, s, steps, resumed):
        f = s["feature"]
        if f["feature"] is None:
            return
        if f["feature"] != self.feature:
            raise Fault(f"{self.label}: resumed in {f['feature']}, not {self.feature}")
        if self.feature == "Pickawin" and f["deciding"]:
            tray = trays(steps["pickawin_draws"])[f["oak"] + 2 - f["trays_left"]]
            if f["gems"] != [GEM_VALUES[k] for k in tray]:
                raise Fault(f"{self.label}: the tray shows {f['gems']}, stored {tray}")
        if self.feature == "Knockouts" and f["deciding"]:
            draws, picks = steps["knockouts_draws"], steps.get("knockouts_picks", [])
            out = {AWARDS[d] for d, p in zip(draws, picks) if p == 0}
            if f["lit"] != AWARDS[draws[-1]] or len(draws) != len(picks) + 1 or \
                    f["awards"] != [a for a in AWARDS if a not in out]:
                raise Fault(f"{self.label}: lit {f['lit']} of {f['awards']}, stored {steps}")
        if self.feature == "JewelTrain" and "jewel_train" in steps and f["phase"] == "running":
            train = steps["jewel_train"]
            for shown, stored in zip(f["carts"], carts(train)):
                if shown["state"] != "IDLE" and shown["cargo"] != stored[1:3]:
                    raise Fault(f"{self.label}: a cart carries {shown['cargo']}, stored {stored}")
            if resumed and self.train_stored and \
                    f["time_left"] > self.train_stored[0] / 1000 + 0.001:
                raise Fault(f"{self.label}: {f['time_left']} s left after the resume, "
                            f"stored {self.train_stored[0]} ms")

    def see(self, states):
        resumed = True  # until the train has been seen running in this launch
        for s in states:
            steps = steps_of(s)
            if steps is None:
                continue
            self.extend(steps)
            self.check_shown(s, steps, resumed)
            if s["feature"].get("phase") == "running":
                resumed = False
        last = steps_of(states[-1]) if states else None
        self.train_stored = last.get("jewel_train") if last else None


def trial(game, work, prepared, index, feature, rng):
    source, start = prepared[feature]
    folder = os.path.join(work, f"trial{index}")
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(source, folder)
    t = Trial(feature, start)
    t.label = f"{folder} ({feature})"
    kills = rng.randrange(*KILLS_PER_TRIAL)
    mid_feature = 0
    for _ in range(kills):
        looks = rng.randrange(1, LOOKS)
        states = launch(game, folder, rng.randrange(1 << 30), play_script(rng, feature),
                        lambda seen, looks=looks: len(seen) >= looks)
        t.see(states)
        last = steps_of(states[-1]) if states else None
        mid_feature += bool(last and any(n.startswith(STEP_PREFIX[feature]) for n in last))
    t.see(launch(game, folder, rng.randrange(1 << 30), FINISH))
    final = launch(game, folder, rng.randrange(1 << 30), "seconds 4\nstate\n")[-1]
    record = final["game_in_progress"]
    if final["flow"] != "WAITSTART" or record["phase"] != "ZCAINIT":
        raise Fault(f"{t.label}: the game did not end: {final['flow']}, {record['phase']}")
    paid = payout(feature, t.steps, start["feature"]["oak"]) * start["bet"]
    if t.steps.get("feature_win") != [paid]:
        raise Fault(f"{t.label}: the feature paid {t.steps.get('feature_win')}, "
                    f"its draws and picks {paid}")
    banked = final["bank"] - start["bank"]
    if banked != start["win"] + paid:
        raise Fault(f"{t.label}: the bank rose by {banked}, the game won {start['win']} + {paid}")
    money = final["credit"] + final["bank"] + final["win"]
    if money != GIFT + record["banked"] - record["staked"]:
        raise Fault(f"{t.label}: credit + bank + win = {money}, the ledger says "
                    f"{GIFT + record['banked'] - record['staked']}")
    shutil.rmtree(folder, ignore_errors=True)
    return kills, mid_feature


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("work")
    parser.add_argument("--trials", type=int, default=30, help="per feature")
    parser.add_argument("--jobs", type=int, default=5)
    parser.add_argument("--seed", type=int, default=1)
    a = parser.parse_args()
    shutil.rmtree(a.work, ignore_errors=True)
    os.makedirs(a.work)
    began = time.monotonic()
    try:
        prepared = prepare(a.game, a.work)
    except Fault as fault:
        sys.exit(f"FAULT: {fault}")
    rng = random.Random(a.seed)
    plan = [(i, ORDER[i % 3], rng.randrange(1 << 30)) for i in range(3 * a.trials)]
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        runs = [pool.submit(trial, a.game, a.work, prepared, i, feature, random.Random(s))
                for i, feature, s in plan]
        try:
            results = [r.result() for r in runs]
        except Fault as fault:
            sys.exit(f"FAULT: {fault}")
    kills, mid_feature = (sum(r[i] for r in results) for i in range(2))
    each = ", ".join(f"{feature} {sum(r[0] for r, (_, f, _) in zip(results, plan) if f == feature)}"
                     for feature in ORDER)
    print(f"ok: {3 * a.trials} features, {kills} kills ({each}; {mid_feature} with the feature's "
          f"draws stored): each resumed with its stored draws and picks and paid once, in "
          f"{time.monotonic() - began:.1f} s")

if __name__ == "__main__":
    main()
