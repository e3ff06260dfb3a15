// The store, and the records that everything else reads.
#include "startup/composition/managers.h"

namespace Tidewater {

void CreateRecords(Managers& m) {
    // UNWIRED m.dataManager = m.Make<CustomDataManager>(...);

    // UNWIRED m.retentionData = m.Make<RetentionDataManager>(...);

    // UNWIRED m.boardElements = m.Make<BoardElementsDataManagersContainer>(...);

    // UNWIRED m.boards = m.Make<BoardDataManagersContainer>(...);

    // UNWIRED m.inventoryData = m.Make<InventoryDataManager>(...);

    // UNWIRED m.elementViews = m.Make<ElementViewAssetsManager>(...);

    // UNWIRED m.deviceSettings = m.Make<DeviceSettingsDataManager>(...);
}

}  // namespace Tidewater
