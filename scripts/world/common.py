"""What the world's generators share: paths, tables, distances and the layout of the JSON files."""

import csv
import json
import math
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TABLES = Path(__file__).resolve().parent / "tables"
WORLD = ROOT / "data" / "world"
EARTH_RADIUS_KM = 6371

# The game's language codes, each with its locale.
LOCALES = {
    "EN_us": "en", "RU_ru": "ru", "JP_jp": "ja", "DE_de": "de", "ES_es": "es",
    "PT_pt": "pt_PT", "FR_fr": "fr", "IT_it": "it", "KO_ko": "ko", "CH_td": "zh_CN",
}


def read_table(name):
    with open(TABLES / name, encoding="utf-8", newline="") as file:
        return list(csv.DictReader(file, delimiter="\t", restval=""))


def write_table(name, rows):
    with open(TABLES / name, "w", encoding="utf-8", newline="") as file:
        writer = csv.DictWriter(file, rows[0].keys(), delimiter="\t", lineterminator="\n")
        writer.writeheader()
        writer.writerows(rows)


def distance_km(a, b):
    """The great-circle distance between two records with a latitude and a longitude in degrees."""
    lat_a, lat_b = (math.radians(float(place["latitude"])) for place in (a, b))
    across = math.radians(float(a["longitude"]) - float(b["longitude"]))
    cosine = math.sin(lat_a) * math.sin(lat_b) + math.cos(lat_a) * math.cos(lat_b) * math.cos(across)
    return EARTH_RADIUS_KM * math.acos(min(cosine, 1))


def write_entries(name, entries, breaks=()):
    """Writes a JSON array with an entry to a line; each key in `breaks` starts a further line."""
    def lay_out(entry):
        text = ""
        for key, value in entry.items():
            if text:
                text += ",\n   " if key in breaks else ", "
            text += f'"{key}": {json.dumps(value, ensure_ascii=False)}'
        return "  {" + text + "}"

    (WORLD / name).write_text("[\n" + ",\n".join(map(lay_out, entries)) + "\n]\n", encoding="utf-8")
