"""Turns assets/sheets/battle_pass.toml into the season pass's reward tables, sheets/BattlePassRewards_<index>.csv."""

import re

from sheet_csv import SheetError, parse_unit, read_source, run, write_sheet

HEADER = ["Level", "XP", "DefaultReward", "PremiumReward", "LevelSkipCost"]
CURRENCIES = {"coins": 1, "crystals": 0}
UNIT_SOURCES = ["units/beach", "units/boatyard", "units/garden", "units/house", "units/special"]


def known_units():
    names = set()
    for source in UNIT_SOURCES:
        names.update(name for name in read_source(source) if not name.startswith("_"))
    return names


def reward(text, units):
    """The reward record of "50 coins", "5 crystals", "BrownChest 1" or "decor BP5"."""
    if match := re.fullmatch(r"(\d+) (coins|crystals)", text):
        return {"RewardType": 1, "CurrencyType": CURRENCIES[match[2]], "Currency": match[1]}
    if match := re.fullmatch(r"decor (\w+)", text):
        return {"RewardType": 2, "ID": match[1]}
    unit_type, level, count = parse_unit(text)
    if count != 1 or unit_type not in units:
        raise SheetError(f'"{text}" names no unit')
    return {"RewardType": 0, "UnitType": unit_type, "UnitLevel": level}


def make(out):
    source = read_source("battle_pass")
    units = known_units()
    for key, rows in source.items():
        index = key.removeprefix("season")
        if not index.isdigit() or len(rows) < 2:
            raise SheetError(f"battle_pass.toml: {key} should be season<index> with two rows or more")
        table = []
        for value, row in enumerate(rows):
            try:
                if row["xp"] <= 0 or row["skip"] <= 0:
                    raise SheetError("xp and skip must be above 0")
                table.append([value, row["xp"], reward(row["free"], units), reward(row["premium"], units), row["skip"]])
            except (KeyError, SheetError) as error:
                raise SheetError(f"battle_pass.toml, {key} row {value}: {error}") from error
        write_sheet(out, f"BattlePassRewards_{index}", HEADER, table)


if __name__ == "__main__":
    run(make)
