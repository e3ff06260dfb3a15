"""The story's sheet maker writes tables that agree with each other, and names the place of a writer's mistake."""

import csv
import json
import shutil
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts" / "assets"))

import make_story_sheets
import sheet_csv

# (file, text, its replacement, what the complaint must match)
MISTAKES = [
    ("tasks.toml", '"GardeningTools 3"', '"Wood 3"', "task 4: no generator .* Wood"),
    ("tasks.toml", '"GardeningTools 3"', '"GardeningTools 30"', "task 4: there is no unit"),
    ("tasks.toml", '"GardeningTools 3"', '"GardeningTools 3", "GardeningTools 3"', "task 4: lists a unit twice"),
    ("tasks.toml", '"GardeningGloves 3"', '"GardeningGloves 2"', "task 1: the tutorial"),
    ("tasks.toml", 'decor = "Hedge"', 'decor = "Path"', "task 4: decor Path already"),
    ("tasks.toml", "id = 83\n", "id = 84\n", "task 83 opens a feature"),
    ("tasks.toml", "id = 14\n", "id = 14\nalongside = true\n", "task 14: a day's last task"),
    ("tasks.toml", "id = 9\n", 'id = 9\nreactions = { Maya = "Cleaning" }\n', "task 9: a decor in a room"),
    ("day01.script", "> show Ashley at 5 facing right\n", "", r"day01.script, line \d+: Ashley must be shown"),
    ("day01.script", "> hide Vincent", "> hide Courtney", r"line \d+: Courtney has no figure"),
    ("day01.script", "[task 1]", "[task 1]\nMaya: Oh.", r"line \d+: nothing may follow a task card"),
    ("day01.script", "[task 1]", "[task 9]", "just opened"),
    ("day01.script", "> diary 1\n", "", "nothing leads to this diary"),
    ("day02.script", "> go Room1\n", "", r'day02.script, line \d+: this needs a "> go Room1"'),
    ("day02.script", "> go garden\n", "", '"> go garden"'),
    ("day02.script", "> go garden\n", "> go Reception\n", "room to room"),
    ("day02.script", "> go garden\n", "> go garden\n> play Maya hello\n", 'cannot "play"'),
    ("day04.script", "-> AlexWelcomed", "-> AlexWelcome", 'no chat "AlexWelcome"'),
    ("day04.script", "> scene GardenerArrival", "> scene GardenerArrival\nMaya: Oh.", "ends block BpUnlock"),
    ("day06.script", "== diary 6\n", "== diary 6\nMaya thinks: Oh.\n", "takes 4 thoughts"),
    ("day09.script", "> show Biscuit at 16 facing left\n", "", "Dog.* must be shown"),
    ("day11.script", "Ashley from 2 to 2", "Vincent from 2 to 2", r"day11.script, line \d+: Vincent must be shown"),
    ("day11.script", "Ashley from 2 to 2", "Ashley from 2 to 99", "the garden's points"),
    ("day14.script", "? Every day\n", "", "no fewer answers"),
    ("day08.script", "> about Mailbox", "> about Letterbox", r"day08.script, line \d+: a chat is about a decor"),
    ("day07.script", "> about CafeKiosk\n[picture", "[picture Brothers]\n> about CafeKiosk\n[picture",
     r"line \d+: a chat says what it is about before its lines"),
]


class StorySheets(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        shutil.copytree(sheet_csv.SOURCES, self.folder / "sources")
        self.enterContext(mock.patch.object(sheet_csv, "SOURCES", self.folder / "sources"))

    def rows(self, name):
        with open(self.folder / "sheets" / f"{name}.csv", encoding="utf-8") as file:
            return list(csv.DictReader(file))

    def test_a_mistake_is_reported_with_its_place(self):
        for name, old, new, complaint in MISTAKES:
            path = sheet_csv.SOURCES / "story" / name
            text = path.read_text(encoding="utf-8")
            path.write_text(text.replace(old, new, 1), encoding="utf-8")
            with self.subTest(complaint), self.assertRaisesRegex(sheet_csv.SheetError, complaint):
                make_story_sheets.make(self.folder)
            path.write_text(text, encoding="utf-8")

    def test_the_lines_after_a_pause_speak_of_what_the_chat_before_it_was_about(self):
        path = sheet_csv.SOURCES / "story" / "day02.script"
        text = path.read_text(encoding="utf-8")
        for between, subject in (("> wait 0.3", "WindowLight"), ("> lead Maya", "")):
            path.write_text(text.replace("> wait 0.3\n[picture", between + "\n[picture", 1), encoding="utf-8")
            make_story_sheets.make(self.folder)
            chats = {row["Id"]: json.loads(row["Blocks Data"]) for row in self.rows("Chat")}
            with self.subTest(between):
                self.assertEqual(chats["Block50_1"].get("Subject"), "WindowLight")
                self.assertEqual(chats["Block50_2"].get("Subject", ""), subject)

    def test_a_day_ends_before_the_next_begins_whichever_open_task_is_taken(self):
        make_story_sheets.make(self.folder)
        main = [row for row in self.rows("ToDoList") if row["Not belong Day"] == "No"]
        days = [int(day["Day"]) for day in self.rows("DayProgress") for _ in range(int(day["Duration"]))]
        day_of = dict(zip((row["ID"] for row in main), days, strict=True))
        blockers = {row["ID"]: set(json.loads(row["Blocker ID"])["ElementItems"]) for row in main}
        done = ["0"]
        while open_tasks := [task for task in blockers if task not in done and blockers[task] <= set(done)]:
            done.append(open_tasks[-1])
        self.assertEqual([day_of[task] for task in done[1:]], days)


if __name__ == "__main__":
    unittest.main()
