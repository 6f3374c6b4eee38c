"""Dunes: moonlit ridges of sand."""

from floor import print_floor, stack, wave
from sketch import haze, line, linear, place, polygon, polyline, shape

RIDGES = [((1, 17, 0.0), (2, 7, 0.3)), ((1, 15, 0.38), (2, 8, 0.9)),
          ((1, 18, 0.7), (3, 4, 0.1)), ((1, 13, 0.2), (2, 9, 0.55))]


def dune(harmonics):
    crest = wave(*harmonics)
    foot = [crest[-1].real + 120j, crest[0].real + 120j]
    lee = [point + 13j + swing.imag * 1j for point, swing in zip(crest, wave((2, 12, harmonics[0][2])))]
    ripples = (place(line(polyline(wave(*harmonics, (6, 1.3, row / 5))), "#5c3a30", 2.5,
                          opacity=0.5 - row / 12), at=(22 + 11 * row) * 1j) for row in range(5))
    return "".join([
        haze(polyline(crest), "#120a1c", 30, 0.5, steps=10),
        shape(polygon(crest + foot), linear("#4a2c2a", "#33202a", "#1c1226")), *ripples,
        shape(polygon(crest + lee[::-1]), "#5a382c"), line(polyline(crest), "#6a4632", 2)])


print_floor("#1c1226", stack(*(place(dune(ridge), at=64j * row) for row, ridge in enumerate(RIDGES))))
