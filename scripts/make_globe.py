#!/usr/bin/python3
"""Paints the earth: writes the textures and border lines in data/globe/.

Needs npm, python3-numpy, python3-scipy, python3-pil, python3-pyshp and python3-shapely. The sources (Natural
Earth's coasts and borders, NASA's Blue Marble, NOAA's ETOPO5) are unpacked from their packages into the
folder given, or into a temporary one.

Every picture is equirectangular, with longitude -180 at its left edge and the north pole at its top.
"""
import json
import struct
import subprocess
import sys
import tempfile
from collections import Counter
from pathlib import Path

import numpy as np
import shapefile
from PIL import Image, ImageDraw
from scipy import ndimage
from scipy.io import netcdf_file
from shapely.geometry import LineString, Polygon
from shapely.ops import linemerge

OUT = Path(__file__).resolve().parent.parent / "data" / "globe"
PACKAGES = ["libmagics++-data", "marble-qt-data", "ferret-datasets"]
ATLAS = "world-atlas@2.0.2"

COAST_WIDTH = 8192
COAST_REACH = 8  # Texels on each side of the coast that the distance field spans; the shader knows it too.
SURFACE_WIDTH = 4096
OCEAN_WIDTH = 1024
BORDER_TOLERANCES = {"borders-far.bin": 0.07, "borders-near.bin": 0.012}  # degrees
SMALLEST_LAKE = 0.12  # square degrees


def rgb(code):
    return np.array([int(code[i:i + 2], 16) for i in (1, 3, 5)], np.float32)


DEEP, NEAR_LAND, SHORE = rgb("#0E3F6B"), rgb("#15608C"), rgb("#2C93AE")
FOREST, GRASS, DRY, DESERT = rgb("#3C7C68"), rgb("#5C9A70"), rgb("#9BAA72"), rgb("#CDB583")
TUNDRA, ROCK, ICE = rgb("#7FA396"), rgb("#A39C80"), rgb("#DCEAF0")


