"""The arrow control mode: a drag moves an arrow that the snake follows."""

from menu_art import TEAL, print_control_card, snake, wave
from sketch import MINT, SKY

print_control_card("ARROW", "mint", steer="Drag to steer", boost="Button to boost", scene=f"""
  {snake(wave((8, 33), (76, 29), -5, 3.6), 6.5, [MINT, TEAL])}
  <path d="M0-4H13v-7L27 0 13 11V4H0z" class="emblem pearl"
        transform="translate(100 24) rotate(-8)"/>
  <path d="M16 71Q32 70 50 62" class="line-art" stroke="{SKY}" stroke-width="3.5"
        stroke-dasharray=".1 7"/>
  <use href="#touch-ripple" color="{SKY}" transform="translate(56 61) scale(.75)"/>
  <use href="#pointing-hand" transform="translate(56 61) rotate(-20) scale(.8)"/>
  <use href="#boost-badge" x="116" y="76"/>""")
