"""Reads the cast, the days, the tasks and their decors, and checks the rules that the game takes for granted."""

from dataclasses import dataclass, field

import sheet_csv
from sheet_csv import SheetError, parse_unit, read_source

ROOMS = ("Room1", "Reception", "Room2")
ZONES = (*ROOMS, *(f"Garden{n}" for n in range(1, 13)), "Building1", "TennisCourt", "DogHouse", "Cafe")
DECOR_TYPES = ("Decor", "Lock", "DoIt", "AlternativeDecor")
REACTIONS = ("Idle", "Clapping", "Cleaning")
MOST_NEEDS = 3

# The guided opening merges exactly these, on a board whose only generator is the first one.
OPENING = {"1": ["GardeningGloves 3"], "2": ["GardeningTools 4"], "3": ["GardeningGloves 3"]}
FIRST_GENERATOR = "GardeningToolbox 4"

# Ids that the code or the default remote configuration names.
TASKS_THAT_OPEN_FEATURES = ("4", "5", "8", "40", "44", "46", "50", "83", "89", "92")
DECORS_NAMED_IN_CODE = ("82", "83", "BP1", "BP2", "BP3", "BP4", "BP5")

DECOR_KEYS = {"decor", "type", "related", "reactions", "adviser", "looks", "chosen_in_story"}
TASK_KEYS = DECOR_KEYS | {"id", "title", "zone", "needs", "level", "xp", "rewards", "difficulty", "extras"}


@dataclass
class Person:
    member: str
    name: str
    walks: bool
    backdrop: str


@dataclass
class Decor:
    id: str
    zone: str
    type: str = "Decor"
    related: list[str] = field(default_factory=list)
    reactions: dict[str, str] = field(default_factory=dict)
    adviser: str = ""
    looks: list[list[str]] = field(default_factory=list)
    chosen_in_story: bool = False


@dataclass
class Task:
    id: str
    title: str
    decors: list[Decor]  # The first one carries the star.
    needs: list[str]
    level: int
    xp: int
    rewards: list[str]
    difficulty: int
    blockers: list[str]
    day: int  # 0 for a side task.

    @property
    def zone(self):
        return self.decors[0].zone

    @property
    def place(self):
        return f"tasks.toml, task {self.id}"


@dataclass
class Day:
    number: int
    tasks: list[Task]
    halfway: dict
    reward: dict


@dataclass
class Estate:
    cast: dict[str, Person]
    days: list[Day]
    side_tasks: list[Task]

    @property
    def main_tasks(self):
        return [task for day in self.days for task in day.tasks]

    @property
    def tasks(self):
        return {task.id: task for task in self.main_tasks + self.side_tasks}

    @property
    def decors(self):
        return {decor.id: decor for task in self.tasks.values() for decor in task.decors}


def require(condition, place, complaint):
    if not condition:
        raise SheetError(f"{place}: {complaint}")


def read_estate():
    cast = {handle: Person(**person) for handle, person in read_source("story/cast").items()}
    source = read_source("story/tasks")
    days = []
    blockers, group = [], []
    for number, day in enumerate(source["day"], start=1):
        require(day.get("task"), f"tasks.toml, day {number}", "has no task")
        tasks = []
        for entry in day["task"]:
            # Tasks that run alongside each other share their blockers, and the next one waits for them all.
            if not entry.get("alongside"):
                blockers, group = group, []
            tasks.append(_read_task(entry, cast, blockers, number, "alongside"))
            group.append(tasks[-1].id)
        require(not day["task"][0].get("alongside"), tasks[0].place, "a day's first task runs alongside nothing")
        require(len(group) == 1, tasks[-1].place, "a day's last task must come alone, since its story ends the day")
        days.append(Day(number, tasks, day.get("halfway", {}), day.get("reward", {})))
    side_tasks = [_read_task(entry, cast, [str(entry.get("after"))], 0, "after") for entry in source.get("side", [])]
    estate = Estate(cast, days, side_tasks)
    _check_ids(estate)
    _check_opening(estate)
    _check_units(estate)
    return estate


def _check_keys(entry, allowed, required, place):
    require(entry.keys() <= allowed, place, f"unknown keys {sorted(entry.keys() - allowed)}")
    require(required <= entry.keys(), place, f"missing keys {sorted(required - entry.keys())}")


def _read_task(entry, cast, blockers, day, order_key):
    place = f"tasks.toml, task {entry.get('id')}"
    _check_keys(entry, TASK_KEYS | {order_key}, {"id", "title", "xp", "decor", "zone"}, place)
    require(entry["zone"] in ZONES, place, f'no zone is called "{entry["zone"]}"')
    require(("needs" in entry) != ("level" in entry), place, 'takes either "needs" or "level"')
    require(0 <= entry.get("difficulty", 50) <= 100, place, "difficulty runs from 0 to 100")
    decors = [_read_decor(entry, entry["zone"], cast, place)]
    require(decors[0].type != "AlternativeDecor", place, "a seasonal decor cannot carry the star")
    decors += [Decor(twin, entry["zone"]) for twin in decors[0].related]
    for extra in entry.get("extras", []):
        _check_keys(extra, DECOR_KEYS - {"related"}, {"decor"}, place)
        decors.append(_read_decor(extra, entry["zone"], cast, place))
    return Task(str(entry["id"]), entry["title"], decors, entry.get("needs", []), entry.get("level", 0), entry["xp"],
                entry.get("rewards", []), entry.get("difficulty", 50), blockers, day)


