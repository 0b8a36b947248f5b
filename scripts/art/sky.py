"""Skies with a sea of clouds below."""

import math
import random
from typing import NamedTuple

from svg import box, ellipse, gradient, shape


class Light(NamedTuple):
    zenith: str
    middle: str
    horizon: str
    cloud_top: str
    cloud_shade: str
    sun: str


NOON = Light("#235F9C", "#4189C0", "#8CC3E2", "#E9F4FB", "#74ABD3", "#D8EEFF")
MORNING = Light("#26609A", "#548FC0", "#C9CDCB", "#FFF1DC", "#82A6C9", "#FFE7B8")
EVENING = Light("#234C88", "#5279B2", "#D2AEB2", "#FFDFCB", "#7683B4", "#FFD0A0")
STRATOSPHERE = Light("#0A1C42", "#1D4C8A", "#6DB0DF", "#DCEEFA", "#5590C5", "#BFE3FF")
DUSK = Light("#050B14", "#153A68", "#F0A45E", "#FFC98C", "#27406B", "#FFD986")


def cloud_bank(width, level, size, rng):
    """One silhouette of heaped billows, lit along its crest and sinking into shade."""
    phase = rng.uniform(0, math.tau)
    x, y = -size, level
    outline = f"M{x} {y}"
    while x < width:
        step = size * rng.choice((0.4, 0.6, 0.9, 1.3, 1.9)) * rng.uniform(0.8, 1.2)
        x += step
        swell = math.sin(phase + x / size / 1.5) + math.sin(2 * phase + x / size / 3.7)
        next_y = level + size * 0.3 * swell + step * rng.uniform(-0.1, 0.1)
        radius = math.hypot(step, next_y - y) * rng.uniform(0.54, 0.66)
        y = next_y
        outline += f"A{radius} {radius * 0.85} 0 0 1 {x} {y}"
    return outline + f"V{level + size * 3.4}H{-size}Z"


def sky(width, height, light, seed, banks=3, billow=0.095):
    rng = random.Random(seed)
    parts = [
        gradient("sky", (0, light.zenith), (0.45, light.middle), (0.8, light.horizon),
                 (1, light.cloud_shade)),
        gradient("billow", (0, light.cloud_top), (0.62, light.cloud_shade),
                 (1, light.cloud_shade, 0)),
        gradient("glow", (0, light.sun, 0.7), (0.4, light.sun, 0.22), (1, light.sun, 0),
                 radial=True),
        box(0, 0, width, height, "url(#sky)"),
        ellipse(width * 0.8, height * 0.78, width * 0.42, height * 0.5, "url(#glow)"),
    ]
    for _ in range(6):
        parts.append(ellipse(rng.uniform(0, width), height * rng.uniform(0.52, 0.74),
                             width * rng.uniform(0.15, 0.3), height * 0.022, "url(#glow)",
                             opacity=0.3))
    for bank in range(banks):
        nearness = bank / (banks - 1)
        outline = cloud_bank(width, height * (0.79 + 0.17 * nearness**1.3),
                             height * billow * (0.5 + nearness), rng)
        parts.append(shape(outline, "url(#billow)", fill_opacity=0.45 + 0.45 * nearness))
    return "".join(parts)
