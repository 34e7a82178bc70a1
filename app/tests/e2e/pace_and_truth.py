#!/usr/bin/env python3
"""The pace of play and the truth of what the machine shows, each as the console lines that
showed a fault: Start stops spinning reels on their drawn stops; quick play shortens the line
display and runs the free games after one press; the name keyboard opens with the name typed
last; the highlight boxes only a win's cells; the recall's After counts the banked win once; a
resumed game's count, the gamble board and the PRESS START hint light only what takes presses;
auto-play that cannot pay its stake ends, so no Lines press starts a game. Each case plays on a
fresh data folder (a kill's relaunch on the folder it left).
Usage: pace_and_truth.py BRIGHTVAULT WORK_DIR"""
import os
import shutil
import sys

from console_game import Game, launch

AFTER_GIFT = "seconds 5"  # a fresh save's first Start, once the welcome gift and the reseed end
QUICK_PLAY = ["tap Button_Options", "seconds 1", "tap QuickPlay", "tap Button_Options", "seconds 1.5"]


def lines(*commands):
    return "".join(c + "\n" for c in commands)


def lit(state):
    return sorted(b for b, lamp in state["lamps"].items() if lamp != "OFF")


def case_slam_stop(play):
    (spun,), _ = play(36, lines(AFTER_GIFT, "tap Button_Start", "seconds 6", "state"))
    (slammed,), errors = play(36, lines(AFTER_GIFT, "tap Button_Start", "frames 10",
                                        "tap Button_Start", "frames 1", "state"))
    assert not errors, f"Start while the reels spin: {errors}"
    assert slammed["flow"] != "SPINNING" and slammed["time"] < 5.3, slammed["flow"]
    assert slammed["window"] == spun["window"], "the reels stand on their drawn stops"
    assert slammed["game_in_progress"]["stops"] == spun["game_in_progress"]["stops"]


def case_quick_play_shortens_the_lines(play):
    # Seed 36's first game pays two lines: with quick play they are shown in a third of the time.
    script = ["tap Button_Start"] + ["frames 6", "state"] * 90
    plain, _ = play(36, lines(AFTER_GIFT, *script))
    quick, _ = play(36, lines(AFTER_GIFT, *QUICK_PLAY, *script))

    def shown(states):
        return sum(1 for s in states if s["presenting"] == "line_wins") * 0.1

    assert shown(quick) < shown(plain) * 0.6, (shown(quick), shown(plain))
    assert quick[-1]["win"] == plain[-1]["win"] > 0


def case_free_games_play_themselves(work):
    """Seed 40 wins free games within a few games; in quick play one Start plays them all,
    stopping where auto-play stops (a gamble offer, a feature)."""
    game = Game(sys.argv[1], os.path.join(work, "data"), seed=40, options=["--set", "audio=false"])
    game.send(AFTER_GIFT, *QUICK_PLAY)
    starts, had_free = 0, False
    for _ in range(3000):
        s = game.state()
        resting = not s["pause_flow"]
        if s["free_games"] > 0:
            had_free = True
        if had_free and s["free_games"] == 0 and resting and s["flow"] == "WAITSTART":
            break
        if resting and s["flow"] == "WAITSTART" and s["lamps"]["Start"] != "OFF":
            starts += had_free
        answer(game, s)
    game.quit()
    assert had_free, "seed 40 won no free games"
    assert starts <= 1, f"{starts} presses of Start to play the free games"


def answer(game, s):
    """A player's press at this moment (Start to play and to collect, a feature's first box and
    its take-it), then a look half a second later."""
    resting = not s["pause_flow"]
    if resting and s["flow"] in ("WAITSTART", "GAMBLEORNOT") and s["lamps"]["Start"] != "OFF":
        game.send("tap Button_Start")
    elif s["lamps"]["Spin"] != "OFF":
        game.send("tap Button_Spin")
    elif s["feature"]["boxes_showing"] and not s["feature"]["box_picked"]:
        game.send("tap FeatureBox0")
    elif s["feature"].get("deciding"):
        game.send("tap Button_KOTakeIt" if s["feature"]["feature"] == "Knockouts"
                  else "tap Button_TakeIt")
    game.send("seconds 0.5")


def case_the_keyboard_opens_with_the_last_name(work):
    """Seed 5: the first payout's keyboard gets "AB" and the player leaves by MENU without
    posting; the next payout's keyboard opens with "AB", and one press of done posts it."""
    game = Game(sys.argv[1], os.path.join(work, "data"), seed=5, options=["--set", "audio=false"])
    game.send("seconds 8", "tap Button_Start", "seconds 8", "tap Button_Start", "seconds 3",
              "tap Button_Payout", "seconds 6", "key a", "key b", "seconds 1", "tap Button_Menu",
              "seconds 5")
    for _ in range(400):
        s = game.state()
        if s["scene"] == "GameScene" and s["flow"] == "WAITSTART" and not s["pause_flow"] \
                and s["bank"] > 0:
            break
        answer(game, s)
    game.send("tap Button_Payout", "seconds 8")
    typing = game.state()
    game.send("key done", "seconds 2")
    posted = game.state()
    game.quit()
    assert typing["scene"] == "HighScoresScene", typing["scene"]
    assert typing["highscores"]["name"] == "AB", typing["highscores"]["name"]
    assert "AB" in [row["name"] for row in posted["highscores"]["rows"]], posted["highscores"]


