"""The abyss: jellyfish rising through slow currents."""

from random import Random

from floor import print_floor, stack, strew, wave
from sketch import halo, haze, line, linear, place, polyline, radial, shape

BELL = "M-26,0 C-28,-36 28,-36 26,0 q-6.5,8 -13,2 q-6.5,8 -13,1 q-6.5,7 -13,-1 q-6.5,6 -13,-2Z"
TENTACLES = ((-17, 2.2, 13), (-6, 4, 17), (6, 4, 19), (17, 2.2, 14))
chance = Random(7)


def jellyfish(size, colour):
    fading = linear((0, colour, 0.8), (1, colour, 0.05))
    trails = (line(f"M{x},6 q6,{step / 2} 0,{step} t0,{step} t0,{step}", fading, width)
              for x, width, step in TENTACLES)
    return 40 * size, place(place(
        halo(-6j, 56, colour, 0.3), *trails,
        shape(BELL, radial((0.2, colour, 0.3), (1, colour, 0.85), cy=0.8, r=0.8), stroke=colour,
              stroke_width=2),
        line("M-17,-10 Q-14,-19 -5,-21", "#b0c8ff", 3, opacity=0.2), at=-12j), scale=size)


currents = (place(haze(polyline(wave((1, 16, row / 3), (2, 6, row / 2))),
                       "#0e2c54", 80, 0.45, steps=12),
                  at=256j * row / 3) for row in range(3))
print_floor(
    "#050c22",
    stack(*currents),
    strew(chance, [jellyfish(0.55, "#122c50") for _ in range(7)], tilt=30),
    strew(chance, [jellyfish(1.1, "#643488"), jellyfish(0.95, "#18647c"), jellyfish(0.8, "#7a3068"),
                   jellyfish(0.7, "#2c4c98"), jellyfish(0.6, "#186a64")], tilt=25),
)
