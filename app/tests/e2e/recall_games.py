#!/usr/bin/env python3
"""End to end through the headless console: twelve games played and collected, with a payout
half-way, each one's `recall 1` matching the meters the machine shows after it; the recall view
opened, paged and closed with the money untouched; out-of-range recalls refused clearly; and
after a restart the same ten games recalled, the oldest dropped, each game's meters after it
leading to the next one's before (money moved between games is in the ledger the record keeps).
Usage: recall_games.py BRIGHTVAULT WORK_DIR"""
import json
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from console_game import Game, check, fail  # noqa: E402

GAMES = 12
KEPT = 10


def recall(game, n):
    """The console's answer to `recall N`: the recalled game, or the error line."""
    game.errors.clear()
    game.send(f"recall {n}")
    game.state()
    answers = [json.loads(l) for l in game.errors if l.startswith("{")]
    check(len(answers) == 1, f"recall {n}: one line expected, got {game.errors}")
    return answers[0]


def idle(s):
    return s["flow"] == "WAITSTART" and not s["pause_flow"]


def play(game, s):
    """One game from Start to the next wait, its win collected; the state after it."""
    serial = s["game_in_progress"]["game"]
    game.send("tap Button_Start")
    for _ in range(400):
        game.send("seconds 0.25")
        s = game.state()
        done = s["game_in_progress"]["game"] > serial and s["game_in_progress"]["phase"] == "ZCAINIT"
        if done and idle(s):
            return s
        if s["flow"] == "GAMBLEORNOT" and not s["pause_flow"]:
            game.send("tap Button_Start")
    fail(f"game {serial + 1} did not end: {json.dumps(s)[:2000]}")


def pay_out(game, s):
    """Payout between two games: the bank counted into the credit, then the high-score scene and
    back to the machine."""
    game.send("tap Button_Payout")
    for _ in range(200):
        game.send("seconds 0.25")
        s = game.state()
        if s["scene"] == "HighScoresScene":
            break
    game.send("seconds 1", "key done", "seconds 1", "tap Button_Menu", "seconds 7")
    s = game.state()
    check(s["scene"] == "GameScene" and idle(s), f"back at the machine: {s['scene']} {s['flow']}")
    check(s["bank"] == 0, "the bank was paid out")
    return s


def main():
    binary, work = sys.argv[1:3]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    data = os.path.join(work, "data")

    game = Game(binary, data, seed=3)
    game.send("seconds 7")
    s = game.state()
    check(idle(s), f"the machine waits for Start: {s['flow']}")
    check(recall(game, 1)["error"].startswith("recall: no finished game"), "nothing to recall yet")
    paid_out = False
    for n in range(1, GAMES + 1):
        if not paid_out and n > GAMES - KEPT + 1 and s["bank"] > 0:
            s, paid_out = pay_out(game, s), True
        s = play(game, s)
        last = recall(game, 1)
        check(last["record"]["game"] == s["game_in_progress"]["game"], "recall 1 is the latest")
        for meter in ("credit", "bank", "free_games", "gc_multiplier"):
            check(last["after"][meter] == s[meter],
                  f"{meter} after game {last['record']['game']}: {last['after']} vs {s[meter]}")

    # The view over the machine: it holds the cycle and moves no money.
    game.send("tap RecallOpen", "frames 2")
    shown = game.state()
    check(shown["recall"] == {"showing": True, "recalled": 1}, f"the view opens: {shown['recall']}")
    check(shown["presenting"] == "recall", "the view holds the cycle")
    game.send("tap RecallPrevious", "tap RecallPrevious", "tap RecallNext", "frames 1")
    check(game.state()["recall"]["recalled"] == 2, "Previous goes back, Next forward")
    game.send("tap RecallBack", "frames 2")
    closed = game.state()
    check(not closed["recall"]["showing"] and closed["presenting"] is None, "Back closes it")
    for meter in ("credit", "bank", "win"):
        check(closed[meter] == s[meter], f"{meter} moved under the recall view")

    for bad in ("0", str(KEPT + 1), "ten", "-1"):
        answer = recall(game, bad)
        check("N must be 1 (the latest game) to 10" in answer.get("error", ""),
              f"recall {bad}: {answer}")
    before_restart = [recall(game, n) for n in range(1, KEPT + 1)]
    game.quit()

    game = Game(binary, data, seed=5)
    game.send("seconds 7")
    game.state()
    after_restart = [recall(game, n) for n in range(1, KEPT + 1)]
    game.quit()
    check(after_restart == before_restart, "the same ten games after the restart")
    serials = [g["record"]["game"] for g in reversed(after_restart)]
    check(serials == list(range(GAMES - KEPT + 1, GAMES + 1)), f"the last ten, in order: {serials}")
    oldest_first = list(reversed(after_restart))
    collected = oldest_first[-1]["record"]["collected"] - oldest_first[0]["record"]["collected"]
    check(collected > 0, "the payout lies between two recalled games")
    for prev, nxt in zip(oldest_first, oldest_first[1:]):
        a, b = prev["record"], nxt["record"]
        paid_in, collected = b["paid_in"] - a["paid_in"], b["collected"] - a["collected"]
        check(nxt["record"]["before"]["credit"] == prev["after"]["credit"] + paid_in + collected,
              f"credit from game {a['game']} to {b['game']}")
        check(nxt["record"]["before"]["bank"] == prev["after"]["bank"] - collected,
              f"bank from game {a['game']} to {b['game']}")
        check(b["before"]["credit"] - b["stake"] == nxt["after"]["credit"], "the stake, once")
    print(f"recall: {len(after_restart)} games recalled the same after a restart")


if __name__ == "__main__":
    main()
