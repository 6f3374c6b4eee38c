"""The effects choice "Filters"."""

from menu_art import print_effects_choice

print_effects_choice(glowing=True)
