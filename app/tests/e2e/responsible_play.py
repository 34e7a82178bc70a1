#!/usr/bin/env python3
"""The player's limits through the headless console, each run on a fresh save:

  - a loss limit of 100, chosen in the options panel: auto-play stops on the first game that
    would take the session's loss past 100 (before its stake), and the banner says why; at no
    moment is the loss past 100;
  - a limit of 3 games (a setting): auto-play plays exactly 3 and stops, saying so;
  - a single win above 50 (a setting): wins up to 50 play on, and auto-play stops after the
    first game that wins more;
  - the reality check every minute (a setting): it comes at the minute with the session's time
    and net position and holds the machine; "Go on" lets play go on, and "Stop" during
    auto-play ends auto-play and leaves the player at the machine, money untouched.
Usage: responsible_play.py BRIGHTVAULT WORK_DIR"""
import os
import shutil
import sys

from console_game import Game, check, fail

LOSS = "AUTO OFF: LOSS LIMIT"
GAMES = "AUTO OFF: GAME LIMIT"
WIN = "AUTO OFF: WIN LIMIT"
REALITY = "AUTO PLAY STOPPED"
WIN_ABOVE = 50  # this seed's first wins are 40 and 40, then one of 100


def launch(exe, work, name, *settings):
    folder = os.path.join(work, name)
    os.makedirs(folder)
    options = []
    for setting in settings:
        options += ["--set", setting]
    game = Game(exe, os.path.join(folder, "data"), seed=5, options=options)
    game.send("seconds 5")
    s = game.state()
    check(s["flow"] == "WAITSTART" and s["credit"] == 1000, f"{name}: not ready to play: {s}")
    check(s["session"]["net"] == 0, f"{name}: a new session is not at 0: {s['session']}")
    return game, s


def auto_play(game, watch=lambda s: None, seconds=400):
    """Auto-play until it stops; a win's gamble offer is collected as a player would."""
    game.send("tap Button_AutoStart")
    for _ in range(seconds * 4):
        game.send("seconds 0.25")
        s = game.state()
        watch(s)
        if s["flow"] == "GAMBLEORNOT" and not s["pause_flow"]:
            game.send("tap Button_Start")
        elif not s["in_autoplay"] and s["flow"] == "WAITSTART" and not s["pause_flow"]:
            return s
    fail(f"auto-play never stopped: {s}")


def loss_limit(exe, work):
    game, s = launch(exe, work, "loss")
    game.send("tap Button_Options", "seconds 0.5", "tap LossLimit")
    s = game.state()
    check(s["play_limits"]["autoplay_loss_limit"] == 100, f"the panel set {s['play_limits']}")
    game.send("tap Button_Options", "seconds 1.5")

    def never_past(s):
        check(s["session"]["net"] >= -100, f"the loss went past 100: {s['session']}")

    s = auto_play(game, never_past)
    net, stake = s["session"]["net"], s["total_bet"]
    check(s["autoplay_stopped"] == LOSS and s["banner"]["text"] == LOSS,
          f"stopped without the loss limit's note: {s['autoplay_stopped']!r}, {s['banner']}")
    check(net - stake < -100, f"stopped at net {net} although a stake of {stake} keeps within 100")
    check(s["game_in_progress"]["phase"] == "ZCAINIT", "stopped with a game under way")
    check(s["credit"] + s["bank"] == 1000 + net, f"the net {net} is not what the meters lost: {s}")
    games = s["game_in_progress"]["game"]
    game.quit()
    return f"loss limit 100: stopped at net {net} after {games} games (stake {stake})"


def game_limit(exe, work):
    game, s = launch(exe, work, "games", "autoplay_games=3")
    first = s["game_in_progress"]["game"]
    s = auto_play(game)
    played = s["game_in_progress"]["game"] - first
    check(s["autoplay_stopped"] == GAMES and s["autoplay_games"] == 3 and played == 3,
          f"{played} games played, then {s['autoplay_stopped']!r}")
    check(s["banner"]["text"] == GAMES, f"the banner says {s['banner']}")
    game.send("tap Button_Start", "seconds 1")
    s = game.state()
    check(s["autoplay_stopped"] == "" and not s["banner"]["open"],
          f"the note stays once the player plays on: {s['banner']}")
    game.quit()
    return "3 games: stopped after 3"


