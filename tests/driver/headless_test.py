"""The game without a window, through tidewater-drive: one seed gives one game, and the game outruns the clock."""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

DRIVE = Path(sys.argv.pop(1) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2] / "build/release/tidewater-drive")
# Touches of every kind, absences and network changes, over the first tasks of the story.
SCRIPT = ["start", "play 4", "monkey 60", "away 90", "play 1", "settle"]
# Game seconds per second of the main thread's processor time, undrawn. A floor that a busy machine still clears: work
# that grows with the scene in every frame falls far below it.
FASTER_THAN_REAL_TIME = 100


class Drive:
    def __init__(self, profile, *options):
        self.process = subprocess.Popen([DRIVE, "--profile", profile, *options], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def __call__(self, command):
        print(command, file=self.process.stdin)
        answer = json.loads(self.process.stdout.readline())
        if not answer["ok"]:
            raise AssertionError(f"{command}: {answer['error']}")
        return answer

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.communicate("quit\n")


def play(seed):
    """The preferences, every answer, and the last frame's bytes."""
    with tempfile.TemporaryDirectory() as folder, Drive(folder, "--seed", str(seed)) as game:
        answers = [game(command) for command in SCRIPT]
        game(f"shot {folder}/shot.png")
        preferences = {key: game(f"get {key}")["value"] for key in game("keys")["keys"]}
        return preferences, answers, (Path(folder) / "shot.png").read_bytes()


class Headless(unittest.TestCase):
    def test_one_seed_gives_one_game(self):
        first, again, other = play(5), play(5), play(6)
        self.assertIn("BoardDataManager_DefaultGame", first[0])
        self.assertEqual(first[0], again[0])
        self.assertEqual(first[1], again[1])
        self.assertEqual(first[2], again[2], "the two screenshots differ")
        # Or the comparison above would prove nothing.
        self.assertNotEqual(first[0], other[0])

    def test_events_off_keeps_only_their_count(self):
        with tempfile.TemporaryDirectory() as folder, Drive(folder) as game:
            game("start")
            game("settle")
            game("events off")
            game("play 1")
            counted = game("events")
            self.assertEqual(counted["events"], [])
            self.assertGreater(counted["count"], 0)
            game("events on")
            game("play 1")
            kept = game("events")
            self.assertGreater(len(kept["events"]), 0)
            self.assertEqual(kept["count"], len(kept["events"]))

    def test_undrawn_the_game_outruns_real_time(self):
        with tempfile.TemporaryDirectory() as folder, Drive(folder) as game:
            game("start")
            game("stats")
            game("play 12")
            stats = game("stats")
            seconds = stats["frames"] / 60
            work = stats["cpu_seconds"]
            self.assertGreater(seconds, 300)
            self.assertGreaterEqual(seconds / work, FASTER_THAN_REAL_TIME,
                                    f"{stats['frames']} frames took {work:.2f} s of work")
            # Twelve tasks are saved as they are done; at 60 Hz no frame is quicker than a 60th of a second.
            self.assertGreaterEqual(stats["saves"]["frames"], 12)
            self.assertGreaterEqual(stats["paced_seconds"], seconds * 0.999)


if __name__ == "__main__":
    unittest.main()
