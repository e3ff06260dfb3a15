// A name that stands for several clips. The settings asset "SoundDataContainer" lists them.
#pragma once

#include "core/prelude.h"
#include "platform/json/mapper.h"

namespace Tidewater {

NAMED_ENUM(GetSoundMode, Random, Alternately)

struct SoundData {
    static constexpr double OneClipChangeDelay = 0.2;

    std::string ClipName;
    std::vector<std::string> Clips;
    GetSoundMode Mode = GetSoundMode::Random;
    double lastChoiceTime = 0;
    int nextIndex = 0;

    // Alternately: quick repeats walk up the list, and each OneClipChangeDelay of silence steps one back.
    const std::string& ChooseClip();
};
BOOST_DESCRIBE_STRUCT(SoundData, (), (ClipName, Clips, Mode))

}  // namespace Tidewater
