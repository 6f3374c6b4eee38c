"""Starts a run with a small snake."""

from menu_art import TEAL, pellet, print_scaled, snake, wave
from sketch import MINT, SUN

print_scaled(220, 104, f"""
  <rect x="4" y="4" width="212" height="89" rx="24" class="button mint"/>
  <rect x="12" y="12" width="86" height="73" rx="17" fill="url(#night-face)"/>
  {snake(wave((22, 60), (62, 54), -4, 3), 6, [MINT, TEAL])}
  {pellet(84, 36, SUN, 0.8)}
  <text x="156" y="51" font-size="31" class="label">SMALL</text>
  <text x="156" y="73" font-size="15" class="engraved">Start now</text>""")
