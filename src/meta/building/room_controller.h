// One room of the house: the root of the template "MetaScene/Rooms/<zone>", whose property "zone" names its layout.
#pragma once

#include "meta/scene/estate_services.h"

namespace Tidewater {

class ReceptionistDecorModel;
class ScreenshotCameraController;

class RoomController : public Component {
public:
    // Makes the nodes. It comes before all else, since the cameras need the limits first.
    virtual void Build();
    virtual void Init(const EstateServices& services, DecorHudFactory& hudFactory,
                      ScreenshotCameraController& screenshots);
    virtual void Dispose();

    const PlaceLayout& Layout() const { return _layout; }
    // The room's own outline, which its photo takes.
    Node& CameraLimitItemsContainer() const { return Require("CameraLimits"); }
    // The outline that the camera keeps to: the room's, with its ceiling and floor running on above and below, into
    // which a phone taller than 9:16 sees while it keeps the room's width in view.
    Node& ViewLimitItemsContainer() const { return Require("ViewLimits"); }
    // Those that the sheet knows.
    const std::vector<MetaSceneDecorItemBase*>& MetaSceneRoomDecorItems() const { return _metaSceneRoomDecorItems; }
    // Decor models that are no items.
    virtual std::vector<DecorBaseModel*> OtherModels() const { return {}; }
    // In the world, the opaque part of what the room draws now of the decor of that id, or of the piece of its scenery
    // of that name, which a chat speaks of.
    std::optional<Rect> FindSubject(const std::string& name) const;

protected:
    void OnDecorPressed(const DecorStatePtr& decor, Vec3 position);

private:
    void Load(const Json& properties) override;
    void OnAnyDecorVariationChanged();

    MetaSceneZoneName _metaSceneZoneName = MetaSceneZoneName::Room1;
    PlaceLayout _layout;
    std::vector<MetaSceneDecorItemBase*> _metaSceneRoomDecorItems;
    std::optional<EstateServices> _services;
    ScreenshotCameraController* _screenshots = nullptr;
};

class ReceptionRoomController final : public RoomController {
public:
    void Build() override;
    void Init(const EstateServices& services, DecorHudFactory& hudFactory,
              ScreenshotCameraController& screenshots) override;
    void Dispose() override;
    std::vector<DecorBaseModel*> OtherModels() const override;

private:
    ReceptionistDecorModel& Receptionist() const;
};

}  // namespace Tidewater
