"""Deep space: ringed planets and moons adrift in a nebula."""

from random import Random

from floor import print_floor, strew
from sketch import (circle, clipped, disc, group, halo, line, linear, radial, rounded, shape,
                    sparkle, star)

SPACE = "#0a0820"
chance = Random(21)


def globe(radius, colour, *surface):
    night = radial((0.3, SPACE, 0), (1, SPACE, 0.85), cx=0.3, cy=0.25, r=0.85)
    return group(halo(0, 1.8 * radius, colour, 0.5), disc(0, radius, colour),
                 clipped(circle(radius), *surface), disc(0, radius + 0.3, night))


def giant(radius, colour, band, ring):
    belts = (line(f"M-40,{y * radius} q40,12 80,0", band, radius / 5) for y in (-0.7, -0.2, 0.35))
    span = 1.8 * radius
    far, near = (line(f"M{-span},0 A{span},{radius / 2} 0 0 {sweep} {span},0", ring, radius / 5)
                 for sweep in (1, 0))
    return 1.7 * radius, far + globe(radius, colour, *belts) + near


def moon(radius, colour):
    craters = (disc(at * radius, size * radius, SPACE, opacity=0.28)
               for at, size in ((-0.4 - 0.3j, 0.24), (0.35 - 0.15j, 0.17), (-0.05 + 0.45j, 0.28)))
    return radius, globe(radius, colour, *craters)


def glint(radius):
    return radius, halo(0, 1.5 * radius, "#4a44a8", 0.3) + shape(sparkle(radius), "#46428e")


comet = shape("M0,-7 L62,0 L0,7Z", linear((0, "#2c6a90", 0.7), (1, "#2c6a90", 0), x2=1, y2=0)) + \
    shape(rounded(star(5, 13, 6.5), 2), "#33628c")

print_floor(
    SPACE,
    strew(chance, [(0, halo(0, 95, cloud, 0.45))
                   for cloud in ("#341460", "#10305c", "#401450") * 2]),
    strew(chance, [giant(23, "#5c3070", "#78406c", "#54466e"), (34, comet), moon(19, "#24587a"),
                   giant(14, "#1c5c5c", "#2c7468", "#2c4a70"), moon(13, "#683c48"),
                   *map(glint, (11, 10, 9, 9, 8, 8, 7, 7, 7))], tilt=35),
)
