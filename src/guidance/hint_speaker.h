// Who speaks the tutorials' hints. The story names its main character; a banner without a speaker shows nobody.
#pragma once

#include <string>

namespace Tidewater {

class IHintSpeaker {
public:
    virtual ~IHintSpeaker() = default;

    // The figure that the hint banner shows, or empty for none.
    virtual std::string HintSpeakerFigure() const = 0;
};

}  // namespace Tidewater
