"""Royal velvet: a deep-buttoned cushion."""

from floor import print_floor, repeat
from sketch import BLACK, halo, place, radial, rosette, rounded, shape, star

PUFF = "M0,-64 Q26,-37 42.67,0 Q26,37 0,64 Q-26,37 -42.67,0 Q-26,-37 0,-64Z"
LATTICE = dict(across=3, down=4, stagger=0.5)

puff = shape(PUFF, radial((0, "#5a1c58"), (0.45, "#40144a"), (1, "#1a0828"), fx=0.42, fy=0.32,
                          r=0.56), stroke="#160620", stroke_width=2)
button = halo(0, 26, BLACK, 0.6) + \
    rosette(4, shape("M6,-2.5 L27,0 L6,2.5Z", "#160620", opacity=0.55)) + \
    shape(rounded(star(4, 12, 6), 3), radial("#7a5c30", "#3a2420", fx=0.35, fy=0.3))

print_floor("#1a0828", repeat(puff, **LATTICE), repeat(place(button, at=64j), **LATTICE))
