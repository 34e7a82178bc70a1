#!/usr/bin/env python3
"""The include check on a small tree: it passes the includes the layers allow and names each one
that runs against them (planted in a temporary copy of the layout)."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parent.parent / "check_includes.py"

ALLOWED = {
    "engine/widgets/w.cpp": '#include "engine/core/entity.h"',
    "engine/sdl/s.cpp": "#include <SDL2/SDL.h>",
    "server/a.cpp": '#include "engine/http/form.h"',
    "src/par/p.cpp": '#include "src/rules/base_data.h"\n#include "engine/core/spline_path.h"',
    "src/cabinet/c.cpp": '#include "src/record/game_in_progress.h"',
    "src/features/tests/t.cpp": '#include "src/scenes/game_scene.h"',  # tests may build on more
}
# file -> (what it includes, the reason the check gives)
UPWARD = {
    "engine/core/c.cpp": ('"src/core/gen.h"', "engine/core may not include src/core"),
    "engine/log/l.cpp": ('"server/storage.h"', "engine/log may not include server"),
    "engine/core/w.cpp": ('"engine/widgets/widget.h"',
                          "engine/core may not include engine/widgets"),
    "engine/widgets/v.cpp": ("<SDL.h>", "only engine/sdl includes SDL"),
    "server/b.cpp": ('"src/pots/pots.h"', "server may not include src/pots"),
    "server/c.cpp": ('"app/launch/x.h"', "nothing below app/ includes app/"),
    "src/par/q.cpp": ('"src/features/pickawin.h"', "src/par may not include src/features"),
    "src/par/r.cpp": ('"engine/widgets/label.h"', "src/par may not include engine/widgets"),
    "src/rules/r.cpp": ('"src/cabinet/meter.h"', "src/rules may not include src/cabinet"),
    "src/record/g.cpp": ('"src/cabinet/meter.h"', "src/record may not include src/cabinet"),
    "src/core/n.cpp": ('"src/newfolder/n.h"', "src/ has no layer for it"),
}


def run(tree):
    return subprocess.run([sys.executable, str(CHECK), str(tree)], capture_output=True, text=True)


def plant(root, files):
    for rel, text in files.items():
        path = root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text + "\n")


class IncludeCheckTest(unittest.TestCase):
    def test_the_allowed_includes_pass(self):
        with tempfile.TemporaryDirectory() as tmp:
            plant(pathlib.Path(tmp), ALLOWED)
            result = run(tmp)
            self.assertEqual(result.returncode, 0, result.stdout)

    def test_each_upward_include_is_named_with_its_reason(self):
        with tempfile.TemporaryDirectory() as tmp:
            plant(pathlib.Path(tmp), ALLOWED)
            plant(pathlib.Path(tmp),
                  {rel: f"#include {target}" for rel, (target, _) in UPWARD.items()})
            result = run(tmp)
            self.assertEqual(result.returncode, 1)
            for rel, (target, why) in UPWARD.items():
                self.assertIn(f"{rel}: includes {target[1:-1]}: {why}", result.stdout)
            self.assertIn(f"include check: {len(UPWARD)} upward include(s)", result.stdout)

    def test_a_source_folder_without_a_layer_fails(self):
        with tempfile.TemporaryDirectory() as tmp:
            plant(pathlib.Path(tmp), {"src/newfolder/n.cpp": ""})
            result = run(tmp)
            self.assertEqual(result.returncode, 1)
            self.assertIn("src/newfolder/n.cpp: its folder has no layer", result.stdout)


if __name__ == "__main__":
    unittest.main()
