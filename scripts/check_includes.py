"""Fails on an include that points up the architecture, or on a library used outside the platform layer."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
LAYERS = {"platform": 0, "core": 1, "config": 2, "ui": 2, "locations": 2, "startup": 4}
FEATURE_LAYER = 3
PLATFORM_ONLY = ("SDL", "sqlite3", "curl/", "nlohmann/", "gif_lib")
INCLUDE = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)', re.M)


def layer_of(path):
    return LAYERS.get(Path(path).parts[0], FEATURE_LAYER)


def faults_in(path):
    name = path.relative_to(SOURCES)
    for quote, target in INCLUDE.findall(path.read_text()):
        if target.startswith(PLATFORM_ONLY):
            if layer_of(name) > 0:
                yield f"src/{name}: only the platform may include {target}"
        elif quote == '"' and not (SOURCES / target).exists():
            yield f"src/{name}: {target} is not rooted at src/"
        elif quote == '"' and layer_of(target) > layer_of(name):
            yield f"src/{name}: {target} lies above it"


faults = [fault for path in sorted(SOURCES.rglob("*")) if path.suffix in (".h", ".cpp") for fault in faults_in(path)]
sys.exit("\n".join(faults) or None)
