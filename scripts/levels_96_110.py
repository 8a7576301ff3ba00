"""The designs of levels 96 to 110, read by scripts/make-levels.py: the big obstacles (book
cabinets, turf blocks, safes, basketball stands, the flower), missiles, fireworks and chick
houses. A big obstacle is listed by its kind and its top-left cell ("big": (kind, x, y), y
counted from the bottom); a missile by its cell, colour, direction and count ("missiles":
(x, y, colour, direction, count); direction 1 up, 2 down, 3 left, 4 right)."""

from levels_21_60 import n

LEVELS = {}

# The count of each level's last colour goal as tuned against the level report on 10 seeds,
# overriding the first guess: the auto-play's wins between 40% and 85%.
TUNED = {96: 70, 97: 80, 98: 50, 99: 95, 100: 70, 101: 80, 102: 70, 103: 60, 104: 80, 105: 95,
         106: 60, 107: 60, 108: 80, 109: 80, 110: 80}

OPEN = ["........."] * 9
CABINET, TURF, SAFE, FIREWORK, HOUSE, HOOP, FLOWER = 0, 2, 3, 4, 5, 7, 12
# Goal units each kind gives when it goes: the cabinet counts ten books, the stand six balls.
UNITS = {CABINET: (8, 10), TURF: (13, 1), SAFE: (15, 1), FIREWORK: (24, 8), HOUSE: (26, 1),
         HOOP: (37, 6), FLOWER: (48, 1)}


def level(num, goals, moves, board=OPEN, **kw):
    goals = list(goals)
    if num in TUNED:
        i = max(i for i, g in enumerate(goals) if 1 <= g[0] <= 5)
        goals[i] = (goals[i][0], TUNED[num])
    LEVELS[num] = dict(board=board, goals=goals, moves=moves, **kw)


def units(big, kind):
    goal, each = UNITS[kind]
    return (goal, each * sum(1 for k, _, _ in big if k == kind))


BOTTOM_EXITS = [(x, 0) for x in range(9)]

# 96: book cabinets introduced: two cabinets on an open board.
big = [(CABINET, 1, 6), (CABINET, 6, 6)]
level(96, [units(big, CABINET), (1, 30)], 28, big=big)

# 97: three cabinets and boxes between them.
o = [".........",
     ".........",
     ".........",
     "...b.b...",
     "b.......b",
     ".........",
     ".........",
     ".........",
     "........."]
big = [(CABINET, 0, 7), (CABINET, 7, 7), (CABINET, 3, 2)]
level(97, [units(big, CABINET), (6, n(o, "b")), (3, 30)], 30, big=big, obstacles=o)

# 98: turf blocks introduced: clearing one lays grass around it.
big = [(TURF, 1, 5), (TURF, 6, 5)]
level(98, [units(big, TURF), (2, 30)], 26, big=big)

# 99: safes take only blasts: rockets and a TNT placed beside them.
b = [".........",
     ".........",
     ".........",
     ".1.....1.",
     ".........",
     "....3....",
     ".........",
     ".........",
     "........."]
big = [(SAFE, 1, 7), (SAFE, 6, 7)]
level(99, [units(big, SAFE), (4, 30)], 30, board=b, big=big)

# 100: missiles introduced: a red one flies up a column of boxes, a blue one along a row.
o = [".........",
     "..b......",
     "..b......",
     "..b......",
     "..b......",
     ".........",
     ".....bbbb",
     ".........",
     "........."]
level(100, [(6, n(o, "b")), (1, 30)], 26, obstacles=o,
      missiles=[(2, 0, 1, 1, 8), (3, 2, 3, 4, 8)])

# 101: missiles through book cabinets.
big = [(CABINET, 3, 7), (CABINET, 3, 3)]
level(101, [units(big, CABINET), (2, 30)], 30, big=big,
      missiles=[(0, 6, 2, 4, 10), (8, 2, 4, 3, 10)])

# 102: basketball stands introduced: a blast opens the window, then matches knock the balls
# out.
b = [".........",
     ".........",
     "..2...2..",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     "........."]
big = [(HOOP, 0, 7), (HOOP, 7, 7)]
level(102, [units(big, HOOP), (3, 30)], 30, board=b, big=big)

# 103: the flower introduced: petals fall to matches, its heart only to blasts.
b = [".........",
     ".........",
     ".........",
     ".........",
     "..1...1..",
     ".........",
     ".........",
     ".........",
     "........."]
big = [(FLOWER, 3, 7)]
level(103, [units(big, FLOWER), (5, 30)], 30, board=b, big=big)

# 104: a firework introduced: matches of its colours take its cans; the burst hits the whole
# board and its boxes.
o = [".........",
     ".........",
     "b.......b",
     ".........",
     ".........",
     ".........",
     "b.......b",
     ".........",
     "........."]
big = [(FIREWORK, 3, 5)]
level(104, [units(big, FIREWORK), (6, n(o, "b")), (1, 30)], 26, big=big, obstacles=o)

# 105: two fireworks and stones they are needed for.
o = [".........",
     "s.......s",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     "s.......s",
     "........."]
big = [(FIREWORK, 1, 5), (FIREWORK, 6, 5)]
level(105, [units(big, FIREWORK), (12, n(o, "s")), (2, 30)], 30, big=big, obstacles=o)

# 106: a chick house introduced: its chicks head for the exits on the bottom row.
big = [(HOUSE, 3, 5)]
level(106, [units(big, HOUSE), (18, 3), (4, 30)], 28, big=big, exits=BOTTOM_EXITS)

# 107: two chick houses behind boxes.
o = [".........",
     ".........",
     ".........",
     "bb.....bb",
     ".........",
     ".........",
     ".........",
     ".........",
     "........."]
big = [(HOUSE, 0, 7), (HOUSE, 7, 7)]
level(107, [units(big, HOUSE), (18, 6), (6, n(o, "b")), (3, 30)], 30, big=big, obstacles=o,
      exits=BOTTOM_EXITS)

# 108: missiles fly up through turf blocks.
big = [(TURF, 1, 4), (TURF, 6, 4)]
level(108, [units(big, TURF), (1, 30)], 28, big=big,
      missiles=[(2, 0, 5, 1, 10), (7, 0, 3, 1, 12)])

# 109: a firework over two safes: its burst is a blast on every cell.
b = [".........",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     "....1....",
     ".........",
     "........."]
big = [(FIREWORK, 3, 5), (SAFE, 0, 8), (SAFE, 7, 8)]
level(109, [units(big, FIREWORK), units(big, SAFE), (3, 30)], 30, board=b, big=big)

# 110: everything together: a cabinet, a chick house and a missile through both.
big = [(CABINET, 1, 5), (HOUSE, 6, 5)]
level(110, [units(big, CABINET), units(big, HOUSE), (18, 3), (2, 30)], 32, big=big,
      missiles=[(1, 0, 4, 1, 10), (6, 0, 1, 1, 10)], exits=BOTTOM_EXITS)
