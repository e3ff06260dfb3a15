// What the short event keeps about a player, in one entry of the common store: every event that ever started, the
// settings of the current or last one, and how far its board has come. The settings record is also the form of the
// remote record that announces the next event.
#pragma once

#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <vector>

#include "core/events/safe_action.h"
#include "core/events/updating_value.h"
#include "core/saves/record_manager.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

NAMED_ENUM(ShortEventAvailableState, Start = 0 ENUM_TEXT("Start"), End = 1 ENUM_TEXT("End"))

struct ShortEventSettingsDataSaveFormat {
    std::string ID;
    // Written and read as at least 1.
    int Index = 1;
    DateTime StartDate = Clock::Now().AddDays(-1);
    float DurationInDays = 0;
    int UserProgressMinLevel = 0;
    int ElementDropChance = 5;
    std::vector<int> ElementsLevelSignificance{80, 15, 5};
};
BOOST_DESCRIBE_STRUCT(ShortEventSettingsDataSaveFormat, (),
                      (ID, Index, StartDate, DurationInDays, UserProgressMinLevel, ElementDropChance,
                       ElementsLevelSignificance))

class IShortEventSettingsData {
public:
    virtual ~IShortEventSettingsData() = default;
    virtual const std::string& ID() const = 0;
    virtual int Index() const = 0;
    virtual DateTime StartDate() const = 0;
    virtual DateTime FinishDate() const = 0;
    virtual float DurationInDays() const = 0;
    // From the start, which has been reached, until the finish.
    virtual bool IsActive() const = 0;
    // Counted from 1.
    virtual int UserProgressMinLevel() const = 0;
    virtual int ElementDropChance() const = 0;
    virtual const std::vector<int>& ElementsLevelSignificance() const = 0;
    virtual std::string ToString() const = 0;
};

class ShortEventSettingsData final : public IShortEventSettingsData {
public:
    // A fresh record: no event, started a day ago and over at once.
    ShortEventSettingsData() : ShortEventSettingsData(ShortEventSettingsDataSaveFormat{}) {}
    explicit ShortEventSettingsData(const ShortEventSettingsDataSaveFormat& saved);
    ShortEventSettingsDataSaveFormat ToSaveFormat() const;

    const std::string& ID() const override { return _saved.ID; }
    int Index() const override { return _saved.Index; }
    DateTime StartDate() const override { return _saved.StartDate; }
    DateTime FinishDate() const override;
    float DurationInDays() const override { return _saved.DurationInDays; }
    bool IsActive() const override;
    int UserProgressMinLevel() const override { return _saved.UserProgressMinLevel; }
    int ElementDropChance() const override { return _saved.ElementDropChance; }
    const std::vector<int>& ElementsLevelSignificance() const override { return _saved.ElementsLevelSignificance; }
    std::string ToString() const override;

private:
    ShortEventSettingsDataSaveFormat _saved;
};
using ShortEventSettingsPtr = std::shared_ptr<ShortEventSettingsData>;

struct ShortEventItemDataSaveFormat {
    std::string ID;
    bool IsActive = true;
    bool HasBeenActivated = false;
    bool IsCompleteFlowShown = false;
};
BOOST_DESCRIBE_STRUCT(ShortEventItemDataSaveFormat, (), (ID, IsActive, HasBeenActivated, IsCompleteFlowShown))

// One event that has started.
struct ShortEventItemData {
    explicit ShortEventItemData(std::string id) : ID(std::move(id)), IsActiveLocal(true) {}
    explicit ShortEventItemData(const ShortEventItemDataSaveFormat& saved);
    ShortEventItemDataSaveFormat ToSaveFormat() const;
    const IUpdatingValue<bool>& IsActive() const { return IsActiveLocal; }

    std::string ID;
    UpdatingValue<bool> IsActiveLocal;
    bool HasBeenActivated = false;
    bool IsCompleteFlowShown = false;
};

struct ShortEventProgressDataSaveFormat {
    int Level = 0;
};
BOOST_DESCRIBE_STRUCT(ShortEventProgressDataSaveFormat, (), (Level))

// The highest level an event item has reached, plus 1: 0 before the first.
struct ShortEventProgressData {
    int Level = 0;
    std::string ToString() const { return "Level: " + std::to_string(Level); }
};

struct ShortEventDataSaveFormat {
    std::vector<ShortEventItemDataSaveFormat> ShortEvents;
    // A part that is missing or null takes its fresh value, and the rest of the record is kept.
    ShortEventSettingsDataSaveFormat SettingsData;
    ShortEventProgressDataSaveFormat ProgressData;
};
BOOST_DESCRIBE_STRUCT(ShortEventDataSaveFormat, (), (ShortEvents, SettingsData, ProgressData))

class ShortEventData {
public:
    ShortEventData() = default;
    explicit ShortEventData(const ShortEventDataSaveFormat& saved);
    ShortEventDataSaveFormat ToSaveFormat() const;

    // In start order.
    const std::vector<std::shared_ptr<ShortEventItemData>>& ShortEvents() const { return ShortEventsLocal; }
    const IShortEventSettingsData& SettingsData() const { return *SettingsDataLocal; }
    const ShortEventProgressData& ProgressData() const { return ProgressDataLocal; }
    // The first entry of that ID, or null.
    ShortEventItemData* GetShortEventData(const std::string& id) const;
    std::string ToString() const;

    std::vector<std::shared_ptr<ShortEventItemData>> ShortEventsLocal;
    ShortEventSettingsPtr SettingsDataLocal = std::make_shared<ShortEventSettingsData>();
    ShortEventProgressData ProgressDataLocal;
};

class IShortEventDataManager {
public:
    virtual ~IShortEventDataManager() = default;
    virtual const ShortEventData& Data() const = 0;
    virtual const ISafeAction<>& OnShortEventStart() const = 0;
    virtual void StartShortEvent(ShortEventSettingsPtr settings) = 0;
    virtual void CompleteShortEvent() = 0;
    // Raises the progress to `level`; false when it was there already.
    virtual bool TryLevelUp(int level) = 0;
};

class ShortEventDataManager final : public BaseDataManager<ShortEventData, ShortEventDataSaveFormat>,
                                    public IShortEventDataManager {
public:
    explicit ShortEventDataManager(IDataManager& store);

    const ShortEventData& Data() const override { return BaseDataManager::Data(); }
    const ISafeAction<>& OnShortEventStart() const override { return _onShortEventStart; }
    // The settings become the stored ones, and the event gets its entry; the progress begins again.
    void StartShortEvent(ShortEventSettingsPtr settings) override;
    void CompleteShortEvent() override;
    bool TryLevelUp(int level) override;

    // The entry of the stored settings' ID, or null.
    const ShortEventItemData* GetShortEventItemData() const;
    void SetCompleteFlowToShown();

private:
    SafeAction<> _onShortEventStart;
};

}  // namespace Tidewater
