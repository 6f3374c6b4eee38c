"""Block stairs: tumbling cubes with inlaid faces."""

from floor import SIZE, print_floor, repeat
from sketch import BLACK, linear, mix, polygon, rounded, shape

HALF, ROW = SIZE / 6, SIZE / 4
RISE = ROW / 3
TOP = [0j, complex(-HALF, -RISE), -2j * RISE, complex(HALF, -RISE)]
LEFT, RIGHT = ([0j, complex(x, -RISE), complex(x, RISE), 2j * RISE] for x in (-HALF, HALF))


def face(corners, colour, inlay):
    middle = sum(corners) / 4
    panel = rounded([middle + (corner - middle) * 0.5 for corner in corners], 3)
    return shape(polygon(corners), linear(colour, mix(colour, BLACK, 0.3)), stroke="#0b0c22",
                 stroke_width=2) + \
        shape(panel, mix(colour, BLACK, 0.3), stroke=mix(colour, inlay, 0.3), stroke_width=2.2)


cube = face(TOP, "#2c3462", "#4fc3ff") + face(LEFT, "#1c2048", "#6a60e0") + \
    face(RIGHT, "#13132e", "#8a3a90")

print_floor("#0b0c22", repeat(cube, across=3, down=4, stagger=0.5))
