/*
 * Runs a repair or a reset over a list of items, in list order, once all conditions hold. The Try
 * methods check the conditions and note or return the outcome; RecoverData and ResetData act
 * without checking.
 */
#include "core/saves/data_recovery.h"

#include <algorithm>

#include "platform/text/translations.h"

namespace Tidewater {
namespace {

bool AllHold(const DataChangeConditions& conditions) {
    // An empty list of conditions counts as holding, so the change then goes ahead at every try.
    return std::ranges::all_of(conditions, &IDataChangeCondition::IsConditionValid);
}

}  // namespace

DataRecoverBaseManager::DataRecoverBaseManager(DataChangeConditions conditions, std::vector<IDataRecoverable*> items)
    : _conditions(std::move(conditions)), _items(std::move(items)) {}

bool DataRecoverBaseManager::TryRecoverData() {
    if (!AllHold(_conditions)) return false;
    RecoverData();
    return true;
}

void DataRecoverBaseManager::RecoverData() {
    for (IDataRecoverable* item : _items) item->RecoverData();
}

DamagedDataRecoverManager::DamagedDataRecoverManager(ShowMessage showMessage, DataChangeConditions conditions,
                                                     std::vector<IDataRecoverable*> items)
    : DataRecoverBaseManager(std::move(conditions), std::move(items)), _showMessage(std::move(showMessage)) {
    // The items are called from within this constructor, so they must be ready for repair before
    // the manager is built.
    TryRecoverDamagedData();
}

void DamagedDataRecoverManager::TryShowRecoverPopup() const {
    if (_isRecovered) _showMessage(Translate("MessagePopup_RecoverMessage"));
}

DataResetBaseManager::DataResetBaseManager(DataChangeConditions conditions, std::vector<IDataResettable*> items,
                                           Callback resetGame)
    : _conditions(std::move(conditions)), _items(std::move(items)), _resetGame(std::move(resetGame)) {}

void DataResetBaseManager::TryResetData() {
    if (!AllHold(_conditions)) return;
    ResetData();
    // Set after the items are done, and a later try whose conditions fail leaves it set. The
    // callback to reset the game is not run here.
    _isReset = true;
}

void DataResetBaseManager::ResetData() {
    for (IDataResettable* item : _items) item->ResetData();
}

}  // namespace Tidewater
