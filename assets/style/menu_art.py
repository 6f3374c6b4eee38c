"""What the computed menu pictures share: a snake along a curve, and the cards of the choices."""

import math

from sketch import CORAL, INK, MINT, SKY, SUN, WHITE, mix

TEAL, CREAM, SHADE = "#1fc7b0", "#fff3d6", "#2a1a8a"


def print_scaled(width, height, content, shown_at=1):
    """Prints an SVG. `shown_at` is the game's scale for it; `content` is in screen units."""
    print(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
          f'viewBox="0 0 {width * shown_at:g} {height * shown_at:g}">{content}</svg>')


def pellet(x, y, colour, size=1):
    return f'<use href="#pellet" color="{colour}" transform="translate({x} {y}) scale({size})"/>'


def winding(centre, radii, turns, end_angle):
    """Points that wind from the first radius to the second; clockwise if `turns` is positive."""
    count = round(abs(turns) * 12)
    points = []
    for i in range(count + 1):
        angle = math.radians(end_angle) - math.tau * turns * (1 - i / count)
        radius = radii[0] + (radii[1] - radii[0]) * i / count
        points.append((centre[0] + radius * math.cos(angle), centre[1] + radius * math.sin(angle)))
    return points


def wave(start, end, swing, bends):
    """Points from `start` to `end` that stray `swing` to either side, `bends` times."""
    first, way = complex(*start), complex(*end) - complex(*start)
    places = [first + way * t + 1j * way / abs(way) * swing * math.cos(math.pi * bends * (1 - t))
              for t in (i / 24 for i in range(25))]
    return [(place.real, place.imag) for place in places]


def curve_through(points, step):
    """Evenly spaced places on a Catmull-Rom curve, as complex numbers."""
    knots = [complex(*point) for point in points]
    knots = [2 * knots[0] - knots[1], *knots, 2 * knots[-1] - knots[-2]]
    places = [knots[1]]
    for a, b, c, d in zip(knots, knots[1:], knots[2:], knots[3:]):
        samples = math.ceil(abs(c - b) / step * 12)
        for t in (i / samples for i in range(samples)):
            bend = 2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)
            place = b + t / 2 * (c - a + t * bend)
            if abs(place - places[-1]) >= step:
                places.append(place)
    return places


