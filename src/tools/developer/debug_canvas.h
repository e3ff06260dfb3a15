// The testers' overlay of the player's progress lines, and the marker of a development build.
#pragma once

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Platform {
class Label;
}

namespace Tidewater {

class IProgressDataManager;

// Its text is "ReportText". Shown only in QA mode.
class DebugCanvas final : public Component {
public:
    void Init(IProgressDataManager& progressDataManager, bool isQaModeActive);
    void Dispose();

    const std::string& ProgressText() const { return _progressText; }

private:
    void Awake() override;
    void OnProgressChanged();

    Label* _reportText = nullptr;
    IProgressDataManager* _progressDataManager = nullptr;
    std::string _progressText;
};

// Its node outlives the scene that made it.
class DevelopmentBuild final : public Component {
private:
    void Awake() override { GetNode().KeepAcrossScenes(); }
};

}  // namespace Tidewater
