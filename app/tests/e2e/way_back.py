#!/usr/bin/env python3
"""A player who has lost everything always has a way back. A fresh save is played down to credit 0
and bank 0 (every win gambled until it is lost), always with something lit that helps; then,
from the shop, every way back is used: a rewarded advert (+10), the free-credit wheel until the
day's allowance is spent (credit prizes, and adverts on its advert areas), back to the game with
the credit shown, and, with the date moved on a day, the daily free credit on the next visit to
the game.
Usage: way_back.py BRIGHTVAULT WORK_DIR"""
import os
import shutil
import sys

from console_game import Game, check, fail

SHOW_SECONDS = 2
OPTIONS = ["--set", "clock_date=2027-03-01", "--set", f"advert_show_seconds={SHOW_SECONDS}"]
REST = {"ZCA", "ZCAINIT"}


def helps(s):
    """What a player at credit 0 and bank 0 can press that gives credit back, in the game."""
    return s["lamps"]["GetCredit"] in ("FLASH", "LIT") or s["lamps"]["Payout"] == "FLASH"


def play_down(game):
    game.send("tap Button_Bet", "tap Button_Bet", "tap Button_Bet")  # 5 a line
    for _ in range(4000):
        s = game.state()
        check(s["scene"] == "GameScene", f"left the game while playing: {s['scene']}")
        for meter in ("credit", "bank", "win"):
            check(s[meter] >= 0, f"{meter} below zero: {s}")
        resting = not s["pause_flow"]
        if resting and s["credit"] == 0 and s["bank"] == 0 and s["flow"] in REST:
            check(helps(s), f"nothing lit that helps at 0 and 0: {s['lamps']}")
            return s
        if resting and s["flow"] == "WAITSTART":
            game.send("tap Button_Start")
        elif resting and s["flow"] == "GAMBLEORNOT":
            game.send("tap Button_AutoStart")  # gamble the win
        elif resting and s["flow"] == "GAMBLING" and s["gamble"]["pick"] == "NOTPRESSED":
            game.send("tap Button_GamRed")
        elif resting and s["bank"] > 0 and s["lamps"]["Payout"] == "FLASH":
            game.send("tap Button_Payout")
        game.send("seconds 0.5")
    fail("the credit never ran out")


def wait_for(game, what, seconds, test):
    for _ in range(int(seconds * 4)):
        s = game.state()
        if test(s):
            return s
        game.send("seconds 0.25")
    fail(f"{what}: not within {seconds} s: {s}")


def watch_advert(game, credit_before):
    s = wait_for(game, "the house advert's close button", SHOW_SECONDS + 2,
                 lambda s: s["adverts"]["house_advert"] and s["credit"] == credit_before + 10)
    check(s["adverts"]["full_screen"], "going to the background would quit under the advert")
    game.send("tap AdvertClose", "frames 2")
    return game.state()


def to_shop(game):
    game.send("tap Button_GetCredit", "seconds 1")
    return wait_for(game, "the shop", 3, lambda s: s["scene"] == "ShopScene" and
                    s["adverts"]["rewarded_loaded"] and s["adverts"]["interstitial_loaded"])


def spin_the_wheel(game):
    """Spins until the day's allowance is spent; returns the shop's state after the last."""
    paid = 0
    for spin in range(40):
        s = wait_for(game, "the shop's offer", 20, lambda s: s["scene"] != "ShopScene" or (
            not s["adverts"]["house_advert"] and s["shop"]["back_button"]))
        if s["scene"] == "AdvertScene":  # an advert area with no advert ready
            game.send("tap BackButton", "seconds 2")
            s = to_shop(game)
        if s["shop"]["more_tomorrow"]:
            check(s["free_credit"]["allowance"] == 0, f"the wheel is refused early: {s}")
            check(s["shop"]["watch_advert"], "no advert to watch either")
            return s, paid
        check(s["shop"]["free_credit_button"], f"no wheel and no sign: {s['shop']}")
        before = s["credit"]
        allowance = s["free_credit"]["allowance"]
        game.send("tap FreeCreditButton", "frames 2", "tap SpinButton")
        s = wait_for(game, "the wheel's stop", 20, lambda s: s["shop"]["wheel"]["state"] >= 3)
        if s["shop"]["wheel"]["row"] % 2:  # an advert area: the advert, or the other games
            s = wait_for(game, "the advert", 3, lambda s: s["scene"] == "AdvertScene" or
                         s["adverts"]["house_advert"])
            if s["scene"] == "ShopScene":
                watch_advert(game, before)
            continue
        s = wait_for(game, "the prize", 3, lambda s: s["credit"] > before)
        won = s["credit"] - before
        check(won in (100, 140, 200, 400), f"a prize of {won}")
        check(s["free_credit"]["allowance"] == max(0, allowance - won),
              f"the allowance {allowance} after {won}: {s['free_credit']}")
        paid += won
    fail("the allowance was never spent")


def main():
    exe, work = sys.argv[1:3]
    shutil.rmtree(work, ignore_errors=True)
    data = os.path.join(work, "data")
    os.makedirs(data)
    game = Game(exe, data, seed=21, options=OPTIONS)
    game.send("seconds 7")
    s = game.state()
    check(s["credit"] == 1000 and s["free_credit"]["allowance"] == 400, f"a new player: {s}")
    play_down(game)
    print("played down to 0 and 0")

    s = to_shop(game)
    check(s["shop"]["watch_advert"] and s["shop"]["free_credit_button"], f"the shop: {s['shop']}")
    game.send("tap WatchAdvertButton", "frames 2")
    s = watch_advert(game, 0)
    check(s["credit"] == 10 and s["shop"]["credit_label"] == "10", f"the advert paid: {s}")
    print("the rewarded advert paid 10")

    s, paid = spin_the_wheel(game)
    check(paid > 0, "the wheel paid no credit prize")
    credit = s["credit"]
    print(f"the wheel paid {paid} in credit prizes; credit {credit}")

    game.send("tap BackButton", "seconds 3")
    s = game.state()
    check(s["scene"] == "GameScene" and s["credit"] == credit, f"back in the game: {s}")
    check(s["lamps"]["Start"] == "FLASH", f"the game does not offer a start: {s['lamps']}")

    game.send("date 2027-03-02")
    s = game.state()
    check(s["free_credit"]["waiting"] == 200 and s["free_credit"]["allowance"] == 400,
          f"the next day: {s['free_credit']}")
    to_shop(game)
    game.send("tap BackButton", "seconds 1")
    s = wait_for(game, "the free credit", 3, lambda s: s["credit"] == credit + 200)
    check(s["free_credit"]["popup"] == 200 and s["pause_flow"], f"the pop-up: {s}")
    s = wait_for(game, "the machine after the pop-up", 6,
                 lambda s: not s["pause_flow"] and s["flow"] == "WAITSTART")
    check(s["free_credit"]["waiting"] == 0, "the free credit is still waiting")
    print(f"the next day's free credit paid 200; credit {s['credit']}")
    game.quit()
    # A pick pressed while the gamble board is still dealing is refused, as it would be a player's.
    refused = [e for e in game.errors if "does not take presses" not in e]
    check(not refused, f"the console refused: {refused[:3]}")


if __name__ == "__main__":
    main()