def snake(points, radius, colours, tongue=False, taper=9):
    """A snake through `points`, tail first, banded in `colours`; `taper` is its tail in radii."""
    discs_per_radius, discs_per_band = 12, 16
    places = curve_through(points, radius / discs_per_radius)
    outline = min(2.4, radius * 0.28)
    tail = min(len(places) * 0.5, discs_per_radius * taper)
    strokes = []
    for i, place in enumerate(places):
        size = radius * (0.3 + 0.7 * (1 - math.cos(min(1, i / tail) * math.pi)) / 2)
        heading = _heading(places, i)
        colour = colours[(len(places) - i) // discs_per_band % len(colours)]
        # The outline is painted ahead of the body and the gloss behind it, so that a snake which
        # crosses itself passes over its own outline.
        strokes.append((i - 3 * discs_per_radius, _disc(place, size + outline, INK)))
        strokes.append((i, _disc(place, size, f"url(#tube-{colour[1:]})", heading)))
        gloss = _disc(place + size * (-0.2 - 0.42j), size * 0.14, mix(colour, WHITE, 0.7))
        strokes.append((i + 2 * discs_per_radius, gloss))
    body = "".join(shape for _, shape in sorted(strokes))
    head = _head(places[-1], _heading(places, len(places) - 1), radius, colours[0], tongue)
    return "".join(map(_tube_gradient, colours)) + body + head


def _heading(places, i):
    way = places[min(i + 2, len(places) - 1)] - places[max(i - 2, 0)]
    return math.degrees(math.atan2(way.imag, way.real))


def _disc(place, radius, fill, heading=0):
    return (f'<circle r="{radius:.2f}" fill="{fill}" '
            f'transform="translate({place.real:.2f} {place.imag:.2f}) rotate({heading:.1f})"/>')


def _tube_gradient(colour):
    edge = mix(colour, SHADE, 0.42)
    return f"""<linearGradient id="tube-{colour[1:]}" x2="0" y2="1">
      <stop stop-color="{edge}"/><stop offset=".3" stop-color="{colour}"/>
      <stop offset=".7" stop-color="{colour}"/><stop offset="1" stop-color="{edge}"/>
    </linearGradient>"""


def _head(place, heading, radius, colour, tongue):
    """A smiling face that looks to the right, drawn for a body of radius 10."""
    skull = "M-13-2C-13-15 6-17 11-8Q22-6 21 3C20 12 8 14 0 13Q-13 11-13-2z"
    tilt = 14 * math.sin(math.radians(heading))
    fork = "M17 7q6 2 10-1l2-4m-2 4 4 1"
    forked_tongue = f"""<g class="line-art"><path d="{fork}" stroke="{INK}" stroke-width="5.4"/>
      <path d="{fork}" stroke="{CORAL}" stroke-width="2.4"/></g>"""
    eyes = "".join(f"""<g transform="translate({at})">
      <ellipse rx="5.6" ry="6.8" fill="#fff" stroke="{INK}" stroke-width="1.6"/>
      <ellipse cx="1.4" cy=".3" rx="3.4" ry="4.3" fill="{INK}"/>
      <circle cx="2.3" cy="-1.5" r="1.4" fill="#fff"/></g>""" for at in ("9.5 -10.5", "0 -8.5"))
    return f"""<radialGradient id="face-{colour[1:]}" cx=".45" cy=".25" r=".85">
        <stop stop-color="{mix(colour, WHITE, 0.45)}"/><stop offset=".55" stop-color="{colour}"/>
        <stop offset="1" stop-color="{mix(colour, SHADE, 0.3)}"/>
      </radialGradient>
      <g transform="translate({place.real:.2f} {place.imag:.2f}) rotate({tilt:.1f})
                    scale({radius / 10})">
        {forked_tongue if tongue else ""}
        <path d="{skull}" fill="url(#face-{colour[1:]})" class="inked"/>
        <ellipse cx="-5" cy="3.5" rx="3.6" ry="2.5" fill="#ff8fb0" opacity=".8"/>
        <path d="M1 3.5Q9 10 19.5 5.5M13.5-2h.1M17.5-2.4h.1" class="line-art" stroke="{INK}"
              stroke-width="1.7"/>
        {eyes}
      </g>"""


def print_control_card(title, face, scene, steer, boost):
    """A control mode's card. `scene` has its origin at the corner of a 138 x 98 window."""
    print_scaled(164, 210, f"""
      <rect x="4" y="4" width="156" height="194" rx="22" class="button {face}"/>
      <text x="82" y="31" font-size="23" class="label">{title}</text>
      <rect x="11" y="41" width="142" height="150" rx="16" fill="{INK}"/>
      <clipPath id="window"><rect width="138" height="98" rx="14"/></clipPath>
      <g transform="translate(13 43)" clip-path="url(#window)">
        <rect width="138" height="98" fill="#231d62"/>
        <path d="M0 49H138M69 0V98" stroke="#2c2676" stroke-width="138" stroke-dasharray="1 19"/>
        {scene}
      </g>
      <text x="82" y="161" font-size="15" class="note" style="fill: #fff">{steer}</text>
      <text x="82" y="181" font-size="14" class="note" style="fill: {SUN}">{boost}</text>""")


def print_effects_choice(glowing):
    """One scene for both choices of the effects screen, with its glow or without."""
    body = snake(wave((26, 90), (84, 58), -9, 3), 7.5, [MINT, TEAL])
    lights = [(32, 46, CORAL), (98, 88, SKY), (62, 28, SUN)]
    if glowing:
        scene = f'<g filter="url(#bloom)">{body}</g>' + "".join(pellet(*at, 1.4) for at in lights)
    else:
        scene = body + "".join(_disc(complex(x, y), 5, colour) for x, y, colour in lights)
    print_scaled(200, 200, shown_at=0.65, content=f"""
      <filter id="bloom" x="-50%" y="-50%" width="200%" height="200%">
        <feGaussianBlur stdDeviation="6" result="haze"/><feComposite in="SourceGraphic" in2="haze"/>
      </filter>
      <use href="#option-tile" x="65" y="64"/>{scene}""")
