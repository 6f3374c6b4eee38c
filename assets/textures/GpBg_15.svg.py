"""Dance floor: glass panels with neon shapes in them."""

from floor import grid, print_floor, raised, repeat
from sketch import (box, circle, halo, haze, line, linear, mix, place, polar, rounded, star)

GLASS = "#0f0c26"
NEON = ["#8c2478", "#14708c", "#5434a8"]
SIGNS = [circle(14), rounded([polar(19, turn) + 3j for turn in (30, 150, 270)], 4),
         rounded(star(4, 20, 8), 3), "M5,-17 L-9,3 H-1 L-5,17 L9,-3 H1Z"]
PANEL = rounded([corner - 29.5 - 29.5j for corner in box(59, 59)], 10)


def panel(column, row):
    neon = NEON[(column + 2 * row + row // 3) % len(NEON)]
    glass = raised(PANEL, linear(mix(GLASS, neon, 0.16), GLASS, x2=1), mix(GLASS, neon, 0.4), 2)
    if (column + row) % 2:
        return glass
    sign = SIGNS[(column // 2 * 2 + row) % len(SIGNS)]
    return glass + halo(0, 32, neon, 0.3) + haze(PANEL, neon, 10, 0.35) + \
        line(PANEL, neon, 2, opacity=0.6) + haze(sign, neon, 12, 0.4) + line(sign, neon, 2.6)


print_floor("#060414", repeat(*(place(panel(column, row), at=at) for column, row, at in grid(4, 4))))
