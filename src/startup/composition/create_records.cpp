// The store, and the records that everything else reads.
#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/elements/board_elements_container.h"
#include "board/engine/saves/board_data_manager.h"
#include "config/sheets/server_data_container.h"
#include "config/sheets/spreadsheet_data_manager.h"
#include "core/settings/device_settings.h"
#include "economy/inventory/inventory_data_manager.h"
#include "economy/rewards/collectable_item_animation_ui_factory.h"
#include "platform/runtime/runtime.h"
#include "services/accounts/sign_in_providers.h"
#include "services/retention/retention_data_manager.h"
#include "startup/composition/managers.h"
#include "startup/pending/pending_manager.h"

namespace Tidewater {

// Creates the server sheets and the data manager first, then the records built on them, and leaves
// the results in Managers for the later composition steps. The remote config and the reward
// factory must exist on entry.
void CreateRecords(Managers& m) {
    m.serverData = m.Make<ServerDataContainer>();
    // The remote config decides which sheet type is loaded, so it must be ready by now. Init comes
    // before boardElements, which is built on this container.
    m.serverData->Init(SpreadsheetDataManager::GetGoogleSheetType(m.Remote()));

    m.dataManager = m.Make<CustomDataManager>();

    m.retentionData = m.Make<RetentionDataManager>(*m.dataManager);

    m.boardElements = m.Make<BoardElementsDataManagersContainer>(*m.serverData);

    m.boards = m.Make<BoardDataManagersContainer>(*m.dataManager, *m.boardElements);

    m.inventoryData = m.Make<InventoryDataManager>(*m.dataManager);

    m.elementViews = m.Make<ElementViewAssetsManager>();
    // The factory already exists but is completed only here, because its sprite lookup is bound to
    // elementViews, made one line earlier.
    m.rewardFactory->Init(m.elementViews->Bind(&ElementViewAssetsManager::GetSprite));

    m.deviceSettings = m.Make<DeviceSettingsDataManager>(*m.dataManager);

    m.ReportStep("FireBaseManager", true);
    // Takes its provider from the Runtime entry for LocalFacebook, so that entry must be
    // registered first. The two reports around it mark the start and end of this step.
    m.facebook = m.Make<FacebookManager>(Runtime::Get<LocalFacebook>().provider);
    m.ReportStep("FireBaseManager", false);
}

}  // namespace Tidewater
