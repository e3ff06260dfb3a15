/*
 * Drives placed units through simulated time and checks how their charges, locks and boosters
 * respond. A typical test writes its definitions, places a unit, spends its charges, lets time
 * pass, and then reads both the unit's stored data and the nodes it shows. Recharge and lock
 * durations are defined in minutes while time is stepped in seconds, so the waits carry a factor
 * of 60 plus a few seconds for the countdown to tick.
 */
#include "board/engine/board_fixture.h"
#include "platform/animation/figure.h"

namespace Tidewater {
namespace {

using enum UnitType;
using testing::ElementsAre;

constexpr DropType kTap = DropType::DoubleClick;

class UnitTimers : public BoardFixture {
protected:
    static GeneratorSubmodule& GeneratorOf(KeystoneUnit& unit) {
        return unit.UnitSubmodulesContainer().GeneratorSubmodule();
    }
    static MergeableDropData& Taps(KeystoneUnit& unit) { return unit.Data().DoubleClickMergeableDropData; }
    static std::pair<int, int> Counts(KeystoneUnit& unit) {
        return {Taps(unit).DropsCount, Taps(unit).StackData.ReserveDropCount};
    }
    static void Spend(KeystoneUnit& unit, int charges) {
        while (charges-- > 0) GeneratorOf(unit).OnGenerateElement(nullptr, kTap);
    }
    // The count is read once, after the 2.2 seconds, and passed by value, so Spend runs a fixed
    // number of times although the drops lower DropsCount meanwhile.
    KeystoneUnit& PlaceSpent(int cell = kMiddle) {
        KeystoneUnit& unit = Place(cell, Toolbox);
        RunSeconds(2.2);
        Spend(unit, Taps(unit).DropsCount);
        return unit;
    }
    KeystoneUnit& PlaceBooster(int cell) {
        KeystoneUnit& booster = Place(cell, TimeChargeBooster);
        booster.UnitSubmodulesContainer().TimeChargeBoosterSubmodule().ActivateBooster();
        return booster;
    }
};

TEST_F(UnitTimers, APlainGeneratorRefillsOnlyOnceItIsEmpty) {
    DefineGenerator({.DropsPerRecharge = 3, .RechargeTime = 10});
    KeystoneUnit& unit = Place(kMiddle, Toolbox);
    RunSeconds(3);
    Spend(unit, 2);
    // An hour is six times the recharge time, yet the one charge left must keep a refill from
    // coming.
    Pass(3600);
    EXPECT_EQ(Taps(unit).DropsCount, 1);
    Spend(unit, 1);
    // Ten minutes only bring the recharge to its due moment. The unit still counts as empty here,
    // and the refill lands in the 2.2 seconds run below.
    Pass(600);
    EXPECT_EQ(Taps(unit).DropsCount, 0);
    EXPECT_TRUE(Shows(unit, "RechargeTimer/Ring"));
    EXPECT_FALSE(Shows(unit, "Generator"));
    RunSeconds(2.2);
    EXPECT_EQ(Taps(unit).DropsCount, 3);
    EXPECT_FALSE(Shows(unit, "RechargeTimer/Ring"));
    EXPECT_TRUE(Shows(unit, "Generator"));
}

TEST_F(UnitTimers, ARebuiltGeneratorCatchesUpWithItsBoostsCounted) {
    DefineGenerator({.DropsPerRecharge = 2, .RechargeTime = 60, .StackData = {3}});
    struct Case {
        int videos, minutesAway, charges;
    };
    // Two charges an hour in three stacks cap the unit at 6. 130 minutes hold two full hours, so
    // 4; 900 minutes hold fifteen, which would be 30 but stops at 6. Forty minutes give nothing
    // unless a video's boost covers the missing 20.
    for (const auto [videos, minutesAway, charges] : {Case{0, 40, 0}, {1, 40, 2}, {0, 130, 4}, {0, 900, 6}}) {
        KeystoneUnit& unit = PlaceSpent();
        if (videos) GeneratorOf(unit).OnRvTimeBoosted(kTap);
        EXPECT_EQ(Taps(Rebuild(unit, minutesAway)).DropsCount, charges) << minutesAway << " minutes";
        Remove(*At(kMiddle));
    }
}

TEST_F(UnitTimers, FastRechargesDoubleAndTrickleThroughTheReserveUntilAMerge) {
    isFastRule = true;
    DefineGenerator({.DropsPerRecharge = 4, .FastRechargeTime = 2, .StackData = {5, 1, 2}});
    KeystoneUnit& unit = PlaceSpent();
    int reserve = 0;
    for (const int minutes : {2, 4, 8, 16}) {
        EXPECT_EQ(GeneratorOf(unit).GetDefaultRechargeDuration(kTap), minutes);
        Pass(minutes * 60 + 3);
        // exchange hands back the old reserve and then raises it by 4, so the rounds expect
        // reserves of 0, 4, 8 and 12 behind a full 4.
        EXPECT_EQ(Counts(unit), std::pair(4, std::exchange(reserve, reserve + 4)));
    }
    Spend(unit, 4);
    // With the front charges gone, the reserve feeds them: two move over in 62 seconds, so 0 and
    // 12 become 2 and 10. No ring is shown while that goes on.
    Pass(62);
    EXPECT_EQ(Counts(unit), std::pair(2, 10));
    EXPECT_FALSE(Shows(unit, "RechargeTimer/Ring"));

    Place(kLeft, Toolbox);
    Drag(kLeft, kMiddle);
    // The merge brings in four more charges: 2 + 10 becomes 16, held as 4 in front and 12 in
    // reserve. It also starts the doubling series again at 2 minutes.
    EXPECT_EQ(Counts(unit), std::pair(4, 12));
    EXPECT_EQ(GeneratorOf(unit).GetDefaultRechargeDuration(kTap), 2);

    // Doubling a duration a million times would overflow any number type, so a huge iteration must
    // still yield one ordinary recharge of 4 and leave the counter where it was.
    Taps(unit).RechargeIteration = 1 << 20;
    GeneratorOf(unit).SpeedUpRechargeTimer(kTap, DropTimerType::Default);
    RunFrames(3);
    EXPECT_EQ(Counts(unit), std::pair(4, 16));
    EXPECT_EQ(Taps(unit).RechargeIteration, 1 << 20);
}

// The countdown ticks once a second: a tap between its falling due and its next tick must not stop it.
TEST_F(UnitTimers, ARechargeThatFallsDueJustBeforeATapStillComes) {
    isFastRule = true;
    DefineGenerator({.DropsPerRecharge = 4, .FastRechargeTime = 2, .StackData = {5, 1, 2}});
    KeystoneUnit& unit = PlaceSpent();
    Pass(2 * 60 + 3);
    ASSERT_EQ(Counts(unit), std::pair(4, 0));
    Spend(unit, 3);
    // Only the clock moves here, past the 4 minute recharge, so the last charge is spent with the
    // refill already due but not yet handed out.
    Clock::PassVirtualTime(4 * 60 + 5);
    Spend(unit, 1);
    RunSeconds(3);
    EXPECT_EQ(Counts(unit), std::pair(4, 0));
    Spend(unit, 4);
    Pass(8 * 60 + 3);
    EXPECT_EQ(Counts(unit), std::pair(4, 0)) << "and the next comes in its time";
}

TEST_F(UnitTimers, ABlockedStackWithNoRechargeTimeDoesNotHang) {
    isFastRule = true;
    DefineGenerator({.DropsPerRecharge = 2, .RechargeTime = 10, .StackData = {3}});
    // The number serves as both reserve and cell offset, which puts the two records on different
    // cells. The fast rule is on but FastRechargeTime is not set, so a loop that subtracts the
    // duration from the skipped hour would never end.
    for (const int reserve : {0, 2}) {
        const auto record = Record(kMiddle + reserve, Toolbox);
        record->DoubleClickMergeableDropData = MergeableDropData(0, false);
        record->DoubleClickMergeableDropData.StackData.ReserveDropCount = reserve;
        record->DoubleClickMergeableDropData.IsStackBlocked = true;
        Place(record).UnitSubmodulesContainer().OnTimeSkipBoosterAffected(3600);
        EXPECT_EQ(record->DoubleClickMergeableDropData.DropsCount, 0);
    }
}

TEST_F(UnitTimers, ATimeSkipCascadesButNeverRefillsAOneUseGenerator) {
    DefineGenerator({.DropsPerRecharge = 2, .RechargeTime = 10, .StackData = {3}});
    Define(Toolbox, 1).DoubleClickDropsData.RechargeTime = 0;
    KeystoneUnit& unit = PlaceSpent();
    // 25 minutes pay for two recharges of 10, giving 4 charges, and the remaining 5 minutes are
    // kept as 300 boosted seconds.
    unit.UnitSubmodulesContainer().OnTimeSkipBoosterAffected(25 * 60);
    EXPECT_EQ(Taps(unit).DropsCount, 4);
    EXPECT_NEAR(Taps(unit).BoostedRechargeTime, 300, 3);

    const Ref<KeystoneUnit> oneUse = Place(kFar, Toolbox, 1);
    Spend(*oneUse, 1);
    oneUse->UnitSubmodulesContainer().OnTimeSkipBoosterAffected(3600);
    // The callback fills the cell while the old unit is being removed. The removal must not take
    // the newcomer with it, hence the check a second later.
    afterRemove = Bind([this] { Place(kFar, Wood); });
    Spend(*oneUse, 1);
    EXPECT_FALSE(oneUse);
    RunSeconds(1);
    EXPECT_EQ(At(kFar)->Data().UnitType, Wood);
}

TEST_F(UnitTimers, ARechargeLimitUsesTheGeneratorUpAtItsNextDrop) {
    DefineGenerator({.NextUnitData = {.RechargeCount = 1}, .DropsPerRecharge = 2, .RechargeTime = 1});
    const Ref<KeystoneUnit> unit = PlaceSpent();
    Pass(63);
    // The single allowed recharge has been used by now, so one drop is enough to remove the unit.
    // The Ref turns false once it is gone.
    Spend(*unit, 1);
    EXPECT_FALSE(unit);
}

TEST_F(UnitTimers, ARestOfMoreThanThreeHoursOnTheClockFaceResetsTheSeries) {
    // Only the hours part of the elapsed time counts: 26 hours is one day and 2 hours, which is
    // not more than 3, so the series stays at 4.
    for (const auto [hours, iteration] : {std::pair(3, 4), {5, 1}, {26, 4}}) {
        MergeableDropData state;
        state.RechargeIteration = 4;
        state.RechargeIterationResetTime = Clock::Now().AddHours(-hours);
        UnitSubmodulesContainer::TryResetIteration(state);
        EXPECT_EQ(state.RechargeIteration, iteration) << hours << " hours";
    }
}

TEST_F(UnitTimers, AChestUnlocksFasterWithAVideoAndNextToABooster) {
    DefineGenerator({.DropsPerRecharge = 2});
    Define(BlueChest) = Define(Toolbox);
    Define(BlueChest).LockData.Duration = 22;
    Define(TimeChargeBooster).BoosterData.Impact = 1;
    KeystoneUnit& chest = Place(kMiddle, BlueChest);
    KeystoneUnit& waiting = Place(kFar, BlueChest);
    EXPECT_TRUE(Shows(waiting, "Notification"));

    PlaceBooster(kUpRight);
    chest.SetDurationMultiplier(-0.5f);
    chest.TryUnlock();
    isAnyUnlocking->Set(true);
    EXPECT_TRUE(Shows(chest, "RechargeTimer/Ring"));
    EXPECT_FALSE(Shows(waiting, "Notification"));
    // The halved duration, the video and the booster together bring 22 minutes down to somewhere
    // between 28 and 33 seconds.
    chest.UnitSubmodulesContainer().LockSubmodule().OnRvTimeBoosted();
    RunSeconds(28);
    EXPECT_FALSE(chest.Data().IsUnlocked());
    RunSeconds(5);
    EXPECT_TRUE(chest.Data().IsUnlocked());
    EXPECT_EQ(chest.ViewItem().PuppetAnimation().CurrentClip(), "opened");
    // The test never sets isAnyUnlocking back, so the finished unlock itself has to bring the
    // other chest's badge back.
    EXPECT_TRUE(Shows(waiting, "Notification"));
    EXPECT_THAT(sounds.names, ElementsAre("TimerAppear", "ChestOpen"));
}

TEST_F(UnitTimers, ABoosterHandsOutOnlyTheTimeItRanWhileThePlayerWasAway) {
    DefineGenerator({.DropsPerRecharge = 2, .RechargeTime = 600});
    Define(TimeChargeBooster).BoosterData.Impact = 2;
    // The player is away until the third hour. Leaving one hour in still earns 3600 seconds, while
    // leaving after 2.5 hours, when the booster has run out, earns none. The 600 minute recharge
    // is long enough that no boosted time turns into charges.
    for (const auto [leftAfterHours, seconds] : {std::pair(1.0, 3600), {2.5, 0}}) {
        KeystoneUnit& unit = PlaceSpent();
        const DateTime left = Clock::Now().AddHours(leftAfterHours);
        Rebuild(PlaceBooster(kLeft), 180).UnitSubmodulesContainer().TimeChargeBoosterSubmodule().BoostPassedTime(left);
        EXPECT_NEAR(Taps(unit).BoostedRechargeTime, seconds, 1);
        EXPECT_FALSE(At(kLeft));
        EXPECT_FALSE(Shows(unit, "TimeChargeAffect"));
        Remove(unit);
    }
}

TEST_F(UnitTimers, ARunningBoosterThatIsRaisedStillExpiresEvenUnderTheFinger) {
    for (const int level : {0, 1}) Define(TimeChargeBooster, level).BoosterData.Impact = level + 1;
    const Ref<KeystoneUnit> booster = PlaceBooster(kMiddle);
    booster->MergeSucceed(elements.GetBoardElementData(TimeChargeBooster, 1), *Record(kFar, Wood));
    Pass(7000);
    ASSERT_TRUE(booster);
    // The finger is never lifted by the test, so the expiry has to end the drag itself, counted as
    // one drop.
    Hold(kMiddle, Where(kFar));
    Pass(300);
    EXPECT_FALSE(booster);
    EXPECT_EQ(drops, 1);
}

TEST_F(UnitTimers, TheLastPreyTurnsTheUnitIntoTheNextAndItsMarksFollow) {
    // Two Wood preys are needed. The next unit is written as level 2 here but matched as 1 below,
    // because levels in code count from zero.
    Define(Tools).PreyData = {{{{{{Wood, 1, 2, 100}}}}}, {Toolbox, 2}};
    wantedType = Toolbox;
    KeystoneUnit& hunter = Place(kMiddle, Tools);
    hunter.OnUnitPrey(*Record(kFar, Wood));
    EXPECT_FALSE(Shows(hunter, "ToDoCheckmark"));
    hunter.OnUnitPrey(*Record(kFar, Wood));
    EXPECT_TRUE(hunter.Data().Matches(Toolbox, 1));
    EXPECT_TRUE(Shows(hunter, "ToDoCheckmark"));
}

}  // namespace
}  // namespace Tidewater
