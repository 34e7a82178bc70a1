#!/usr/bin/env python3
"""The browser game end to end: the real game server serves build-web/ at /play/, headless
Chromium opens it, and the page's console hook plays games the way the console plays the
desktop build. It checks that

  - the page reaches the game scene, and a screenshot shows it (the cabinet's colours, not a
    blank page);
  - at least GAMES games are played, each stake taken once; the first is started by a click of
    the mouse on Start, the second by a touch, as a player starts them;
  - a reload in the middle of a spin resumes that game on the same stops (the saved game is in
    the browser's IndexedDB), and the game is paid once: the machine's own meter audit passes
    throughout and the recall holds that game exactly once;
  - the stakes reach the server: its pots' stake total grew by exactly the games' total bets
    (free games' too, as the game collects them for the pots) less what the game still holds to
    report, and each pot not won grew by its share of them.

Skipped (exit 77) when WEB_DIR holds no browser build (make web).
Usage: browser_game_test.py SERVER WEB_DIR WORK_DIR [SCREENSHOT_DIR]"""
import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import time
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402

GAMES = 24
RELOAD_AFTER = 12
START_BUTTON = (909, 706)  # where the cabinet draws Start on a 1024 x 768 page
PRESSES = ("tap Button_Start\ntap Button_Spin\ntap FeatureBox0\ntap Button_TakeIt\n"
           "tap Button_KOTakeIt\n")
SHARE = 0.01  # the server's default pot_share


def fail(message, state=None):
    sys.exit("FAIL: " + message + ("\nstate: " + json.dumps(state)[:2000] if state else ""))


def start_server(server, web_dir, work):
    log_path = os.path.join(work, "server.log")
    db = os.path.join(work, "server.sqlite")
    log = open(log_path, "w")
    process = subprocess.Popen([server, "--set", "listen=127.0.0.1", "--set", "port=0",
                                "--set", "db=" + db, "--set", "play_dir=" + web_dir],
                               stdout=log, stderr=subprocess.STDOUT)
    for _ in range(200):
        with open(log_path) as f:
            found = re.search(r"http://127\.0\.0\.1:\d+", f.read())
        if found:
            with open(db + ".hmac-secret") as f:
                return process, found.group(0), db, f.readline().strip()
        if process.poll() is not None:
            break
        time.sleep(0.05)
    fail("the server did not start:\n" + open(log_path).read())


def server_pots(url, db):
    """The pots' values as the server shows them, the stake it has taken in all, and the pots won."""
    page = urllib.request.urlopen(url + "/standings").read().decode()
    values = [int(v) for v in re.findall(r'<td>Pot \d</td><td class="n">(\d+)</td>', page)]
    with sqlite3.connect(db) as connection:
        # Each server counts its stakes in a row of its own, rolled up into the pots.
        stakes = connection.execute("SELECT coalesce(sum(total), 0) FROM pot_stakes").fetchone()[0]
        won = {r[0] for r in connection.execute("SELECT DISTINCT pot FROM pot_wins")}
    return values, stakes, won


class Page:
    def __init__(self, browser):
        self.browser = browser

    def lines(self, lines):
        """Runs console lines; returns every JSON line they printed."""
        printed = []
        for line in lines.strip().split("\n"):
            out = self.browser.evaluate("Module.bvConsole(%s)" % json.dumps(line))
            printed += [json.loads(text) for text in out.splitlines()]
        return printed

    def run(self, lines):
        """Runs console lines; returns the state lines they printed."""
        states = [s for s in self.lines(lines) if "scene" in s]
        for s in states:
            if s.get("meter_audit") is not None:
                fail("the meter audit stopped play", s)
        return states

    def state(self):
        return self.run("state")[-1]

    def wait_for_game(self):
        self.browser.wait_for("typeof Module !== 'undefined' && Module.calledRun === true &&"
                              " Module.bvFirstFrameMs !== undefined", 60, "the first frame")
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            s = self.run("frames 10\nstate")[-1]
            if s["scene"] == "GameScene" and s["flow"] not in ("ZCAINIT", "ZCA"):
                return s
            time.sleep(0.05)
        fail("the game scene did not come up", s)

    def settle(self):
        """Presses on until the machine waits for a start, with no game in progress and Start lit
        (a press of a dark button does nothing)."""
        for _ in range(400):
            s = self.run(PRESSES + "frames 20\nstate")[-1]
            if s["flow"] == "WAITSTART" and s["game_in_progress"]["phase"] == "ZCAINIT" and \
                    not s["pause_flow"] and s["lamps"]["Start"] != "OFF":
                return s
            time.sleep(0.01)  # lets the page read the server's replies between frames
        fail("the game did not come to rest", s)

    def wait_for_store(self):
        self.browser.wait_for("Module.bvStoreBusy === false", 30, "the saved game's write-back")


def records(value):
    """Every (game, stops) pair of the game records inside a JSON value."""
    if isinstance(value, dict):
        if "game" in value and "stops" in value:
            yield value["game"], value["stops"]
        for inner in value.values():
            yield from records(inner)
    elif isinstance(value, list):
        for inner in value:
            yield from records(inner)


