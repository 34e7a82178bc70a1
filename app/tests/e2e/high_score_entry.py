#!/usr/bin/env python3
"""End to end through the headless console against the real game server on 127.0.0.1: a new
player plays until a game wins, collects the win into the bank and pays it out; the high-score
scene opens with the keyboard up, the player types a name and presses done, and the name with the
paid-out score is then found in the server's table by a second, independent client (a plain
HTTP post) and in the game's own global table.
Usage: high_score_entry.py BRIGHTVAULT BRIGHTVAULT_SERVER WORK_DIR"""
import json
import os
import re
import shutil
import subprocess
import sys
import time
import urllib.parse
import urllib.request

import console_game

MAX_GAMES = 60
POLL = "seconds 0.25"
MAX_POLLS = 200  # 50 s of game time for anything to happen
NAME = "BOB 7"
TABLE_PATH = "/game_images/Brightvault/PHP/getHighscore2.php"


def fail(message, state=None):
    sys.exit(message + ("\nstate: " + json.dumps(state) if state else ""))


class Server:
    def __init__(self, exe, work):
        self.log = open(os.path.join(work, "server.log"), "w+")
        self.proc = subprocess.Popen(
            [exe, "--set", "listen=127.0.0.1", "--set", "port=0", "--set",
             "db=" + os.path.join(work, "server.sqlite")],
            stdout=self.log, stderr=subprocess.STDOUT)
        self.url = None
        for _ in range(200):
            self.log.seek(0)
            found = re.search(r"http://127\.0\.0\.1:[0-9]+", self.log.read())
            if found:
                self.url = found.group(0)
                return
            if self.proc.poll() is not None:
                break
            time.sleep(0.05)
        self.stop()
        fail("the game server did not start")

    def table(self):
        """The table as an independent client sees it."""
        body = urllib.parse.urlencode({"limit": "100"}).encode()
        with urllib.request.urlopen(self.url + TABLE_PATH, data=body, timeout=10) as reply:
            return reply.read().decode()

    def stop(self):
        self.proc.terminate()
        self.proc.wait(timeout=10)


class Game(console_game.Game):
    """The game pointed at the server, each look a `state` line."""

    def __init__(self, exe, work, server_url):
        secret_file = os.path.join(work, "server.sqlite.hmac-secret")
        super().__init__(exe, os.path.join(work, "data"), seed=3,
                         options=["--set", "server_url=" + server_url,
                                  "--set", "hmac_secret_file=" + secret_file])

    def look(self, *commands):
        self.send(*commands)
        state = self.state()
        if self.errors:
            fail(f"a script line failed: {self.errors}", state)
        return state

    def poll_until(self, done, what):
        for _ in range(MAX_POLLS):
            state = self.look(POLL)
            if done(state):
                return state
        fail(f"{what} did not happen", state)

    def quit(self):
        super().quit()
        if self.proc.returncode != 0:
            fail(f"the game exited {self.proc.returncode}")


def win_and_collect(game):
    state = game.poll_until(lambda s: s.get("flow") == "WAITSTART", "the machine's start")
    for _ in range(MAX_GAMES):
        state = game.look("tap Button_Start")
        state = game.poll_until(lambda s: s["flow"] in ("WAITSTART", "GAMBLEORNOT"), "the game's end")
        if state["flow"] == "GAMBLEORNOT":
            win = state["win"]
            bank = state["bank"]
            state = game.look("tap Button_Start")  # Start banks the win
            state = game.poll_until(lambda s: s["flow"] == "WAITSTART" and s["bank"] == bank + win,
                                    "the collect")
            return state
    fail(f"no win in {MAX_GAMES} games", state)


def main():
    exe, server_exe, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    server = Server(server_exe, work)
    try:
        game = Game(exe, work, server.url)
        state = win_and_collect(game)
        paid = state["bank"]
        game.look("tap Button_Payout")
        state = game.poll_until(
            lambda s: s["scene"] == "HighScoresScene" and s["highscores"]
            and s["highscores"]["state"] == "SHOWINGKEYBOARD", "the name entry")
        if state["highscores"]["name"] != "":
            fail("a new player's name should start empty", state)
        for key in NAME.lower():
            game.look("key " + ("space" if key == " " else key))
        state = game.look("key done")
        # The post, then the fetch it starts: done once nothing is in flight and the table came.
        for _ in range(50):
            state = game.look("await_server 10", "frames 2")
            scores = state["highscores"]
            if scores["requests"] == 0 and scores["ServerFound"] == "OURSERVER":
                break
        if scores["ServerFound"] != "OURSERVER" or scores["state"] != "IDLE":
            fail("the score was not posted and the table not fetched again", state)
        first = scores["rows"][0]
        if (first["name"], first["score"]) != (NAME, paid) or scores["table"] != "global":
            fail(f"the global table should lead with {NAME} {paid}", state)
        table = server.table()
        if f"{NAME}\t{paid}\t0\n" not in table:
            fail(f"the server's table lacks {NAME} {paid}:\n{table}")
        state = game.look("tap Button_Local")
        if state["highscores"]["rows"][0]["name"] != NAME:
            fail("the local table lacks the name", state)
        game.quit()
    finally:
        server.stop()
    print(f"{NAME} {paid} entered and found in the server's table")


if __name__ == "__main__":
    main()
