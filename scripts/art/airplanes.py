#!/usr/bin/env python3
"""Writes the side view of every type in data/world/airplanes.json to data/art/airplanes/."""

import json

import sky
import svg
from airframe import Look, in_flight

WIDTH, HEIGHT = 708, 316

# Paint schemes: the main colour and its accent.
AMBER = "#F0A71F", "#16294A"
BRICK = "#B5402F", "#F6D9A0"
CORAL = "#EE5A4D", "#FFE9D2"
CRIMSON = "#C92A45", "#FFD9A8"
FOREST = "#1C6B4A", "#F2C94C"
INK = "#1A2440", "#FF8F7A"
JADE = "#14A085", "#D6F5C8"
NAVY = "#14305E", "#FFC34D"
ORANGE = "#F47B20", "#FFE8B8"
PLUM = "#7A2463", "#FFB85C"
ROYAL = "#1B45B4", "#8FE3FF"
TEAL = "#0B6E78", "#B9F06B"
VIOLET = "#6A45C2", "#FFC9E8"

LOOKS = {type_id: Look(length, *build.split(), *paint) for type_id, length, build, paint in (
    (1019, 610, "prop T narrow plain sweep", AMBER),
    (1030, 650, "prop low narrow plain stripe", BRICK),
    (1032, 720, "rear3 T narrow plain stripe", ROYAL),
    (1034, 720, "prop low narrow plain belly", TEAL),
    (1037, 780, "rear T narrow plain ribbon", ORANGE),
    (1042, 720, "prop T narrow plain belly", CRIMSON),
    (1044, 740, "prop T narrow plain stripe", NAVY),
    (1046, 760, "prop T narrow plain sweep", JADE),
    (1050, 840, "rear T narrow winglet belly", PLUM),
    (2070, 850, "prop T narrow plain ribbon", FOREST),
    (2072, 880, "rear T narrow winglet sweep", CORAL),
    (2076, 900, "rear T narrow plain stripe", CRIMSON),
    (2082, 940, "prop T narrow winglet belly", ORANGE),
    (2089, 860, "rear low narrow plain stripe", FOREST),
    (2094, 800, "high4 T narrow plain sweep", ROYAL),
    (2096, 900, "prop4 low narrow plain stripe", PLUM),
    (2104, 1000, "rear T narrow winglet sweep", VIOLET),
    (2112, 880, "twin low narrow winglet ribbon", TEAL),
    (3118, 800, "twin low narrow plain stripe", ORANGE),
    (3140, 860, "twin low narrow winglet belly", CORAL),
    (3149, 1000, "rear3 T narrow plain stripe", TEAL),
    (3156, 920, "twin low narrow fence sweep", ORANGE),
    (3160, 1100, "rear T narrow plain belly", BRICK),
    (3168, 1080, "rear3 T narrow plain ribbon", ROYAL),
    (3182, 980, "twin low narrow winglet ribbon", VIOLET),
    (3198, 1040, "twin low narrow winglet sweep", NAVY),
    (3214, 1130, "twin low narrow fence belly", FOREST),
    (4179, 1080, "quad low narrow plain stripe", ROYAL),
    (4186, 1140, "rear4 T narrow plain stripe", BRICK),
    (4232, 980, "twin low wide fence belly", NAVY),
    (4258, 950, "twin low wide fence stripe", AMBER),
    (4264, 1000, "twin low wide winglet sweep", CRIMSON),
    (4285, 980, "tri low wide plain stripe", CORAL),
    (4296, 1080, "twin low wide winglet ribbon", PLUM),
    (4318, 1110, "twin low wide winglet sweep", JADE),
    (5330, 1060, "tri low wide winglet belly", ROYAL),
    (5342, 1080, "quad low double fence ribbon", NAVY),
    (5350, 1000, "quad low wide fence stripe", TEAL),
    (5366, 1140, "twin low wide winglet belly", INK),
    (5372, 1220, "quad low wide winglet ribbon", CRIMSON),
    (5396, 1180, "twin low wide winglet sweep", AMBER),
    (5420, 1080, "quad low hump plain stripe", CRIMSON),
    (5486, 1160, "quad low hump winglet sweep", INK),
    (9193, 1300, "delta low narrow plain stripe", NAVY),
)}


def picture(airplane):
    type_id = airplane["id"]
    look = LOOKS[type_id]
    lights = (sky.NOON, sky.MORNING, sky.NOON, sky.EVENING, sky.NOON)
    light = sky.STRATOSPHERE if look.engines == "delta" else lights[type_id // 2 % len(lights)]
    # Bigger types fill more of the frame, and all stay clear of the edges that a card crops.
    length = min(WIDTH * 0.88, 200 + look.length * 0.37 + 6 * airplane["classFlight"])
    return sky.sky(WIDTH, HEIGHT, light, type_id) + in_flight(
        look, airplane["nameManufacture"], WIDTH / 2, HEIGHT * 0.48, length, climb=3)


def main():
    for airplane in json.loads((svg.ART.parent / "world/airplanes.json").read_text()):
        svg.write(f"airplanes/{airplane['id']}.svg", WIDTH, HEIGHT, picture(airplane))


if __name__ == "__main__":
    main()
