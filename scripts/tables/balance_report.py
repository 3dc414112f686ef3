#!/usr/bin/env python3
"""Balance report: plays many seeds on every difficulty with the headless whole-run harness
(kingdoms --headless --autoplay SEED --camp N --difficulty N --bot BOT) and prints, per bot and
difficulty, how far it gets: the simple bot (a chart of its main hand type after every round) and the
shopper (the real shop by a value rule). A tool for tuning the tables, not a test.

    python3 scripts/tables/balance_report.py [--seeds 200] [--camp 1] [--bots simple,shopper] [--jobs 4]
        [--levels 8] [--binary build/bin/kingdoms]

The level reached is read from the harness's last line (its outcome line): the number after "level".
"""
import argparse
import concurrent.futures
import os
import re
import statistics
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
LEVEL = re.compile(r"level\D*(\d+)", re.IGNORECASE)


def offline(home):
    """The environment of an offline run: the seeds are the report's, not a server's."""
    env = {name: value for name, value in os.environ.items() if name != "KINGDOMS_SETTINGS"}
    env["KINGDOMS_DATA_HOME"] = home
    return env


def play(binary, seed, camp, difficulty, bot, levels):
    """(won, level reached) of one run, or None when the harness gave no outcome line."""
    with tempfile.TemporaryDirectory() as home:  # a fresh player: no stored run to resume
        done = subprocess.run([binary, "--headless", "--autoplay", str(seed), "--camp", str(camp),
                               "--difficulty", str(difficulty), "--bot", bot, "--levels", str(levels)],
                              cwd=os.path.dirname(binary),
                              env=offline(home), capture_output=True, text=True,
                              timeout=120)
    lines = [line for line in done.stdout.splitlines() if line.strip()]
    if not lines:
        return None
    last = lines[-1]
    match = LEVEL.search(last)
    if not match:
        return None
    return "won" in last.lower(), int(match.group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seeds", type=int, default=200)
    parser.add_argument("--camp", type=int, default=1)
    parser.add_argument("--difficulties", type=int, default=9)
    parser.add_argument("--bots", default="simple,shopper")
    parser.add_argument("--levels", type=int, default=8, help="the last level of a won run (up to 25)")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--binary", default=os.path.join(ROOT, "build", "bin", "kingdoms"))
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)

    print("| bot | difficulty | runs | won | level reached: min | median | max | runs ending at levels 1..8+ |")
    print("|---|---|---|---|---|---|---|---|")
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for bot in args.bots.split(","):
            for difficulty in range(1, args.difficulties + 1):
                results = list(pool.map(lambda seed, d=difficulty, b=bot: play(binary, seed, args.camp, d, b,
                                                                              args.levels),
                                        range(1, args.seeds + 1)))
                if any(r is None for r in results):
                    print(f"the harness gave no outcome line on difficulty {difficulty}: is --autoplay built?",
                          file=sys.stderr)
                    return 2
                levels = [level for _, level in results]
                ends = [sum(1 for level in levels if min(level, 9) == n) for n in range(1, 10)]
                print(f"| {bot} | {difficulty} | {len(results)} | {sum(won for won, _ in results)} | {min(levels)} | "
                      f"{statistics.median(levels):g} | {max(levels)} | {' '.join(map(str, ends))} |", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
