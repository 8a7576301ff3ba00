"""The designs of levels 21 on, read by scripts/make-levels.py. Goal numbers of pieces
placed on the board are counted from the pictures so they always match."""


def n(board, letters):
    return sum(row.count(ch) for row in board for ch in letters)


LEVELS = {}

# The count of each level's colour goal (its last goal) as tuned against the level report on
# 10 seeds, overriding the first guess: it keeps the auto-play's wins between 40% and 85% and
# the moves left on a win at most half the level's moves.
TUNED = {21: 56, 22: 37, 23: 50, 24: 50, 25: 62, 26: 43, 27: 37, 28: 62, 29: 50, 30: 18}


def level(num, board, goals, moves, **kw):
    goals = list(goals)
    if num in TUNED:
        goals[-1] = (goals[-1][0], TUNED[num])
    LEVELS[num] = dict(board=board, goals=goals, moves=moves, **kw)


# 21: vases introduced on an open board, a placed row clear to show them breaking.
b = ["..........",
     ".V.....V.",
     ".........",
     "...V.V...",
     "....1....",
     "...V.V...",
     ".........",
     ".V.....V.",
     "........."]
b = [r[:9] for r in b]
level(21, b, [(16, n(b, "V")), (2, 40)], 24)

# 22: two-hit vases in a diamond, a gap column in the middle.
b = ["....#....",
     "...W#W...",
     "..W.#.W..",
     ".........",
     "..W...W..",
     "...W.W...",
     "....#....",
     "....#...."]
level(22, b, [(16, n(b, "W")), (1, 40)], 26)

# 23: pigs on a narrow board.
b = [".......",
     ".P...P.",
     ".......",
     "...P...",
     ".......",
     ".P...P.",
     ".......",
     ".......",
     "......."]
level(23, b, [(21, n(b, "P")), (4, 35)], 26)

# 24: grass floors under a cross.
b = ["#.......#",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     "#.......#"]
f = ["         ",
     "    g    ",
     "    g    ",
     " ggggggg ",
     "    g    ",
     "    g    ",
     "         ",
     "         "]
level(24, b, [(7, n(f, "g")), (3, 40)], 24, floor=f)

# 25: rocks and bears together, a placed TNT and propeller.
b = [".........",
     ".R.....R.",
     "...Q.Q...",
     "....3....",
     "...Q.Q...",
     ".R..5..R.",
     ".........",
     "........."]
level(25, b, [(28, n(b, "R")), (21, n(b, "Q")), (5, 40)], 26)

# 26: shells along the edges.
b = ["S.......S",
     ".........",
     "S.......S",
     ".........",
     "S.......S",
     ".........",
     "S.......S"]
level(26, b, [(51, n(b, "S")), (1, 30)], 24)

# 27: ring boxes in a ring.
b = ["##.....##",
     "#.......#",
     "...K.K...",
     "..K...K..",
     "...K.K...",
     "#.......#",
     "##.....##"]
level(27, b, [(22, n(b, "K")), (2, 40)], 26)

# 28: flower pots spread pink grass.
b = [".........",
     ".........",
     "..F...F..",
     ".........",
     "....F....",
     ".........",
     "..F...F..",
     "........."]
level(28, b, [(23, n(b, "F")), (27, 20), (4, 40)], 28)

# 29: ovens open and close; lightning ball to help.
b = [".......",
     ".O...O.",
     ".......",
     "...4...",
     ".......",
     ".O...O.",
     ".......",
     "......."]
level(29, b, [(34, n(b, "O")), (5, 30)], 26)

# 30: the first wall level: three small stages of colours.
b = [".......",
     ".......",
     ".......",
     ".......",
     ".......",
     "......."]
level(30, b, [(53, 3), (2, 12), (3, 12)], 36)
