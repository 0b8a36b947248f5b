"""Draws an airliner from the side and a little above.

The nose is at x = 0, the tail at x = length, y runs down and the fuselage is 100 thick.
"""

from typing import NamedTuple

from svg import box, circle, clipped, ellipse, gradient, group, line, shape

HULL, GLASS, SEAM, FAR_SIDE = "#FBFCFD", "#16293F", "#8FA2B6", "#B4C4D4"

PAINTS = (
    gradient("wing", (0, "#BCCAD8"), (0.5, "#E2EAF1"), (1, "#F8FAFC"))
    + gradient("metal", (0, "#EDF2F6"), (1, "#8A9DB0"))
    + gradient("round", (0, "#16324F", 0.14), (0.12, "#FFFFFF", 0.28), (0.32, "#16324F", 0),
               (0.62, "#16324F", 0.1), (0.92, "#16324F", 0.44), (1, "#3B6690", 0.4)))

# Each maker's badge for the fin, about 50 across.
EMBLEMS = {
    "Pellam": "M0-22L7-7 22 0 7 7 0 22-7 7-22 0-7-7Z",
    "Halden": "M-26 6Q-8 0 0 6Q4-18 26-24Q16-8 13 10Q0 24-26 6Z",
    "Zorvik": "M-22 2L12-22 22-22-4 2 22 22 10 22Z",
    "Corvane": "M16-15A22 22 0 1 0 16 15A16 16 0 1 1 16-15Z",
    "Tavrin": "M-26 18L14-24 22-24 16 18 7 18 10-6-14 18Z",
    "Ostrel": "M0-21A21 21 0 1 0 .1-21ZM5-14A12 12 0 1 1 4.9-14Z",
}


class Look(NamedTuple):
    length: int
    engines: str  # prop, prop4, high4, rear, rear3, rear4, twin, tri, quad or delta
    tail: str  # "T" or "low"
    deck: str  # narrow, wide, hump or double
    tip: str  # plain, fence or winglet
    livery: str  # sweep, stripe, belly or ribbon
    colour: str
    accent: str

    @property
    def fin_height(self):
        return {"wide": 140, "hump": 150, "double": 160}.get(self.deck, 0) or (
            122 if self.tail == "T" else 145)

    @property
    def high_wing(self):
        return self.engines in ("prop", "high4") and self.tail == "T"


def rounded_solid(outline, colour):
    return shape(outline, colour) + shape(outline, "url(#round)")


def jet(x, y, length, girth, colour):
    r = girth / 2
    return group(
        shape(f"M{length * 1.1} {-r * .26}L{length * 1.36} 0 {length * 1.1} {r * .26}Z", "#3E4C5A"),
        rounded_solid(f"M{length * .9} {-r * .64}L{length * 1.18} {-r * .4}V{r * .4}"
                      f"L{length * .9} {r * .64}Z", "#8494A4"),
        rounded_solid(f"M4 {-r * .88}C{length * .25} {-r * 1.1} {length * .65} {-r * 1.08} "
                      f"{length} {-r * .72}V{r * .72}C{length * .65} {r * 1.08} {length * .25} {r * 1.1} "
                      f"4 {r * .88}Z", colour),
        line(f"M{length * .62} {-r * .95}Q{length * .68} 0 {length * .62} {r * .95}", GLASS, 1.2,
             opacity=0.3),
        ellipse(5, 0, 9, r * 0.9, "#E3EAF0"), ellipse(2, 0, 4.5, r * 0.76, GLASS),
        transform=f"translate({x} {y})")


def turboprop(x, y, look, scale=1):
    return group(
        rounded_solid("M0-13Q40-24 100-18L175-7Q125 24 58 26Q8 26 0 12Z", look.colour),
        ellipse(-8, 0, 13, 74, "#FFF", opacity=0.25),
        shape("M-8 0Q-20-44-8-72Q0-44-8 0Q4 44-8 72Q-16 44-8 0Z", "#22344A"),
        rounded_solid("M0-13Q-22-11-32 0Q-22 10 0 12Z", look.accent),
        transform=f"translate({x} {y}) scale({scale})")


