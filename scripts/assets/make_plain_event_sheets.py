"""Turns assets/sheets/plain_event.toml into the plain event's tables, sheets/PlainEventTasks_<index>.csv and
sheets/PlainEventLevels_<index>.csv."""

from make_pass_sheets import known_units, reward
from sheet_csv import SheetError, element_list, id_list, parse_unit, read_source, run, write_sheet

TASKS = ["ID", "Task Type", "Blocker ID", "Reward Xp", "Task Data", "Reward Elements"]
LEVELS = ["Level", "XP", "Reward"]
TYPES = {"Primary", "Secondary", "Repeatable"}


def task_row(task, units, ids):
    for text in task["needs"] + task["gives"]:
        if parse_unit(text)[0] not in units:
            raise SheetError(f'"{text}" names no unit')
    if task["type"] not in TYPES:
        raise SheetError(f'"{task["type"]}" is no task type')
    after = task.get("after", [])
    if any(blocker not in ids for blocker in after):
        raise SheetError("it waits for a task that comes later or not at all")
    return [task["id"], task["type"], id_list(after or ["0"]), task["xp"], element_list(task["needs"]),
            element_list(task["gives"])]


def make(out):
    source = read_source("plain_event")
    units = known_units()
    seen = set()
    for key, tables in source.items():
        index = key.removeprefix("event")
        if not index.isdigit() or not tables.get("tasks") or not tables.get("levels"):
            raise SheetError(f"plain_event.toml: {key} should be event<index> with tasks and levels")
        tasks = []
        for task in tables["tasks"]:
            try:
                if task["id"] in seen:
                    raise SheetError("its id is taken")
                tasks.append(task_row(task, units, seen))
                seen.add(task["id"])
            except (KeyError, SheetError) as error:
                raise SheetError(f"plain_event.toml, {key} task {task.get('id')}: {error}") from error
        if not any(task["type"] == "Repeatable" for task in tables["tasks"]):
            raise SheetError(f"plain_event.toml, {key}: the event needs a repeatable task")
        levels = []
        for number, level in enumerate(tables["levels"], start=1):
            try:
                levels.append([number, level["xp"], reward(level["reward"], units)])
            except (KeyError, SheetError) as error:
                raise SheetError(f"plain_event.toml, {key} level {number}: {error}") from error
        write_sheet(out, f"PlainEventTasks_{index}", TASKS, tasks)
        write_sheet(out, f"PlainEventLevels_{index}", LEVELS, levels)


if __name__ == "__main__":
    run(make)
