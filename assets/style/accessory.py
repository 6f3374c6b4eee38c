"""What the head accessories share. The snake faces +x, and the origin lies between its eyes."""

from sketch import INK, WHITE, line, linear, mix, place, print_picture, shape

OUTLINE = 5  # Heavy, because an accessory is drawn at about a quarter of its size.


def print_accessory(width, height, pivot_x, *layers):
    print_picture(width, height, place(*layers, at=complex(pivot_x, height / 2)))


def part(outline, *colours, **direction):
    return shape(outline, linear(*colours, **direction), stroke=INK, stroke_width=OUTLINE)


def gloss(outline):
    return line(outline, WHITE, 4, opacity=0.65)


def gem(at, size, colour):
    return place(part("M-12,0 Q-5,-11 3,-11 Q12,-9 12,0 Q12,9 3,11 Q-5,11 -12,0Z",
                      mix(colour, WHITE, 0.5), colour), gloss("M0,-4 h3"), at=at, scale=size)
