"""Turns the units, boards, levels and daily boxes of assets/sheets/ into tables, names and the list of unit pictures."""

from itertools import zip_longest

from sheet_csv import SheetError, element_list, parse_unit, read_source, run, write_json, write_sheet

COLUMNS = 7
ROWS = 9
MAIN_GAME = "DefaultGame"

CHAIN_KEYS = {
    "title", "notes", "description", "levels", "worth", "on_sale", "plain", "tap", "around", "fed", "lock", "impact",
    "merges_into", "figure",
}
GENERATOR_KEYS = {"drops", "charges", "recharge", "stack", "becomes"}

DEFAULT_WORTH = 2
COINS_PER_ENERGY = 10
ENERGY_PER_CRYSTAL = 2
FIRST_STAR_LEVEL = 5
BIGGEST_STAR = 3
# Later in the story a recharge starts at this share of its time and doubles with every use, until a long rest.
FIRST_RECHARGE_SHARE = 0.25
RESERVE_STEP_MINUTES = 0.25
RESERVE_STEPS = 2


class Chains:
    """Every chain of every board, so that a mention of a unit can be checked wherever it is made."""

    def __init__(self, boards):
        self.by_type = {}
        self.by_game = {game: [] for game in boards}
        for game, board in boards.items():
            for file in board["chains"]:
                for unit_type, chain in read_source(f"units/{file}").items():
                    if unit_type in self.by_type:
                        raise SheetError(f"units/{file}.toml: {unit_type} is defined twice")
                    self.by_type[unit_type] = chain
                    self.by_game[game].append(unit_type)

    def unit(self, text, place):
        """The (type, level) of a text like "Vase 4", which must exist."""
        unit_type, level, _ = parse_unit(text)
        if unit_type not in self.by_type or not 1 <= level <= len(self.by_type[unit_type]["levels"]):
            raise SheetError(f'{place}: there is no unit "{text}"')
        return unit_type, level

    def elements(self, texts, place):
        for text in texts:
            self.unit(text, place)
        return element_list(texts)


def check_keys(table, allowed, place):
    if unknown := sorted(set(table) - allowed):
        raise SheetError(f"{place}: unknown key {unknown[0]}")


def next_unit(chains, text, place):
    unit_type, level = chains.unit(text, place) if text else ("None", 1)
    return {"UnitType": unit_type, "UnitLevel": level, "RechargeCount": 0}


def drop_table(chains, drops, place):
    """Groups {"Vase 1": 40, "Vase 2": 10} by type, as the game draws the type first and its level second."""
    levels_by_type = {}
    for text, weight in drops.items():
        unit_type, level = chains.unit(text, place)
        levels_by_type.setdefault(unit_type, []).append({"Level": level, "Possibility": weight})
    return [
        {
            "CurrentType": unit_type,
            "Significance": sum(level["Possibility"] for level in levels),
            "DropElementLevelsData": levels,
        }
        for unit_type, levels in levels_by_type.items()
    ]


def drops_data(chains, generator, place):
    if generator is None:
        return {"DropElementsData": [], "StackData": {}}
    check_keys(generator, GENERATOR_KEYS, place)
    if not generator.get("drops") or generator.get("charges", 0) < 1:
        raise SheetError(f"{place}: a generator needs drops and charges")
    recharge = generator.get("recharge", 0)
    return {
        "DropElementsData": drop_table(chains, generator["drops"], place),
        "NextUnitData": next_unit(chains, generator.get("becomes"), place),
        "DropsPerRecharge": generator["charges"],
        "RechargeTime": recharge,
        "FastRechargeTime": recharge * FIRST_RECHARGE_SHARE,
        "SpeedUpCost": recharge and max(2, round(recharge)),
        "IsBlank": False,
        "StackData": {
            "StackCount": generator.get("stack", 1),
            "StackInterval": RESERVE_STEP_MINUTES,
            "StackDropIterationCount": RESERVE_STEPS,
        },
    }


