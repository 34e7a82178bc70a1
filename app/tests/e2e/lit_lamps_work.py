#!/usr/bin/env python3
"""A lamp is lit exactly when a press of it works. Two scripted runs (seed 36: a game won and
gambled on red, a spin stopped by Start, a win collected, the bank paid out; seed 40: its way to
a top game and 45 free games) are watched frame by frame, the message bar's requests checked
against the lamps in every frame;
at the first frame of every moment it reaches (scene, flow, what holds the cycle and which
lamps are lit), every lit lamp is pressed in a launch of its own that replays the run up to
that frame, and the game must take the press (the console refuses a dark lamp's press) and end
up somewhere else than the same replay without the press. Runs are deterministic (a fixed seed
and fixed frames), so the two replays differ by the press alone.
Usage: lit_lamps_work.py BRIGHTVAULT WORK_DIR"""
import json
import os
import shutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

# What a press has done at once (a slam-stop changes only the time) and a little later (a press of
# a lit lamp while something holds the cycle, the multiplier's reseed, is taken when it ends).
AFTER = ["frames 2", "state", "seconds 3", "state"]


def frames(n):
    return ["frames 1"] * n


# The run: each "frames 1" is a moment looked at; the presses are the player's.
RUN = (frames(300) + ["tap Button_Start"] + frames(400) + ["tap Button_AutoStart"]
       + frames(150) + ["tap Button_GamRed"] + frames(600) + ["tap Button_Start"] + frames(20)
       + ["tap Button_Start"] + frames(300) + ["tap Button_Start"] + frames(420)
       + ["tap Button_Start"] + frames(200) + ["tap Button_Payout"] + frames(200))


def launch(game, data_dir, seed, commands, errors_after=0):
    """The states of a launch and the console's errors from line `errors_after` on."""
    shutil.rmtree(data_dir, ignore_errors=True)
    proc = subprocess.run([game, "--headless", "--data-dir", data_dir, "--seed", str(seed),
                           "--set", "audio=false"], input="".join(c + "\n" for c in commands),
                          capture_output=True, text=True, timeout=300)
    states, errors = [], []
    for line in proc.stdout.splitlines():
        if line.startswith('{"error"'):
            error = json.loads(line)
            if error["line"] > errors_after:
                errors.append(error["error"])
        elif line.startswith('{"scene"'):
            states.append(json.loads(line))
    return states, errors


# What the message bar asks for, and the lamp that must be lit while it does.
PROMPTS = [("press START", "Start"), ("then START", "Start"), ("press COLLECT", "Start"),
           ("or GAMBLE", "AutoStart"), ("pick or COLLECT", "GamCollect"),
           ("press PAYOUT", "Payout"), ("press GET CREDIT", "GetCredit"),
           ("AUTO START stops it", "AutoStart")]


def lit(state):
    return sorted(b for b, lamp in state["lamps"].items() if lamp != "OFF")


def moment(state):
    return (state["scene"], state["flow"], state["presenting"], tuple(lit(state)))


def free_games_route():
    """Seed 40's way to its free games (a headless run's presses: Start, the top game's Spin,
    the features' first choices), looked at every frame."""
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "..", "free_games_hint_shot.txt")) as f:
        route = f.read().splitlines()
    return [c2 for c in route for c2 in (frames(round(float(c.split()[1]) * 60))
                                         if c.startswith("seconds") else [c])]


def check_run(game, work, seed, run):
    """The failures of one scripted run: its own presses refused, the bar asking for a dark
    lamp, and lit lamps whose press is refused or changes nothing."""
    script = []
    ends = []  # the length of the run's prefix at each state
    for command in run:
        script.append(command)
        if command == "frames 1":
            script.append("state")
            ends.append(len(script))
    states, errors = launch(game, os.path.join(work, "run"), seed, script)
    failed = [f"the run's own press refused: {e}" for e in errors]
    assert len(states) == len(ends), (len(states), len(ends))
    for s in states:
        for words, lamp in PROMPTS:
            if s["scene"] == "GameScene" and words.lower() in s["comms"].lower() \
                    and s["lamps"][lamp] == "OFF":
                failed.append(f"at {s['time']:.2f} s the bar says {s['comms']!r}, {lamp} dark")
                break
    firsts, seen = [], set()
    for i, s in enumerate(states):
        if s["scene"] == "GameScene" and moment(s) not in seen:
            seen.add(moment(s))
            firsts.append(i)
    presses = [(i, lamp) for i in firsts for lamp in lit(states[i])]
    assert presses, "no lamp was ever lit"

    def replay(job):
        i, lamp = job
        prefix = script[:ends[i]]
        folder = os.path.join(work, f"{i}_{lamp or 'none'}")
        press = [f"tap Button_{lamp}"] if lamp else ["frames 1"]
        return launch(game, folder, seed, prefix + press + AFTER, errors_after=len(prefix))

    with ThreadPoolExecutor(max_workers=4) as pool:
        controls = dict(zip(firsts, pool.map(replay, [(i, None) for i in firsts])))
        outcomes = list(pool.map(replay, presses))
    for (i, lamp), (after, errs) in zip(presses, outcomes):
        where = f"seed {seed} {states[i]['time']:.2f} s {moment(states[i])[:3]}"
        control = controls[i][0][-2:]
        if errs:
            failed.append(f"{lamp} lit at {where}, the press refused: {errs[0]}")
        elif after[-2:] == control:
            failed.append(f"{lamp} lit at {where}, the press changed nothing")
    print(f"seed {seed}: {len(firsts)} moments, {len(presses)} lit lamps pressed, "
          f"{len(states)} frames' bars read")
    return failed, len(presses) + len(states) + 1


def main():
    game, work = sys.argv[1], sys.argv[2]
    failed, checks = [], 0
    for seed, run in ((36, RUN), (40, free_games_route())):
        folder = os.path.join(work, f"seed_{seed}")
        os.makedirs(folder, exist_ok=True)
        run_failed, run_checks = check_run(game, folder, seed, run)
        failed += run_failed
        checks += run_checks
    for line in failed:
        print("FAIL " + line)
    print(f"{checks - len(failed)} passed, {len(failed)} failed")
    sys.exit(1 if failed else 0)

if __name__ == "__main__":
    main()
