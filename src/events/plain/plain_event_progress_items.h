// One level of the plain event's track, template "Events/PlainEventProgressItem": its number, the two halves of the
// track that join it to the levels below and above, and its reward cell, which shows the reward and its claim state.
#pragma once

#include <optional>

#include "events/plain/plain_event_data.h"
#include "monetization/battle_pass/data/remote_reward_data.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace Tidewater {

class IElementInfoManager;
class ISoundManager;

class PlainEventRewardItem final : public Component {
public:
    struct Setup {
        ISoundManager* sound = nullptr;
        const PlainEventProgressItemData* data = nullptr;
        Callback onPressed;
        Fn<bool()> isUnlocked;
        // Zero-based.
        int level = 0;
        RemoteRewardPtr reward;
        IElementInfoManager* elementInfo = nullptr;
    };

    void Init(Setup setup);
    // At once, or with the claim button and then the check mark popping in or out.
    void SetView(bool isForce, bool isClaimAnimationNeed, bool isCheckMarkAnimationNeed);
    void CheckState() { SetView(false, true, true); }
    Sprite RewardImage() const;
    void Dispose();

private:
    void ShowReward();
    // The reward's name stands between its picture and its lock or check mark; the claim button takes its place.
    void ShowName(bool isClaimable);

    Setup _setup;
    // Owns the listeners of one showing.
    std::optional<Object> _showing;
};

class PlainEventProgressItem final : public Component {
public:
    struct Setup {
        ISoundManager* sound = nullptr;
        IElementInfoManager* elementInfo = nullptr;
        const PlainEventProgressData* progress = nullptr;
        PlainEventProgressItemPtr data;
        // With the zero-based level.
        Fn<void(int)> onClaimPressed;
        Fn<RemoteRewardPtr(int)> getRewardData;
        // The top of the track: nothing above it to join.
        bool isLast = false;
    };

    void Init(Setup setup);
    int Level() const { return _setup.data ? _setup.data->Level() : 0; }
    bool IsUnlocked() const;
    Sprite DefaultRewardImage() const;
    void Dispose();

    // How much of the half below (previous) or above (next) a level is filled: the segment between levels L and L + 1
    // fills while the current level is L + 1, its first half on L and its second on L + 1.
    static float GetTrackShare(int level, int current, double ratio, bool isNext);

private:
    void Load(const Json& properties) override;
    void UpdateView(bool isForce);

    Setup _setup;
    // For a level still ahead, and for one that the track has passed.
    std::vector<Sprite> _levelBackgrounds;
    std::optional<Object> _showing;
};

}  // namespace Tidewater
