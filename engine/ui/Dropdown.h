#pragma once
// A drop-down choice: a caption showing the chosen option (value -1: none, the placeholder
// shows), a list of the options opened by a click and drawn over everything, and
// onValueChanged when the user or code changes the value.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    Dropdown() = default;
    Dropdown(const Dropdown& o);
    QV_CLONABLE(Dropdown)

    Ref<Text> captionText;
    Ref<GameObject> placeholder;
    Event<int> onValueChanged;
    float itemHeight = 100;
    int itemFontSize = 40;
    Color listColor = Color::white();
    Color itemTextColor = Color::rgba8(40, 40, 50);
    Color highlightColor = Color::rgba8(225, 232, 255);

    const std::vector<std::string>& options() const { return options_; }
    void setOptions(std::vector<std::string> o);
    void addOptions(const std::vector<std::string>& o);
    void clearOptions();
    int value() const { return value_; }
    void setValue(int v);
    void setValueWithoutNotify(int v);
    // Selects the first option with this text; false (value unchanged) when none has it.
    bool selectOption(const std::string& text);
    void refreshShownValue();

    void show();
    void hide();
    bool isExpanded() const { return static_cast<bool>(list_); }
    // The open list's item buttons (tests and keyboard navigation).
    GameObject* listObject() const { return list_.get(); }

    void onPointerClick(PointerEventData& e) override;
    void onDisable() override;
    void onEnable() override;
    void remapAfterClone(const std::function<Object*(Object*)>& remap) override {
        Selectable::remapAfterClone(remap);
        remapRef(captionText, remap);
        remapRef(placeholder, remap);
    }

private:
    std::vector<std::string> options_;
    int value_ = -1;
    Ref<GameObject> list_, blocker_;
};

} // namespace engine
