"""Opens the skin chooser. It stands 5 units above the themes button, so it is drawn 5 lower."""

from menu_art import CORAL, CREAM, print_picture, snake

BODY = [(21, 70), (38, 70), (60, 69), (66, 59), (57, 51), (36, 52), (26, 44), (32, 34), (52, 33)]

print_picture(150, 170, shown_at=0.6, content=f"""
  <use href="#tile-button" x="45" y="47" class="violet"/>
  {snake(BODY, 7.5, [CORAL, CREAM], tongue=True)}
  <text x="45" y="96" font-size="21" class="label">Skins</text>""")
