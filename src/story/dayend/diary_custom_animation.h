// The diaries that do more than write a page. Such a scene is a row of blocks, which the back button steps back
// through.
#pragma once

#include "core/commands/flow.h"
#include "platform/render/sprite.h"
#include "platform/scene/node.h"
#include "story/actions/payloads.h"

namespace Tidewater {

class DiaryItem;
class DiaryThoughtItem;
class ISoundManager;
class IVibrationManager;
class TapToContinueButton;

// Where the book lies, and how far to the side things wait out of sight.
inline constexpr Vec2 DiaryCenterPosition{-20, -230};
inline constexpr float XDeviation = 1500;

struct AdditionalImagesContainer {
    std::string Id;
    std::vector<std::string> Sprites;
};
BOOST_DESCRIBE_STRUCT(AdditionalImagesContainer, (), (Id, Sprites))

struct AdditionalSceneObjectsContainer {
    std::string Id;
    // Templates.
    std::vector<std::string> SceneObjects;
};
BOOST_DESCRIBE_STRUCT(AdditionalSceneObjectsContainer, (), (Id, SceneObjects))

// The settings asset of that name: what each day lays on the table.
struct DiaryAdditionalImagesData {
    // Empty for a day that has none.
    std::vector<std::string> GetDayDiarySprites(const std::string& id) const;
    std::vector<std::string> GetDayDiarySceneObjects(const std::string& id) const;

    std::vector<AdditionalImagesContainer> _imagesContainers;
    std::vector<AdditionalSceneObjectsContainer> _sceneObjectsContainers;
};
BOOST_DESCRIBE_STRUCT(DiaryAdditionalImagesData, (), (_imagesContainers, _sceneObjectsContainers))

struct DiaryCustomAnimationData {
    ISoundManager& SoundManager;
    IVibrationManager& VibrationManager;
    const DiaryAdditionalImagesData& ImagesData;
    Tidewater::DiaryItem& DiaryItem;
    Tidewater::DiaryThoughtItem& DiaryThoughtItem;
    Node& MainItemsContainer;
    Fn<void(const std::string& stepName, bool isStarted)> SendAnalytics;
    Fn<CommandPtr(const DiaryTextsContainer&, bool isReversed)> GetSimpleDiaryAnimationCommand;
    // Both put the thing out of sight on the right.
    Fn<Node*(const Sprite&)> GetImage;
    Fn<Node*(const std::string& templateName)> GetSceneObject;
    Tidewater::TapToContinueButton& TapToContinueButton;
    Node& BackButton;
};

class DiaryCustomAnimationBaseItem : public Object {
public:
    // Null for a day without a scene.
    static std::unique_ptr<DiaryCustomAnimationBaseItem> Create(const std::string& id,
                                                                const DiaryCustomAnimationData& data);
    explicit DiaryCustomAnimationBaseItem(const DiaryCustomAnimationData& data) : Data(data) {}

    // All blocks, however often the player goes back.
    CommandPtr PlayCustomAnimation(DiaryServerData diaryServerData);
    void OnBackButtonPressed();
    // No further step starts.
    void Cancel();

protected:
    virtual std::string DayIndex() const = 0;
    virtual int ActionBlocksCount() const = 0;
    // Reversed when the block is entered by the back button.
    virtual CommandPtr GetCurrentCommand(int blockIndex, bool isReversed) = 0;

    // What the day's data lacks is logged; such a step is null, and such a picture blank.
    CommandPtr Write(bool isLastText, bool isReversed) const;
    // One step for each thought, and a last one that hides the bubble. Add them to the block itself, and not as a
    // group: cancelling the block would not stop that.
    std::vector<CommandPtr> Think(size_t first, size_t count) const;
    Node& MakeImage() const;
    Node& MakeSceneObject() const;
    // The first block: going back to it, `putAway` clears the table and the book returns, written already.
    CommandPtr GetDiaryWriteCommand(bool isReversed, const TweenHandle& putAway) const;
    CommandPtr Report(std::string stepName, bool isStarted) const;
    Node& Book() const;

    const DiaryCustomAnimationData Data;

private:
    void PlayBlock(bool isReversed);

    DiaryServerData _diaryServerData;
    int _currentBlockIndex = 0;
    CommandPtr _currentCommand;
    Callback _onSceneEnded;
};

}  // namespace Tidewater
