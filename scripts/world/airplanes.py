#!/usr/bin/env python3
"""Writes data/world/airplanes.json and prints what each type earns.

The table holds only what a brochure would. Running costs follow from it, and a type's price is a
number of weeks of its own profit under the game's fare and fee rules, so the catalogue stays
balanced when a row or a constant changes.
"""

import json
from pathlib import Path
from statistics import median
from typing import NamedTuple

OUTPUT = Path(__file__).resolve().parents[2] / "data/world/airplanes.json"

FIRST_YEAR, PRESENT_YEAR = 1960, 2022

# Running costs.
COST_PER_SEAT_KM = 0.17
ECONOMY_OF_SCALE = 0.88  # Costs grow with seats to this power.
OLDEST_THIRST = 1.22  # Flight cost of the oldest design against one of today.
SERVICE_PER_SEAT = 7.0
INSURANCE_PER_SEAT = 3.0

# Prices. Recent builds please passengers and break less, so they take longer to pay back.
PAYBACK_WEEKS_OLDEST, PAYBACK_WEEKS_NEWEST = 16, 25
COLLECTOR_PREMIUM = {9193: 4.0}

# Shares of the price of a new airplane.
LOWEST_WORTH_SHARE = 0.35
REPAIR_SHARE = 0.06
CRASH_REPAIR_SHARE = 0.45
HOURS_TO_LOWEST_WORTH = 12_000

# A week's lease costs this many times the worth that a bought airplane loses in a week of flying
# around the clock, so buying stays the better deal for whoever can pay. A route that suits the
# type earns several times the lease, so that leasing is the way to fly without the money to buy.
LEASE_OVER_WEEKLY_WEAR = 1.8
WEEKLY_LEASE_SHARE = (LEASE_OVER_WEEKLY_WEAR * (1 - LOWEST_WORTH_SHARE) * 7 * 24
                      / HOURS_TO_LOWEST_WORTH)

# The service on which a type is judged: a fairly full airplane to a well-liked destination.
TYPICAL_STAGE_KM = (450, 1000, 2000, 5000, 7000)
TYPICAL_LOAD = 0.9
TYPICAL_FAVOURITE_WEIGHT = 15
TYPICAL_WAIT_HOURS = 0.4
TICKET_MARKUP_PERCENT = 20


class Model(NamedTuple):
    id: int
    maker: str
    name: str
    flight_class: int
    year_min: int
    year_max: int
    seats: int
    range_km: int
    speed: int
    ocean: bool
    thirst: float = 1.0


