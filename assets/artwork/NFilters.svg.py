"""The effects choice "No Filters"."""

from menu_art import print_effects_choice

print_effects_choice(glowing=False)
