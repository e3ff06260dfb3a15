// A season of the battle pass as the remote configuration describes it, and as the player's record keeps the one
// started last. The same JSON is the remote value "BattlePassActivationRemoteData".
#pragma once

#include <optional>
#include <string>

#include "core/prelude.h"
#include "platform/json/mapper.h"

namespace Tidewater {

struct BattlePassSettingsDataSaveFormat {
    std::string ID;
    int Index = 1;
    DateTime StartDate;
    float DurationInDays = 0;
    int StorylineDay = 0;
    int XpDropSignificance = 0;
};
BOOST_DESCRIBE_STRUCT(BattlePassSettingsDataSaveFormat, (),
                      (ID, Index, StartDate, DurationInDays, StorylineDay, XpDropSignificance))

class IBattlePassSettingsData {
public:
    virtual ~IBattlePassSettingsData() = default;
    virtual const std::string& ID() const = 0;
    virtual DateTime StartDate() const = 0;
    virtual DateTime FinishDate() const = 0;
    virtual float DurationInDays() const = 0;
    virtual int StorylineDay() const = 0;
    virtual bool IsActive() const = 0;
    // A merge drops experience when a draw from 0 to 99 is at most this, so 20 means 21 in 100.
    virtual int XpDropSignificance() const = 0;
    // At least 1: it picks the season's pictures and reward table.
    virtual int Index() const = 0;
};

class BattlePassSettingsData final : public IBattlePassSettingsData {
public:
    // Never active: it began a day ago and lasts no time.
    BattlePassSettingsData();
    explicit BattlePassSettingsData(const BattlePassSettingsDataSaveFormat& saved);
    BattlePassSettingsDataSaveFormat ToSaveFormat() const;

    // Empty for a text that is empty or does not parse; `error` then says why, if it was not empty.
    static std::optional<BattlePassSettingsData> Parse(const std::string& json, std::string* error = nullptr);

    const std::string& ID() const override { return _saved.ID; }
    DateTime StartDate() const override { return _saved.StartDate; }
    DateTime FinishDate() const override;
    float DurationInDays() const override { return _saved.DurationInDays; }
    int StorylineDay() const override { return _saved.StorylineDay; }
    // From a second before the start until the duration has passed.
    bool IsActive() const override;
    int XpDropSignificance() const override { return _saved.XpDropSignificance; }
    int Index() const override { return _saved.Index; }

    // The window of an extension: `days` from `start`.
    void SetWindow(DateTime start, float days);
    std::string ToString() const;

private:
    BattlePassSettingsDataSaveFormat _saved{.DurationInDays = 0};
};

}  // namespace Tidewater
