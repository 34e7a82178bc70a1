#!/usr/bin/env python3
"""Random play through the headless console, then a restart: seeded runs of random taps on the
panel and the gamble, touches and waits. In every state the meters stay at or above zero, the
meter audit passes, and the console reports no fault but presses on buttons that are not taking them (or not in the
scene shown: Get credit opens the shop and Help the help scene, whose buttons are tapped too); after the
restart the money is all there: credit + bank, plus what the game in progress at the quit still
owed (the whole win of a spin still counting, which the restart completes; a win at the offer or
a gamble's stake, which the quit banks).
Usage: random_play_restarts.py BRIGHTVAULT WORK_DIR"""
import json
import os
import random
import shutil
import subprocess
import sys

SEEDS = range(1, 9)
COMMANDS = 500
BUTTONS = ["AutoStart", "Bet", "GamA", "GamBlack", "GamCollect", "GamJQKA", "GamKA", "GamRed",
           "GetCredit", "Help", "HighScores", "Hold1", "Hold2", "Hold3", "Hold4", "Hold5",
           "Line", "Payout", "Start", "Options"]
# The shop's, the cross-promotion scene's and the help scene's buttons, for when Get credit or
# Help has gone there.
AWAY = ["FreeCreditButton", "SpinButton", "WatchAdvertButton", "AdvertClose", "BackButton",
        "ContactButton", "Advert1", "HelpNext", "HelpBack"]
# Phases of a stored game whose reel wins are still to be counted: the resume pays them all.
COUNTING = {"STDONE", "SPINNING", "REELWIN"}


def script(rng):
    lines = ["seconds 7"]
    for _ in range(COMMANDS):
        r = rng.random()
        if r < 0.5:
            lines.append("tap Button_" + rng.choice(BUTTONS))
        elif r < 0.6:
            lines.append("tap " + rng.choice(AWAY))
        elif r < 0.7:
            lines.append(f"touch {rng.randrange(1024)} {rng.randrange(768)}")
        elif r < 0.75:
            lines.append("untouch")
        elif r < 0.8:
            lines.append(f"frames {rng.randrange(1, 400)}")
        else:
            lines.append(f"seconds {rng.uniform(0.05, 3):.2f}")
        if rng.random() < 0.1:
            lines.append("state")
    # Back to the machine from the high-score scene (Menu) before the last look.
    lines += ["untouch", "key done", "tap Button_Menu", "seconds 3", "seconds 30", "state"]
    return "\n".join(lines) + "\n"


def run(game, data_dir, seed, commands):
    args = [game, "--headless", "--data-dir", data_dir] + (["--seed", str(seed)] if seed else [])
    done = subprocess.run(args, input=commands, capture_output=True, text=True, timeout=300)
    out = done.stdout.splitlines()
    states = [json.loads(l) for l in out if l.startswith('{"scene"')]
    # The script is blind to the scene: a button that is not there, or not taking presses, is
    # what a player's tap on empty glass is (the machine's buttons while the high scores show,
    # Menu and the keyboard's keys on the machine).
    faults = [l for l in out if '"error"' in l and not any(
        refusal in l for refusal in ("does not take presses", "no object named", "no key named"))]
    if done.returncode not in (0, 1) or faults or not states:
        sys.exit(f"seed {seed}: exit {done.returncode}, faults {faults[:3]}\n{done.stderr[-2000:]}")
    for s in states:
        for meter in ("credit", "bank", "win"):
            if s[meter] < 0:
                sys.exit(f"seed {seed}: {meter} below zero at frame {s['frame']}")
        if s["meter_audit"] is not None:
            sys.exit(f"seed {seed}: the meter audit stopped play: {s['meter_audit']}")
    return states[-1]


def money_at_quit(s):
    game = s["game_in_progress"]
    owed = {"GAMBLING": game["gamble_stake"], "ZCAINIT": 0, "TMNATE": 0}.get(game["phase"], game["win"])
    if game["phase"] in COUNTING:
        owed = game["drawn_win"]
    return s["credit"] + s["bank"] + owed


def money_after(s):
    return s["credit"] + s["bank"] + (s["win"] if s["flow"] == "GAMBLEORNOT" else 0)


def main():
    game, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    for seed in SEEDS:
        data_dir = os.path.join(work, str(seed))
        last = run(game, data_dir, seed, script(random.Random(seed)))
        again = run(game, data_dir, None, "seconds 20\nstate\n")
        if last["scene"] == "GameScene":
            before, after = money_at_quit(last), money_after(again)
        else:  # away from the machine only the credit is on show (the shop's meter)
            before, after = last["credit"], again["credit"]
        print(f"seed {seed}: quit in {last['scene']} {last['flow']} with {before}, "
              f"{after} after the restart")
        if before != after:
            sys.exit(f"seed {seed}: {before} at the quit but {after} after the restart\n"
                     f"at the quit: {json.dumps(last)}\nafter: {json.dumps(again)}")


if __name__ == "__main__":
    main()
