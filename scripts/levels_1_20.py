"""The designs of the first levels that make-levels.py writes: those whose tutorial needs the
board as dealt. The others of levels 1 to 20 are kept as their files stand."""

LEVELS = {}

# 1: the first swap the tutorial's hand shows is dealt: the red on (3, 5) dragged down lines up
# with the reds on (1, 4) and (2, 4). Lower-case letters are plain pieces placed by colour.
LEVELS[1] = dict(
    board=[".......",
           "...r...",
           ".rrb...",
           ".......",
           ".......",
           ".......",
           "......."],
    goals=[(1, 30)], moves=20, colours=4)
