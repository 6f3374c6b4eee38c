"""Opens the skin chooser. It stands 5 units above the themes button, so it is drawn 5 lower."""

from menu_art import print_scaled, snake
from sketch import CORAL, MINT, SKY, SUN, VIOLET

BODY = [(21, 67), (36, 70), (58, 70), (66, 62), (58, 54), (36, 53), (26, 45), (33, 35), (50, 34)]

print_scaled(150, 170, shown_at=0.6, content=f"""
  <use href="#tile-button" x="45" y="47" class="violet"/>
  {snake(BODY, 7, [SUN, CORAL, VIOLET, SKY, MINT])}
  <text x="45" y="96" font-size="21" class="label">Skins</text>""")
