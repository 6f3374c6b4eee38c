"""Amethyst cave: a wall of cut crystals."""

from random import Random

from floor import lit, paving, print_floor, repeat, scatter
from sketch import group, linear, mix, place, polygon, shape, sides

DEEP = "#120828"
chance = Random(3)


def crystal(corners):
    colour = chance.choice(["#442274", "#50206e", "#382478"])
    peak = sum(corners) / len(corners) + complex(chance.uniform(-5, 5), chance.uniform(-7, 2))
    table = [peak + (corner - peak) * 0.42 for corner in corners]

    def facet(points, fill):
        return shape(polygon(points), fill, stroke=mix(colour, DEEP, 0.25), stroke_width=1)

    slopes = (facet([start, end, top_end, top_start],
                    mix(DEEP, colour, 0.1 + 0.8 * lit((start - end) * 1j)))
              for (start, end), (top_start, top_end) in zip(sides(corners), sides(table)))
    return group(*slopes, facet(table, linear(colour, mix(colour, DEEP, 0.55), x2=1)))


cells = paving(scatter(chance, [30] * 5 + [20] * 13, tries=5), joint=3)
print_floor("#0a0418", repeat(*(place(crystal(corners), at=at) for at, corners in cells)))
