// The roadmap of a chain: one cell for each level, in rows of four.
#pragma once

#include "platform/render/sprite.h"
#include "ui/widgets/view_list.h"

namespace Tidewater {

class UnitInfoPopupItem final : public Component {
public:
    static constexpr const char* kTemplate = "Economy/UnitInfoPopupItem";

    struct View {
        Sprite sprite;
        // One-based.
        int index;
        bool isUnlocked;
        // The last of a row has no arrow.
        bool isLast;
        bool isGenerator;
    };

    static bool EndsRow(int level, int maxLevel) { return level == maxLevel || (level + 1) % 4 == 0; }

    // A press on an unlocked cell reports its index.
    void Init(const View& view, Fn<void(int)> onButtonPressed = {});
    // The level is zero-based.
    void SetSelectedView(int selectedLevel) { Require("Selected").SetActive(_index == selectedLevel + 1); }

private:
    int _index = 0;
};

}  // namespace Tidewater
