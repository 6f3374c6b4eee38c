"""Lagoon: islands that rise in terraces from deep water."""

import math
from random import Random

from floor import SIZE, print_floor, shadow
from sketch import mix, rounded, shape, sides

TERRACES = ["#0a1c3a", "#0c2844", "#0e364c", "#124650", "#3c4238", "#1a3c30", "#204630"]
STEP = 4
# The survey runs past the edges, so that no contour is cut short in view.
MARKS = range(-6 * STEP, SIZE + 6 * STEP, STEP)

chance = Random(14)
# Whole numbers of waves across and down, so that the land wraps.
WAVES = ((1, 1), (2, -1), (1, -2), (0, 2), (2, 1), (3, 1), (1, 3), (3, -2), (2, 4))
SWELLS = [(across, down, chance.random()) for across, down in WAVES]


def height(point):
    if not (MARKS[0] < point.real < MARKS[-1] and MARKS[0] < point.imag < MARKS[-1]):
        return -100
    return sum(math.sin(math.tau * ((across * point.real + down * point.imag) / SIZE + phase))
               / math.hypot(across, down) for across, down, phase in SWELLS)


HEIGHTS = {complex(x, y): height(complex(x, y)) for x in MARKS for y in MARKS}


def contours(level):
    """The outline of all land above the level, traced by marching squares."""
    following = {}  # From one crossed side, as (land, water), to the next along the shore.
    for corner in HEIGHTS:
        square = [corner + STEP * offset for offset in (0, 1, 1 + 1j, 1j)]
        if square[2] in HEIGHTS:
            dry = {point for point in square if HEIGHTS[point] > level}
            leaving = [(a, b) for a, b in sides(square) if a in dry and b not in dry]
            landing = [(b, a) for a, b in sides(square) if b in dry and a not in dry]
            following.update(zip(leaving, landing))
    outline = ""
    while following:
        side, shore = next(iter(following)), []
        while side in following:
            land, water = side
            share = (HEIGHTS[land] - level) / (HEIGHTS[land] - HEIGHTS[water])
            shore.append(land + (water - land) * share)
            side = following.pop(side)
        outline += rounded(shore)
    return outline


def terrace(level, colour):
    outline = contours(level)
    return shadow(outline, 2.2, 0.22) + \
        shape(outline, colour, stroke=mix(colour, "#80d0c0", 0.08), stroke_width=1.8)


print_floor("#08142e", *map(terrace, (-1.3, -0.8, -0.3, 0.2, 0.65, 0.9, 1.45), TERRACES))
