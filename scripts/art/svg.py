"""Small builders for SVG text. Nothing here uses filters: they are slow to draw in the game."""

import re
from pathlib import Path

ART = Path(__file__).resolve().parents[2] / "data/art"


def tag(name, body="", **attributes):
    text = "".join(f' {key.replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f"<{name}{text}>{body}</{name}>\n" if body else f"<{name}{text}/>\n"


def group(*children, **attributes):
    return tag("g", "".join(children), **attributes)


def shape(outline, fill, **attributes):
    return tag("path", d=outline, fill=fill, **attributes)


def line(course, colour, width, **attributes):
    return shape(course, "none", stroke=colour, stroke_width=width, stroke_linecap="round",
                 stroke_linejoin="round", **attributes)


def circle(x, y, radius, fill, **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def box(x, y, width, height, fill, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, fill=fill, **attributes)


def polygon(points):
    return "M" + "L".join(f"{x} {y}" for x, y in points) + "Z"


def clipped(name, outline, *children):
    return tag("clipPath", shape(outline, "#000"), id=name) + group(
        *children, clip_path=f"url(#{name})")


def gradient(name, *stops, radial=False):
    """Runs top to bottom, or outwards. A stop is (offset, colour) or (offset, colour, opacity)."""
    body = "".join(tag("stop", offset=offset, stop_color=colour, stop_opacity=(*rest, 1)[0])
                   for offset, colour, *rest in stops)
    if radial:
        return tag("radialGradient", body, id=name)
    return tag("linearGradient", body, id=name, x2=0, y2=1)


def document(width, height, *children):
    text = tag("svg", "".join(children), xmlns="http://www.w3.org/2000/svg", width=width,
               height=height, viewBox=f"0 0 {width} {height}")
    return re.sub(r"\d+\.\d{4,}(e-\d+)?", lambda number: f"{round(float(number[0]), 2):g}", text)


def write(name, width, height, *children):
    target = ART / name
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(document(width, height, *children))
