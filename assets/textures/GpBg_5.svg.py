"""Lava field: broken basalt with embers in the cracks."""

from random import Random

from floor import paving, print_floor, repeat, scatter
from sketch import clipped, halo, haze, linear, mix, place, polygon, rounded, shape, sides

chance = Random(8)


def chipped(corners):
    """The slab with bites out of its long sides."""
    points = []
    for start, end in sides(corners):
        points.append(start)
        bites = int(abs(end - start) / 15)
        points += [(start + (end - start) * (bite + 1) / (bites + 1)) * chance.uniform(0.9, 1.02)
                   for bite in range(bites)]
    return points


def slab(corners):
    outline = rounded(corners, 2)
    rock = mix("#1c1220", "#261624", chance.random())
    top = [corner * chance.uniform(0.6, 0.75) - 2j for corner in corners[::2]]
    return shape(outline, rock) + clipped(
        outline, haze(outline, "#6a1a12", 22, 0.6, steps=8),
        shape(polygon(top), linear("#33222e", rock, x2=0.5), opacity=0.7))


slabs = paving(scatter(chance, [36] * 4 + [26] * 7 + [16] * 4, tries=12), joint=2.5)
print_floor(
    "#561410",
    repeat(*(halo(at, 60, "#a8440c", 0.75) for at, _ in scatter(chance, [0] * 6))),
    repeat(*(place(slab(chipped(corners)), at=at) for at, corners in slabs)),
)
