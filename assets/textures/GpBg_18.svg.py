"""Clockwork: brass wheels over steel ones."""

from random import Random

from floor import print_floor, strew
from sketch import (BLACK, circle, disc, group, halo, line, linear, mix, polar, rosette, rounded,
                    shape)

TOOTH_PITCH, TOOTH_HEIGHT = 17, 7
chance = Random(6)


def wheel(radius, metal):
    teeth = round(6.28 * radius / TOOTH_PITCH)
    profile = ((0, TOOTH_HEIGHT), (0.16, 0), (0.48, 0), (0.64, TOOTH_HEIGHT))
    rim = rounded([polar(radius - drop, 360 * (tooth + share) / teeth)
                   for tooth in range(teeth) for share, drop in profile], 1.5)
    window = round(0.8 * radius - TOOTH_HEIGHT)
    light, dark = mix(metal, "#c0a070", 0.12), mix(metal, BLACK, 0.35)
    return radius, group(
        halo(0, 1.5 * radius, BLACK, 0.7),
        rosette(5 if radius > 30 else 3,
                line(f"M0,0 H{window}", mix(metal, dark, 0.4), radius / 6)),
        shape(rim + circle(window), linear(metal, dark, x2=1), fill_rule="evenodd", stroke=light,
              stroke_width=1.5),
        line(circle(window), dark, 2.5),
        disc(0, radius / 4.2, metal, stroke=dark, stroke_width=2), disc(0, radius / 11, "#100c14"))


BRASS, COPPER, STEEL = "#4a3a1e", "#4a2a20", "#1c2030"
print_floor(
    "#0e0c16",
    strew(chance, [wheel(radius, STEEL) for radius in (60, 52, 46, 40, 34, 30, 24)]),
    strew(chance, [wheel(radius, (BRASS, COPPER)[index % 2])
                   for index, radius in enumerate((54, 44, 38, 32, 26, 22, 20))]),
)
