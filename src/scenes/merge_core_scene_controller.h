// The location of a board, template "MergeCoreSceneController": it frames the board, starts its session, and leads
// back to the garden.
#pragma once

#include "board/gameplay/session/board_services.h"
#include "locations/meta_location_data.h"
#include "scenes/custom_scene_controller.h"

namespace Tidewater {

class BoardSession;
class MergeCoreMechanicsController;
class MetaSceneDataManager;
class ServerDataContainer;
struct MergeCoreGameSettingsContainer;

class MergeCoreSceneController final : public CustomSceneController {
public:
    struct Services {
        CustomSceneServices scene;
        BoardServices board;
        const MergeCoreGameSettingsContainer& gameSettings;
        const ServerDataContainer& serverData;
        const MetaSceneDataManager& metaSceneData;
    };

    // Location data of any other kind than MergeCoreLocationData opens the main board.
    void Init(const GameLocationDataPtr& locationData, const Services& services);
    // Before Init, while the board is built out of sight: makes up to `most` of the `count` units that the board will
    // put in its cells at once, and says whether all stand.
    bool MakeUnitsAhead(int count, int most);

    GameLocation Location() const override { return GameLocation::MergeCoreGame; }
    BoardSession& Session() const;

    void ApplicationBackgroundStateChanged(bool isInBackground) override;
    CommandPtr GetTaskCompletePostProcess() override;
    // During the first tutorials, the way home leads to the decor of the task that has just become ready. Else null.
    DecorPackPtr GetFocusingDecorData() const;

private:
    void Dispose() override;
    void CheckSceneDuration(TimeSpan duration) override;
    Node& GetRewardFlyingDefaultTransform() const override;

    MergeCoreMechanicsController& Mechanics() const;
    void PlaceBoard();
    // Again whenever the window changes its shape.
    void FrameBoard();
    // Within the room of the world that the board's HUD leaves it, midway between its top and bottom: smaller when it
    // is taller or wider than the room, else larger until it fills the room's height or its width.
    void KeepBoardWithin(const Rect& room);
    void FitBoardInRoom();
    void PlaceShores();

    std::optional<Services> _services;
    bool _isMainBoard = true;
    // Where the screen's framing puts the board, before it keeps within the room.
    Vec3 _framedPosition{0};
    Vec2 _framedScale{1};
    Rect _framedTray;
    std::optional<Rect> _room;
};

}  // namespace Tidewater
