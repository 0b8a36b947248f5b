#!/usr/bin/env python3
"""Writes the names of all cities, airports and countries into the ten files of data/Lang/.

Only the block between the two marker comments is replaced; the rest of a file is left alone.
"""

import re
from xml.sax.saxutils import escape

from common import LOCALES, ROOT, read_table

BEGIN = "<!-- Places: written by scripts/world/names.py, do not edit -->"
END = "<!-- End of places -->"
INDENT = "  "
EMPTY_FILE = '<?xml version="1.0" encoding="utf-8"?>\n<resources>\n</resources>\n'

# How each language names an airport after its city, and after a name of its own.
AIRPORT_FORMS = {
    "EN_us": ("{city} Airport", "{name} Airport"),
    "RU_ru": ("Аэропорт {city}", "Аэропорт {name}"),
    "JP_jp": ("{city}空港", "{name}空港"),
    "DE_de": ("Flughafen {city}", "Flughafen {name}"),
    "ES_es": ("Aeropuerto de {city}", "Aeropuerto {name}"),
    "PT_pt": ("Aeroporto de {city}", "Aeroporto {name}"),
    "FR_fr": ("Aéroport de {city}", "Aéroport {name}"),
    "IT_it": ("Aeroporto di {city}", "Aeroporto {name}"),
    "KO_ko": ("{city} 공항", "{name} 공항"),
    "CH_td": ("{city}机场", "{name}机场"),
}

# Where the preposition merges with the name that follows, or the name takes an article.
CONTRACTIONS = {
    "FR_fr": ((r" de Le ", " du "), (r" de (?=[AEIOUÉ]|Helsinki|Halifax)", " d’")),
    "IT_it": ((r" di Il ", " del "),),
    "ES_es": ((r" de (?=Ciudad de )", " de la "),),
    "PT_pt": ((r" de (?=(Porto$|Cairo|Recife|Rio |Kuwait))", " do "), (r" de (?=Cidade )", " da ")),
}


def country_key(country):
    return f"country_{country['code']}"


def city_names():
    """For each city in the order of their ids, its name by language."""
    translations = {row["code"]: row for row in read_table("city_names.tsv")}
    return [translations[place["code"]] | {"EN_us": place["name"]} for place in read_table("places.tsv")]


def airport_name(language, city, own):
    """`own` is the airport's row of airport_names.tsv, if it has one.

    A name there that starts with "@" is a place and is treated like a city; "{city}" stands for
    the city's name. The languages written in Latin letters share the column "latin".
    """
    after_city, after_name = AIRPORT_FORMS[language]
    name = own.get(language) or own.get("latin") or "@{city}"
    if language == "EN_us":
        name = name.replace("{city}-", "{city} ")
    name = name.format(city=city[language])
    if not name.startswith("@"):
        return after_name.format(name=name)
    text = after_city.format(city=name[1:])
    for pattern, replacement in CONTRACTIONS.get(language, ()):
        text = re.sub(pattern, replacement, text)
    return text


def airport_names():
    """For each city in the order of their ids, its airport's name by language."""
    own = {row["code"]: row for row in read_table("airport_names.tsv")}
    return [{language: airport_name(language, city, own.get(city["code"], {})) for language in LOCALES}
            for city in city_names()]


def write_block(language, entries):
    lines = [BEGIN, *(f'<string name="{key}">{escape(names[language])}</string>' for key, names in entries), END]
    block = "".join(f"{INDENT}{line}\n" for line in lines)
    path = ROOT / "data" / "Lang" / f"{language}.xml"
    text = path.read_text(encoding="utf-8") if path.exists() else EMPTY_FILE
    text = re.sub(rf" *{re.escape(BEGIN)}.*{re.escape(END)}\n", "", text, flags=re.DOTALL)
    path.write_text(text.replace("<resources>\n", "<resources>\n" + block, 1), encoding="utf-8")


def main():
    entries = [(f"c_{index}", names) for index, names in enumerate(city_names())]
    entries += [(f"a_{index}", names) for index, names in enumerate(airport_names())]
    entries += [(country_key(row), row) for row in read_table("country_names.tsv")]
    for language in LOCALES:
        write_block(language, entries)


if __name__ == "__main__":
    main()
