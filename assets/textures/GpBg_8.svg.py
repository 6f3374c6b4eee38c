"""High sea: rank upon rank of curling waves."""

from floor import print_floor, repeat
from sketch import BLACK, haze, line, linear, shape

CREST = "M-64,26 C-34,26 -30,-26 8,-26 C28,-26 38,-12 34,0 C28,-10 12,-8 12,6 C12,20 34,26 64,26"
SWELL = "M-50,36 C-22,32 -20,-13 6,-15 M-30,42 C-16,36 -12,22 -5,12"

wave = haze(CREST, BLACK, 18, 0.4) + \
    shape(CREST + " V84 H-64Z", linear((0, "#143e68"), (0.45, "#0c2348"), (1, "#081434"))) + \
    line(SWELL, "#1c5080", 3, opacity=0.4) + \
    line(CREST, linear("#2a6288", "#12345c"), 3.2)

print_floor("#081434", repeat(wave, across=2, down=6, stagger=0.5))
