#!/usr/bin/env python3
"""Kills during the top game: a data folder is played (Start pressed) up to its first top-game
wheel and kept; each trial copies it and launches the game on the copy again and again, pressing
Spin at a random moment and killing the game (SIGKILL) at a random moment, until a launch is let
run to the end. Half the kills fall at a random moment, half inside the award's count-up (the
wheel stopped, the free games counting in). From the console's `state` lines it checks that

  - once the wheel's draw is stored, every later launch stops the wheel on that segment and stop;
  - the top game pays exactly once: the free games at the end are those of the drawn segment;
  - the game then goes on (to the feature check, the gamble offer or the next start).

Usage: top_game_kill_test.py BRIGHTVAULT WORK_DIR [--trials N] [--jobs J] [--seed S]"""
import argparse
import concurrent.futures
import json
import os
import random
import shutil
import subprocess
import sys

# Free games of each wheel segment for 3, 4 and 5 top-game symbols (0: a pot segment).
FACES = {3: [20, 0, 15, 10, 5, 0, 60, 55, 50, 0, 45, 40, 35, 0, 30, 25],
         4: [35, 0, 30, 25, 20, 0, 200, 150, 125, 0, 100, 75, 50, 0, 45, 40],
         5: [100, 0, 70, 60, 50, 0, 400, 300, 275, 0, 250, 225, 200, 0, 150, 125]}
KILLS_PER_TRIAL = (1, 8)
COMPLETE = "tap Button_Spin\nstate\nseconds 1\n" * 30 + "state\n"


class Fault(Exception):
    pass


def launch(game, folder, seed, script, kill=None):
    """One launch on `folder` running `script`; killed once `kill` holds for the state lines
    printed so far (None: it runs to its end and quits). The state lines it printed."""
    path = folder + ".script"
    with open(path, "w") as f:
        f.write(script)
    proc = subprocess.Popen(
        [game, "--headless", "--data-dir", folder, "--seed", str(seed), "--script", path],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    states = []
    for line in proc.stdout:
        if not line.startswith('{"scene"'):
            continue  # a press of a dark button
        states.append(json.loads(line))
        if kill and kill(states):
            proc.kill()
            break
    proc.stdout.close()
    proc.wait(timeout=120)
    return states


def wheel_state(state):
    return (state.get("topgame") or {}).get("state")


def counting_in(states):
    """How many of the state lines show the award counting in."""
    return sum(wheel_state(s) == "IN_RUNNING" for s in states)


def prepare(game, work, seed):
    """A folder whose game waits at its first top game's wheel (a normal quit keeps it in
    progress); None when a feature select or the credit comes first."""
    folder = os.path.join(work, "prepared")
    shutil.rmtree(folder, ignore_errors=True)
    proc = subprocess.Popen(
        [game, "--headless", "--data-dir", folder, "--seed", str(seed)],
        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        proc.stdin.write("seconds 2\n")
        for _ in range(600):
            proc.stdin.write("tap Button_Start\nseconds 1\nstate\n")
            proc.stdin.flush()
            while True:
                line = proc.stdout.readline()
                if not line:
                    return None
                if line.startswith('{"scene"'):
                    break
            s = json.loads(line)
            if s["topgame"]["state"] == "IN_WAITSTART":
                proc.stdin.close()
                proc.wait(timeout=60)
                return folder, s
            if s["presenting"] not in (None, "free_credit", "line_wins", "line1_win", "gc_reseed",
                                       "top_game"):
                return None  # a feature select, a transfer: not this seed
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    return None


def draw_of(state):
    steps = state.get("game_in_progress", {}).get("steps", [])
    return next((tuple(step["values"][:2]) for step in steps if step["name"] == "top_game"), None)


def trial(game, work, prepared, start, index, rng):
    folder = os.path.join(work, f"trial{index}")
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(prepared, folder)
    drawn = None

    def see(states):
        nonlocal drawn
        for s in states:
            d = draw_of(s)
            if d and drawn and d != drawn:
                raise Fault(f"{folder}: the wheel was drawn again: {drawn} then {d}")
            drawn = drawn or d
            if d and s["topgame"]["state"] in ("IN_RUN", "IN_RUNNING") and \
                    (s["topgame"]["segment"], s["topgame"]["stop"]) != d:
                raise Fault(f"{folder}: the wheel runs to {s['topgame']} not the stored {d}")

    kills = rng.randrange(*KILLS_PER_TRIAL)
    in_count_up = 0
    for _ in range(kills):
        waits = rng.randrange(0, 4)
        # Spin is pressed until it is taken (it is dark until the scene and the wheel are ready).
        script = "frames 20\nstate\n" * waits + "tap Button_Spin\nframes 5\nstate\n" * 300
        if rng.random() < 0.5:
            at = rng.randrange(1, waits + 240)
            kill = lambda states, at=at: len(states) >= at
        else:
            at = rng.randrange(1, 25)
            kill = lambda states, at=at: counting_in(states) >= at
        states = launch(game, folder, rng.randrange(1 << 30), script, kill)
        see(states)
        in_count_up += bool(states) and wheel_state(states[-1]) == "IN_RUNNING"
    states = launch(game, folder, rng.randrange(1 << 30), COMPLETE)
    see(states)
    final = states[-1]
    if not drawn:
        raise Fault(f"{folder}: the wheel's draw was never stored")
    d = drawn
    award = FACES[start["topgame"]["oak"]][d[0]]
    if final["free_games"] != start["free_games"] + award:
        raise Fault(f"{folder}: {final['free_games']} free games after an award of {award} "
                    f"onto {start['free_games']}: not paid exactly once")
    if final["game_in_progress"]["phase"] == "DOFEATURE1" or final["topgame"]["state"] != "IN_IDLE":
        raise Fault(f"{folder}: the game did not go on after the top game: {final['flow']}")
    shutil.rmtree(folder, ignore_errors=True)
    return kills, in_count_up


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("work")
    parser.add_argument("--trials", type=int, default=60)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--seed", type=int, default=1)
    # The first seed tried for the prepared folder (seed 8 reaches a top game in 49 games today;
    # others are tried when the game changes).
    parser.add_argument("--first-seed", type=int, default=8)
    a = parser.parse_args()
    shutil.rmtree(a.work, ignore_errors=True)
    os.makedirs(a.work)
    prepared = None
    for seed in [a.first_seed] + list(range(1, 200)):
        prepared = prepare(a.game, a.work, seed)
        if prepared:
            break
    if not prepared:
        sys.exit("FAULT: no seed reached a top game")
    folder, start = prepared
    rng = random.Random(a.seed)
    seeds = [rng.randrange(1 << 30) for _ in range(a.trials)]
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        runs = [pool.submit(trial, a.game, a.work, folder, start, i, random.Random(s))
                for i, s in enumerate(seeds)]
        try:
            results = [r.result() for r in runs]
        except Fault as fault:
            sys.exit(f"FAULT: {fault}")
    kills = sum(k for k, _ in results)
    in_count_up = sum(c for _, c in results)
    if in_count_up == 0:
        sys.exit("FAULT: no kill fell inside the award's count-up")
    print(f"ok: {a.trials} top games, {kills} kills ({in_count_up} inside the award's count-up): "
          f"each kept its draw and paid once (seed {seed}, {start['topgame']['oak']} symbols)")


if __name__ == "__main__":
    main()