def hull_outline(look):
    end = look.length
    top = {
        "hump": f"C72-30 88-72 160-74H{end * .3}C{end * .38}-74 {end * .38}-50 {end * .46}-50"
                f"H{end - 220}",
        "double": f"C70-33 100-76 200-76H{end - 270}",
    }.get(look.deck, f"C56-24 68-37 98-44C122-49 150-50 190-50H{end - 220}")
    taper = min(340, end * 0.42)
    return (f"M0 15C0 3 16-6 40-15{top}C{end - 130}-{72 if look.deck == 'double' else 50} "
            f"{end - 55}-45 {end - 2}-36Q{end + 2}-29 {end - 2}-22C{end - 90} 2 "
            f"{end - taper * .62} 50 {end - taper} 50H170C80 50 0 38 0 15Z")


def fin(look, maker):
    end, top = look.length, -48 - look.fin_height - (18 if look.deck == "double" else 0)
    root, front, back = ((end - 205, end - 100, end - 22) if look.tail == "T"
                         else (end - 240, end - 82, end - 22))
    outline = (f"M{root - 85}-48Q{root - 5}-54 {root + 14}-72L{front - 6} {top + 6}"
               f"Q{front - 2} {top} {front + 7} {top}H{back}L{end - 62}-36H{root}Z")
    if look.livery == "sweep":
        art = shape(f"M{root + 30}-40Q{end - 120} {top * .55} {end} {top * .66}v-26"
                    f"Q{end - 130} {top * .6} {root + 8}-40Z", look.accent)
    else:
        art = shape(EMBLEMS[maker], look.accent, fill_rule="evenodd",
                    transform=f"translate({end - 94} {top * .62 - 8}) scale(1.25)")
    rudder = shape(f"M{back - 18} {top}L{end - 92}-40H{end}V{top}Z", "#06142B", opacity=0.13)
    result = shape(outline, look.colour) + clipped("fin", outline, art, rudder)
    if look.tail == "T":
        result += shape(f"M{front - 16} {top + 3}Q{front} {top - 9} {front + 40} {top - 9}"
                        f"L{back + 30} {top - 15} {back + 16} {top + 2}Q{front + 30} {top + 12} "
                        f"{front - 16} {top + 3}Z", "url(#metal)")
    return result


def livery(look):
    end = look.length
    root = end - 225
    if look.livery == "stripe":
        return (shape(f"M0 24H{end}V60H0Z", "#CBD5DF")
                + shape(f"M20 4Q70 2 120 1H{end - 220}L{end}-34v16L{end - 215} 17H20Z", look.colour)
                + line(f"M30 22H{end - 213}L{end}-13", look.accent, 5))
    if look.livery == "belly":
        edge = f"M0 28Q90 12 200 12H{root - 90}Q{root - 10} 10 {root + 50}-80"
        return shape(f"{edge}H{end + 5}V60H0Z", look.colour) + line(edge, look.accent, 7)
    if look.livery == "ribbon":
        return "".join(
            shape(f"M{start} 52C{start + 170} 50 {root - 60 + shift} 10 {root + shift}-80h{width}"
                  f"C{root + shift} 20 {start + 260} 52 {start + 150} 52Z", colour)
            for start, shift, width, colour in ((end * .1, -20, 40, look.accent),
                                                (end * .26, 22, 130, look.colour)))
    edge = f"M{root - 165} 54Q{root - 80} 18 {root + 14}-80"
    return shape(f"{edge}H{end + 5}V54Z", look.colour) + line(edge, look.accent, 14)


def cabin(first, last, y, scale, pitch, doors):
    parts = [box(x, y - 7 * scale, 9.5 * scale, 14 * scale, GLASS, rx=4.4 * scale)
             for x in range(int(first), int(last), pitch)
             if all(not door - 13 < x < door + 26 * scale + 2 for door in doors)]
    for door in doors:
        parts.append(box(door, y - 19 * scale, 22 * scale, 48 * scale, "none", rx=5 * scale,
                         stroke=SEAM, stroke_width=1.6))
        parts.append(circle(door + 11 * scale, y - 3, 3 * scale, GLASS))
    return "".join(parts)


