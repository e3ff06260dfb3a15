"""The soak's trials of the live features reach what they abuse: the live kill trial kills the game amid a purchase,
an event board, a claim, an ad and a cloud sign-in, each reached first, and the ad trial gets a video offered to fail.
A save of the middle of the story may stand where a trial cannot reach its moment, and then the trial passes having
tried nothing; these hold that it does not."""

import shutil
import sys
import tempfile
import time
import unittest
from importlib.machinery import SourceFileLoader
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
soak = SourceFileLoader("soak", str(ROOT / "scripts" / "soak")).load_module()
DRIVE = Path(sys.argv.pop(1)) if len(sys.argv) > 1 else ROOT / "build" / "release" / "tidewater-drive"
soak.PRESET = DRIVE.parent.name


class LiveTrials(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = Path(tempfile.mkdtemp(prefix="soak-trials-"))
        cls.saves = soak.Saves(cls.work)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work)

    def folder(self):
        return Path(tempfile.mkdtemp(dir=self.work))

    def test_each_moment_of_a_live_kill_is_reached_and_the_pack_is_paid_for_once(self):
        folder = self.folder()
        # One round of each moment; the trial fails on one that it never reached.
        soak.kill_live(self.saves, 1, len(soak.LIVE_MOMENTS), folder)
        self.assertGreaterEqual(len(soak.store_payments(folder)), 1, "the first round's pack, bought whole")

    def test_a_video_that_the_service_lets_down_as_it_pays_is_paid_once(self):
        soak.failing_ad(self.saves, "paying", "failing", self.folder())

    def test_the_ad_round_after_a_cloud_sign_in_is_still_offered_a_video(self):
        # Signed in, the game starts from the cloud's save: the emptied energy must be emptied there too.
        folder = self.folder()
        self.saves.copy("middle", folder)
        options = ["--seed", "2", *soak.remote_option(folder, soak.running_records()),
                   "--cloud", str(folder / "cloud.sqlite")]
        with soak.Game(folder, *options) as game:
            game("start")
            game("settle")
            self.assertTrue(soak.to_the_garden(game))
            soak.sign_in(game)
            self.assertTrue(soak.signed_in_user(game))
        with soak.Game(folder, *options) as game:
            soak.without_energy(game)
            game("start")
            game("settle")
            self.assertTrue(soak.to_the_garden(game))
            showing = soak.open_video(game)[1]
            if showing is None and soak.close_popups(game, must=False):
                # An ad loads a second after the game asks for it.
                time.sleep(1.5)
                showing = soak.open_video(game)[1]
            self.assertEqual(showing, "RewardedVideo")


if __name__ == "__main__":
    unittest.main()
