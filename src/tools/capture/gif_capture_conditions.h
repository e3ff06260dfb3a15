// When a recording of play is uploaded: remote configuration lists analytics events, each with the parameters it
// must carry, as JSON under "ScreenCaptureConditions".
#pragma once

#include "core/util/values.h"

namespace Tidewater {

struct GifCaptureConditionDataSaveFormat {
    std::string Name;
    float Delay = 0;
    std::vector<CustomKeyValuePairSaveFormat> Params;
};
BOOST_DESCRIBE_STRUCT(GifCaptureConditionDataSaveFormat, (), (Name, Delay, Params))

struct GifCaptureConditionData {
    // The analytics event that sets it off.
    std::string Name;
    // Seconds between the event and the recording.
    float Delay = 0;
    // Every one must match a parameter of the event.
    std::vector<CustomKeyValuePair> Params;

    GifCaptureConditionData() = default;
    GifCaptureConditionData(std::string name, float delay, std::vector<CustomKeyValuePair> params)
        : Name(std::move(name)), Delay(delay), Params(std::move(params)) {}
    explicit GifCaptureConditionData(const GifCaptureConditionDataSaveFormat& save)
        : Name(save.Name), Delay(save.Delay), Params(save.Params) {}
    GifCaptureConditionDataSaveFormat ToSaveFormat() const { return {Name, Delay, Params}; }
};

struct GifCaptureConditionsDataSaveFormat {
    std::vector<GifCaptureConditionDataSaveFormat> Conditions;
};
BOOST_DESCRIBE_STRUCT(GifCaptureConditionsDataSaveFormat, (), (Conditions))

struct GifCaptureConditionsData {
    std::vector<GifCaptureConditionData> Conditions;

    GifCaptureConditionsData() = default;
    explicit GifCaptureConditionsData(const GifCaptureConditionsDataSaveFormat& save) {
        for (const auto& condition : save.Conditions) Conditions.emplace_back(condition);
    }
    void AddCondition(GifCaptureConditionData condition) { Conditions.push_back(std::move(condition)); }
    GifCaptureConditionsDataSaveFormat ToSaveFormat() const {
        GifCaptureConditionsDataSaveFormat save;
        for (const auto& condition : Conditions) save.Conditions.push_back(condition.ToSaveFormat());
        return save;
    }
};

}  // namespace Tidewater