def _read_decor(entry, zone, cast, place):
    decor = Decor(entry["decor"], zone, **{key: entry[key] for key in DECOR_KEYS - {"decor"} if key in entry})
    require(decor.type in DECOR_TYPES, place, f"type is one of {DECOR_TYPES}")
    # Nobody walks indoors, and a decor that waits for a reaction there is never placed.
    require(not (decor.reactions and zone in ROOMS), place, "a decor in a room takes no reactions")
    for who, reaction in decor.reactions.items():
        require(who in cast and cast[who].walks, place, f"{who} does not walk in the garden")
        require(reaction in REACTIONS, place, f"a reaction is one of {REACTIONS}")
    if decor.looks:
        require([len(look) for look in decor.looks] == [2, 2, 2], place, "needs three looks, each a name and a remark")
        require(decor.adviser in cast, place, "looks need an adviser from the cast")
    return decor


def _check_ids(estate):
    task_ids, decor_ids = {"0"}, set()
    main_ids = {task.id for task in estate.main_tasks}
    for task in estate.main_tasks + estate.side_tasks:
        require(task.id not in task_ids, task.place, "the id is taken")
        task_ids.add(task.id)
        require(main_ids.issuperset(task.blockers), task.place, '"after" must name a main task')
        for decor in task.decors:
            require(decor.id not in decor_ids, task.place, f"decor {decor.id} already belongs to a task")
            decor_ids.add(decor.id)
    for task_id in TASKS_THAT_OPEN_FEATURES:
        require(task_id in main_ids, "tasks.toml", f"main task {task_id} opens a feature and must exist")
    for decor_id in DECORS_NAMED_IN_CODE:
        require(decor_id in decor_ids, "tasks.toml", f"the game needs a decor {decor_id}")
    decors = estate.decors
    require(decors["82"].zone == decors["83"].zone == "Reception", "tasks.toml", "decors 82 and 83 are the reception's")
    require(decors["83"].looks, "tasks.toml", "decor 83, the receptionist's clothes, needs looks")
    require(decors["BP5"].type == "AlternativeDecor", "tasks.toml", "decor BP5 must be an AlternativeDecor")


def _check_opening(estate):
    tasks = estate.main_tasks
    order = [task.id for task in tasks]
    require(order[:5] == ["1", "2", "3", "4", "5"] and tasks[4].day == 1, "tasks.toml", "day 1 opens with tasks 1 to 5")
    for before, task in zip(tasks, tasks[1:4]):
        require(task.blockers == [before.id], task.place, "the opening's tasks come one at a time")
    for task in tasks[:3]:
        require(task.needs == OPENING[task.id], task.place, f"the tutorial makes exactly {OPENING[task.id]}")
        require(task.decors[0].type != "DoIt", task.place, "a DoIt task hides the button that the tutorial points at")
    rooms_open = max(order.index("8"), order.index("44"))
    for task in tasks[:rooms_open + 1]:
        require(task.zone not in ROOMS, task.place, "rooms open only after tasks 8 and 44")
    require(sum(task.zone in ROOMS for task in tasks) >= 3, "tasks.toml", "the room tutorials need three room tasks")


def _check_units(estate):
    chains = {}
    for path in sorted((sheet_csv.SOURCES / "units").glob("*.toml")):
        chains |= read_source(f"units/{path.stem}")

    def check_exists(unit, place):
        try:
            unit_type, level, _ = parse_unit(unit)
        except SheetError as error:
            raise SheetError(f"{place}: {error}") from error
        require(1 <= level <= len(chains.get(unit_type, {}).get("levels", [])), place, f"there is no unit {unit}")

    def products(unit):
        """The chains that a generator drops; one that is fed drops what its next level does."""
        unit_type, level, _ = parse_unit(unit)
        tables = [kind for kind in chains[unit_type].values() if isinstance(kind, dict)]
        for candidate in (level, level + 1):
            drops = [drop for table in tables for drop in table.get(str(candidate), {}).get("drops", {})]
            if drops:
                return {parse_unit(drop)[0] for drop in drops}
        return set()

    makeable = products(FIRST_GENERATOR)
    makeable_at = {}
    for day in estate.days:
        for task in day.tasks:
            makeable_at[task.id] = makeable
        for unit in day.halfway.get("units", []) + day.reward.get("units", []):
            check_exists(unit, f"tasks.toml, day {day.number}")
            require(parse_unit(unit)[0] not in ("BronzeCoins", "Diamonds"), f"tasks.toml, day {day.number}",
                    'a day pays money as "coins" and "crystals"')
        for unit in day.reward.get("units", []):
            if not parse_unit(unit)[0].endswith(("Chest", "Box")):
                makeable = makeable | products(unit)
        makeable_at[f"after {day.tasks[-1].id}"] = makeable

    for task in estate.tasks.values():
        for unit in task.needs + task.rewards:
            check_exists(unit, task.place)
        wanted = [parse_unit(unit)[:2] for unit in task.needs]
        require(task.level or 1 <= len(wanted) <= MOST_NEEDS, task.place, f"needs 1 to {MOST_NEEDS} kinds of unit")
        require(len(set(wanted)) == len(wanted), task.place, 'lists a unit twice; write "x2"')
        start = task.id if task.day else task.blockers[0]
        available = makeable_at[start] if task.day else makeable_at.get(f"after {start}", makeable_at[start])
        for unit_type, _ in wanted:
            require(unit_type in available, task.place, f"no generator that the player has by then makes {unit_type}")
