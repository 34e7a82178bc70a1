#!/usr/bin/env python3
"""The window started full screen on a 1920 x 1080 virtual screen fills it: the picture is the
screen's size and the game is drawn across it, not only into the window's first 1024 x 768.
Usage: fullscreen_shot.py BRIGHTVAULT WORK_DIR (under xvfb-run -s "-screen 0 1920x1080x24")."""
import os
import shutil
import subprocess
import sys

from check_screenshot import read_png


def main():
    exe, work = sys.argv[1:3]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    shot = os.path.join(work, "out.png")
    run = subprocess.run([exe, "--screenshot", shot, "--frames", "30", "--data-dir",
                          os.path.join(work, "data"), "--set", "fullscreen=true", "--set",
                          "audio=false"], capture_output=True, text=True, timeout=120)
    if run.returncode != 0 or not os.path.exists(shot):
        sys.exit(f"brightvault exited {run.returncode}\n{run.stderr[-2000:]}")
    width, height, rows = read_png(shot)
    if (width, height) != (1920, 1080):
        sys.exit(f"screenshot is {width}x{height}, expected the whole 1920x1080 screen")
    # Drawn only into the window's first size, all but the bottom-left 1024 x 768 stays black.
    top_right = [rows[y][x] for y in range(0, 540, 8) for x in range(960, 1920, 8)]
    black = sum(1 for pixel in top_right if pixel == (0, 0, 0)) / len(top_right)
    if black > 0.9:
        sys.exit(f"the top right quarter is {black:.0%} black: drawn only in a corner")
    print("full screen: 1920x1080, drawn across it")


if __name__ == "__main__":
    main()
