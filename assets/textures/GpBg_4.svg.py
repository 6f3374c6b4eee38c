"""Circuit board: chips joined by glowing tracks."""

from floor import print_floor, raised, repeat, shadow
from sketch import box, disc, group, halo, haze, line, linear, place, rosette, rounded, shape

BOARD, TRACK = "#07211f", "#10493d"

# Each track is a start, the way it goes, and where it ends in a pad, if it does.
TRACKS = [
    (96 + 48j, "h24 l24,-24 h40", 184 + 24j), (96 + 64j, "h32 l16,-16 h72 l16,16 h56", None),
    (96 + 80j, "h48 l32,32 v48", None), (48 + 96j, "v24 l-24,24 v24", 24 + 168j),
    (64 + 96j, "v56 l40,40 h56", None), (80 + 96j, "v32 l16,16 h32", 128 + 144j),
    (48 + 32j, "v-48 l-16,-16", 32 - 32j), (64 + 32j, "v-72", 64 - 40j),
    (80 + 32j, "v-24 l32,-32 v-8 l16,-16 h32", None), (32 + 48j, "h-16 l-24,-24 v-24", -8 + 0j),
    (32 + 80j, "h-16 l-16,16 v16", 112j), (192 + 160j, "v-56 l-16,-16 v-8", 176 + 80j),
    (208 + 160j, "v-40 l8,-8 v-24", 216 + 88j), (224 + 176j, "h8 l16,-16 v-16", 248 + 144j),
    (224 + 192j, "h72 l8,-8", 304 + 184j), (224 + 208j, "h16 l16,16", 256 + 224j),
    (176 + 224j, "v12 l-16,16 h-24", 136 + 252j), (192 + 224j, "v28", 192 + 252j),
    (208 + 224j, "v8 l12,12 v32", 220 + 276j), (160 + 176j, "h-44 l-8,-8", 108 + 168j),
]
ways = " ".join(f"M{start.real},{start.imag} {way}" for start, way, _ in TRACKS)
pads = [disc(end, 6, BOARD, stroke=TRACK, stroke_width=4) for *_, end in TRACKS if end is not None]


def chip(glow):
    body = rounded(box(52, 52, centred=True), 7)
    core = rounded(box(24, 24, centred=True), 5)
    return group(rosette(4, line("M24,-16 h9 M24,0 h9 M24,16 h9", "#4a4e2c", 6)), shadow(body, 3),
                 raised(body, linear("#14242e", "#0b141e"), "#284450"), halo(0, 26, glow, 0.4),
                 shape(core, "#0c1a24", stroke=glow, stroke_width=2.5, stroke_opacity=0.7))


print_floor(
    BOARD,
    repeat(haze(ways, "#1a8a6a", 15, 0.22)),
    repeat(line(ways, TRACK, 4), *pads),
    repeat(place(chip("#1c7a68"), at=64 + 64j), place(chip("#1c6490"), at=192 + 192j)),
)
