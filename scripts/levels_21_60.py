"""The designs of levels 21 on, read by scripts/make-levels.py. Goal numbers of pieces
placed on the board are counted from the pictures so they always match."""


def n(board, letters):
    return sum(row.count(ch) for row in board for ch in letters)


LEVELS = {}

# The count of each level's last colour goal as tuned against the level report on
# 10 seeds, overriding the first guess: it keeps the auto-play's wins between 40% and 85% and
# the moves left on a win at most half the level's moves.
TUNED = {21: 56, 22: 37, 23: 50, 24: 50, 25: 62, 26: 43, 27: 37, 28: 62, 29: 50, 30: 18,
         31: 62, 32: 50, 33: 25, 34: 25, 35: 50, 36: 75, 37: 62, 38: 50, 39: 75, 40: 62,
         41: 75, 42: 37, 43: 31, 44: 25, 45: 50, 46: 50, 47: 62, 48: 62, 49: 6, 50: 12,
         51: 75, 52: 37, 53: 21, 54: 75, 55: 50, 56: 50, 57: 72, 58: 75, 59: 50, 60: 100}


def level(num, board, goals, moves, **kw):
    goals = list(goals)
    if num in TUNED:
        i = max(i for i, g in enumerate(goals) if 1 <= g[0] <= 5)
        goals[i] = (goals[i][0], TUNED[num])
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

# 31: lanterns light up; a tall board with notched corners.
b = ["#.......#",
     ".........",
     "..L...L..",
     ".........",
     "....L....",
     ".........",
     "..L...L..",
     ".........",
     "#.......#"]
level(31, b, [(36, n(b, "L")), (1, 40)], 28)

# 32: pizza boxes in two stacks.
b = ["........",
     ".Z....Z.",
     ".Z....Z.",
     "........",
     "........",
     ".Z....Z.",
     "........",
     "........"]
level(32, b, [(43, n(b, "Z")), (3, 40)], 26)

# 33: two-level grass under a frame of TNTs, with honey bottles to burst and the rubber they
# spread to clear.
b = [".........",
     ".........",
     "..3...3..",
     ".H.....H.",
     ".........",
     "..3...3..",
     ".H.....H.",
     "........."]
f = ["         ",
     " GGGGGGG ",
     " G     G ",
     " G ggg G ",
     " G ggg G ",
     " G     G ",
     " GGGGGGG ",
     "         "]
level(33, b, [(7, n(f, "gG")), (45, n(b, "H")), (14, 1), (2, 40)], 22, floor=f)

# 34: plain floors in two bands.
b = [".........",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     "........."]
f = ["         ",
     "fffffffff",
     "         ",
     "         ",
     "         ",
     "         ",
     "fffffffff",
     "         "]
level(34, b, [(50, n(f, "f")), (4, 40)], 26, floor=f)

# 35: chicks walk down to the exits on the bottom row.
b = [".........",
     "..C...C..",
     ".........",
     "....C....",
     ".........",
     ".........",
     ".........",
     "........."]
level(35, b, [(18, n(b, "C")), (5, 40)], 26, exits=[(x, 0) for x in range(9)])

# 36: grass ground grows from its corner seeds.
b = [".........",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     "........."]
f = ["o       o",
     "         ",
     "         ",
     "         ",
     "         ",
     "         ",
     "         ",
     "o       o"]
level(36, b, [(42, 30), (1, 40)], 28, floor=f)

# 37: props bags hand out specials; vases to break with them.
b = ["V.......V",
     ".........",
     "...B.B...",
     ".........",
     "...B.B...",
     ".........",
     "V.......V"]
level(37, b, [(16, n(b, "V")), (3, 40)], 24)

# 38: monsters head for the exits; a narrow waist.
b = ["..M.M..",
     ".......",
     ".......",
     "#.....#",
     "##...##",
     "#.....#",
     ".......",
     "......."]
level(38, b, [(31, n(b, "M")), (2, 40)], 28, exits=[(x, 0) for x in range(7)])

