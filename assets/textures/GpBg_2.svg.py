"""Lily pond: pads and night flowers on still water."""

from random import Random

from floor import print_floor, shadow, strew
from sketch import (circle, disc, group, halo, line, linear, mix, place, polar, polyline, radial,
                    rosette, shape, text_of)

chance = Random(4)


def pad(radius):
    green = mix("#124a3a", "#1d5236", chance.random())
    lip = polar(radius, 13)
    outline = f"M4,0 L{text_of(lip)} A{radius},{radius} 0 1 1 {text_of(lip.conjugate())}Z"
    veins = (line(polyline([polar(4, turn), polar(0.75 * radius, turn)]), "#0d3a30", 2)
             for turn in range(45, 360, 45))
    return radius, group(
        line(circle(radius + 7), "#1c6a80", 2.5, opacity=0.22),
        shadow(outline, 3, 0.35),
        shape(outline, radial(mix(green, "#3a8a50", 0.25), green),
              stroke="#1f6247", stroke_width=2),
        *veins)


def flower(radius):
    petal = shape("M0,0 Q12,-11 25,0 Q12,11 0,0Z", linear("#3a1c50", "#84407c", x2=1, y2=0),
                  stroke="#26143c", stroke_width=1.5)
    return radius, place(halo(0, 44, "#b050b0", 0.25), rosette(8, petal),
                         place(rosette(6, petal), turn=20, scale=0.66),
                         disc(0, 4.5, "#7a6038"), scale=radius / 25)


def ripple(radius):
    return radius, group(*(line(circle(radius * ring / 3), "#1c6a80", 2.5, opacity=0.3 - ring / 16)
                           for ring in (1, 2, 3)))


print_floor(
    "#08202f",
    strew(chance, [(0, halo(0, 80, "#0f4256", 0.55))] * 5),
    strew(chance, [pad(38), pad(33), pad(29), flower(25), pad(24), ripple(27), pad(21), flower(18),
                   ripple(21), pad(15), pad(13), pad(12)]),
)
