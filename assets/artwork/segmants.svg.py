"""The body cells, one for each palette colour, eleven to a row.

The body runs along x with the head toward -x. Each cell is covered by the next, all but a crescent
some 14 pixels thick on its +x side; so shading runs across y, and markings keep to that crescent.
"""

import colorsys
import math

from sketch import (CORAL, INK, MINT, SKY, SUN, WHITE, box, channels, circle, clipped, disc, line,
                    linear, mirrored, mix, place, polygon, print_picture, rounded, shape, sparkle,
                    star)

CELLS, COLUMNS, PITCH, MARGIN, RADIUS = 115, 11, 68, 2, 32
OUTLINE = 2.6
SQUARE = polygon(box(2 * RADIUS, 2 * RADIUS, centred=True))

BASE_COLOURS = """
    #c080ff #9099ff #80d0d0 #80ff80 #eeee70 #ffa060 #ff9090 #ff4040 #e030e0 #ffffff
    #9099ff #505050 #ffc050 #288860 #6475ff #7886ff #4854ff #a050ff #ffe040 #3844ff
    #3844ff #4e23c0 #ff5609 #65c8e8 #808490 #3cc048 #00ff53 #d94545 #ff4040 #202020
    #202030 #302020 #303020 #302820 #302030 #203020 #283cad #6880ff #000070 #6828aa
""".split()


def crescent(y):
    """The middle of the cell's visible part, at this distance from the spine."""
    return complex(math.sqrt(RADIUS**2 - y**2) - 8.5, y)


def stripe(y, width, colour):
    return line(f"M-14,{y} H40", colour, width)


# Markings: each takes the colour to draw in.


def plain(_):
    return ""


def spine(colour):
    return stripe(0, 14, colour)


def racing(colour):
    return mirrored(stripe(12, 6.5, colour))


def flanks(colour):
    return mirrored(shape("M-22,32 Q-14,18 0,18 H32 V32Z", colour))


def rings(colour):
    return line("M2,-30 A31,31 0 0 1 26,0 A31,31 0 0 1 2,30", colour, 6)


def chevrons(colour):
    return shape("M11,-19 Q24,-11 31,0 Q24,11 11,19 Q19,9 21,0 Q19,-9 11,-19Z", colour,
                 stroke=colour, stroke_width=1.5)


def tiger(colour):
    return mirrored(shape("M8,23 Q19,16 25,3 Q26,17 16,24Z", colour,
                          stroke=colour, stroke_width=1.5))


def candy(colour):
    return shape("M0,-32 Q28,-20 30,6 Q19,-12 -8,-26Z", colour) + \
        shape("M6,32 Q22,24 25,11 Q14,21 -2,27Z", colour)


def beads(colour):
    return disc(crescent(0), 5.8, colour)


def spots(colour):
    return mirrored(disc(crescent(14), 5, colour))


def freckles(colour):
    return disc(crescent(0), 4.2, colour) + mirrored(disc(crescent(17), 3.6, colour))


def diamonds(colour):
    return place(shape(rounded([9, 14j, -9, -14j], 2.5), colour), at=crescent(0))


def scales(colour):
    scale = line("M-4,-7.5 A7.5,7.5 0 0 1 -4,7.5", colour, 3.2)
    return "".join(place(scale, at=crescent(y) + 1, turn=y) for y in (-16, 0, 16))


def petals(colour):
    return mirrored(shape("M18,1 Q30,4 24,19 Q12,14 18,1Z", colour))


def hearts(colour):
    lobe = "M7,0.3 C2,-5 -1,-10 -4.5,-8.5 C-9,-6.5 -7,-1 -4,0.3Z"
    return place(mirrored(shape(lobe, colour)), at=crescent(0) + 1, scale=0.9)


def stars(colour):
    return place(shape(rounded(star(5, 9.5, 4.6), 1.5), colour), at=crescent(0) - 0.5)


def glints(colour):
    glint = shape(sparkle(7), colour, stroke=colour, stroke_width=1.2)
    return place(glint, at=crescent(0)) + mirrored(place(glint, at=crescent(18), scale=0.6))


MARKINGS = [spine, spots, chevrons, scales, stars, tiger, racing, diamonds, freckles, rings, hearts,
            flanks, petals, beads, candy, glints]

CREAM, ORANGE, PINK, NIGHT = "#fff3d0", "#ff9a3d", "#ff70e0", "#2a1650"

# The free skins (0 to 8) are plain. The others are rewards, and each is dressed by hand.
SKINS = {
    9: (candy, CORAL), 10: (stars, WHITE), 11: (chevrons, "#b8c8e8"), 12: (tiger, "#a8480e"),
    13: (scales, MINT), 14: (racing, WHITE), 15: (spots, CREAM), 16: (chevrons, SKY),
    17: (diamonds, SUN), 18: (rings, "#4a2a20"), 19: (spine, SKY), 20: (petals, SUN),
    21: (glints, PINK), 22: (tiger, "#5a1024"), 23: (scales, WHITE), 24: (spine, ORANGE),
    25: (diamonds, "#f2ff9a"), 26: (chevrons, "#075c46"), 27: (freckles, CREAM),
    28: (candy, WHITE), 29: (beads, "#dfe3f2"), 30: (chevrons, SKY), 31: (diamonds, "#ff4d4d"),
    32: (petals, SUN), 33: (scales, ORANGE), 34: (hearts, PINK), 35: (spine, "#50ff70"),
    36: (flanks, CORAL), 37: (beads, MINT), 38: (stars, "#7fd8ff"), 39: (spots, MINT),
    40: (hearts, WHITE), 41: (flanks, MINT), 42: (chevrons, WHITE), 43: (spots, "#12805a"),
    44: (diamonds, "#c2611a"), 45: (rings, WHITE), 46: (hearts, "#d81f5a"), 47: (freckles, NIGHT),
    48: (petals, SUN), 49: (tiger, "#3a3470"), 50: (scales, CREAM), 51: (glints, WHITE),
    52: (spine, CORAL), 53: (tiger, "#0c7a4e"), 54: (flanks, ORANGE), 55: (stars, CREAM),
    56: (scales, WHITE), 57: (chevrons, SUN),
}
FREE_SKINS = 9
VIOLET_HUE = 0.72


