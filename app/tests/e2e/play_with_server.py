#!/usr/bin/env python3
"""The pair that scripts/play starts, end to end: it runs the game (here its headless
console, driven line by line) beside a local brightvault-server. The pots show the server's
values; with the server stopped mid-run the offline alert shows once and play goes on, the stake
kept; with the server back on its port the stake reaches it (read back by an independent
client) and the pots count up to the server's values again. The posts are signed by the
server's hmac protocol with the secret it made, which the game reads from its file.
Usage: play_with_server.py BUILD_DIR SOURCE_DIR WORK_DIR"""
import json
import os
import shutil
import signal
import ssl
import subprocess
import sys
import time
import urllib.parse
import urllib.request

from signed_post import read_secret, signed_fields

POT_PATH = "/game_images/Brightvault/PHP/PotAccess2.php"
REGISTER_PATH = "/game_images/Brightvault/PHP/registerDevice.php"
CLIENT_STAKE = 100000  # another client's report: 1% of it, 1000, onto each pot


def fail(message, state=None):
    sys.exit("FAIL: " + message + ("\nstate: " + json.dumps(state) if state else ""))


def post_signed(url, path, fields, secret, context):
    body = urllib.parse.urlencode(signed_fields(path, fields, secret)).encode()
    with urllib.request.urlopen(url + path, body, timeout=10, context=context) as reply:
        return reply.read().decode()


def post_pots(url, stake, data):
    """GetMaxPots signed as the game signs it: registered with the local server's secret, then
    with the device's own key, trusting its certificate (both kept in the data folder); the four
    pot values."""
    cafile = os.path.join(data, "server-cert.pem")
    secret = read_secret(os.path.join(data, "server.sqlite.hmac-secret"))
    context = ssl.create_default_context(cafile=cafile)
    registered = post_signed(url, REGISTER_PATH, {"uniquedevice": "e2e-client"}, secret, context)
    if not registered.startswith("OK,"):
        fail("the server did not register the client: " + registered)
    fields = {"CMD": "GetMaxPots", "MODE": "LIVE", "PAR": "", "PARI": str(stake),
              "NAME": "e2e-client", "uniquedevice": "e2e-client"}
    parts = post_signed(url, POT_PATH, fields, registered[3:], context).split(",")
    if parts[0] != "OK":
        fail("the server refused the client: " + ",".join(parts))
    return [int(v) for v in parts[1:5]]


def try_post(url, data):
    try:
        return post_pots(url, 0, data)
    except OSError:
        return None


