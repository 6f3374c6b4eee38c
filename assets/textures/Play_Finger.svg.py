"""The finger control mode: the snake heads for the finger, and a double tap boosts."""

from menu_art import CREAM, print_control_card, snake, wave
from sketch import CORAL, SUN

print_control_card("FINGER", "coral", steer="Point to steer", boost="Double tap to boost",
                   scene=f"""
  {snake(wave((7, 84), (58, 56), -5, 3.4), 6.5, [CORAL, CREAM])}
  <path d="M76 46 82 44" class="line-art" stroke="#fff" stroke-width="3" stroke-dasharray=".1 6"/>
  <use href="#touch-ripple" x="98" y="39" color="{SUN}"/>
  <use href="#pointing-hand" transform="translate(98 39) rotate(-15)"/>
  <use href="#bolt-emblem" class="sun" transform="translate(98 13) scale(.45)"/>
  <text x="119" y="21" font-size="17" class="label">×2</text>""")
