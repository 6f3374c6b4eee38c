"""Jungle: three storeys of broad leaves."""

from random import Random

from floor import print_floor, strew
from sketch import BLACK, haze, line, linear, mirrored, mix, place, shape

GLOOM = "#04140f"
LEAF = "M-46,0 C-40,-30 14,-30 50,0 C14,30 -40,30 -46,0Z"
SHADED_HALF = "M-46,0 C-40,30 14,30 50,0Z"
VEINS = "M-36,0 q4,-10 14,-16 M-20,0 q5,-11 17,-16 M-3,0 q5,-9 16,-12 M14,0 q5,-6 13,-7"
chance = Random(5)


def leaf(size, depth):
    green = mix(chance.choice(["#17543a", "#124e48", "#245630"]), GLOOM, depth)
    vein = mix(green, "#5cc890", 0.2 * (1 - depth))
    return 30 * size, place(
        haze(LEAF, BLACK, 16, 0.55), shape(LEAF, linear(mix(green, GLOOM, 0.4), green, x2=1, y2=0)),
        mirrored(line(VEINS, vein, 1.8, opacity=0.7)), shape(SHADED_HALF, BLACK, opacity=0.2),
        line("M-54,0 H40", vein, 2.4), scale=size)


print_floor(GLOOM, *(strew(chance, [leaf(chance.uniform(0.8, 1.15), depth) for _ in range(count)])
                     for count, depth in ((16, 0.65), (12, 0.38), (8, 0.08))))
