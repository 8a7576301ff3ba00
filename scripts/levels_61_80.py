"""The designs of levels 61 to 80, read by scripts/make-levels.py: each is built around one or
two obstacle kinds and has their goals; goal numbers are counted from the pictures."""

from levels_21_60 import n

LEVELS = {}

# The count of each level's last colour goal as tuned against the level report on 10 seeds
# (scripts/tune-levels.py), overriding the first guess.
TUNED = {61: 75, 62: 75, 63: 75, 64: 50, 65: 62, 66: 87, 67: 75, 68: 75, 69: 87, 70: 62,
         71: 65, 72: 62, 73: 75, 74: 75, 75: 62, 76: 75, 77: 62, 78: 75, 79: 75, 80: 100}

OPEN = ["........."] * 9


def level(num, goals, moves, board=OPEN, **kw):
    goals = list(goals)
    if num in TUNED:
        i = max(i for i, g in enumerate(goals) if 1 <= g[0] <= 5)
        goals[i] = (goals[i][0], TUNED[num])
    LEVELS[num] = dict(board=board, goals=goals, moves=moves, **kw)


def rulers(*heads, steel=False):
    return [(x, y, d, length, steel) for x, y, d, length in heads]


# 61: rulers introduced: four short rulers lying along the rows.
r = rulers((1, 6, 2, 3), (5, 6, 2, 3), (1, 2, 2, 3), (5, 2, 2, 3))
level(61, [(20, len(r)), (1, 30)], 26, rulers=r)

# 62: rulers standing up beside boxes.
o = [".........",
     ".........",
     "..b...b..",
     ".........",
     "....B....",
     ".........",
     "..b...b..",
     ".........",
     "........."]
r = rulers((0, 2, 3, 4), (8, 2, 3, 4), (4, 7, 1, 3))
level(62, [(20, len(r)), (6, n(o, "bB")), (2, 30)], 28, obstacles=o, rulers=r)

# 63: steel rulers take only blasts: rockets placed beside them.
b = [".........",
     ".........",
     "..1...1..",
     ".........",
     ".........",
     ".........",
     "..2...2..",
     ".........",
     "........."]
r = rulers((0, 4, 2, 3), (6, 4, 2, 3), (4, 0, 3, 3), steel=True)
level(63, [(32, len(r)), (3, 30)], 28, board=b, rulers=r)

# 64: a cupboard introduced: two cupboards of six cups.
c = [".........",
     ".........",
     ".111.222.",
     ".111.222.",
     ".........",
     ".........",
     ".........",
     ".........",
     "........."]
level(64, [(25, n(c, "12")), (4, 30)], 26, cups=c)

# 65: ice introduced: a band of ice across the board, broken in waves.
i = [".........",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     "111...222",
     "111...222",
     "........."]
level(65, [(29, n(i, "12")), (5, 30)], 28, ice=i)

