#!/usr/bin/env python3
"""The include direction of the engine's, the game's and the server's folders: each may include
only the layers below it.

A header's `static inline` crossing needs no link, so the linker alone would not catch an
upward include: this reads every quoted include of the engine, the game and the server (tests
aside, which may build on higher layers to drive a whole scene) and fails on any that runs up.
Usage: check_includes.py SOURCE_DIR
"""
import pathlib
import re
import sys


def engine(*names):
    return {f"engine/{name}" for name in names}


# The engine's folders, as engine/CMakeLists.txt links them (with what those link in turn).
# Test support (engine/testing) serves the fuzz targets beside each folder.
ENGINE_BELOW = {
    "log": set(),
    "random": set(),
    "crypto": set(),
    "text": set(),
    "png": set(),
    "services": set(),
    "platform": {"log", "crypto"},
    "config": {"log", "platform", "crypto", "text"},
    "settings": {"platform", "log", "crypto"},
    "core": {"log", "random"},
    "widgets": {"core", "log", "random"},
    "audio": {"core", "log", "random"},
    "http": {"log", "text", "crypto"},
    "console": {"core", "widgets", "platform", "text", "log", "random", "crypto"},
    "testing": {"log"},
}
ALLOWED = {engine(name).pop(): engine(*below, "testing") for name, below in ENGINE_BELOW.items()}
ENGINE = set(ALLOWED)  # all of the engine but SDL: what the game and the server may use
ALLOWED["engine/sdl"] = ENGINE
# What the rules and the exact report may use of the engine: no world, no widgets, no I/O.
ENGINE_BASICS = engine("core", "random", "log", "text", "testing")

RULES = ENGINE_BASICS | {"src/persist", "src/core"}
BELOW_CABINET = ENGINE | {"src/persist", "src/core", "src/rules", "src/record", "src/assets"}
SUBSYSTEM = BELOW_CABINET | {"src/cabinet"}
# folder -> the folders its sources may include (besides their own)
ALLOWED |= {
    "src/assets": ENGINE,
    "src/persist": ENGINE,
    "src/core": ENGINE | {"src/persist"},
    "src/rules": RULES,
    "src/record": ENGINE | RULES | {"src/rules"},
    "src/cabinet": BELOW_CABINET,
    "src/extras": SUBSYSTEM,
    "src/pots": SUBSYSTEM,
    "src/highscores": SUBSYSTEM,
    "src/adverts": SUBSYSTEM,
    "src/features": SUBSYSTEM | {"src/extras", "src/pots"},
    "src/basegame": SUBSYSTEM | {"src/extras", "src/pots", "src/highscores", "src/adverts",
                                 "src/features"},
    "src/par": RULES | {"src/rules"},
    "server": ENGINE,
}
ALLOWED["src/scenes"] = ALLOWED["src/basegame"] | {"src/basegame"}
ALLOWED["src/sim"] = ALLOWED["src/scenes"] | {"src/scenes"}
CHECKED = ("engine/", "src/", "server/")

INCLUDE = re.compile(r'^\s*#\s*include\s+[<"]([^">]+)[">]', re.M)


def layer_of(path):
    """The most specific layer a repository path belongs to, or None."""
    best = None
    for layer in ALLOWED:
        if path == layer or path.startswith(layer + "/"):
            if best is None or len(layer) > len(best):
                best = layer
    return best


def why_not(own, target):
    """Why a file of layer `own` may not include `target`, or None when it may."""
    if target.startswith("SDL"):
        return None if own == "engine/sdl" else "only engine/sdl includes SDL"
    if target.startswith("app/"):
        return "nothing below app/ includes app/"
    other = layer_of(target)
    if other is None:
        if target.startswith(CHECKED):
            return f"{target.split('/')[0]}/ has no layer for it"
        return None
    if other == own or other in ALLOWED[own]:
        return None
    return f"{own} may not include {other}"


def violations(root):
    for file in sorted(root.glob("**/*")):
        rel = file.relative_to(root).as_posix()
        if file.suffix not in (".h", ".cpp") or "/tests/" in f"/{rel}" or rel.startswith("build"):
            continue
        own = layer_of(rel)
        if own is None:
            if rel.startswith(CHECKED):
                yield rel, None, "its folder has no layer"
            continue
        for target in INCLUDE.findall(file.read_text(errors="replace")):
            if why := why_not(own, target):
                yield rel, target, why


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = list(violations(root))
    for rel, target, why in found:
        print(f"{rel}: {why}" if target is None else f"{rel}: includes {target}: {why}")
    print(f"include check: {len(found)} upward include(s)")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