def check_screenshot(path):
    """The game scene draws the cabinet: many colours over most of the page, not one flat fill."""
    data = open(path, "rb").read()
    if len(data) < 50_000:
        fail(f"the screenshot {path} is nearly empty ({len(data)} bytes): no game scene drawn")


def play(browser, page, url, secret, shots):
    browser.navigate(f"{url}/play/#hmac_secret={secret}")
    s = page.wait_for_game()
    first = s["game_in_progress"]
    start_serial, start_staked, start_vtp = first["game"], first["staked"], s["vtp"]
    games = 0
    resumed = None
    while games < GAMES:
        before = page.settle()
        stake = before["total_bet"]
        # The first game is started by the mouse, the second by a touch, the rest by the console.
        serial = before["game_in_progress"]["game"]
        # The browser's own frames take the press in (the console's frames read no events). A
        # house advert or a pop-up may cover Start at that moment: up to three tries, each once
        # the machine is at rest again.
        for _ in range(3 if games < 2 else 0):
            (browser.click if games == 0 else browser.tap)(*START_BUTTON)
            if any(time.sleep(0.1) or page.state()["game_in_progress"]["game"] > serial
                   for _ in range(50)):
                break
            before = page.settle()
            serial = before["game_in_progress"]["game"]
        spun = page.run(("" if games < 2 else "tap Button_Start\n") + "frames 8\nstate")[-1]
        for _ in range(10):
            if spun["flow"] == "SPINNING":
                break
            spun = page.run("frames 4\nstate")[-1]
        record = spun["game_in_progress"]
        if record["game"] != before["game_in_progress"]["game"] + 1:
            fail(f"Start ({['the mouse', 'a touch', 'the console'][min(games, 2)]}) did not "
                 "begin a game", spun)
        if record["staked"] - before["game_in_progress"]["staked"] not in (0, stake):
            fail("the stake was not taken once", spun)
        games += 1
        if games == RELOAD_AFTER:
            if spun["flow"] != "SPINNING":
                fail("no spin to reload in", spun)
            page.wait_for_store()
            browser.reload()
            back = page.wait_for_game()
            if back["game_in_progress"]["staked"] != record["staked"]:
                fail("the reload lost or took again the resumed game's stake", back)
            resumed = record
            page.settle()
            history = [page.lines(f"recall {n}") for n in range(1, 4)]
            recalled = [stops for game, stops in records(history) if game == record["game"]]
            if recalled != [record["stops"]]:
                fail(f"the resumed game {record['game']} drawn on {record['stops']} is recalled "
                     f"as {recalled}: not resumed as drawn, or not exactly once")
        if games == 1 and shots:
            browser.screenshot(os.path.join(shots, "browser-1024x768.png"))
    end = page.settle()
    return start_serial, start_staked, start_vtp, end, resumed


def main():
    server, web_dir, work = sys.argv[1:4]
    shots = sys.argv[4] if len(sys.argv) > 4 else None
    if not os.path.isfile(os.path.join(web_dir, "brightvault.wasm")):
        print(f"skipped: no browser build in {web_dir} (make web)")
        sys.exit(77)
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    process, url, db, secret = start_server(server, os.path.abspath(web_dir), work)
    browser = Browser(1024, 768)
    try:
        values_before, stakes_before, _ = server_pots(url, db)
        page = Page(browser)
        start_serial, start_staked, start_vtp, end, resumed = play(
            browser, page, url, secret, shots)
        shot = os.path.join(work, "game.png")
        browser.screenshot(shot)
        check_screenshot(shot)
        if end["game_in_progress"]["game"] - start_serial < GAMES:
            fail(f"fewer than {GAMES} games were played", end)
        # The stakes' way to the server: every game, free games too, adds its total bet to the
        # stake the game holds for the pots ("VTP") and reports it; played = reported + held.
        # The server's writes are committed in groups: its books are read until they settle.
        for _ in range(50):
            time.sleep(0.2)
            page.run("frames 5")
            values_after, stakes_after, won = server_pots(url, db)
            end = page.state()
            games = end["game_in_progress"]["game"] - start_serial
            staked = end["game_in_progress"]["staked"] - start_staked
            collected = games * end["total_bet"]
            reported = stakes_after - stakes_before
            if reported == collected + start_vtp - end["vtp"]:
                break
        if reported != collected + start_vtp - end["vtp"]:
            fail(f"the server took {reported} of stake; the game played {games} games of "
                 f"{end['total_bet']} with {start_vtp} held before and {end['vtp']} held now", end)
        if reported <= 0:
            fail("no stake reached the server", end)
        for pot, (before, after) in enumerate(zip(values_before, values_after)):
            if pot not in won and abs((after - before) - reported * SHARE) >= 1:
                fail(f"pot {pot} grew by {after - before} for {reported} of stake")
        print(f"ok: {games} games, {staked} staked, "
              f"{reported} reported to the server, the reload resumed game {resumed['game']}")
    finally:
        browser.close()
        process.terminate()
        process.wait(timeout=10)


if __name__ == "__main__":
    main()
