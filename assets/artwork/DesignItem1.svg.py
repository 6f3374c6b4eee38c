"""A crest of flame-coloured plumes that trails from a jewel behind the eyes."""

from accessory import gem, gloss, part, print_accessory
from sketch import CORAL, SKY, SUN, mirrored

FIRE = dict(x2=1, y2=0)

print_accessory(
    220, 81, 201,
    mirrored(part("M-40,0 C-70,-34 -120,-16 -172,-33 C-160,-4 -100,4 -40,0Z",
                  "#d8307a", CORAL, **FIRE)),
    part("M-40,0 C-80,-24 -150,-20 -197,0 C-150,20 -80,24 -40,0Z", CORAL, "#ff9a3d", SUN, **FIRE),
    mirrored(part("M-34,-2 C-40,-36 -84,-30 -112,-36 C-102,-12 -70,0 -34,-2Z",
                  "#ff9a3d", SUN, **FIRE)),
    part("M-34,0 C-56,-20 -100,-16 -134,0 C-100,16 -56,20 -34,0Z", SUN, "#fff3b0", **FIRE),
    gloss("M-68,-5 Q-84,-7 -100,-3 M-142,-5 L-160,-2"),
    gem(-42, 1.3, SKY),
)
