"""Dragon hide: rows of keeled crimson scales."""

from floor import print_floor, repeat
from sketch import BLACK, haze, line, linear, place, shape

SCALE = "M-32,40 V4 C-32,-22 -12,-24 0,-34 C12,-24 32,-22 32,4 V40Z"
SHADED_HALF = "M0,-34 C12,-24 32,-22 32,4 V40 H0Z"

scale = haze(SCALE, BLACK, 16, 0.7) + \
    shape(SCALE, linear((0, "#6a1e30"), (0.35, "#42122a"), (0.95, "#1c0a1e"))) + \
    shape(SHADED_HALF, BLACK, opacity=0.2) + \
    line(SCALE, linear((0, "#8a4630"), (0.55, "#3a1426")), 2.2)

# Upside down, so that each row hangs over the one below.
print_floor("#16081c", place(repeat(scale, across=4, down=6, stagger=0.5), at=256 + 256j, turn=180))
