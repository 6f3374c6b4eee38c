"""Frost: snowflakes on black ice."""

from random import Random

from floor import paving, print_floor, repeat, scatter, strew
from sketch import (halo, line, linear, mirrored, mix, place, polygon, rosette, rounded, shape,
                    star)

ARMS = ["M0,0 H38 M16,0 l10,11 M27,0 l7,7.5", "M10,0 H38 M10,0 l9,7 l9,-7 M31,0 l5,6",
        "M0,0 H36 M21,0 l10,10 M13,0 l-2,6.5"]
chance = Random(9)


def flake(index, radius):
    arms = rosette(6, mirrored(line(ARMS[index % len(ARMS)], "#2c5a7c", 2.2 + 36 / radius)))
    heart = shape(rounded(star(6, 9, 5), 1), "#36688a")
    return radius, place(halo(0, 56, "#2a78a8", 0.25), arms, heart, scale=radius / 38)


def floe(corners):
    ice = mix("#0c1c32", "#112a42", chance.random())
    return shape(polygon(corners), linear(mix(ice, "#2a5a80", 0.18), ice, x2=1), stroke="#15324c",
                 stroke_width=2)


floes = paving(scatter(chance, [0] * 9, tries=3), joint=0)
print_floor(
    "#0c1c32",
    repeat(*(place(floe(corners), at=at) for at, corners in floes)),
    strew(chance, [flake(*each) for each in enumerate((40, 34, 30, 25, 21, 18, 15, 14, 13))]),
)