def smoothstep(low, high, x):
    t = np.clip((x - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def mix(a, b, t):
    return a + (b - a) * t[..., None]


def resized(plane, width, method=Image.BICUBIC):
    return np.asarray(Image.fromarray(plane.astype(np.float32)).resize((width, width // 2), method))


def blurred(plane, sigma):
    return ndimage.gaussian_filter(plane, sigma, mode=("nearest", "wrap"))


def latitudes(height):
    return (90 - (np.arange(height, dtype=np.float32) + 0.5) * 180 / height)[:, None]


def unpack(folder):
    if not (folder / "usr").exists():
        subprocess.run(["apt-get", "download", *PACKAGES], cwd=folder, check=True)
        for package in folder.glob("*.deb"):
            subprocess.run(["dpkg", "-x", package, folder], check=True)
    if not (folder / "package").exists():
        subprocess.run(["npm", "pack", ATLAS], cwd=folder, check=True)
        subprocess.run(["tar", "xzf", next(folder.glob("*.tgz")).name], cwd=folder, check=True)
    return folder / "usr" / "share"


def parts(path):
    with open(path, "rb") as file:
        for shape in shapefile.Reader(shp=file).iterShapes():
            if shape.points:
                ends = [*shape.parts, len(shape.points)]
                yield from (np.array(shape.points[a:b]) for a, b in zip(ends, ends[1:]))


def land_mask(share, width):
    """Larger rings are painted first, so that lakes cut into land and islands into lakes."""
    picture = Image.new("1", (width, width // 2))
    pen = ImageDraw.Draw(picture)
    rings = [Polygon(ring) for ring in parts(share / "magics/10m/ne_10m_land.shp") if len(ring) > 3]
    for ring in sorted(rings, key=lambda ring: -ring.area):
        is_lake = ring.exterior.is_ccw
        if not is_lake or ring.area > SMALLEST_LAKE:
            points = (np.array(ring.exterior.coords) * (1, -1) + (180, 90)) * width / 360
            pen.polygon(points.ravel().tolist(), fill=0 if is_lake else 1)
    return np.asarray(picture)


def coast_distance(land):
    """Signed distance to the coast, positive on land, in texels of half the mask's resolution.

    It is measured band by band, because a texel covers less and less ground from east to west towards the poles.
    """
    band, margin = 128, 2 * COAST_REACH + 2
    squeeze = np.maximum(np.cos(np.radians(latitudes(land.shape[0]))), 0.25)
    padded = np.pad(np.pad(land, ((margin, margin), (0, 0)), "edge"), ((0, 0), (4 * margin, 4 * margin)), "wrap")
    bands = []
    for top in range(0, land.shape[0], band):
        strip = padded[top:top + band + 2 * margin]
        if strip.all() or not strip.any():
            distance = np.where(strip, margin, -margin)
        else:
            spacing = (1, float(squeeze[top + band // 2, 0]))
            inside = ndimage.distance_transform_edt(strip, spacing)
            outside = ndimage.distance_transform_edt(~strip, spacing)
            distance = np.where(strip, inside - spacing[1] / 2, spacing[1] / 2 - outside)
        distance = ndimage.gaussian_filter(np.clip(distance, -margin, margin).astype(np.float32), 0.9)
        distance = distance[margin:-margin, 4 * margin:-4 * margin]
        bands.append(distance.reshape(band // 2, 2, -1, 2).mean(axis=(1, 3)) / 2)
    return np.vstack(bands)


def elevation(share):
    with netcdf_file(share / "ferret-vis/data/etopo5.cdf", mmap=False) as file:
        metres = file.variables["ROSE"][::-1].astype(np.float32)
    return resized(np.roll(metres, metres.shape[1] // 2, axis=1), SURFACE_WIDTH)


def hillshade(metres):
    """Brightness around 0 of ground lit from the north-west."""
    south, east = np.gradient(metres)
    east /= np.maximum(np.cos(np.radians(latitudes(metres.shape[0]))), 0.3)
    return south + east


def land_colours(share, inland, metres):
    """The game's palette, laid out by what the satellite picture shows: forest, steppe, sand or ice."""
    photo = np.asarray(Image.open(share / "marble/data/maps/earth/bluemarble/bluemarble.jpg"), np.float32)
    photo = np.dstack([resized(photo[..., channel], SURFACE_WIDTH) for channel in range(3)])
    is_ground = inland & (photo[..., 2] < photo[..., 1] + 8)
    nearest = ndimage.distance_transform_edt(~is_ground, return_distances=False, return_indices=True)
    red, green, blue = (blurred(photo[..., channel][tuple(nearest)], 1.0) for channel in range(3))
    latitude = np.abs(latitudes(red.shape[0])) + 0 * red

    colour = mix(FOREST, GRASS, smoothstep(22, 72, green))
    colour = mix(colour, DRY, smoothstep(62, 135, red))
    colour = mix(colour, DESERT, smoothstep(130, 225, red))
    colour = mix(colour, ROCK, 0.55 * smoothstep(1500, 4500, metres))
    colour = mix(colour, TUNDRA, 0.85 * smoothstep(58, 71, latitude + metres / 250))
    colour *= (1 + 0.12 * np.tanh((red - blurred(red, 9)) / 60))[..., None]
    snow = smoothstep(110, 215, blue) * smoothstep(0.80, 0.94, blue / (red + 1))
    snow *= smoothstep(42, 50, latitude + metres / 200)  # Salt pans and surf are white too.
    colour = mix(colour, ICE, np.maximum(snow, smoothstep(74, 82, latitude)))

    # The heights of the ice sheets were surveyed in coarse blocks.
    ground = np.maximum(metres, 0)
    ground += (blurred(ground, (4, 12)) - ground) * smoothstep(0.3, 0.9, blurred(snow, 4)) * smoothstep(60, 64, latitude)
    slope = hillshade(blurred(ground, 0.7)) + 1.2 * hillshade(blurred(ground, 3))
    return colour * (1 + 0.2 * np.tanh(slope / 380) + 0.03 * np.tanh(slope / 40))[..., None]


def sea_colours(land, metres):
    cover = land.astype(np.float32)
    shelf = blurred(smoothstep(-1500, -40, metres), 2)
    colour = mix(DEEP, NEAR_LAND, 0.12 + 0.55 * smoothstep(-0.05, 0.5, blurred(cover, 42)) + 0.25 * shelf)
    colour = mix(colour, SHORE, 0.5 * smoothstep(0, 0.6, blurred(cover, 7)))
    floor = hillshade(blurred(np.minimum(metres, 0), 2.5))
    return colour * (1 + 0.05 * np.tanh(floor / 160))[..., None]


def write_surface(share, distance):
    """Land colours reach a little way out to sea; the shader cuts them off sharply at the coast."""
    coast = resized(distance, SURFACE_WIDTH, Image.BOX)
    metres = elevation(share)
    land = land_colours(share, coast > 1.5, metres)
    colour = mix(sea_colours(coast > 0, metres), land, smoothstep(-2.2, -0.6, coast))
    picture = Image.fromarray(np.clip(colour + 0.5, 0, 255).astype(np.uint8))
    picture.save(OUT / "surface.jpg", quality=94, subsampling=0, optimize=True)


def write_ocean(share):
    """Pure blue for the open sea, white for everything else. Lakes and inland seas are no obstacle."""
    water = ~land_mask(share, OCEAN_WIDTH * 8)
    bodies, _ = ndimage.label(water)
    sea = bodies == np.argmax(np.bincount(bodies[water]))
    picture = Image.fromarray((resized(sea, OCEAN_WIDTH, Image.BOX) > 0.5).astype(np.uint8), "P")
    picture.putpalette([255, 255, 255, 0, 0, 255])
    picture.save(OUT / "ocean.png", optimize=True)


def borders(atlas):
    """In the atlas's topology a border is an arc that two countries share."""
    topology = json.loads(atlas.read_text())
    users = Counter()
    for country in topology["objects"]["countries"]["geometries"]:
        polygons = country["arcs"] if country["type"] == "MultiPolygon" else [country["arcs"]]
        users.update({max(arc, ~arc) for polygon in polygons for ring in polygon for arc in ring})
    scale, offset = topology["transform"]["scale"], topology["transform"]["translate"]
    shared = (topology["arcs"][arc] for arc in sorted(users) if users[arc] > 1)
    return linemerge([LineString(np.cumsum(arc, axis=0) * scale + offset) for arc in shared]).geoms


def write_borders(lines):
    """Each line is a 16-bit count, then that many longitude and latitude pairs in 1/180 degree, little-endian."""
    for name, tolerance in BORDER_TOLERANCES.items():
        with open(OUT / name, "wb") as file:
            for line in (line for line in lines if line.length > 2 * tolerance):
                points = np.array(line.simplify(tolerance).coords)
                file.write(struct.pack("<h", len(points)) + np.round(points * 180).astype("<i2").tobytes())


def main(folder):
    share = unpack(folder)
    OUT.mkdir(parents=True, exist_ok=True)
    distance = coast_distance(land_mask(share, 2 * COAST_WIDTH))
    levels = np.clip(127.5 + distance * 127.5 / COAST_REACH + 0.5, 0, 255)
    Image.fromarray(levels.astype(np.uint8)).save(OUT / "coast.png", optimize=True)
    write_surface(share, distance)
    write_ocean(share)
    write_borders(borders(folder / "package/countries-10m.json"))


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as scratch:
        main(Path(sys.argv[1] if len(sys.argv) > 1 else scratch))
