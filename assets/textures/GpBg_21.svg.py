"""Jigsaw: a finished puzzle in jewel colours."""

from floor import grid, print_floor, raised, repeat
from sketch import BLACK, WHITE, box, line, linear, mix, place, sides, text_of

PIECE = 64
COLOURS = ["#242462", "#123e4a", "#40204e", "#16305a", "#46222e", "#163e36"]
LAYOUT = [(0, 1, 2, 3), (4, 3, 5, 1), (1, 2, 0, 4), (5, 0, 3, 2)]

# One side, from 0 to 1 with its knob toward -y, as three points to each curve.
KNOB = [(0.2 + 0.02j, 0.5 + 0.08j, 0.41 - 0.08j), (0.27 - 0.32j, 0.73 - 0.32j, 0.59 - 0.08j),
        (0.5 + 0.08j, 0.8 + 0.02j, 1 + 0j)]


def piece(column, row):
    outline = "M0,0"
    for index, (start, end) in enumerate(sides(box(PIECE, PIECE))):
        is_socket = (column + row + index) % 2
        for curve in KNOB:
            points = (point.conjugate() if is_socket else point for point in curve)
            outline += " C" + " ".join(text_of(start + (end - start) * point) for point in points)
    colour = COLOURS[LAYOUT[row][column]]
    return raised(outline, linear(colour, mix(colour, BLACK, 0.35), x2=0.6),
                  mix(colour, WHITE, 0.14), 3) + line(outline, "#0a0818", 2.2)


print_floor("#0a0818",
            repeat(*(place(piece(column, row), at=at) for column, row, at in grid(4, 4))))
