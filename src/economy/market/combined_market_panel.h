// The base of the shop's panels. A panel that is given no data stays hidden, and is neither set up nor disposed.
#pragma once

#include <memory>

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Tidewater {

struct CombinedMarketPanelBaseData {
    virtual ~CombinedMarketPanelBaseData() = default;
};

// The data of a panel that sells through the store, which covers the shop while a purchase runs.
struct LoaderSwitchingPanelData : CombinedMarketPanelBaseData {
    // Set by the shop's popup.
    Fn<void(bool)> SetLoaderVisibility;
};

class CombinedMarketPanel : public Component {
public:
    void TryInit(std::shared_ptr<CombinedMarketPanelBaseData> data);
    void TryDispose();
    bool IsPanelActive() const { return _data != nullptr; }
    virtual float GetPanelHeight() const;

protected:
    virtual void Init() {}
    virtual void Dispose() {}

    // Throws for data of another kind.
    template <class T>
    T& Data() const {
        return dynamic_cast<T&>(*_data);
    }

private:
    std::shared_ptr<CombinedMarketPanelBaseData> _data;
};

}  // namespace Tidewater
