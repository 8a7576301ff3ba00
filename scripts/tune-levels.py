#!/usr/bin/env python3
"""Finds, per level, the count of its last colour goal that makes it a game for the auto-play:
on 10 seeds no stall, 4 to 9 wins (5 to 8 preferred) and no win with more than half the
moves left. It rewrites that count in resources/maps/mapN.json and prints it; copy the
numbers into TUNED of scripts/levels_21_60.py so scripts/make-levels.py writes them again.
Needs a built build/match3-level-report (scripts/level-report builds it).

Usage: scripts/tune-levels.py LEVEL...
"""
import json
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPORT = os.path.join(ROOT, "build", "match3-level-report")


def play(level, count):
    """Sets the goal count and returns (wins, most moves left on a win, stalls, moves)."""
    path = os.path.join(ROOT, "resources", "maps", f"map{level}.json")
    lines = open(path).read().splitlines()
    moves = 0
    for i, line in enumerate(lines):
        if line.startswith('  "targets"'):
            targets = json.loads(line.split(":", 1)[1].rstrip(","))
            [g for g in targets if 1 <= g["type"] <= 5][-1]["num"] = count
            lines[i] = '  "targets": ' + json.dumps(targets, separators=(",", ":")) + ","
        if line.startswith('  "move"'):
            moves = int(line.split(":")[1].strip(" ,"))
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    env = dict(os.environ, MATCH3_RESOURCES=os.path.join(ROOT, "resources"))
    out = subprocess.run([REPORT, "--seeds", "10", "--levels", f"{level}-{level}"],
                         capture_output=True, text=True, env=env).stdout
    for row in out.splitlines():
        t = row.split()
        if t and t[0] == str(level):
            return int(t[3]), (int(t[7]) if t[7] != "-" else 0), int(t[9]), moves
    return None


def good(r):
    return r is not None and r[2] == 0 and 4 <= r[0] <= 9 and r[1] * 2 <= r[3]


def tune(level):
    lo, hi, best, tried = 1, 400, None, {}
    while lo <= hi:
        count = (lo + hi) // 2
        r = tried[count] = play(level, count)
        if r is None:
            break
        if good(r):
            best = count
            if 5 <= r[0] <= 8:
                break
        if r[0] < 6:
            hi = count - 1
        else:
            lo = count + 1
    if best is None:
        best = next((c for c, r in tried.items() if good(r)), None)
    if best is not None:
        play(level, best)
    return best, tried


def main():
    for level in map(int, sys.argv[1:]):
        best, tried = tune(level)
        print(level, best if best is not None else f"none fits: {tried}", flush=True)


if __name__ == "__main__":
    main()
