#!/usr/bin/env python3
"""Runs the window for a screenshot and checks the picture: a valid PNG of the window's size
that is not blank, taken of the scene expected (the window reports the scene it saved).
Usage: check_screenshot.py BRIGHTVAULT WORK_DIR FRAMES SCENE [OPTION...] (run it under
xvfb-run)."""
import os
import shutil
import struct
import subprocess
import sys
import zlib


def read_png(path):
    """Returns (width, height, rows of (r, g, b) tuples); raises ValueError on a bad file."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG signature")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        (crc,) = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        if zlib.crc32(kind + body) != crc:
            raise ValueError(f"bad CRC in chunk {kind!r}")
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour = header[:4]
    if depth != 8 or colour not in (2, 6):
        raise ValueError(f"unexpected depth {depth} / colour type {colour}")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, cur = line[0], bytearray(line[1:])
        for x in range(stride):
            a = cur[x - channels] if x >= channels else 0
            b = previous[x]
            c = previous[x - channels] if x >= channels else 0
            if kind == 1:
                cur[x] = (cur[x] + a) & 0xFF
            elif kind == 2:
                cur[x] = (cur[x] + b) & 0xFF
            elif kind == 3:
                cur[x] = (cur[x] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                cur[x] = (cur[x] + pred) & 0xFF
            elif kind != 0:
                raise ValueError(f"unknown filter {kind}")
        rows.append([tuple(cur[i:i + 3]) for i in range(0, stride, channels)])
        previous = cur
    return width, height, rows


def main():
    exe, work, frames, scene = sys.argv[1:5]
    options = sys.argv[5:]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    shot = os.path.join(work, "out.png")
    run = subprocess.run([exe, "--screenshot", shot, "--frames", frames,
                          "--data-dir", os.path.join(work, "data"), *options],
                         capture_output=True, text=True, timeout=120)
    if run.returncode != 0:
        sys.exit(f"brightvault exited {run.returncode}\n{run.stderr}")
    if not os.path.exists(shot):
        sys.exit("no screenshot written")
    if f"(scene {scene})" not in run.stderr + run.stdout:
        sys.exit(f"the screenshot is not of the scene {scene}\n{run.stderr[-2000:]}")
    width, height, rows = read_png(shot)
    if (width, height) != (1024, 768):
        sys.exit(f"screenshot is {width}x{height}, expected the 1024x768 window")
    colours = {pixel for row in rows[::4] for pixel in row[::4]}
    if len(colours) < 64:
        sys.exit(f"screenshot looks blank: {len(colours)} distinct colours")
    print(f"screenshot {width}x{height} with {len(colours)} distinct colours (sampled)")


if __name__ == "__main__":
    main()
