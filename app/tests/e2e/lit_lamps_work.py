#!/usr/bin/env python3
"""A lamp is lit exactly when a press of it works. A scripted run (a game won and gambled on red,
a spin stopped by Start, a win collected, the bank paid out) is watched frame by frame;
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

SEED = 36
# What a press has done a little later: a press of a lit lamp while something holds the cycle
# (the multiplier's reseed) is taken when the hold ends.
AFTER = ["seconds 3", "state"]


def frames(n):
    return ["frames 1"] * n


# The run: each "frames 1" is a moment looked at; the presses are the player's.
RUN = (frames(300) + ["tap Button_Start"] + frames(400) + ["tap Button_AutoStart"]
       + frames(150) + ["tap Button_GamRed"] + frames(600) + ["tap Button_Start"] + frames(20)
       + ["tap Button_Start"] + frames(300) + ["tap Button_Start"] + frames(420)
       + ["tap Button_Start"] + frames(200) + ["tap Button_Payout"] + frames(200))


def launch(game, data_dir, commands, errors_after=0):
    """The states of a launch and the console's errors from line `errors_after` on."""
    shutil.rmtree(data_dir, ignore_errors=True)
    proc = subprocess.run([game, "--headless", "--data-dir", data_dir, "--seed", str(SEED),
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


def main():
    game, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    script = []
    ends = []  # the length of the run's prefix at each state
    for command in RUN:
        script.append(command)
        if command == "frames 1":
            script.append("state")
            ends.append(len(script))
    states, errors = launch(game, os.path.join(work, "run"), script)
    failed = [f"the run's own press refused: {e}" for e in errors]
    looks = len(states)
    assert len(states) == len(ends), (len(states), len(ends))
    for s in states:
        for words, lamp in PROMPTS:
            if s["scene"] == "GameScene" and words in s["comms"] and s["lamps"][lamp] == "OFF":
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
        return launch(game, folder, prefix + press + AFTER, errors_after=len(prefix))

    with ThreadPoolExecutor(max_workers=4) as pool:
        controls = dict(zip(firsts, pool.map(replay, [(i, None) for i in firsts])))
        outcomes = list(pool.map(replay, presses))
    for (i, lamp), (after, errs) in zip(presses, outcomes):
        where = f"{states[i]['time']:.2f} s {moment(states[i])[:3]}"
        control = controls[i][0][-1]
        if errs:
            failed.append(f"{lamp} lit at {where}, the press refused: {errs[0]}")
        elif after[-1] == control:
            failed.append(f"{lamp} lit at {where}, the press changed nothing")
    for line in failed:
        print("FAIL " + line)
    print(f"{len(firsts)} moments, {len(presses)} lit lamps pressed, {looks} frames' bars read")
    checks = len(presses) + looks + 1
    print(f"{checks - len(failed)} passed, {len(failed)} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
