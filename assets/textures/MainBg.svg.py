"""The backdrop of the menus: a glowing garden at night, with a giant snake among its hills.

Buttons and text stand in the middle, so the detail keeps to the edges. Wide screens stretch the
picture, which its loose shapes can bear.
"""

import random

from menu_art import curve_through, pellet, print_scaled, snake, winding
from sketch import CORAL, MINT, SKY, SUN, VIOLET, mix

WIDTH, HEIGHT = 854, 480
NEAR = "#080d26"
chance = random.Random(7)


def haze(x, y, width, height, colour, opacity):
    name = f"haze-{x}-{y}"
    return f"""<radialGradient id="{name}">
      <stop stop-color="{colour}" stop-opacity="{opacity}"/>
      <stop offset=".5" stop-color="{colour}" stop-opacity="{opacity * 0.36}"/>
      <stop offset="1" stop-color="{colour}" stop-opacity="0"/>
    </radialGradient><ellipse cx="{x}" cy="{y}" rx="{width}" ry="{height}" fill="url(#{name})"/>"""


def placed(shape, x, y, size=1, turn=0, facing=1):
    transform = f"translate({x} {y}) scale({size * facing} {size}) rotate({turn})"
    return f'<g transform="{transform}">{shape}</g>'


def stalk(points, base_width, tip_width, colour):
    spine = curve_through(points, 0.8)
    thinning = (base_width - tip_width) / len(spine)
    discs = "".join(f'<circle cx="{place.real:.1f}" cy="{place.imag:.1f}" '
                    f'r="{(base_width - thinning * i) / 2:.2f}"/>' for i, place in enumerate(spine))
    return f'<g fill="{colour}">{discs}</g>'


def fern(colour, light):
    """A shoot 100 high whose tip coils round a light."""
    coil = winding((14, -84), (17, 5), turns=1.2, end_angle=260)
    return stalk([(0, 0), (3, -30), (-1, -60), *coil], 6, 2, colour) + pellet(14, -84, light, 0.8)


def leaves(colour, vein):
    """A fan of broad leaves, 70 high."""
    leaf = f"""<path d="M0 0C-17-22-13-52 7-72 15-48 17-22 0 0z" fill="{colour}"/>
      <path d="M0-6Q-2-34 5-60" class="line-art" stroke="{vein}" stroke-width=".9" opacity=".5"/>"""
    fan = ((0.65, -62), (0.7, 56), (0.9, -32), (0.9, 26), (1, -4))
    return "".join(placed(leaf, 0, 0, size, turn) for size, turn in fan)


def mushroom(light):
    cap = "M-17-22C-16-41 16-41 17-22Q0-16-17-22z"
    return f"""<path d="M-4 4Q-1-10-3-22H3Q4-10 4 4z" fill="{mix(light, NEAR, 0.62)}"/>
      <path d="{cap}" fill="{light}" filter="url(#pellet-haze)" opacity=".8"/>
      <path d="{cap}" fill="{mix(light, NEAR, 0.22)}"/>
      <path d="M-8-28h.1M1-32h.1M9-26h.1" class="line-art" stroke="#fff" stroke-width="3.4"
            opacity=".7"/>"""


def vine(x, length, light):
    """Hangs from the upper edge, with a light at its end."""
    stem = [(x, -10), (x + 4, length * 0.35), (x - 3, length * 0.7), (x, length)]
    leaf = '<path d="M0 0Q11-3 15 9 3 11 0 0z" fill="#2b2585"/>'
    foliage = "".join(placed(leaf, place.real, place.imag, 0.9, facing=(-1) ** i)
                      for i, place in enumerate(curve_through(stem, 15)[:-1]))
    return stalk(stem, 3, 1.2, "#2b2585") + foliage + pellet(x, length, light, 0.85)


def giant_snake():
    """Drawn facing right, then mirrored. The hills hide its middle and the edge its tail."""
    spine = [(990, 330), (930, 270), (850, 232), (775, 248), (728, 320), (700, 420), (600, 500),
             (300, 520), (150, 450), (104, 370), (52, 305), (34, 240), (58, 192), (98, 180)]
    body = snake(spine, 24, ["#6478d8", "#5848b0"])
    spots = "".join(pellet(place.real + 7, place.imag + 8, SKY, 0.65)
                    for place in curve_through(spine, 33)[:-1])
    return placed(f'<g filter="url(#moonlit)">{body}</g><g opacity=".55">{spots}</g>', WIDTH, 0,
                  facing=-1)


