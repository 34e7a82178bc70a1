#!/usr/bin/env python3
"""What a new player met in the headless console, each as the console lines that showed it:
money a quit or a crash lost, presses the machine swallowed, lamps that lied, states that
stranded the player. Each case plays its runs on a fresh data folder (a run ends with a quit,
or with SIGKILL once it has printed its states) and checks the last state it printed.
Usage: player_faults.py BRIGHTVAULT WORK_DIR"""
import os
import shutil
import sys

from console_game import launch as run

KILL = "seconds 1000\n"  # keeps a run going until it is killed


def lines(*commands):
    return "".join(c + "\n" for c in commands)


def case_quit_mid_spin(play):
    play(5, lines("seconds 8", "tap Button_Start", "seconds 0.5", "quit"))
    (s,), _ = play(5, lines("seconds 15", "state"))
    game = s["game_in_progress"]
    assert s["flow"] == "GAMBLEORNOT" and s["credit"] == 980, s
    assert s["win"] == game["drawn_win"] > 0, "the paid game resumed and paid its outcome"


# A fresh save's first Start: once the welcome gift's pop-up (1.5 s from the game scene's start
# at 1.5 s) and the multiplier's reseed count are over.
AFTER_GIFT = "seconds 5"


def case_crash_at_the_offer(play):
    (before,), _ = play(36, lines(AFTER_GIFT, "tap Button_Start", "seconds 6.5", "state") + KILL, 1)
    assert before["flow"] == "GAMBLEORNOT" and before["win"] > 0, before
    (s,), _ = play(36, lines("seconds 3", "state"))
    assert (s["flow"], s["credit"], s["bank"], s["win"]) == ("GAMBLEORNOT", 980, 0, before["win"]), s


def case_crash_at_the_gamble_board(play):
    script = lines(AFTER_GIFT, "tap Button_Start", "seconds 6.5", "tap Button_AutoStart",
                   "seconds 2", "state") + KILL
    (before,), _ = play(36, script, 1)
    stake = before["gamble"]["stake"]
    assert before["flow"] == "GAMBLING" and stake > 0, before
    (s,), _ = play(36, lines("seconds 3", "state"))
    assert (s["credit"], s["bank"]) == (980, stake), s


def case_quit_mid_count(play):
    play(5, lines("seconds 8", "tap Button_Start", "seconds 2", "quit"))
    states, _ = play(5, lines("seconds 15", "state", "tap Button_Start", "seconds 3", "state"))
    s = states[-1]
    assert s["bank"] == 40 and s["credit"] == 980, f"the whole win of the spin: {s}"


def case_first_run_gift_survives_a_kill(play, fresh):
    # Killed at each frame around the game scene's start: the gift is there after the restart.
    for frame in range(86, 98):
        fresh()
        play(1, lines(f"frames {frame}", "state") + KILL, 1)
        (s,), _ = play(1, lines("seconds 3", "state"))
        assert s["credit"] == 1000, f"killed at frame {frame}: {s['credit']}"


def case_start_during_the_reseed(play):
    # The welcome gift's pop-up holds the machine until 3 s; the reseed's count follows it.
    (s,), _ = play(3, lines("seconds 3.2", "tap Button_Start", "seconds 2", "state"))
    assert s["credit"] == 980 and s["flow"] != "WAITSTART", f"the press started a game: {s}"


def case_lamps_while_spinning(play):
    states, errors = play(3, lines("seconds 8", "tap Button_Start", "frames 10", "state",
                                   "tap Button_Bet", "tap Button_Line", "seconds 6", "state"))
    spinning, after = states
    assert spinning["flow"] == "SPINNING", spinning
    lit = sorted(b for b, lamp in spinning["lamps"].items() if lamp != "OFF")
    assert lit == ["AutoStart", "Start"], f"only Start (stop) and AutoStart work while the reels spin: {lit}"
    assert len([e for e in errors if "dark" in e]) == 2, errors
    assert (after["bet"], after["lines_idx"]) == (1, 0), after


def case_start_on_the_top_glass(play):
    (s,), _ = play(5, lines("seconds 8", "tap OnGoTopButton", "seconds 3", "tap Button_Start",
                            "seconds 8", "state"))
    assert s["glass"]["position"] == 0 and s["glass"]["target"] == 0, s["glass"]
    assert s["flow"] == "GAMBLEORNOT" and s["credit"] == 980, s


def case_sixth_reel_bet(play):
    bets = ["tap Button_Bet"] * 5
    (s,), _ = play(1, lines("seconds 8", "tap Button_Line", "frames 3", *bets, "seconds 0.5",
                            "tap Button_Start", "seconds 8", "tap Button_Bet", "seconds 0.5",
                            "tap Button_Start", "seconds 8", *bets, "seconds 1", "state"))
    assert s["reel6_active"], s
    assert s["total_bet"] <= s["credit"], f"a bet the credit cannot pay: {s['total_bet']} > {s['credit']}"
    assert s["lamps"]["Start"] != "OFF", s["lamps"]


def case_fresh_save_shows_no_prize(play):
    (s,), _ = play(1, lines("seconds 3", "state"))
    top_row = [reel[1] for reel in s["window"][:5]]
    assert top_row != ["RED7"] * 5, top_row


CASES = [
    case_quit_mid_spin,
    case_crash_at_the_offer,
    case_crash_at_the_gamble_board,
    case_quit_mid_count,
    case_first_run_gift_survives_a_kill,
    case_start_during_the_reseed,
    case_lamps_while_spinning,
    case_start_on_the_top_glass,
    case_sixth_reel_bet,
    case_fresh_save_shows_no_prize,
]


def main():
    game, work = sys.argv[1], sys.argv[2]
    failed = []
    for case in CASES:
        data_dir = os.path.join(work, case.__name__)

        def fresh():
            shutil.rmtree(data_dir, ignore_errors=True)

        def play(seed, script, kill_after=None):
            return run(game, data_dir, seed, script, kill_after)

        fresh()
        try:
            if case.__code__.co_argcount == 2:
                case(play, fresh)
            else:
                case(play)
            print(f"ok   {case.__name__}")
        except (AssertionError, ValueError, KeyError) as e:
            failed.append(case.__name__)
            print(f"FAIL {case.__name__}: {e}")
    if failed:
        sys.exit(f"{len(failed)} failed: {', '.join(failed)}")


if __name__ == "__main__":
    main()