def base_number(number):
    """Which base colour a palette colour repeats."""
    return number % 50 % len(BASE_COLOURS)


def brightness(colour):
    red, green, blue = channels(colour)
    return (0.3 * red + 0.59 * green + 0.11 * blue) / 255


def is_dark(colour):
    return max(channels(colour)) < 128


def deepened(colour, share):
    """The colour in shade. It grows richer and leans toward violet, where black would muddy it."""
    hue, saturation, value = colorsys.rgb_to_hsv(*(part / 255 for part in channels(colour)))
    if saturation == 0:
        return mix(colour, "#2c2a6a" if value > 0.5 else INK, 0.75 * share)
    if 0.1 < hue < 0.2:  # Yellow goes by way of amber, or it turns olive.
        hue -= 0.09 * share
    hue += 0.1 * share * math.sin(math.tau * (VIOLET_HUE - hue))
    saturation = min(1, saturation + 0.6 * share)
    shade = colorsys.hsv_to_rgb(hue % 1, saturation, value * (1 - 0.6 * share))
    return "#" + bytes(round(255 * part) for part in shade).hex()


def looks():
    """(colour, marking, its colour) of each cell; no two of one colour share a marking."""
    chosen = []
    for number in range(CELLS):
        colour = BASE_COLOURS[base_number(number)]
        if number < FREE_SKINS:
            chosen.append((colour, plain, WHITE))
        elif number in SKINS:
            chosen.append((colour, *SKINS[number]))
        else:
            taken = {marking for other, marking, _ in chosen if other == colour}
            free = [marking for marking in MARKINGS if marking not in taken]
            accent = deepened(colour, 0.8) if brightness(colour) > 0.68 else CREAM
            if is_dark(colour):
                accent = SKINS[base_number(number)][1]
            chosen.append((colour, free[number % len(free)], accent))
    return chosen


def across(*stops):
    """A gradient from the spine (0) out to both flanks (1)."""
    outward = [(0.5 + offset / 2, *paint) for offset, *paint in stops]
    return linear(*[(1 - offset, *paint) for offset, *paint in reversed(outward)], *outward)


def along(*stops):
    return linear(*stops, x2=1, y2=0)


def tube(colour, accent):
    if is_dark(colour):
        # Lit from within at the flanks, or it would be lost on a dark floor.
        return across((0, mix(colour, accent, 0.1)), (0.5, colour),
                      (0.68, mix(colour, accent, 0.25)), (0.8, accent))
    return across((0, mix(colour, WHITE, 0.08)), (0.3, colour), (0.6, deepened(colour, 0.25)),
                  (0.88, deepened(colour, 0.7)))


def gloss(light, strength):
    """A wet streak down one side, which is the upper one while the snake heads right."""
    return linear((0.45, light, 0), (0.63, light, 0.22 * strength), (0.675, light, strength),
                  (0.715, light, strength), (0.765, light, 0.08 * strength), (0.82, light, 0))


def cell(colour, marking, accent):
    whole = circle(RADIUS - 0.25)
    dark = is_dark(colour)
    shade = deepened(colour, 0.85)
    # A soft crease at the rear of each cell makes the body read as coils, and rounds off the tail.
    crease = along((0.5, accent, 0), (0.7, accent, 0.1)) if dark else \
        along((0.5, shade, 0), (0.7, shade, 0.06))
    return clipped(
        whole,
        shape(SQUARE, tube(colour, accent)),
        *(line(whole, crease, width) for width in (4, 8, 13)),
        # Most of the gloss lies under the marking, which it would otherwise wash out.
        shape(SQUARE, gloss(mix(accent, WHITE, 0.4), 0.25) if dark else gloss(WHITE, 0.7)),
        marking(accent),
        shape(SQUARE, across((0.4, shade, 0), (0.9, shade, 0.3))),
        shape(SQUARE, gloss(WHITE, 0.28)),
        # The face is shaded, so that white eyes stand out on pale skins too.
        shape(SQUARE, along((0.1, shade, 0.6), (0.58, shade, 0))),
        # The outline runs straight along the flanks, and round the front for the head's sake.
        shape(SQUARE, across((0.89, INK, 0), (0.94, INK))),
        line(whole, along((0.36, INK), (0.48, INK, 0)), 2 * OUTLINE),
    )


def centre(number):
    row, column = divmod(number, COLUMNS)
    return complex(column, row) * PITCH + (MARGIN + RADIUS) * (1 + 1j)


side = COLUMNS * PITCH + 2 * MARGIN
print_picture(side, side, *(place(cell(*look), at=centre(n)) for n, look in enumerate(looks())))
