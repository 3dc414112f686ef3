#!/usr/bin/env bash
# Fails when a C++ file differs from what .clang-format makes of it; clang-format names the lines.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! git ls-files -z --cached --others --exclude-standard '*.h' '*.cpp' |
    xargs -0 -P "$(nproc)" -n 16 clang-format --dry-run -Werror 2>/tmp/kingdoms-format.$$; then
  grep -E '^[^ ].*(error|warning):' /tmp/kingdoms-format.$$ | cut -d: -f1 | sort -u |
    sed 's/$/: differs from .clang-format (run clang-format -i on it)/' >&2
  rm -f /tmp/kingdoms-format.$$
  exit 1
fi
rm -f /tmp/kingdoms-format.$$
