"""Starts a run with a big snake, for a video."""

from menu_art import print_scaled, snake, winding
from sketch import CORAL, SUN

BODY = winding((46, 54), (3, 23), turns=1.6, end_angle=-100) + [(54, 31), (68, 35)]

print_scaled(220, 104, f"""
  <rect x="4" y="4" width="212" height="89" rx="24" class="button sun"/>
  <rect x="12" y="12" width="86" height="73" rx="17" fill="url(#night-face)"/>
  {snake(BODY, 8.5, [SUN, CORAL])}
  <text x="134" y="51" font-size="31" class="label">BIG</text>
  <use href="#video-emblem" transform="translate(185 39) scale(.85)"/>
  <text x="156" y="73" font-size="15" class="engraved">Watch a video</text>""")
