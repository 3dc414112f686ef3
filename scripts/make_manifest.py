#!/usr/bin/env python3
"""Writes catalog.json into a content folder: every file's address, size and SHA-256."""
import hashlib
import json
import os
import sys

root = sys.argv[1]
entries = []
for folder, _, files in os.walk(root):
    for name in sorted(files):
        path = os.path.join(folder, name)
        address = os.path.relpath(path, root).replace(os.sep, "/")
        if address == "catalog.json":
            continue
        with open(path, "rb") as f:
            data = f.read()
        entries.append({"address": address, "size": len(data), "sha256": hashlib.sha256(data).hexdigest()})
entries.sort(key=lambda e: e["address"])
text = json.dumps({"version": 1, "files": entries}, ensure_ascii=False, indent=1)
target = os.path.join(root, "catalog.json")
old = None
if os.path.exists(target):
    with open(target, encoding="utf-8") as f:
        old = f.read()
if old != text:
    with open(target, "w", encoding="utf-8") as f:
        f.write(text)