def prey_data(chains, fed, place):
    slots = []
    for choices in fed["wants"]:
        items = chains.elements(choices, place)["ElementItems"]
        slots.append({"ElementItems": [item | {"Possibility": 100 // len(items)} for item in items]})
    return {"PreyItems": {"ElementItems": slots}, "NextUnitData": next_unit(chains, fed["becomes"], place)}


def level_cell(chains, unit_type, level):
    chain = chains.by_type[unit_type]
    place = f"{unit_type} {level}"
    tap, around, fed, lock = (chain.get(key, {}).get(str(level)) for key in ("tap", "around", "fed", "lock"))
    energy = chain.get("worth", DEFAULT_WORTH) * 2 ** (level - 1)
    crystals = max(1, energy // ENERGY_PER_CRYSTAL)
    on_sale = level <= chain.get("on_sale", 0)
    is_product = not chain.get("plain", False)

    cell = {
        "DoubleClickDropsData": drops_data(chains, tap, place),
        "EmptyCellDropsData": drops_data(chains, around, place),
        "FlashSaleData": {
            "SoftCurrencyData": {"Cost": energy * COINS_PER_ENERGY, "Significance": 60 if on_sale else 0},
            "HardCurrencyData": {"Cost": crystals, "Significance": 40 if on_sale else 0},
        },
        "LockData": {"Cost": lock["cost"], "Duration": lock["minutes"]} if lock else {"Cost": 0, "Duration": 0},
    }
    if "merges_into" in chain and level == len(chain["levels"]):
        cell["MergeElementData"] = {"NextUnitData": next_unit(chains, chain["merges_into"], place)}
    if "impact" in chain:
        cell["BoosterData"] = {"Impact": chain["impact"][level - 1]}
    if fed:
        cell["PreyData"] = prey_data(chains, fed, place)
    cell["XpDrop"] = min(BIGGEST_STAR, max(0, level - FIRST_STAR_LEVEL + 1)) if is_product else 0
    cell["BubbleCost"] = max(2, crystals) if is_product and level > 1 and not (tap or around or fed) else 0
    cell["LayerUnlockCost"] = min(99, 2 * crystals)
    return cell


def chain_column(chains, unit_type):
    chain = chains.by_type[unit_type]
    check_keys(chain, CHAIN_KEYS, unit_type)
    for key in ("tap", "around", "fed", "lock"):
        for level in chain.get(key, {}):
            chains.unit(f"{unit_type} {level}", f"{unit_type}.{key}")
    return [level_cell(chains, unit_type, level) for level in range(1, len(chain["levels"]) + 1)]


def write_elements(out, chains, game):
    types = chains.by_game[game]
    columns = [chain_column(chains, unit_type) for unit_type in types]
    write_sheet(out, f"BoardElements_{game}", types, zip_longest(*columns, fillvalue=""), ragged=True)


def layout_cell(chains, text, place):
    unit_type, level = ("None", 1) if text == "." else chains.unit(text.lstrip("~#"), place)
    has_layer = text[0] in "~#"
    if has_layer and level == len(chains.by_type[unit_type]["levels"]):
        raise SheetError(f'{place}: "{text}" is a top level, so no merge could ever clear its cobweb')
    return {"UnitType": unit_type, "Level": level, "HasLayer": has_layer, "IsInBox": text[0] == "#"}


def write_layout(out, chains, game, layout):
    place = f"boards.toml, {game}"
    if [len(row) for row in layout] != [COLUMNS] * ROWS:
        raise SheetError(f"{place}: a layout is {ROWS} rows of {COLUMNS} cells")
    header = [f"Column{number}" for number in range(1, COLUMNS + 1)]
    rows = [[layout_cell(chains, text, place) for text in row] for row in layout]
    write_sheet(out, f"BoardStartingState_{game}", header, rows)


def level_rewards(chains, game, texts):
    place = f"levels.toml, {game}"
    rewards = chains.elements(texts, place)
    if game != MAIN_GAME:
        # Events read a reward's level as counted from 0, and so pay one level more than the table says.
        for reward in rewards["ElementItems"]:
            if reward["UnitLevel"] == 1:
                raise SheetError(f"{place}: an event cannot pay {reward['UnitType']} 1")
            reward["UnitLevel"] -= 1
    return rewards


def write_levels(out, chains):
    for game, levels in read_source("levels").items():
        rows = [[level["xp"], 100, level_rewards(chains, game, level["rewards"])] for level in levels]
        write_sheet(out, f"UserProgress_{game}", ["XP for level", "Star percentage", "Rewards"], rows)


def write_daily_boxes(out, chains):
    rows = []
    for box, wanted in read_source("daily_boxes").items():
        chains.unit(f"{box} 1", "daily_boxes.toml")
        rows.append([box, chains.elements(wanted, f"daily_boxes.toml, {box}")])
    write_sheet(out, "DailyTasks", ["UnitType", "Elements"], rows)


def write_names(out, chains):
    texts = {}
    for unit_type, chain in chains.by_type.items():
        prefix = f"ElementNames/{unit_type}_"
        texts[prefix + "main"] = chain["title"]
        texts[prefix + "notes"] = chain["notes"]
        if "description" in chain:
            texts[prefix + "description"] = chain["description"]
        texts |= {f"{prefix}{index}": name for index, name in enumerate(chain["levels"])}
    write_json(out, "texts/en/units", texts)


def write_pictures(out, chains):
    items = [
        {
            "_unitType": unit_type,
            "_elementViewItemsLevelData": [
                {"_sprite": f"Units/{unit_type}/{level}"} for level in range(1, len(chain["levels"]) + 1)
            ],
            "_elementViewPuppetAsset": chain.get("figure", ""),
        }
        for unit_type, chain in chains.by_type.items()
    ]
    write_json(out, "settings/ElementViewDataContainer", {"_elementViewItemsData": items})


def make(out):
    boards = read_source("boards")
    chains = Chains(boards)
    for game, board in boards.items():
        write_elements(out, chains, game)
        write_layout(out, chains, game, board["layout"])
    write_levels(out, chains)
    write_daily_boxes(out, chains)
    write_names(out, chains)
    write_pictures(out, chains)


if __name__ == "__main__":
    run(make)
