"""Helpers shared by the scripts that turn assets/sheets/*.toml into the tables the game reads.

The game's CSV reader is not a general one. It drops whatever follows the last comma of a line, keeps a cell whole only
while its braces are open, and skips empty cells, which shifts the rest of their column up. `write_sheet` refuses
anything that would be misread.
"""

import json
import sys
import tomllib
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "assets" / "sheets"


class SheetError(Exception):
    """A mistake in a source file; the message names the place."""


def read_source(name):
    """The TOML file assets/sheets/<name>.toml as a dictionary."""
    try:
        with open(SOURCES / f"{name}.toml", "rb") as file:
            return tomllib.load(file)
    except tomllib.TOMLDecodeError as error:
        raise SheetError(f"{name}.toml: {error}") from error


def compact_json(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False)


def parse_unit(text):
    """Splits "Vase 4" or "Vase 4 x2" into (type, one-based level, count)."""
    match text.split():
        case [unit_type, level] if level.isdigit():
            return unit_type, int(level), 1
        case [unit_type, level, count] if level.isdigit() and count[0] == "x" and count[1:].isdigit():
            return unit_type, int(level), int(count[1:])
    raise SheetError(f'"{text}" should read like "Vase 4" or "Vase 4 x2"')


def element(text):
    """The element count record of "Vase 4" or "Vase 4 x2"."""
    unit_type, level, count = parse_unit(text)
    return {"UnitType": unit_type, "UnitLevel": level, "UnitCount": count}


def element_list(texts):
    return {"ElementItems": [element(text) for text in texts]}


def id_list(ids):
    return {"ElementItems": [str(one) for one in ids]}


def format_cell(value):
    """A dictionary becomes quoted JSON; anything else is plain text."""
    if isinstance(value, dict):
        text = compact_json(value)
        depth = 0
        for character in text[:-1]:
            depth += (character == "{") - (character == "}")
            if depth == 0:
                raise SheetError(f"unbalanced braces in {text}")
        if depth != 1:
            raise SheetError(f"unbalanced braces in {text}")
        return '"' + text.replace('"', '""') + '"'
    text = str(value)
    if any(character in text for character in ",{}\r\n"):
        raise SheetError(f'plain cell "{text}" holds a comma, a brace or a line break')
    return text


def write_sheet(out, name, header, rows, ragged=False):
    """Writes OUT/sheets/<name>.csv. Only a ragged sheet, whose columns differ in length, may have empty cells."""
    lines = []
    for number, row in enumerate([header, *rows], start=1):
        try:
            cells = [format_cell(value) for value in row]
            if len(cells) != len(header) or ("" in cells and not ragged):
                raise SheetError("every column needs a value")
        except SheetError as error:
            raise SheetError(f"{name}, line {number}: {error}") from error
        lines.append(",".join(cells) + ",\n")
    _write(Path(out) / "sheets" / f"{name}.csv", "".join(lines))


def write_json(out, name, value):
    """Writes OUT/<name>.json, for example "texts/en/units" or "settings/ElementViewDataContainer"."""
    _write(Path(out) / f"{name}.json", json.dumps(value, indent=2, ensure_ascii=False) + "\n")


def run(make):
    """Calls make(OUT) with the command line's folder, and turns a SheetError into a message and a failed exit."""
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} OUT")
    try:
        make(Path(sys.argv[1]))
    except SheetError as error:
        sys.exit(f"{Path(sys.argv[0]).name}: {error}")


def _write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8", newline="\n")
