#!/usr/bin/env python3
"""Writes resources/maps/mapN.json for the designed levels: from 21 on, and those of the
first twenty whose tutorial needs its board (levels_1_20.py).

Each level is drawn as a picture (top row first): '.' a plain cell, '#' a gap, '^' a spawn
point above the cell below it, and a letter
for a piece placed at the start (see PIECES). Floors are drawn in a second picture of the
same size ('g' grass, 'G' two-level grass, 'f' floor, 'o' grass ground). The outline codes
are computed from the board codes the way the loader checks them.

A level may also name creator keys that bring kinds in ("spawns": (key, weight)), setup
rules on its top cells ("setup": (x, y, rule, count)), cages ("cages": (x, y, hits)), exit
cells ("exits"), jelly ducks ("ducks", by their top-left cell), big obstacles ("big": (kind,
x, y) by the top-left cell) and missiles ("missiles": (x, y, colour, direction, count)).

Obstacles are drawn in more pictures of the board's size: "obstacles" with the letters of
OBSTACLES, "cups" and "ice" with a digit per cell for its cupboard or ice group, "covers" with
'~' for rubber and '^' for a roof. Rulers are listed ("rulers": (x, y, direction, length,
steel) from the head cell; direction 1 left, 2 right, 3 up, 4 down). Big obstacles and
curtain windows are listed as scripts/levels_111_130.py describes ("big", "windows").

Usage: scripts/make-levels.py [FIRST-LAST]   (default: every level defined here)
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# letter -> (layer, kind, type, level, specified)
PIECES = {
    "V": ("objBoxes", 2, 1, 1, ""),  # vase, one hit
    "W": ("objBoxes", 2, 1, 2, ""),  # vase, two hits
    "S": ("objBoxes", 2, 3, 2, ""),  # shell
    "P": ("objBoxes", 4, 0, 1, ""),  # pig
    "Q": ("objBoxes", 4, 0, 2, ""),  # bear (two hits)
    "R": ("objBoxes", 7, 0, 0, ""),  # rock
    "O": ("objBoxes", 8, 0, 1, ""),  # oven
    "B": ("objBoxes", 9, 0, 0, "3"),  # props bag
    "L": ("objBoxes", 10, 0, 1, ""),  # lantern
    "Z": ("objBoxes", 11, 0, 0, ""),  # pizza box
    "H": ("objBoxes", 12, 0, 0, ""),  # honey bottle
    "K": ("objBoxes", 5, 0, 0, ""),  # ring box
    "F": ("objBoxes", 6, 0, 0, ""),  # flower pot
    "C": ("objBoxes", 3, 1, 0, ""),  # chick
    "M": ("objBoxes", 3, 2, 0, ""),  # monster
    "D": ("objBoxes", 1, 10, 0, ""),  # claw item
    "$": ("objBoxes", 0, 7, 1, ""),  # coin
    "1": ("objBoxes", 0, 6, 0, ""),  # row clear
    "2": ("objBoxes", 0, 6, 1, ""),  # column clear
    "3": ("objBoxes", 0, 6, 2, ""),  # TNT
    "4": ("objBoxes", 0, 6, 3, ""),  # light ball
    "5": ("objBoxes", 0, 6, 4, ""),  # propeller
    "r": ("objBoxes", 0, 1, 0, ""),  # plain pieces by colour: red, yellow, blue, green, pink
    "y": ("objBoxes", 0, 2, 0, ""),
    "b": ("objBoxes", 0, 3, 0, ""),
    "n": ("objBoxes", 0, 4, 0, ""),
    "p": ("objBoxes", 0, 5, 0, ""),
}
FLOORS = {"g": (0, 1), "G": (0, 2), "f": (2, 2), "o": (1, 0)}
# letter -> (kind, type, level) of objObstacles
OBSTACLES = {
    "b": (0, 1, 1), "B": (0, 1, 2), "x": (0, 1, 3),  # boxes of one to three hits
    "r": (0, 2, 1), "y": (0, 3, 1), "u": (0, 4, 1), "e": (0, 5, 1), "p": (0, 6, 1),  # colour boxes
    "R": (0, 2, 2), "Y": (0, 3, 2), "U": (0, 4, 2), "E": (0, 5, 2), "P": (0, 6, 2),
    "s": (2, 0, 1), "S": (2, 0, 2),  # stones
    "t": (1, 1, 0), "k": (1, 2, 0),  # toaster, cookie box
    "m": (14, 2, 1),  # a macaroon on a straight piece of track
}
COVERS = {"~": 0, "^": 2}


def full_outline(w, h):
    g = [[0] * (h + 1) for _ in range(w + 1)]
    for c in range(w + 1):
        for r in range(h + 1):
            lc, lr = c == w, r == h
            if r == 0:
                code = 10 if c == 0 else ((0 if lc else 7) if c % 2 == 1 else (2 if lc else 17))
            elif c == 0:
                code = (30 if lr else 67) if r % 2 == 1 else (32 if lr else 77)
            elif (c + r) % 2 == 0:
                code = 40 if lc and lr else 47 if lc else 27 if lr else 11
            else:
                code = 42 if lc and lr else 57 if lc else 37 if lr else 1
            g[c][r] = code
    return g


CUT = {1: (36, 25, 15, 6), 3: (42, None, None, None), 4: (40, None, None, None),
       5: (23, 77, 17, None), 6: (24, 67, 7, None), 7: (0, 12, 12, 12),
       11: (35, 26, 16, 5), 15: (57, 3, None, None), 16: (47, 4, None, None),
       17: (2, 10, None, None), 25: (37, None, None, None), 26: (27, None, None, None),
       27: (None, None, 40, 32), 37: (None, None, 42, 30), 47: (None, 40, None, 2),
       57: (None, 42, None, 0), 67: (30, 12, 12, 12), 77: (32, None, 10, None)}


def cut(code, pos):
    if code % 10 in (0, 2):
        return 8
    row = CUT.get(code)
    if row is None or row[pos - 1] is None:
        return code
    return row[pos - 1]


def ground(w, h, board):  # board: rows from the top
    g = full_outline(w, h)
    for r in range(h):
        for c in range(w):
            if board[r * w + c] >= 0:
                continue
            g[c][r] = cut(g[c][r], 1)
            g[c + 1][r] = cut(g[c + 1][r], 2)
            g[c][r + 1] = cut(g[c][r + 1], 3)
            g[c + 1][r + 1] = cut(g[c + 1][r + 1], 4)
    return [g[c][r] for r in range(h + 1) for c in range(w + 1)]


def obj(kind, typ, level, text, x, y):
    return {"kind": kind, "type": typ, "level": level, "specified": text, "x": x, "y": y}


def build(design):
    pic = design["board"]
    h, w = len(pic), len(pic[0])
    layers = {k: [] for k in ("objBoxes", "objObstacles", "objBigObstacles", "objCage",
                              "objPaoPao", "objFloor", "objGrass", "objRubber", "objIce",
                              "objTp", "objSetup")}
    board = []
    for r, row in enumerate(pic):
        assert len(row) == w, design
        y = h - 1 - r
        for x, ch in enumerate(row):
            board.append(-1 if ch == "#" else -2 if ch == "^" else 0)
            if ch in PIECES:
                layer, kind, typ, level, s = PIECES[ch]
                layers[layer].append(obj(kind, typ, level, s, x, y))
    for r, row in enumerate(design.get("floor", [])):
        y = h - 1 - r
        for x, ch in enumerate(row):
            if ch in FLOORS:
                kind, level = FLOORS[ch]
                layers["objFloor"].append(obj(kind, 0, level, "", x, y))
    def cells(name):
        for r, row in enumerate(design.get(name, [])):
            assert len(row) == w, (name, design)
            for x, ch in enumerate(row):
                if ch != " " and ch != ".":
                    yield x, h - 1 - r, ch
    for x, y, ch in cells("obstacles"):
        kind, typ, level = OBSTACLES[ch]
        layers["objObstacles"].append(obj(kind, typ, level, "", x, y))
    for x, y, ch in cells("cups"):
        layers["objObstacles"].append(obj(5, int(ch), 0, "", x, y))
    for x, y, ch in cells("ice"):
        layers["objObstacles"].append(obj(6, int(ch), 0, "", x, y))
    for x, y, ch in cells("covers"):
        layers["objRubber"].append(obj(COVERS[ch], 0, 0, "", x, y))
    for (x, y, direction, length, steel) in design.get("rulers", []):
        layers["objObstacles"].append(obj(8 if steel else 3, direction, 1, str(length), x, y))
    for (x, y) in design.get("exits", []):
        layers["objTp"].append(obj(0, 2, 0, "", x, y))
    # (kind, x, y) or (kind, x, y, type, text), from the block's top-left cell.
    for (kind, x, y, *more) in design.get("big", []):
        typ, text = more if more else (0, "")
        layers["objBigObstacles"].append(obj(kind, typ, 0, text, x, y))
    for (key, x0, y0, w0, h0, text) in design.get("windows", []):
        for wy in range(y0, y0 - h0, -1):
            for wx in range(x0, x0 + w0):
                first = (wx, wy) == (x0, y0)
                layers["objRubber"].append(obj(1, 0, key, text if first else "", wx, wy))
    for (x, y) in design.get("ducks", []):
        layers["objBigObstacles"].append(obj(10, 0, 0, "", x, y))
    for (x, y, colour, direction, count) in design.get("missiles", []):
        layers["objObstacles"].append(obj(7, colour, direction, str(count), x, y))
    targets = [{"type": t, "num": n} for t, n in design["goals"]]
    colours = design.get("colours", 5)
    creators = [{"k": k, "v": 1} for k in range(1, colours + 1)]
    creators += [{"k": k, "v": v} for k, v in design.get("spawns", [])]
    for (x, y, kind, count) in design.get("setup", []):
        layers["objSetup"].append(obj(kind, 0, 0, str(count), x, y))
    for (x, y, level) in design.get("cages", []):
        layers["objCage"].append(obj(0, 0, level, "", x, y))
    data = {"mode": 0, "width": w, "height": h, "move": design["moves"], "difficulty": 0,
            "targets": targets, "creators": creators, "boradData": board,
            "groundData": ground(w, h, board)}
    data.update(layers)
    return data


def dump(data):
    out = ["{"]
    items = list(data.items())
    for i, (k, v) in enumerate(items):
        sep = "," if i + 1 < len(items) else ""
        out.append(f'  "{k}": {json.dumps(v, separators=(",", ":"))}{sep}')
    out.append("}")
    return "\n".join(out) + "\n"


from levels_1_20 import LEVELS as FIRST_LEVELS  # noqa: E402  (the designs, one entry per level)
from levels_21_60 import LEVELS  # noqa: E402
from levels_61_80 import LEVELS as LEVELS_61_80  # noqa: E402
from levels_96_110 import LEVELS as LEVELS_96_110  # noqa: E402

from levels_111_130 import LEVELS as LEVELS_111_130  # noqa: E402

LEVELS = {**FIRST_LEVELS, **LEVELS, **LEVELS_61_80, **LEVELS_96_110, **LEVELS_111_130}


def main():
    first, last = min(LEVELS), max(LEVELS)
    if len(sys.argv) > 1:
        a, b = sys.argv[1].split("-")
        first, last = int(a), int(b)
    for n in range(first, last + 1):
        if n not in LEVELS:
            continue
        with open(os.path.join(ROOT, "resources", "maps", f"map{n}.json"), "w") as f:
            f.write(dump(build(LEVELS[n])))


if __name__ == "__main__":
    main()
