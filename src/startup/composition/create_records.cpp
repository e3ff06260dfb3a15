// The store, and the records that everything else reads.
#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/elements/board_elements_container.h"
#include "board/engine/saves/board_data_manager.h"
#include "config/sheets/server_data_container.h"
#include "startup/composition/managers.h"

namespace Tidewater {

void CreateRecords(Managers& m) {
    m.dataManager = m.Make<CustomDataManager>();

    // UNWIRED m.retentionData = m.Make<RetentionDataManager>(...);

    m.boardElements = m.Make<BoardElementsDataManagersContainer>(ServerDataContainer());

    m.boards = m.Make<BoardDataManagersContainer>(*m.dataManager, *m.boardElements);

    // UNWIRED m.inventoryData = m.Make<InventoryDataManager>(...);

    m.elementViews = m.Make<ElementViewAssetsManager>();

    // UNWIRED m.deviceSettings = m.Make<DeviceSettingsDataManager>(...);
}

}  // namespace Tidewater
