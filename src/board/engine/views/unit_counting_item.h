// A unit's picture ("Icon") with a "Count" and an "InfoButton". "Hud/UnitCountingItem" is a small one.
#pragma once

#include "board/engine/elements/element_item_counting.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
class Image;
class Label;
}  // namespace Platform

namespace Tidewater {

class UnitCountingBaseItem : public Component {
public:
    void Init(Sprite unitSprite, Callback onInfoPressed);
    void Dispose() { SetActive(false); }
    // The number alone.
    virtual void UpdateTaskCountText(int currentCount);

protected:
    void Awake() override;

    Image* _taskUnitImage = nullptr;
    Label* _taskCountText = nullptr;
    Button* _infoButton = nullptr;
};

class UnitCountingItem : public UnitCountingBaseItem {
public:
    void Init(const ElementItemCountingServerData& countingData, Sprite unitSprite, Callback onInfoPressed);
    // "2/5", and never more than is needed.
    void UpdateTaskCountText(int currentCount) override;
    const ElementItemCountingServerData& CountingData() const { return _countingData; }

protected:
    ElementItemCountingServerData _countingData;
};

}  // namespace Tidewater
