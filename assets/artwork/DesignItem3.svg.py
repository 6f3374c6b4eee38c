"""Feathered wings, spread across the neck."""

from accessory import gem, part, print_accessory
from sketch import SKY, SUN, WHITE, mirrored, place

# The root, direction and length of each flight feather, from the body outward.
FEATHERS = [(-70 - 16j, 188, 52), (-66 - 32j, 198, 63), (-62 - 48j, 208, 73),
            (-58 - 62j, 221, 82), (-55 - 72j, 237, 82), (-54 - 76j, 255, 72)]
SHOULDER = "M-62,-6 C-56,-34 -38,-54 -42,-80 Q-45,-102 -60,-110 Q-70,-100 -66,-88 " \
           "Q-84,-82 -76,-66 Q-92,-56 -82,-42 Q-98,-30 -86,-8Z"


def feather(root, turn, length):
    outline = f"M0,-6 Q{0.8 * length},-20 {length},0 Q{0.8 * length},17 0,6Z"
    return place(part(outline, WHITE, "#d8f2ff", SKY, x2=1, y2=0), at=root, turn=turn)


print_accessory(
    94, 300, 132,
    mirrored(*(feather(*each) for each in FEATHERS), part(SHOULDER, WHITE, "#fff3c8", SUN)),
    gem(-76, 1.6, SKY),
)