def windows(look):
    end = look.length
    if look.deck == "narrow":
        rear = look.engines.startswith("rear")
        last = end - (345 if rear else 250 if look.tail == "T" else 290)
        return (shape("M41-15L59-29H96L103-22 97-10H60Z", GLASS)
                + line("M69-29L65-10M85-29V-10", HULL, 2)
                + cabin(166, last, -12, 1, 26 if "prop" in look.engines else 20,
                        [126] if rear else [126, last + 4]))
    lift = {"hump": "translate(33 -27)", "double": "translate(8 0)"}.get(look.deck, "translate(0)")
    result = group(shape("M47-17L60-27H92L97-22 92-14H58Z", GLASS),
                   line("M69-27L66-14M83-27V-14", HULL, 2), transform=lift)
    result += cabin(70 if look.deck == "hump" else 156, end - 290, -10, 0.7, 14,
                    [126, end * 0.3, end * 0.56, end - 290])
    if look.deck == "hump":
        result += cabin(160, end * 0.32, -49, 0.62, 14, [])
    if look.deck == "double":
        result += cabin(170, end - 290, -48, 0.62, 14, [end * 0.26, end * 0.52])
    return result


def far_wing(look):
    x = look.length * (0.4 if look.engines.startswith("rear") else 0.36)
    top = -112 if look.deck in ("hump", "double") else -98 if look.high_wing else -86
    tip = x + (100 if "prop" in look.engines else 205)
    result = shape(f"M{x + 20}-45L{tip} {top}h40L{x + 160}-45Z", FAR_SIDE)
    if look.tip == "winglet":
        return result + shape(f"M{tip} {top}l28-26h11l1 26Z", look.colour)
    return result + shape(f"M{tip - 14} {top + 6}l14-6h40l-7 6Z", look.colour)


def high_wing(look):
    x = look.length * 0.35
    result = shape(f"M{x - 20} 42Q{x} 22 {x + 70} 22T{x + 185} 42Q{x + 150} 58 {x + 70} 58"
                   f"T{x - 20} 42Z", "url(#metal)")
    result += shape(f"M{x - 40}-49Q{x}-68 {x + 60}-67T{x + 200}-49Z", "#E3EAF0")
    if look.engines == "prop":
        return result + turboprop(x - 58, -40, look) + shape(
            f"M{x - 6}-54Q{x + 2}-70 {x + 44}-69Q{x + 100}-67 {x + 150}-50Q{x + 60}-42 {x - 6}-54Z",
            "#F3F7FA", stroke=SEAM, stroke_width=1.5)
    return (result + jet(x - 50, -14, 74, 42, look.colour) + jet(x + 22, 12, 74, 42, look.colour)
            + shape(f"M{x}-56Q{x + 50}-68 {x + 140}-52L{x + 205} 12H{x + 160}Z", "url(#wing)",
                    stroke=SEAM, stroke_width=1.5))


def low_wing(look):
    wide, props = look.deck != "narrow", "prop" in look.engines
    x = look.length * (0.39 if look.engines.startswith("rear") else 0.35)
    chord = 200 if wide else 125 if props else 160
    tip_x = x + (310 if wide else 120 if props else 235)
    tip_y = 116 if wide else 104

    def leading_edge(share):
        return x + (tip_x - x) * share, 24 + (tip_y - 24) * share

    result = shape(f"M{x - 45} 46Q{x - 20} 18 {x + 60} 17T{x + chord + 60} 44Q{x + chord + 20} 56 "
                   f"{x + 80} 56T{x - 45} 46Z", "#B7C5D2")
    girth = {"plain": 46, "fence": 55, "winglet": 63}[look.tip]
    pods = {"twin": [(0.27, 102, girth + 5 * wide)], "tri": [(0.27, 100, 56)],
            "quad": [(0.22, 82, girth * 0.8), (0.62, 82, girth * 0.8)]}
    for share, length, girth in pods.get(look.engines, []):
        ex, ey = leading_edge(share)
        result += shape(f"M{ex - 60} {ey}L{ex} {ey - 8}h50l-50 30Z", FAR_SIDE)
        result += jet(ex - length * 0.95, ey + girth * 0.42, length, girth, look.colour)
    kink = x + chord + 14
    for share in (0.15, 0.42, 0.68) if not props else ():
        fx, fy = kink + (tip_x + 38 - kink) * share, 54 + (tip_y - 54) * share
        result += shape(f"M{fx - 20} {fy - 5}l44 5-36 6Z", SEAM)
    result += shape(f"M{x} 27Q{x + 8} 17 {x + 50} 18L{x + chord} 27 {kink} 54 {tip_x + 38} {tip_y}"
                    f"H{tip_x}Z", "url(#wing)")
    result += line(f"M{x + chord - 30} 26L{kink - 26} 54 {tip_x + 16} {tip_y - 8}", SEAM, 1.5)
    result += line(f"M{x + 1} 27L{tip_x} {tip_y - 1}", "#FFF", 3.5)
    for share in {"prop": [0.25], "prop4": [0.15, 0.62]}.get(look.engines, []):
        ex, ey = leading_edge(share)
        result += turboprop(ex - 66, ey - 8, look, 0.8)
    tips = {"plain": "l-12-5h42l10 6Z", "fence": "l42-17-5 17 5 12Z",
            "winglet": "q22-5 44-38h12l-16 38Z"}
    return result + shape(f"M{tip_x - 2} {tip_y}{tips[look.tip]}", look.colour)


