#!/usr/bin/env python3
"""The installed game with no server configured, as a new player starts it: the game's install
component goes into a scratch DESTDIR and the desktop entry's command runs with a fresh home
(headless, so the console can drive it). The pots are the machine's own and show their seeds;
the test placement lines up top-game symbols, the wheel stops on the pot the local pot bank
grants (its win chance set to 1), the pot is paid into the bank and goes back to its seed; the
payout's score and the typed name reach the machine's global table, kept in the data folder.
Usage: installed_local_pots.py BUILD_DIR WORK_DIR"""
import os
import shlex
import shutil
import sqlite3
import subprocess
import sys

import console_game
from console_game import check, fail

SEEDS = [10000, 5000, 2500, 1000]
NAME = "LOCAL HERO"
MAX_LOOKS = 240  # half-second looks


def install(build, work):
    root = os.path.join(work, "root")
    subprocess.run(["cmake", "--install", build, "--component", "game", "--prefix", "/usr"],
                   env={**os.environ, "DESTDIR": root}, check=True, stdout=subprocess.DEVNULL)
    with open(os.path.join(root, "usr/share/applications/brightvault.desktop")) as f:
        exec_line = next(line for line in f if line.startswith("Exec="))
    command = shlex.split(exec_line[len("Exec="):])
    command[0] = os.path.join(root, "usr/bin", command[0])
    return command


class Game(console_game.Game):
    def look(self, *commands):
        self.send(*commands)
        state = self.state()
        errors = [e for e in self.errors if "does not take presses" not in e]
        check(not errors, f"a script line failed: {errors}")
        self.errors.clear()
        return state

    def until(self, done, what):
        for _ in range(MAX_LOOKS):
            state = self.look("seconds 0.5")
            if done(state):
                return state
        fail(f"{what} did not happen: {state}")


def line_up_top_game(game, state):
    """Every reel is nudged at least once: only placed reels make the next spin one exact turn."""
    for reel in range(3):
        for nudge in range(41):
            if nudge > 0 and "TOPGAME" in state["window"][reel][1:]:
                break
            game.look(f"frig {reel} 2")
            state = game.look("seconds 0.6")
        else:
            fail(f"no top-game symbol came into view on reel {reel + 1}: {state}")
    return state


def main():
    build, work = sys.argv[1:3]
    shutil.rmtree(work, ignore_errors=True)
    home = os.path.join(work, "home")
    os.makedirs(os.path.join(home, ".local/share"))
    command = install(build, work)
    for variable in ("XDG_DATA_HOME", "XDG_CONFIG_HOME"):
        os.environ.pop(variable, None)
    os.environ["HOME"] = home
    data = os.path.join(home, ".local/share/brightvault")  # where a player's save goes
    game = Game(command[0], data, seed=5,
                options=[*command[1:], "--set", "frig=true", "--set", "local_pot_win_chance=1"])

    state = game.until(lambda s: s.get("flow") == "WAITSTART", "the machine's start")
    pots = state["pots"]
    check(pots["local"] and pots["server"] == SEEDS, f"the pots are not the local seeds: {pots}")
    state = line_up_top_game(game, state)
    state = game.look("tap Button_Start")
    state = game.until(lambda s: s["topgame"]["state"] == "IN_WAITSTART", "the top game")
    granted = state["pots"]["granted"]
    check(granted in range(4), f"the local pot bank granted no pot: {state['pots']}")
    bank = state["bank"]
    pot_value = state["pots"]["shown"][granted]
    state = game.look("tap Button_Spin")
    state = game.until(lambda s: s["bank"] > bank and s["flow"] in ("WAITSTART", "GAMBLEORNOT"),
                       "the pot's payment")
    check(state["bank"] == bank + pot_value, f"the bank went from {bank} to {state['bank']}, "
          f"not by the pot's {pot_value}")
    check(state["pots"]["server"][granted] == SEEDS[granted],
          f"the won pot did not go back to its seed: {state['pots']}")

    if state["flow"] == "GAMBLEORNOT":
        state = game.look("tap Button_Start")
        state = game.until(lambda s: s["flow"] == "WAITSTART", "the collect")
    paid = state["bank"]
    game.look("tap Button_Payout")
    game.until(lambda s: (s["highscores"] or {}).get("state") == "SHOWINGKEYBOARD",
               "the name entry")
    for key in NAME.lower():
        game.look("key " + ("space" if key == " " else key))
    game.look("key done")
    state = game.until(lambda s: s["highscores"]["requests"] == 0
                       and s["highscores"]["ServerFound"] == "OURSERVER"
                       and s["highscores"]["state"] == "IDLE", "the post and the table's fetch")
    first = state["highscores"]["rows"][0]
    check(state["highscores"]["table"] == "global" and (first["name"], first["score"]) == (NAME, paid),
          f"the global table should lead with {NAME} {paid}: {state['highscores']}")
    game.quit()
    check(game.proc.returncode == 0, f"the game exited {game.proc.returncode}")

    with sqlite3.connect(os.path.join(data, "local-server.sqlite")) as db:
        wins = db.execute("SELECT pot, value FROM pot_wins").fetchall()
        scores = db.execute("SELECT name, score FROM scores").fetchall()
    check(wins == [(granted, pot_value)], f"the stored pot wins are {wins}")
    check((NAME, paid) in scores, f"the stored scores are {scores}")
    print(f"ok: pot {granted} paid {pot_value}; {NAME} {paid} in the machine's global table")


if __name__ == "__main__":
    main()
