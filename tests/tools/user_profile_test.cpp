/*
 * Feeds the saved player record through its update calls and compares two views of it: the copy in
 * memory, read with CloudData(), and the JSON text kept in the preferences. Comparing them tells a
 * change that is already written from one still waiting for a save. The last test starts the whole
 * game instead and follows the record to the local cloud database, where a coin change stays
 * behind until a crystal change uploads it.
 */
#include "core/saves/common_preferences.h"
#include "driver/game_test.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/levels/progress_data_manager.h"
#include "platform/device/device.h"
#include "platform/hosted/cloud_database.h"
#include "platform/runtime/clock.h"
#include "services/retention/retention_data_manager.h"
#include "support/runtime_test.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "tools/profile/user_bio_data_manager.h"

namespace Tidewater {
namespace {

// The price comes as text and is parsed to a Decimal, so that sums such as 4.99 + 0.5 can be
// compared digit for digit.
CommonProductData Bought(const std::string& id, const std::string& price, const std::string& currency) {
    auto transaction = std::make_shared<CustomTransactionData>();
    transaction->ProductId = id;
    transaction->LocalizedPrice = Platform::Decimal::Parse(price);
    transaction->IsoCurrencyCode = currency;
    transaction->TransactionID = "T-" + id;
    return {.ProductId = id, .ProductType = CustomProductType::Consumable, .CustomTransactionData = transaction};
}

// A to-do list under the test's control: Data() hands out a reference to the public field, so a
// test rewrites the list in place between two updates.
class TaskList final : public ITodoListDataManager {
public:
    const TasksBaseData& Data() const override { return data; }
    const ISafeAction<>& OnAnyTaskCompleted() const override { return completed; }
    TasksBaseData data;
    SafeAction<> completed;
};

class ProfileRecord : public RuntimeTest {
protected:
    // Parses the stored text anew on each call, so the result shows what was saved at that moment
    // and does not follow later changes.
    Json Saved() const { return Json::Parse(CommonPreferences::GetString("UserBioDataCustomDataManager")); }
};

TEST_F(ProfileRecord, ANewRecordDescribesThisDeviceAndIsSaved) {
    // Read before the record is made and compared with its install time exactly, so the test needs
    // a clock that stands still in between.
    const DateTime now = Clock::Now();
    UserBioDataCustomDataManager record;
    const Json saved = Saved();
    EXPECT_EQ(saved.At("UserBioData").At("DeviceUniqueIdentifier").AsString(), Device::UniqueIdentifier());
    EXPECT_EQ(saved.At("UserBioData").At("Localization").AsString(), Device::SystemLanguage());
    // A missing Facebook id is saved as JSON null, while a missing last task, below, is an empty
    // string.
    EXPECT_TRUE(saved.At("UserBioData").At("FacebookID").IsNull());
    EXPECT_EQ(saved.At("UserBioInstallData").At("Platform").AsString(), "Android");
    EXPECT_EQ(saved.At("UserBioInstallData").At("InstallDateTime").AsString(),
              now.ToString("yyyy-MM-dd'T'HH:mm:ss.fffffff"));
    EXPECT_EQ(saved.At("UserBioDeviceData").At("DeviceModel").AsString(), Device::Model());
    EXPECT_EQ(saved.At("UserBioProgressData").At("LastTaskID").AsString(), "");
    EXPECT_EQ(record.CloudData().UserBioDeviceData.InstallDateTime.Value, now);
    // The cast makes a section that GetData does not know: it has to throw, not return an empty
    // section.
    EXPECT_THROW(record.GetData(static_cast<UserBioSection>(6)), std::out_of_range);
    EXPECT_EQ(record.GetData(UserBioSection::UserBioViralMetricsData).Dump(),
              R"({"InvitesCount":0,"ReferralsCount":0})");
}

TEST_F(ProfileRecord, PurchasesAddUpWhateverTheirCurrencyAndAskForAnUpload) {
    UserBioDataCustomDataManager record;
    std::vector<bool> uploads;
    // Keeps the argument of each update in order, so the comparison below checks both how often
    // the record asked and that it asked for an upload each time.
    record.OnDataUpdate().Subscribe(Bind([&uploads](bool upload) { uploads.push_back(upload); }));
    record.OnProcessPurchase(Bought("com.brightfold.tidewater_pack", "4.99", "USD"));
    record.OnProcessPurchase(Bought("com.brightfold.tidewater_coins", "0.5", "EUR"));
    const UserBioPaymentData& payment = record.CloudData().UserBioPaymentData;
    EXPECT_EQ(payment.IAPCount, 2);
    // The amounts are added as they stand, with no exchange rate: 4.99 USD and 0.5 EUR make 5.49.
    EXPECT_EQ(payment.IAPPriceSum.Value.ToInvariantText(), "5.49");
    EXPECT_EQ(payment.UserPaymentItemsCloudData[1].TransactionID, "T-com.brightfold.tidewater_coins");
    EXPECT_EQ(uploads, (std::vector{true, true}));
    // Saved at once, prices as numbers.
    const Json saved = Saved().At("UserBioPaymentData");
    // Dump would put quotes round a JSON string, so the bare digits show a number. PurchasedGems,
    // in the next test, is saved in quotes.
    EXPECT_EQ(saved.At("IAPPriceSum").Dump(), "5.49");
    EXPECT_EQ(saved.At("UserPaymentItemsCloudData").Items()[0].At("LocalizedPrice").Dump(), "4.99");
}

TEST_F(ProfileRecord, CreditsFromPurchasesWaitForTheNextSave) {
    UserBioDataCustomDataManager record;
    record.OnCurrencyChangeWithIAPReason(CurrencyType::HardCurrency, Currency(50));
    record.OnCurrencyChangeWithIAPReason(CurrencyType::HardCurrency, Currency(25));
    EXPECT_EQ(record.CloudData().UserBioProgressData.PurchasedGems.ToString(), "75");
    // Memory already holds 50 + 25 = 75, but the text still has the zero written when the record
    // was made.
    EXPECT_EQ(Saved().At("UserBioProgressData").At("PurchasedGems").Dump(), R"("0")");
    // An unknown currency is refused by an exception, and the 75 saved below shows that it added
    // nothing.
    EXPECT_THROW(record.OnCurrencyChangeWithIAPReason(static_cast<CurrencyType>(7), Currency(1)), std::out_of_range);
    // Saving the level writes the waiting gems too. The level goes in counted from zero and is
    // stored counted from one: 4 becomes 5.
    record.UpdateProgressData(4);
    EXPECT_EQ(Saved().At("UserBioProgressData").At("CurrentUserProgressLevel").AsInt(), 5);
    EXPECT_EQ(Saved().At("UserBioProgressData").At("PurchasedGems").Dump(), R"("75")");
}

TEST_F(ProfileRecord, AnEmptyTaskListLeavesTheLastTaskAlone) {
    UserBioDataCustomDataManager record;
    TaskList tasks;
    record.UpdateTaskData(tasks);
    EXPECT_EQ(record.CloudData().UserBioProgressData.LastTaskID, "");
    // The last entry in the list's order is the one recorded, here 7. Clearing the list afterwards
    // must not reset it.
    tasks.data.TasksData = {TaskLocalData{.ID = "3"}, TaskLocalData{.ID = "7"}};
    record.UpdateTaskData(tasks);
    tasks.data.TasksData.clear();
    record.UpdateTaskData(tasks);
    EXPECT_EQ(record.CloudData().UserBioProgressData.LastTaskID, "7");
}

TEST_F(ProfileRecord, ARetentionRecordWithNoDayCountedGivesNoAverageRatherThanAnInfiniteOne) {
    DataManager store;
    RetentionDataManager retention(store);
    // Ninety seconds over zero days would divide to infinity, which JSON cannot express as a
    // number.
    retention.LoadData(R"({"DaysInGame":0,"LifeTimeSeconds":90})");
    UserBioDataCustomDataManager record;
    record.UpdateRetentionData(retention);
    EXPECT_EQ(record.CloudData().UserBioData.LifeTimePerDaySeconds, 0);
    EXPECT_EQ(Saved().At("UserBioData").At("LifeTimePerDaySeconds").Dump(), "0.0");
}

TEST_F(ProfileRecord, AnOldRecordIsTakenOverAndADamagedOneStartsAfresh) {
    CommonPreferences::SetString("UserDataCloudData", R"({"UserBioProgressData":{"LastTaskID":"12"}})");
    {
        UserBioDataCustomDataManager record;
        EXPECT_EQ(record.CloudData().UserBioProgressData.LastTaskID, "12");
    }
    // The old key is removed once its content is taken over, so a later start cannot take it over
    // again.
    EXPECT_FALSE(CommonPreferences::HasKey("UserDataCloudData"));
    // Text that does not parse must not make the constructor throw: the last task is empty again,
    // and the device's identifier is filled in as for a new record.
    CommonPreferences::SetString("UserBioDataCustomDataManager", "{not json");
    UserBioDataCustomDataManager record;
    EXPECT_EQ(record.CloudData().UserBioProgressData.LastTaskID, "");
    EXPECT_EQ(record.CloudData().UserBioData.DeviceUniqueIdentifier, Device::UniqueIdentifier());
}

class ProfileRecordInTheGame : public GameTest {
protected:
    Json Cloud() { return Runtime::Get<LocalCloudDatabase>().Peek(UserBioDataManager::CurrentUserPath()); }
};

TEST_F(ProfileRecordInTheGame, TheCloudCopyFollowsTheSignificantChanges) {
    Managers& game = StartGame();
    EXPECT_EQ(UserBioDataManager::CurrentUserPath(), "UsersData/" + Device::UniqueIdentifier() + "/BioData");
    Json cloud = Cloud();
    ASSERT_TRUE(cloud.IsObject()) << cloud.Dump();
    EXPECT_EQ(cloud.At("UserBioData").At("DeviceUniqueIdentifier").AsString(), Device::UniqueIdentifier());
    EXPECT_EQ(cloud.At("UserBioProgressData").At("CurrentUserProgressLevel").AsInt(),
              game.progressData->GetDataManager().Data().Level().Value() + 1);

    // Coins change the record here only.
    const std::string coinsBefore = cloud.At("UserBioProgressData").At("EarnedCoins").Dump();
    game.currencies->UpdateCurrency(CurrencyType::SoftCurrency, 40);
    // Gives an upload time to arrive, so that the unchanged cloud copy means none was made.
    driver.Wait(1);
    EXPECT_EQ(Cloud().At("UserBioProgressData").At("EarnedCoins").Dump(), coinsBefore);
    // The record in memory has to have moved, or the check above would pass for a coin change that
    // was simply lost.
    const std::string coinsNow = ToJsonText(game.userBioData->CloudData().UserBioProgressData.EarnedCoins);
    EXPECT_NE(coinsNow, coinsBefore);
    // A crystal carries them up.
    game.currencies->UpdateCurrency(CurrencyType::HardCurrency, 3);
    driver.Wait(1);
    // Coins are compared although crystals changed: the upload carries the coin change made before
    // it as well.
    EXPECT_EQ(Cloud().At("UserBioProgressData").At("EarnedCoins").Dump(), coinsNow);
    EXPECT_EQ(Logged("UserBioDataManager -> Upload " + UserBioDataManager::CurrentUserPath() + " was: True") > 0, true);
}

}  // namespace
}  // namespace Tidewater