# 39: claw items drop to the bottom between pigs.
b = [".D.D.D.D.",
     ".........",
     ".........",
     "P.......P",
     ".........",
     "P.......P",
     ".........",
     "........."]
level(39, b, [(10, n(b, "D")), (21, n(b, "P")), (4, 40)], 28)

# 40: the jelly duck, tapped awake, and its exit.
b = [".........",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     "........."]
level(40, b, [(46, 1), (5, 40)], 34, ducks=[(3, 7)], exits=[(x, 0) for x in range(9)])

# 41: vases keep coming in from the top; more to break than the board holds.
b = [".........",
     ".........",
     "..V...V..",
     ".........",
     ".........",
     "..V...V..",
     ".........",
     "........."]
level(41, b, [(16, 12), (1, 40)], 28, spawns=[(11, 1)])

# 42: shells in the corners, column clears standing by, and coins: the coins count up to the
# end, so the level is won on its last move once the shells and the colour are done.
b = ["#S.....S#",
     "S...$...S",
     ".........",
     "..$2.2$..",
     ".........",
     "S...$...S",
     "#S.....S#"]
level(42, b, [(51, n(b, "S")), (3, 40), (17, n(b, "$"))], 26)

# 43: the second wall level: two stages, each with its vases.
b = ["........",
     ".V....V.",
     "........",
     "........",
     ".V....V.",
     "........",
     "........"]
level(43, b, [(53, 2), (16, n(b, "V")), (4, 12)], 34)

# 44: lanterns and rocks on an L-shaped board.
b = ["....#####",
     ".L..#####",
     "....#####",
     "..R......",
     ".........",
     ".L..R..L.",
     ".........",
     "........."]
level(44, b, [(36, n(b, "L")), (28, n(b, "R")), (2, 40)], 28)

# 45: a diamond of pigs around a light ball and two propellers. (Cages stall the bot's
# game today, so no level ships them yet.)
b = ["##.....##",
     "#.......#",
     "....P....",
     "..P.5.P..",
     ".P..4..P.",
     "..P.5.P..",
     "....P....",
     "#.......#",
     "##.....##"]
level(45, b, [(21, n(b, "P")), (5, 40)], 26)

# 46: chicks over grass floors.
b = [".........",
     ".C.....C.",
     ".........",
     ".........",
     ".........",
     ".........",
     ".........",
     "........."]
f = ["         ",
     "         ",
     "         ",
     "ggggggggg",
     "         ",
     "ggggggggg",
     "         ",
     "         "]
level(46, b, [(18, n(b, "C")), (7, n(f, "g")), (4, 40)], 30, floor=f,
      exits=[(x, 0) for x in range(9)])

# 47: ovens beside pizza boxes.
b = ["........",
     ".O....O.",
     "........",
     "..Z..Z..",
     "..Z..Z..",
     "........",
     ".O....O.",
     "........"]
level(47, b, [(34, n(b, "O")), (43, n(b, "Z")), (1, 40)], 28)

# 48: ring boxes and flower pots brought in by the generator.
b = [".........",
     ".........",
     "...K.K...",
     ".........",
     "...F.F...",
     ".........",
     ".........",
     "........."]
level(48, b, [(22, 6), (23, 4), (3, 40)], 30, spawns=[(8, 1), (10, 1)])

# 49: monsters cross a floor.
b = ["...M...",
     ".M...M.",
     ".......",
     ".......",
     ".......",
     ".......",
     ".......",
     "......."]
f = ["       ",
     "       ",
     "fffffff",
     "fffffff",
     "       ",
     "       ",
     "       ",
     "       "]
level(49, b, [(31, n(b, "M")), (50, n(f, "f")), (2, 40)], 30, floor=f,
      exits=[(x, 0) for x in range(7)])

# 50: the jelly duck among bears, and grass ground to grow.
b = [".........",
     ".........",
     "Q.......Q",
     ".........",
     ".........",
     "Q.......Q",
     ".........",
     "........."]
f = ["o       o",
     "         ",
     "         ",
     "         ",
     "         ",
     "         ",
     "         ",
     "         "]
