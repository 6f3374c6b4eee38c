"""Glowstones: a bed of river stones, with living light in the water between them."""

from random import Random

from floor import paving, print_floor, raised, repeat, scatter, shadow
from sketch import BLACK, clipped, halo, haze, line, linear, mix, place, rounded, spiral

TINTS = ["#1a1a4a", "#181e4a", "#162248", "#1c1b4a", "#171c46"]

chance = Random(11)
discs = scatter(chance, [42, 40, 38, 34, 32, 30, 28, 27, 25, 24, 22, 20] + [15] * 5 + [11] * 7)
stones = [(centre, rounded(corners, 24)) for centre, corners in paving(discs, joint=4)]


def fossil(radius, tint):
    coil = spiral(radius, 2.25)
    groove = place(line(coil, mix(tint, BLACK, 0.3), 3), at=-1.2j)
    return haze(coil, "#1a9a9a", 11, 0.12) + groove + line(coil, "#163658", 2.6)


def stone(index, outline):
    tint = TINTS[index % len(TINTS)]
    face = linear(mix(tint, "#4a58c0", 0.1), mix(tint, BLACK, 0.2), x2=0.4)
    carving = fossil(discs[index][1] / 2, tint) if index in (1, 4) else ""
    size = discs[index][1]
    dome = halo(-size * (0.2 + 0.3j), 1.1 * size, "#5a6ad0", 0.08)
    underside = place(haze(outline, "#04061c", 18, 0.5), at=-2 - 5j)
    return raised(outline, face, mix(tint, "#6a80e8", 0.3)) + \
        clipped(outline, dome, underside, carving)


print_floor(
    "#091630",
    repeat(*(halo(at, 80, glow, 0.62)
             for (at, _), glow in zip(scatter(chance, [0] * 5), ["#14908a", "#1668a0"] * 3))),
    repeat(*(place(shadow(outline, 1.6, 0.4), at=at) for at, outline in stones)),
    repeat(*(place(stone(index, outline), at=at) for index, (at, outline) in enumerate(stones))),
)
