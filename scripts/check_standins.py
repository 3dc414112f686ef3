#!/usr/bin/env python3
"""Lists the stand-ins of the tree and fails when the list in scripts/standins.txt is out of date.

A stand-in is a header whose second line is the marker below. When its real class lands, the
marker goes and so does its line in standins.txt; a new stand-in adds both. Either half alone
fails, so no stand-in is forgotten and none is listed after it went.
"""
import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
MARKER = "// Stand-in: the least its callers need until the real one is built (what it covers is said below)."
LIST = ROOT / "scripts" / "standins.txt"


def marked_files():
    listed = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard"], cwd=ROOT,
                            check=True, capture_output=True, text=True).stdout.split()
    found = []
    for rel in sorted(set(listed)):
        path = ROOT / rel
        if path.suffix != ".h" or not path.is_file():
            continue
        lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
        if any(line.strip() == MARKER for line in lines[:3]):
            found.append(rel)
    return found


def main():
    found = marked_files()
    if "--list" in sys.argv:
        print("\n".join(found))
        return 0
    listed = [line.strip() for line in LIST.read_text(encoding="utf-8").splitlines()
              if line.strip() and not line.startswith("#")]
    problems = []
    for rel in sorted(set(found) - set(listed)):
        problems.append(f"{rel}: marked as a stand-in but missing from scripts/standins.txt")
    for rel in sorted(set(listed) - set(found)):
        problems.append(f"{rel}: listed in scripts/standins.txt but no longer marked (or gone): drop its line")
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        return 1
    print(f"{len(found)} stand-ins, all listed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
