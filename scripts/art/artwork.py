#!/usr/bin/env python3
"""Writes the globe's flying airplanes and hurricane, the icon, the poster and the hand cursors.

The cursors need rsvg-convert (Debian: librsvg2-bin).
"""

import math
import random
import subprocess
from collections import namedtuple

import sky
import svg
from airframe import in_flight
from airplanes import LOOKS
from svg import box, circle, clipped, ellipse, gradient, group, line, polygon, shape

OUTLINE, AMBER = "#0A131C", "#FFC34D"
CURSOR_SIZES = {"1x": 24, "2x": 32, "3x": 48, "4x": 64}

# The models that fly on the globe, seen from above. All are drawn to one scale, so that a small
# airplane looks small beside a large one and every outline is as thick; each file is only as large
# as its model, since the game draws every pixel of it.
SHAPE_OUTLINE = 8
# A planform is drawn nose up with the nose at y = -58 and the tail at 58, then shrunk to its
# length. Positions are along that frame; a wing's root and tip are given as (front, back).
Planform = namedtuple("Planform", "length body span root tip engines propellers tailplane",
                      defaults=(False, True))
PLANFORMS = {
    "turboprop": Planform(74, 7.5, 57, (-22, -2), (-18, -7), [(21, -24)], propellers=True),
    "rear_jet": Planform(86, 7, 48, (-20, 4), (4, 12), [(10, 22)]),
    "narrow_body": Planform(98, 7, 54, (-20, 8), (10, 18), [(21, -13)]),
    "wide_body": Planform(110, 8, 58, (-24, 8), (16, 23), [(23, -14)]),
    "jumbo": Planform(116, 9.5, 59, (-28, 8), (19, 27), [(21, -17), (38, -2)]),
    "supersonic": Planform(108, 5, 27, (-30, 46), (36, 50), [], tailplane=False),
}


def top_view(model):
    """The parts of an airplane seen from above, nose up, centred on the origin."""
    body, span, root, tip = model.body, model.span, model.root, model.tip
    sweep = 3 if model.propellers else 12
    half = [
        f"M-1-58Q{body}-56 {body}-36V24Q{body} 40 2 57H-1Z",
        polygon([(0, root[0]), (span, tip[0]), (span, tip[1]), (17, root[1]), (0, root[1])]),
    ]
    if model.tailplane:
        half.append(polygon([(0, 49 - sweep - 5), (21, 50), (21, 57), (0, 53)]))
    half += [f"M{x - 4.5} {y - 6}q4.5-4 9 0v17h-9Z" for x, y in model.engines]
    if model.propellers:
        half += [f"M{x - 10} {y - 8}h20v1.5h-20Z" for x, y in model.engines]
    return "".join(tag for outline in half for tag in (
        svg.tag("path", d=outline), svg.tag("path", d=outline, transform="scale(-1 1)")))


def shape_size(model):
    """The side of the square that holds the model and its outline."""
    reach = max(58, model.span) * model.length / 116 + SHAPE_OUTLINE / 2 + 1
    return 2 * math.ceil(reach)


def flying(model):
    """The white model with its dark outline, the outline as wide whatever the model's length."""
    scale = model.length / 116
    centre = shape_size(model) // 2
    return outlined(top_view(model), SHAPE_OUTLINE / scale,
                    transform=f"translate({centre} {centre}) scale({scale:g})")


def outlined(parts, width, **attributes):
    return group(group(parts, fill=OUTLINE, stroke=OUTLINE, stroke_width=width),
                 group(parts, fill="#FFF", stroke="#FFF", stroke_width=width / 8),
                 stroke_linejoin="round", **attributes)