level(50, b, [(46, 1), (21, n(b, "Q")), (42, 20), (5, 40)], 32, floor=f,
      ducks=[(3, 7)], exits=[(x, 0) for x in range(9)])

# 51: lanterns come in through the top cells' own rules.
b = [".........",
     ".........",
     ".L.....L.",
     ".........",
     ".........",
     ".........",
     ".........",
     "........."]
level(51, b, [(36, 6), (4, 40)], 30, setup=[(2, 7, 13, 1), (4, 7, 13, 1), (6, 7, 13, 2)])

# 52: spawn points under a roof of gaps: the middle fills from below the roof.
b = [".........",
     ".........",
     "..#####..",
     "..^^^^^..",
     ".........",
     "..V...V..",
     ".........",
     "........."]
level(52, b, [(16, n(b, "V")), (2, 40)], 28)

# 53: the third wall level: three stages, each with a cross of grass.
b = [".......",
     ".......",
     ".......",
     ".......",
     ".......",
     "......."]
f = ["       ",
     "   g   ",
     " ggggg ",
     "   g   ",
     "       ",
     "       "]
level(53, b, [(53, 3), (7, n(f, "g")), (1, 10)], 40, floor=f)

# 54: rocks guarded by shells, props bags to open them.
b = [".........",
     "..S...S..",
     ".SR...RS.",
     "..S...S..",
     "....B....",
     ".........",
     ".........",
     "........."]
level(54, b, [(28, n(b, "R")), (51, n(b, "S")), (3, 40)], 30)

# 55: chicks walk past lanterns.
b = ["..C.C..",
     ".......",
     ".L...L.",
     ".......",
     "...L...",
     ".......",
     ".......",
     "......."]
level(55, b, [(18, n(b, "C")), (36, n(b, "L")), (5, 40)], 30, exits=[(x, 0) for x in range(7)])

# 56: ring boxes on a board with two bays.
b = [".........",
     ".K.....K.",
     ".........",
     "....K....",
     "#.......#",
     "##.....##",
     ".........",
     ".K.....K."]
level(56, b, [(22, n(b, "K")), (1, 40)], 28)

# 57: bears over a plain floor, row clears placed beside it.
b = [".........",
     ".Q.....Q.",
     ".........",
     "1.......1",
     ".........",
     ".........",
     ".Q.....Q.",
     "........."]
f = ["         ",
     "         ",
     "         ",
     "  fffff  ",
     "  fffff  ",
     "         ",
     "         ",
     "         "]
level(57, b, [(21, n(b, "Q")), (50, n(f, "f")), (2, 40)], 30, floor=f)

# 58: pigs keep coming from the top cells; bears already waiting.
b = [".........",
     ".........",
     ".........",
     "..Q...Q..",
     ".........",
     ".........",
     ".........",
     "........."]
level(58, b, [(21, 8), (4, 40)], 30, setup=[(1, 7, 6, 3), (7, 7, 6, 3)])

# 59: the duck, vases and grass ground at once, a TNT to start.
b = [".........",
     ".........",
     ".........",
     "V.......V",
     "....3....",
     "V.......V",
     ".........",
     "........."]
f = ["         ",
     "         ",
     "         ",
     "         ",
     "         ",
     "         ",
     "         ",
     "o       o"]
level(59, b, [(46, 1), (16, n(b, "V")), (42, 16), (3, 40)], 32, floor=f,
      ducks=[(3, 7)], exits=[(x, 0) for x in range(9)])

# 60: the finale: lanterns, pizza boxes and ovens over two-level grass on the tallest board.
b = [".........",
     ".L.....L.",
     ".........",
     "..Z...Z..",
     ".........",
     "....O....",
     ".........",
     "..Z...Z..",
     ".........",
     ".L.....L.",
     "........."]
f = ["         ",
     "         ",
     "         ",
     "         ",
     "GGGGGGGGG",
     "GGGGGGGGG",
     "GGGGGGGGG",
     "         ",
     "         ",
     "         ",
     "         "]
level(60, b, [(36, n(b, "L")), (43, n(b, "Z")), (7, n(f, "G")), (5, 40)], 36, floor=f)
