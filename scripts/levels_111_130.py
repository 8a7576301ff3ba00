"""The designs of levels 111 to 130, read by scripts/make-levels.py: the lamp board, the
refrigerator, the cactus, the alien and the curtain window, then the creatures with them.

Big obstacles are listed ("big": (kind, x, y, type, text) from the top-left cell, y from the
bottom): 6 a lamp board (type its first colour, text its colour cycle), 1 a refrigerator
(text its four can colours), 9 a cactus, 11 an alien (type the special it holds: 0 row
rocket, 1 column rocket, 2 TNT, 3 light ball). Curtain windows are listed ("windows": (key,
x, y, w, h, text) from the top-left cell, text "WORD:count:w:h")."""

from levels_21_60 import n

LEVELS = {}

# The count of each level's last colour goal as tuned against the level report, overriding
# the first guess.
TUNED = {111: 75, 112: 50, 113: 62, 114: 62, 115: 75, 116: 75, 117: 62, 118: 75, 119: 87,
         120: 71, 121: 76, 122: 103, 123: 62, 124: 75, 125: 75, 126: 50, 127: 50, 128: 87,
         129: 112, 130: 50}

OPEN = ["........."] * 9
TALL = ["........."] * 10


def level(num, goals, moves, board=OPEN, **kw):
    goals = list(goals)
    if num in TUNED:
        i = max(i for i, g in enumerate(goals) if 1 <= g[0] <= 5)
        goals[i] = (goals[i][0], TUNED[num])
    LEVELS[num] = dict(board=board, goals=goals, moves=moves, **kw)


def lamp(x, y, first, cycle):
    return (6, x, y, first, cycle)


def fridge(x, y, cans):
    return (1, x, y, 0, cans)


def cactus(x, y):
    return (9, x, y, 0, "")


def alien(x, y, special):
    return (11, x, y, special, "")


# 111: the lamp board introduced: matches of its colour put its lamps out.
level(111, [(30, 6), (1, 30)], 24, big=[lamp(3, 5, 1, "1234")])

# 112: two lamp boards on cycles of their own.
level(112, [(30, 12), (2, 30)], 28, big=[lamp(0, 6, 2, "23"), lamp(6, 6, 4, "4512")])

# 113: a lamp board behind boxes, with a column rocket below to reach it.
b = [".........",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     "....2....",
     "........."]
o = [".........",
     ".........",
     "..bbbbb..",
     "..b...b..",
     "..b...b..",
     "..b...b..",
     "..bbbbb..",
     ".........",
     "........."]
level(113, [(30, 6), (6, n(o, "b")), (3, 30)], 28, board=b, obstacles=o,
      big=[lamp(3, 5, 3, "3")])

# 114: the refrigerator introduced: each can opens to a match of its colour.
level(114, [(11, 4), (4, 30)], 24, big=[fridge(3, 5, "1234")])

# 115: two fridges of two colours each.
level(115, [(11, 8), (5, 30)], 28, big=[fridge(1, 6, "1122"), fridge(6, 6, "3344")])

# 116: a fridge and a lamp board side by side.
level(116, [(11, 4), (30, 6), (1, 30)], 30, big=[fridge(0, 7, "5512"), lamp(5, 7, 2, "21")])

# 117: the cactus introduced: it regrows a head after a move that leaves it alone.
level(117, [(44, 4), (2, 30)], 24, big=[cactus(3, 5)])

# 118: two cactuses apart.
level(118, [(44, 8), (3, 30)], 28, big=[cactus(1, 6), cactus(6, 3)])

# 119: three cactuses round a rocket and a TNT.
b = [".........",
     ".........",
     ".........",
     "....3....",
     ".........",
     "....1....",
     ".........",
     ".........",
     "........."]
level(119, [(44, 12), (4, 30)], 32, board=b, big=[cactus(1, 6), cactus(6, 6), cactus(3, 2)])

# 120: the alien introduced: a rocket opens it, matches beside it charge it.
b = [".........",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     "....2....",
     ".........",
     "........."]
level(120, [(47, 1), (5, 30)], 22, board=b, big=[alien(3, 6, 0)])

# 121: an alien that throws TNT, under a lamp board, a column rocket below both.
b = [".........",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     "....2....",
     "........."]
level(121, [(47, 1), (30, 6), (1, 30)], 26, board=b, big=[alien(3, 4, 2), lamp(3, 8, 1, "12")])

# 122: two aliens facing.
b = [".........",
     ".........",
     ".........",
     "....3....",
     ".........",
     ".........",
     ".........",
     ".........",
     "........."]
level(122, [(47, 2), (2, 30)], 30, board=b, big=[alien(0, 6, 1), alien(6, 6, 3)])

# 123: the curtain window introduced: reds open the bottom two rows.
level(123, [(1, 30)], 26, windows=[(1, 0, 1, 9, 2, "RED:12:9:2")])

# 124: two windows, fed by two colours.
level(124, [(3, 30)], 28, windows=[(1, 0, 2, 4, 3, "BLUE:10:4:3"),
                                   (2, 5, 2, 4, 3, "GREEN:10:4:3")])

# 125: a fridge behind a window of yellows.
level(125, [(11, 4), (2, 30)], 30, big=[fridge(3, 1, "1345")],
      windows=[(1, 2, 2, 4, 3, "YLW:12:4:3")])

# 126: monsters ride the falls down to the exits on the bottom row, though they climb a cell
# after every move.
b = [".........",
     ".M.....M.",
     "....M....",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     "........."]
level(126, [(31, n(b, "M")), (3, 30)], 26, board=b, exits=[(x, 0) for x in range(9)])

# 127: chicks walk down past caged cells to the exits.
b = [".........",
     "..C...C..",
     ".........",
     "....C....",
     ".........",
     ".........",
     ".........",
     ".........",
     "........."]
level(127, [(18, n(b, "C")), (4, 30)], 28, board=b, exits=[(x, 0) for x in range(9)],
      cages=[(0, 0, 1), (4, 0, 1), (8, 0, 1), (2, 3, 2), (6, 3, 2)])

# 128: lanterns round a cactus: both need a second hit soon after the first.
b = [".........",
     ".........",
     "..L...L..",
     ".........",
     ".........",
     ".........",
     "..L...L..",
     ".........",
     "........."]
level(128, [(44, 4), (36, n(b, "L")), (5, 30)], 30, board=b, big=[cactus(3, 5)])

# 129: an alien, a cactus and a lamp board.
b = [".........",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     "....1....",
     "........."]
level(129, [(47, 1), (44, 4), (30, 6), (2, 30)], 34, board=TALL[:1] + b,
      big=[alien(0, 9, 3), cactus(6, 9), lamp(3, 5, 4, "4321")])

# 130: a fridge behind a window, monsters on their way down.
b = [".........",
     ".........",
     ".M.....M.",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     "........."]
level(130, [(11, 4), (31, n(b, "M")), (1, 30)], 32, board=b, exits=[(x, 0) for x in range(9)],
      big=[fridge(3, 1, "2345")], windows=[(1, 2, 1, 4, 2, "PINK:10:4:2")])
