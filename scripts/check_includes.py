#!/usr/bin/env python3
"""The include direction of the game's folders: each may include only the layers below it.

A header's `static inline` crossing needs no link, so the linker alone would not catch an
upward include: this reads every quoted include of the engine and the game (tests aside, which
may build on higher layers to drive a whole scene) and fails on any that runs up.
Usage: check_includes.py SOURCE_DIR
"""
import pathlib
import re
import sys

ENGINE = "engine"
BELOW_CABINET = {ENGINE, "src/persist", "src/core", "src/basegame/rules", "src/assets"}
SUBSYSTEM = BELOW_CABINET | {"src/cabinet"}
# folder -> the folders its sources may include (besides their own)
ALLOWED = {
    ENGINE: set(),
    "engine/sdl": {ENGINE},
    "src/assets": {ENGINE},
    "src/persist": {ENGINE},
    "src/core": {ENGINE, "src/persist"},
    "src/basegame/rules": set(),
    "src/cabinet": BELOW_CABINET,
    "src/extras": SUBSYSTEM,
    "src/pots": SUBSYSTEM,
    "src/highscores": SUBSYSTEM,
    "src/adverts": SUBSYSTEM,
    "src/features": SUBSYSTEM | {"src/extras", "src/pots"},
    "src/basegame": SUBSYSTEM | {"src/extras", "src/pots", "src/highscores", "src/adverts",
                                 "src/features"},
}
ALLOWED["src/scenes"] = ALLOWED["src/basegame"] | {"src/basegame"}
ALLOWED["src/sim"] = ALLOWED["src/scenes"] | {"src/scenes"}
ALLOWED["src/par"] = ALLOWED["src/scenes"]

INCLUDE = re.compile(r'^\s*#\s*include\s+[<"]([^">]+)[">]', re.M)


def layer_of(path):
    """The most specific layer a repository path belongs to, or None."""
    best = None
    for layer in ALLOWED:
        if path == layer or path.startswith(layer + "/"):
            if best is None or len(layer) > len(best):
                best = layer
    return best


def violations(root):
    for file in sorted(root.glob("**/*")):
        rel = file.relative_to(root).as_posix()
        if file.suffix not in (".h", ".cpp") or "/tests/" in f"/{rel}" or rel.startswith("build"):
            continue
        own = layer_of(rel)
        if own is None:
            continue
        for target in INCLUDE.findall(file.read_text(errors="replace")):
            if target.startswith("SDL") and own != "engine/sdl":
                yield rel, target, "only engine/sdl includes SDL"
                continue
            if target.startswith("app/"):
                yield rel, target, "nothing below app/ includes app/"
                continue
            other = layer_of(target)
            if other is None or other == own:
                continue
            if other not in ALLOWED[own]:
                yield rel, target, f"{own} may not include {other}"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = list(violations(root))
    for rel, target, why in found:
        print(f"{rel}: includes {target}: {why}")
    print(f"include check: {len(found)} upward include(s)")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
