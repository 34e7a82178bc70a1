#!/usr/bin/env python3
"""The data folder damaged as a curious player or a failing disc would, between runs of the real
game through the headless console: no damage makes money, none loses what a save has reached,
and a game that cannot save takes no stake.
Usage: damaged_data_folder.py BRIGHTVAULT WORK_DIR"""
import json
import os
import shutil
import sys
import time

from console_game import Game, check, fail

STORE = "SecuredPlayerPrefs.json"
MEMBERS = [STORE] + [f"{STORE}.{n}" for n in range(1, 6)]


def started(binary, data_dir, seed=None):
    game = Game(binary, data_dir, seed)
    game.send("seconds 7")
    return game, game.state()


def one_run(binary, data_dir, *lines):
    """A run to the machine's first wait, then `lines`; returns (state, log)."""
    game, s = started(binary, data_dir)
    if lines:
        game.send(*lines)
        s = game.state()
    log = game.log()
    game.quit()
    return s, log


def private(data_dir):
    return os.path.join(data_dir, "private")


def fresh(work, name):
    data_dir = os.path.join(work, name, "data")
    shutil.rmtree(os.path.dirname(data_dir), ignore_errors=True)
    os.makedirs(data_dir)
    s, _ = one_run(BINARY, data_dir)
    check(s["credit"] == 1000 and s["bank"] == 0, f"{name}: a new player has {s}")
    return data_dir


def losing_the_store_makes_no_money(work):
    data_dir = fresh(work, "lost")
    for loss in range(1, 4):
        shutil.rmtree(private(data_dir))
        s, log = one_run(BINARY, data_dir)
        check(s["credit"] == 1000, f"loss {loss}: credit {s['credit']}, not 1000")
        check("saved game is gone" in log, f"loss {loss}: the loss is not logged:\n{log}")
        check(s["banner"]["open"] and "RESTORED FROM SETTINGS" in s["banner"]["text"],
              f"loss {loss}: the banner says {s['banner']}")


def an_edited_plain_copy_is_not_believed(work):
    # (SafeCredit, SafeBank) written over the signed copies, and the credit the start then has:
    # the untouched 1000 is still the signed copy.
    for credit, bank, expected in ((100000000, 2147483647, 0), (1000, -5000, 1000)):
        data_dir = fresh(work, f"edited{credit}")
        settings_file = os.path.join(data_dir, "settings.json")
        with open(settings_file) as f:
            settings = json.load(f)
        settings["SafeCredit"], settings["SafeBank"] = credit, bank
        with open(settings_file, "w") as f:
            json.dump(settings, f)
        shutil.rmtree(private(data_dir))
        s, log = one_run(BINARY, data_dir)
        check(s["credit"] == expected and s["bank"] == 0, f"edited copy {credit}/{bank}: {s}")
        check("SafeBank" in log and "ignored" in log, f"the edited copy is not logged:\n{log}")


def a_folder_in_place_of_the_save_rolls_nothing_back(work):
    data_dir = fresh(work, "folder")
    main = os.path.join(private(data_dir), STORE)
    os.remove(main)
    os.mkdir(main)
    s, log = one_run(BINARY, data_dir, "tap Button_Start", "seconds 1")
    check(s["credit"] == 980, f"the stake was not taken: {s}")
    check(f"could not save {main}" in log, f"the failing file is not reported:\n{log}")
    s, _ = one_run(BINARY, data_dir)
    check(s["credit"] == 980, f"the restart rolled back to credit {s['credit']}")


def files_that_are_not_files_do_not_hang_or_fill_memory(work):
    data_dir = fresh(work, "special")
    folder = private(data_dir)
    for member, put in ((STORE, lambda p: os.symlink("/dev/zero", p)),
                        (f"{STORE}.1", os.mkfifo),
                        (f"{STORE}.2", lambda p: os.truncate(p, 1 << 30))):
        path = os.path.join(folder, member)
        if member != f"{STORE}.2":
            os.remove(path)
        put(path)
    settings_file = os.path.join(data_dir, "settings.json")
    os.remove(settings_file)
    os.mkfifo(settings_file)
    begun = time.monotonic()
    s, log = one_run(BINARY, data_dir)
    took = time.monotonic() - begun
    check(s["credit"] == 1000, f"the start did not load a good backup: {s}")
    check(took < 30, f"the start took {took:.1f} s")
    check("not a regular file" in log and "larger than" in log, f"refusals not logged:\n{log}")


def a_game_that_cannot_save_takes_no_stake(work):
    data_dir = fresh(work, "unsaved")
    blocks = [os.path.join(private(data_dir), m + ".tmp") for m in MEMBERS]
    game, s = started(BINARY, data_dir, seed=1)  # its first spin wins nothing
    for block in blocks:
        os.mkdir(block)
    game.send("tap Button_Start", "seconds 8")  # the stake's save fails: this game plays on
    s = game.state()
    paid = s["credit"]
    check(paid == 980, f"the first stake: {s}")
    game.send("tap Button_Start", "seconds 8")
    s = game.state()
    check(s["credit"] == paid and s["flow"] == "WAITSTART", f"a stake was taken: {s}")
    check(s["banner"] == {"open": True, "text": "CANNOT SAVE - PLAY STOPPED"},
          f"the banner says {s['banner']}")
    check(s["lamps"]["Start"] == "OFF", f"Start is {s['lamps']['Start']} while it is refused")
    game.send("tap AlertButton2")  # the alert's OK
    s = game.state()
    check(not game.errors, f"no alert to close: {game.errors}")
    for block in blocks:
        os.rmdir(block)
    game.send("seconds 2", "tap Button_Start", "seconds 1")
    s = game.state()
    check(s["credit"] < paid, f"play did not go on once saving worked: {s}")
    log = game.log()
    game.quit()
    check("no stake is taken until it can" in log and "saving works again" in log,
          f"the stop and the restart are not logged:\n{log}")


def main():
    global BINARY
    BINARY, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    for case in (losing_the_store_makes_no_money, an_edited_plain_copy_is_not_believed,
                 a_folder_in_place_of_the_save_rolls_nothing_back,
                 files_that_are_not_files_do_not_hang_or_fill_memory,
                 a_game_that_cannot_save_takes_no_stake):
        case(work)
        print("ok", case.__name__)


if __name__ == "__main__":
    main()