def wait_for(done, what, seconds=20):
    """The first true result of `done`, polled for up to `seconds` (a loaded machine is slow)."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = done()
        if result:
            return result
        time.sleep(0.05)
    fail("timed out waiting for " + what)


class Game:
    """The game's console through scripts/play, one command at a time."""

    def __init__(self, build, source, data):
        self.proc = subprocess.Popen(
            [os.path.join(source, "scripts", "play"), build, "--headless", "--data-dir", data,
             "--seed", "36"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def state(self):
        self.send("state")
        while True:
            line = self.proc.stdout.readline()
            if not line:
                fail("the game ended early")
            if not line.startswith("{"):
                continue  # scripts/play's own word on the server it started
            reply = json.loads(line)
            if "error" not in reply:
                return reply

    def settle(self):
        """Runs frames until the game server has answered."""
        self.send("await_server 10")

    def children(self):
        """scripts/play's children (the server and the game): pid and command line."""
        pids = open(f"/proc/{self.proc.pid}/task/{self.proc.pid}/children").read().split()
        return [(int(pid), open(f"/proc/{pid}/cmdline", "rb").read()) for pid in pids]

    def server_pid(self):
        for pid, cmdline in self.children():
            if b"brightvault-server" in cmdline:
                return pid
        fail("the local server of scripts/play is not running")

    def one_game(self):
        """Start (or collect a win), Spin for any wheel, a second of play; the state after."""
        for line in ("tap Button_Start", "tap Button_Spin", "seconds 1"):
            self.send(line)
        self.settle()
        return self.state()

    def play_until_reported(self, limit=200):
        """Plays games (collecting wins, spinning any wheel) until a refresh has taken the
        collected stake off "VTP"; the states seen on the way."""
        seen = []
        peak = 0
        for _ in range(limit):
            s = self.one_game()
            seen.append(s)
            if s["alert"]["showing"]:
                return seen
            if s["vtp"] < peak:
                return seen
            peak = max(peak, s["vtp"])
        fail("no refresh after many games", seen[-1])

    def quit(self):
        self.proc.stdin.close()
        self.proc.wait(timeout=60)


def main():
    build, source, work = sys.argv[1:4]
    shutil.rmtree(work, ignore_errors=True)
    data = os.path.join(work, "data")
    os.makedirs(data)
    game = Game(build, source, data)
    restarted = None
    try:
        game.send("seconds 3")
        game.settle()
        first = game.state()
        log = open(os.path.join(data, "server.log")).read()
        url = log[log.index("https://"):].split()[0]
        cert = os.path.join(data, "server-cert.pem")
        start = post_pots(url, 0, data)
        if first["pots"]["shown"] != start or first["pots"]["server"] != start:
            fail(f"the pots do not show the server's {start}", first)
        # The game signs with the server's secret, which never shows in the process list.
        secret = read_secret(os.path.join(data, "server.sqlite.hmac-secret")).encode()
        if any(secret in cmdline for _, cmdline in game.children()):
            fail("the hmac secret is on a command line")

        # The server's pots grow by another client's report, and then the server stops: the
        # refresh that the stake of the games brings fails, the alert shows once, play goes on.
        grown = post_pots(url, CLIENT_STAKE, data)
        server = game.server_pid()
        os.kill(server, signal.SIGTERM)
        wait_for(lambda: not os.path.exists(f"/proc/{server}/cmdline") or
                 b"brightvault-server" not in open(f"/proc/{server}/cmdline", "rb").read(),
                 "the local server to stop")
        seen = game.play_until_reported()
        if not seen[-1]["alert"]["showing"] or seen[-1]["alert"]["title"] != "Server Not Found!":
            fail("no offline alert", seen[-1])
        game.send("tap AlertButton2")  # Continue
        held = seen[-1]["vtp"]
        for _ in range(40):  # until a few more games have been staked
            s = game.one_game()
            if s["alert"]["showing"]:
                fail("a second offline alert", s)
            if s["vtp"] >= held + 60:
                break
        if s["vtp"] <= held or s["pots"]["server"] != start:
            fail("the stake played offline was not kept for the server", s)

        # The server comes back on its port: the next game's refresh brings all the stake held
        # (1% of it onto each pot, on top of the other client's 1000), and the pots count up.
        port = url.rsplit(":", 1)[1]
        restarted = subprocess.Popen(
            [os.path.join(build, "server", "brightvault-server"), "--set", "listen=127.0.0.1",
             "--set", "port=" + port, "--set", "db=" + os.path.join(data, "server.sqlite"),
             "--set", "tls_cert=" + cert,
             "--set", "tls_key=" + os.path.join(data, "server-key.pem")],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: try_post(url, data), "the server to be back")
        seen = game.play_until_reported()
        reported = seen[-2]["vtp"] + seen[-2]["total_bet"]
        live = post_pots(url, 0, data)
        if [v - g for v, g in zip(live, grown)] != [reported // 100] * 4:
            fail(f"the pots went from {grown} to {live} for a stake of {reported}", seen[-1])
        if seen[-1]["alert"]["showing"] or seen[-1]["pots"]["server"] != live:
            fail(f"the game's pots are not the server's {live}", seen[-1])
        counting = [seen[-1]]
        for _ in range(4):
            game.send("seconds 1")
            counting.append(game.state())
        shown = [c["pots"]["shown"][0] for c in counting]
        # The count starts on the display's next step (up to its first wait), then climbs.
        if not all(a <= b for a, b in zip(shown, shown[1:])) or not shown[0] < shown[-1] <= live[0]:
            fail(f"pot 0 does not count up towards {live[0]}: {shown}", counting[-1])
        game.quit()
    finally:
        if game.proc.poll() is None:
            game.proc.kill()
        if restarted:
            restarted.terminate()
            restarted.wait(timeout=30)
    window_pots(build, source, os.path.join(work, "window"))
    print("ok: pots from the server, stake reported, offline alert once, live again")


def window_pots(build, source, work):
    """The same pair with the window under a virtual X server: the top glass shows the local
    server's pots as the launch opens on it."""
    if not shutil.which("xvfb-run"):
        print("no xvfb-run: the window's part is skipped")
        return
    os.makedirs(work)
    script = os.path.join(work, "top_glass.txt")
    with open(script, "w") as f:
        # The look comes as soon as the server has answered: the top glass slides away at about
        # 2.7 s, and a loaded machine's answer can take a while of the window's real time.
        f.write("seconds 1.6\nawait_server\nstate\n")
    picture = os.path.join(work, "top_glass.png")
    run = subprocess.run(
        ["xvfb-run", "-a", "-s", "-screen 0 1024x768x24", os.path.join(source, "scripts", "play"),
         build, "--data-dir", os.path.join(work, "data"), "--set", "audio=false",
         "--script", script, "--screenshot", picture, "--frames", "1"],
        capture_output=True, text=True, timeout=120)
    states = [json.loads(l) for l in run.stdout.splitlines() if l.startswith("{")]
    if run.returncode != 0 or not states or not os.path.getsize(picture):
        fail(f"the window run failed ({run.returncode}): {run.stderr[-2000:]}")
    pots = states[-1]["pots"]
    if pots["shown"] != [10000, 5000, 2500, 1000] or pots["server"] != pots["shown"]:
        fail("the window does not show the server's pots", states[-1])
    if states[-1]["glass"]["position"] != -1:
        fail("the top glass is not in view", states[-1])


if __name__ == "__main__":
    main()
