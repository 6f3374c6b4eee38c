"""The joystick control mode."""

from menu_art import print_control_card, snake, wave
from sketch import SKY, VIOLET

print_control_card("JOYSTICK", "sky", steer="Stick to steer", boost="Button to boost", scene=f"""
  {snake(wave((34, 27), (106, 27), -5, 3.6), 6.5, [SKY, VIOLET], tongue=True)}
  <circle cx="32" cy="68" r="23" fill="#fff" fill-opacity=".14" stroke="#c9d3ff" stroke-width="2"/>
  <path d="M17 65l-3 3 3 3M29 83l3 3 3-3M29 53l3-3 3 3" class="line-art" stroke="#c9d3ff"
        stroke-width="2"/>
  <circle cx="43" cy="62" r="12" class="inked sky"/>
  <use href="#pointing-hand" transform="translate(44 62) rotate(-35) scale(.8)"/>
  <use href="#boost-badge" x="116" y="76"/>""")
