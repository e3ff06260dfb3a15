"""Fails on an include that points up the architecture, or on a library used outside the platform layer.

The order is the one in docs/architecture.md: the platform, core, then configuration, interface and locations side by
side, then the features one above the other, from the parts of every tutorial up to the scene controllers that compose
them, and last the start-up that knows everyone.
It checks src/, or the folder given.
"""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
# Bottom first; folders of one number stand side by side.
FOUNDATION = {"platform": 0, "core": 1, "config": 2, "ui": 2, "locations": 2}
FEATURES = [
    "guidance",
    "board/engine",
    "economy",
    "tasks",
    "story",
    "meta",
    "hud",
    "tutorials",
    "board/gameplay",
    "services",
    "monetization",
    "offers",
    "events",
    "tools",
    "scenes",
]
LAYERS = FOUNDATION | {folder: 3 + rank for rank, folder in enumerate(FEATURES)} | {"startup": 3 + len(FEATURES)}
PLATFORM_ONLY = ("SDL", "sqlite3", "curl/", "nlohmann/", "gif_lib")
INCLUDE = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)', re.M)


def folder_of(path):
    parts = Path(path).parts
    return "/".join(parts[:2]) if "/".join(parts[:2]) in LAYERS else parts[0]


def layer_of(path):
    return LAYERS[folder_of(path)]


def faults_in(sources, path):
    name = path.relative_to(sources)
    if folder_of(name) not in LAYERS:
        return
    for quote, target in INCLUDE.findall(path.read_text()):
        if target.startswith(PLATFORM_ONLY):
            if layer_of(name) > 0:
                yield f"src/{name}: only the platform may include {target}"
        elif quote == '"' and not (sources / target).exists():
            yield f"src/{name}: {target} is not rooted at src/"
        elif quote == '"' and folder_of(target) in LAYERS and layer_of(target) > layer_of(name):
            yield f"src/{name}: {target} lies above it"


def unknown_folders(sources):
    for path in sorted(sources.iterdir()):
        if path.is_dir() and path.name not in LAYERS and not any(f.startswith(path.name + "/") for f in LAYERS):
            yield f"src/{path.name}/ has no place in the order of scripts/check_includes.py"


def faults(sources):
    paths = sorted(path for path in sources.rglob("*") if path.suffix in (".h", ".cpp"))
    return list(unknown_folders(sources)) + [fault for path in paths for fault in faults_in(sources, path)]


if __name__ == "__main__":
    sys.exit("\n".join(faults(Path(sys.argv[1]) if len(sys.argv) > 1 else SOURCES)) or None)
