#!/usr/bin/env python3
"""Writes data/world/cities.json and countries.json from the tables beside this script.

The tables hold the facts. Every figure that the economy depends on follows from the constants
below; a tuple of five has one value for each city level. A city's id is its row in places.tsv and
saved games refer to it, so new cities go at the end.
"""

import math

from common import distance_km, read_table, write_entries
from names import airport_names, country_key

# Demand. The pools are most of a saved game, so demand is raised more cheaply by shortening the
# passengers' patience (in ticks, 10,000 to the hour), which renews a pool more often.
POOL = (720, 1450, 2650, 4900, 7800)
TYPICAL_POPULATION = (700e3, 1.7e6, 3e6, 5e6, 10e6)
POOL_POPULATION_POWER = 0.1
PATIENCE = (30_000, 60_000)

# Favourite destinations. A city picks its own and returns the favour of others while it has room,
# so that most good routes fill in both directions.
OWN_FAVOURITES = (6, 6, 6, 6, 6)
MOST_FAVOURITES = (7, 7, 6, 6, 6)
DISTANCE_POWER = (1.3, 1.15, 0.9, 0.55, 0.2)  # By the pair's lower level: hubs look far.
NEAR_KM = 400
POPULATION_POWER = 0.2
LEVEL_GAP_FACTOR = 0.6
SAME_COUNTRY_FACTOR = 1.5
# Boarding wears a weight down to 3 within a day, so a busy route is fed by 3 parts in the total of
# all weights: a small total fills airplanes. Small weights also earn the higher fares.
WEIGHT_LEAST, WEIGHT_MOST = 3, 3.6
OTHER_CITY_WEIGHT = (2, 2, 2, 2, 2)

# Seasons: how many percent of the passengers stay at home in the worst month.
OFF_SEASON_LEAST, OFF_SEASON_MOST = 5, 18
TOO_HOT = 32  # Where summers are hotter, people travel in winter.

# Weather: percent of days on which nothing takes off.
WIND_CALM, WIND_STORMY = 1, 3
SNOW_MILD, SNOW_HARSH = 3, 5
DAILY_SPREAD = 5

# The airport. Of each five improvements the last is never offered.
DEPARTURE_HOURS = (1.2, 1.1, 1.0, 0.9, 0.8)
DEPARTURE_GAIN_SHARES = (0.15, 0.15, 0.15, 0.15, 0.1)
PRICE_FACTOR = (1, 1.5, 2, 3, 4)
RUNWAY_COSTS = (150_000, 400_000, 900_000, 1_800_000, 3_000_000)
DEPARTURE_COSTS = (60_000, 150_000, 300_000, 600_000, 1_000_000)
INVESTMENT_COSTS = (50_000, 100_000, 200_000, 400_000, 800_000)
INVESTMENT_GAINS = (0.2, 0.25, 0.3, 0.35, 0.4)
TERMINAL_SEATS_PER_INVESTMENT = (300, 400, 500, 600, 700)
PARKING_BY_CLASS = (40, 70, 110, 170, 240)
HOTEL = (8, 10, 12, 15, 18)

# Grants: the player's passengers in percent of everybody else's, and the sum before PRICE_FACTOR.
GRANTS = ((25, 150_000), (70, 500_000))

# Storms.
RECOVERY_MONTHS = (0.8, 0.7, 0.6, 0.5, 0.4)
DROPPED_ROUTE_PENALTY = 300_000


def read_places():
    places = read_table("places.tsv")
    for index, place in enumerate(places):
        place["id"] = index
        place.update({key: int(place[key]) for key in ("level", "january", "july", "population")})
        place.update({key: float(place[key]) for key in ("latitude", "longitude")})
    return places


def appeal(origin, target):
    """How much the people of one city want to fly to another, on no particular scale."""
    distance = 1 + distance_km(origin, target) / NEAR_KM
    return (target["population"] ** POPULATION_POWER
            * LEVEL_GAP_FACTOR ** abs(origin["level"] - target["level"])
            * (SAME_COUNTRY_FACTOR if origin["country"] == target["country"] else 1)
            / distance ** DISTANCE_POWER[min(origin["level"], target["level"])])


