"""Starts a run with a big snake, for a video."""

from menu_art import CORAL, SUN, print_picture, snake, spiral

BODY = spiral((50, 52), (3, 25), turns=1.6, end_angle=-100) + [(58, 27), (71, 31)]

print_picture(220, 104, f"""
  <rect x="4" y="4" width="212" height="89" rx="24" class="button sun"/>
  <rect x="12" y="12" width="86" height="73" rx="17" fill="url(#night-face)"/>
  {snake(BODY, 8.5, [CORAL, SUN])}
  <text x="136" y="52" font-size="36" class="label">BIG</text>
  <use href="#video-emblem" transform="translate(187 39) scale(.85)"/>
  <text x="156" y="73" font-size="15" class="engraved">Watch a video</text>""")
