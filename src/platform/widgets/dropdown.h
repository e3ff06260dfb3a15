// A button that shows the chosen option in its "Text" label, and opens the list of all of them over everything else.
#pragma once

#include "platform/widgets/button.h"

namespace Platform {

class Dropdown final : public Button {
public:
    Signal<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // Empty while there are no options.
    std::string SelectedText() const { return _options.empty() ? "" : _options[_value]; }

    void Click() override;

private:
    void Load(const Json& properties) override;
    void Awake() override;
    void OnDisable() override;
    void OpenList();
    void PlaceList(Node& list, float contentHeight) const;
    void CloseList();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Node> _overlay;
};

}  // namespace Platform
