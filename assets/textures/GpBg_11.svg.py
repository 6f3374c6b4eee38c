"""Dunes: ridges of sand, moonlit on one side."""

from floor import NEIGHBOURS, print_floor
from sketch import clipped, line, linear, place, shape

HOLLOW = "#3a242a"
DUNE = "M-170,70 C-100,40 -60,-6 0,-36 C50,-24 100,36 170,70 V90 H-170Z"
CREST = "M0,-36 C22,-18 -16,-6 -8,12 C0,30 44,34 40,90"


def fading(*colours):
    """From the summit down to the hollow that all dunes share."""
    return linear(*colours, HOLLOW, gradientUnits="userSpaceOnUse", y1=-36, y2=70)


ripples = (line(f"M-110,{y + 34} q16,2 30,-7 t30,-8 t30,-9 t30,-8 t30,-6",
                HOLLOW, 2.5, opacity=0.22)
           for y in range(-20, 60, 11))
dune = clipped(DUNE, shape(DUNE, fading("#64402e", "#4c2e2a")), *ripples,
               shape(CREST + " H170 V-40Z", fading("#1c1230", "#2a1a2e")),
               line(CREST, fading("#765034", "#54342a"), 2))

SUMMITS = (40 + 10j, 175 + 48j, 85 + 100j, 225 + 140j, 5 + 190j, 135 + 212j)
far_to_near = sorted((summit + shift for summit in SUMMITS for shift in NEIGHBOURS),
                     key=lambda summit: summit.imag)
print_floor(HOLLOW, *(place(dune, at=summit) for summit in far_to_near))
