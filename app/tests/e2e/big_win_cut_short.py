#!/usr/bin/env python3
"""A big win is celebrated and Start cuts the celebration short: from a fresh save (seed 10) the
test placement lines up red sevens across the middle row, so the next spin pays line 1 five
sevens, far above 50 stakes. The spin is played twice, once with the celebration left to run and
once with Start pressed while it shows. Both show it (the flow held by "big_win", Start lit, the
message bar naming the win), the pressed one ends within a few frames of the press, and both
reach the gamble offer with the same meters.
Usage: big_win_cut_short.py BRIGHTVAULT WORK_DIR"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from console_game import Game, check, fail  # noqa: E402

SEED = 10
MAX_FRAMES = 1500
METERS = ("credit", "bank", "win", "free_games", "gc_multiplier", "lines_won")
MIDDLE = 2  # the window lists rows -1 to 2


class LoggedGame(Game):
    """Keeps the console lines sent, so a window can replay them for a picture."""

    def __init__(self, binary, data_dir):
        super().__init__(binary, data_dir, SEED, ("--set", "frig=true"))
        self.commands = []

    def do(self, *lines):
        self.commands += lines
        self.send(*lines)
        return self.state()


def line_up_sevens(game):
    """Every reel is placed at least once: only placed reels make the next spin one exact turn."""
    state = game.do("seconds 8")
    for reel in range(5):
        for nudge in range(41):
            if nudge > 0 and state["window"][reel][MIDDLE] == "RED7":
                break
            state = game.do(f"frig {reel} 2", "seconds 0.6")
        else:
            fail(f"no red seven came into view on reel {reel + 1}: {state}")
    return state


def at_offer(s):
    return s["flow"] == "GAMBLEORNOT" and not s["pause_flow"]


def play(binary, work, name, press_start):
    data = os.path.join(work, name, "data")
    os.makedirs(os.path.dirname(data))
    game = LoggedGame(binary, data)
    line_up_sevens(game)
    s = game.do("tap Button_Start")
    frames, shown_at, pressed_at = 0, None, None
    while not at_offer(s):
        if frames > MAX_FRAMES:
            fail(f"{name}: no gamble offer after {frames} frames: {s}")
        if s["presenting"] == "big_win" and shown_at is None:
            shown_at = frames
            check(s["lamps"]["Start"] != "OFF", f"{name}: Start is dark during the big win: {s}")
            check("WIN! " in (s["comms"] or ""), f"{name}: the bar does not name the win: {s}")
        if press_start and shown_at is not None and pressed_at is None and frames > shown_at + 30:
            s = game.do("tap Button_Start")
            pressed_at = frames
        s = game.do("frames 1")
        frames += 1
    game.quit()
    check(shown_at is not None, f"{name}: the big win was never celebrated")
    check(s["win"] >= 50 * s["total_bet"], f"{name}: not a big win: {s}")
    check(not game.errors, f"{name}: console errors {game.errors}")
    return s, frames, shown_at, pressed_at


def main():
    binary, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    shown, shown_frames, _, _ = play(binary, work, "shown", False)
    cut, cut_frames, shown_at, pressed_at = play(binary, work, "cut", True)
    for field in METERS:
        check(cut[field] == shown[field], f"{field}: {cut[field]} cut short, {shown[field]} shown")
    check(cut_frames - pressed_at <= 10,
          f"the offer came {cut_frames - pressed_at} frames after the press")
    check(shown_frames - shown_at > 120, "the celebration shown in full lasted under two seconds")
    print(f"shown: offer after {shown_frames} frames; cut short: celebrated from {shown_at}, "
          f"the press at {pressed_at}, the offer at {cut_frames}; win {cut['win']} both")


if __name__ == "__main__":
    main()
