"""Offers a skin for a video. It is drawn left of its middle, in line with the themes button."""

from menu_art import TEAL, print_scaled, snake
from sketch import MINT

print_scaled(150, 150, shown_at=0.7, content=f"""
  <use href="#tile-button" x="45" y="47" class="coral"/>
  {snake([(58, 69), (48, 67), (37, 57), (33, 45), (42, 37)], 8.5, [MINT, TEAL])}
  <g class="emblem">
    <rect x="26" y="59" width="38" height="17" rx="3" class="sun"/>
    <rect x="23" y="55" width="44" height="8" rx="3" class="sun"/>
  </g>
  <path d="M41 55h8v8h-8zM41 65h8v11h-8z" fill="#fa586f"/>
  <use href="#twinkle" x="22" y="28" fill="#ffd449"/>
  <use href="#twinkle" transform="translate(69 45) scale(.7)" fill="#fff"/>
  <use href="#video-emblem" transform="translate(81 17) rotate(12) scale(.75)"/>
  <text x="45" y="96" font-size="19" class="label">Free skin</text>""")
