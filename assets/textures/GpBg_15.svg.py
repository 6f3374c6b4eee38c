"""Dance floor: glass panels with neon shapes in them."""

from floor import grid, print_floor, raised, repeat
from sketch import box, halo, haze, line, linear, mix, place, rounded, star

GLASS = "#0f0c26"
NEON = ["#8c2478", "#14708c", "#5434a8"]
NOTE = "M2,9 a6,6 0 1 1 -6,-6 h6 M2,9 V-16 q3,7 11,8"
HEART = "M0,15 C-28,-4 -10,-22 0,-8 C10,-22 28,-4 0,15Z"
BOLT = "M5,-17 L-9,3 H-1 L-5,17 L9,-3 H1Z"
SIGNS = [NOTE, HEART, rounded([corner * -1j for corner in star(5, 19, 9)], 2), BOLT]
PANEL = rounded(box(59, 59, centred=True), 10)


def panel(column, row):
    neon = NEON[(column + 2 * row + row // 3) % len(NEON)]
    glass = raised(PANEL, linear(mix(GLASS, neon, 0.16), GLASS, x2=1), mix(GLASS, neon, 0.4), 2)
    if (column + row) % 2:
        return glass
    sign = SIGNS[(column // 2 * 2 + row) % len(SIGNS)]
    return glass + halo(0, 32, neon, 0.3) + haze(PANEL, neon, 10, 0.35) + \
        line(PANEL, neon, 2, opacity=0.6) + haze(sign, neon, 12, 0.4) + line(sign, neon, 2.6)


print_floor("#060414",
            repeat(*(place(panel(column, row), at=at) for column, row, at in grid(4, 4))))