def hill(ridge, colour):
    return f"""<path d="{ridge}" fill="none" stroke="{MINT}" stroke-width="14" opacity=".16"
          filter="url(#mist)"/>
      <path d="{ridge}V{HEIGHT}H-10z" fill="{colour}"/>"""


def motes(count):
    """Drifting lights, which keep out of the middle."""
    lights = []
    while len(lights) < count:
        x, y = chance.uniform(0, WIDTH), chance.uniform(0, HEIGHT)
        if abs(x / WIDTH - 0.5) > 0.31 or y > 0.8 * HEIGHT:
            light = pellet(x, y, chance.choice([MINT, SKY, VIOLET, SUN]),
                           0.18 + 0.4 * chance.random() ** 3)
            lights.append(f'<g opacity="{chance.uniform(0.3, 0.8):.2f}">{light}</g>')
    return "".join(lights)


def stars(count):
    return "".join(f"""<circle cx="{chance.uniform(0, WIDTH):.0f}"
      cy="{300 * chance.random() ** 1.6:.0f}" r="{chance.uniform(0.4, 0.9):.1f}" fill="#cfd6ff"
      opacity="{chance.uniform(0.1, 0.45):.2f}"/>""" for _ in range(count))


SKY_LAYER = [
    haze(427, 90, 470, 250, "#6a3df0", 0.42),
    haze(427, 410, 560, 170, "#1fc7c7", 0.42),
    haze(0, 260, 240, 280, "#2b6df0", 0.3),
    haze(854, 230, 240, 280, "#c04be0", 0.24),
    stars(170),
]
FAR_LAYER = [hill("M-10 372Q110 345 240 392T500 404 864 362", "#163a6a")]
MIDDLE_LAYER = [
    placed(leaves("#13607a", MINT), 20, 436, 1.1, 12),
    placed(leaves("#13607a", MINT), 838, 440, 1.1, 12, facing=-1),
    placed(leaves("#13607a", MINT), 214, 440, 0.55),
    placed(leaves("#13607a", MINT), 640, 446, 0.5, facing=-1),
    hill("M-10 424Q140 404 300 436T600 438 864 420", "#0e2c4a"),
    placed(mushroom(VIOLET), 152, 442, 0.95, -6),
    placed(mushroom(VIOLET), 176, 446, 0.55, 14),
    placed(mushroom(CORAL), 706, 446, 0.85, 6),
    placed(mushroom(CORAL), 684, 450, 0.5, -14),
]
NEAR_LAYER = [
    placed(fern(NEAR, MINT), 104, 490, 0.7, 10),
    placed(fern(NEAR, SUN), 756, 492, 0.66, 8, facing=-1),
    hill("M-10 458Q150 448 320 470T620 468 864 454", NEAR),
    placed(leaves(NEAR, SKY), 36, 496, 1.1, 16),
    placed(leaves(NEAR, SKY), 822, 498, 1.05, 16, facing=-1),
    placed(mushroom(MINT), 262, 468, 0.5, 8),
    placed(mushroom(SKY), 590, 472, 0.55, -8),
    vine(88, 92, MINT), vine(124, 48, SUN), vine(156, 74, SKY),
    vine(700, 54, CORAL), vine(734, 96, SUN), vine(768, 62, MINT),
]

print_scaled(WIDTH, HEIGHT, f"""
  <linearGradient id="night-sky" x2="0" y2="1">
    <stop stop-color="#0d0b24"/><stop offset=".5" stop-color="#171244"/>
    <stop offset="1" stop-color="#0f2f3f"/>
  </linearGradient>
  <filter id="mist" filterUnits="userSpaceOnUse" x="-30" y="100" width="914" height="400">
    <feGaussianBlur stdDeviation="8"/>
  </filter>
  <filter id="moonlit" color-interpolation-filters="sRGB">
    <feColorMatrix values=".38 0 0 0 .03  0 .44 0 0 .03  0 0 .5 0 .16  0 0 0 .85 0"
          result="dimmed"/>
    <feGaussianBlur stdDeviation="9"/>
    <feColorMatrix values="0 0 0 0 .35  0 0 0 0 .5  0 0 0 0 1  0 0 0 .45 0" result="halo"/>
    <feComposite in="dimmed" in2="halo"/>
  </filter>
  <rect width="{WIDTH}" height="{HEIGHT}" fill="url(#night-sky)"/>
  {"".join(SKY_LAYER)}
  {giant_snake()}
  {"".join(FAR_LAYER + MIDDLE_LAYER + NEAR_LAYER)}
  {motes(60)}""")
