// The diamond vault's saved record, the entry "DiamondVaultDataManager" of the common store, and its data manager with
// its two countdowns: the reset of a full vault and the cooldown after every emptying.
#pragma once

#include <memory>

#include "board/engine/elements/currency.h"
#include "core/saves/record_manager.h"
#include "core/time/countdown.h"
#include "economy/purchases/purchase_manager.h"

namespace Tidewater {

class IRemoteConfigData;

// The thresholds, in diamonds.
NAMED_ENUM(DiamondVaultState, Default = 0 ENUM_TEXT("Default"), Min = 300 ENUM_TEXT("Min"), Mid = 450 ENUM_TEXT("Mid"),
           Max = 600 ENUM_TEXT("Max"))

struct DiamondVaultDataSaveFormat {
    // The amount as text, written with Currency's ToString and parsed back by its constructor.
    std::string DiamondsAmount;
    // The moment the cooldown began, not when it ends; the length is added on reading.
    int64_t CooldownTicks = 0;
    // The moment the vault last became full, which is where the reset countdown starts.
    int64_t ResetTicks = 0;
    // Becomes IsHintsSeen in DiamondVaultData; the two constructors and ToSaveFormat are the
    // places to keep in step when a field is added.
    bool IsTutorialSeen = false;
    bool IsCooldownActive = false;
    bool IsResetActive = false;
};
BOOST_DESCRIBE_STRUCT(DiamondVaultDataSaveFormat, (),
                      (DiamondsAmount, CooldownTicks, ResetTicks, IsTutorialSeen, IsCooldownActive, IsResetActive))

class DiamondVaultData {
public:
    // Must equal DiamondVaultState::Max. IsFull goes by the state and the filling is capped by
    // this number, so a lower cap would leave the vault forever short of full and its reset would
    // not start.
    static constexpr int kMaxAmount = 600;

    // A new vault holds 300.
    DiamondVaultData();
    explicit DiamondVaultData(const DiamondVaultDataSaveFormat& saved);
    DiamondVaultDataSaveFormat ToSaveFormat() const;

    const IUpdatingValue<Currency>& DiamondsAmount() const { return DiamondsAmountLocal; }
    bool IsFull() const { return State() == DiamondVaultState::Max; }
    // True from 300 diamonds on, whether or not a cooldown is running; callers that care about the
    // cooldown must check it separately.
    bool CanBePurchased() const { return State() != DiamondVaultState::Default; }
    DiamondVaultState State() const;
    const IUpdatingValue<bool>& IsResetActive() const { return IsResetActiveLocal; }
    const IUpdatingValue<bool>& IsCooldownActive() const { return IsCooldownActiveLocal; }
    bool IsEmpty() const { return DiamondsAmountLocal.Value() == 0; }
    // Drops any fraction, so 299.9 is 299 and still below the first threshold.
    int Amount() const { return static_cast<int>(DiamondsAmountLocal.Value().ToDouble()); }

    // The fields are public for the data manager, which writes them and then saves. Readers get a
    // const object and subscribe through the read-only accessors above.
    UpdatingValue<Currency> DiamondsAmountLocal;
    // Means something only while IsCooldownActiveLocal is set; otherwise it is the date of an
    // earlier cooldown or of the vault's creation.
    DateTime CooldownDateTime;
    UpdatingValue<bool> IsCooldownActiveLocal;
    DateTime ResetDateTime;
    UpdatingValue<bool> IsResetActiveLocal;
    bool IsHintsSeen = false;
};

// The vault's store product; the built-in id is "com.brightfold.tidewater_diamond_vault".
struct DiamondVaultOfferDataContainer : IPurchaseSupportable {
    std::string ProductId = "com.brightfold.tidewater_diamond_vault";

    static DiamondVaultOfferDataContainer Load();
    // Consumable, because the vault refills and the same product is bought again.
    std::vector<CommonProductData> GetProducts() const override { return {{ProductId, CustomProductType::Consumable}}; }
};
BOOST_DESCRIBE_STRUCT(DiamondVaultOfferDataContainer, (), (ProductId))

class IDiamondVaultDataManager {
public:
    virtual ~IDiamondVaultDataManager() = default;
    virtual const DiamondVaultData& Data() const = 0;
    virtual void SetHintsAsSeen() = 0;
    // Hands out a mutable timer from a const method, so that screens holding a read-only manager
    // can still subscribe to its ticks.
    virtual TimerHandlerUtil& CooldownTimer() const = 0;
    virtual TimerHandlerUtil& ResetTimer() const = 0;
};

class DiamondVaultDataManager final : public BaseDataManager<DiamondVaultData, DiamondVaultDataSaveFormat>,
                                      public IDiamondVaultDataManager {
public:
    // The popup divides by this same number to say how many tasks are left, so a change here
    // reaches both.
    static constexpr int kTaskDiamonds = 30;

    DiamondVaultDataManager(IDataManager& store, const IRemoteConfigData& remote);

    const DiamondVaultData& Data() const override { return BaseDataManager::Data(); }
    void SetHintsAsSeen() override;
    TimerHandlerUtil& CooldownTimer() const override { return *_cooldownTimer; }
    TimerHandlerUtil& ResetTimer() const override { return *_resetTimer; }

    // Nothing once full.
    void TryIncreaseDiamonds(int count);
    // Adds up to the cap but starts no countdown. A caller that uses it directly must call
    // TryStartReset afterwards, as TryIncreaseDiamonds does.
    void FillDiamondVault(int count);
    // Does nothing below 600; on a full vault it starts the countdown anew from now.
    void TryStartReset();
    void ResetDiamondVault();
    // Empties the vault and switches it off for the cooldown. It also ends a reset countdown.
    void StartCooldown();
    void Dispose() override;

private:
    DateTime ResetTarget() const;
    DateTime CooldownTarget() const;
    void OnResetPassed();
    void OnCooldownPassed();

    // Held by reference and read whenever a target is computed, so it must outlive this manager.
    const IRemoteConfigData& _remote;
    std::unique_ptr<TimerHandlerUtil> _resetTimer;
    std::unique_ptr<TimerHandlerUtil> _cooldownTimer;
};

}  // namespace Tidewater
