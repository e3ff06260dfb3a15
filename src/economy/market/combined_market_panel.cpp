/*
 * Gives a panel its data before showing it and setting it up, because the setup may read that
 * data.
 */
#include "economy/market/combined_market_panel.h"

#include "platform/widgets/layout.h"

namespace Tidewater {

void CombinedMarketPanel::TryInit(std::shared_ptr<CombinedMarketPanelBaseData> data) {
    _data = std::move(data);
    SetActive(IsPanelActive());
    if (IsPanelActive()) Init();
}

void CombinedMarketPanel::TryDispose() {
    if (IsPanelActive()) Dispose();
}

float CombinedMarketPanel::GetPanelHeight() const {
    const auto* element = GetNode().GetComponent<LayoutElement>();
    // A negative preferred height counts as not set, and the node's own height is used; zero is
    // taken as it is.
    return element && element->PreferredSize().y >= 0 ? element->PreferredSize().y : GetNode().Size().y;
}

}  // namespace Tidewater