def win_limit(exe, work):
    game, s = launch(exe, work, "win", f"autoplay_win_above={WIN_ABOVE}")
    wins = []

    def seen(s):
        # Each win waits at the gamble offer for the collect, so none is missed.
        if s["flow"] == "GAMBLEORNOT" and (not wins or wins[-1][0] != s["game_in_progress"]["game"]):
            wins.append((s["game_in_progress"]["game"], s["win"]))

    s = auto_play(game, seen)
    check(s["autoplay_stopped"] == WIN, f"stopped for {s['autoplay_stopped']!r}")
    check(wins and wins[-1][1] > WIN_ABOVE, f"stopped after the wins {wins}")
    check(len(wins) > 1 and all(w <= WIN_ABOVE for _, w in wins[:-1]),
          f"stopped at once, or went on after a win above {WIN_ABOVE}: {wins}")
    check(wins[-1][0] == s["game_in_progress"]["game"], "another game started after the win")
    game.quit()
    return (f"win above {WIN_ABOVE}: went on after {[w for _, w in wins[:-1]]}, stopped after "
            f"game {wins[-1][0]}'s win of {wins[-1][1]}")


def wait_for_check(game, seconds):
    for _ in range(seconds * 4):
        game.send("seconds 0.25")
        s = game.state()
        if s["flow"] == "GAMBLEORNOT" and not s["pause_flow"]:
            game.send("tap Button_Start")
        if s["alert"]["showing"]:
            return s
    fail(f"no reality check within {seconds} s: {s}")


def reality_check(exe, work):
    game, s = launch(exe, work, "reality", "reality_check_minutes=1")
    game.send("seconds 50")
    s = game.state()
    check(not s["alert"]["showing"], "the check came before its minute")
    s = wait_for_check(game, 15)
    check(s["alert"]["title"] == "Reality check", f"another box: {s['alert']}")
    check(60 <= s["session"]["seconds"] <= 62, f"the check came at {s['session']['seconds']} s")
    check("played for 01:0" in s["alert"]["text"] and "net 0." in s["alert"]["text"],
          f"the check says {s['alert']['text']!r}")
    check(s["flow"] == "WAITSTART" and s["pause_flow"], "the check does not hold the machine")
    game.send("tap Button_Start", "seconds 2")
    held = game.state()
    check(held["game_in_progress"]["game"] == s["game_in_progress"]["game"],
          "a game started under the check")
    game.send("tap AlertButton2", "seconds 0.5")  # Go on
    s = game.state()
    check(not s["alert"]["showing"] and not s["pause_flow"], f"Go on left it up: {s['alert']}")

    # Auto-play into the next minute; the check comes between games and Stop ends auto-play.
    game.send("tap Button_AutoStart")
    s = wait_for_check(game, 70)
    check(s["in_autoplay"] and s["game_in_progress"]["phase"] == "ZCAINIT",
          f"the check came during a game or with auto-play off: {s['flow']}")
    net = s["session"]["net"]
    check((f"net {net:+d}." if net else "net 0.") in s["alert"]["text"],
          f"the check's net is not the session's {net}: {s['alert']['text']!r}")
    money = s["credit"] + s["bank"]
    game.send("tap AlertButton1", "seconds 3")  # Stop
    s = game.state()
    check(not s["alert"]["showing"] and not s["in_autoplay"], f"Stop left auto-play on: {s}")
    check(s["autoplay_stopped"] == REALITY and s["banner"]["text"] == REALITY,
          f"Stop did not say why: {s['banner']}")
    check(s["scene"] == "GameScene" and s["flow"] == "WAITSTART", "Stop left the machine")
    check(s["credit"] + s["bank"] == money, "Stop moved money")
    game.quit()
    return f"reality check at 60 s, Go on, and Stop in auto-play at {s['session']['clock']}"


def main():
    exe, work = sys.argv[1:3]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    for run in (loss_limit, game_limit, win_limit, reality_check):
        print(run(exe, work))


if __name__ == "__main__":
    main()