def case_highlight_boxes_the_win(play):
    # Seed 36: three jacks on line 1 (J J J 7 7 across the middle): three cells, not five.
    (s,), _ = play(36, lines("seconds 8", "tap Button_Start", "seconds 2.6", "state"))
    h = s.get("highlight")
    assert h and h["line"] == 1 and h["cells"] == [[0, 1], [1, 1], [2, 1]], h


def case_recall_counts_the_win_once(play):
    (s,), _ = play(5, lines("seconds 8", "tap Button_Start", "seconds 8", "tap Button_Start",
                            "seconds 3", "recall 1"))
    after = s["after"]
    assert (after["bank"], after["win"]) == (40, 0), after


def case_resumed_count_lights_only_start(play):
    play(5, lines("seconds 8", "tap Button_Start", "seconds 0.5", "state", "seconds 1000"),
         kill_after=1)
    (counting, after), errors = play(5, lines("seconds 2", "state", "tap Button_Bet", "frames 3",
                                              "state"), resume=True)
    assert counting["presenting"] == "line_wins", counting["presenting"]
    assert lit(counting) == ["Start"], f"lit during the resumed count: {lit(counting)}"
    assert any("dark" in e for e in errors) and after["bet"] == counting["bet"], errors


def case_gamble_picks_take_presses_once_lit(play):
    offer = [AFTER_GIFT, "tap Button_Start", "seconds 6.5", "tap Button_AutoStart"]
    states, _ = play(36, lines(*offer, *["frames 1", "state"] * 90))
    first = next(i for i, s in enumerate(states) if s["lamps"]["GamRed"] != "OFF")
    (s,), errors = play(36, lines(*offer, *["frames 1"] * (first + 1), "tap Button_GamRed",
                                  "state"))
    assert not errors and s["gamble"]["pick"] == "RED", (errors, s["gamble"])


def case_press_start_only_while_start_works(play):
    states, _ = play(3, lines(*["frames 6", "state"] * 80))
    assert all("press_start_hint" in s for s in states), "the console shows the hint"
    shown_dark = [s["time"] for s in states
                  if s.get("press_start_hint") is True and s["lamps"]["Start"] == "OFF"]
    assert not shown_dark, f"PRESS START drawn while Start is dark at {shown_dark[:3]}"
    assert any(s["press_start_hint"] for s in states), "the hint shows at the first launch"


def case_autoplay_below_the_stake_ends(work):
    """Sixth reel on (stake 25) and auto-play until the credit is 20: auto-play ends (AUTO
    START not left dark while on), and a press of LINES changes the lines, starting nothing."""
    game = Game(sys.argv[1], os.path.join(work, "data"), seed=9, options=["--set", "audio=false"])
    game.send(AFTER_GIFT)
    for _ in range(6000):
        s = game.state()
        resting = not s["pause_flow"]
        if resting and s["flow"] == "WAITSTART":
            if s["reel6_active"] and s["credit"] < s["total_bet"]:
                break
            if not s["in_autoplay"]:
                game.send("tap Button_AutoStart" if s["reel6_active"] else
                          "tap Button_Line" if s["credit"] % 25 == 20 else "tap Button_Start")
            game.send("seconds 0.5")
        else:
            answer(game, s)
    else:
        assert False, "the credit never fell below the stake"
    assert s["credit"] == 20 and s["total_bet"] == 25, (s["credit"], s["total_bet"])
    assert not s["in_autoplay"] or s["lamps"]["AutoStart"] != "OFF", "auto-play on, AUTO START dark"
    game.send("tap Button_Line", "seconds 2")
    after = game.state()
    game.quit()
    assert after["flow"] == "WAITSTART" and after["credit"] == 20, (after["flow"], after["credit"])
    assert after["total_bet"] == 20 and not after["in_autoplay"], after["total_bet"]


CASES = [
    case_slam_stop,
    case_quick_play_shortens_the_lines,
    case_highlight_boxes_the_win,
    case_recall_counts_the_win_once,
    case_resumed_count_lights_only_start,
    case_gamble_picks_take_presses_once_lit,
    case_press_start_only_while_start_works,
]
DRIVEN = [
    case_free_games_play_themselves,
    case_the_keyboard_opens_with_the_last_name,
    case_autoplay_below_the_stake_ends,
]


def main():
    game, work = sys.argv[1], sys.argv[2]
    failed = []
    for case in CASES + DRIVEN:
        folder = os.path.join(work, case.__name__)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        data_dir = os.path.join(folder, "data")

        def play(seed, script, kill_after=None, resume=False):
            if not resume:
                shutil.rmtree(data_dir, ignore_errors=True)
            return launch(game, data_dir, seed, script, kill_after)

        try:
            case(play if case in CASES else folder)
            print(f"ok   {case.__name__}")
        except Exception as e:  # noqa: BLE001 - every case reports, then the run fails
            failed.append(case.__name__)
            print(f"FAIL {case.__name__}: {type(e).__name__}: {e}")
    print(f"{len(CASES) + len(DRIVEN) - len(failed)} passed, {len(failed)} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
