"""Offers a skin for a video. It is drawn left of its middle, in line with the themes button."""

from menu_art import MINT, SKY, VIOLET, print_picture, snake

print_picture(150, 150, shown_at=0.7, content=f"""
  <use href="#tile-button" x="45" y="47" class="coral"/>
  {snake([(38, 70), (37, 56), (37, 44), (44, 33)], 8, [MINT, SKY, VIOLET])}
  <g class="emblem">
    <rect x="26" y="57" width="38" height="19" rx="3" class="sun"/>
    <rect x="23" y="52" width="44" height="9" rx="3" class="sun"/>
  </g>
  <path d="M41 52h8v9h-8zM41 63h8v13h-8z" fill="#fa586f"/>
  <use href="#twinkle" x="22" y="31" fill="#ffd449"/>
  <use href="#twinkle" transform="translate(67 42) scale(.7)" fill="#fff"/>
  <use href="#video-emblem" transform="translate(81 17) rotate(12) scale(.75)"/>
  <text x="45" y="96" font-size="19" class="label">Free skin</text>""")