# 66: cupboards among boxes.
c = [".........",
     "11.....22",
     "11.....22",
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
level(66, [(25, n(c, "12")), (6, n(o, "bB")), (1, 30)], 30, cups=c, obstacles=o)

# 67: ice under rulers: a ruler on each side of an ice field.
i = [".........",
     ".........",
     ".........",
     "..11111..",
     "..11111..",
     ".........",
     ".........",
     ".........",
     "........."]
r = rulers((0, 7, 4, 4), (8, 7, 4, 4))
level(67, [(29, n(i, "1")), (20, len(r)), (2, 30)], 30, ice=i, rulers=r)

# 68: colour boxes: each gives way only to matches of its colour.
o = [".........",
     ".........",
     ".r.....y.",
     ".r.....y.",
     ".........",
     ".u.....e.",
     ".u.....e.",
     ".........",
     "........."]
level(68, [(19, n(o, "ryue")), (5, 30)], 28, obstacles=o)

# 69: stones, reached by blasts only, with steel rulers beside them.
b = [".........",
     ".........",
     "....3....",
     ".........",
     ".........",
     ".........",
     "....1....",
     ".........",
     "........."]
o = [".........",
     ".s.....s.",
     ".........",
     ".........",
     "...s.s...",
     ".........",
     ".........",
     ".s.....s.",
     "........."]
r = rulers((2, 4, 3, 2), (6, 4, 3, 2), steel=True)
level(69, [(12, n(o, "s")), (32, len(r)), (3, 30)], 30, board=b, obstacles=o, rulers=r)

# 70: toasters feed their goal on every hit; rulers fence them in.
o = [".........",
     ".........",
     ".........",
     "..t...t..",
     ".........",
     "..t...t..",
     ".........",
     ".........",
     "........."]
r = rulers((1, 7, 2, 7), (1, 1, 2, 7))
level(70, [(9, 12), (20, len(r)), (4, 30)], 30, obstacles=o, rulers=r)

# 71: rubber over an ice field.
i = [".........",
     ".........",
     ".........",
     ".........",
     ".........",
     "..11111..",
     "..11111..",
     ".........",
     "........."]
v = [".........",
     ".........",
     "~~~...~~~",
     "~~~...~~~",
     ".........",
     ".........",
     ".........",
     ".........",
     "........."]
level(71, [(29, n(i, "1")), (14, n(v, "~")), (1, 30)], 30, ice=i, covers=v)

# 72: roofs give way to blasts only; a cupboard under the open middle.
b = [".........",
     "....3....",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     "..1...1..",
     "........."]
v = [".........",
     ".........",
     "^^.....^^",
     "^^.....^^",
     ".........",
     ".........",
     ".........",
     ".........",
     "........."]
c = [".........",
     ".........",
     ".........",
     ".........",
     "...111...",
     "...111...",
     ".........",
     ".........",
     "........."]
level(72, [(38, n(v, "^")), (25, n(c, "1")), (2, 30)], 30, board=b, covers=v, cups=c)

# 73: boxes of two hits, caged pieces between them.
o = [".........",
     ".........",
     ".B.....B.",
     ".........",
     "...BBB...",
     ".........",
     ".B.....B.",
     ".........",
     "........."]
cages = [(0, 4, 1), (2, 4, 1), (6, 4, 1), (8, 4, 1), (4, 6, 2), (4, 2, 2)]
level(73, [(6, n(o, "B")), (3, 30)], 30, obstacles=o, cages=cages)

# 74: cookie boxes in an ice field.
o = [".........",
     ".........",
     ".........",
     "..k...k..",
     ".........",
     ".........",
     ".........",
     ".........",
     "........."]
i = [".........",
     ".........",
     ".........",
     ".........",
     ".........",
     "111...222",
     "111...222",
     ".........",
     "........."]
level(74, [(33, 10), (29, n(i, "12")), (5, 30)], 30, obstacles=o, ice=i)

# 75: macaroons close their cells as they go; boxes around them.
o = [".........",
     ".........",
     "..m...m..",
     ".........",
     "....m....",
     ".........",
     "..m...m..",
     ".b.....b.",
     "........."]
level(75, [(52, n(o, "m")), (6, n(o, "b")), (4, 30)], 30, obstacles=o)

# 76: steel rulers and two-level stones round a TNT.
b = [".........",
     ".........",
     ".........",
     ".........",
     "....3....",
     ".........",
     ".........",
     ".........",
     "........."]
o = [".........",
     ".........",
     "..S...S..",
     ".........",
     ".........",
     ".........",
     "..S...S..",
     ".........",
     "........."]
r = rulers((0, 7, 2, 3), (6, 7, 2, 3), (0, 0, 2, 3), (6, 0, 2, 3), steel=True)
level(76, [(12, n(o, "S")), (32, len(r)), (1, 30)], 32, board=b, obstacles=o, rulers=r)

# 77: cupboards above a band of ice; its gap lets pieces fall through to the rows below.
c = [".........",
     ".........",
     "..11.22..",
     "..11.22..",
     ".........",
     ".........",
     ".........",
     ".........",
     "........."]
i = [".........",
     ".........",
     ".........",
     ".........",
     ".........",
     "3333.4444",
     ".........",
     ".........",
     "........."]
level(77, [(25, n(c, "12")), (29, n(i, "34")), (2, 30)], 32, cups=c, ice=i)

# 78: long rulers, one of them under a band of rubber.
v = [".........",
     ".........",
     ".........",
     "~~~~~~~~~",
     ".........",
     ".........",
     ".........",
     ".........",
     "........."]
r = rulers((0, 5, 2, 5), (8, 3, 1, 5), (4, 7, 4, 2))
level(78, [(20, len(r)), (14, n(v, "~")), (3, 30)], 32, covers=v, rulers=r)

# 79: colour boxes of two hits around a cupboard.
o = [".........",
     ".R.....Y.",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     ".U.....E.",
     "........."]
c = [".........",
     ".........",
     ".........",
     "...111...",
     "...111...",
     "...111...",
     ".........",
     ".........",
     "........."]
level(79, [(19, n(o, "RYUE")), (25, n(c, "1")), (4, 30)], 32, obstacles=o, cups=c)

# 80: the finale: steel rulers over two wide ice fields on the tallest board, a column
# between them open for the pieces below.
b = ["........."] * 11
i = [".........",
     ".........",
     ".........",
     ".........",
     "1111.2222",
     "1111.2222",
     ".........",
     ".........",
     ".........",
     ".........",
     "........."]
b = list(b)
b[1] = "....3...."
r = rulers((0, 9, 2, 4), (5, 9, 2, 4), (0, 1, 2, 4), (5, 1, 2, 4), steel=True)
level(80, [(29, n(i, "12")), (32, len(r)), (5, 30)], 36, board=b, ice=i, rulers=r)
