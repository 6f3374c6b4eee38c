"""The logo: a coiled snake is the second "o", and the dot of the "i" is its next meal.

The game holds the picture at 47 % of its width, so that is where the word is centred.
"""

from menu_art import TEAL, pellet, print_scaled, snake, winding
from sketch import INK, MINT, SUN

# The tail underlines the word, then the body winds round the "o" and ends on top of it.
TAIL = [(128, 128), (160, 124), (200, 126), (245, 127), (285, 123)]
COIL = TAIL + winding((318, 80), (30, 28), turns=-1.25, end_angle=-15) + [(336, 56), (326, 42)]

print_scaled(460, 140, f"""
  <defs>
    <text id="glow-word" x="11" y="104">Glow</text>
    <g id="coil-word"><text x="233" y="104">c</text><text x="361" y="104">ıl</text></g>
    <g id="word"><use href="#glow-word"/><use href="#coil-word"/></g>
    <g id="coil">{snake(COIL, 12, [MINT, TEAL], tongue=True, taper=20)}</g>
    <filter id="aura" filterUnits="userSpaceOnUse" x="0" y="0" width="460" height="140">
      <feGaussianBlur stdDeviation="4"/>
    </filter>
  </defs>
  <g font-size="102" stroke-linejoin="round">
    <use href="#word" y="2" stroke="#9a66ff" stroke-width="16" filter="url(#aura)"/>
    <circle cx="318" cy="80" r="48" fill="{MINT}" filter="url(#aura)"/>
    <use href="#word" y="5" stroke="{INK}" stroke-width="11"/>
    <use href="#word" stroke="{INK}" stroke-width="11"/>
    <use href="#glow-word" class="sun" filter="url(#button-relief)"/>
    <use href="#coil-word" class="sky" filter="url(#button-relief)"/>
  </g>
  <circle cx="318" cy="80" r="24" fill="{INK}"/>
  <use href="#coil"/>
  <circle cx="375" cy="33" r="13" fill="{INK}"/>
  {pellet(375, 33, SUN, 2.3)}
  <g fill="#fff">
    <use href="#twinkle" transform="translate(28 40) scale(1.7)"/>
    <use href="#twinkle" transform="translate(222 54) scale(1.1)"/>
    <use href="#twinkle" transform="translate(388 18) scale(.9)"/>
  </g>""")