MODELS = [Model(*row) for row in (
    (1019, "Pellam", "P19", 0, 1984, 2022, 19, 1180, 420, False, 0.80),
    (1030, "Pellam", "P30 Courier", 0, 1974, 1992, 30, 950, 390, False, 0.85),
    (1034, "Pellam", "P34", 0, 1985, 2005, 34, 1550, 500, False, 0.95),
    (1044, "Zorvik", "Z-24", 0, 1962, 1981, 44, 1300, 440, False),
    (1046, "Halden", "Wren 46", 0, 1996, 2022, 46, 1420, 510, False),
    (1042, "Halden", "Wren 42", 0, 2003, 2014, 42, 1100, 480, False, 0.97),
    (1037, "Corvane", "R37", 0, 1998, 2012, 37, 2400, 790, False, 1.05),
    (1032, "Zorvik", "Z-40", 0, 1967, 1984, 32, 1750, 560, False),
    (1050, "Corvane", "R50", 0, 2008, 2022, 50, 2150, 780, False, 1.12),
    (2070, "Halden", "Heron 70", 1, 1989, 2022, 70, 1550, 515, False, 0.88),
    (2082, "Halden", "Heron 82", 1, 2000, 2022, 82, 2040, 650, False, 0.95),
    (2096, "Pellam", "P96 Viceroy", 1, 1960, 1975, 96, 3500, 600, True),
    (2076, "Zorvik", "Z-134", 1, 1966, 1988, 76, 2100, 850, False),
    (2089, "Corvane", "R89 Sprinter", 1, 1965, 1984, 89, 2700, 800, False),
    (2094, "Halden", "Osprey 94", 1, 1983, 2002, 94, 2900, 750, False),
    (2072, "Corvane", "R72", 1, 2001, 2020, 72, 2650, 830, False),
    (2104, "Corvane", "R104", 1, 2009, 2022, 104, 3300, 830, False),
    (2112, "Tavrin", "M112", 1, 2016, 2022, 112, 4200, 835, True, 1.03),
    (3118, "Tavrin", "M118", 2, 1968, 1988, 118, 3700, 780, False, 0.95),
    (3149, "Ostrel", "Tern 149", 2, 1963, 1984, 149, 4100, 880, False),
    (3168, "Zorvik", "Z-154", 2, 1972, 2001, 168, 4900, 900, False, 1.05),
    (3160, "Corvane", "R160", 2, 1980, 1999, 160, 3800, 810, False, 0.96),
    (3140, "Ostrel", "Tern 140", 2, 1996, 2015, 140, 6300, 830, True),
    (3156, "Tavrin", "M156", 2, 1988, 2022, 156, 5200, 830, True),
    (3182, "Ostrel", "Tern 182", 2, 2015, 2022, 182, 6500, 840, True),
    (3198, "Tavrin", "M198", 2, 2012, 2022, 198, 6100, 840, True),
    (3214, "Ostrel", "Tern 214", 2, 1983, 2004, 214, 7200, 850, True),
    (4179, "Ostrel", "Clipper 179", 3, 1960, 1979, 179, 9200, 890, True, 0.92),
    (4186, "Zorvik", "Z-62", 3, 1967, 1994, 186, 10000, 870, True, 0.95),
    (4258, "Tavrin", "W258", 3, 1974, 2006, 258, 7500, 835, True),
    (4285, "Corvane", "T285", 3, 1971, 1989, 285, 9600, 900, True),
    (4232, "Ostrel", "Petrel 232", 3, 1982, 2013, 232, 11000, 850, True, 0.96),
    (4264, "Ostrel", "Petrel 264", 3, 2011, 2022, 264, 13600, 900, True),
    (4296, "Tavrin", "W296", 3, 1994, 2022, 296, 11700, 870, True),
    (4318, "Ostrel", "Petrel 318", 3, 2017, 2022, 318, 12800, 905, True),
    (9193, "Corvane", "Zenith SST", 4, 1969, 1979, 128, 7200, 2150, True, 0.78),
    (5330, "Corvane", "T330", 4, 1990, 2001, 330, 12400, 880, True),
    (5350, "Zorvik", "Z-96", 4, 1980, 2009, 350, 9800, 870, True),
    (5372, "Tavrin", "W372", 4, 1997, 2011, 372, 14400, 880, True),
    (5366, "Tavrin", "W366 Horizon", 4, 2015, 2022, 366, 16100, 905, True),
    (5396, "Ostrel", "Albatross 396", 4, 2003, 2022, 396, 13650, 895, True),
    (5420, "Ostrel", "Regent 420", 4, 1970, 1991, 420, 10800, 900, True),
    (5486, "Ostrel", "Regent 486", 4, 2005, 2022, 486, 14200, 915, True, 1.04),
    (5342, "Tavrin", "W640 Colossus", 4, 2007, 2022, 640, 14800, 900, True, 1.08),
)]

# The model that flies a type on the globe, by the build of its picture: propellers, jets at the
# tail, jets under the wings of a narrow body, two or three under a wide one, four, or a delta.
FLYING_MODELS = {
    "turboprop": (1019, 1030, 1034, 1042, 1044, 1046, 2070, 2082, 2096),
    "rear_jet": (1032, 1037, 1050, 2072, 2076, 2089, 2104, 3149, 3160, 3168, 4186),
    "narrow_body": (2094, 2112, 3118, 3140, 3156, 3182, 3198, 3214, 4179),
    "wide_body": (4232, 4258, 4264, 4285, 4296, 4318, 5330, 5366, 5396),
    "jumbo": (5342, 5350, 5372, 5420, 5486),
    "supersonic": (9193,),
}


def between(oldest, newest, year):
    return oldest + (newest - oldest) * (year - FIRST_YEAR) / (PRESENT_YEAR - FIRST_YEAR)


def rounded(value, step):
    return round(value / step) * step


def size(model):
    return model.seats**ECONOMY_OF_SCALE


def hourly_cost(model):
    thirst = model.thirst * between(OLDEST_THIRST, 1, model.year_min)
    return rounded(COST_PER_SEAT_KM * size(model) * model.speed * thirst, 10)


def service_cost(model):
    return SERVICE_PER_SEAT * size(model)


def insurance(model):
    return rounded(INSURANCE_PER_SEAT * model.seats, 5)


def turnaround_hours(model):
    return rounded(0.6 + model.seats / 190, 0.25)


