"""Midnight feast: doughnuts, lollipops and sweets on dark chocolate."""

from random import Random

from floor import print_floor, raised, repeat, strew
from sketch import (BLACK, box, circle, disc, element, group, halo, line, linear, place, polar,
                    rosette, rounded, shape, spiral, star)

BERRY, MINTY, GRAPE, CREAM = "#6a2850", "#1c5450", "#44307a", "#6c5460"
chance = Random(12)


def sweet(radius, *parts):
    return radius, group(halo(0, 1.5 * radius, BLACK, 0.6), *parts)


def doughnut(icing):
    glaze = rounded(star(8, 29, 22)) + circle(11)
    sprinkles = (place(line("M-2.5,0 h5", CREAM, 2.6), at=polar(18, turn),
                       turn=chance.uniform(0, 180))
                 for turn in range(0, 360, 45))
    return sweet(30, line(circle(19), "#523424", 22), shape(glaze, icing, fill_rule="evenodd"),
                 *sprinkles)


def lollipop(flavour):
    return sweet(30, line("M0,0 H44", "#4c3c48", 4.5), disc(0, 21, flavour),
                 line(spiral(18, 2.2), CREAM, 3.6))


def toffee(wrapper):
    twist = shape(rounded([8, 27 - 11j, 23, 27 + 11j], 2.5), wrapper, opacity=0.8)
    return sweet(20, rosette(2, twist), element("ellipse", rx=14, ry=11, fill=wrapper),
                 line("M-7,7 L-2,-9 M2,9 L7,-7", CREAM, 3))


square = raised(rounded(box(58, 58, centred=True), 6),
                linear("#321a1a", "#261316"), "#462820", 3)
print_floor(
    "#140a10",
    repeat(square, across=4, down=4),
    strew(chance, [doughnut(BERRY), lollipop(GRAPE), doughnut(MINTY), lollipop(BERRY),
                   doughnut(GRAPE), toffee(MINTY), toffee(BERRY), toffee(GRAPE), toffee(MINTY)]),
)
