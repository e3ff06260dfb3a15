// Repair of saved state that has become inconsistent: when every condition holds, every listed part of the game
// repairs, or resets, its own data. Conditions and parts must outlive the manager.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace Tidewater {

class IDataChangeCondition {
public:
    virtual ~IDataChangeCondition() = default;
    // Whether this sign of damage is present.
    virtual bool IsConditionValid() const = 0;
};

class IDataRecoverable {
public:
    virtual ~IDataRecoverable() = default;
    virtual void RecoverData() = 0;
};

class IDataResettable {
public:
    virtual ~IDataResettable() = default;
    virtual void ResetData() = 0;
};

using DataChangeConditions = std::vector<const IDataChangeCondition*>;

class DataRecoverBaseManager : public Object {
public:
    DataRecoverBaseManager(DataChangeConditions conditions, std::vector<IDataRecoverable*> items);

    bool TryRecoverData();
    void RecoverData();

private:
    DataChangeConditions _conditions;
    std::vector<IDataRecoverable*> _items;
};

// Tries a recovery as soon as it is built, and can tell the player afterwards.
class DamagedDataRecoverManager final : public DataRecoverBaseManager {
public:
    // Queues a message popup.
    using ShowMessage = Fn<void(const std::string& message)>;

    DamagedDataRecoverManager(ShowMessage showMessage, DataChangeConditions conditions,
                              std::vector<IDataRecoverable*> items);

    void TryRecoverDamagedData() { _isRecovered = TryRecoverData(); }
    // At every call, for as long as the last try recovered something.
    void TryShowRecoverPopup() const;

private:
    ShowMessage _showMessage;
    bool _isRecovered = false;
};

class DataResetBaseManager : public Object {
public:
    DataResetBaseManager(DataChangeConditions conditions, std::vector<IDataResettable*> items, Callback resetGame);

    void TryResetData();
    void ResetData();
    bool IsReset() const { return _isReset; }
    // For the caller to run when it sees fit.
    const Callback& ResetGame() const { return _resetGame; }

private:
    DataChangeConditions _conditions;
    std::vector<IDataResettable*> _items;
    Callback _resetGame;
    bool _isReset = false;
};

}  // namespace Tidewater