def hurricane():
    rng = random.Random(7)

    def band(start, reach, width, turn):
        def edge(side):
            for step in range(41):
                t = step / 40
                radius = 34 + (reach - 34) * t**1.35 + side * width * math.sin(math.pi * t**0.6)
                angle = start + turn * t**0.85
                yield round(radius * math.cos(angle), 1), round(radius * math.sin(angle), 1)
        return polygon([*edge(1), *reversed([*edge(-1)])])

    parts = []
    for arm in (0, math.pi):
        parts += [shape(band(arm, 236, width, 4.7), "#A8C6DE", opacity=0.2)
                  for width in (34, 27, 20)]
    for index in range(110):
        outline = band(index % 2 * math.pi + rng.gauss(0, 0.26), rng.uniform(195, 240),
                       rng.uniform(1.5, 6), rng.uniform(4.4, 4.9))
        parts.append(shape(outline, "#F8FBFF", opacity=rng.uniform(0.12, 0.34)))
    parts.append(circle(0, 0, 118, "url(#core)"))
    parts += [shape(band(index * math.tau / 7, 100, 2, 3), "#A8C6DE", opacity=0.4)
              for index in range(7)]
    core = gradient("core", (0.1, "#0E3F6B", 0.8), (0.16, "#A8C6DE"), (0.26, "#F8FBFF"),
                    (0.55, "#F8FBFF", 0.9), (1, "#DCEAF5", 0), radial=True)
    return core + group(*parts, transform="translate(256 256)")


def icon():
    globe = "M128 34a94 94 0 1 0 .1 0Z"
    grid = [ellipse(128, 128, rx, 94, "none") for rx in (32, 68)]
    grid += [shape(f"M20 {y}Q128 {y + 22} 236 {y}", "none") for y in (72, 118, 164)]
    return "".join((
        gradient("night", (0, "#14304F"), (1, "#050B14")),
        gradient("sea", (0, "#3AA5D9"), (1, "#0E3F6B")),
        box(8, 8, 240, 240, "url(#night)", rx=54),
        shape(globe, "url(#sea)", stroke="#8FDCFF", stroke_width=4),
        clipped("globe", globe, group(*grid, stroke="#BEE1FF", stroke_width=2.5, opacity=0.3)),
        line("M54 202Q70 172 100 148", AMBER, 10),
        circle(54, 202, 13, AMBER, stroke=OUTLINE, stroke_width=5),
        outlined(top_view(PLANFORMS["wide_body"]), 8,
                 transform="translate(144 112) rotate(50) scale(1.12)")))


def poster(width, height):
    rng = random.Random(3)
    stars = [circle(rng.uniform(0, width), height * 0.42 * rng.random()**1.5, rng.uniform(0.7, 1.8),
                    "#FFF", opacity=rng.uniform(0.15, 0.7)) for _ in range(150)]
    trails = [shape(f"M{x} {y}L0 {y + x * .105 - 13}v30Z", "#FFE9CF", opacity=0.16)
              for x, y in ((1000, 742), (900, 782))]
    return "".join((
        sky.sky(width, height, sky.DUSK, 5, banks=6, billow=0.05), *stars, *trails,
        in_flight(LOOKS[5486]._replace(colour="#14305E", accent=AMBER), "Ostrel",
                  width * 0.52, height * 0.61, width * 0.48, climb=6)))


def hand():
    """Leans to the upper left, so that the fingertip lies on the hot spot in the corner."""
    outline = ("M-4.5 4.5a4.5 4.5 0 0 1 9 0V20a4.2 4.2 0 0 1 8.4 1.5a4.2 4.2 0 0 1 8.2 2.5"
               "a4 4 0 0 1 7.9 2V38Q29 46 25 51V55H2V51Q-5 45-14 32a4.3 4.3 0 0 1 6.5-5.3L-4.5 30Z")
    return group(shape(outline, "#FFF", stroke=OUTLINE, stroke_width=2.8, stroke_linejoin="round"),
                 line("M4.5 20V28M12.9 22V29M21.1 24V30", OUTLINE, 2),
                 transform="translate(3.2 2.2) rotate(-30)")


def main():
    for name, model in PLANFORMS.items():
        size = shape_size(model)
        svg.write(f"shapes/{name}.svg", size, size, flying(model))
    svg.write("hurricane.svg", 512, 512, hurricane())
    svg.write("icon.svg", 256, 256, icon())
    svg.write("poster.svg", 1920, 1080, poster(1920, 1080))
    for suffix, size in CURSOR_SIZES.items():
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size),
                        "-o", svg.ART / f"cursour_canPress_{suffix}.png"],
                       input=svg.document(64, 64, hand()), text=True, check=True)


if __name__ == "__main__":
    main()
