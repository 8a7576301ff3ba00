#!/usr/bin/env python3
"""Writes resources/maps/map81.json to map95.json: the levels of the throwing and making
obstacles (magic boxes, carrot pots, flower beds, coffee machines, bubble guns and popcorn
machines), built the way scripts/make-levels.py builds the others.

Besides make-levels.py's pictures a design may draw "makers" with these letters:
  X a magic box   C a carrot pot   F a flower bed   K a coffee machine
  M the top-left cell of a popcorn machine (it covers that cell, the one to its right and
    the two below them)
and list bubble guns as "guns": each a path of cells (x, y) from one head to the other, so
the heads, bodies and corners are worked out from the path.

Usage: scripts/levels_81_95.py [FIRST-LAST]
"""
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("make_levels", os.path.join(HERE, "make-levels.py"))
make_levels = importlib.util.module_from_spec(spec)
sys.path.insert(0, HERE)
spec.loader.exec_module(make_levels)

MAKERS = {"X": 4, "C": 9, "F": 10, "K": 12}
LEVELS = {}

# The count of each level's last colour goal as tuned against the level report on 10 seeds
# (scripts/tune-levels.py), overriding the first guess.
TUNED = {81: 100, 82: 50, 83: 62, 84: 81, 85: 61, 86: 75, 87: 100, 88: 80, 89: 75, 90: 75,
         91: 100, 92: 75, 93: 75, 94: 106, 95: 150}

OPEN = ["........."] * 9


def level(num, goals, moves, board=OPEN, colours=5, **kw):
    goals = list(goals)
    if num in TUNED:
        i = max(i for i, g in enumerate(goals) if 1 <= g[0] <= 5)
        goals[i] = (goals[i][0], TUNED[num])
    LEVELS[num] = dict(board=board, goals=goals, moves=moves, colours=colours, **kw)


def n(pic, letters):
    return sum(row.count(ch) for row in pic for ch in letters)


def gun_entries(path):
    """Bubble-gun entries (kind 13) for a path of cells from one head to the other."""
    def step(a, b):  # the direction from a to b: 1 down, 2 up, 3 right, 4 left
        dx, dy = b[0] - a[0], b[1] - a[1]
        assert abs(dx) + abs(dy) == 1, (a, b)
        return {(0, -1): 1, (0, 1): 2, (1, 0): 3, (-1, 0): 4}[(dx, dy)]
    side = {1: "bottom", 2: "top", 3: "right", 4: "left"}
    shapes = {frozenset(("top", "right")): 1, frozenset(("top", "left")): 2,
              frozenset(("bottom", "right")): 3, frozenset(("bottom", "left")): 4}
    out = []
    last = len(path) - 1
    for i, (x, y) in enumerate(path):
        if i == 0:
            out.append((x, y, 1, step(path[0], path[1])))
        elif i == last:
            out.append((x, y, 1, step(path[last], path[last - 1])))
        else:
            a, b = step((x, y), path[i - 1]), step((x, y), path[i + 1])
            if {a, b} in ({3, 4}, {1, 2}):
                out.append((x, y, 2, 1 if {a, b} == {3, 4} else 2))
            else:
                out.append((x, y, 3, shapes[frozenset((side[a], side[b]))]))
    return out


def line(x0, y0, x1, y1):
    """Cells of a straight run, both ends included."""
    if x0 == x1:
        s = 1 if y1 >= y0 else -1
        return [(x0, y) for y in range(y0, y1 + s, s)]
    s = 1 if x1 >= x0 else -1
    return [(x, y0) for x in range(x0, x1 + s, s)]


def build(design):
    data = make_levels.build(design)
    pic = design["board"]
    h = len(pic)
    for r, row in enumerate(design.get("makers", [])):
        y = h - 1 - r
        for x, ch in enumerate(row):
            if ch in MAKERS:
                data["objObstacles"].append(make_levels.obj(MAKERS[ch], 0, 0, "", x, y))
            elif ch == "M":
                data["objBigObstacles"].append(make_levels.obj(8, 0, 0, "", x, y))
    for path in design.get("guns", []):
        for (x, y, typ, lv) in gun_entries(path):
            data["objObstacles"].append(make_levels.obj(13, typ, lv, "", x, y))
    return data


