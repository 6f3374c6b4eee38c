"""Glowstones: a bed of river stones, with living light in the water between them."""

from random import Random

from floor import paving, print_floor, raised, repeat, scatter, shadow
from sketch import BLACK, clipped, halo, line, linear, mix, place, rounded, spiral

TINTS = ["#1c1850", "#191c4e", "#16224c", "#1f1950", "#171746"]

chance = Random(11)
discs = scatter(chance, [42, 40, 38, 34, 32, 30, 28, 27, 25, 24, 22, 20] + [15] * 5 + [11] * 7)
stones = [(centre, rounded(corners, 24)) for centre, corners in paving(discs, joint=4)]


def fossil(radius, tint):
    coil = spiral(radius, 2.25)
    return place(line(coil, mix(tint, "#5a6ad0", 0.16), 3.5), at=1.5j) + \
        line(coil, mix(tint, BLACK, 0.22), 3.5)


def stone(index, outline):
    tint = TINTS[index % len(TINTS)]
    face = linear(mix(tint, "#4a58c0", 0.1), mix(tint, BLACK, 0.2), x2=0.4)
    carving = fossil(discs[index][1] / 2, tint) if index in (1, 4) else ""
    return raised(outline, face, mix(tint, "#6a80e8", 0.3)) + clipped(outline, carving)


print_floor(
    "#0b1230",
    repeat(*(halo(at, 75, glow, 0.55)
             for (at, _), glow in zip(scatter(chance, [0] * 5), ["#14908a", "#1668a0"] * 3))),
    repeat(*(place(shadow(outline, 2, 0.45), at=at) for at, outline in stones)),
    repeat(*(place(stone(index, outline), at=at) for index, (at, outline) in enumerate(stones))),
)