def weekly_profit(model):
    """Profit of shuttling between two airports of the lowest level that takes the type."""
    distance = TYPICAL_STAGE_KM[model.flight_class]
    tier = model.flight_class + 1

    def flight_cost(hourly, speed, seats, upkeep):
        return hourly * distance / speed + seats * 0.4 * tier * tier + 440 * tier + upkeep

    rivals = [m for m in MODELS
              if m.flight_class <= model.flight_class and m.range_km >= distance - 200]
    rival_seats = median(m.seats for m in rivals)
    market_cost = flight_cost(median(map(hourly_cost, rivals)), median(m.speed for m in rivals),
                              rival_seats, median(service_cost(m) + insurance(m) for m in rivals))
    slack = (33 - TYPICAL_FAVOURITE_WEIGHT) / 100
    fare = market_cost / (rival_seats * (1 - slack)) * (1 + slack)
    fare *= 1 + TICKET_MARKUP_PERCENT / 100

    income = model.seats * TYPICAL_LOAD * (fare - 0.6 * tier * tier)
    cost = flight_cost(hourly_cost(model), model.speed, model.seats,
                       service_cost(model) + insurance(model))
    cycle = distance / model.speed + turnaround_hours(model) + TYPICAL_WAIT_HOURS
    return (income - cost) * 7 * 24 / cycle


def price(model):
    weeks = between(PAYBACK_WEEKS_OLDEST, PAYBACK_WEEKS_NEWEST, model.year_max)
    return rounded(weekly_profit(model) * weeks * COLLECTOR_PREMIUM.get(model.id, 1), 10_000)


def flying_model(model):
    models = [name for name, ids in FLYING_MODELS.items() if model.id in ids]
    if len(models) != 1:
        raise SystemExit(f"{model.name} must fly one model, not {len(models)}")
    return models[0]


def entry(model):
    cost = price(model)
    repair_months = 0.25 + 0.125 * model.flight_class
    return {
        "sprite": f"art/airplanes/{model.id}.svg",
        "id": model.id,
        "nameAirplane": f"{model.maker} {model.name}",
        "nameManufacture": model.maker,
        "yearMin": model.year_min,
        "yearMax": model.year_max,
        "speedReal": model.speed,
        "lengthFlightReal": model.range_km,
        "passangersSeat": model.seats,
        "cost": cost,
        "costFly": hourly_cost(model),
        "timeToService": turnaround_hours(model),
        "costToService": round(service_cost(model) / model.range_km, 4),
        "costEnsurance": insurance(model),
        "canFlyOcean": model.ocean,
        "classFlight": model.flight_class,
        "minCostUsed": rounded(cost * LOWEST_WORTH_SHARE, 1000),
        "prefab": flying_model(model),
        "speedDownPrice": round(cost * (1 - LOWEST_WORTH_SHARE) / HOURS_TO_LOWEST_WORTH),
        "monthManufacture": 1 + (model.flight_class + 1) // 2,
        "maxCostRepaire": rounded(cost * REPAIR_SHARE, 1000),
        "maxCostRepaireDamaged": rounded(cost * CRASH_REPAIR_SHARE, 1000),
        "maxTimeRepaire": repair_months,
        "maxTimeRepaireDamaged": 3 * repair_months,
        "leasing": {
            "levelCompany": model.flight_class,
            "costInWeek": rounded(cost * WEEKLY_LEASE_SHARE, 100),
            "daysPaying": 7,
        },
    }


def check_every_type_has_a_use():
    def merits(m):
        return (m.seats, m.range_km, m.speed, m.ocean, -m.flight_class, -price(m), -hourly_cost(m))

    for model in MODELS:
        if weekly_profit(model) <= 0:
            raise SystemExit(f"{model.name} cannot make a profit")
        for other in MODELS:
            if other is not model and all(a >= b for a, b in zip(merits(other), merits(model))):
                raise SystemExit(f"{model.name} is worse than {other.name} in every way")


def main():
    print(f"{'id':4} {'name':22} class seats     km   per hour       price    per week")
    for m in MODELS:
        print(f"{m.id} {m.maker + ' ' + m.name:22} {m.flight_class:5} {m.seats:5} {m.range_km:6}"
              f" {hourly_cost(m):10,} {price(m):11,} {weekly_profit(m):11,.0f}")
    check_every_type_has_a_use()
    OUTPUT.write_text(json.dumps([entry(m) for m in MODELS], indent=2) + "\n")


if __name__ == "__main__":
    main()
