/*
 * Covers the screen during loading with one of two looks: a plain one for the start of the game,
 * or a curtain that falls and rises. StartLoader and EndLoader belong together and need the same
 * flag, since one raises the blocker and the other lowers it. Init is optional; without it the
 * blocker and sound pointers stay null and their steps are left out.
 */
#include "locations/scene_loader.h"

#include "core/commands/flow.h"
#include "platform/render/image.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "ui/blockers/blocker.h"
#include "ui/sound/sound.h"

namespace Tidewater {

REGISTER_COMPONENT(SceneLoader);

void SceneLoader::Awake() {
    // Looked up once, and needed by ShowLooks and SetDestination, so neither can be called before
    // Awake.
    _gameStartLoadingObject = &Require("GameStartLoading");
    _locationChangeLoadingObject = &Require("LocationChangeLoading");
    _curtainImage = &Require("Curtain");
}

void SceneLoader::Init(ISoundManager& soundManager, IBlocker& blocker) {
    _soundManager = &soundManager;
    _blocker = &blocker;
}

CommandPtr SceneLoader::StartLoader(bool isLocationChange) {
    // Lazy, so that building the command changes nothing on screen, and the blocker and the node's
    // size are read only when it runs.
    return Lazy(Bind([this, isLocationChange] {
        // Turns on exactly one of the two looks.
        ShowLooks(!isLocationChange, isLocationChange);
        return Consecutive(
            {_blocker ? _blocker->Increase("StartLoader") : nullptr, isLocationChange ? GetFallCommand() : nullptr});
    }));
}

CommandPtr SceneLoader::EndLoader(bool isLocationChange) {
    // The looks are switched off after the rise, so IsActive() stays true until the curtain is up.
    // The inner Lazy reads the node's size only once the frame has passed.
    return Lazy(Bind([this, isLocationChange] {
        return Consecutive({
            OneFrame(),
            isLocationChange ? Lazy(Bind(&SceneLoader::GetRiseCommand)) : nullptr,
            Action(Bind([this] { ShowLooks(false, false); })),
            _blocker ? _blocker->Decrease("EndLoader") : nullptr,
        });
    }));
}

void SceneLoader::SetDestination(std::string nameKey) {
    _curtainImage->Require<Label>("Destination/Title").SetKey(std::move(nameKey));
}

void SceneLoader::ChangeProgressBar(float value) {
    Require<Image>("ProgressBar/Fill").SetFillAmount(value);
}

void SceneLoader::ShowLooks(bool gameStart, bool locationChange) {
    _gameStartLoadingObject->SetActive(gameStart);
    _locationChangeLoadingObject->SetActive(locationChange);
    _isActive = gameStart || locationChange;
}

CommandPtr SceneLoader::GetFallCommand() {
    // The curtain keeps its width and grows to the height of this node while its anchor moves down
    // by half of that. With a height of 1000 it ends 1000 high at y = -500.
    const float height = GetNode().Size().y;
    const Vec2 size(_curtainImage->SizeDelta().x, height);
    // No starting values are set, so the fall begins from wherever the last rise left the curtain.
    return Consecutive({
        _soundManager ? _soundManager->GetPlayCommand(SfxText::OpenScene) : nullptr,
        Tween(Sequence(*this)
                  .Append(Tweens::SizeDelta(*_curtainImage, size, CurtainAnimationDuration))
                  .Join(Tweens::AnchoredMoveY(*_curtainImage, -0.5f * height, CurtainAnimationDuration)),
              0, "StartLoader"),
    });
}

CommandPtr SceneLoader::GetRiseCommand() {
    // Sound and movement start together. The move takes 0.9 of the duration, 0.36 of 0.4 seconds,
    // so it ends shortly before the scaling does.
    return Parallel({
        _soundManager ? _soundManager->GetPlayCommand(SfxText::CloseScene) : nullptr,
        Tween(Sequence(*this)
                  .Append(Tweens::ScaleY(*_curtainImage, 1, CurtainAnimationDuration))
                  .Join(Tweens::AnchoredMoveY(*_curtainImage, GetNode().Size().y, 0.9f * CurtainAnimationDuration)),
              0, "EndLoader"),
    });
}

}  // namespace Tidewater
