/*
 * Holds one season's settings, read from JSON or from the record. The finish date and the active
 * state are worked out from the start and the duration on request, so SetWindow moves both at
 * once.
 */
#include "monetization/battle_pass/data/battle_pass_settings_data.h"

#include <algorithm>

#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"

namespace Tidewater {

BattlePassSettingsData::BattlePassSettingsData() {
    _saved.StartDate = Clock::Now().AddDays(-1);
}

BattlePassSettingsData::BattlePassSettingsData(const BattlePassSettingsDataSaveFormat& saved) : _saved(saved) {
    // An index below 1, say 0 or -3, becomes 1.
    _saved.Index = std::max(1, saved.Index);
}

BattlePassSettingsDataSaveFormat BattlePassSettingsData::ToSaveFormat() const {
    BattlePassSettingsDataSaveFormat saved = _saved;
    saved.Index = std::max(1, saved.Index);
    return saved;
}

std::optional<BattlePassSettingsData> BattlePassSettingsData::Parse(const std::string& json, std::string* error) {
    // Leaves `error` untouched, so a caller can tell no text from a bad one.
    if (json.empty()) return std::nullopt;
    try {
        const Json parsed = Json::Parse(json);
        // Caught below like a parse failure, so it reaches the caller as text in `error`.
        if (!parsed.IsObject()) throw std::invalid_argument("not a JSON object");
        return BattlePassSettingsData(FromJson<BattlePassSettingsDataSaveFormat>(parsed));
    } catch (const std::exception& exception) {
        if (error) *error = exception.what();
        return std::nullopt;
    }
}

DateTime BattlePassSettingsData::FinishDate() const {
    return _saved.StartDate.AddDays(_saved.DurationInDays);
}

bool BattlePassSettingsData::IsActive() const {
    const DateTime now = Clock::Now();
    // With a start at noon and a duration of 0.5 days, the season is active from just after
    // 11:59:59 until midnight, midnight itself excluded.
    return (now - _saved.StartDate).TotalDays() < _saved.DurationInDays &&
           (_saved.StartDate - now) < TimeSpan::FromSeconds(1);
}

void BattlePassSettingsData::SetWindow(DateTime start, float days) {
    _saved.StartDate = start;
    _saved.DurationInDays = days;
}

std::string BattlePassSettingsData::ToString() const {
    return Format(
        "\nID: {0}\nIndex: {1}\nStartDate: {2}\nFinishDate: {3}\nDurationInDays: {4}\nStorylineDay: {5}"
        "\nXpDropSignificance: {6}\nIsActive: {7}",
        _saved.ID, _saved.Index, _saved.StartDate.ToString(), FinishDate().ToString(), _saved.DurationInDays,
        _saved.StorylineDay, _saved.XpDropSignificance, IsActive());
}

}  // namespace Tidewater
