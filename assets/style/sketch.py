"""A small kit for pictures that are computed: SVG elements, paints and outlines.

Points are complex numbers, x + yj with y downward, so that they add, scale and turn.
"""

import cmath
import math

INK = "#140d33"
MINT, SUN, CORAL, SKY, VIOLET = "#5cf2b5", "#ffd449", "#ff6b7a", "#4fc3ff", "#a874ff"
WHITE, BLACK = "#ffffff", "#000000"

_definitions = {}


def text_of(value):
    if isinstance(value, complex):
        return f"{text_of(value.real)},{text_of(value.imag)}"
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def element(name, *children, **attributes):
    """One SVG element; stroke_width stands for stroke-width, and so on."""
    pairs = "".join(f' {key.replace("_", "-")}="{text_of(value)}"'
                    for key, value in attributes.items())
    return f"<{name}{pairs}>{''.join(children)}</{name}>"


def define(name, *children, **attributes):
    """Keeps an element among the picture's definitions, once, and gives the link to it."""
    key = element(name, *children, **attributes)
    if key not in _definitions:
        label = f"sketch{len(_definitions)}"
        _definitions[key] = label, element(name, *children, id=label, **attributes)
    return "#" + _definitions[key][0]


def print_picture(width, height, *layers):
    definitions = element("defs", *(markup for _, markup in _definitions.values()))
    print(element("svg", definitions, *layers, xmlns="http://www.w3.org/2000/svg", width=width,
                  height=height, viewBox=f"0 0 {width} {height}", stroke_linecap="round",
                  stroke_linejoin="round"))


# Paints


def channels(colour):
    return bytes.fromhex(colour[1:])


def mix(colour, other, share):
    pairs = zip(channels(colour), channels(other))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def _gradient(name, stops, attributes):
    """A stop is (offset, colour) or (offset, colour, opacity); bare colours are spread evenly."""
    def stop(offset, colour, opacity=1):
        return element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)

    spread = [(index / (len(stops) - 1), each) if isinstance(each, str) else each
              for index, each in enumerate(stops)]
    return f"url({define(name, *(stop(*each) for each in spread), **attributes)})"


def linear(*stops, x2=0, y2=1, **attributes):
    """A gradient over the shape's box, from top to bottom unless told otherwise."""
    return _gradient("linearGradient", stops, dict(attributes, x2=x2, y2=y2))


def radial(*stops, **attributes):
    return _gradient("radialGradient", stops, attributes)


# Shapes


def group(*children, **attributes):
    return element("g", *children, **attributes)


def place(*children, at=0j, turn=0, scale=1, **attributes):
    """The children scaled, turned by so many degrees, and moved."""
    transform = f"translate({text_of(complex(at))}) rotate({text_of(turn)}) scale({text_of(scale)})"
    return group(*children, transform=transform, **attributes)


def mirrored(*children):
    """The children and their reflection in the x axis."""
    return group(*children) + group(*children, transform="scale(1,-1)")


def rosette(count, *children):
    """The children repeated around the origin."""
    return "".join(place(*children, turn=360 * index / count) for index in range(count))


def clipped(outline, *children):
    """The children cut as one picture, so that lower ones do not bleed along the edge."""
    stencil = define("clipPath", element("path", d=outline))
    return group(*children, clip_path=f"url({stencil})", style="isolation:isolate")


def shape(outline, fill, **attributes):
    return element("path", d=outline, fill=fill, **attributes)


def line(outline, colour, width, **attributes):
    return shape(outline, "none", stroke=colour, stroke_width=width, **attributes)


def disc(at, radius, fill, **attributes):
    return element("circle", cx=at.real, cy=at.imag, r=radius, fill=fill, **attributes)


def halo(at, radius, colour, opacity):
    """A round glow that fades to nothing."""
    fading = radial((0, colour), (0.35, colour, 0.6), (0.7, colour, 0.15), (1, colour, 0))
    return disc(at, radius, fading, fill_opacity=opacity)


def haze(outline, colour, width, opacity, steps=6):
    """A soft line: stacked strokes, since a blur would be cut off at the picture's edge."""
    return "".join(line(outline, colour, width * step / steps, stroke_opacity=opacity / steps)
                   for step in range(steps, 0, -1))


# Outlines


def polar(radius, degrees):
    return cmath.rect(radius, math.radians(degrees))


def sides(corners):
    return zip(corners, corners[1:] + corners[:1])


def polyline(points):
    return "M" + " ".join(text_of(complex(point)) for point in points)


def polygon(corners):
    return polyline(corners) + "Z"


def rounded(corners, reach=math.inf):
    """A polygon with each corner eased from `reach` away, or from the middles of its sides."""
    def toward(corner, other):
        return corner + (other - corner) * min(0.5, reach / abs(other - corner))

    def bend(index):
        before, corner, after = (complex(corners[index - back]) for back in (2, 1, 0))
        start, end = toward(corner, before), toward(corner, after)
        return f"{text_of(start)} Q{text_of(corner)} {text_of(end)}"

    return "M" + " L".join(map(bend, range(len(corners)))) + "Z"


def circle(radius):
    return f"M{-radius},0 a{radius},{radius} 0 1 0 {2 * radius},0 " \
           f"a{radius},{radius} 0 1 0 {-2 * radius},0Z"


def box(width, height, centred=False):
    size = complex(width, height)
    return [corner - centred * size / 2 for corner in (0, width, size, height * 1j)]


def star(points, outer, inner):
    return [polar(inner if index % 2 else outer, 180 * index / points)
            for index in range(2 * points)]


def sparkle(radius):
    """A four-pointed glint with hollow sides."""
    return f"M{radius},0 Q0,0 0,{radius} Q0,0 {-radius},0 Q0,0 0,{-radius} Q0,0 {radius},0Z"


def spiral(radius, turns):
    steps = round(32 * turns)
    return polyline(polar(radius * step / steps, 360 * turns * step / steps)
                    for step in range(steps + 1))
