#!/usr/bin/env python3
"""Fails when an #include reaches a layer above the including file's own.

Layers, lowest first: engine, protocol, core, config, ui, net, run (battle/ and content/), screens,
app. A file may include its own layer and those below it. Test-only engine code (engine/testing/) is
for tests, benchmarks and fuzz targets only. tests/<folder>/ sits in the layer of its target.
The game server sits beside the client: it may include the engine and the shared wire records, and
no layer of the game includes it (the game reaches it over HTTP only).
"""
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

LAYERS = ["engine", "protocol", "core", "config", "ui", "net", "run", "screens", "app"]
# Source folder (path prefix) -> layer name. Longest prefix wins.
FOLDER_LAYER = {
    "engine/": "engine",
    "protocol/": "protocol",
    "core/": "core",
    "config/": "config",
    "ui/": "ui",
    "net/": "net",
    "battle/": "run",
    "content/": "run",
    "screens/": "screens",
    "app/": "app",
}
TEST_ONLY = "engine/testing/"
# Folders outside the layers, with what they may include.
OUTSIDE = {
    "bench/": None,  # anything
    "fuzz/": None,
    "server/": ["engine/", "protocol/", "server/"],
}
SERVER = "server/"
# Includes that knowingly go up, as (including file, included path, reason). Keep it short.
ALLOWED = [
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(path):
    best = None
    for prefix, layer in FOLDER_LAYER.items():
        if path.startswith(prefix) and (best is None or len(prefix) > len(best[0])):
            best = (prefix, layer)
    return best[1] if best else None


def rule_for(rel):
    """(layer index or None, allowed prefixes or None, may use test-only code)."""
    if rel.startswith("tests/"):
        folder = rel.split("/")[1]
        if folder in LAYERS:
            return LAYERS.index(folder), None, True
        if folder == "server":
            return None, OUTSIDE["server/"] + ["tests/"], True
        return None, None, True
    for prefix, allowed in OUTSIDE.items():
        if rel.startswith(prefix):
            return None, allowed, True
    if rel.startswith(TEST_ONLY):
        return 0, None, True
    layer = layer_of(rel)
    return (LAYERS.index(layer) if layer else None), None, False


def check(rel, text):
    problems = []
    own, allowed_prefixes, may_test = rule_for(rel)
    for match in INCLUDE.finditer(text):
        target = match.group(1)
        if any(rel == a and target == b for a, b, _ in ALLOWED):
            continue
        line = text.count("\n", 0, match.start()) + 1
        where = f"{rel}:{line}: includes \"{target}\""
        if target.startswith(TEST_ONLY):
            if not may_test:
                problems.append(f"{where}: test-only engine code is for tests, benchmarks and fuzz targets")
            continue
        if allowed_prefixes is not None:
            if not any(target.startswith(p) for p in allowed_prefixes) and "/" in target:
                problems.append(f"{where}: this folder may include only {', '.join(allowed_prefixes)}")
            continue
        if target.startswith(SERVER):
            if own is not None:
                problems.append(f"{where}: the game does not include the game server; it reaches it over HTTP")
            continue
        target_layer = layer_of(target)
        if own is None or target_layer is None:
            continue
        if LAYERS.index(target_layer) > own:
            problems.append(
                f"{where}: layer '{LAYERS[own]}' may not include layer '{target_layer}' above it "
                f"(order: {' -> '.join(LAYERS)}); reach up through a seam the app installs or the event bus")
    return problems


def main():
    problems = []
    listed = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard"], cwd=ROOT,
                            check=True, capture_output=True, text=True).stdout.split()
    for rel in sorted(set(listed)):
        path = ROOT / rel
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        problems += check(rel, path.read_text(encoding="utf-8", errors="replace"))
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print(f"layer check: {len(problems)} include(s) break the layer rule", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