def choose_favourites(places):
    """For each city, the ids of its favourites with their appeal, the strongest first."""
    ranked = [sorted(((appeal(origin, target), target["id"]) for target in places if target is not origin),
                     reverse=True) for origin in places]
    own = [{target for _, target in ranking[:OWN_FAVOURITES[place["level"]]]}
           for place, ranking in zip(places, ranked)]
    return [[(score, target) for score, target in ranking
             if target in own[place["id"]] or place["id"] in own[target]][:MOST_FAVOURITES[place["level"]]]
            for place, ranking in zip(places, ranked)]


def weigh(favourites):
    best = favourites[0][0]
    return [{"cityID": target, "value": round(WEIGHT_LEAST + (WEIGHT_MOST - WEIGHT_LEAST) * score / best, 1)}
            for score, target in favourites]


def pool_size(place):
    size = (place["population"] / TYPICAL_POPULATION[place["level"]]) ** POOL_POPULATION_POWER
    return round(POOL[place["level"]] * size / 50) * 50


def towards_july(month):
    """0 in January, 1 in July and a smooth wave in between; months count from 0."""
    return (1 - math.cos(month * math.pi / 6)) / 2


def temperatures(place):
    means = (place["january"] + (place["july"] - place["january"]) * towards_july(month) for month in range(12))
    return [{"x": round(mean) - DAILY_SPREAD, "y": round(mean) + DAILY_SPREAD} for mean in means]


def off_season(place):
    depth = min(OFF_SEASON_LEAST + abs(place["july"] - place["january"]) * 0.6, OFF_SEASON_MOST)
    peaks_in_july = (place["latitude"] > 0) != (max(place["january"], place["july"]) > TOO_HOT)
    return [round(depth * abs(peaks_in_july - towards_july(month))) for month in range(12)]


def make_city(place, favourites, airport_name):
    level = place["level"]

    def priced(cost):
        return round(cost * PRICE_FACTOR[level])

    return {
        "id": place["id"],
        "cityName": place["name"],
        "country": place["country"],
        "airportName": airport_name,
        "airportCode": place["code"],
        "level": level,
        "latitude": place["latitude"],
        "longitude": place["longitude"],
        "nameIcon": place["continent"],
        "maxPassangers": pool_size(place),
        "timerToCancelFlightPassanger": PATIENCE,
        "trafficOfYear": off_season(place),
        "passangerRndGenerateFavoriteRoad": weigh(favourites),
        "otherCityChance": OTHER_CITY_WEIGHT[level],
        "timerToNextDeparture": DEPARTURE_HOURS[level],
        "costParking": PARKING_BY_CLASS,
        "costHotel": HOTEL[level],
        "improveCostRunway": [priced(cost) for cost in RUNWAY_COSTS],
        "improveCostDeparture": [priced(cost) for cost in DEPARTURE_COSTS],
        "improveValueDeparture": [round(DEPARTURE_HOURS[level] * share, 2) for share in DEPARTURE_GAIN_SHARES],
        "improveCostInvestment": [priced(cost) for cost in INVESTMENT_COSTS],
        "improveValueInvestment": INVESTMENT_GAINS,
        "addLenghtTerminal": TERMINAL_SEATS_PER_INVESTMENT[level],
        "grants": [{"percent": percent, "summ": priced(amount)} for percent, amount in GRANTS],
        "chanceOfTheWind": round(WIND_CALM + (WIND_STORMY - WIND_CALM) * (place["latitude"] / 65) ** 2),
        "chanceOfTheSnow": SNOW_HARSH if min(place["january"], place["july"]) < -DAILY_SPREAD else SNOW_MILD,
        "timerRestoreAfterHuricane": RECOVERY_MONTHS[level],
        "sumPenalityForDeleteRoad": priced(DROPPED_ROUTE_PENALTY),
        "temperatureOfYear": temperatures(place),
    }


def main():
    places = read_places()
    cities = [make_city(place, favourites, airport["EN_us"])
              for place, favourites, airport in zip(places, choose_favourites(places), airport_names())]
    write_entries("cities.json", cities, breaks=(
        "latitude", "maxPassangers", "passangerRndGenerateFavoriteRoad", "timerToNextDeparture",
        "improveCostDeparture", "improveCostInvestment", "grants", "chanceOfTheWind", "temperatureOfYear"))
    write_entries("countries.json", [
        {"code": row["code"], "name": row["EN_us"], "nameKey": country_key(row), "sprite": row["code"].lower()}
        for row in read_table("country_names.tsv")])
    print(f"{len(cities)} cities with {sum(city['maxPassangers'] for city in cities):,} waiting passengers")


if __name__ == "__main__":
    main()
