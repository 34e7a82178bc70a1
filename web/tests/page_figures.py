#!/usr/bin/env python3
"""The browser game's figures and pictures: the page's download size, its time to the first
frame, and the script time of each frame of a spin (the reels started by Start, frames drawn by
the browser in real time), from the real server serving build-web/ to headless Chromium; and
screenshots of the game scene at 1024 x 768 and at a phone's portrait size.
Usage: page_figures.py SERVER WEB_DIR WORK_DIR SCREENSHOT_DIR"""
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Browser  # noqa: E402
from browser_game_test import Page, start_server  # noqa: E402

PAGE_FILES = ("index.html", "brightvault.js", "brightvault.wasm", "brightvault.data")
SIZES = (("1024x768", 1024, 768, False), ("phone-390x844", 390, 844, True))


def main():
    server, web_dir, work, shots = sys.argv[1:5]
    os.makedirs(work, exist_ok=True)
    process, url, _, secret = start_server(server, os.path.abspath(web_dir), work)
    try:
        sizes = {name: os.path.getsize(os.path.join(web_dir, name)) for name in PAGE_FILES}
        print("download: " + ", ".join(f"{n} {s / 1e6:.2f} MB" for n, s in sizes.items()) +
              f"; in all {sum(sizes.values()) / 1e6:.2f} MB")
        for name, width, height, mobile in SIZES:
            browser = Browser(width, height, mobile)
            try:
                page = Page(browser)
                browser.navigate(f"{url}/play/#hmac_secret={secret}")
                page.wait_for_game()
                first = browser.evaluate("Module.bvFirstFrameMs")
                time.sleep(6)  # the scene's opening (the glass slides away), in real time
                browser.screenshot(os.path.join(shots, f"browser-{name}.png"))
                page.run("tap Button_Start")
                browser.evaluate("Module.bvFrameTimes.length = 0")
                time.sleep(2.5)
                spin = browser.evaluate("Module.bvFrameTimes")
                spin_sorted = sorted(spin)
                print(f"{name}: first frame {first:.0f} ms after the navigation; a spin's "
                      f"{len(spin)} frames: mean {statistics.mean(spin):.2f} ms, "
                      f"p95 {spin_sorted[int(0.95 * (len(spin) - 1))]:.2f} ms, "
                      f"max {spin_sorted[-1]:.2f} ms of script")
            finally:
                browser.close()
    finally:
        process.terminate()
        process.wait(timeout=10)


if __name__ == "__main__":
    main()
