"""Palace: glazed stars and crosses, set in gold."""

import math

from floor import print_floor, repeat
from sketch import line, linear, place, polygon, radial, rosette, rounded, shape, star

GOLD = "#55462c"
NOTCH = math.cos(math.pi / 4) / math.cos(math.pi / 8)  # Of the star that two squares make.


def eight_points(radius):
    return polygon(star(8, radius, radius * NOTCH))


def petals(count, length, paint):
    return rosette(count, shape(f"M5,0 Q{0.6 * length},{-0.36 * length} {length},0 "
                                f"Q{0.6 * length},{0.36 * length} 5,0Z", paint))


medallion = line(eight_points(64), "#060c1c", 8) + \
    shape(eight_points(64), radial("#1c2c70", "#0e1440"), stroke=GOLD, stroke_width=3) + \
    shape(eight_points(50), radial("#090e30", "#101850"), stroke="#22327a", stroke_width=2.2) + \
    place(petals(8, 33, "#30245c"), turn=22.5) + \
    petals(8, 39, linear("#10304c", "#18566a", x2=1, y2=0)) + \
    shape(rounded(star(8, 11, 7), 1.5), GOLD)
cross = place(petals(4, 34, "#134650"), shape(rounded(star(4, 9, 5), 2), GOLD),
              at=64 + 64j, turn=45)

print_floor("#0a2630", repeat(cross, across=2, down=2), repeat(medallion, across=2, down=2))
