// The decor sheet. It is only parsed here; MetaSceneDataManager checks it against the tasks.
#pragma once

#include "config/sheets/sheet_data.h"
#include "locations/estate/decor_row.h"

namespace Tidewater {

class MetaSceneDecorServerDataContainer final : public SheetData {
public:
    using Rows = std::vector<MetaSceneDecorServerDataSaveFormat>;

    // In sheet order.
    const Rows& MetaSceneServerDataItems() const { return _rows; }
    void SetData(Rows rows) { _rows = std::move(rows); }

private:
    void OnLoadComplete(const SheetTable& table) override;

    Rows _rows;
};

}  // namespace Tidewater
