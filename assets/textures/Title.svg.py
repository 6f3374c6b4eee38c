"""The logo: a coiled snake is the second "o", and the dot of the "i" is the pellet that it is after.

The game holds the picture at 47 % of its width, so that is where the word is centred.
"""

from menu_art import INK, MINT, SUN, TEAL, pellet, print_picture, snake, spiral

COIL = spiral((322, 85), (10, 31), turns=1.55, end_angle=-150) + [(303, 53), (320, 43), (339, 40)]

print_picture(460, 140, f"""
  <defs>
    <g id="glow-word"><text x="16" y="114">Glow</text></g>
    <g id="coil-word"><text x="243" y="114">c</text><text x="362" y="114">ıl</text></g>
    <g id="word"><use href="#glow-word"/><use href="#coil-word"/></g>
    <g id="coil">{snake(COIL, 11, [MINT, TEAL])}</g>
    <filter id="aura" filterUnits="userSpaceOnUse" x="0" y="0" width="460" height="140">
      <feGaussianBlur stdDeviation="5"/>
    </filter>
  </defs>
  <g font-size="100" stroke-linejoin="round">
    <use href="#word" y="2" stroke="#7c48e8" stroke-width="18" filter="url(#aura)"/>
    <use href="#word" y="5" stroke="{INK}" stroke-width="11"/>
    <use href="#word" stroke="{INK}" stroke-width="11"/>
    <use href="#glow-word" class="sun" filter="url(#button-relief)"/>
    <use href="#coil-word" class="sky" filter="url(#button-relief)"/>
  </g>
  <circle cx="320" cy="80" r="44" fill="{MINT}" opacity=".7" filter="url(#aura)"/>
  <use href="#coil"/>
  {pellet(376, 43, SUN, 2.2)}""")
