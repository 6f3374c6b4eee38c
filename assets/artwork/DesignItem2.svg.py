"""Dragon wings, spread across the neck."""

from accessory import gem, gloss, part, print_accessory
from sketch import INK, MINT, SUN, VIOLET, line, mirrored

MEMBRANE = "M-72,-8 Q-76,-44 -54,-72 Q-66,-112 -112,-118 Q-100,-102 -138,-90 " \
           "Q-116,-72 -147,-50 Q-116,-42 -120,-10Z"
FINGERS = "M-57,-72 Q-96,-92 -132,-89 M-57,-72 Q-104,-68 -140,-51"
ARM = "M-76,-6 Q-78,-44 -56,-72 Q-68,-108 -110,-116"

print_accessory(
    112, 250, 152,
    mirrored(part(MEMBRANE, "#ff70c0", VIOLET, "#6a3ad8", x2=0.6),
             line(FINGERS, "#3c1c8c", 4),
             part("M-62,-78 Q-52,-86 -44,-84 Q-44,-72 -54,-64Z", "#fff3b0", SUN),
             line(ARM, INK, 13), line(ARM, "#c9a6ff", 6),
             gloss("M-92,-28 Q-92,-44 -84,-54")),
    gem(-90, 1.5, MINT),
)