def tail_engines(look):
    end = look.length
    if look.engines == "tri":
        return jet(end - 232, -78, 175, 46, HULL)
    if not look.engines.startswith("rear"):
        return ""
    colour = HULL if look.livery in ("sweep", "belly") else look.colour
    result = jet(end - 318, -18, 112, 52, colour)
    if look.engines == "rear4":
        result += jet(end - 306, 2, 112, 50, colour)
    if look.engines == "rear3":
        result += rounded_solid(f"M{end - 262}-92H{end - 190}Q{end - 140}-88 {end - 100}-47"
                                f"H{end - 225}L{end - 262}-56Z", HULL)
        result += ellipse(end - 262, -74, 5, 18, GLASS)
    return result


def supersonic(look):
    end = look.length
    hull = (f"M0 22C90-6 170-30 290-32H{end - 300}Q{end - 120}-32 {end}-24Q{end - 160} 26 "
            f"{end - 360} 30H280Q120 30 0 22Z")
    tail = (f"M{end - 440}-30Q{end - 300}-44 {end - 215}-150Q{end - 200}-168 {end - 170}-168"
            f"H{end - 122}L{end - 130}-26Z")
    wing = (f"M330 14C560 24 {end - 520} 50 {end - 380} 104Q{end - 330} 124 {end - 250} 122"
            f"L{end - 232} 12Z")
    return "".join((
        shape(f"M560-30Q{end - 470}-46 {end - 400}-78h70l20 48Z", FAR_SIDE),
        shape(tail, look.colour),
        clipped("fin", tail, line(f"M{end - 330}-24Q{end - 230}-100 {end - 100}-116",
                                  look.accent, 18)),
        shape(hull, HULL),
        clipped("hull", hull, line(f"M60 12L250 3H{end - 260}L{end}-20", look.colour, 8)),
        shape(hull, "url(#round)"), shape("M112-8L176-24H206L200-12Z", GLASS),
        cabin(280, end - 330, -13, 0.55, 17, [250, 560]),
        rounded_solid(f"M{end - 520} 50H{end - 196}v36l-14 6H{end - 496}Z", "#66788B"),
        shape(wing, "url(#wing)"), line(f"M{end - 262} 14L{end - 276} 120", SEAM, 1.5)))


def airliner(look, maker):
    if look.engines == "delta":
        return PAINTS + supersonic(look)
    end, hull = look.length, hull_outline(look)
    tailplane = shape(f"M{end - 160}-20Q{end - 150}-27 {end - 125}-27L{end - 68}-24 {end + 6} 18"
                      f"H{end - 28}Z", "url(#wing)")
    return "".join((
        PAINTS, far_wing(look), fin(look, maker), shape(hull, HULL),
        clipped("hull", hull, livery(look)), shape(hull, "url(#round)"),
        line("M25-8Q33 14 25 33", SEAM, 1.3), windows(look), tail_engines(look),
        high_wing(look) if look.high_wing else low_wing(look),
        tailplane if look.tail == "low" else ""))


def in_flight(look, maker, x, y, length, climb):
    """The airliner centred on (x, y), `length` long, heading right and `climb` degrees up."""
    scale = length / look.length
    lift = (look.fin_height - (20 if look.high_wing else 66)) / 2
    return group(airliner(look, maker),
                 transform=f"translate({x} {y}) rotate({-climb}) scale({-scale:.3f} {scale:.3f}) "
                           f"translate({-look.length / 2} {lift})")