# 81: magic boxes introduced: pink pieces come only out of the two boxes.
mk = [".........",
      ".........",
      ".........",
      "..X...X..",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."]
level(81, [(5, 12), (1, 30)], 18, colours=4, makers=mk)

# 82: carrot pots introduced: two pots throw the carrots of the goal.
mk = [".........",
      ".........",
      ".........",
      ".........",
      "...C.C...",
      ".........",
      ".........",
      ".........",
      "........."]
level(82, [(35, 9), (2, 30)], 28, makers=mk)

# 83: flower beds introduced: grass thrown onto the board, two clears a patch.
mk = [".........",
      ".........",
      "..F...F..",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."]
level(83, [(7, 12), (3, 30)], 28, makers=mk)

# 84: coffee machines: only blasts reach them; rockets wait beside them.
b = [".........",
     ".........",
     ".........",
     "..1...2..",
     ".........",
     ".........",
     ".........",
     ".........",
     "........."]
mk = [".........",
      ".........",
      ".........",
      ".........",
      "..K...K..",
      ".........",
      ".........",
      ".........",
      "........."]
level(84, [(41, 6), (4, 30)], 28, board=b, makers=mk)

# 85: a bubble gun introduced: one straight gun across the middle.
level(85, [(49, 2), (5, 30)], 26, guns=[line(1, 4, 7, 4)])

# 86: a popcorn machine introduced: its bags burst into popcorn.
mk = [".........",
      ".........",
      ".........",
      "...M.....",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."]
level(86, [(40, 4), (1, 30)], 28, makers=mk)

# 87: magic boxes among wooden boxes.
mk = [".........",
      ".........",
      ".X.....X.",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."]
o = [".........",
     ".........",
     ".........",
     "...bbb...",
     "...bBb...",
     "...bbb...",
     ".........",
     ".........",
     "........."]
level(87, [(5, 10), (6, n(o, "bB")), (2, 30)], 20, colours=4, makers=mk, obstacles=o)

# 88: carrot pots and a flower bed together.
mk = [".........",
      ".........",
      ".C.....C.",
      ".........",
      "....F....",
      ".........",
      ".........",
      ".........",
      "........."]
level(88, [(35, 6), (7, 6), (3, 30)], 30, makers=mk)

# 89: a bubble gun with two corners, like a hook.
path = line(1, 6, 6, 6) + line(6, 5, 6, 2) + line(5, 2, 3, 2)
level(89, [(49, 2), (4, 30)], 30, guns=[path])

# 90: two popcorn machines at the sides.
mk = [".........",
      ".........",
      ".M.....M.",
      ".........",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."]
level(90, [(40, 8), (5, 30)], 30, makers=mk)

# 91: coffee machines guarded by a magic box's pink pieces.
b = [".........",
     ".........",
     ".........",
     ".........",
     "....3....",
     ".........",
     ".........",
     ".........",
     "........."]
mk = [".........",
      ".........",
      ".........",
      "..K...K..",
      ".........",
      "....X....",
      ".........",
      ".........",
      "........."]
level(91, [(41, 5), (5, 7), (1, 30)], 22, board=b, colours=4, makers=mk)

# 92: two bubble guns, one along a row, one along a column.
level(92, [(49, 4), (2, 30)], 30, guns=[line(0, 7, 5, 7), line(7, 1, 7, 6)])

# 93: three carrot pots and a carrot goal that is not a multiple of three.
mk = [".........",
      ".........",
      ".........",
      "..C.C.C..",
      ".........",
      ".........",
      ".........",
      ".........",
      "........."]
level(93, [(35, 10), (3, 30)], 30, makers=mk)

# 94: a popcorn machine beside coffee machines.
b = [".........",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     "...4.....",
     ".........",
     "........."]
mk = [".........",
      ".........",
      "...M.....",
      ".........",
      ".........",
      ".K.....K.",
      ".........",
      ".........",
      "........."]
level(94, [(40, 4), (41, 4), (4, 30)], 32, board=b, makers=mk)

# 95: everything at once: a magic box, a flower bed and a bubble gun.
mk = [".........",
      ".........",
      "..X......",
      ".........",
      "......F..",
      ".........",
      ".........",
      ".........",
      "........."]
level(95, [(5, 6), (7, 6), (49, 2), (2, 30)], 24, colours=4, makers=mk,
      guns=[line(1, 1, 7, 1)])


def main():
    first, last = min(LEVELS), max(LEVELS)
    if len(sys.argv) > 1:
        a, b = sys.argv[1].split("-")
        first, last = int(a), int(b)
    for num in range(first, last + 1):
        if num in LEVELS:
            path = os.path.join(make_levels.ROOT, "resources", "maps", f"map{num}.json")
            with open(path, "w") as f:
                f.write(make_levels.dump(build(LEVELS[num])))


if __name__ == "__main__":
    main()
