"""The backdrop of the menus: a glowing garden at night.

Buttons and text stand in the middle, so the detail keeps to the edges. Wide screens stretch the
picture, which its loose shapes can bear.
"""

import random

from menu_art import CORAL, MINT, SKY, SUN, VIOLET, curve_through, mix, pellet, print_picture, snake

WIDTH, HEIGHT = 854, 480
NIGHT, DEEP_TEAL = "#0d0b24", "#0f2f3f"
chance = random.Random(7)


def haze(x, y, width, height, colour, opacity):
    name = f"haze-{x}-{y}"
    return f"""<radialGradient id="{name}">
      <stop stop-color="{colour}" stop-opacity="{opacity}"/>
      <stop offset=".5" stop-color="{colour}" stop-opacity="{opacity * 0.36}"/>
      <stop offset="1" stop-color="{colour}" stop-opacity="0"/>
    </radialGradient><ellipse cx="{x}" cy="{y}" rx="{width}" ry="{height}" fill="url(#{name})"/>"""


def frond(x, height, lean, width, colour, bulb=None):
    """A swaying leaf that rises from the lower edge, with a light at its tip if `bulb` is a colour."""
    base = HEIGHT + 10
    spine = curve_through([(x, base), (x - lean * 0.2, base - height * 0.35),
                           (x + lean * 0.6, base - height * 0.7), (x + lean * 0.7, base - height)], 3)
    halves = [width * (0.08 + (1 - i / len(spine)) ** 0.7) for i in range(len(spine))]
    edge = [place - half for place, half in zip(spine, halves)]
    edge += [place + half for place, half in zip(spine, halves)][::-1]
    outline = " ".join(f"{place.real:.1f},{place.imag:.1f}" for place in edge)
    light = pellet(spine[-1].real, spine[-1].imag, bulb, 0.5 + width / 12) if bulb else ""
    return f'<polygon points="{outline}" fill="{colour}"/>{light}'


def thicket(count, reach, tallest, colour, bulbs):
    """Fronds in both lower corners, shorter the further they stand from their side."""
    fronds = []
    for side, inward in ((0, 1), (WIDTH, -1)):
        for i in range(count):
            away = (i + chance.uniform(0, 0.8)) / count
            height = tallest * (1 - 0.72 * away**0.7) * chance.uniform(0.7, 1)
            fronds.append(frond(side + inward * reach * away, height, inward * chance.uniform(-15, 40),
                                chance.uniform(4, 9), colour, chance.choice(bulbs)))
    return "".join(fronds)


def motes(count):
    """Drifting lights, which keep out of the middle."""
    lights = []
    while len(lights) < count:
        x, y = chance.uniform(0, WIDTH), chance.uniform(0, HEIGHT)
        if abs(x / WIDTH - 0.5) > 0.31 or abs(y / HEIGHT - 0.5) > 0.42:
            light = pellet(x, y, chance.choice([MINT, SKY, VIOLET, SUN, CORAL]),
                           0.2 + 0.6 * chance.random() ** 3)
            lights.append(f'<g opacity="{chance.uniform(0.3, 0.85):.2f}">{light}</g>')
    return "".join(lights)


def distant_snake(points, radius, colours, opacity):
    shaded = [mix(colour, "#171244", 0.3) for colour in colours]
    return f'<g opacity="{opacity}" filter="url(#distance)">{snake(points, radius, shaded)}</g>'


print_picture(WIDTH, HEIGHT, f"""
  <linearGradient id="night-sky" x2="0" y2="1">
    <stop stop-color="{NIGHT}"/><stop offset=".5" stop-color="#171244"/>
    <stop offset="1" stop-color="{DEEP_TEAL}"/>
  </linearGradient>
  <filter id="distance" color-interpolation-filters="sRGB"><feGaussianBlur stdDeviation="1.6"/></filter>
  <rect width="{WIDTH}" height="{HEIGHT}" fill="url(#night-sky)"/>
  {haze(427, 70, 470, 250, "#6a3df0", 0.42)}
  {haze(427, 470, 520, 170, "#1fc7b0", 0.4)}
  {haze(0, 260, 240, 280, "#2b6df0", 0.3)}
  {haze(854, 230, 240, 280, "#c04be0", 0.24)}
  {distant_snake([(-50, 250), (30, 200), (50, 130), (95, 92), (150, 92)], 21, [SKY, VIOLET], 0.26)}
  {distant_snake([(900, 30), (800, 20), (730, 55), (760, 110), (815, 150), (790, 205), (735, 215)],
                 19, [CORAL, VIOLET], 0.26)}
  {thicket(9, 230, 330, "#1a2a62", [None])}
  <path d="M0 395Q110 360 240 408T500 420 854 385V480H0z" fill="#123a56"/>
  {thicket(8, 250, 190, "#14506a", [None, SKY, VIOLET])}
  <path d="M0 430Q140 405 300 442T600 440 854 425V480H0z" fill="#0e2a44"/>
  {motes(80)}
  {thicket(8, 220, 110, "#090f28", [None, MINT, MINT, SUN])}
  <path d="M0 455Q150 445 320 468T620 466 854 450V480H0z" fill="#090f28"/>""")
