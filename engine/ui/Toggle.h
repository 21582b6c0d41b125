#pragma once
// An on/off switch: a click flips it (within a group: turns it on, or off when the group
// allows switching off); onValueChanged is raised once per change; the check graphic shows
// while it is on.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Toggle() = default;
    Toggle(const Toggle& o);
    QV_CLONABLE(Toggle)

    Ref<Graphic> graphic;  // the check mark
    Event<bool> onValueChanged;

    bool isOn() const { return on_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* g);

    void onPointerClick(PointerEventData& e) override;
    void onSubmit(BaseEventData& e) override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void remapAfterClone(const std::function<Object*(Object*)>& remap) override;

    // Internal: the group switches members off through this.
    void setFromGroup(bool on, bool sendCallback);

private:
    void set(bool on, bool sendCallback);
    void internalToggle();
    void showGraphic();
    bool on_ = false;
    Ref<ToggleGroup> group_;
};

} // namespace engine
