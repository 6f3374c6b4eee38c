"""What the arena's floor tiles share: wrapping, scattering, paving and relief.

A floor scrolls beneath small bright pellets and white names, often at half size. So it stays dark
and even, with no bright dots and no lines much thinner than two units.
"""

import cmath
import math

from sketch import (BLACK, box, clipped, define, element, haze, place, polygon,
                    print_picture, shape, sides)

SIZE = 256
NEIGHBOURS = [complex(x, y) * SIZE for y in (-1, 0, 1) for x in (-1, 0, 1)]


def print_floor(ground, *layers):
    print_picture(SIZE, SIZE, shape(polygon(box(SIZE, SIZE)), ground), *layers)


def repeat(*children, across=1, down=1, stagger=0):
    """The children on a lattice, so many to a tile, with odd rows shifted by `stagger` steps.

    The lattice runs past every edge and is drawn in reading order, so overlaps wrap as well.
    """
    link = define("g", *children)
    return "".join(
        element("use", href=link, x=(column + row % 2 * stagger) * SIZE / across,
                y=row * SIZE / down)
        for row in range(-1 - down // 3, down + 1 + down // 3)
        for column in range(-1 - across // 3, across + 1 + across // 3))


def grid(across, down):
    """Each (column, row, top left corner) of the tile cut into equal boxes."""
    return [(column, row, complex(column * SIZE / across, row * SIZE / down))
            for row in range(down) for column in range(across)]


def distance(point, other):
    """The shortest way between two points of the wrapping tile."""
    gap = point - other
    return math.hypot(math.remainder(gap.real, SIZE), math.remainder(gap.imag, SIZE))


def scatter(chance, radii, tries=300):
    """(centre, radius) for each radius, each put in the roomiest of some random places."""
    placed = []

    def room(point):
        return min((distance(point, centre) - radius for centre, radius in placed), default=0)

    for radius in radii:
        places = [complex(chance.random(), chance.random()) * SIZE for _ in range(tries)]
        placed.append((max(places, key=room), radius))
    return placed


def strew(chance, motifs, tilt=180):
    """Each (radius, drawing) in a place of its own, turned by up to `tilt` degrees."""
    places = scatter(chance, [radius for radius, _ in motifs])
    return repeat(*(place(drawing, at=centre, turn=chance.uniform(-tilt, tilt))
                    for (centre, _), (_, drawing) in zip(places, motifs)))


def _cut(corners, direction, limit):
    """The part of a convex polygon that reaches no further than `limit` along `direction`."""
    kept = []
    for start, end in sides(corners):
        before, after = ((point / direction).real - limit for point in (start, end))
        if before <= 0:
            kept.append(start)
        if before * after < 0:
            kept.append(start + (end - start) * before / (before - after))
    return kept


def paving(discs, joint):
    """(centre, corners about it) of slabs that share the tile, larger discs getting more."""
    slabs = []
    for centre, radius in discs:
        corners = box(SIZE, SIZE, centred=True)
        for other, other_radius in discs:
            for way in (other + shift - centre for shift in NEIGHBOURS):
                if length := abs(way):
                    border = (length**2 + radius**2 - other_radius**2) / (2 * length)
                    corners = _cut(corners, way / length, border - joint / 2)
        slabs.append((centre, corners))
    return slabs


def wave(*harmonics):
    """Points of a level curve that wraps; a harmonic is (waves to a tile, height, phase)."""
    def height(x):
        return sum(size * math.sin(math.tau * (count * x / SIZE + phase))
                   for count, size, phase in harmonics)

    return [complex(x, height(x)) for x in range(-16, SIZE + 17, 4)]


def stack(*children):
    """The children repeated downward only, for bands that already span the tile."""
    link = define("g", *children)
    return "".join(element("use", href=link, y=row * SIZE) for row in (-1, 0, 1))


def lit(direction):
    """How squarely a slope that faces this way meets the light from the upper left, 0 to 1."""
    return 0.5 + 0.5 * math.cos(cmath.phase(direction / (-0.5 - 1j)))


def shadow(outline, depth, opacity=0.5):
    return place(haze(outline, BLACK, 3 * depth, opacity), shape(outline, BLACK, opacity=opacity),
                 at=depth * (0.3 + 0.7j))


def raised(outline, fill, light, depth=2.5):
    """A shape in low relief: a lit upper edge and a shaded lower one."""
    def edge(offset, colour, opacity):
        return place(haze(outline, colour, 3 * depth, opacity, steps=4), at=offset * depth)

    face = place(shape(outline, fill), at=depth * (0.3 + 0.8j))
    return shape(outline, light) + clipped(outline, face, edge(-0.15 - 0.3j, BLACK, 0.4))
