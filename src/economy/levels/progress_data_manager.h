// The saved level and experience of each board: "DefaultGame" for the main one, and an event's under its own name.
#pragma once

#include "core/saves/data_managers_container.h"
#include "core/saves/record_manager.h"
#include "economy/levels/progress_data.h"

namespace Tidewater {

// A level table. Levels are zero-based, and lie below MaxLevel.
class IUserProgressServerData {
public:
    virtual ~IUserProgressServerData() = default;

    virtual double GetXpByLevel(int level) const = 0;
    // The line's share of the level, as a fraction.
    virtual double GetProgressPercent(ProgressType type, int level) const = 0;
    virtual int MaxLevel() const = 0;
};

class IProgressDataManager {
public:
    virtual ~IProgressDataManager() = default;

    virtual const UserProgressData& Data() const = 0;
    // Nothing raises it; listen to the record's Level instead.
    virtual const ISafeAction<>& OnProgressChangedAction() const = 0;
    // May be null.
    virtual const IUserProgressServerData* ServerData() const = 0;
    virtual void ResetData() = 0;
    // Past the table's last row.
    virtual bool IsMaxLevel() const = 0;
    virtual bool IncrementProgress(ProgressType progressType, double amount, bool isChangeActive) = 0;
};

class ProgressDataManager final : public BaseDataManager<UserProgressData, UserProgressDataSaveFormat>,
                                  public IProgressDataManager,
                                  public IItemNameHandler {
public:
    ProgressDataManager(IDataManager& store, const std::string& gameName, const IUserProgressServerData* serverData);

    const std::string& ItemName() const override { return _gameName; }
    const UserProgressData& Data() const override { return BaseDataManager::Data(); }
    const ISafeAction<>& OnProgressChangedAction() const override { return _onProgressChangedAction; }
    const IUserProgressServerData* ServerData() const override { return _serverData; }
    void ResetData() override;
    bool IsMaxLevel() const override;
    bool IncrementProgress(ProgressType progressType, double amount, bool isChangeActive) override;

    // Sets each line's maximum from the table.
    void CheckLevelData();
    // Returns whether there was a level to rise to.
    bool LevelUp();
    void ResetProgressDurationTimer();

private:
    // Beyond any table, and far from where a level's successor would overflow.
    static constexpr int kHighestLevel = 100'000;

    // A saved level outside the table takes the nearest level of it.
    void CheckSavedLevel();

    std::string _gameName;
    const IUserProgressServerData* _serverData;
    SafeAction<> _onProgressChangedAction;
};

class ProgressDataManagersContainer final : public DataManagersContainer<ProgressDataManager, IProgressDataManager> {
public:
    using LevelTableLookup = Fn<const IUserProgressServerData*(const std::string& gameName)>;

    ProgressDataManagersContainer(IDataManager& store, LevelTableLookup getServerData,
                                  std::string defaultName = "DefaultGame")
        : DataManagersContainer(std::move(defaultName)), _store(store), _getServerData(std::move(getServerData)) {}

private:
    std::unique_ptr<ProgressDataManager> GetNewDataManager(const std::string& gameName) override;

    IDataManager& _store;
    LevelTableLookup _getServerData;
};

}  // namespace Tidewater
