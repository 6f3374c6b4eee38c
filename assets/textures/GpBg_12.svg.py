"""Ballroom: walnut parquet, laid in herringbone."""

from random import Random

from floor import print_floor, repeat
from sketch import BLACK, box, clipped, line, linear, mix, place, rounded, shape

WIDTH = 32 / 2**0.5
LENGTH = 4 * WIDTH
chance = Random(2)


def plank():
    wood = mix("#2a1614", "#46281a", chance.random())
    outline = rounded([corner + 1 + 1j for corner in box(LENGTH - 2, WIDTH - 2)], 3)
    grain = (line(f"M-2,{y} q{chance.uniform(15, 35):.0f},{chance.uniform(-5, 5):.0f} 46,0 t48,0",
                  BLACK, chance.uniform(1.8, 3.5), opacity=0.13) for y in (6, 12, 17))
    varnish = linear(mix(wood, "#8a5a30", 0.12), mix(wood, BLACK, 0.15), x2=1, y2=0)
    return shape(outline, varnish) + \
        clipped(outline, *grain, line(f"M0,1.5 H{LENGTH}", "#b07a48", 3, opacity=0.13))


def pair():
    """Two planks that meet in a V."""
    return place(plank(), place(plank(), at=LENGTH + WIDTH * 1j, turn=-90), turn=45)


print_floor("#120a0c", repeat(*(place(pair(), at=complex(x, y))
                                for x in (0, 128) for y in range(0, 256, 32))))
