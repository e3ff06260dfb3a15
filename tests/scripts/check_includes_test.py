"""The include check holds the folders to their order: it fails on an include that points up, the features' included."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))

import check_includes


def tree(folder, files):
    for name, text in files.items():
        (folder / name).parent.mkdir(parents=True, exist_ok=True)
        (folder / name).write_text(text)
    return folder


def including(target):
    return f'#include "{target}"\n'


class CheckIncludes(unittest.TestCase):
    def faults(self, files):
        with tempfile.TemporaryDirectory() as folder:
            return check_includes.faults(tree(Path(folder), files))

    def test_an_include_is_judged_by_the_order_of_its_folders(self):
        # (the including file, the included one, whether that points up)
        cases = [
            ("economy/a.cpp", "board/engine/b.h", False),
            ("board/engine/a.cpp", "economy/b.h", True),
            ("tasks/a.cpp", "meta/b.h", True),
            ("story/a.cpp", "meta/b.h", True),
            ("tasks/a.cpp", "story/b.h", True),
            ("meta/a.cpp", "story/b.h", False),
            ("story/a.cpp", "tasks/b.h", False),
            ("tasks/a.cpp", "locations/b.h", False),
            ("guidance/a.cpp", "board/engine/b.h", True),
            ("board/gameplay/a.cpp", "board/engine/b.h", False),
            ("board/engine/a.cpp", "board/gameplay/b.h", True),
            ("tools/a.cpp", "scenes/b.h", True),
            ("scenes/a.cpp", "tools/b.h", False),
            ("config/a.cpp", "ui/b.h", False),
            ("core/a.cpp", "config/b.h", True),
            ("startup/a.cpp", "scenes/b.h", False),
            ("hud/a.cpp", "startup/b.h", True),
        ]
        for source, target, up in cases:
            found = self.faults({source: including(target), target: ""})
            self.assertEqual(found, [f"src/{source}: {target} lies above it"] if up else [], source)

    def test_every_upward_include_of_a_tree_is_reported(self):
        files = {"tasks/a.cpp": including("meta/b.h") + including("tasks/d.h"), "meta/b.h": ""}
        files |= {"core/c.cpp": including("tasks/d.h"), "tasks/d.h": including("story/e.h"), "story/e.h": ""}
        self.assertEqual(sorted(self.faults(files)), ["src/core/c.cpp: tasks/d.h lies above it",
                                                      "src/tasks/a.cpp: meta/b.h lies above it",
                                                      "src/tasks/d.h: story/e.h lies above it"])

    def test_a_folder_outside_the_order_a_stray_include_and_a_library_outside_the_platform_fail(self):
        found = self.faults({"lamps/a.cpp": "", "hud/a.cpp": including("hud/missing.h") + "#include <SDL.h>\n"})
        self.assertIn("src/lamps/ has no place in the order of scripts/check_includes.py", found)
        self.assertIn("src/hud/a.cpp: hud/missing.h is not rooted at src/", found)
        self.assertIn("src/hud/a.cpp: only the platform may include SDL.h", found)


if __name__ == "__main__":
    unittest.main()
