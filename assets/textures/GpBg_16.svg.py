"""Canyon: mesas that rise in terraces from a dark river."""

from random import Random

from floor import paving, print_floor, repeat, scatter, shadow
from sketch import mix, place, rounded, shape, sides

TERRACES = ["#122c3a", "#1c2c40", "#2c2842", "#3c2840", "#4c2c3c", "#5a3438"]
chance = Random(14)


def mesa(corners):
    shore = [point * chance.uniform(0.8, 1.1) for start, end in sides(corners)
             if abs(end - start) > 12 for point in (start, (start + end) / 2)]
    summit = complex(chance.uniform(-14, 14), chance.uniform(-14, 14))
    steps = min(len(TERRACES), round(max(map(abs, shore)) / 13))
    drawing = ""
    for step, colour in enumerate(TERRACES[:steps]):
        size = 1 - step / (steps + 0.3)
        outline = rounded([summit + (point - summit) * size * chance.uniform(0.95, 1.05)
                           for point in shore])
        drawing += shadow(outline, 2.5, 0.3) + \
            shape(outline, colour, stroke=mix(colour, "#c09080", 0.1), stroke_width=1.6)
    return drawing


islands = paving(scatter(chance, [52, 46, 40, 34, 26, 22], tries=20), joint=0)
print_floor("#091c2c", repeat(*(place(mesa(corners), at=at) for at, corners in islands)))
