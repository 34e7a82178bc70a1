#!/usr/bin/env python3
"""Start during the line-by-line win display finishes it at once: the same first spin (seed 10,
a fresh folder: three winning lines) is played twice, once left to show its wins line by line
and once with Start pressed as the first line shows. The pressed run reaches the gamble offer
within a few frames of the press, and both reach it with the same meters and lines paid.
Usage: start_cuts_wins_short.py BRIGHTVAULT WORK_DIR"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from console_game import Game, check, fail  # noqa: E402

SEED = 10
MAX_FRAMES = 1200
METERS = ("credit", "bank", "win", "free_games", "gc_multiplier", "lines_won")


def at_offer(s):
    return s["flow"] == "GAMBLEORNOT" and not s["pause_flow"]


def play(binary, work, name, press_start):
    data = os.path.join(work, name, "data")
    os.makedirs(os.path.dirname(data))
    game = Game(binary, data, SEED)
    game.send("seconds 8", "tap Button_Start")
    s = game.state()
    frames, pressed_at = 0, None
    while not at_offer(s):
        if frames > MAX_FRAMES:
            fail(f"{name}: no gamble offer after {frames} frames: {s}")
        if press_start and pressed_at is None and s["presenting"] == "line_wins":
            check(s["lamps"]["Start"] != "OFF", f"{name}: Start is dark during the wins: {s}")
            game.send("tap Button_Start")
            pressed_at = frames
        game.send("frames 1")
        frames += 1
        s = game.state()
    game.quit()
    check(not press_start or pressed_at is not None, f"{name}: the wins were never shown")
    check(not game.errors, f"{name}: console errors {game.errors}")
    return s, frames, pressed_at


def main():
    binary, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    shown, shown_frames, _ = play(binary, work, "shown", False)
    cut, cut_frames, pressed_at = play(binary, work, "cut", True)
    check(sum(1 for w in shown["lines_won"] if w) >= 2, f"the spin paid under two lines: {shown}")
    for field in METERS:
        check(cut[field] == shown[field], f"{field}: {cut[field]} cut short, {shown[field]} shown")
    # The offer follows the press within a few frames (the flow's own steps), not a line later.
    check(cut_frames - pressed_at <= 10,
          f"the offer came {cut_frames - pressed_at} frames after the press")
    print(f"shown: offer after {shown_frames} frames; cut short: the press at {pressed_at}, "
          f"the offer at {cut_frames}; win {cut['win']} both")


if __name__ == "__main__":
    main()
