"""Butterfly wings with glowing eyespots, spread across the neck."""

from accessory import gem, gloss, part, print_accessory
from sketch import CORAL, INK, MINT, SKY, SUN, VIOLET, WHITE, disc, line, mirrored

FORE_WING = "M-82,-6 C-48,-36 -34,-96 -46,-128 C-54,-146 -100,-128 -108,-96 " \
            "C-112,-66 -98,-36 -88,-6Z"
HIND_WING = "M-88,-6 C-88,-50 -106,-92 -128,-88 C-146,-82 -144,-44 -130,-28 Q-114,-10 -88,-6Z"


def eyespot(at, radius, colour):
    return disc(at, radius, colour, stroke=INK, stroke_width=4) + disc(at, radius / 2.6, WHITE)


print_accessory(
    107, 280, 145,
    mirrored(part(HIND_WING, "#ff70c0", VIOLET), eyespot(-122 - 58j, 11, SUN),
             part(FORE_WING, MINT, SKY, "#6a6af0"),
             line("M-84,-16 Q-66,-48 -58,-74 M-85,-16 Q-88,-50 -92,-74", INK, 3.5, opacity=0.35),
             eyespot(-74 - 98j, 16, CORAL), gloss("M-50,-104 Q-50,-122 -58,-126")),
    gem(-88, 1.6, SUN),
)
