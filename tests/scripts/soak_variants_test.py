"""The soak's variants trial: its plan, read from the code, sets every value of every remote key of the live features
in some run, and the first run's first tasks play with no error logged."""

import sys
import tempfile
import unittest
from importlib.machinery import SourceFileLoader
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
soak = SourceFileLoader("soak", str(ROOT / "scripts" / "soak")).load_module()
DRIVE = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else ROOT / "build" / "release" / "tidewater-drive"


class Variants(unittest.TestCase):
    def test_the_keys_are_those_of_the_live_features_with_all_their_values(self):
        values = soak.variant_values()
        # (key, what it plays with, or None where the trial leaves it to the board's own trials)
        cases = [
            ("SpecialOffersStrikethrough_AbScenario", ["None", "A", "B", "C", "D", "E", "F", "G"]),
            ("GrowthFundStartLevel_AbScenario", ["None", "A", "B", "C", "D", "E", "F", "G"]),
            ("IsRewardedVideoActive", ["True", "False"]),
            ("StarterPackTaskId", [None, soak.OTHER_VALUES["StarterPackTaskId"]]),
            ("RemoteOfferIndex", [None, "0", "1", "2", "3", "4"]),
            ("Tutorials_AbScenario", None),
            ("MaxTasksCount", None),
            ("MinimalGameVersion", None),
        ]
        for key, expected in cases:
            with self.subTest(key):
                self.assertEqual(values.get(key), expected)
        records = values["ShortEventActivationRemoteData"]
        self.assertEqual(records[0], None, "the calendar's")
        self.assertIn('"SablewickParadise"', records[1], "the shipped record")
        self.assertEqual(len(records), 4, "and one running for each set of art")

    def test_the_plan_gives_every_value_of_every_key_under_twenty_seeds(self):
        values = soak.variant_values()
        plan = soak.variant_plan(values)
        self.assertEqual([seed for seed, _ in plan], list(range(1, 21)))
        for key, choices in values.items():
            given = [remote.get(key) for _, remote in plan]
            for choice in choices:
                with self.subTest(key=key, value=choice):
                    self.assertIn(choice, given)

    def test_the_first_run_plays_its_first_tasks_with_no_error(self):
        seed, remote = soak.variant_plan(soak.variant_values())[0]
        with tempfile.TemporaryDirectory() as folder:
            soak.play_variant(seed, remote, 8, Path(folder), preset=DRIVE.parent.name)


if __name__ == "__main__":
    unittest.main()
