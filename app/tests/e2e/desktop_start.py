#!/usr/bin/env python3
"""How the game starts on a player's desktop, each case a fresh home:

  - a second copy on the same data folder says so and exits 2, and the first plays on;
  - with no display the window says so and exits 2 instead of running unseen;
  - the settings file's old place ($XDG_CONFIG_HOME/brightvault.json) is still read, with one
    warning naming the new place, and the new place wins once it exists;
  - a plain start does not print the advertising stand-in's note, which --set verbose=true
    shows.

Usage: desktop_start.py BRIGHTVAULT WORK_DIR"""
import json
import os
import shutil
import subprocess
import sys

from console_game import check


def environment(home):
    env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
    env["HOME"] = home
    return env


def run(exe, home, *args, stdin="", env=None):
    return subprocess.run([exe, *args], input=stdin, capture_output=True, text=True, timeout=120,
                          env=env or environment(home))


def second_copy(exe, home):
    first = subprocess.Popen([exe, "--headless"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, text=True, env=environment(home))
    first.stdin.write("frames 1\nstate\n")
    first.stdin.flush()
    check(first.stdout.readline().startswith('{"scene"'), "the first copy did not start")
    second = run(exe, home, "--headless", stdin="state\n")
    check(second.returncode == 2, f"the second copy exited {second.returncode}")
    check("already running on the data folder" in second.stderr, second.stderr)
    check(second.stdout == "", f"the second copy played: {second.stdout}")
    first.stdin.write("state\nquit\n")
    first.stdin.close()
    check(first.stdout.readline().startswith('{"scene"'), "the first copy stopped playing")
    first.wait(timeout=60)
    check(first.returncode == 0, f"the first copy exited {first.returncode}")


def no_display(exe, home):
    env = environment(home)
    env.update({"DISPLAY": "", "WAYLAND_DISPLAY": ""})
    env.pop("SDL_VIDEODRIVER", None)
    window = run(exe, home, "--set", "audio=false", env=env)
    check(window.returncode == 2, f"with no display the game exited {window.returncode}")
    check("no display to open the window on" in window.stderr, window.stderr)


def settings_file(exe, home):
    config = os.path.join(home, ".config")
    os.makedirs(os.path.join(config, "brightvault"))
    with open(os.path.join(config, "brightvault.json"), "w") as f:
        json.dump({"seed": 11}, f)
    old = run(exe, home, "--print-config")
    check(json.loads(old.stdout)["seed"] == 11, "the old settings file was not read")
    check(old.stderr.count("old place") == 1 and "brightvault/brightvault.json" in old.stderr,
          f"the old place should be named once, with the new: {old.stderr}")
    with open(os.path.join(config, "brightvault", "brightvault.json"), "w") as f:
        json.dump({"seed": 12}, f)
    new = run(exe, home, "--print-config")
    check(json.loads(new.stdout)["seed"] == 12 and "old place" not in new.stderr,
          f"the new settings file should win, silently: {new.stderr}")


def quiet_start(exe, home):
    plain = run(exe, home, "--headless", stdin="seconds 2\n")
    check("house adverts" not in plain.stderr, plain.stderr)
    verbose = run(exe, home, "--headless", "--set", "verbose=true", stdin="seconds 2\n")
    check("house adverts" in verbose.stderr, "--set verbose=true does not show the stand-in's note")


def main():
    exe, work = sys.argv[1:3]
    shutil.rmtree(work, ignore_errors=True)
    for case in (second_copy, no_display, settings_file, quiet_start):
        home = os.path.join(work, case.__name__)
        os.makedirs(home)
        case(exe, home)
    print("ok: one game per folder, no display, the settings' old place, a quiet start")


if __name__ == "__main__":
    main()
