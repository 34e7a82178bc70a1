#!/usr/bin/env python3
"""Makes the high-score screenshots of docs/screenshots: the keyboard with a name half typed, and
the global and local tables once it is entered. Each picture is a fresh data folder and a local
game server (md5, a fresh database holding a few other players' scores): the first spin of seed
36 wins, Start collects it, Payout opens the scores. Run it under a virtual X server:
  xvfb-run -a -s "-screen 0 1280x1024x24" scripts/high_score_screenshots.py BUILD_DIR OUT_DIR"""
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request

SCORE_PATH = "/game_images/Brightvault/PHP/postScore2.php?"
SECRET = "31416"  # the server's and the game's default score_secret
OTHERS = [("DIAMOND JO", 2400), ("REELIE", 880), ("LUCKY 7", 610), ("MEL", 350), ("CHERRY", 120),
          ("BAR BAR", 60), ("NUDGER", 20)]
TO_SCORES = ("seconds 8\npress Button_Start\nframes 2\nrelease Button_Start\nseconds 4.5\n"
             "tap Button_Start\nseconds 3\ntap Button_Payout\nseconds 6\nawait_server 5\n")
NAME = "key a\nkey n\nkey n\nkey a\n"
ENTERED = NAME + "key done\nawait_server 5\nframes 5\nawait_server 5\n"
SHOTS = {"high_scores_keyboard": TO_SCORES + NAME,
         "high_scores_global": TO_SCORES + ENTERED,
         "high_scores_local": TO_SCORES + ENTERED + "tap Button_Local\n"}


def post_score(url, name, score, device):
    fields = {"name": name, "score": str(score), "score2": "0", "uniquedevice": device,
              "cmd": "NEWSCORE"}
    text = name + str(score) + "0" + device + "NEWSCORE" + SECRET
    fields["hash"] = hashlib.md5(text.encode()).hexdigest()
    body = urllib.parse.urlencode(fields).encode()
    with urllib.request.urlopen(url + SCORE_PATH, data=body, timeout=10) as reply:
        if reply.read() != b"done":
            sys.exit(f"the server refused the score of {name}")


def start_server(exe, work):
    log_path = os.path.join(work, "server.log")
    log = open(log_path, "w")
    proc = subprocess.Popen([exe, "--set", "listen=127.0.0.1", "--set", "port=0", "--set",
                             "db=" + os.path.join(work, "server.sqlite"), "--set", "protocol=md5",
                             "--set", "allow_default_md5_secrets=true"],
                            stdout=log, stderr=subprocess.STDOUT)
    for _ in range(200):
        found = re.search(r"http://127\.0\.0\.1:[0-9]+", open(log_path).read())
        if found:
            return proc, found.group(0)
        time.sleep(0.05)
    proc.kill()
    sys.exit("the game server did not start")


def main():
    build, out = sys.argv[1:3]
    os.makedirs(out, exist_ok=True)
    for shot, script in SHOTS.items():
        work = tempfile.mkdtemp(prefix="bv-shot-")
        server, url = start_server(os.path.join(build, "server", "brightvault-server"), work)
        try:
            for i, (name, score) in enumerate(OTHERS):
                post_score(url, name, score, f"device-{i}")
            script_path = os.path.join(work, "script.txt")
            with open(script_path, "w") as f:
                f.write(script)
            subprocess.run([os.path.join(build, "app", "brightvault"), "--data-dir",
                            os.path.join(work, "data"), "--seed", "36", "--set", "audio=false",
                            "--set", "window_width=1024", "--set", "window_height=768",
                            "--set", "server_url=" + url, "--set", "server_protocol=md5",
                            "--script", script_path,
                            "--screenshot", os.path.join(out, shot + "_1024x768.png"),
                            "--frames", "20"], check=True, timeout=120)
        finally:
            server.terminate()
            server.wait(timeout=10)
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
